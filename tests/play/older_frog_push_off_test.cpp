#include <functional>

#include "engine/physics/rigid_body.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "play/older_frog_on_its_feet.h"
#include "support/picture.h"

namespace game {
namespace {

// The first player's frog has jumped as it left its bed. A second player joins, and leaves the other bed with a tap of
// Jump so quick that the press is over before the frog could take it for a jump: that frog has never jumped.
//
// Beside the south face of the jump wall lies a slope that bears a frog but is no ground to it: walking up it, the frog
// is soon in the air as it sees it, upright and with the wall at its right hand.
TEST_F(OlderFrogFalls, JumpWithAHandOnTheJumpWallPushesOffItOnlyBeforeTheFirstJump) {
  TestPad hand("Second Pad");
  Press(hand, Control::Action1);  // joins
  ASSERT_TRUE(RunUntil([] { return zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs().Count() == 2; }, 3));
  Ref<zvFrogData> second;
  for (const auto& each : zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs()) {
    if (each != frog) second = each;
  }
  ASSERT_TRUE(second && second->IsLocked()) << "in the other bed";
  RunSeconds(1);
  Hold(hand, Control::Action1, 0.01);
  RunSeconds(1.5);
  ASSERT_FALSE(second->IsLocked()) << "out of bed";
  Spawn(R"({"name": "slope", "layer": "ExtraCollision", "static": true, "position": [-9.03, 0.44, 27.2],
      "rotation": [0, 0, -11.3], "scale": [6.2, 0.3, 1.1], "components": {"MeshRenderer": {"mesh": "cube"}, "BoxCollider": {}}})");

  const auto ragdoll = second->ragdollController();
  const auto body = second->character();
  const auto limp = [&] { return ragdoll->IsRagdoll(); };
  // Up the slope until the frog is in the air, then Jump: answers the fastest that its body went away from the wall
  // (south) in the next second.
  const auto jumpBesideTheWall = [&]() -> float {
    // Steering adds up in the air until the first jump, so the frog steps down off its bed with the stick let go.
    WalkUntil(
        hand, second, {-1, 0, 27.35f}, [&] { return !body->onGround || limp(); }, 10);
    (void)RunUntil([&] { return body->onGround; }, 3);
    if (!GoTo(hand, second, {-1, 0, 27.35f}, 1, 60) || !GoTo(hand, second, {-3.5f, 0, 27.35f}, 0.35f, 20)) {
      ADD_FAILURE() << "to the foot of the slope";
      return -1;
    }
    WalkUntil(
        hand, second, {-16, 1, 27.35f}, [&] { return !body->onGround || limp(); }, 6);
    EXPECT_FALSE(limp()) << "upright in the air";
    EXPECT_TRUE(ragdoll->isContactingWall()) << "a hand on the wall";
    Press(hand, Control::Action1);
    float away = 0;
    for (int step = 0; step < 20; ++step) {
      RunSeconds(0.05);
      away = std::max(away, -ragdoll->GetParentBody()->Velocity().z);
    }
    return away;
  };

  EXPECT_FALSE(body->jumpStraightToRagdoll) << "it has never jumped";
  EXPECT_GT(jumpBesideTheWall(), 3) << "metres a second away from the wall";
  Picture("older_frog_pushes_off_the_wall");

  // Stand up, jump once on open ground, and try again: the wall gives no push now.
  RunSeconds(1.5);
  Press(hand, Control::Action2);
  ASSERT_TRUE(RunUntil([&] { return !limp(); }, 4)) << "Stand gets it up";
  RunSeconds(1);
  Press(hand, Control::Action1);
  RunSeconds(2);
  Press(hand, Control::Action2);
  ASSERT_TRUE(RunUntil([&] { return !limp(); }, 4));
  RunSeconds(1);
  const float again = jumpBesideTheWall();
  EXPECT_GE(again, 0);
  EXPECT_LT(again, 1) << "after its first jump it only topples";
}

}  // namespace
}  // namespace game
