#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/weapons/guns/missile.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// East of the middle of town: the missile pad at the foot of its rail.
class NorthRamp : public OnFootInTown {
 protected:
  static constexpr Vec3 kMissilePad{70, 0, 18};
  static constexpr float kBoardFace = 18 + 32 - 0.2f;  ///< Where the board that the missile flies at faces south.
};

TEST_F(NorthRamp, SteppingOnThePadLaunchesTheMissileWhoseTrailLightsUnderWayAndItsFlagSticksWhereItHits) {
  Join(kMissilePad + Vec3(0, 0.05f, -4));
  EXPECT_FALSE(FindInScenes<zvMissile>());
  ASSERT_TRUE(WalkTo(kMissilePad + Vec3(0, 0, -2.2f), 0.3f, 10));
  // Onto the pad, looking each frame for what it launches.
  Ref<zvMissile> missile;
  KeyDown(Key::W);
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

}  // namespace
}  // namespace game
