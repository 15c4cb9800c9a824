/*
 * Drives an exoskeleton by setting its input flags and calling UpdateExoskeleton by hand, then
 * reads the result from its active transform and attack state. The fixture gives it three child
 * targets, so each test knows the exact local point that belongs to a style. The attack tests also
 * let frames run, because the animation is measured against the clock. The remaining tests copy
 * placements to and from a data asset, and ask a prop which object is fixed for a hold style.
 */
#include "game/props/prop_exoskeleton.h"

#include "support/engine_test.h"

namespace game {
namespace {

/// An exoskeleton with a hold, an aim and an attack placement, and an attack swinging between two points.
class Exoskeletons : public EngineTest {
 protected:
  Exoskeletons() {
    rig = SceneObject::Create("rig");
    // The rig is switched off while it is being filled in, so that whatever the component does on
    // activation finds its positions and attack targets in place.
    rig->SetActive(false);
    exo = rig->Add<zvPropExoskeleton>();
    // The order matters: hold, aim and attack become positions 0, 1 and 2, and the test of stored
    // placements addresses them by index.
    for (const auto& [name, style, at] : {std::tuple{"hold", zvExoHoldStyle::HOLD, Vec3{0, 1, 0.3f}},
                                          std::tuple{"aim", zvExoHoldStyle::AIM, Vec3{0.2f, 1.4f, 0.5f}},
                                          std::tuple{"attack", zvExoHoldStyle::ATTACK, Vec3{0.3f, 1.5f, 0}}}) {
      const auto target = Child(name, at);
      exo->positions.Add({.name = name, .holdStyle = style, .target = target});
    }
    exo->attackAnimation->startTarget = Child("wound up", {0.3f, 1.6f, -0.2f});
    exo->attackAnimation->endTarget = Child("struck", {0, 1, 0.6f});
    exo->attackAnimation->interpMode = zvTweenMode::None;
    rig->SetActive(true);
    RunFrames(1);
  }

  // The position is set after the parent, so it counts in the rig's space. The rig is never moved
  // from where it was created.
  Ref<SceneObject> Child(std::string_view name, const Vec3& at) {
    const auto child = SceneObject::Create(std::string(name));
    child->SetParent(rig);
    child->SetLocalPosition(at);
    return child;
  }

  Ref<SceneObject> rig;
  Ref<zvPropExoskeleton> exo;
};

TEST_F(Exoskeletons, TheActiveTransformFollowsTheStyleAskedFor) {
  ASSERT_TRUE(exo->activeTransform);
  EXPECT_EQ(exo->activeTransform->Parent(), rig);
  // No input flag is set, so the hold placement is the one that applies.
  exo->UpdateExoskeleton();
  EXPECT_TRUE(NearlyEqual(exo->activeTransform->LocalPosition(), {0, 1, 0.3f}));

  const auto target = SceneObject::Create("target");
  // This shares x and y with the aim placement at (0.2, 1.4, 0.5), so the direction to it is (0,
  // 0, 4.5), which is straight forward once normalised.
  target->SetPosition({0.2f, 1.4f, 5});
  exo->aimTransform = target;
  // The pose point lies straight above the aim placement, offset by (0, 1.6, 0), which makes the
  // expected up direction exactly kUp.
  exo->aimPoseTransform = Child("above", {0.2f, 3, 0.5f});
  exo->input.aim = true;
  exo->UpdateExoskeleton();
  EXPECT_EQ(exo->GetCurrentPlacementStyle(), zvExoHoldStyle::AIM);
  EXPECT_TRUE(NearlyEqual(exo->activeTransform->Position(), {0.2f, 1.4f, 0.5f}));
  EXPECT_TRUE(NearlyEqual(exo->activeTransform->Forward(), kForward, 1e-4f)) << "it looks at the target";
  EXPECT_TRUE(NearlyEqual(exo->activeTransform->Up(), kUp, 1e-4f));

  // The two lookups treat a style without an entry differently: this one answers null, while the
  // next falls back to the placement in use, which is aim because that input is still set.
  EXPECT_FALSE(exo->GetPlacementTransform(zvExoHoldStyle::ATTACKTARGET));
  EXPECT_EQ(exo->GetPlacementByStyle(zvExoHoldStyle::ATTACKTARGET).name, "aim") << "a missing style keeps the current";
}

TEST_F(Exoskeletons, AnAttackPlaysOnceItsEventFiresOnceAndANewRequestDoesNotRestartIt) {
  exo->input.attack = true;
  exo->UpdateExoskeleton();
  ASSERT_TRUE(exo->isAttacking);
  // Kept to prove later that repeated requests leave the running attack's start time alone, and to
  // measure the event from the start of the swing.
  const float started = exo->attackAnimation->startTime;
  int events = 0;
  float firstEvent = -1;
  // The bound ends the loop even if the attack never finishes; the check on isAttacking after it
  // then fails instead of the test hanging.
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames(1);
    // The request is raised again on every frame, so each update has to clear it without starting
    // the swing over.
    exo->input.attack = true;
    exo->UpdateExoskeleton();
    EXPECT_FALSE(exo->input.attack) << "every request is cleared";
    // The negative start value marks that no event has been seen, so only the first frame with
    // eventPassed set is recorded.
    if (exo->attackAnimation->eventPassed && firstEvent < 0) firstEvent = Clock::Now() - started;
    if (!exo->isAttacking) break;
  }
  EXPECT_EQ(exo->attackAnimation->startTime, started) << "the attack under way was not restarted";
  EXPECT_FALSE(exo->isAttacking);
  // The event can only be noticed on a frame, so it is seen a little after 0.28 seconds; the upper
  // bound leaves 0.05 seconds for that delay.
  EXPECT_GT(firstEvent, 0.28f);
  EXPECT_LT(firstEvent, 0.28f + 0.05f);
  EXPECT_TRUE(NearlyEqual(exo->activeTransform->LocalPosition(), {0, 1, 0.6f})) << "it ends on the end target";

  // The event itself, call by call.
  exo->attackAnimation->SetAnimating(false);
  exo->attackAnimation->Play();
  const auto moved = SceneObject::Create("moved");
  // This loop does not stop at the first event, so an event reported again on a later frame would
  // raise the count above one.
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames(1);
    if (exo->attackAnimation->UpdateAnimation(moved)) ++events;
  }
  EXPECT_EQ(events, 1);
}

TEST_F(Exoskeletons, StoredPlacementsFillOnlyThePositionsThatThereAre) {
  const auto data = MakeAsset<zvExoskeletonData>();
  // Fills the empty asset from the exoskeleton, one target for each position and in the same
  // order, so index 1 is aim on both sides.
  data->UpdateValues(exo);
  ASSERT_EQ(data->targets.Count(), 3);
  EXPECT_EQ(data->targets[1].exoHoldStyle, zvExoHoldStyle::AIM);
  EXPECT_TRUE(NearlyEqual(data->targets[1].localPosition, {0.2f, 1.4f, 0.5f}));

  // The asset now holds four targets against three positions. The surplus one must be ignored
  // rather than add a position.
  data->targets.Add({.exoHoldStyle = zvExoHoldStyle::ATTACKTARGET, .localPosition = {9, 9, 9}});
  data->targets[0].localPosition = {1, 2, 3};
  exo->SetDataToExoskeleton(data);
  EXPECT_TRUE(NearlyEqual(exo->positions[0].target->LocalPosition(), {1, 2, 3}));
  EXPECT_EQ(exo->positions.Count(), 3) << "a fourth target has no position to fill";

  const auto shorter = MakeAsset<zvExoskeletonData>();
  // Targets are matched by index, not by style: this single attack entry overwrites position 0,
  // which was hold, although position 2 already has the attack style.
  shorter->SetLocation({{.exoHoldStyle = zvExoHoldStyle::ATTACK, .localPosition = {0, 0, 1}}});
  exo->SetDataToExoskeleton(shorter);
  EXPECT_EQ(exo->positions[0].holdStyle, zvExoHoldStyle::ATTACK);
  EXPECT_TRUE(NearlyEqual(exo->positions[2].target->LocalPosition(), {0.3f, 1.5f, 0})) << "the rest are left";
  // A null asset has to be accepted; nothing is expected afterwards, so returning from the call is
  // the whole check.
  exo->SetDataToExoskeleton(nullptr);
}

TEST_F(Exoskeletons, APropAnswersFromTheInfoOfItsStyle) {
  const auto prop = SceneObject::Create("prop");
  prop->SetActive(false);
  const auto relative = prop->Add<zvPropRelativeExoskeletonPosition>();
  const auto grip = SceneObject::Create("grip");
  const auto sight = SceneObject::Create("sight");
  relative->holdInfo.useBodyPosition = true;
  relative->aimInfo.fixPosition = sight;
  relative->attackInfo.fixPosition = grip;
  // Only the aim info is switched on. The attack info has a fix point too, but it must not count
  // until its own flag is set further down.
  relative->useAimInfo = true;
  prop->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(relative->GetRelativeTransform(), prop) << "without a fix point the prop itself is fixed";
  EXPECT_FALSE(relative->UseBodyPosition()) << "and it uses no body position";

  struct Case {
    zvPropHoldStyle style;
    Ref<SceneObject> fixed;
  };
  // Aim answers its fix point; attack, hold and pour fall back to the prop itself.
  for (const Case& test : {Case{zvPropHoldStyle::AIM, sight}, Case{zvPropHoldStyle::ATTACK, prop},
                           Case{zvPropHoldStyle::HOLD, prop}, Case{zvPropHoldStyle::POUR, prop}}) {
    EXPECT_EQ(relative->GetRelativeTransform(test.style), test.fixed) << EnumName(test.style);
  }
  relative->useAttackInfo = true;
  EXPECT_EQ(relative->GetRelativeTransform(zvPropHoldStyle::ATTACK), grip);
}

}  // namespace
}  // namespace game
