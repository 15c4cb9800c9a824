/*
 * Takes a frog's ragdoll through its states: following the animation, lying limp, standing up,
 * held by a placement, carried and dead. The fixture stands a player frog on a floor with its
 * limbs already settled on the animated bones. While it animates, the limbs are kinematic and copy
 * the bones; going limp hands them to physics, and standing blends them back over 0.8 s. Tests
 * therefore leave time between state changes, since reading a limb in the middle of a blend gives
 * neither pose. Later tests cover things attached to limbs, scaling, and a capsule that changes
 * size with the state.
 */
#include "game/frog/ragdoll/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/scenes/markers.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/limb_placer.h"
#include "game/frog/ragdoll/invert_scale.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/frog/ragdoll/send_collision_to_character.h"
#include "game/mechanics/physics/buoyancy.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game {
namespace {

using zvCharacterV2::RAGDOLL_STATE;
using zvCharacterV2::zvRagdollController;
using zvCharacterV2::zvRagdollLimbUnit;

// Checked during set-up, because the many loops over the limbs would pass without testing anything
// if the list were empty.
constexpr int kLimbCount = 13;

/// A player frog standing on a wide floor.
class FrogRagdoll : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    // The top of the floor lies at y = 0, so LowestLimb reads directly as height above it.
    Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}})");
    frog = AddFrog(AddPlayer(1));
    // Longer than the 0.8 s blend, so every test starts with the limbs on their bones.
    RunSeconds(1);  // The limbs blend onto the animation from where they started.
    ragdoll = frog->ragdollController();
    ASSERT_TRUE(ragdoll);
    ASSERT_EQ(ragdoll->limbUnits.Count(), kLimbCount);
  }

  /// The lowest point of any limb's collider.
  float LowestLimb() const {
    float lowest = kInfinity;
    for (const auto& limb : ragdoll->limbUnits) {
      for (const auto& collider : limb->GetAll<Collider>()) lowest = std::min(lowest, collider->WorldBounds().Min().y);
    }
    return lowest;
  }

  // Returns null for a bone without a limb of its own, such as a hand; callers that expect this
  // test the result.
  Ref<zvRagdollLimbUnit> Limb(HumanBone bone) const {
    for (const auto& limb : ragdoll->limbUnits) {
      if (limb->boneId == bone) return limb;
    }
    return nullptr;
  }

  /// The most that any limb lies off its animated bone, in metres.
  float FarthestOffBone() const {
    float farthest = 0;
    for (const auto& limb : ragdoll->limbUnits) {
      farthest = std::max(farthest, Distance(limb->Owner()->Position(), limb->boneTransform->Position()));
    }
    return farthest;
  }

  Ref<zvFrogPlacement> AddPlacement() {
    return Spawn(R"({"name": "seat", "position": [3, 0, 0], "components": {"zvFrogPlacement": {}}})")
        ->Get<zvFrogPlacement>();
  }

  Ref<zvFrogData> frog;
  Ref<zvRagdollController> ragdoll;
};

TEST_F(FrogRagdoll, TheLimbsAreBoundTaggedWeighedAndFollowTheAnimatedBones) {
  const Ref<Animator> animator = ragdoll->GetAnimator();
  ASSERT_TRUE(animator);
  for (const auto& limb : ragdoll->limbUnits) {
    SCOPED_TRACE(limb->Owner()->Name());
    EXPECT_EQ(limb->ragdollController, ragdoll);
    EXPECT_EQ(limb->Owner()->Tag(), "PlayerLimb");
    EXPECT_EQ(limb->boneTransform, animator->Bone(limb->boneId));
    ASSERT_TRUE(limb->GetBody());
    EXPECT_TRUE(limb->GetBody()->IsKinematic());
    EXPECT_NEAR(limb->GetBody()->Mass(), limb->origionalMass, 1e-5f);
    EXPECT_FALSE(limb->boneVisual->IsEnabled()) << "the pieces wait for a death";
  }
  // An authored 2.25 gives 6.75. A second tripling would give 20.25, so this also catches set-up
  // running twice.
  EXPECT_NEAR(ragdoll->rootLimb->GetBody()->Mass(), 3 * 2.25f, 1e-4f) << "authored masses are tripled once";
  EXPECT_TRUE(ragdoll->headLimb->Owner()->Get<zvHeadTracker>());
  EXPECT_EQ(ragdoll->ragdollSkin->Layer(), LayerByName("Ragdoll"));
  // Standing limbs never push the frog's own walking body.
  EXPECT_FALSE(Physics::LayersCollide(LayerByName("RagdollDeactivated"), LayerByName("Avatar")));
  EXPECT_TRUE(Physics::LayersCollide(LayerByName("Ragdoll"), LayerByName("Default")));

  // The animation follows the body, and the limbs follow the animation.
  frog->character()->GetBody()->SetPosition({2, 0, 1});
  RunSeconds(0.5);
  EXPECT_LT(FarthestOffBone(), 1e-3f);
  EXPECT_NEAR(ragdoll->rootLimb->Owner()->Position().x, 2, 0.05f);

  const auto npc = AddNPC();
  // Gives the new frog a step to gather and tag its limbs before they are counted.
  RunSteps(1);
  ASSERT_EQ(npc->ragdollController()->limbUnits.Count(), kLimbCount);
  for (const auto& limb : npc->ragdollController()->limbUnits) EXPECT_EQ(limb->Owner()->Tag(), "NPCLimb");
}

TEST_F(FrogRagdoll, GoingLimpFreesTheLimbsWhichFallOntoTheFloorAndStayWhole) {
  ragdoll->EnterRagdoll();
  // Lifted 1.5 m once limp, so that the limbs have a real fall ahead of them.
  ragdoll->MoveToPosition({0, 1.5f, 0});
  EXPECT_TRUE(ragdoll->IsRagdoll());
  EXPECT_EQ(static_cast<int>(ragdoll->ragdollState), 1);
  EXPECT_FLOAT_EQ(ragdoll->steerAbility, 5);
  EXPECT_NEAR(ragdoll->ragdollStartTime, Clock::Now(), 1e-5f);
  for (const auto& limb : ragdoll->limbUnits) {
    EXPECT_FALSE(limb->GetBody()->IsKinematic());
    EXPECT_TRUE(limb->GetBody()->useGravity);
    EXPECT_EQ(limb->Owner()->Layer(), LayerByName("Ragdoll"));
  }
  const float startedAt = ragdoll->ragdollStartTime;
  // Moves the clock on, so that a start time written again by the second call would differ from
  // the first.
  RunSteps(1);
  ragdoll->EnterRagdoll();
  EXPECT_FLOAT_EQ(ragdoll->ragdollStartTime, startedAt) << "already limp";

  RunSeconds(3);
  EXPECT_NEAR(LowestLimb(), 0, 0.1f) << "lying on the floor";
  const Vec3 hips = ragdoll->rootLimb->GetPosition();
  // If the joints gave way, limbs would scatter on landing; staying within 1.2 m of the hips shows
  // that they held.
  for (const auto& limb : ragdoll->limbUnits) EXPECT_LT(Distance(limb->GetPosition(), hips), 1.2f) << "not torn";
}

TEST_F(FrogRagdoll, AFrogThatMayNotGoLimpStaysOnItsFeet) {
  ragdoll->allowRagdoll = false;
  ragdoll->EnterRagdoll();
  EXPECT_FALSE(ragdoll->IsRagdoll());
  EXPECT_TRUE(ragdoll->rootLimb->GetBody()->IsKinematic());
}

// Handed back to simple mode while it animates, an NPC's limbs meet nothing; limp, they must meet the floor again.
TEST_F(FrogRagdoll, GoingLimpAfterSimpleModeTurnsTheLimbCollisionsBackOn) {
  // The frog is still animating here, and that decides the outcome: the same call made while limp,
  // further down, leaves collisions on.
  ragdoll->SetSimple();
  for (const auto& limb : ragdoll->limbUnits) EXPECT_FALSE(limb->GetBody()->DetectsCollisions());
  ragdoll->EnterRagdoll();
  for (const auto& limb : ragdoll->limbUnits) EXPECT_TRUE(limb->GetBody()->DetectsCollisions());
  RunSeconds(3);
  // Limbs that did not detect collisions would have sunk far below the floor after three seconds.
  EXPECT_GT(LowestLimb(), -0.1f) << "not through the floor";

  // Simple mode while limp keeps them on.
  ragdoll->SetSimple();
  for (const auto& limb : ragdoll->limbUnits) EXPECT_TRUE(limb->GetBody()->DetectsCollisions());
}

TEST_F(FrogRagdoll, StandingUpBlendsTheLimbsBackOntoTheAnimationOverPointEightSeconds) {
  ragdoll->EnterRagdoll();
  RunSeconds(2);
  // Read before the call, because standing up moves the bones onto the limbs within it.
  const Vec3 lying = ragdoll->headLimb->GetPosition();
  ragdoll->ForceExitRagdoll();
  // The state changes within the call.
  EXPECT_EQ(ragdoll->ragdollState, RAGDOLL_STATE::ANIMATING);
  for (const auto& limb : ragdoll->limbUnits) {
    EXPECT_TRUE(limb->GetBody()->IsKinematic());
    EXPECT_FALSE(limb->GetBody()->useGravity);
    EXPECT_EQ(limb->Owner()->Layer(), LayerByName("RagdollDeactivated"));
  }
  // The blend starts from the lying pose. Without this the frog would snap to its standing pose in
  // the first frame.
  EXPECT_NEAR(Distance(ragdoll->headLimb->boneTransform->Position(), lying), 0, 1e-3f) << "the bones take the pose";

  RunSeconds(0.4);
  // Half of the 0.8 s has passed, so the weight is 0.5; the next 0.45 s take it past the end,
  // where it stops at 1.
  EXPECT_NEAR(ragdoll->standWeight, 0.5f, 0.05f);
  RunSeconds(0.45);
  EXPECT_FLOAT_EQ(ragdoll->standWeight, 1);
  EXPECT_LT(FarthestOffBone(), 1e-3f);
}

TEST_F(FrogRagdoll, TheStandTestDecidesAndAnNPCWithABreakableStaysDown) {
  ragdoll->EnterRagdoll();
  RunSeconds(2);
  // Ten seconds is longer than the two spent lying, so the stand test has to refuse.
  frog->character()->SetStandDelay(10);
  ragdoll->ExitRagdoll();
  EXPECT_TRUE(ragdoll->IsRagdoll()) << "within the stand delay";
  frog->character()->SetStandDelay(0);
  ragdoll->ExitRagdoll();
  EXPECT_FALSE(ragdoll->IsRagdoll());

  const auto npc = AddNPC();
  RunSteps(2);
  const auto npcRagdoll = npc->ragdollController();
  // A breakable on a limb keeps an NPC down when ExitRagdoll asks the stand test. ForceExitRagdoll
  // does not ask, and so still raises it.
  npcRagdoll->headLimb->Owner()->Add<zvPhysicsV2::zvBreakableObject>();
  npcRagdoll->EnterRagdoll();
  RunSeconds(2);
  npcRagdoll->ExitRagdoll();
  EXPECT_TRUE(npcRagdoll->IsRagdoll());
  npcRagdoll->ForceExitRagdoll();
  EXPECT_FALSE(npcRagdoll->IsRagdoll());
}

TEST_F(FrogRagdoll, TheStandInputIsRefusedUnderWater) {
  ragdoll->EnterRagdoll();
  RunSeconds(2);
  zvRagdollFrogInput input;
  input.exitRagdoll = true;
  // Set by hand and read before another step runs, so the buoyancy code has no chance to write its
  // own answer over it.
  ragdoll->rootLimb->buoy()->isFloating = true;
  EXPECT_TRUE(ragdoll->IsSubmerged());
  ragdoll->UpdateState(input);
  EXPECT_TRUE(ragdoll->IsRagdoll());
  ragdoll->rootLimb->buoy()->isFloating = false;
  ragdoll->UpdateState(input);
  EXPECT_FALSE(ragdoll->IsRagdoll());
}

TEST_F(FrogRagdoll, APlacementHoldsTheFrogAndItsExitStyleDecidesWhatFollows) {
  const auto placement = AddPlacement();
  // The second argument asks for an immediate lock: the weight is at 1 after one frame, where the
  // plain lock further down has barely begun its blend.
  ragdoll->LockFrogToTarget(placement, true);
  EXPECT_EQ(static_cast<int>(ragdoll->ragdollState), 3);
  EXPECT_FALSE(ragdoll->IsRagdoll());
  EXPECT_TRUE(ragdoll->IsHeld());
  EXPECT_EQ(ragdoll->GetFrogFrame(), placement);
  RunFrames(1);
  EXPECT_FLOAT_EQ(ragdoll->standWeight, 1) << "an immediate lock does not blend";
  // The request for an immediate update is used up by the frame that serves it; left standing, it
  // would cut the next blend short.
  EXPECT_FALSE(ragdoll->forceUpdateLimbs);

  ragdoll->LockFrogToTarget(placement);
  RunFrames(1);
  EXPECT_LT(ragdoll->standWeight, 0.1f) << "a lock blends over 0.8 s";

  struct Case {
    ExitPlacementStyle style;
    RAGDOLL_STATE after;
  };
  // LAUNCH keeps the placement state although the hold is over, so IsHeld and the state are
  // checked apart from each other.
  for (const Case& exit : {Case{ExitPlacementStyle::LIMP, RAGDOLL_STATE::RAGDOLL},
                           Case{ExitPlacementStyle::STAND, RAGDOLL_STATE::ANIMATING},
                           Case{ExitPlacementStyle::LAUNCH, RAGDOLL_STATE::PLACEMENT}}) {
    SCOPED_TRACE(static_cast<int>(exit.style));
    // Each release ends the hold, so every style needs a fresh lock.
    ragdoll->LockFrogToTarget(placement, true);
    ExitStyle style;
    style.exitPlacementStyle = exit.style;
    ragdoll->ReleaseHold(style);
    EXPECT_FALSE(ragdoll->IsHeld());
    EXPECT_EQ(ragdoll->ragdollState, exit.after);
    // The limp case is stood up again, so that the next style starts from an upright frog.
    if (ragdoll->IsRagdoll()) ragdoll->ForceExitRagdoll();
  }
}

TEST_F(FrogRagdoll, ADeathLoosensTheLimbsShowsThePiecesAndTakesThemAway) {
  ragdoll->KillFrog();
  EXPECT_TRUE(ragdoll->isDead);
  EXPECT_TRUE(ragdoll->IsRagdoll());
  EXPECT_FALSE(ragdoll->ragdollSkin->Get<SkinnedMeshRenderer>()->IsEnabled());
  for (const auto& limb : ragdoll->limbUnits) EXPECT_TRUE(limb->boneVisual->IsEnabled());
  // Kept as a reference of its own: once the joint breaks it turns null, which is why the check
  // after the wait is conditional.
  const Ref<CharacterJoint> neck = ragdoll->headLimb->cj;
  ASSERT_TRUE(neck);
  EXPECT_EQ(neck->breakForce, kInfinity) << "the joints give only after 0.6 s";
  // Just past the 0.6 s delay, so the break force should have dropped while most joints may still
  // exist.
  RunSeconds(0.62);
  if (neck) {
    EXPECT_FLOAT_EQ(neck->breakForce, 5);
  }
  for (const auto& limb : ragdoll->limbUnits) {
    EXPECT_EQ(limb->Owner()->Tag(), "nopickup");
    // Taken out of the bone hierarchy, the limbs lie side by side under the ragdoll and no longer
    // move with a parent limb.
    EXPECT_EQ(limb->Owner()->Parent(), ragdoll->Owner());
  }
  ragdoll->KillFrog(true);  // A second death changes nothing.
  // Each is watched from 3 s on, and 20 s after that sinks out of the world whatever it does, taking some seconds.
  RunSeconds(40);
  for (const auto& limb : ragdoll->limbUnits) EXPECT_FALSE(limb);
}

TEST_F(FrogRagdoll, AnImmediateDeathLoosensTheLimbsAtOnce) {
  ragdoll->KillFrog(true);
  EXPECT_FLOAT_EQ(ragdoll->headLimb->cj->breakForce, 5);
}

TEST_F(FrogRagdoll, TheStandBlendEasesThePositionInEarlyAndTheRotationOverTheWhole) {
  const auto limb = ragdoll->headLimb;
  const Vec3 bone = limb->boneTransform->Position();
  struct Case {
    float blend;
    float share;  ///< Of the way from the mark to the bone.
  };
  // The mark lies 1 m behind the bone, so the distance covered in metres equals the share: at a
  // blend of 0.1 the limb has gone 0.706 m. By 0.25 the position is fully on the bone.
  for (const Case& c : {Case{0, 0}, Case{0.1f, 0.706f}, Case{0.25f, 1}, Case{1, 1}}) {
    SCOPED_TRACE(c.blend);
    limb->markPosition = bone + Vec3(0, 0, -1);
    // Equal to the bone's rotation, so that turning plays no part and the position is measured
    // alone.
    limb->markRotation = limb->boneTransform->Rotation();
    limb->Resolve(c.blend);
    EXPECT_NEAR(Distance(limb->Owner()->Position(), limb->markPosition), c.share, 0.005f);
  }
  limb->blendWeight = 0;
  limb->markPosition = bone + Vec3(0, 0, -1);
  // Put 3 m up, away from both the mark and the bone; staying there shows that Resolve wrote
  // nothing at all.
  limb->Owner()->SetPosition(bone + Vec3(0, 3, 0));
  limb->Resolve(0.5f);
  EXPECT_NEAR(limb->Owner()->Position().y, bone.y + 3, 1e-4f) << "no blend without a weight";
}

TEST_F(FrogRagdoll, HardLandingsCostSteeringAndAreHeardOnceASecond) {
  ragdoll->EnterRagdoll();
  ragdoll->MoveToPosition({0, 4, 0});
  ragdoll->SetVelocity({0, -3, 0});
  // Going limp gives a steering ability of 5, so the first drop below it marks the first landing
  // that counts.
  ASSERT_TRUE(RunUntil([&] { return ragdoll->steerAbility < 5; }, 3));
  RunSteps(5);
  int heard = 0;
  for (const auto& limb : ragdoll->limbUnits) heard += limb->hitActive ? 1 : 0;
  EXPECT_GT(heard, 0) << "more than 5 m/s";
  EXPECT_GE(ragdoll->steerAbility, 0.1f);
  // Slightly more than the one second that a limb stays marked after being heard.
  RunSeconds(1.1);
  for (const auto& limb : ragdoll->limbUnits) EXPECT_FALSE(limb->hitActive) << "the lock-out lasts a second";

  // A gentle topple is not heard.
  ragdoll->ForceExitRagdoll();
  // Lets the stand blend finish, so that the next fall starts from a standing frog and stays
  // gentle.
  RunSeconds(1);
  ragdoll->EnterRagdoll();
  RunSeconds(2);
  for (const auto& limb : ragdoll->limbUnits) EXPECT_FALSE(limb->hitActive);
}

TEST_F(FrogRagdoll, AHardLandingSoundsAsWhatItLandsOnHasIt) {
  Spawn(R"({"template": "managers/sound"})");
  Spawn(R"({"template": "camera/scene"})");
  // Counts the scene's root objects of that name alive at this moment. Effects remove themselves,
  // so the count is compared before and after a landing and is no running total.
  const auto made = [](std::string_view name) {
    int count = 0;
    for (const auto& root : World::Get().ActiveScene()->Roots()) count += root->Name() == name ? 1 : 0;
    return count;
  };
  struct Case {
    std::string_view tag;
    std::string_view effect;
  };
  const std::array cases{Case{"", "zvFrogSoundPlayer_impact"}, Case{"ElectricFence", "zvFrogSoundPlayer_space"},
                         Case{"TargetSurface", "zvFrogSoundPlayer_wall"}};
  ragdoll->EnterRagdoll();
  float x = -20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const auto pad = Spawn(R"({"name": "pad", "components": {"BoxCollider": {"size": [4, 1, 4]}}})");
    // The pad's top is at y = 1 and the frog starts at 3, so at 13 m/s it lands well within the
    // 1.2 s watched, far above the 5 m/s that makes a landing heard.
    pad->SetPosition({x, 0.5f, 0});
    if (!c.tag.empty()) pad->SetTag(std::string(c.tag));
    ragdoll->MoveToPosition({x, 3, 0});
    ragdoll->SetVelocity({0, -13, 0});
    const int before = made(c.effect);
    RunSeconds(1.2);
    EXPECT_GT(made(c.effect), before);
    for (const Case& other : cases) {
      if (other.effect != c.effect) {
        // Relies on the five-second wait at the end of each round; an effect left from the pad
        // before would be counted here.
        EXPECT_EQ(made(other.effect), 0) << other.effect;
      }
    }
    RunSeconds(5);  // The effects clear away.
    // Pads stand at -20, 0 and 20 on a floor that reaches from -30 to 30. They are never removed,
    // so the spacing keeps the frog off the earlier ones.
    x += 20;
  }
}

TEST_F(FrogRagdoll, SteeringPullsTheHeadAndHitsWearItDownToAFloor) {
  ragdoll->EnterRagdoll();
  RunSeconds(1.5);
  const Vec3 start = ragdoll->rootLimb->GetPosition();
  for (int i = 0; i < 50; ++i) {
    // Given again before every step, as the stick does while it is held.
    ragdoll->ApplyControlForce({135, 0, 0});  // The stick's full pull.
    RunSteps(1);
  }
  EXPECT_GT(ragdoll->rootLimb->GetPosition().x - start.x, 0.3f);

  // Reset, because the fall at the start may already have worn it down.
  ragdoll->steerAbility = 5;
  // A hit of 10 costs 0.4, as the last check shows. At that rate 50 costs 2, so three hits take 5
  // to 3, then 1, then below zero, where the floor of 0.1 holds it.
  for (int i = 0; i < 3; ++i) ragdoll->beenHit(50, kZero);
  EXPECT_FLOAT_EQ(ragdoll->steerAbility, 0.1f);
  ragdoll->beenHit(10, kZero);
  EXPECT_FLOAT_EQ(ragdoll->steerAbility, 0.1f);
  ragdoll->OverrideSteerAbility(3);
  ragdoll->beenHit(10, kZero);
  EXPECT_NEAR(ragdoll->steerAbility, 2.6f, 1e-5f);
}

TEST_F(FrogRagdoll, AFartNeedsPointNineSecondsLimpAndJumpsFasterThanHalfASecondNeverFart) {
  ragdoll->EnterRagdoll();
  // A time that the clock cannot give, so any request that gets through leaves a visible trace.
  ragdoll->lastFartTime = -10;
  RunSeconds(0.5);
  // Half a second limp is short of the 0.9 s needed, and such a request returns without touching
  // the time. Half a second later the frog has been limp for 1 s and the request is recorded.
  ragdoll->RequestFart();
  EXPECT_FLOAT_EQ(ragdoll->lastFartTime, -10) << "too early in the fall";
  RunSeconds(0.5);
  ragdoll->RequestFart();
  EXPECT_FLOAT_EQ(ragdoll->lastFartTime, Clock::Now());
  // Each request restarts the interval, passed or not.
  RunSeconds(0.3);
  ragdoll->RequestFart();
  EXPECT_FLOAT_EQ(ragdoll->lastFartTime, Clock::Now());
  ragdoll->ForceFart();
  EXPECT_FLOAT_EQ(ragdoll->lastFartTime, Clock::Now());
  EXPECT_FALSE(ragdoll->HasFartSpawner());
  // The failed search switches the flag off, so later calls do not search the scene again.
  EXPECT_FALSE(ragdoll->useFartSpawner) << "one failed search is the last";
}

TEST_F(FrogRagdoll, AJumpsPushLiftsTheWholeBody) {
  ragdoll->EnterRagdoll();
  ragdoll->StartAddingForce(27, 0.13f, kUp);  // What a jump hands over.
  float highest = 0;
  for (int i = 0; i < 50; ++i) {
    RunSteps(1);
    // The minimum over all limbs is followed step by step, since the peak may fall on any step;
    // one foot left on the floor would keep it near 0.
    highest = std::max(highest, LowestLimb());
  }
  EXPECT_GT(highest, 0.3f) << "every limb leaves the floor";
  EXPECT_LT(highest, 1.5f);

  ragdoll->SetVelocity({0, 0, 4});
  // Read before another step runs, so gravity and the joints have not yet changed the speeds.
  for (const auto& limb : ragdoll->limbUnits) EXPECT_EQ(limb->GetBody()->Velocity(), Vec3(0, 0, 4));
}

TEST_F(FrogRagdoll, ChildRagdollsAreAdoptedOnceAndSolvedByTheirAdopter) {
  const auto other = AddNPC();
  RunSeconds(1);
  const auto child = other->ragdollController();
  ragdoll->AddChildRagdoll(child);
  // The repeat and the null that follows must both be ignored; an entry listed twice would be
  // solved twice in each pass.
  ragdoll->AddChildRagdoll(child);
  ragdoll->AddChildRagdoll(nullptr);
  EXPECT_EQ(ragdoll->childrenToSolve.Count(), 1);
  // Stops the child from solving itself, so that its adopter is the one to do it. Removing the
  // child clears the flag again.
  EXPECT_TRUE(child->manualSolve);

  // Still solved, by the adopter: the limbs keep to the moved animation.
  other->character()->GetBody()->SetPosition({5, 0, 5});
  RunSeconds(0.5);
  EXPECT_NEAR(child->rootLimb->Owner()->Position().x, 5, 0.05f);

  ragdoll->RemoveChildRagdoll(ragdoll);  // Never adopted.
  EXPECT_EQ(ragdoll->childrenToSolve.Count(), 1);
  ragdoll->RemoveChildRagdoll(child);
  EXPECT_TRUE(ragdoll->childrenToSolve.IsEmpty());
  EXPECT_FALSE(child->GetManualSolve());
}

TEST_F(FrogRagdoll, ObjectsGoOnTheLimbOfTheirPlacersBone) {
  const auto placer = Spawn(R"({"name": "placer", "position": [1, 1, 1], "components": {"zvFrogLimbPlacer": {}}})")
                          ->Get<zvFrogLimbPlacer>();
  placer->boneId = HumanBone::LeftFoot;
  EXPECT_EQ(ragdoll->GetLimb(placer), Limb(HumanBone::LeftFoot));
  // Bones without a limb of their own ride on the nearest limb above them: the arms end at the forearm.
  ASSERT_FALSE(Limb(HumanBone::LeftHand));
  placer->boneId = HumanBone::LeftHand;
  EXPECT_EQ(ragdoll->GetLimb(placer), Limb(HumanBone::LeftForearm)) << "a hand on its forearm";
  placer->boneId = HumanBone::RightEye;
  EXPECT_EQ(ragdoll->GetLimb(placer), ragdoll->headLimb);
  EXPECT_EQ(ragdoll->GetLimb(nullptr), ragdoll->rootLimb);

  placer->boneId = HumanBone::Head;
  const auto box = Spawn(R"({"name": "box", "position": [1.2, 1, 1],
      "components": {"RigidBody": {"mass": 2}, "BoxCollider": {"size": [0.1, 0.1, 0.1]}}})");
  // The box stands at (1.2, 1, 1) and the placer at (1, 1, 1), so the offset is (0.2, 0, 0).
  // Attaching brings the placer to the head limb and keeps the box 0.2 m beside it.
  const Vec3 offset = box->Position() - placer->GetPosition();
  const Ref<FixedJoint> joint = ragdoll->AttachToLimb(box->Get<RigidBody>(), placer);
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->ConnectedBody(), ragdoll->headLimb->GetBody());
  EXPECT_LT(Distance(box->Position(), ragdoll->headLimb->GetPosition() + offset), 1e-3f);

  // Placed rather than joined, a thing goes to the animated bone of its placer's own bone, though it rides on another.
  const auto held = Spawn(R"({"name": "held", "position": [2, 1, 1], "components": {"RigidBody": {"isKinematic": true}},
      "children": [{"name": "grip", "components": {"zvFrogLimbPlacer": {}}}]})");
  const auto grip = held->Find("grip")->Get<zvFrogLimbPlacer>();
  grip->boneId = HumanBone::LeftHand;
  ragdoll->PlaceOnLimb(held->Get<RigidBody>(), grip);
  const auto hand = ragdoll->GetAnimator()->Bone(HumanBone::LeftHand);
  ASSERT_TRUE(hand);
  EXPECT_LT(Distance(held->Position(), hand->Position()), 1e-4f) << "at the hand, not at the forearm";
}

TEST_F(FrogRagdoll, AThingHeldByAHandPlacerIsFixedAtTheHandAndStaysThereLimp) {
  const auto grip = Spawn(R"({"name": "bag", "position": [0.6, 0.8, 0.4],
      "components": {"RigidBody": {"mass": 1.5}, "BoxCollider": {"size": [0.3, 0.3, 0.15]}},
      "children": [{"name": "grip", "position": [0, 0.2, 0], "components": {"zvFrogLimbPlacer": {}}}]})")
                        ->Find("grip");
  const auto placer = grip->Get<zvFrogLimbPlacer>();
  placer->boneId = HumanBone::RightHand;
  const auto hand = ragdoll->Owner()->Find("body/**/frogBone_RightHand");
  ASSERT_TRUE(hand) << "the drawn hand, on the forearm limb";
  const auto bag = grip->Parent()->Get<RigidBody>();
  // The grip sits 0.2 m above the bag's origin. With bag and hand turned alike, attaching has no
  // rotation to make up and the grip can meet the hand.
  bag->Owner()->SetRotation(hand->Rotation());  // As the hand holds it.
  const Ref<FixedJoint> joint = ragdoll->AttachToLimb(bag, placer);
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->ConnectedBody(), Limb(HumanBone::RightForearm)->GetBody());
  EXPECT_LT(Distance(grip->Position(), hand->Position()), 0.05f) << "the grip in the hand";

  ragdoll->EnterRagdoll();
  float farthest = 0;
  for (int step = 0; step < 90; ++step) {
    RunSteps(1);
    // Keeps the worst step of the fall; a check at the end alone would miss a grip that slipped
    // and swung back.
    farthest = std::max(farthest, Distance(grip->Position(), hand->Position()));
  }
  // Without this distance, a bag wrongly fixed near the hips could pass the check that follows.
  EXPECT_GT(Distance(ragdoll->rootLimb->GetPosition(), hand->Position()), 0.25f) << "well away from the hips";
  EXPECT_LT(farthest, 0.05f) << "the grip stays in the hand as the frog falls limp";
}

TEST_F(FrogRagdoll, ALimbFixedToABodyComesLooseWhenTheFrogStands) {
  // Uses the right forearm where there is one and the head otherwise, so the test does not depend
  // on the arm having a limb.
  const auto hand = Limb(HumanBone::RightForearm) ? Limb(HumanBone::RightForearm) : ragdoll->headLimb;
  hand->UnFixBody();  // Never fixed: nothing to release.
  EXPECT_TRUE(hand->jointBroken);
  EXPECT_FALSE(hand->Owner()->Get<FixedJoint>());

  // Kinematic, so the bar stays up under the frog's weight and the limb's height can be compared
  // with where it started.
  const auto bar = Spawn(R"({"name": "bar", "position": [0, 1.5, 0.5],
      "components": {"RigidBody": {"mass": 5, "isKinematic": true}, "BoxCollider": {"size": [1, 0.1, 0.1]}}})");
  ragdoll->EnterRagdoll();
  hand->FixBody(bar->Get<RigidBody>());
  EXPECT_FALSE(hand->jointBroken);
  const float held = hand->GetPosition().y;
  RunSeconds(1.5);
  EXPECT_NEAR(hand->GetPosition().y, held, 0.05f) << "hanging on";
  ragdoll->ForceExitRagdoll();
  // Gives the release time to happen after the state change, before the joint is looked at.
  RunSteps(2);
  EXPECT_TRUE(hand->jointBroken);
  ragdoll->EnterRagdoll();
  RunSeconds(2);
  // The second fall is the real proof: a joint that still held would keep the limb at the bar's
  // height.
  EXPECT_LT(hand->GetPosition().y, held - 0.3f) << "let go, it falls with the rest";
}

TEST_F(FrogRagdoll, CarryingStopsTheSolveAndIgnoresTheCarriersBodies) {
  const auto carrier = AddFrog(AddPlayer(2));
  RunSteps(1);
  const Ref<zvCharacterRagdollFrog> carrierBody = carrier->character();
  ragdoll->PrepareForCarry(carrierBody);
  EXPECT_TRUE(ragdoll->isCarried);
  const Ref<Collider> capsule = carrierBody->capsule;
  const Ref<Collider> head = ragdoll->headLimb->Get<Collider>();
  EXPECT_TRUE(IsCollisionIgnored(capsule, head));
  const Vec3 before = ragdoll->rootLimb->Owner()->Position();
  // Moves the walking body and with it the animation. A solve would pull the limbs along, so a
  // root limb at exactly its old position shows that none ran.
  frog->character()->GetBody()->SetPosition({4, 0, 0});
  RunSeconds(0.5);
  EXPECT_EQ(ragdoll->rootLimb->Owner()->Position(), before) << "not solved while carried";

  ragdoll->ReleaseFromCarry(carrierBody);
  EXPECT_FALSE(ragdoll->isCarried);
  EXPECT_FALSE(IsCollisionIgnored(capsule, head));
  // Release leaves the limbs to physics, so a frog that is put down falls limp and does not snap
  // back to its feet.
  EXPECT_FALSE(ragdoll->headLimb->GetBody()->IsKinematic());
}

TEST_F(FrogRagdoll, ScalingComesFromTheStoredAnchorAndMass) {
  const auto limb = ragdoll->headLimb;
  const Vec3 anchor = limb->origionalAnchor;
  const float mass = limb->origionalMass;
  const auto keep = ragdoll->headLimb->Owner()->Find("hatTarget");
  ASSERT_TRUE(keep);
  keep->Add<zvInvertScale>();
  // Called twice with the same scale. Working from the stored values, both calls give twice the
  // mass; working from the current ones, the second would give four times.
  for (int i = 0; i < 2; ++i) ragdoll->SetScale(2);
  EXPECT_LT(Distance(limb->cj->ConnectedAnchor(), anchor * 2.0f), 1e-5f);
  EXPECT_NEAR(limb->GetBody()->Mass(), 2 * mass, 1e-4f) << "not cumulative";
  EXPECT_EQ(ragdoll->rootLimb->Owner()->LocalScale(), Vec3(2));
  // Halved to cancel the doubled parent, so whatever hangs there keeps its size in the world.
  EXPECT_EQ(keep->LocalScale(), Vec3(0.5f));

  ragdoll->SetMinMass();
  EXPECT_FLOAT_EQ(Limb(HumanBone::LeftShin)->GetBody()->Mass(), 0.1f);
  EXPECT_NEAR(limb->GetBody()->Mass(), 2 * mass, 1e-4f) << "only the legs";
  ragdoll->SetNormalMass();
  // Back to the mass that fits the current scale, twice the stored one, and not to the stored mass
  // itself.
  EXPECT_NEAR(Limb(HumanBone::LeftShin)->GetBody()->Mass(), 2 * Limb(HumanBone::LeftShin)->origionalMass, 1e-4f);
}

/// A capsule that relays to the frog's body and shrinks while it lies limp.
class CollisionRelay : public FrogRagdoll {
 protected:
  void SetUp() override {
    FrogRagdoll::SetUp();
    // Hung 30 m up, where the capsule can touch neither the floor nor the frog.
    const auto object = Spawn(R"({"name": "relay", "position": [0, 30, 0],
        "components": {"CapsuleCollider": {"radius": 0.4, "height": 2}}})");
    relay = object->Add<zvSendCollisionToCharacter>();
    relay->target = frog->character();
    relay->caps = object->Get<CapsuleCollider>();
    // Lets the relay run once at full size, before a test makes the frog go limp.
    RunFrames(1);
  }

  Ref<zvSendCollisionToCharacter> relay;
};

TEST_F(CollisionRelay, TheCapsuleShrinksToATenthOverASecondAndGrowsBackFromWhereItGot) {
  ragdoll->EnterRagdoll();
  RunFrames(1);
  RunSeconds(0.5);
  // Halfway through the second, the radius is midway between 0.4 and a tenth of it: (0.4 + 0.04) /
  // 2 = 0.22.
  EXPECT_NEAR(relay->caps->Radius(), 0.22f, 0.02f);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(relay->caps->Radius(), 0.04f);
  EXPECT_FLOAT_EQ(relay->caps->Height(), 0.2f);

  ragdoll->ForceExitRagdoll();
  RunSeconds(0.5);
  EXPECT_NEAR(relay->caps->Radius(), 0.22f, 0.02f) << "growing back";
  ragdoll->EnterRagdoll();  // Halfway up it goes limp again.
  RunSeconds(0.5);
  // The shrink starts from the 0.22 it had grown to: half a second later it is midway to 0.04, at
  // 0.13. Starting over from the full 0.4 would give 0.22 again.
  EXPECT_NEAR(relay->caps->Radius(), 0.13f, 0.02f) << "from the size it had reached";
}

}  // namespace
}  // namespace game
