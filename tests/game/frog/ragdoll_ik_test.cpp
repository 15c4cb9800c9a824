/*
 * Exercises the inverse kinematics that the ragdoll controller lays over the animation: head aim,
 * hands on walls, seat placers, the bumper's lean and the grips of a held item. The fixture stands
 * one frog on a floor and lets it settle. Some tests then run whole seconds and look at the
 * resulting pose, while others call a single resolve method and read the effector weights it
 * leaves. A weight of 0 means that the limb is left to the animation, so many checks of letting go
 * are checks for 0.
 */
#include "engine/animation/biped_ik.h"
#include "engine/animation/look_at_ik.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/limb_placer.h"
#include "game/frog/ragdoll/hand_scanner.h"
#include "game/props/carried/frog_carried_item.h"

namespace game {
namespace {

/// A player frog standing at the origin, facing +z, with its ragdoll's four solvers found.
class RagdollIK : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    // The box is 1 m high and centred at -0.5, so its top lies at y = 0 and heights in these tests
    // are heights above the floor.
    Spawn(
        R"({"name": "floor", "layer": "Terrain", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    frog = AddFrog(AddPlayer(1));
    RunSeconds(1.5);
    ragdoll = frog->ragdollController();
    // The tests go through these references without checking them, so a missing solver stops the
    // test here.
    ASSERT_TRUE(ragdoll && ragdoll->ik && ragdoll->lookAtIK && ragdoll->headLimb);
    ASSERT_FALSE(ragdoll->ik->IsEnabled()) << "stepped by the ragdoll alone";
  }

  /// A bone of the drawn body, which follows the limbs.
  Ref<SceneObject> SkinBone(std::string_view bone) const {
    // Looks the bone up by path on each call, and so needs the skeleton's bones to keep the
    // frogBone_ prefix.
    return ragdoll->Owner()->Find(fmt::format("body/**/frogBone_{}", bone));
  }
  Vec3 Here() const { return frog->character()->Owner()->Position(); }
  Effector& EffectorOf(EffectorKind kind) const { return ragdoll->ik->GetEffector(kind); }

  Ref<zvFrogData> frog;
  Ref<zvCharacterV2::zvRagdollController> ragdoll;
};

TEST_F(RagdollIK, TheHeadLooksOnlyAtWhatIsWithinSixtyDegreesAndEasesIn) {
  const auto head = ragdoll->headLimb->Owner();
  const auto target = ragdoll->lookAtTarget;
  ASSERT_TRUE(target);
  // Puts the target 5 m from the head, turned about the head's own up axis, so the angle holds
  // whatever way the animation tilts the head.
  const auto aimAt = [&](float degrees) {
    target->SetPosition(head->Position() + AngleAxis(degrees, head->Up()) * head->Forward() * 5.0f);
  };
  ragdoll->useIK = false;  // the test alone runs the pass
  aimAt(61);
  // Two different values that the pass would not produce by chance; finding both unchanged shows
  // that it returned without writing either.
  ragdoll->headBlend = 0.2f;
  ragdoll->lookAtIK->weight = 0.3f;
  ragdoll->ResolveLookAtIK();
  EXPECT_EQ(ragdoll->headBlend, 0.2f) << "61 degrees off: the head keeps its pose";
  EXPECT_EQ(ragdoll->lookAtIK->weight, 0.3f);

  aimAt(30);
  ragdoll->headBlend = 0;
  float last = 0;
  for (int frame = 0; frame < 60; ++frame) {
    ragdoll->ResolveLookAtIK();
    // Strictly greater, so the blend has to be still climbing on the sixtieth call and may not
    // jump to its goal at once.
    EXPECT_GT(ragdoll->headBlend, last);
    last = ragdoll->headBlend;
  }
  // The goal falls as the angle grows: at 30 degrees it is 1.01 - 0.5 = 0.51, and near 60 it comes
  // down to about 0.01.
  EXPECT_NEAR(ragdoll->headBlend, 1.01f - 30.0f / 60, 0.005f) << "empty hands, no seat";
  EXPECT_EQ(ragdoll->lookAtIK->weight, ragdoll->headBlend);
  EXPECT_NEAR(Distance(ragdoll->lookAtIK->position, target->Position()), 0, 1e-5f);
}

TEST_F(RagdollIK, HandsReachForAWallInFrontAndTellOfAJumpWall) {
  // Centred at z = 0.9 and 0.2 deep, the wall turns its near face to the frog at z = 0.8.
  Spawn(
      R"({"name": "wall", "layer": "Building", "position": [0, 1, 0.9], "components": {"BoxCollider": {"size": [4, 3, 0.2]}}})");
  RunSeconds(1.5);
  EXPECT_GT(ragdoll->rHandTouchWeight, 0.95f);
  EXPECT_GT(ragdoll->lHandTouchWeight, 0.95f);
  EXPECT_TRUE(ragdoll->jumpContact);
  EXPECT_TRUE(ragdoll->isContactingWall());
  EXPECT_NEAR(Distance(ragdoll->GetWallNormal(), kBack), 0, 1e-3f);
  EXPECT_NEAR(ragdoll->lastWallContact, Clock::Now(), 0.1f);
  // The hand goes for a point just off the wall's face, as far as the arm reaches.
  const Vec3 target = ragdoll->lastRHandTargetPosition->Position();
  // The face at 0.8 less a gap of 0.05 puts the target at z = 0.75.
  EXPECT_NEAR(target.z, 0.8f - 0.05f, 1e-3f);
  EXPECT_NEAR(Distance(EffectorOf(EffectorKind::RightHand).position, target), 0, 1e-3f);
  // Looser than the check on the effector, since the solved bone may stop short of a target that
  // the arm cannot quite reach.
  EXPECT_LT(Distance(ragdoll->ik->BoneOf(EffectorKind::RightHand)->Position(), target), 0.15f);

  // While a stand blend runs the hands reach for nothing.
  ragdoll->ResetStandTime();
  RunFrames(1);
  EXPECT_EQ(ragdoll->rHandTouchWeight, 0);
  EXPECT_EQ(EffectorOf(EffectorKind::RightHand).positionWeight, 0);
}

TEST_F(RagdollIK, AHandTargetOutOfReachLetsGo) {
  Spawn(
      R"({"name": "wall", "layer": "Building", "position": [0, 1, 0.9], "components": {"BoxCollider": {"size": [4, 3, 0.2]}}})");
  RunSeconds(1.5);
  const auto scanner = ragdoll->handScanner;
  ASSERT_TRUE(scanner && scanner->RightHandHasTouch());
  // The sensor's target left 1.6 m across the ground from the character.
  ragdoll->lastRHandTargetPosition->SetPosition(Here() + Vec3(1.6f, 1, 0));
  // An enabled sensor would scan again and overwrite both the target and the found flag set here.
  scanner->sensors[1].enabled = false;  // so that it stays where it was put
  scanner->sensors[1].found = true;
  // Called directly, so what follows is the outcome of one pass with the target 1.6 m away.
  ragdoll->ResolveHandsIK();
  EXPECT_EQ(ragdoll->rHandTouchWeight, 0);
  // Either flag going down counts as letting go.
  EXPECT_FALSE(scanner->RightHandHasTouch() && scanner->sensors[1].found) << "the touch is let go";
  EXPECT_EQ(EffectorOf(EffectorKind::RightHand).positionWeight, 0);
}

TEST_F(RagdollIK, ASeatPinsTheLimbsToItsPlacersAndLetsThemGo) {
  const auto seat =
      Spawn(
          R"({"name": "seat", "position": [0, 0, 0], "components": {"zvFrogPlacement": {"waitForReleaseCommand": true}},
      "children": [
        {"name": "hand", "position": [0.35, 0.6, 0.3], "components": {"zvFrogLimbPlacer": {"effectorType": "RightHand"}}},
        {"name": "foot", "position": [-0.12, 0.06, 0.2], "components": {"zvFrogLimbPlacer": {"effectorType": "LeftFoot"}}},
        {"name": "unused", "position": [0, 2, 0], "components": {"zvFrogLimbPlacer": {"effectorType": "LeftHand", "inUse": false}}},
        {"name": "eyes", "position": [0, 1.2, 0.5], "components": {"zvFrogLimbPlacer": {"isCameraTarget": true}}}]})")
          ->Get<zvFrogPlacement>();
  // The seat waits for a release command, so the hold lasts through the run below until
  // ExternalReleaseCommand ends it.
  seat->StartHold(frog);
  RunSeconds(1.5);
  ASSERT_TRUE(ragdoll->hasFrogMap);
  EXPECT_EQ(EffectorOf(EffectorKind::RightHand).positionWeight, 1);
  // Its placer is a child of the seat like the others, but inUse is false and the hand must stay
  // with the animation.
  EXPECT_EQ(EffectorOf(EffectorKind::LeftHand).positionWeight, 0) << "a placer not in use";
  // The drawn body keeps the pose that the solver gave it while it blended in.
  EXPECT_LT(Distance(SkinBone("RightHand")->Position(), {0.35f, 0.6f, 0.3f}), 0.05f);
  EXPECT_LT(Distance(SkinBone("LeftFoot")->Position(), {-0.12f, 0.06f, 0.2f}), 0.05f);
  EXPECT_TRUE(ragdoll->hasIKPosition);
  // The camera placer drives no limb here; its position is handed to the camera as it stands,
  // hence the exact comparison.
  EXPECT_EQ(ragdoll->cameraIKPosition, Vec3(0, 1.2f, 0.5f));

  seat->ExternalReleaseCommand();
  RunFrames(2);
  EXPECT_FALSE(ragdoll->hasFrogMap);
  EXPECT_EQ(EffectorOf(EffectorKind::RightHand).positionWeight, 0);
  EXPECT_EQ(EffectorOf(EffectorKind::LeftFoot).positionWeight, 0);
}

TEST_F(RagdollIK, ASeatThatDeactivatesIKMapsNothing) {
  const auto seat = Spawn(R"({"name": "seat", "components": {"zvFrogPlacement": {"deactivateIK": true}},
      "children": [{"name": "hand", "position": [0.35, 0.6, 0.3], "components": {"zvFrogLimbPlacer": {"effectorType": "RightHand"}}}]})")
                        ->Get<zvFrogPlacement>();
  seat->StartHold(frog);
  RunSeconds(1);
  EXPECT_EQ(EffectorOf(EffectorKind::RightHand).positionWeight, 0);
  // Still kinematic: leaving out the mapping must not turn the hold into a limp fall.
  for (const auto& limb : ragdoll->limbUnits) EXPECT_TRUE(limb->GetBody()->IsKinematic());
}

TEST_F(RagdollIK, TheArmRayReachesFurtherWithTheFrogsScaleSquared) {
  struct Case {
    float scale, wall;
    bool hit;
  };
  ragdoll->touchLayers = LayerMask::Named({"Building"});
  // Reach goes with the square of the scale. At scale 1 the ray ends between 2.6 and 2.7 m, so at
  // scale 2 it has to end between 10.4 and 10.8; the last case narrows that to 10.6. Linear growth
  // would stop near 5.3 and miss the wall at 10.4.
  for (const auto& [scale, wall, hit] :
       {Case{1, 2.6f, true}, Case{1, 2.7f, false}, Case{2, 10.4f, true}, Case{2, 10.6f, false}}) {
    // The block's centre lies half its depth behind the wall distance, so its near face is exactly
    // at that distance. It hangs 5 m up, level with the ray and clear of the frog.
    const auto block = Spawn(fmt::format(
        R"({{"layer": "Building", "position": [0, 5, {}], "components": {{"BoxCollider": {{"size": [2, 2, 0.2]}}}}}})",
        wall + 0.1f));
    RunSteps(1);
    // Set on the field alone: the ray's length changes while the body keeps its size.
    ragdoll->frogScale = scale;
    EXPECT_EQ(ragdoll->GetSpherecastArm({0, 5, 0}, kForward), hit) << scale << " " << wall;
    EXPECT_EQ(ragdoll->armHit.has_value(), hit);
    Destroy(block);
    // Clears the old block from the physics world; the next case would otherwise risk hitting it
    // instead of its own.
    RunSteps(1);
  }
}

TEST_F(RagdollIK, AnArmIsOverstretchedFarOrBehind) {
  struct Case {
    Vec3 offset;
    bool ok;
  };
  const Vec3 forward = frog->character()->Owner()->Forward();
  const Vec3 right = frog->character()->Owner()->Right();
  // Half a metre is within reach ahead, to the side and upwards, but not behind. Ahead, the limit
  // lies somewhere between 0.5 and 0.95 m.
  for (const auto& [offset, ok] : {Case{forward * 0.5f, true}, Case{forward * 0.95f, false}, Case{right * 0.5f, true},
                                   Case{-forward * 0.5f, false}, Case{kUp * 0.5f, true}}) {
    EXPECT_EQ(ragdoll->CheckArmStretchAngle(offset), ok) << fmt::format("{}", offset);
  }
}

TEST_F(RagdollIK, APushedBumperLeansTheBodyAndShoulders) {
  const auto bumper = frog->character()->Owner()->GetInChildren<zvCharacterBumper>();
  ASSERT_TRUE(bumper);
  bumper->effectFactor = 0;
  ragdoll->ResolveBumperIK(bumper);
  EXPECT_EQ(EffectorOf(EffectorKind::Body).positionOffset, kZero) << "nothing while it touches nothing";
  bumper->effectFactor = 1;
  const Vec3 offset = bumper->GetOffset();
  ragdoll->ResolveBumperIK(bumper);
  // The height is held between -0.25 and 0.2, so an offset of 0.5 upwards would lift the body by
  // 0.2. The shoulders share that height and take the sideways parts unlimited.
  const float rise = std::clamp(offset.y, -0.25f, 0.2f);
  EXPECT_NEAR(EffectorOf(EffectorKind::Body).positionOffset.y, rise, 1e-5f);
  EXPECT_NEAR(Distance(EffectorOf(EffectorKind::LeftShoulder).positionOffset, Vec3(offset.x, rise, offset.z)), 0,
              1e-5f);
}

// Walks the placers in child order. A right shoulder keeps its weight of 0.6 when it is the last
// placer and the right hand before it was within reach. A hand or a foot after the shoulder brings
// the weight back to 0, and so does a hand 1.6 m away.
TEST_F(RagdollIK, AHeldItemsGripsDriveTheHandsAndTheLastShoulderPlacerKeepsItsWeight) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, Vec3>> placers;  // effector kind and place, in the item's order
    float rightShoulder;                                // its weight over the aim factor
    bool overrideRight;
  };
  const Case cases[] = {
      {"hand, then shoulder", {{"RightHand", {0.3f, 0.8f, 0.4f}}, {"RightShoulder", {0.2f, 1, 0.1f}}}, 0.6f, true},
      {"shoulder before hand", {{"RightShoulder", {0.2f, 1, 0.1f}}, {"RightHand", {0.3f, 0.8f, 0.4f}}}, 0, true},
      {"hand out of reach", {{"RightHand", {1.6f, 0.8f, 0}}, {"RightShoulder", {0.2f, 1, 0.1f}}}, 0, false},
      {"a last placer of another kind",
       {{"RightHand", {0.3f, 0.8f, 0.4f}}, {"RightShoulder", {0.2f, 1, 0.1f}}, {"LeftFoot", {0, 0, 0}}},
       0,
       true},
  };
  const auto interaction = frog->character()->GetCharacterInteraction();
  ASSERT_TRUE(interaction);
  for (const auto& c : cases) {
    std::string children;
    for (const auto& [kind, at] : c.placers) {
      children += fmt::format(
          R"({}{{"position": [{}, {}, {}], "components": {{"zvFrogLimbPlacer": {{"effectorType": "{}"}}}}}})",
          children.empty() ? "" : ", ", at.x, at.y, at.z, kind);
    }
    const auto item = Spawn(fmt::format(R"({{"name": "crate", "components": {{"RigidBody": {{"isKinematic": true}},
        "zvFrogCarriedItem": {{}}, "zvInteraction.zvFrogItemPlacement": {{}}}}, "children": [{}]}})",
                                        children));
    // Stands in for a real pick-up: the resolve reads the body, the item and the holding flag, so
    // all three are set together.
    interaction->pickUpObject = item->Get<RigidBody>();
    interaction->frogItem = item->Get<zvFrogCarriedItem>();
    interaction->isHolding = true;
    ragdoll->useIK = true;
    // Factor and target are both 1, so there is no easing left to do and the weights can be
    // compared directly.
    ragdoll->aimFactor = 1;
    ragdoll->aimFactorTarget = 1;
    ragdoll->CheckOverRide();
    EXPECT_EQ(ragdoll->overrideRight, c.overrideRight) << c.name;
    EXPECT_FALSE(ragdoll->overrideLeft) << c.name;
    EXPECT_NEAR(EffectorOf(EffectorKind::RightShoulder).positionWeight, c.rightShoulder, 1e-5f) << c.name;
    EXPECT_EQ(EffectorOf(EffectorKind::LeftShoulder).positionWeight, 0) << c.name;
    if (c.overrideRight) {
      // The crate sits at the origin, so the placer's local position is also the world position
      // expected for the hand.
      EXPECT_LT(Distance(ragdoll->rightTargetPosition, {0.3f, 0.8f, 0.4f}), 1e-5f) << c.name;
    }
    // The interaction lets go before the item is destroyed, so the frame run afterwards does not
    // work on a dead object.
    interaction->pickUpObject = nullptr;
    interaction->frogItem = nullptr;
    interaction->isHolding = false;
    Destroy(item);
    RunFrames(1);
  }
  // Holding nothing, both shoulders let go.
  ragdoll->CheckOverRide();
  EXPECT_EQ(EffectorOf(EffectorKind::RightShoulder).positionWeight, 0);
}

}  // namespace
}  // namespace game
