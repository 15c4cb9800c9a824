/*
 * Follows props as a frog picks them up, holsters them and lets them go, with the prop manager
 * choosing a fixing on the rig for each. The fixture selects the animated rig first, because the
 * hand and back bones are looked up on it, and it records each prop named in a pick-up event. A
 * prop's fixing changes as soon as it is taken or released, while the manager's list of carried
 * items is brought up to date by ProcessPhysics. Holster requests are handled by ProcessUpdate,
 * which the tests call themselves.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/avatar_components.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/core/events/memo_system.h"
#include "game/core/objects/object.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "game/props/prop_relative_fixing_position.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A frog, not yet walking, with a cone and a ball beside it and an ear on its news of pick-ups.
class PropManager : public EngineTest {
 protected:
  PropManager() {
    Spawn(R"({"template": "managers/wraps"})");
    avatar = Instantiate(Load<zvAvatar>("avatar/frog"), kZero, kIdentity);
    avatar->Owner()->Add<zvEntityAvatarComponent>()->avatarEntity = &entity;
    rigs = avatar->rigManager();
    rigs->Init();
    // Bone() reads the active rig, so a rig has to be chosen before any test asks for a bone.
    rigs->SetRigByName("frog_animated");
    props = avatar->propManager();
    // The pick-up signal carries general action events; those that are not prop events are left
    // out, so the list holds props in the order they were taken.
    entity.MEMOSystem()->OnPickup.Add([this](const zvMEMOActionEvent& e) {
      if (const auto news = e.As<zvMEMOPropEvent>()) pickedUp.Add(news->prop);
    });
    cone = Spawn(R"({"template": "props/cone", "position": [1.5, 0.2, 0]})")->Get<zvPropItem>();
    ball = Spawn(R"({"template": "props/ball", "position": [-1.5, 0.3, 0]})")->Get<zvPropItem>();
  }

  // Looks the bone up afresh on the active rig, so it needs SetRigByName to have run.
  Ref<SceneObject> Bone(std::string_view name) const { return rigs->activeRig->GetBoneByName(name); }

  zvAvatarEntity entity;
  Ref<zvAvatar> avatar;
  Ref<zvCharacterRigManager> rigs;
  Ref<zvAvatarPropManager> props;
  Ref<zvPropItem> cone;
  Ref<zvPropItem> ball;
  List<Ref<zvPropItem>> pickedUp;
};

TEST_F(PropManager, APickedUpPropRidesInTheHandUntilItIsLetGo) {
  ASSERT_TRUE(props->propsAvailable);
  EXPECT_TRUE(props->handsEmpty());
  props->PickUpPropItem(cone);

  ASSERT_TRUE(cone->fixing);
  EXPECT_EQ(cone->fixing->location, zvPropFixingLocation::Right_Hand);
  EXPECT_TRUE(cone->Owner()->IsWithin(Bone("frogBone_RightHand"))) << "a child of the fixing on the hand";
  EXPECT_TRUE(cone->isChild && cone->IsHeld() && !cone->isAvailable() && !cone->IsHolstered());
  // The prop is lined up by its hold point and not by its own origin, so the distance is measured
  // from the join transform.
  EXPECT_LT(Distance(cone->holdPosition->joinTransform->Position(), cone->fixing->Owner()->Position()), 1e-3f)
      << "its hold point sits on the fixing";
  EXPECT_EQ(LayerName(cone->Owner()->Layer()), "Ragdoll");
  EXPECT_FALSE(props->handsEmpty());
  EXPECT_EQ(props->carriedItems(), List<Ref<zvPropItem>>{cone});
  EXPECT_EQ(pickedUp, List<Ref<zvPropItem>>{cone});
  // The body is checked only after a frame has run, whereas on release it must be back without
  // waiting.
  RunFrames(1);
  EXPECT_FALSE(cone->Get<RigidBody>()) << "without a joint it loses its body while carried";

  cone->ReleaseObject();
  EXPECT_FALSE(cone->fixing || cone->isChild);
  EXPECT_FALSE(cone->Owner()->Parent());
  ASSERT_TRUE(cone->Get<RigidBody>());
  EXPECT_EQ(cone->Get<RigidBody>()->Mass(), 2) << "its body comes back as it was";
  EXPECT_EQ(LayerName(cone->Owner()->Layer()), "MovableSmall");
  // The hands count as empty from the release on, but the carried list keeps the prop until
  // ProcessPhysics runs, so the two can disagree in between.
  EXPECT_TRUE(props->handsEmpty()) << "the fixing is free at once";
  props->ProcessPhysics(avatar);
  EXPECT_TRUE(props->carriedItems().IsEmpty()) << "and the list follows in the next step";
}

TEST_F(PropManager, AHeldPropThatIsDestroyedFreesItsHandForTheNext) {
  props->PickUpPropItem(cone);
  ASSERT_FALSE(props->handsEmpty());
  // The fixing is kept in a variable because the cone that refers to it is about to be destroyed.
  const auto hand = cone->fixing;
  Destroy(cone->Owner());  // As a hopper takes what is carried into it.
  // The hand is checked after a frame, which gives the destruction time to take effect.
  RunFrames(1);
  EXPECT_TRUE(hand->available) << "the hand is free";
  EXPECT_TRUE(props->handsEmpty());
  props->ProcessPhysics(avatar);
  EXPECT_TRUE(props->carriedItems().IsEmpty());
  props->PickUpPropItem(ball);
  EXPECT_TRUE(ball->fixing) << "and takes the next thing";
}

TEST_F(PropManager, ARefusedPickUpIsNotReportedAsDone) {
  // The template has to be written before it is spawned. Its hold point asks for the left hand,
  // unlike the cone, so two props can compete without wanting the same fixing.
  WriteContent("templates/props/left_ball.json", R"({"template": "props/loose",
    "components": {"SphereCollider": {"radius": 0.3}, "zvPropItem": {"holdPosition": "./hold"}},
    "set": {"zvObject": {"objectType": ["Body", "Portable"]}},
    "children": [{"name": "hold", "components": {"zvPropRelativeFixingPosition": {"propFixingLocation": "Left_Hand"}}}]})");
  const auto leftBall = Spawn(R"({"template": "props/left_ball", "position": [0, 0.3, 2]})")->Get<zvPropItem>();
  props->PickUpPropItem(leftBall);
  ASSERT_EQ(leftBall->fixing->location, zvPropFixingLocation::Left_Hand);

  // The cone's own hand is free, but it also checks the other one, which holds the left ball, so
  // it is refused and no event is sent.
  props->PickUpPropItem(cone);
  EXPECT_FALSE(cone->fixing) << "a prop in one hand needs the other hand free too";
  EXPECT_TRUE(cone->isAvailable());
  EXPECT_EQ(pickedUp, List<Ref<zvPropItem>>{leftBall}) << "only the pick-up that took place is told";

  // With this check off only the right hand matters to the cone, and the same pick-up succeeds.
  cone->checkSecondaryLocation = false;
  props->PickUpPropItem(cone);
  EXPECT_TRUE(cone->fixing);
  EXPECT_EQ(pickedUp, (List<Ref<zvPropItem>>{leftBall, cone}));

  // Here the prop's own hand is occupied by the cone, so the ball is refused and the count of
  // events stays at two.
  props->PickUpPropItem(ball);
  EXPECT_FALSE(ball->fixing) << "the right hand is taken";
  EXPECT_EQ(pickedUp.Count(), 2);
}

TEST_F(PropManager, HolsteringMovesAPropBetweenTheHandAndTheBack) {
  props->PickUpPropItem(cone);
  props->PickUpPropItem(ball);
  EXPECT_FALSE(ball->fixing);
  EXPECT_TRUE(props->canHolster());

  // The cone was taken only a moment ago, so the press is neither carried out nor thrown away.
  cone->input.holster = true;
  props->ProcessUpdate(avatar);
  EXPECT_FALSE(cone->IsHolstered()) << "a prop held for less than half a second stays";
  EXPECT_TRUE(cone->input.holster) << "and keeps the press for later";

  // The 0.6 seconds pass the half-second minimum. The press is not made again: the one still
  // pending is what holsters the cone.
  RunSeconds(0.6);
  props->ProcessUpdate(avatar);
  ASSERT_TRUE(cone->IsHolstered());
  EXPECT_EQ(cone->fixing->location, zvPropFixingLocation::Right_Back);
  EXPECT_TRUE(cone->Owner()->IsWithin(Bone("frogBone_Spine")));
  EXPECT_FALSE(cone->input.holster);
  EXPECT_TRUE(props->handsEmpty()) << "the back is no hand";

  props->PickUpPropItem(ball);
  EXPECT_TRUE(ball->fixing) << "the hands are free again";
  // The ball has to leave the right hand, or the cone could not be fetched back into it.
  ball->ReleaseObject();

  // The wait comes before the second press, so that the half-second minimum is not what decides
  // the outcome.
  RunSeconds(0.6);
  cone->input.holster = true;
  props->ProcessUpdate(avatar);
  EXPECT_FALSE(cone->IsHolstered());
  EXPECT_EQ(cone->fixing->location, zvPropFixingLocation::Right_Hand) << "fetched back into the hand";
  // Fetching the cone from the back is told as a new pick-up, while moving it to the back added
  // nothing; hence cone, ball, cone.
  EXPECT_EQ(pickedUp, (List<Ref<zvPropItem>>{cone, ball, cone}));

  // Unlike a single release, this empties the carried list at once, without a ProcessPhysics call
  // in between.
  props->DropAllItems();
  EXPECT_TRUE(cone->isAvailable());
  EXPECT_TRUE(props->carriedItems().IsEmpty());
}

TEST_F(PropManager, EveryLooseThingCanBeCarriedAndPutDown) {
  for (const std::string name : {"mug", "rubbish", "bat", "ball", "cone"}) {
    const auto prop =
        Spawn(fmt::format(R"({{"template": "props/{}", "position": [0, 1, 3]}})", name))->Get<zvPropItem>();
    RunFrames(1);
    props->PickUpPropItem(prop);
    ASSERT_TRUE(prop->fixing) << name;
    EXPECT_EQ(prop->fixing->location, zvPropFixingLocation::Right_Hand) << name;
    EXPECT_FALSE(prop->obj()->IsAvailable()) << name << ": taken";
    EXPECT_EQ(prop->RequireAIM(), name.starts_with("weapons/")) << name << ": a gun aims";
    // Each round ends with a release; otherwise the next prop would find the right hand taken and
    // get no fixing.
    prop->ReleaseObject();
    EXPECT_TRUE(prop->Get<RigidBody>()) << name;
  }
}

}  // namespace
}  // namespace game
