#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "play/older_frog_on_its_feet.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"

namespace game {
namespace {

/// Where the frog lies, and how fast the player keeps pressing Jump.
struct Mashing {
  const char* name;
  Vec3 at;
  double everySeconds;  ///< From one press to the next.
};

constexpr Mashing kMashing[] = {
    {"OnTheCrossroadsFast", {0, 0.05f, -8}, 0.15},
    {"OnTheCrossroadsAtTheFartInterval", {0, 0.05f, -8}, 0.55},
    {"ByThePondFast", {-86, 0.05f, 14}, 0.15},
    {"ByThePondAtTheFartInterval", {-86, 0.05f, 14}, 0.55},
};

/// The green frog launched limp by Jump, and a player who keeps pressing Jump while it lies there.
class LimpFrogJumps : public OnFootInTown, public testing::WithParamInterface<Mashing> {
 protected:
  Vec3 Hips() const { return frog->controllerManager()->GetCorePosition(); }
  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
};

TEST_P(LimpFrogJumps, HopsButStaysNearTheGround) {
  const Mashing& mashing = GetParam();
  Join(mashing.at);
  const float ground = mashing.at.y;
  Press(Key::Space);
  RunSeconds(2);
  ASSERT_EQ(Controller(), kRagdollController) << "Jump launched it limp";
  const float lying = Hips().y;
  float highest = lying;
  for (double t = 0; t < 20; t += mashing.everySeconds) {
    KeyDown(Key::Space);
    RunFrames(2);
    KeyUp(Key::Space);
    for (double waited = 2.0 / 60; waited < mashing.everySeconds; waited += 1.0 / 60) {
      RunFrames(1);
      highest = std::max(highest, Hips().y);
    }
    ASSERT_EQ(Controller(), kRagdollController) << "still limp";
  }
  EXPECT_GT(highest, lying + 0.5f) << "Jump still hops the limp body";
  // A fart lifts the body's middle 1.5 m at most, and only off what it lies on; the hips, which lie some 0.2 m up,
  // swing a little higher. Before, the presses carried the frog 100 m and more up.
  EXPECT_LT(highest - ground, 3) << "metres above the ground at the hips";
  RunSeconds(2);
  EXPECT_LT(Hips().y - ground, 1) << "back down once the presses stop";
  Picture(fmt::format("limp_frog_jumps_{}", mashing.name));
}

INSTANTIATE_TEST_SUITE_P(Play, LimpFrogJumps, testing::ValuesIn(kMashing),
                         [](const auto& info) { return std::string(info.param.name); });

/// The older frog of the Balance Room, launched limp by Jump on its open floor, and a player who keeps pressing Jump
/// on the pad while it lies there.
class OlderFrogLimpJumps : public OlderFrogOnItsFeet {};

TEST_F(OlderFrogLimpJumps, StaysNearTheFloor) {
  ASSERT_TRUE(WalkThrough({kClear}));
  const float ground = Hips().y;
  Press(*pad, Control::Action1);
  RunSeconds(2);
  ASSERT_TRUE(Limp()) << "Jump launched it limp";
  float highest = Hips().y;
  // Each press may fart, which sounds and spawns but pushes nothing.
  for (const double every : {0.15, 0.55}) {
    for (double t = 0; t < 10; t += every) {
      pad->Down(Control::Action1);
      RunFrames(2);
      pad->Up(Control::Action1);
      for (double waited = 2.0 / 60; waited < every; waited += 1.0 / 60) {
        RunFrames(1);
        highest = std::max(highest, Hips().y);
      }
      ASSERT_TRUE(Limp());
    }
  }
  EXPECT_LT(highest - ground, 3) << "metres above the floor at the hips";
}

}  // namespace
}  // namespace game
