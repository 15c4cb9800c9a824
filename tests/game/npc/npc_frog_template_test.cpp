/*
 * Runs the characters/npc_frog template on a flat floor and checks that its bones, skins and
 * animation machines fit the code that drives them. The frog starts asleep, without a machine;
 * Wake gives it one and lets physics move it. Some tests then set animator parameters directly,
 * while others go through zvNPCLightController, which is given a territory and BeginNPC before
 * WakeFrog. The controller passes its state to the animator in UpdateAnimatorVariables, called
 * either by hand or on each frame by LateAnimatorUpdates.
 */
#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_territory.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Every object at and below `root` with that tag.
List<Ref<SceneObject>> Tagged(const Ref<SceneObject>& root, std::string_view tag) {
  // Walks the tree depth first, the object itself before its children, and returns an empty list
  // when nothing carries the tag.
  List<Ref<SceneObject>> found;
  if (root->Tag() == tag) found.Add(root);
  for (const Ref<SceneObject>& child : root->Children()) found.AddAll(Tagged(child, tag));
  return found;
}

/// Tells an NPC's animator what it is doing late in every frame, as its territory does while a player is near.
class LateAnimatorUpdates : public Component {
  ZV_TYPE(LateAnimatorUpdates, Component);

 public:
  Ref<zvNPCLightController> npc;

 protected:
  void LateFrame() override {
    // The reference is filled in after the component has been spawned, so until then there is
    // nobody to tell.
    if (npc) npc->UpdateAnimatorVariables();
  }
};
// Makes the type known by name, so that a test can spawn it from JSON like the game's own
// components.
ZV_DESCRIBE(LateAnimatorUpdates, "tests") {}

/// The NPC frog as its territory makes it, on a floor, and woken as its territory wakes it.
class NPCFrogTemplate : public EngineTest {
 protected:
  NPCFrogTemplate() {
    // The box is 1 m thick and centred at -0.5, which puts its top at 0: a frog standing on it has
    // height 0.
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}})");
    npc = Spawn(R"({"template": "characters/npc_frog"})");
    animator = npc->Get<Animator>();
  }

  /// A dynamic body with its moving machine, as an awake NPC in full physics.
  void Wake(std::string_view machine = "npc/moving") {
    animator->SetMachine(Load<AnimationMachine>(machine));
    // The clip's root motion moves a physics body here, so the animator advances on the physics
    // steps.
    animator->updateMode = Animator::UpdateMode::PhysicsStep;
    npc->Get<RigidBody>()->SetKinematic(false);
  }

  Ref<SceneObject> npc;
  Ref<Animator> animator;
};

TEST_F(NPCFrogTemplate, ItIsMadeAsleepWithItsLimbsNamedOnceAndTaggedAndItsSlotsOnItsHead) {
  EXPECT_EQ(npc->Tag(), "NPC");
  EXPECT_EQ(npc->Layer(), LayerByName("Avatar"));
  EXPECT_FALSE(animator->Machine()) << "asleep: no machine";
  EXPECT_TRUE(npc->Get<RigidBody>()->IsKinematic());
  EXPECT_EQ(npc->Get<RigidBody>()->Frozen(), Freeze::Rotation);
  // Fourteen tagged objects in all, and each of the fourteen names below found exactly once,
  // leaves no room for a duplicate or for another tagged bone.
  EXPECT_EQ(Tagged(npc, "NPCLimb").Count(), 14);
  for (const char* limb : {"Hips", "Head", "LeftArm", "LeftForeArm", "LeftHand", "LeftUpLeg", "LeftLeg", "LeftFoot",
                           "RightArm", "RightForeArm", "RightHand", "RightUpLeg", "RightLeg", "RightFoot"}) {
    const std::string name = fmt::format("Character2_{}", limb);
    int found = 0;
    for (const Ref<SceneObject>& bone : Tagged(npc, "NPCLimb")) found += bone->Name() == name;
    EXPECT_EQ(found, 1) << name;
  }
  EXPECT_EQ(animator->Bone(HumanBone::LeftForearm)->Name(), "Character2_LeftForeArm");
  EXPECT_EQ(animator->Bone(HumanBone::Chest)->Name(), "Character2_Spine1");
  const Ref<zvAccessoriesManager> slots = npc->Get<zvAccessoriesManager>();
  slots->init(-1);
  EXPECT_TRUE(slots->GetTargetByName("hatTarget"));
  EXPECT_TRUE(slots->GetTargetByName("faceTarget"));
  const auto skins = npc->GetAllInChildren<SkinnedMeshRenderer>();
  ASSERT_EQ(skins.Count(), 3);
  // The body is drawn to 140 m; its farthest level carries the head and eyes from where their own skins end.
  const auto skin = [&](std::string_view name) {
    // The result is dereferenced directly, so the name has to belong to one of the three skins
    // counted above.
    return *std::ranges::find_if(skins, [&](const auto& each) { return each->Owner()->Name() == name; });
  };
  const Ref<SkinnedMeshRenderer> body = skin("body");
  ASSERT_GE(body->levels.Count(), 3);
  EXPECT_EQ(body->drawDistance, 140);
  for (const char* name : {"face", "eyes"}) {
    EXPECT_GE(skin(name)->levels.Count(), 1) << name;
    EXPECT_EQ(skin(name)->drawDistance, body->levels.Last().distance) << name;
  }
  // If the nearest level had 8000 indices, the farthest would need more than 1000. That is a floor
  // for a level that has to show head and eyes as well as the body.
  EXPECT_GT(body->levels.Last().mesh->indices.Count(), body->levels[0].mesh->indices.Count() / 8) << "a whole frog";
  const Ref<zvNPCLightController> controller = npc->Get<zvNPCLightController>();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller->animationController && controller->standingAnimationController);
  // Avatar is the layer the frog itself is on, so whatever the controller looks for with this mask
  // leaves out its own body and the other frogs.
  EXPECT_FALSE(controller->layerMask.Contains(LayerByName("Avatar")));
}

TEST_F(NPCFrogTemplate, AwakeItWalksForwardByRootMotionTurnsAndFallsAndGetsUpBothWays) {
  Wake();
  animator->SetFloat("Forward", 1);
  RunSeconds(2);
  // 2 s at 1.4 m a second is 2.8 m; the margin of 0.4 m covers the blend from standing into the
  // walk.
  EXPECT_NEAR(npc->Position().z, 2 * 1.4f, 0.4f) << "a walk, by the clip";
  EXPECT_NEAR(npc->Position().y, 0, 0.05f);
  EXPECT_TRUE(animator->GetBool("OnGround")) << "true until told otherwise";

  animator->SetFloat("Forward", 0);
  animator->SetFloat("Turn", 1);
  const float heading = npc->Euler().y;
  RunSeconds(0.5f);
  // std::remainder folds the difference into -180 to 180. A turn from 350 to 65 degrees gives -285
  // by subtraction, which folds to the 75 expected.
  EXPECT_NEAR(std::remainder(npc->Euler().y - heading, 360.0f), 75, 15) << "turning on the spot, to the right";

  animator->SetFloat("Turn", 0);
  for (const float side : {1.0f, 2.0f}) {
    animator->SetFloat("standup", side);
    // The flag is held until the stand-up state is reached and then dropped, so that the machine
    // can go on to Grounded instead of falling again.
    animator->SetBool("fallen", true);
    ASSERT_TRUE(RunUntil([&] { return animator->CurrentState().Is("froglayer.standUp"); }, 1)) << side;
    animator->SetBool("fallen", false);
    EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().Is("Grounded"); }, 3)) << "and walks on";
  }
}

TEST_F(NPCFrogTemplate, ItsUpperBodyTakesAPoseAndLeavesItForIdleAndItsStandingMachinePlaysEachStyle) {
  Wake();
  ASSERT_EQ(animator->LayerCount(), 2);
  animator->SetLayerWeight(1, 1);
  // While a layer blends, its current state is still the one being left, so idle also requires
  // that no transition is running.
  const auto idle = [&] { return animator->CurrentState(1).Is("upperbody.Idle") && !animator->IsInTransition(1); };
  for (const int mode : {1, 2, 3}) {
    animator->SetInt("UpperBodyMode", mode);
    RunSeconds(0.4f);
    EXPECT_FALSE(idle()) << mode;
    animator->SetInt("UpperBodyMode", 0);
    // The pose is left in two steps: first the blend towards Idle begins, then it finishes. The
    // second wait keeps one mode's blend out of the next mode's check.
    EXPECT_TRUE(RunUntil([&] { return animator->NextState(1).Is("upperbody.Idle"); }, 2)) << mode;
    ASSERT_TRUE(RunUntil(idle, 1));
  }
  // Unlike modes 1 to 3, this one is never set back to 0, and 2 s later the layer must still not
  // have drifted to Idle.
  animator->SetInt("UpperBodyMode", 5);
  RunSeconds(2);
  EXPECT_FALSE(animator->CurrentState(1).Is("upperbody.Idle")) << "a zombie keeps its arms up";

  Wake("npc/standing");
  for (const int style : {1, 2, 24, 25, 26, 70, 71, 72}) {
    animator->SetInt("StandStyle", style);
    RunFrames(2);
    // Styles 1 and 2 are shown for two frames only and must play even so; 24 and above are held
    // for as long as they play.
    animator->SetInt("StandStyle", style > 2 ? style : 0);
    RunSeconds(0.4f);
    EXPECT_FALSE(animator->CurrentState().Is("Idle") && !animator->IsInTransition()) << style;
  }
  animator->SetInt("StandStyle", 0);
  EXPECT_TRUE(RunUntil([&] { return animator->CurrentState().Is("Idle"); }, 3));
}

TEST_F(NPCFrogTemplate, StandingItPlaysEveryStandStyleItAsksForAtAnyFrameRateAndAsADanceEnds) {
  // The water lies 10 m below the floor's top, so the frog stands well clear of it.
  Spawn(R"({"name": "sea", "tag": "WaterSurface", "position": [0, -10, 0]})");
  Spawn(R"({"template": "costume/zvNPCCostumeOrganizor"})");
  const Ref<zvNPCLightController> controller = npc->Get<zvNPCLightController>();
  controller->territory =
      Spawn(R"({"name": "quarter", "components": {"zvNPCTerritory": {"startAutomatically": false}}})")
          ->Get<zvNPCTerritory>();
  controller->BeginNPC(false);
  Wake();
  controller->WakeFrog();
  Spawn(R"({"components": {"LateAnimatorUpdates": {}}})")->Get<LateAnimatorUpdates>()->npc = controller;
  // The animator steps with physics, every 0.02 s: at more frames than steps, some frames see no step at all.
  for (const double rate : {30.0, 60.0, 144.0}) {
    // Physics makes 50 steps a second, so at 144 frames nearly three frames pass for each step,
    // and at 30 a frame holds one or two.
    framesPerSecond = rate;
    int asked = 0;
    int played = 0;
    bool waiting = false;
    bool wasStyled = false;
    // Starting from the present style keeps one already playing when the rate changes from being
    // counted as newly asked for.
    int before = controller->standStyle;
    // The condition never returns true. RunUntil serves here to look at every frame for the full
    // 45 s, and running out of time is the expected result.
    ASSERT_FALSE(RunUntil(
        [&] {
          // What the player sees: the standing machine turning from its idle to another state.
          const bool styled =
              animator->Machine() == controller->standingAnimationController &&
              (animator->IsInTransition() ? !animator->NextState().Is("Idle") : !animator->CurrentState().Is("Idle"));
          // A style counts as played on the frame it leaves idle, not on each frame it lasts. The
          // test comes before the one for new requests, so a request is matched from the following
          // frame on.
          if (waiting && styled && !wasStyled) {
            ++played;
            waiting = false;
          }
          wasStyled = styled;
          if (before == 0 && controller->standStyle != 0) {
            ++asked;
            waiting = true;
          }
          before = controller->standStyle;
          return false;
        },
        45));
    EXPECT_GE(asked, 2) << rate << " frames a second: a style every 5 to 20 s";
    // A style asked for just before the 45 s are up may not have played yet: with 4 asked for and
    // one still waiting, 3 played is enough.
    EXPECT_GE(played, asked - (waiting ? 1 : 0)) << rate << " frames a second: each style asked for is seen played";
  }

  // Music sets it dancing for 10 s. The style that follows the dance is asked for as the dance blends back to its idle.
  framesPerSecond = 30;
  controller->DanceFrog();
  // The start of the dance is stamped by hand, so its 10 s run from here.
  controller->danceTime = static_cast<float>(Clock::Now());
  ASSERT_TRUE(RunUntil([&] { return animator->CurrentState().name.starts_with("Dance"); }, 1)) << "it dances";
  ASSERT_TRUE(RunUntil([&] { return !controller->isDancing && controller->standStyle == 0; }, 40)) << "and stops";
  EXPECT_TRUE(RunUntil([&] { return animator->NextState().Is("Wave") || animator->NextState().Is("Shrug"); }, 3))
      << "the style after the dance is seen played";
}

TEST_F(NPCFrogTemplate, GettingUpItWaitsForItsStandUpUnlessItsMachineWasTakenMeanwhile) {
  Spawn(R"({"name": "sea", "tag": "WaterSurface", "position": [0, -10, 0]})");
  const Ref<zvNPCTerritory> quarter =
      Spawn(R"({"name": "quarter", "components": {"zvNPCTerritory": {"startAutomatically": false}}})")
          ->Get<zvNPCTerritory>();
  const Ref<zvNPCLightController> controller = npc->Get<zvNPCLightController>();
  controller->territory = quarter;
  controller->BeginNPC(false);
  // A plain object plays the ragdoll's hips, 0.2 m above the floor.
  const auto hips = Spawn(R"({"name": "hips", "position": [0, 0.2, 0]})");
  const auto standUp = [&] {
    controller->WakeFrog();
    EXPECT_TRUE(controller->ExitNPCRagdoll(hips, {0, 0, -1}));
    controller->UpdateAnimatorVariables();
    EXPECT_TRUE(controller->lastFallen) << "until the stand-up plays, nothing else is told";
  };
  const auto over = [&] {
    // Each poll also does the territory's work of updating the animator, without which lastFallen
    // would not be looked at again.
    controller->UpdateAnimatorVariables();
    return !controller->lastFallen;
  };
  standUp();
  EXPECT_TRUE(RunUntil(over, 2)) << "the stand-up reached, it is over";
  EXPECT_FALSE(animator->GetBool("fallen"));
  // The first stand-up has to be out of the machine, or the second round could take its tail for
  // its own.
  ASSERT_TRUE(RunUntil([&] { return !animator->CurrentState(0).Is("froglayer.standUp"); }, 3));

  // Its quarter falls asleep before the stand-up plays, and wakes: the machine comes back on its feet.
  standUp();
  // Sleeping takes the machine away with the fall still pending. Once a player is in range,
  // UpdateMovement gives it back, as the assertion confirms, and it starts afresh rather than in
  // the fall.
  controller->SleepFrog();
  controller->WakeFrog();
  controller->playerInRange = true;
  controller->UpdateMovement();
  ASSERT_TRUE(animator->Machine());
  EXPECT_TRUE(RunUntil(over, 2)) << "no stand-up is coming, so it must not wait for one";
}

}  // namespace
}  // namespace game
