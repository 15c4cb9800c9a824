#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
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
    {"ByThePondFast", {-88, 0.05f, 24}, 0.15},
    {"ByThePondAtTheFartInterval", {-88, 0.05f, 24}, 0.55},
};

/// The green frog launched limp by Jump, and a player who keeps pressing Jump while it lies there.
class LimpFrogJumps : public OnFootInTown, public testing::WithParamInterface<Mashing> {
 protected:
  Vec3 Hips() const { return frog->controllerManager()->GetCorePosition(); }
  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
};

TEST_P(LimpFrogJumps, StaysNearTheGround) {
  const Mashing& mashing = GetParam();
  Join(mashing.at);
  const float ground = mashing.at.y;
  Press(Key::Space);
  RunSeconds(2);
  ASSERT_EQ(Controller(), kRagdollController) << "Jump launched it limp";
  float highest = Hips().y;
  float sum = 0;
  int presses = 0;
  for (double t = 0; t < 20; t += mashing.everySeconds) {
    KeyDown(Key::Space);
    RunFrames(2);
    KeyUp(Key::Space);
    for (double waited = 2.0 / 60; waited < mashing.everySeconds; waited += 1.0 / 60) {
      RunFrames(1);
      highest = std::max(highest, Hips().y);
    }
    ++presses;
    sum += Hips().y;
    ASSERT_EQ(Controller(), kRagdollController) << "still limp after press " << presses;
  }
  fmt::print("highest {} mean {} over {} presses\n", highest - ground, sum / presses - ground, presses);
  EXPECT_LT(highest - ground, 3) << "metres above the ground at the hips";
}

INSTANTIATE_TEST_SUITE_P(Play, LimpFrogJumps, testing::ValuesIn(kMashing),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
