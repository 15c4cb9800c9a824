/*
 * Checks the physics helpers one by one against real bodies, colliders and joints: timed pushes
 * and blasts, joint removal, steering, body backups, floor and box queries, buoyancy and voxel
 * welding. Most tests set up a small scene, call a helper and compare the result with a value
 * worked out by hand. Pushes, blasts and buoyancy act over physics steps, so those tests run time
 * before they read a velocity, while the queries, joint removal, backups and welding are checked
 * straight after the call.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/mechanics/physics/box_detection.h"
#include "game/mechanics/physics/buoyancy.h"
#include "game/mechanics/physics/casting.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/mechanics/physics/rigidbody_settings_backup.h"
#include "game/mechanics/physics/voxels.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class PhysicsToolboxes : public WorldObjectTest {
 protected:
  /// One that has seen a physics step, and so knows the step's length.
  Ref<zvPhysicsToolBox> ToolBox() {
    const auto toolBox = zvPhysicsToolBox::GetInstance();
    // The step must come after the tool box exists, since it learns the step's length by living
    // through one.
    RunSteps(1);
    return toolBox;
  }
};

TEST_F(PhysicsToolboxes, CommandsFadeEvenlyOrByHalves) {
  const auto toolBox = ToolBox();
  const auto even = AddFreeBody();
  const auto halving = AddFreeBody({0, 5, 0});
  toolBox->StartAddingForceCommand(even, 1, 0.1f, kRight);
  toolBox->StartAddingForceDecreasingCommand(halving, 1, 0.05f, kRight, true);
  // Ten steps outlast both commands, so the velocities read below are final sums.
  RunSteps(10);
  constexpr float kFullPush = 10 * Clock::kStep;
  // The even push loses a fifth of its strength each step, which adds up to 3 full pushes. The
  // halving one is scaled by 2 to the power -0.2, -0.4 and -0.6, about 0.87 + 0.76 + 0.66 = 2.29
  // full pushes.
  EXPECT_NEAR(even->Velocity().x, kFullPush * (1 + 0.8f + 0.6f + 0.4f + 0.2f), 1e-4f);
  EXPECT_NEAR(halving->Velocity().z, kFullPush * (std::exp2(-0.2f) + std::exp2(-0.4f) + std::exp2(-0.6f)), 1e-4f);
}

TEST_F(PhysicsToolboxes, ABlastPushesOneBodyAfterAnotherLessWithDistanceAndOutlivesThem) {
  const auto toolBox = ToolBox();
  const auto inner = AddFreeBody({0.5f, 0, 0});
  const auto doomed = AddFreeBody({0, 0, 2});
  const auto halfway = AddFreeBody({-3, 0, 0});
  const auto edge = AddFreeBody({0, 5, 0});
  // `halfway` is 3 m out, midway between 1 and 1 + 4 = 5, where `edge` stands and gets nothing.
  // Midway the push is the square root of a half, about 0.71 of what `inner` gets, and negative
  // because the body lies on the -x side.
  toolBox->PointExplosion(kZero, 1, 4, 1, 0.5f, 0);
  RunSeconds(0.7);
  EXPECT_EQ(halfway->Velocity(), kZero);
  // Destroyed while the blast is still working its way outward: it has to pass over the dead body
  // and still reach `halfway`.
  Destroy(doomed->Owner());
  RunSeconds(1.5);
  EXPECT_NEAR(halfway->Velocity().x / inner->Velocity().x, -std::sqrt(0.5f), 0.01f);
  EXPECT_EQ(edge->Velocity(), kZero);
}

TEST_F(PhysicsToolboxes, AnImpactFarFromTheOriginPushesWhatItStartsInWithoutSpinningIt) {
  const auto toolBox = ToolBox();
  // At 100 m up, a push wrongly applied at the world origin would have a huge lever arm and set
  // the body spinning, which the angular velocity check would catch.
  const Vec3 place(0, 100, 0);
  const auto overlapped = AddFreeBody(place + kRight);
  const auto ignored = AddFreeBody(place + kRight * 4.0f);
  toolBox->ImpactExplosion(place, kRight, 3, 5, 1, 0.1f, 0, zvPhysicsToolBox::DefaultLayers(), {ignored});
  RunSeconds(0.5);
  EXPECT_GT(overlapped->Velocity().x, 0.1f);
  EXPECT_LT(Length(overlapped->AngularVelocity()), 0.5f);
  EXPECT_EQ(ignored->Velocity(), kZero);
}

TEST_F(PhysicsToolboxes, RemovingJointsSparesFixedOnesAndHingesToTheWorld) {
  const auto object = AddFreeBody()->Owner();
  // Listed in the order they are added, because the final comparison is of whole lists.
  const List<Ref<Joint>> spared{object->Add<FixedJoint>(), object->Add<HingeJoint>()};
  object->Add<SpringJoint>();
  // This hinge differs from the spared one only in its connected body, and that is what marks it
  // for removal.
  object->Add<HingeJoint>()->SetConnectedBody(AddFreeBody(kUp));
  zvPhysicsToolBox::RemoveAllJoints(object);
  EXPECT_TRUE(object->GetAll<Joint>() == spared);
}

TEST_F(PhysicsToolboxes, ASteeredBodyArrivesInOneStepAndTurnsToItsTarget) {
  framesPerSecond = 50;
  const auto helper = AddFreeBody()->Owner()->Add<zvBodyHelper>();
  RunSteps(1);
  for (int step = 0; step < 150; ++step) {
    helper->MoveTo({1, 0, 0}, kRight, kUp);
    RunSteps(1);
    // The position must be right from the first step, while the turn may take all 150 and is
    // checked after the loop.
    ASSERT_NEAR(helper->position().x, 1, 0.001f) << step;
  }
  EXPECT_LT(Angle(helper->forward(), kRight), 1);

  // With time stopped, a velocity worked out as distance over elapsed time would divide by zero,
  // hence the check that it is finite.
  Clock::SetScale(0);
  RunFrames(1);
  helper->MoveTo({2, 0, 0}, kRight, kUp);
  EXPECT_TRUE(IsFinite(helper->velocity()));
  helper->SetKinematic(true);
  helper->MoveTo({2, 0, 0}, kBack, kUp);
  // A kinematic body is put in place by the call itself; no step runs in between.
  EXPECT_EQ(helper->position(), Vec3(2, 0, 0));
}

TEST_F(PhysicsToolboxes, ABackupGivesAnObjectWithoutABodyOneLikeTheOriginal) {
  const auto original = AddFreeBody();
  original->SetMass(7);
  original->SetCenterOfMass(kUp);
  const auto bare = SceneObject::Create("bare");
  zvRigidbodySettingsBackup::CreateBackUp(original).ApplyRb(bare);
  EXPECT_EQ(bare->Get<RigidBody>()->Mass(), 7);
  EXPECT_EQ(bare->Get<RigidBody>()->CenterOfMass(), kUp);
  EXPECT_FALSE(bare->Get<RigidBody>()->useGravity);
}

TEST_F(PhysicsToolboxes, FloorsAreFoundWithinReachAndLargeMovablesAreNone) {
  const auto ground = AddGround();
  // The default reach ends between these two heights. The calls further down pass a reach of 2
  // themselves.
  EXPECT_TRUE(zvCasting::GetFloorAtPositionSPH({0, 2.5f, 0}, kDown));
  EXPECT_FALSE(zvCasting::GetFloorAtPositionSPH({0, 3.1f, 0}, kDown));
  ground->SetLayer(LayerByName("MovableMedium"));
  EXPECT_TRUE(zvCasting::GetFloorAtPosition(kUp, kDown, 2));
  ground->SetLayer(LayerByName("MovableLarge"));
  EXPECT_FALSE(zvCasting::GetFloorAtPosition(kUp, kDown, 2));
}

TEST_F(PhysicsToolboxes, ABoxHoldsPointsByItsScaleButNotOnItsFaces) {
  const auto box = Spawn(R"({"scale": [2, 1, 1], "components": {"BoxCollider": {}}})")->Get<BoxCollider>();
  // The scale of 2 stretches the half width along x to 1, so 0.9 is inside. Along y it stays 0.5,
  // and a point exactly on that face counts as outside.
  EXPECT_TRUE(zvBoxDetection::PointInOABB({0.9f, 0, 0}, box));
  EXPECT_FALSE(zvBoxDetection::PointInOABB({0, 0.5f, 0}, box));
}

TEST_F(PhysicsToolboxes, ASubmergedBodyOfDensity500IsLiftedByTwiceItsWeightHoweverItWasTurned) {
  AddWater();
  const auto box = Spawn(R"({"position": [3, -10, 0], "rotation": [20, 30, 40], "components": {
      "RigidBody": {"mass": 500}, "BoxCollider": {}, "zvBuoyancy": {}}})")
                       ->Get<RigidBody>();
  RunSteps(3);
  // Clearing the speed gained so far lets the velocity after one more step, divided by the step,
  // give the acceleration.
  box->SetVelocity(kZero);
  RunSteps(1);
  // A cubic metre of 500 kg displaces 1000 kg of water: lift of 2 g less weight of 1 g leaves 1 g
  // upward. The tilted start shows that lift stays vertical and adds no turn.
  EXPECT_NEAR(box->Velocity().y / Clock::kStep, 9.81f, 0.05f);
  EXPECT_NEAR(box->Position().x, 3, 0.001f);
  EXPECT_TRUE(NearlyEqual(box->Rotation(), FromEuler(20, 30, 40), 0.5f));
}

TEST(Voxels, WeldingJoinsTheClosestPairsDownToTheLimit) {
  List<Vec3> voxels = SliceIntoVoxels(Bounds::FromSize(kZero, Vec3(3)), 3);
  ASSERT_EQ(voxels.Count(), 27);
  WeldVoxels(voxels, 26);
  // The 27 centres lie at -1, 0 and 1 on each axis. One weld replaces (-1, -1, -1) and (-1, -1, 0)
  // with their midpoint, put at the end of the list.
  EXPECT_EQ(voxels.Last(), Vec3(-1, -1, -0.5f));
  WeldVoxels(voxels, 16);
  EXPECT_EQ(voxels.Count(), 16);
}

}  // namespace
}  // namespace game
