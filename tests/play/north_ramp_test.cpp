/*
 * Plays two scenes in the running town through key presses and checks the objects they leave
 * behind. In one the frog walks onto a pad and the missile is followed from launch through flight
 * to the flag it leaves; in the other the frog drives a car onto a landing pad that marks the
 * first touch. Both scenes build up in order, so ASSERT guards the steps that later ones depend on
 * and EXPECT the side observations. Each ends by letting time pass and checking that the flag or
 * marker has not moved.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/mechanics/setpieces/object_impact_placement.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/weapons/guns/missile.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// East of the middle of town: the missile pad at the foot of its rail.
class NorthRamp : public OnFootInTown {
 protected:
  static constexpr Vec3 kMissilePad{70, 0, 18};
  // Comes to z = 49.8. The 18 repeats the z of kMissilePad, so the two must change together.
  static constexpr float kBoardFace = 18 + 32 - 0.2f;  ///< Where the board that the missile flies at faces south.
};

TEST_F(NorthRamp, SteppingOnThePadLaunchesTheMissileWhoseTrailLightsUnderWayAndItsFlagSticksWhereItHits) {
  Join(kMissilePad + Vec3(0, 0.05f, -4));
  EXPECT_FALSE(FindInScenes<zvMissile>());
  ASSERT_TRUE(WalkTo(kMissilePad + Vec3(0, 0, -2.2f), 0.3f, 10));
  // Onto the pad, looking each frame for what it launches.
  Ref<zvMissile> missile;
  KeyDown(Key::W);
  // The condition also stores what it finds, so the missile is in hand as soon as it is seen,
  // early enough to catch its trail still dark.
  const bool launched = RunUntil([&] { return static_cast<bool>(missile = FindInScenes<zvMissile>()); }, 3);
  KeyUp(Key::W);
  ASSERT_TRUE(launched) << "the pad launches a missile";
  const auto trail = missile->trailParticle;
  const auto glow = missile->goActivate;
  EXPECT_FALSE(trail->emitting) << "dark as it starts";
  ASSERT_TRUE(RunUntil([&] { return trail->emitting; }, 1)) << "its trail lights once it is under way";
  EXPECT_TRUE(glow->IsActiveSelf());
  EXPECT_GT(missile->traveled, missile->activateDistance);
  Picture("north_missile_under_way");

  // Flight may end with the missile gone or merely stopped, so the reference is tested before
  // inFlight is read.
  ASSERT_TRUE(RunUntil([&] { return !missile || !missile->inFlight; }, 4)) << "it hits the board";
  RunSeconds(0.5);
  Ref<RigidBody> flag;
  for (const Ref<RigidBody>& body : FindAllInScenes<RigidBody>()) {
    if (body->Owner()->Name() == "flag") flag = body;
  }
  ASSERT_TRUE(flag) << "it leaves its flag";
  EXPECT_TRUE(flag->IsKinematic()) << "stuck where it hit";
  EXPECT_NEAR(flag->Position().z, kBoardFace, 0.6f) << "at the board";
  EXPECT_NEAR(flag->Position().x, kMissilePad.x, 1);
  const Vec3 stuck = flag->Position();
  RunSeconds(2);
  EXPECT_LT(Distance(flag->Position(), stuck), 0.01f);
  Picture("north_missile_flag");
}

TEST_F(NorthRamp, ACarDrivenOntoTheLandingPadIsMarkedWithItsDriversMarkerWhereItFirstTouches) {
  constexpr Vec3 kCarAt{62, 0, 64};  ///< North of the pad, facing south onto it.
  constexpr Vec3 kPad{62, 0, 44};    ///< Its middle.
  constexpr Vec2 kPadHalf{4, 7};     ///< Metres, across and along.
  const Quat south = AngleAxis(180, kUp);
  // The half turn flips the offset's x and z, which puts the frog at about (63.3, 0.05, 64.1),
  // beside the car and within reach for E.
  Join(kCarAt + south * Vec3{-1.3f, 0.05f, -0.1f}, south);
  const Ref<SceneObject> car = Spawn(fmt::format(
      R"({{"template": "vehicles/car", "position": [{}, 0.3, {}], "rotation": [0, 180, 0]}})", kCarAt.x, kCarAt.z));
  RunSeconds(1);
  const Ref<zvObject> carObject = car->Get<zvObject>();
  ASSERT_TRUE(carObject && carObject->IsVehicle()) << "the car is a vehicle of the world";
  const Ref<SceneObject> padObject = Find("landing pad");
  ASSERT_TRUE(padObject);
  const auto pad = padObject->Get<zvVehicleObjectImpactPlacement>();
  ASSERT_TRUE(pad);
  EXPECT_FALSE(pad->MarkerOf(carObject->id)) << "a car parked off the pad is not marked";

  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return frog->controllerManager()->activeController->isSeated(); }, 3)) << "in the car";
  RunSeconds(1);
  // Ahead with W, steering with A and D at the pad's middle, as a player would.
  KeyDown(Key::W);
  // W stands for steering straight: it is held for the whole drive, so the lambda below presses
  // and releases only A and D.
  Key steering = Key::W;
  const auto steer = [&](Key key) {
    if (key == steering) return;
    if (steering != Key::W) KeyUp(steering);
    if (key != Key::W) KeyDown(key);
    steering = key;
  };
  const bool marked = RunUntil(
      [&] {
        const Vec3 way = (kPad - car->Position()) * Vec3(1, 0, 1);
        // Positive means the pad lies to the right. Heading south at (63, 54), the way is (-1,
        // -10), about 6 degrees, so D is pressed; within 3 degrees neither key is, which keeps the
        // car from weaving.
        const float off = SignedAngle(car->Forward() * Vec3(1, 0, 1), way, kUp);
        steer(off > 3 ? Key::D : off < -3 ? Key::A : Key::W);
        return static_cast<bool>(pad->MarkerOf(carObject->id));
      },
      8);
  // Lets go of A or D, which would otherwise stay down through the later drive across the pad.
  steer(Key::W);
  KeyUp(Key::W);
  if (!marked) Picture("north_car_unmarked");
  ASSERT_TRUE(marked) << "driven onto the pad, the car is marked; the car is at " << fmt::format("{}", car->Position());
  const Ref<SceneObject> marker = pad->MarkerOf(carObject->id);
  EXPECT_EQ(marker->Name(), "marker_green") << "with its driver's marker";
  const Vec3 at = marker->Position();
  EXPECT_LT(std::abs(at.x - kPad.x), kPadHalf.x);
  // The north edge is at z = 44 + 7 = 51, so 49.5 to 52.5 passes; a marker at the pad's middle
  // would fail.
  EXPECT_NEAR(at.z, kPad.z + kPadHalf.y, 1.5f) << "where its front wheels first touched, at the pad's north edge";
  EXPECT_NEAR(at.y, 0.06f, 0.05f) << "on the pad's top";
  Picture("north_car_on_the_landing_pad");

  // On across it: the one marker stays where the car came on.
  Hold(Key::W, 1);
  EXPECT_EQ(pad->MarkerOf(carObject->id), marker);
  EXPECT_LT(Distance(marker->Position(), at), 0.01f);
}

}  // namespace
}  // namespace game
