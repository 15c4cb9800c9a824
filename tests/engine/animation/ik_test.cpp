/*
 * Spawns an animated frog and measures how closely its bones meet the goals given to its inverse
 * kinematics. Some tests solve by hand: they set an effector or a target, call Solve and compare
 * bones with goals. Others enable the solvers and let frames run, so that the animator, the
 * solvers and the ground fitter act in the engine's own order. Solving changes the bones in place,
 * so tests that try several independent goals call RestoreBones between them.
 */
#include "engine/animation/aim_ik.h"
#include "engine/animation/animator.h"
#include "engine/animation/biped_ik.h"
#include "engine/animation/ground_fitter.h"
#include "engine/animation/look_at_ik.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class IKTest : public EngineTest {
 protected:
  IKTest() { RunFrames(1); }

  Ref<SceneObject> Bone(HumanBone bone) const { return frog->Get<Animator>()->Bone(bone); }
  void Pin(EffectorKind kind, Vec3 position) const {
    ik->GetEffector(kind).position = position;
    ik->GetEffector(kind).positionWeight = 1;
  }
  // Reads the effector's position field and not its target, so for an effector that follows a
  // target this also demands that Solve brought the field up to date.
  float Miss(EffectorKind kind) const { return Distance(ik->BoneOf(kind)->Position(), ik->GetEffector(kind).position); }

  // Stands off the origin and turned by 70 degrees, so a goal mistaken for one in the wrong space
  // is missed by far.
  Ref<SceneObject> frog =
      Spawn(R"({"template": "characters/frog_animated", "position": [3, 0, 7], "rotation": [0, 70, 0]})");
  // Has to stay below frog, since members are initialised in order of declaration and this one
  // reads frog.
  Ref<BipedIK> ik = frog->Get<BipedIK>();
};

TEST_F(IKTest, EachEffectorInReachIsMet) {
  using enum EffectorKind;
  const std::pair<EffectorKind, Vec3> cases[] = {
      {Body, {0.1f, 0.4f, 0}},          {LeftShoulder, {-0.2f, 0.85f, 0.2f}}, {RightShoulder, {0.3f, 0.9f, 0}},
      {LeftThigh, {-0.2f, 0.5f, 0}},    {RightThigh, {0.1f, 0.5f, 0.1f}},     {LeftHand, {-0.3f, 1.3f, 0.2f}},
      {RightHand, {0, 0.9f, 0.3f}},     {RightHand, {0.18f, 1, 0.55f}},       {LeftFoot, {-0.2f, 0.4f, 0.4f}},
      {RightFoot, {0.3f, 0.2f, -0.2f}},
  };
  for (const auto& [kind, local] : cases) {
    Pin(kind, frog->PointToWorld(local));
    ik->Solve();
    EXPECT_LT(Miss(kind), 0.01f) << EnumName(kind);
    // Without both of these the next case would still be pulled by this effector and would start
    // from a bent pose.
    ik->GetEffector(kind).positionWeight = 0;
    ik->RestoreBones();
  }
}

TEST_F(IKTest, HandsStayPinnedAndFeetPlantedWhileTheBodyCrouches) {
  const Vec3 foot = Bone(HumanBone::LeftFoot)->Position();
  const Ref<SceneObject> grip = SceneObject::Create("grip");
  grip->SetPose(frog->PointToWorld({0.3f, 0.9f, 0.3f}), FromEuler(10, 20, 30));
  ik->GetEffector(EffectorKind::RightHand) = {.target = grip, .positionWeight = 1, .rotationWeight = 1};
  ik->GetEffector(EffectorKind::Body).positionOffset = {0, -0.2f, 0};
  const float hips = Bone(HumanBone::Hips)->Position().y;
  ik->Solve();
  // Solves again without restoring: the hips must still end 0.2 lower, not 0.4.
  ik->Solve();

  EXPECT_NEAR(Bone(HumanBone::Hips)->Position().y, hips - 0.2f, 1e-3f);
  EXPECT_LT(Distance(Bone(HumanBone::LeftFoot)->Position(), foot), 0.01f);
  // The shin begins at the knee, which has to move forward when the hips sink over a planted foot.
  EXPECT_GT(frog->PointToLocal(Bone(HumanBone::LeftShin)->Position()).z, 0.1f);
  EXPECT_LT(Miss(EffectorKind::RightHand), 0.01f);
  EXPECT_LT(Angle(Bone(HumanBone::RightHand)->Rotation(), grip->Rotation()), 1);
}

TEST_F(IKTest, AnEffectorOutOfReachStretchesTheLimbAndNoMore) {
  const Ref<SceneObject> shoulder = Bone(HumanBone::RightUpperArm);
  // Too far, so far that its square overflows a float, no distance at all, and not a number. The
  // list is built once, so the third goal is the shoulder's place before any solving. A NaN that
  // reached the hand would fail the check below, as no comparison with NaN holds.
  for (const Vec3 goal : {frog->PointToWorld({5, 3, 5}), Vec3(1e20f), shoulder->Position(), Vec3(NAN)}) {
    Pin(EffectorKind::RightHand, goal);
    ik->Solve();
    EXPECT_LT(Distance(Bone(HumanBone::RightHand)->Position(), shoulder->Position()), 0.48f);
    ik->RestoreBones();
  }
}

TEST_F(IKTest, AnElbowPointsAtItsBendGoal) {
  Pin(EffectorKind::RightHand, frog->PointToWorld({0.18f, 1, 0.3f}));
  const Ref<SceneObject> goal = SceneObject::Create("elbow", frog);
  ik->GetBendGoal(LimbKind::RightArm) = {goal, 1};
  for (const float side : {1, -1}) {
    goal->SetLocalPosition({0.18f, 1 + side, 0.15f});
    ik->Solve();
    // The factor lets one check serve both sides: the elbow must be above 1.15 with the goal
    // overhead and below 0.85 with it underneath.
    EXPECT_GT((Bone(HumanBone::RightForearm)->Position().y - 1) * side, 0.15f);
    EXPECT_LT(Miss(EffectorKind::RightHand), 0.01f);
  }
}

TEST_F(IKTest, WorkDoesNotPileUpOnUnanimatedBones) {
  // Nothing rewrites the bones between frames now, so a solver that started from its own last
  // result would bend them further each time.
  frog->Get<Animator>()->SetEnabled(false);
  const Ref<LookAtIK> look = frog->Get<LookAtIK>();
  look->position = frog->PointToWorld({3, 1, 3});
  look->SetEnabled(true);
  ik->SetEnabled(true);
  Pin(EffectorKind::LeftHand, frog->PointToWorld({-2, 1, 2}));
  // Half a weight exposes repetition: applied to its own result it would go half the way, then
  // three quarters, and so on.
  ik->GetEffector(EffectorKind::LeftHand).positionWeight = 0.5f;
  const Quat unbent = Bone(HumanBone::Head)->Rotation();
  RunFrames(1);
  const Quat bent = Bone(HumanBone::Head)->Rotation();
  EXPECT_GT(Angle(bent, unbent), 10);
  RunFrames(20);
  EXPECT_LT(Angle(Bone(HumanBone::Head)->Rotation(), bent), 0.1f);
  look->RestoreBones();
  EXPECT_LT(Angle(Bone(HumanBone::Head)->Rotation(), unbent), 0.1f);
}

TEST_F(IKTest, LookingAndAimingFaceTheTarget) {
  const Vec3 target = frog->PointToWorld({-6, 4, 8});
  const auto errorOf = [&](HumanBone bone) { return Angle(Bone(bone)->Forward(), target - Bone(bone)->Position()); };
  const Ref<LookAtIK> look = frog->Get<LookAtIK>();
  look->position = target;
  look->bodyWeight = 0;
  look->Solve();
  EXPECT_GT(errorOf(HumanBone::Chest), 30);
  // The head leaves 10 to 26 degrees of the turn over, which the eyes make up.
  EXPECT_NEAR(errorOf(HumanBone::Head), 18, 8);
  EXPECT_LT(errorOf(HumanBone::LeftEye), 2);

  const Ref<AimIK> aim = frog->Get<AimIK>();
  aim->position = target;
  aim->pointer = Bone(HumanBone::RightShoulder);
  aim->Solve();
  EXPECT_LT(errorOf(HumanBone::RightShoulder), 0.5f);
}

TEST_F(IKTest, FeetArePlantedOnASlopeAndAStep) {
  const Ref<GroundFitter> fitter = frog->Get<GroundFitter>();
  int solves = 0;
  fitter->OnSolved.Add([&] { ++solves; });
  fitter->SetEnabled(true);
  ik->SetEnabled(true);
  frog->SetPose(kZero, kIdentity);

  // The first box has its top through the origin, tilted by 25 degrees. The second ground is level
  // with a step 0.25 high from x = 0 to x = 2. Both are higher towards +x, where leg 1 stands.
  for (const char* ground :
       {R"({"rotation": [0, 0, 25], "components": {"BoxCollider": {"center": [0, -1, 0], "size": [9, 2, 9]}}})",
        R"({"components": {"BoxCollider": {"center": [0, -1, 0], "size": [9, 2, 9]},
                              "BoxCollider#2": {"center": [1, 0, 0], "size": [2, 0.5, 2]}}})"}) {
    const Ref<SceneObject> floor = Spawn(ground);
    RunFrames(60);
    ASSERT_EQ(fitter->Legs().Count(), 2);
    for (const FittedLeg& leg : fitter->Legs()) {
      EXPECT_TRUE(leg.isGrounded);
      EXPECT_NEAR(leg.foot->Position().y - leg.hit.point.y, fitter->ankleHeight, 0.01f);
      EXPECT_NEAR(leg.hit.distance, fitter->maxStep, 0.01f);
      EXPECT_LT(Angle(leg.foot->Up(), leg.hit.normal), 2);
    }
    EXPECT_GT(fitter->Legs()[1].rise - fitter->Legs()[0].rise, 0.1f);
    Destroy(floor);
  }
  // Two grounds of 60 frames each, with one solve a frame.
  EXPECT_EQ(solves, 120);
  RunFrames(2);
  EXPECT_FALSE(fitter->Legs()[0].isGrounded);
}

}  // namespace
}  // namespace engine
