/*
 * Plays the park's sled and its hover pad through the keyboard and checks what the physics makes
 * of it. The ride is one chain: the frog walks into the sled, W leans it, A and D turn it, then a
 * steering loop holds it downhill until the rider is no longer seated, and the checks of ragdoll,
 * sound and place follow from that moment. The pad test measures a resting height first and judges
 * the dip, the tilt and the return against it.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/environment/effects/track_renderer.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/vehicles/seats/physical_seat_avatar_controller.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "game/vehicles/systems/ground_vehicle.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// The park: the sled on the top of the hill, facing down its south-south-west face, and the hover pad north-west of
/// the pond.
class Sled : public OnFootInTown {
 protected:
  static constexpr Vec3 kSledAt{-113.25f, 5.9f, 39.83f};
  static constexpr Vec3 kBushAt{-125, 0, 19.5f};
  static constexpr float kDownhill = 210;  ///< Degrees of heading.
  static constexpr Vec3 kPadAt{-98, 0.12f, 21.6f};
  static constexpr Vec3 kStumpTop{-96.5f, 0.9f, 21.6f};  ///< The stump beside the pad.

  // Knows the sled by its place, within 3 m of kSledAt, so it has to be called before the sled
  // rides off. Gives null when none stands there.
  Ref<zvSledController> TheSled() const {
    for (const auto& sled : FindAllInScenes<zvSledController>()) {
      if (Distance(sled->Owner()->Position(), kSledAt) < 3) return sled;
    }
    return nullptr;
  }
  bool Riding() const {
    const auto controller = frog->controllerManager()->activeController;
    return controller && controller.Is<zvPhysicalSeatAvatarController>();
  }
  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  /// Degrees that the sled's nose points below the level.
  static float Dip(const Ref<zvSledController>& sled) {
    const Vec3 forward = sled->Owner()->Forward();
    // The forward vector has length 1, so its downward part is the sine of the dip: a y of -0.5
    // gives 30 degrees, and a raised nose gives a negative dip.
    return Degrees(std::asin(-forward.y));
  }
};

TEST_F(Sled, WLeansTheSledAandDTurnItItGathersSpeedDownhillAndABushThrowsTheRiderOff) {
  Join({-112.375f, 6.05f, 41.35f}, AngleAxis(kDownhill, kUp));
  const auto sled = TheSled();
  ASSERT_TRUE(sled) << "on the top of the hill";
  RunSeconds(1);
  EXPECT_LT(Length(sled->parentBody->Velocity()), 0.05f) << "it waits at the top";
  // Taken with nobody on the sled; under W the nose has to go more than 2 degrees below this.
  const float restingDip = Dip(sled);

  const bool seated = WalkTheKeysToward([this] { return FrogAt(); }, kSledAt, [this] { return Riding(); }, 6);
  ASSERT_TRUE(seated) << "walking into the sled seats the frog";
  ContactSheet ride;
  ride.Add();
  RunSeconds(1);
  EXPECT_LT(Length(sled->parentBody->Velocity()), 0.05f) << "it waits at the top with its rider on";
  Picture("sled_on_the_hill");
  // The frog came at the sled from its front, toward the view, and so the view looks at the rider's face.
  const auto level = [](const Vec3& way) { return Normalized(Vec3(way.x, 0, way.z)); };
  // 1 when the view looks the way the sled points, -1 when it looks straight at its front; heights
  // are flattened out first, so the slope doesn't count.
  const auto behind = [&] { return Dot(level(Camera::Main()->Owner()->Forward()), level(sled->Owner()->Forward())); };
  EXPECT_LT(behind(), -0.5f) << "the view starts in front of the sled";
  KeyDown(Key::W);
  RunSeconds(1);
  const Vec3 lean = sled->balanceVehicle->stabilizationNormal;
  EXPECT_NEAR(Angle(lean, kUp), 15, 0.2f) << "W leans it 15 degrees";
  EXPECT_GT(Dot(lean, sled->Owner()->Forward()), 0) << "forward";
  EXPECT_GT(Dip(sled), restingDip + 2) << "its nose goes down";
  KeyUp(Key::W);

  const float heading = sled->Owner()->Euler().y;
  KeyDown(Key::A);
  RunSeconds(0.4);
  EXPECT_LT(DeltaAngle(heading, sled->Owner()->Euler().y), -3) << "A turns it left";
  EXPECT_LT(sled->parentBody->AngularVelocity().y, -0.5f);
  KeyUp(Key::A);
  KeyDown(Key::D);
  // The sled is still spinning left here, so D has to cancel that spin before it can build one to
  // the right.
  RunSeconds(0.8);
  KeyUp(Key::D);
  EXPECT_GT(sled->parentBody->AngularVelocity().y, 0.5f) << "D turns it right";
  ride.Add();

  float fastest = 0;
  // Starts at the lowest value a dot product of unit vectors can have, so the first sample
  // replaces it.
  float seenFromBehind = -1;  ///< How far the view looked along the ride, at best, while it ran fast.
  bool thrown = false;
  Ref<SceneObject> body = sled->Owner();
  for (int frame = 0; frame < 60 * 20 && !thrown; ++frame) {
    // Kept pointing down the hill, as a rider steers.
    const float off = DeltaAngle(kDownhill, body->Euler().y);
    // Off is positive when the sled points too far right: at a heading of 215 it is 5, so D is let
    // go and A held; at 211 it is 1, within the 1.5 degrees where both keys are up.
    const Key toward = off > 0 ? Key::A : Key::D;
    KeyUp(off > 0 ? Key::D : Key::A);
    if (std::abs(off) > 1.5f) {
      KeyDown(toward);
    } else {
      KeyUp(toward);
    }
    RunFrames(1);
    fastest = std::max(fastest, Length(sled->parentBody->Velocity()));
    thrown = !Riding();
    if (!thrown && Length(sled->parentBody->Velocity()) > 4) seenFromBehind = std::max(seenFromBehind, behind());
    if (frame % 40 == 0) ride.Add();
  }
  // The loop can end with either key still down.
  KeyUp(Key::A);
  KeyUp(Key::D);
  EXPECT_GT(fastest, 4) << "it gathers speed downhill";
  EXPECT_GT(seenFromBehind, 0.9f) << "as the rider steers, the view swings round behind the ride and stays there";
  ASSERT_TRUE(thrown) << "it runs into the bush at the foot";
  EXPECT_EQ(Controller(), kRagdollController) << "the rider goes limp";
  bool bailed = false;
  // The clip is looked for after each of up to 10 frames, so it may start a little after the fall.
  for (int frame = 0; frame < 10 && !bailed; ++frame) {
    RunFrames(1);
    for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>()) {
      bailed = bailed || (source->IsPlaying() && source->clip && source->clip->Name().starts_with("oof_"));
    }
  }
  EXPECT_TRUE(bailed) << "with a bail sound";
  // The product with (1, 0, 1) drops the height, as kBushAt lies at 0.
  EXPECT_LT(Distance(body->Position() * Vec3(1, 0, 1), kBushAt), 3) << "at the bush";
  ride.Add();
  ride.Write("sled_ride");
}

TEST_F(Sled, AFrogThatLandsOnTheHoverPadDipsItAndThePadComesBackToItsHeightAndUpright) {
  Join(kPadAt + Vec3(3.5f, 0, 0), AngleAxis(-90, kUp));
  const auto pad = FindAllInScenes<zvLevitatingVehicle>()[0]->Owner();
  RunSeconds(2);
  const float height = pad->Position().y;
  EXPECT_NEAR(height - kPadAt.y, 2, 0.1f) << "it rose 2 m above where it stands";
  EXPECT_LT(Angle(pad->Up(), kUp), 0.5f);
  LookAt([&] { return pad->Position(); });  // for the picture
  Picture("hover_pad");

  // A jump as it walks up carries the frog, limp, onto the pad.
  bool jumped = false;
  // The condition also acts: on the first frame nearer than 2.2 m it presses Space, and jumped
  // keeps it from pressing again. Distance is measured on the level, so a frog in the air above
  // the pad counts as there.
  WalkTheKeysToward([this] { return FrogAt(); }, kPadAt,
                    [&] {
                      const float off = Length((FrogAt() - kPadAt) * Vec3(1, 0, 1));
                      if (!jumped && off < 2.2f) {
                        KeyDown(Key::Space);
                        jumped = true;
                      }
                      return off < 1;
                    },
                    4);
  KeyUp(Key::Space);
  float lowest = height;
  float tilted = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, pad->Position().y);
    tilted = std::max(tilted, Angle(pad->Up(), kUp));
  }
  EXPECT_LT(lowest, height - 0.03f) << "it dips under the frog";
  EXPECT_GT(tilted, 2) << "and tips";
  RunSeconds(5);
  // This tolerance is tighter than the 0.03 of the dip, so a pad that stayed down would not pass.
  EXPECT_NEAR(pad->Position().y, height, 0.01f) << "back at its height";
  EXPECT_LT(Angle(pad->Up(), kUp), 1) << "and upright";
}

}  // namespace
}  // namespace game
