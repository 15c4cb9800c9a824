/*
 * Checks the frog's ragdoll, a set of physical limbs each bound to a bone of the animated rig.
 * While the frog stands the limbs are kinematic and can be blended towards the bones; when it goes
 * limp physics moves them, and on the way back the bones are set onto the limbs. Marked poses and
 * the stand weight connect the two states, so the order of marking, moving and resolving matters.
 * Further tests cover the skin, impacts and a controller without a ragdoll.
 */
#include "game/body/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/avatar.h"
#include "game/body/limb_components.h"
#include "game/body/ragdoll_controller.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_asset.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A frog's ragdoll, bound to its animated rig, with nobody driving it.
class Ragdoll : public EngineTest {
 protected:
  Ragdoll() {
    Spawn(R"({"template": "managers/wraps"})");
    const auto avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    rigs = avatar->rigManager();
    rigs->Init();
    animated = rigs->GetRigByName("frog_animated");
    ragdoll = rigs->GetRigByName("frog_ragdoll")->ragdollController()->ragdoll();
    // The ragdoll lives on a rig of its own; this call ties its limbs to the bones of the animated
    // one, on which the tests rely when they read boneTransform.
    ragdoll->SyncToRig(animated);
  }

  // Gives null when no limb has the name. The tests use the result without checking it, so they
  // must ask for limbs that exist.
  Ref<zvLimb> Limb(std::string_view name) const {
    for (const auto& limb : ragdoll->limbs) {
      if (limb->limbName() == name) return limb;
    }
    return nullptr;
  }

  Ref<zvCharacterRigManager> rigs;
  Ref<zvCharacterRig> animated;
  Ref<zvRagdoll> ragdoll;
};

TEST_F(Ragdoll, ItsLimbsAreNamedAsTheirBonesSortedByTierAndKinematic) {
  ASSERT_EQ(ragdoll->limbs.Count(), 13);
  EXPECT_EQ(ragdoll->limbs[0], ragdoll->rootLimb);
  for (int index = 0; index < ragdoll->limbs.Count(); ++index) {
    const auto& limb = ragdoll->limbs[index];
    // The id is the limb's place in the sorted list, so it can serve as an index. Limbs of equal
    // tier may stand next to each other, but the tier never falls along the list.
    EXPECT_EQ(limb->limbId, index);
    if (index > 0) {
      EXPECT_LE(ragdoll->limbs[index - 1]->tier, limb->tier);
    }
    // Limb and bone are paired by name: the limb's object is called exactly as the bone it
    // follows.
    EXPECT_EQ(limb->boneTransform, animated->GetBoneByName(limb->Owner()->Name()));
    EXPECT_TRUE(limb->body()->IsKinematic());
    EXPECT_EQ(limb->Owner()->Layer(), LayerByName("Ragdoll"));
    EXPECT_TRUE(limb->Get<zvBallisticsLimbComponent>()) << "every limb with a body is a target";
  }
  EXPECT_EQ(Limb("frogBone_Head")->Get<zvBallisticsLimbComponent>()->damageTier, zvPhysiologyDamageTier::HEAD);
  EXPECT_EQ(Limb("frogBone_LeftShin")->Get<zvBallisticsLimbComponent>()->damageTier,
            zvPhysiologyDamageTier::LIMB_SMALL);
  EXPECT_EQ(ragdoll->GetLimbByBodyPart(HumanBone::Head), ragdoll->headLimb);
  EXPECT_EQ(ragdoll->GetLimbByBodyPart(HumanBone::LeftFoot), Limb("frogBone_LeftFoot"));
  EXPECT_NEAR(ragdoll->mass(), 70, 0.01f);
}

TEST_F(Ragdoll, TheStandBlendBringsThePositionFirstAndTheRotationAfter) {
  const auto head = Limb("frogBone_Head");
  const auto bone = head->boneTransform;
  animated->Owner()->SetPosition({0, 0, 3});
  animated->Owner()->SetRotation(FromEuler(0, 90, 0));
  // The rig has moved away while the limbs stayed behind, and marking records where they lie. That
  // pose is the start of the blend, so it has to be taken before the first resolve.
  ragdoll->MarkLimbs();
  const Vec3 marked = head->Owner()->Position();

  ragdoll->ResolveLimbs();
  EXPECT_LT(Distance(head->Owner()->Position(), marked), 1e-4) << "weight 0 moves nothing";

  ragdoll->SetStandWeight(0.25f);
  ragdoll->ResolveLimbs();
  // At a quarter of the weight the position has already arrived, while the rotation is still more
  // than a degree off.
  EXPECT_LT(Distance(head->Owner()->Position(), bone->Position()), 1e-3);
  EXPECT_GT(Angle(head->Owner()->Rotation(), bone->Rotation()), 1);

  // This puts the limbs fully onto their bones although the stand weight is still 0.25.
  ragdoll->ForceLimbUpdate();
  EXPECT_LT(Angle(head->Owner()->Rotation(), bone->Rotation()), 0.01f);

  ragdoll->MarkLimbs();
  animated->Owner()->SetPosition({0, 0, 6});
  // The opposite direction: the limbs are marked, the rig moves 3 further on, and a weight of 0
  // puts the bones back at the marks.
  ragdoll->InverseResolve(0);
  EXPECT_LT(Distance(bone->Position(), head->markPosition), 1e-4) << "the bone goes back onto the limb";
}

TEST_F(Ragdoll, AnImmediateResetCountsTheBlendAsDone) {
  ragdoll->ResetStandTime(true);
  // The weight is brought up to date by the solve, so each reset is followed by one before the
  // weight is read. After an immediate reset it is 1 although no time has passed.
  ragdoll->SolveRagdoll();
  EXPECT_EQ(ragdoll->standWeight(), 1);
  EXPECT_TRUE(ragdoll->IsStanding());
  ragdoll->ResetStandTime(false);
  RunSeconds(0.4);
  ragdoll->SolveRagdoll();
  // Without the immediate flag the blend takes time, and 0.4 seconds bring it to about one half.
  EXPECT_NEAR(ragdoll->standWeight(), 0.5f, 0.05f);
}

TEST_F(Ragdoll, GoingLimpFallsAndComingBackLeavesTheBonesWhereTheLimbsLay) {
  Spawn(R"({"components": {"BoxCollider": {"center": [0, -1, 0], "size": [40, 2, 40]}}})");
  int entered = 0;
  int exited = 0;
  ragdoll->OnEnterRagdoll.Add([&] { ++entered; });
  ragdoll->OnExitRagdoll.Add([&] { ++exited; });
  // The rig is raised by 1 above the floor, whose top is at 0, so that the limbs have some way to
  // fall.
  animated->Owner()->SetPosition({0, 1, 0});
  ragdoll->EnterRagdoll();
  EXPECT_EQ(entered, 1);
  for (const auto& limb : ragdoll->limbs) {
    EXPECT_FALSE(limb->body()->IsKinematic());
    // Limp limbs move to a layer of their own, so whatever goes by the Ragdoll layer finds them
    // only while the frog is not limp.
    EXPECT_EQ(limb->Owner()->Layer(), LayerByName("RagdollDeactivated"));
  }
  RunSeconds(2);
  // The position is copied before leaving the ragdoll state, so the check compares the bone with
  // where the limb really lay.
  const Vec3 hips = ragdoll->rootLimb->Owner()->Position();
  EXPECT_LT(hips.y, 0.5f) << "it fell";

  ragdoll->ExitRagdoll();
  EXPECT_EQ(exited, 1);
  EXPECT_LT(Distance(ragdoll->rootLimb->boneTransform->Position(), hips), 1e-3);
  EXPECT_TRUE(ragdoll->rootLimb->body()->IsKinematic());
  // Gravity is switched off along with the return to kinematic, so the limb is back under the
  // control of the rig in both respects.
  EXPECT_FALSE(ragdoll->rootLimb->body()->useGravity);
}

TEST_F(Ragdoll, TheSkinFollowsALimpFrogToTheGround) {
  Spawn(R"({"template": "sky/daylight"})");
  // The scale of 4 also applies to the collider, which makes the floor 40 by 40 with its top at
  // height 0.
  Spawn(R"({"scale": [4, 1, 4], "components": {"MeshRenderer": {"mesh": "plane", "materials": ["plain"]},
                                               "BoxCollider": {"center": [0, -1, 0],
                                                                                        "size": [10, 2, 10]}}})");
  const auto camera =
      Spawn(R"({"position": [1.4, 1.2, 1.6], "components": {"Camera": {"fieldOfView": 45, "depth": 50}}})");
  camera->LookAt({-0.2f, 0.5f, -0.3f});
  const auto ragdollRig = ragdoll->GetInParents<zvCharacterRig>();
  animated->Owner()->SetPosition({0, 1, 0});
  // The frog is tilted about two axes so that it falls over instead of dropping upright.
  animated->Owner()->SetRotation(FromEuler(-30, 0, 10));
  // The animated rig is in charge for one frame to pose its bones, and the limbs are then put onto
  // them. This comes before the ragdoll's rig takes over, so that the fall begins from the frog's
  // pose in the air.
  rigs->SetControlRig(animated);
  rigs->UpdateActiveRigList({"frog_animated"});
  RunFrames(1);
  ragdoll->ForceLimbUpdate();
  rigs->SetControlRig(ragdollRig);
  rigs->UpdateActiveRigList({"frog_ragdoll"});
  ragdoll->EnterRagdoll();
  Ref<SkinnedMeshRenderer> skin;
  for (const auto& asset : rigs->GetAllInChildren<zvWRAPSAsset>()) {
    // Pieces without a skin are passed over, and the first one found is kept.
    if (!skin) skin = asset->skin.skin;
  }
  ASSERT_TRUE(skin) << "the frog's skin is among its pieces";
  // Changing the rig has to bind the skin to the new rig's bones; otherwise it would stay in the
  // air while the limbs fall.
  EXPECT_EQ(skin->bones, ragdollRig->bones);
  EXPECT_GT(skin->WorldBounds().Min().y, 0.3f) << "it starts in the air";

  RunSeconds(2.5);
  const Bounds bounds = skin->WorldBounds();

  EXPECT_LT(bounds.Min().y, 0.05f) << "it lies on the floor";
  EXPECT_GT(bounds.Min().y, -0.15f) << "and not under it";
  EXPECT_LT(bounds.Max().y, 0.8f);
  EXPECT_TRUE(skin->IsLive());
  // The frog may come to rest away from where it started, so the camera is turned towards its hips
  // before the picture.
  camera->LookAt(ragdoll->rootLimb->Owner()->Position());
  Picture("limp_frog");
}

TEST_F(Ragdoll, ImpactsPushOnlyLimbsHeavierThanTwoKilograms) {
  // A mass of exactly 2 is still too light, so the limit itself is not pushed. Gravity is off so
  // that any speed comes from the impact.
  const auto light = Spawn(R"({"components": {"RigidBody": {"mass": 2, "useGravity": false}, "zvLimb": {}}})");
  const auto heavy = Spawn(R"({"components": {"RigidBody": {"mass": 10, "useGravity": false}, "zvLimb": {}}})");
  for (const auto& object : {light, heavy}) {
    object->Get<zvLimb>()->Init();
    // A kinematic body does not respond to forces, so each one is released before the impact
    // starts.
    object->Get<RigidBody>()->SetKinematic(false);
    object->Get<zvLimb>()->StartAddingImpactForce(1, 0, kForward);
  }
  RunSteps(1);
  EXPECT_EQ(light->Get<RigidBody>()->Velocity(), kZero);
  // An impact of 1 gives a body of mass 10 a speed of about 1, so the amount is not divided by the
  // mass.
  EXPECT_NEAR(heavy->Get<RigidBody>()->Velocity().z, 1, 0.01f) << "less one step of drag";
}

TEST_F(Ragdoll, WithoutARagdollTheControllerOnlyComplains) {
  const auto controller =
      Spawn(R"({"components": {"zvCharacter.zvRagdollController": {}}})")->Get<zvRagdollController>();
  // With no ragdoll to pass the status on to, the call just has to return.
  controller->SetCollisionStatus(true);
  EXPECT_FALSE(controller->ragdoll());
}

}  // namespace
}  // namespace game
