#include "engine/physics/rigid_body.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/ragdoll/hand_scanner.h"
#include "play/older_frog_on_its_feet.h"
#include "support/picture.h"

namespace game {
namespace {

/// Beside the south face of the jump wall, a slope that bears the frog but is no ground to it: walking up it, the
/// frog is soon in the air as it sees it, upright and with the wall at its right hand.
class OlderFrogFalls : public OlderFrogOnItsFeet {
 protected:
  void SetUp() override {
    OlderFrogPlay::SetUp();
    // Out of bed with a quick tap of Jump, so that the press is over before the frog could take it as a jump.
    pad.emplace();
    Enter();
    Press(*pad, Control::Action1);  // joins
    RunSeconds(1);
    const auto frogs = zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs();
    ASSERT_EQ(frogs.Count(), 1);
    frog = frogs[0];
    player = zvPlayerManagement::Instance()->players[0];
    ASSERT_TRUE(frog->IsLocked()) << "in its bed";
    Hold(*pad, Control::Action1, 0.01);
    RunSeconds(1.5);
    ASSERT_FALSE(frog->IsLocked()) << "out of bed";
    Spawn(R"({"name": "slope", "layer": "ExtraCollision", "static": true, "position": [-9.03, 0.44, 27.2],
        "rotation": [0, 0, -11.3], "scale": [6.2, 0.3, 1.1], "components": {"MeshRenderer": {"mesh": "cube"}, "BoxCollider": {}}})");
    RunSteps(2);
  }

  /// Up the slope beside the wall until the frog is in the air, then Jump. Answers the fastest that its body went away
  /// from the wall (south) in the next second.
  float JumpBesideTheWall() {
    if (!GoTo({-1, 0, 27.35f}, 1, 60) || !GoTo({-3.5f, 0, 27.35f}, 0.35f, 20)) {
      ADD_FAILURE() << "to the foot of the slope";
      return -1;
    }
    WalkUntil(
        {-16, 1, 27.35f}, [&] { return !frog->character()->onGround || Limp(); }, 6);
    EXPECT_FALSE(Limp()) << "upright in the air";
    EXPECT_TRUE(frog->ragdollController()->isContactingWall()) << "a hand on the wall";
    Press(*pad, Control::Action1);
    const Ref<RigidBody> root = frog->ragdollController()->GetParentBody();
    float away = 0;
    for (int step = 0; step < 20; ++step) {
      RunSeconds(0.05);
      away = std::max(away, -root->Velocity().z);
    }
    return away;
  }
};

TEST_F(OlderFrogFalls, JumpWithAHandOnTheJumpWallPushesOffItOnlyBeforeTheFirstJump) {
  const float pushed = JumpBesideTheWall();
  Picture("older_frog_pushes_off_the_wall");
  EXPECT_GT(pushed, 3) << "metres a second away from the wall";

  // Stand up, jump once on open ground, and try again: the wall gives no push now.
  RunSeconds(1.5);
  Press(*pad, Control::Action2);
  ASSERT_TRUE(RunUntil([&] { return !Limp(); }, 4)) << "Stand gets it up";
  RunSeconds(1);
  Press(*pad, Control::Action1);
  RunSeconds(2);
  Press(*pad, Control::Action2);
  ASSERT_TRUE(RunUntil([&] { return !Limp(); }, 4));
  RunSeconds(1);
  const float again = JumpBesideTheWall();
  EXPECT_LT(again, 1) << "after its first jump it only topples";
}

}  // namespace
}  // namespace game
