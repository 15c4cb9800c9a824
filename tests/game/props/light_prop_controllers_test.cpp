/*
 * Checks glow sticks and torches in the hand, on the back and on the ground. The tests pick props
 * up through the prop manager, then pass each prop its input by hand and look at the light
 * objects, the twin stick and the avatar's active controller. The lights' switch-off depends on
 * elapsed time and camera distance, so that test moves the camera and lets seconds pass.
 */
#include "game/props/controllers/light_prop_controllers.h"

#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/props/held_props.h"

namespace game {
namespace {

using Lights = HeldProps;

TEST_F(Lights, AGlowStickFillsTheOtherHandWithTheSameTwinEachTime) {
  const auto stick = Prop(R"({"template": "props/glow_stick"})");
  const auto glow = stick->Get<zvGlowStickPropController>();
  props->PickUpPropItem(stick);
  RunFrames(2);
  // The reference is kept for the whole test so that a twin created anew after the holstering
  // would be told apart from the first one.
  const Ref<zvPropItem> twin = glow->leftProp;
  ASSERT_TRUE(twin) << "the other hand is filled";
  EXPECT_TRUE(twin->IsHeld());
  EXPECT_FALSE(glow->leftHandEmpty);
  EXPECT_TRUE(twin->Get<zvGlowStickPropController>()->isLeft);

  props->HolsterPropItem(stick);
  RunFrames(1);
  ASSERT_TRUE(stick->IsHolstered());
  // The holstered stick still needs its input pass, which the test has to supply; the twin is
  // checked after it.
  Input(stick);
  EXPECT_FALSE(twin->Owner()->IsActiveSelf()) << "holstering puts the twin away";
  EXPECT_TRUE(glow->leftHandEmpty);

  props->PickUpPropItem(stick);
  RunFrames(2);
  ASSERT_FALSE(stick->IsHolstered());
  EXPECT_EQ(glow->leftProp, twin) << "taking it out brings the same twin back";
  EXPECT_TRUE(twin->IsHeld());
  EXPECT_TRUE(twin->Owner()->IsActiveSelf());

  stick->ReleaseObject();
  EXPECT_FALSE(twin->IsHeld()) << "dropping the stick puts the twin away too";
}

TEST_F(Lights, AttackDancesUnlessTheFrogIsLimpOrDancingAlready) {
  const auto stick = Prop(R"({"template": "props/glow_stick"})");
  const auto glow = stick->Get<zvGlowStickPropController>();
  props->PickUpPropItem(stick);
  RunFrames(2);
  int uses = 0;
  glow->OnUseProp.Add([&uses] { ++uses; });
  PressFor(stick, {Key::F});
  const auto controllers = avatar->controllerManager();
  EXPECT_TRUE(controllers->IsControllerActive(zvGlowStickPropController::kDanceController));
  EXPECT_EQ(uses, 1);
  // The dance from the first press is still active, so this press must neither restart it nor
  // report a second use.
  PressFor(stick, {Key::F});
  EXPECT_EQ(uses, 1) << "a dance under way is not started again";
  EXPECT_TRUE(glow->leftProp->IsHeld()) << "both sticks stay in the hands while it dances";
}

TEST_F(Lights, LeftLyingOutOfEverybodysWayTheLightsGoDarkButAHeldTorchDoesNot) {
  const auto stick = Prop(R"({"template": "props/glow_stick"})");
  const auto lying = Prop(R"({"template": "props/torch"})", {1, 1, 1});
  const auto held = Prop(R"({"template": "props/torch"})", {-1, 1, 1});
  for (const auto& torch : {lying, held}) torch->Get<zvTorchPropController>()->torch->SetActive(true);
  props->PickUpPropItem(held);
  RunFrames(2);
  const auto glow = stick->Get<zvGlowStickPropController>();
  // Switched on directly, so the test does not depend on what normally lights the stick.
  glow->lightGlow->SetActive(true);

  LookAway();
  // The two waits stand on either side of the 30 s limit: still lit after 29 s, dark after 31 s.
  // The limit counts from when the camera moved away.
  RunSeconds(29);
  EXPECT_EQ(glow->currentLODLevel, 1);
  EXPECT_TRUE(glow->lightGlow->IsActiveSelf());
  EXPECT_TRUE(lying->Get<zvTorchPropController>()->torch->IsActiveSelf());
  RunSeconds(2);
  EXPECT_FALSE(glow->lightGlow->IsActiveSelf()) << "30 s past the nearest level of detail";
  EXPECT_FALSE(lying->Get<zvTorchPropController>()->torch->IsActiveSelf());
  EXPECT_TRUE(held->Get<zvTorchPropController>()->torch->IsActiveSelf()) << "a held torch stays lit";
}

TEST_F(Lights, LSwitchesATorchInTheHandButNotOnTheBack) {
  const auto torch = Prop(R"({"template": "props/torch"})");
  const auto beam = torch->Get<zvTorchPropController>()->torch;
  props->PickUpPropItem(torch);
  RunFrames(1);
  PressFor(torch, {Key::L});
  EXPECT_TRUE(beam->IsActiveSelf());
  PressFor(torch, {Key::L});
  EXPECT_FALSE(beam->IsActiveSelf());
  props->HolsterPropItem(torch);
  RunFrames(1);
  PressFor(torch, {Key::L});
  // The beam was already off before the holstering, so staying off shows that the key press did
  // nothing.
  EXPECT_FALSE(beam->IsActiveSelf());
}

}  // namespace
}  // namespace game
