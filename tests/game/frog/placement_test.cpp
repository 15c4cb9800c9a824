/*
 * Checks how placement behaviours, the IK goal controller, seats and limb placers answer to
 * control, occupancy and movement. Objects are built in code or from JSON, driven by direct calls
 * or by running steps and frames, and then read back through their public fields. The limb placer
 * tests rely on order: the offset to a body is measured when the body is bound, so the placer's
 * pose has to be set first.
 */
#include "engine/physics/rigid_body.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/limb_placer.h"
#include "game/frog/player/placement_behaviour.h"

namespace game {
namespace {

/// Counts the IK goal moves that the base controller asks for.
class GoalCounter : public zvPlacementController {
  ZV_TYPE(GoalCounter, zvPlacementController);

 public:
  int moves = 0;
  void UpdateIK() override { ++moves; }
};

}  // namespace

ZV_DESCRIBE(GoalCounter, "") {}

namespace {

using Placements = FrogTest;

TEST_F(Placements, ABehaviourRemembersWhoControlledItAfterTheyLeave) {
  const auto player = AddPlayer(2);
  const auto frog = AddFrog(player);
  const auto seat = SceneObject::Create("seat")->Add<zvFrogPlacement>();
  const auto horn = seat->Owner()->Add<zvPlacementBehaviour>();

  horn->ActivatePlayerControl(frog, seat);
  EXPECT_TRUE(horn->isControlled);
  EXPECT_EQ(horn->player, player);
  horn->DeactivatePlayerControl(frog, seat);
  EXPECT_FALSE(horn->isControlled);
  EXPECT_EQ(horn->player, player) << "the last controller is kept";

  // The player is taken from the frog, so activating without one clears the player kept from the
  // first round instead of leaving it stale.
  horn->ActivatePlayerControl(nullptr, seat);
  EXPECT_TRUE(horn->isControlled);
  EXPECT_FALSE(horn->player) << "no host frog, no player";
}

TEST_F(Placements, AControllerMovesItsGoalsInEachPassOnlyWhileControlledAndAskedTo) {
  struct Case {
    bool controlled, useIKGoals;
    // Used as zero or non-zero; the exact count is worked out below from what the step and the
    // frame really did.
    int moves;  // in a physics step, a frame and the post-IK hook
  };
  for (const auto& [controlled, useIKGoals, moves] :
       {Case{true, true, 3}, Case{true, false, 0}, Case{false, true, 0}, Case{false, false, 0}}) {
    const auto counter = SceneObject::Create("car")->Add<GoalCounter>();
    counter->useIKGoals = useIKGoals;
    if (controlled) counter->ActivatePlayerControl(nullptr, nullptr);
    // Lets a first step pass before the count is zeroed, so that moves made while the object
    // starts up are not counted.
    RunSteps(1);
    counter->moves = 0;
    RunSteps(1);  // one physics step
    const int afterStep = counter->moves;
    RunFrames(1);
    const int inFrame = counter->moves - afterStep;
    counter->PostIKUpdate();
    // The hook must add exactly one move to those already seen. With 2 from the step and 1 from
    // the frame, the total has to be 4; an idle controller has to stay at 0.
    EXPECT_EQ(counter->moves, moves == 0 ? 0 : afterStep + inFrame + 1)
        << "controlled " << controlled << ", goals " << useIKGoals;
    if (moves != 0) {
      EXPECT_GE(afterStep, 1) << "the physics step moves them";
      EXPECT_GE(inFrame, 1) << "late in the frame moves them";
    }
    Destroy(counter->Owner());
  }
}

TEST_F(Placements, APlayerPlacementIsAvailableWhileEmptyAndNamesItsLastFrog) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto seat = SceneObject::Create("seat")->Add<zvFrogPlacement>();
  // Held through the base type, so availability, style and frog are asked for as a caller that
  // knows only the base would ask.
  const Ref<zvPlayerPlacement> base = seat;
  EXPECT_TRUE(base->IsAvailable());
  EXPECT_EQ(base->placementStyle, zvPlacementStyle::SIT);
  seat->occupied = true;
  seat->frogPlayer = frog;
  EXPECT_FALSE(base->IsAvailable());
  seat->occupied = false;
  EXPECT_EQ(base->GetFrogPlayer(), frog) << "kept after release";
}

TEST_F(Placements, APlacerReportsItsOwnPoseWithoutABodyAndFollowsOneWithIt) {
  const auto placer =
      Spawn(R"({"position": [1, 2, 3], "rotation": [0, 30, 0], "components": {"zvFrogLimbPlacer": {}}})")
          ->Get<zvFrogLimbPlacer>();
  EXPECT_EQ(placer->GetPosition(), Vec3(1, 2, 3));
  EXPECT_NEAR(glm::dot(placer->GetRotation(), placer->Owner()->Rotation()), 1, 1e-5f);

  for (const bool kinematic : {true, false}) {
    const auto body = Spawn(fmt::format(R"({{"position": [1, 2, 0], "components": {{"RigidBody": {{"isKinematic": {},
        "useGravity": false}}}}}})",
                                        kinematic))
                          ->Get<RigidBody>();
    // Restored before each binding, because SetBody measures the offset from the placer's pose at
    // that moment.
    placer->Owner()->SetPosition({1, 2, 3});
    placer->Owner()->SetRotation(glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0)));
    placer->SetBody(body);
    // The body stands at (1, 2, 0) unturned and the placer at (1, 2, 3), which leaves (0, 0, 3) in
    // the body's space.
    EXPECT_NEAR(glm::distance(placer->localPos, Vec3(0, 0, 3)), 0, 1e-5f);

    const Quat quarter = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
    // A kinematic body is turned through its object, a simulated one through the body itself.
    if (kinematic)
      body->Owner()->SetRotation(quarter);
    else
      body->SetRotation(quarter);
    // A quarter turn about y carries the offset (0, 0, 3) to (3, 0, 0); added to the body's (1, 2,
    // 0) that gives (4, 2, 0).
    EXPECT_NEAR(glm::distance(placer->GetPosition(), Vec3(4, 2, 0)), 0, 1e-4f) << "kinematic " << kinematic;
    const Quat expected = quarter * glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0));
    // The absolute value is taken because a quaternion and its negative stand for the same
    // rotation.
    EXPECT_NEAR(std::abs(glm::dot(placer->GetRotation(), expected)), 1, 1e-5f) << "kinematic " << kinematic;
    EXPECT_NEAR(glm::distance(placer->Owner()->Position(), Vec3(1, 2, 3)), 0, 1e-5f) << "the placer itself stays";
    Destroy(body->Owner());
  }
}

TEST_F(Placements, APlacerThatUpdatesItsOffsetReportsAMoveAtOnce) {
  const auto body = Spawn(R"({"components": {"RigidBody": {"isKinematic": true}}})")->Get<RigidBody>();
  const auto placer = SceneObject::Create("hand", body->Owner())->Add<zvFrogLimbPlacer>();
  placer->Owner()->SetPosition({0, 1, 0});
  placer->SetBody(body);
  placer->Owner()->SetPosition({0, 2, 0});
  EXPECT_EQ(placer->GetPosition(), Vec3(0, 1, 0)) << "the offset taken at binding";
  // With the flag set, the next read measures the offset anew, so the pose moves from the bound
  // (0, 1, 0) to the current (0, 2, 0).
  placer->forceUpdateLocalPos = true;
  EXPECT_EQ(placer->GetPosition(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace game
