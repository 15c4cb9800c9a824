/*
 * Drives the frog into the sparring ring with real key presses and judges the result by the active
 * controller's name, the animator's state and the block value. SetUp leaves the frog 4.2 m out
 * along the ring's forward, so each test has to call WalkIntoTheRing before it reads the fighter.
 */
#include "engine/animation/animator.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/fighting_avatar_controller.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with the frog before the yard's sparring ring, at its open side, facing in.
class Sparring : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    ASSERT_TRUE(Find("seats and ring/ring")) << "in the yard";
    const Vec3 front = Find("seats and ring/ring")->Position() + Find("seats and ring/ring")->Forward() * 4.2f;
    frog =
        PickTheGreenFrogByKeys(front + Vec3(0, 0.05f, 0), LookRotation(-Find("seats and ring/ring")->Forward(), kUp));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the frog
    // without checking it again.
    ASSERT_TRUE(frog);
    RunSeconds(1);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  // Null while another controller is active, which the helpers below use as their sign that the
  // stance has ended.
  Ref<zvFightingAvatarController> Fighter() const {
    return frog->controllerManager()->activeController.As<zvFightingAvatarController>();
  }
  // Call it only while Fighter() gives a controller, since it goes straight through that pointer.
  std::string State() const { return std::string(Fighter()->RigAnimator()->CurrentState().name); }

  /// Walks the frog by the keys into the ring until it squares up, for at most a few seconds.
  bool WalkIntoTheRing() {
    const Vec3 middle = Find("seats and ring/ring")->Position();
    WalkTheKeysToward([this] { return frog->controllerManager()->GetCorePosition(); }, middle,
                      [this] { return static_cast<bool>(Fighter()); }, 5);
    // The walk's own result is not used: what counts is that the frog still fights two frames
    // later.
    RunFrames(2);
    return static_cast<bool>(Fighter());
  }
  /// Runs until the stance is idle again, for at most `seconds`.
  bool BackInTheStance(double seconds) {
    const double until = Clock::Now() + seconds;
    while (Clock::Now() < until && Fighter()) {
      // The state's name alone is not enough, as the animator may still be blending; a press must
      // wait for a settled idle.
      if (State() == "IdleFight" && !Fighter()->RigAnimator()->IsInTransition()) return true;
      RunFrames(1);
    }
    return false;
  }

  Ref<zvAvatar> frog;
};

TEST_F(Sparring, InTheRingFPressedAsEachMoveEndsPlaysTheMovesOneToEightThenOne) {
  ASSERT_TRUE(WalkIntoTheRing()) << Controller();
  Picture("sparring_stance");
  std::vector<std::string> played;
  for (int press = 0; press < 9; ++press) {
    ASSERT_TRUE(BackInTheStance(2)) << "after " << press << " moves";
    Press(Key::F);
    // Gives the move up to 20 frames to start. If none does, "IdleFight" is recorded and the
    // comparison below fails.
    for (int frame = 0; frame < 20 && State() == "IdleFight"; ++frame) RunFrames(1);
    played.push_back(State());
    if (press == 4) Picture("sparring_move_5");
  }
  const std::vector<std::string> moves{"Move1", "Move2", "Move3", "Move4", "Move5", "Move6", "Move7", "Move8", "Move1"};
  EXPECT_EQ(played, moves);
}

TEST_F(Sparring, BlockHeldKeepsTheStanceAndASecondIdleWithoutItReturnsToWalking) {
  ASSERT_TRUE(WalkIntoTheRing());
  KeyDown(Key::LeftShift);
  RunSeconds(0.3);
  EXPECT_GT(Fighter()->block, 0.95f) << "the guard is up within a few frames";
  Picture("sparring_block");
  // Three seconds is well beyond the one second of idling that ends the stance.
  RunSeconds(3);
  EXPECT_EQ(Controller(), "fighting_controller") << "blocking, it stays in the stance";
  KeyUp(Key::LeftShift);
  RunSeconds(0.3);
  ASSERT_TRUE(Fighter());
  EXPECT_LT(Fighter()->block, 0.05f) << "and down as fast";
  // With the 0.3 s above, this makes 1.3 s since the key was released.
  RunSeconds(1);
  EXPECT_EQ(Controller(), "walking_controller") << "a second's idle without the guard";
}

}  // namespace
}  // namespace game
