#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/climbing_ladder_avatar_controller.h"
#include "game/players/player_management.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with the frog at the foot of the ladder up the depot's wall, facing it.
class LiftAndLadderByTheLadder : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    // The ladder's place, from a first look at the town; picking the frog enters it anew.
    EnterTown();
    ASSERT_TRUE(Find("ladder")) << "on the depot's wall";
    const Vec3 foot = Find("ladder")->Position();
    const Vec3 face = Find("ladder")->Forward();
    frog = PickTheGreenFrogByKeys(foot + face * 1.1f + Vec3(0, 0.05f, 0), LookRotation(-face, kUp));
    ASSERT_TRUE(frog);
    ladder = Find("ladder");
    // The climb ends on the roof; where the depot is not up yet, its roof is laid at its height.
    if (!CastRay(ladder->Find("top exit")->Position(), kDown, 1)) {
      Spawn(R"({"name": "depot roof", "position": [-18, 8.1, 155],
                "components": {"BoxCollider": {"size": [24, 0.2, 30]}}})");
    }
    RunSeconds(1);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Ref<zvClimbingLadderAvatarController> Climber() const {
    return frog->controllerManager()->activeController.As<zvClimbingLadderAvatarController>();
  }
  /// Of the body on the ladder, above the ladder's foot.
  float Height() const { return Climber()->climbBody->position().y - ladder->Position().y; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }

  /// E at the ladder's face.
  void StartClimbing() {
    Press(Key::E);
    RunSeconds(0.5);
  }

  Ref<SceneObject> ladder;
  Ref<zvAvatar> frog;
};

TEST_F(LiftAndLadderByTheLadder, EStartsAClimbAtTheHeightTouchedAndWClimbsAMetreASecondSprintOneAndAThird) {
  StartClimbing();
  ASSERT_TRUE(Climber()) << Controller();
  EXPECT_NEAR(Height(), 0.5f, 0.3f) << "a stride up, where the frog reached";
  Picture("ladder_on");

  struct Pace {
    std::vector<Key> keys;
    float metresASecond;
  };
  for (const Pace& pace : {Pace{{Key::W}, 1}, Pace{{Key::LeftShift, Key::W}, 1.3f}}) {
    for (Key key : pace.keys) KeyDown(key);
    RunSeconds(0.5);  // Up to speed.
    const float from = Height();
    RunSeconds(1);
    EXPECT_NEAR(Height() - from, pace.metresASecond, 0.08f);
    for (Key key : pace.keys) KeyUp(key);
    RunSeconds(0.5);
  }
  Picture("ladder_climbing");
  const float resting = Height();
  RunSeconds(1);
  EXPECT_NEAR(Height(), resting, 0.02f) << "let go of the stick, it holds on";
}

TEST_F(LiftAndLadderByTheLadder, HandsAndFeetGripTheRungsInTurnTwoRungsAtATime) {
  StartClimbing();
  ASSERT_TRUE(Climber());
  const auto& hands = Climber()->hands;
  const auto& feet = Climber()->feet;
  ASSERT_EQ(hands.Count(), 2);
  ASSERT_EQ(feet.Count(), 2);
  // Which grip moves next: the left hand with the right foot, then the right hand with the left foot.
  std::string order;
  const auto grips = [&] {
    return std::array{hands[0].holder->Position().y, hands[1].holder->Position().y, feet[0].holder->Position().y,
                      feet[1].holder->Position().y};
  };
  auto last = grips();
  KeyDown(Key::W);
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames(1);
    const auto now = grips();
    // A grip that jumps up by more than a rung this frame has let go for the next one.
    for (int limb = 0; limb < 4; ++limb) {
      if (now[limb] - last[limb] > 0.05f && (order.empty() || order.back() != "LRlr"[limb])) order += "LRlr"[limb];
    }
    last = now;
  }
  KeyUp(Key::W);
  EXPECT_NE(order.find("LrRl"), std::string::npos) << order;
  const float rungGap = Climber()->rungGap;
  for (const auto& hand : hands) {
    const float above = hand.holder->Position().y - hand.worldPosition.y;
    EXPECT_NEAR(std::remainder(above, 2 * rungGap), 0, 0.05f) << "settled on a rung, two rungs a step";
  }
  Picture("ladder_grips");
}

TEST_F(LiftAndLadderByTheLadder, AtTheTopTheFrogWalksOntoTheRoof) {
  StartClimbing();
  ASSERT_TRUE(Climber());
  KeyDown(Key::LeftShift);
  KeyDown(Key::W);
  for (int frame = 0; frame < 600 && Climber(); ++frame) RunFrames(1);
  KeyUp(Key::W);
  KeyUp(Key::LeftShift);
  EXPECT_EQ(Controller(), "walking_controller") << "stepped off at the top";
  const Vec3 top = ladder->Find("top exit")->Position();
  EXPECT_LT(Length(Vec3(Where().x - top.x, 0, Where().z - top.z)), 1.2f) << "at the ladder's top";
  RunSeconds(1);
  EXPECT_NEAR(Where().y, 8.2f + 1, 0.3f) << "standing on the roof";
  EXPECT_LT(Dot(Where() - ladder->Position(), ladder->Forward()), -0.5f) << "over the roof, past the wall";
  Picture("ladder_on_the_roof");
}

TEST_F(LiftAndLadderByTheLadder, SprintWithTheStickDownSlidesDownAndOffTheFoot) {
  StartClimbing();
  ASSERT_TRUE(Climber());
  Hold(Key::W, 4);
  const float high = Height();
  ASSERT_GT(high, 3);
  KeyDown(Key::LeftShift);
  KeyDown(Key::S);
  RunSeconds(0.5);
  ASSERT_TRUE(Climber());
  EXPECT_EQ(Climber()->climbState, zvClimbState::SLIDING);
  EXPECT_LT(Height(), high - 0.6f) << "faster than climbing down";
  Picture("ladder_sliding");
  RunSeconds(3);
  KeyUp(Key::S);
  KeyUp(Key::LeftShift);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "slid off the foot, limp";
  Picture("ladder_slid_off");
  Press(Key::C);
  RunSeconds(2);
  EXPECT_EQ(Controller(), "walking_controller") << "Stand puts it on its feet";
  EXPECT_LT(Where().y, 1.3f);
}

TEST_F(LiftAndLadderByTheLadder, JumpDoesNothingForFourSecondsThenFlingsTheFrogLimp) {
  StartClimbing();
  ASSERT_TRUE(Climber());
  Hold(Key::W, 2);
  Press(Key::Space);
  RunFrames(2);
  EXPECT_EQ(Controller(), "climbing_ladder_controller") << "not yet";
  RunSeconds(2);
  const float height = Where().y;
  Press(Key::Space);
  RunFrames(2);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "flung off limp";
  RunSeconds(0.3);
  EXPECT_GT(Where().y, height) << "up along the ladder";
  Picture("ladder_jumped_off");
}

}  // namespace
}  // namespace game
