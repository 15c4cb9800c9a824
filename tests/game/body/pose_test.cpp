/*
 * Checks how a frog's posture is set from outside its animation: by effectors and bend goals, a
 * look-at target, feet fitted to the ground, and stored poses of body and hand. The fixture puts
 * an animated frog on a floor and hands out the controller of its rig. Body positions collect limb
 * markers, copy them to and from pose data, and pass them to the same solver that the controller
 * releases. The strike, hand and slider tests work on small objects of their own.
 */
#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "engine/animation/look_at_ik.h"
#include "game/avatar/avatar.h"
#include "game/body/pose/body_position.h"
#include "game/body/pose/foot_steps.h"
#include "game/body/pose/pose_data.h"
#include "game/body/pose/pose_positions.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The frog's animated rig, as its avatar makes it.
class Pose : public EngineTest {
 protected:
  Pose() {
    Spawn(R"({"template": "managers/wraps"})");
    // The box is 2 high and centred at -1, so its top lies at height 0, where the frog stands and
    // its feet can land.
    Spawn(R"({"components": {"BoxCollider": {"center": [0, -1, 0], "size": [40, 2, 40]}}})");
    const auto avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    rigs = avatar->rigManager();
    rigs->Init();
    rig = rigs->GetRigByName("frog_animated");
    // The frog's animated rig is both the one in control and the only one in the active list, so
    // the controller taken from it belongs to the rig that moves.
    rigs->SetControlRig(rig);
    rigs->UpdateActiveRigList({"frog_animated"});
    ik = rig->ikController();
  }

  Ref<zvCharacterRigManager> rigs;
  Ref<zvCharacterRig> rig;
  Ref<zvRigIKController> ik;
};

TEST_F(Pose, TheIKControllerSolvesOnlyWhenAskedAndReleasesWhatItMapped) {
  ASSERT_TRUE(ik && ik->hasIK() && ik->hasLookAtIK() && ik->hasGrounding() && ik->hasFootSteps());
  EXPECT_FALSE(ik->ik()->IsEnabled());
  EXPECT_FALSE(ik->grounder()->IsEnabled());
  EXPECT_EQ(ik->footSteps()->grounder, ik->grounder());

  // This is a reference into the solver, so the later checks on hand see each change without
  // fetching it again.
  Effector& hand = ik->ik()->GetEffector(EffectorKind::LeftHand);
  ik->MapEffectorByType(EffectorKind::LeftHand, nullptr, 1);
  EXPECT_EQ(hand.positionWeight, 0) << "no target, no change";
  const auto target = Spawn(R"({"position": [0.3, 1, 0.4]})");
  ik->MapEffectorByType(EffectorKind::LeftHand, target, 0.5f);
  // The effector holds the target's position as soon as it is mapped; no frame has to run in
  // between. The one weight passed in also reaches the rotation.
  EXPECT_EQ(hand.position, target->Position());
  EXPECT_EQ(hand.rotationWeight, 0.5f);

  // Bend goals are stored by limb but can be addressed by the effector at the limb's end:
  // RightFoot sets the goal of RightLeg.
  ik->MapBendConstraintByEffectorType(EffectorKind::RightFoot, target, 0.7f);
  EXPECT_EQ(ik->ik()->GetBendGoal(LimbKind::RightLeg).weight, 0.7f);
  ik->MapBendConstraintByEffectorType(EffectorKind::Body, nullptr, 0.2f);
  // Releasing by goal type reaches the same leg, RIGHTKNEE being RightLeg. It sets the weight to 0
  // but keeps the target, unlike the release of a whole body position further down.
  ik->ReleaseBendGoalByType(zvIKBendGoal::RIGHTKNEE);
  EXPECT_EQ(ik->ik()->GetBendGoal(LimbKind::RightLeg).weight, 0);
  EXPECT_EQ(ik->ik()->GetBendGoal(LimbKind::RightLeg).target, target) << "the goal stays for the next map";

  List<zvIKTarget> props{{{target, 1}, EffectorKind::RightHand}};
  List<zvIKBendGoalTarget> bends{{{target, 1}, zvIKBendGoal::RIGHTELBOW}};
  // The controller holds on to the two lists it is given: ReleasePropTargets takes no argument and
  // still empties them. They must therefore outlive the props, and a caller who needs the entries
  // afterwards has to keep a copy.
  ik->SetPropTargets(props, bends);
  EXPECT_EQ(ik->ik()->GetEffector(EffectorKind::RightHand).positionWeight, 1);
  ik->ReleasePropTargets();
  EXPECT_TRUE(props.IsEmpty() && bends.IsEmpty()) << "the caller's own lists";

  // The left hand has been mapped since the start of the test, and nothing before this call has
  // released it.
  ik->ReleaseAll();
  EXPECT_EQ(hand.positionWeight, 0);
  EXPECT_EQ(ik->ik()->GetBendGoal(LimbKind::RightArm).weight, 0);
}

TEST_F(Pose, LookingFadesTheBodyOutWithMovementButKeepsTheEyes) {
  // A movement factor of 1 takes all weight from body and head. The overall weight still reaches
  // 1, because the eyes work through the same solver, which stays disabled as a component.
  ik->UpdateMovementFactor(1);
  ik->LookAt({0, 1.5f, 3}, true);
  const auto look = ik->lookAtIK();
  EXPECT_EQ(look->bodyWeight, 0);
  EXPECT_EQ(look->headWeight, 0);
  EXPECT_EQ(look->eyesWeight, ik->eyeLookWeight);
  EXPECT_EQ(look->weight, 1);
  EXPECT_FALSE(look->IsEnabled());
}

TEST_F(Pose, AFootStepsOnceEachTimeItComesDown) {
  zvRigFoot foot("left");
  FittedLeg leg;
  leg.isGrounded = true;
  leg.velocity = {10, 0, 0};
  // The foot comes down below 0.5 and lifts above 0.55, and between the two it keeps its state. So
  // 0.49 lands, 0.52 and the second 0.49 find it still down, 0.56 lifts it, 0.52 is not low enough
  // to land, and 0.4 lands again. The gap keeps a foot that hovers around one height from stepping
  // over and over.
  const std::pair<float, bool> steps[] = {{0.49f, true},  {0.52f, false}, {0.49f, false},
                                          {0.56f, false}, {0.52f, false}, {0.4f, true}};
  for (const auto& [distance, lands] : steps) {
    leg.hit.distance = distance;
    EXPECT_EQ(foot.UpdateLeg(leg, 0.5f, 0.55f, 500), lands) << distance;
  }
  // The intensity grows with the square of the speed over the last argument: 10 squared is 100,
  // and 100 / 500 is 0.2.
  EXPECT_FLOAT_EQ(foot.intensity, 0.2f);
  leg.isGrounded = false;
  leg.hit.distance = 0.1f;
  EXPECT_FALSE(foot.UpdateLeg(leg, 0.5f, 0.55f, 500));
}

TEST_F(Pose, AWalkingFrogTakesStepsWithBothFeet) {
  // The grounder starts disabled, and the feet get their ground data from it, so it is switched on
  // before the walk.
  ik->grounder()->SetEnabled(true);
  rig->Get<Animator>()->SetFloat("Forward", 1);
  const auto& feet = ik->footSteps()->feetByName;
  OrderedMap<std::string, int> landings;
  OrderedMap<std::string, bool> wasGrounded;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames(1);
    for (const auto& [name, foot] : feet) {
      // A landing is the change from up to down between two frames, so a foot that rests on the
      // ground for many frames still counts once.
      if (foot->isGrounded && !wasGrounded.Get(name)) ++landings[name];
      wasGrounded.Set(name, foot->isGrounded);
    }
  }
  // The map gains an entry at a foot's first landing, so a count of two means that both feet came
  // down.
  ASSERT_EQ(landings.Count(), 2);
  for (const auto& [name, count] : landings) EXPECT_GE(count, 3) << name;
}

TEST_F(Pose, ABodyPositionStoresAndTakesPosesRelativeToItsRoot) {
  // The root is moved and turned so that world and root coordinates differ. The arm adds no
  // offset, so the hand's place relative to the root is its own local position, 0.4, 1, 0.2;
  // storing world positions would fail the check.
  const auto position = Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0],
    "components": {"zvBodyPosition": {}},
    "children": [
      {"name": "arm", "children": [
        {"name": "hand", "position": [0.4, 1, 0.2], "components": {"zvBodyPositionLimb": {"dataType": "LEFTHAND"}}}]},
      {"name": "knee", "position": [0.1, 0.5, 0.3], "components": {"zvBodyPositionLimb": {"dataType": "LEFTKNEE"}}}]})")
                            ->Get<zvBodyPosition>();
  position->AutoDetect();
  // An empty slot is kept in the data so that the indices of limbs and data still match: two
  // markers and one null give three entries.
  position->limbs.Add(nullptr);
  const auto data = std::make_shared<zvBodyPoseData>();
  position->SetPoseToData(data.get());
  ASSERT_EQ(data->limbs.Count(), 3);
  EXPECT_EQ(data->limbs[2].localRotation, Quat(0, 0, 0, 0)) << "a missing slot stores zeros";
  EXPECT_LT(Distance(data->limbs[0].localPosition, Vec3(0.4f, 1, 0.2f)), 1e-4);

  const auto hand = position->Owner()->Find("arm/hand");
  // The hand is thrown off to the world origin, so the match below can come only from the stored
  // data. It has to return to the same local position and still be a child of the arm.
  hand->SetPosition({0, 0, 0});
  position->SetDataToPose(data.get());
  EXPECT_EQ(hand->Parent()->Name(), "arm");
  EXPECT_LT(Distance(hand->LocalPosition(), Vec3(0.4f, 1, 0.2f)), 1e-4);

  BipedIK& solver = *ik->ik();
  position->UpdateIK(ik->ik(), false);
  // A hand marker becomes the target of an effector, while a knee marker becomes the bend goal of
  // its leg.
  EXPECT_EQ(solver.GetEffector(EffectorKind::LeftHand).target, hand);
  EXPECT_EQ(solver.GetBendGoal(LimbKind::LeftLeg).weight, 1);
  ik->ReleaseBodyPosition(position);
  EXPECT_EQ(solver.GetEffector(EffectorKind::LeftHand).positionWeight, 0);
  // Releasing a body position also clears the goal's target, so the solver keeps no link to a pose
  // object that is no longer in use.
  EXPECT_FALSE(solver.GetBendGoal(LimbKind::LeftLeg).target);
}

TEST_F(Pose, AStoredPoseHoldsTheFrog) {
  const auto pose = Load<zvFrogPoseData>("poses/frog_cheering");
  const auto position = Spawn(R"({"components": {"zvBodyPosition": {}}})")->Get<zvBodyPosition>();
  // The object starts without children, so its limb markers have to be generated before AutoDetect
  // can collect them. The stored pose needs these slots to be written into.
  position->GenerateLimbs();
  position->AutoDetect();
  ASSERT_EQ(position->limbs.Count(), 13);
  position->SetDataToPose(pose->bodyPoseData.Get());
  RunFrames(1);
  ik->SetToBodyPosition(position);
  // The pose object sits at the origin, as the frog does, so world heights tell whether the limbs
  // reached the pose: hands above 1.4, feet below 0.2.
  EXPECT_GT(rig->GetBoneByName("frogBone_LeftHand")->Position().y, 1.4f) << "arms up";
  EXPECT_GT(rig->GetBoneByName("frogBone_RightHand")->Position().y, 1.4f);
  EXPECT_LT(rig->GetBoneByName("frogBone_LeftFoot")->Position().y, 0.2f) << "feet down";
}

TEST_F(Pose, AStrikeFiresItsEventOnceWhenTheEasedProgressPassesIt) {
  const auto animator = Spawn(R"({"components": {"zvBodyPosition": {}, "zvBodyPositionAnimator": {
    "body": ".", "strikeAnimation": {"duration": 0.4, "events": [{"eventTime": 0.7}]}}}})")
                            ->Get<zvBodyPositionAnimator>();
  int fired = 0;
  float firedAt = 0;
  animator->OnBodyAnimationEvent.Add([&] {
    ++fired;
    // The fraction of raw time is noted inside the callback, at the moment of firing, since
    // currentTime moves on in later frames. Comparing it with 0.7 shows that the event goes by
    // eased progress and not by time.
    firedAt = animator->strikeAnimation.currentTime / animator->strikeAnimation.duration;
  });
  animator->Strike();
  while (animator->IsAnimating()) {
    RunFrames(1);
    // The animator is advanced by hand after each frame, and the loop ends when the strike is
    // over, so an event fired a second time would be counted.
    animator->UpdateAnimator();
  }
  EXPECT_EQ(fired, 1);
  EXPECT_LT(firedAt, 0.7f) << "out-back-cubic passes 0.7 early";
}

TEST_F(Pose, AHandTakesAStoredPoseFingerByFinger) {
  // The chains differ in length on purpose: a, b, tip has three links, c, d, e, tip has four, and
  // f, g, h, i, tip has five. The first two become fingers, and the second is long enough to have
  // a bone3.
  const auto hand = Spawn(R"({"components": {"zvHandPosition": {}}, "children": [
    {"name": "a", "children": [{"name": "b", "children": [{"name": "tip"}]}]},
    {"name": "c", "children": [{"name": "d", "children": [{"name": "e", "children": [{"name": "tip"}]}]}]},
    {"name": "f", "children": [{"name": "g", "children": [{"name": "h", "children": [{"name": "i", "children": [
      {"name": "tip"}]}]}]}]}]})")
                        ->Get<zvHandPosition>();
  hand->AutoDetect();
  ASSERT_EQ(hand->fingers.Count(), 2) << "a chain of five is no finger";
  EXPECT_TRUE(hand->fingers[1].bone3);
  hand->fingers[0].bone2->SetLocalPosition({0, 0.3f, 0});
  const auto data = std::make_shared<zvHandPoseData>();
  hand->SetPoseToData(data.get());
  // The name comes from the finger's place in the list and not from its object, which is called a.
  EXPECT_EQ(data->fingers[0].name, "index");
  EXPECT_EQ(data->fingers[1].positions.Count(), 3) << "the third joint is not stored";
  EXPECT_FALSE(data->IsValid());
  hand->fingers[0].bone2->SetLocalPosition({0, 0, 0});
  // Data from two fingers does not count as valid, yet the call still applies the entries it has,
  // so the moved joint returns to 0.3.
  hand->SetHandPoseData(*data);
  EXPECT_EQ(hand->fingers[0].bone2->LocalPosition(), Vec3(0, 0.3f, 0));
}

TEST_F(Pose, ARotationSliderGoesByTheTurnEitherWay) {
  const auto slider = Spawn(R"({"components": {"zvRotationSlider": {"dir": [0, 1, 0], "mimic": "./dial"}},
                                "children": [{"name": "dial", "rotation": [0, 350, 0]}]})");
  RunFrames(2);
  // A dial at 350 degrees is 10 degrees from zero the short way round, and the slider takes that
  // turn without its sign. At 45 degrees to one unit along dir it moves 10 / 45, about 0.222,
  // where 350 / 45 would be almost 7.8.
  EXPECT_NEAR(slider->LocalPosition().y, 10.0f / 45, 1e-3);
}

}  // namespace
}  // namespace game
