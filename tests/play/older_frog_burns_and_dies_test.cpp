#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/player/frog_placement.h"
#include "play/older_frog_on_its_feet.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// The Balance Room's frog, which picks up the lit flare on the tool table.
class OlderFrogBurnsAndDies : public OlderFrogOnItsFeet {
 protected:
  /// Walks to the flare, round the west end of the tool table, and picks it up; answers the time at which the frog
  /// caught fire, or a negative one.
  float PickUpTheFlare() {
    const auto flare = Find("flare");
    if (!flare) return -1;
    const Vec3 at = flare->Position();
    if (!WalkThrough({kClear, {30, 0, 14}, {22, 0, -14}, {21, 0, -31}})) return -1;
    if (!WalkTo(at + Vec3(0, 0, 1.2f), 0.4f)) return -1;
    Face(at);
    unlit = FlamePixelsOnTheFrog(Picture());
    Press(*pad, Control::Action4);
    if (!RunUntil([&] { return frog->IsBurning(); }, 1)) return -1;
    return Clock::Now();
  }

  int unlit = -1;  ///< Flame pixels about the frog just before it picks up the flare.

  /// Pixels of flame within `reach` of the screen's height about where the camera shows the frog's chest: bright,
  /// orange to yellow, far warmer than the frog's green or the floor's cream.
  int FlamePixelsOnTheFrog(const Picture& picture, float reach = 0.15f) const {
    const Vec3 at = engine::Camera::Main()->WorldToViewport(Location() + Vec3(0, 0.5f, 0));
    const int width = picture.pixels.width, height = picture.pixels.height;
    const int cx = static_cast<int>(at.x * width), cy = static_cast<int>(at.y * height);
    const int r = static_cast<int>(reach * height);
    int seen = 0;
    for (int y = std::max(0, cy - r); y < std::min(height, cy + r); ++y) {
      for (int x = std::max(0, cx - r); x < std::min(width, cx + r); ++x) {
        const Color c = picture.pixels.Pixel(x, y);
        if (c.r > 0.85f && c.g > 0.3f && c.g < 0.85f && c.b < 0.45f && c.r - c.b > 0.5f) ++seen;
      }
    }
    return seen;
  }

  /// Metres a second over the ground under a full stick held for a second.
  float RunSpeed() {
    const Vec3 from = Location();
    const double until = Clock::Now() + 1;
    const Vec3 goal = from + Vec3(0, 0, 20);
    while (Clock::Now() < until) {
      pad->PushLeftStick(StickFor(goal - Location()));
      RunFrames(1);
    }
    pad->PushLeftStick({0, 0});
    return Length(Vec3(Location().x - from.x, 0, Location().z - from.z));
  }

  /// Whether the camera that the player looks through faces the point, within `degrees`.
  bool CameraFaces(const Vec3& point, float degrees = 10) const {
    const Ref<SceneObject> camera = frog->followCamera()->Owner();
    return Angle(camera->Forward(), point - camera->Position()) < degrees;
  }

  /// The frog of the player, which a respawn may have made anew.
  Ref<zvFrogData> PlayersFrog() const {
    for (const auto& each : FindAllInScenes<zvFrogData>()) {
      if (each->GetPlayer() == player && !each->IsDoomed()) return each;
    }
    return nullptr;
  }
};

TEST_F(OlderFrogBurnsAndDies, TheFlareSetsItOnFireItDiesFallsApartAndJumpBringsItBackInBed) {
  const float walking = RunSpeed();
  const float lit = PickUpTheFlare();
  ASSERT_GE(lit, 0) << "picking up the lit flare sets it on fire";
  RunSeconds(0.3);
  const int flames = FlamePixelsOnTheFrog(Picture("older_frog_on_fire"));
  EXPECT_GT(flames, unlit + 500) << "flames seen on the burning frog: " << flames << " pixels, " << unlit << " before";
  EXPECT_GT(RunSpeed(), 1.5f * walking) << "1.8 times as fast for 3 s";
  ASSERT_TRUE(RunUntil([&] { return Limp(); }, 5));
  EXPECT_NEAR(Clock::Now() - lit, 4, 0.3f) << "limp at 4 s";
  ASSERT_TRUE(RunUntil([&] { return frog->HasBeenKilled(); }, 3));
  EXPECT_NEAR(Clock::Now() - lit, 5, 0.3f) << "dead at 5 s";
  RunSeconds(0.5);
  EXPECT_TRUE(FindText("Wasted...")) << DescribeScreen();

  // The body comes apart, each limb showing its piece, and the camera keeps to the head.
  const Ref<SceneObject> head = ragdoll->headLimb->Owner();
  RunSeconds(1.5);
  Picture("older_frog_dead");
  int pieces = 0;
  for (const auto& limb : ragdoll->limbUnits) {
    if (limb && limb->boneVisual && limb->boneVisual->IsEnabled()) ++pieces;
  }
  EXPECT_EQ(pieces, static_cast<int>(ragdoll->limbUnits.Count())) << "every limb shows its piece";
  EXPECT_GT(Distance(head->Position(), Hips()), 0.6f) << "the head has come off";
  EXPECT_TRUE(CameraFaces(head->Position()));
  RunSeconds(1.5);
  Picture("older_frog_falling_apart");
  EXPECT_TRUE(CameraFaces(head->Position()));

  // From 5 s after the death, Jump brings it back in its bed, and it lives on past the old 15 s.
  const float died = frog->deathTime;
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() > died + 5.2f; }, 6));
  Press(*pad, Control::Action1);
  RunSeconds(1);
  const Ref<zvFrogData> again = PlayersFrog();
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->HasBeenKilled());
  EXPECT_TRUE(again->IsLocked()) << "back in bed";
  Picture("older_frog_back_in_bed");
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() > died + 16; }, 12));
  EXPECT_EQ(PlayersFrog(), again) << "alive past the old 15 s";
  EXPECT_FALSE(again->HasBeenKilled());
}

TEST_F(OlderFrogBurnsAndDies, LeftAloneTheBodyIsGoneAtFifteenSecondsAndJumpGivesANewFrog) {
  ASSERT_GE(PickUpTheFlare(), 0) << "picking up the lit flare sets it on fire";
  ASSERT_TRUE(RunUntil([&] { return frog->HasBeenKilled(); }, 7));
  const float died = frog->deathTime;
  const Ref<zvFrogData> old = frog;
  ASSERT_TRUE(RunUntil([&] { return !old; }, 17)) << "the body is gone";
  EXPECT_NEAR(Clock::Now() - died, 15, 0.5f);
  Press(*pad, Control::Action1);
  RunSeconds(1);
  const Ref<zvFrogData> fresh = PlayersFrog();
  ASSERT_TRUE(fresh) << "a new frog";
  EXPECT_FALSE(fresh->HasBeenKilled());
}

}  // namespace
}  // namespace game
