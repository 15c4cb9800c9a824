/*
 * Drives gas and helium canisters held in the hand and checks their thrust, the gas left, the
 * balloons tied and the burst. Each test spawns a canister, picks it up and runs two frames before
 * it uses the controller. HoldJump and Rest pair every frame with an Input call, so the controller
 * sees that frame's keys. The last test calls ProcessPackInput and ProcessPackPhysics itself, to
 * choose how many of each take place.
 */
#include "game/props/controllers/cannister_prop_controllers.h"

#include "engine/physics/rigid_body.h"
#include "game/props/held_props.h"
#include "game/weapons/damage/breakable_object.h"

namespace game {
namespace {

class CanisterControllers : public HeldProps {
 protected:
  /// Holds Jump for `seconds`, handing each frame's actions to the prop, and answers each frame's thrust.
  std::vector<float> HoldJump(const Ref<zvPropItem>& prop, double seconds) {
    // One sample per frame for a span of clock time, so the number of samples depends on the frame
    // length.
    std::vector<float> thrust;
    const auto gas = prop->Get<zvGasCannisterPropController>();
    KeyDown(Key::Space);
    const double end = Clock::Now() + seconds;
    while (Clock::Now() < end) {
      RunFrames(1);
      Input(prop);
      thrust.push_back(gas->jumpPower);
    }
    // The release gets a frame and an Input call of its own, so the controller sees Jump up. That
    // frame is not recorded, so back() is the last frame with Jump held.
    KeyUp(Key::Space);
    RunFrames(1);
    Input(prop);
    return thrust;
  }
  // Lets time pass with no key pressed while still handing input to the prop, so the controller
  // can notice the rest.
  void Rest(const Ref<zvPropItem>& prop, double seconds) {
    const double end = Clock::Now() + seconds;
    while (Clock::Now() < end) {
      RunFrames(1);
      Input(prop);
    }
  }
};

TEST_F(CanisterControllers, AHeldGasCanisterShovesForThreeSecondsAndRefillsAfterHalfASecondsRest) {
  const auto can = Prop(R"({"template": "props/gas_canister"})");
  const auto gas = can->Get<zvGasCannisterPropController>();
  props->PickUpPropItem(can);
  RunFrames(2);
  ASSERT_TRUE(can->IsHeld());
  EXPECT_FLOAT_EQ(gas->currentVolume, gas->capacity) << "full at the start";

  const std::vector<float> first = HoldJump(can, 4);
  EXPECT_GT(first[3], 0.9f) << "it starts at full strength";
  // Searching from the end finds the last sample still at 0.05 or more, and rend() - last counts
  // the samples up to and including it. With 240 samples, of which 192 reach that far, this gives
  // 192 / 240 * 4 = 3.2 s.
  const auto last = std::find_if(first.rbegin(), first.rend(), [](float power) { return power >= 0.05f; });
  const float pushingSeconds = static_cast<float>(first.rend() - last) / static_cast<float>(first.size()) * 4;
  EXPECT_NEAR(pushingSeconds, 3.2f, 0.25f) << "and fades to nothing over about 3.3 s";
  const float spent = gas->capacity - gas->currentVolume;
  EXPECT_NEAR(spent, 100.0f / 30 / 2, 0.15f) << "gas goes at the impulse's rate, and none once it is below 0.05";
  // The sound may still be fading out here, so a playing source passes as long as its target
  // volume is 0.
  EXPECT_TRUE(gas->isThrusting || !gas->audioSource->IsPlaying() || gas->volumeTarget == 0);

  Rest(can, 0.3);
  EXPECT_EQ(HoldJump(can, 0.2).back(), 0) << "a short rest does not refill";
  Rest(can, 1.2);
  EXPECT_GT(HoldJump(can, 0.1).back(), 0.9f) << "half a second's rest refills it";
}

TEST_F(CanisterControllers, AnEmptyGasCanisterBurstsOnceAndASeatedOneDoesNothingTillTheFrogStands) {
  const auto can = Prop(R"({"template": "props/gas_canister"})");
  const auto gas = can->Get<zvGasCannisterPropController>();
  props->PickUpPropItem(can);
  RunFrames(2);
  int breaks = 0;
  // isExploded could not show a second burst, so the breaks are counted.
  can->Get<zvBreakableObject>()->onBreakObject.Add([&breaks] { ++breaks; });

  can->OnEnterSeatedLocation();
  const std::vector<float> seated = HoldJump(can, 0.5);
  EXPECT_TRUE(std::ranges::all_of(seated, [](float power) { return power == 0; })) << "seated, no thrust";
  can->OnExitSeatedLocation();
  EXPECT_GT(HoldJump(can, 0.2).back(), 0) << "standing brings it back";

  // Far less than the 1.67 or so that a full push uses, so the canister runs dry while Jump is
  // still held.
  gas->currentVolume = 0.05f;
  HoldJump(can, 1);
  EXPECT_TRUE(gas->isExploded);
  EXPECT_EQ(breaks, 1) << "once, with Jump still held";
  EXPECT_FLOAT_EQ(gas->currentVolume, 0);
}

TEST_F(CanisterControllers, AHeliumCanisterInTheHandTiesBalloonsAtItsValvesFromTheSecond) {
  const auto can = Prop(R"({"template": "props/helium_canister"})");
  const auto helium = can->Get<zvHeliumCannisterPropController>();
  props->PickUpPropItem(can);
  RunFrames(2);

  PressFor(can, {Key::C});
  RunSteps(1);
  EXPECT_EQ(Played("balloon_free_1") + Played("balloon_free_2"), 0) << "Stand without balloons is silent";

  // Three presses over two valves, so that the order has to wrap round.
  for (int press = 0; press < 3; ++press) {
    PressFor(can, {Key::Space});
    RunSteps(1);
  }
  ASSERT_EQ(helium->attachments.Count(), 3);
  const List<Ref<SceneObject>>& valves = helium->fixlocations;
  const Ref<RigidBody> body = can->Get<RigidBody>();
  for (int i = 0; i < 3; ++i) {
    const auto rope = helium->attachments[i];
    EXPECT_EQ(rope->rb, body) << "tied to the canister";
    // The anchor is in the body's own space and has to be turned into a world position before it
    // is compared with a valve.
    const Vec3 tied = body->Owner()->PointToWorld(rope->cf->ConnectedAnchor());
    // Balloons 0, 1 and 2 belong at valves 1, 0 and 1.
    EXPECT_LT(Distance(tied, valves[(i + 1) % 2]->Position()), 0.05f) << "balloon " << i << " at the valves in turn";
  }

  PressFor(can, {Key::C});
  RunSteps(1);
  EXPECT_EQ(helium->attachments.Count(), 2) << "Stand lets the oldest go";
  can->ReleaseObject();
  EXPECT_TRUE(helium->attachments.IsEmpty()) << "dropping it frees them all";
}

TEST_F(CanisterControllers, APressWaitsForThePhysicsStepAndTheThirtiethBurstsIt) {
  const auto can = Prop(R"({"template": "props/helium_canister"})");
  const auto helium = can->Get<zvHeliumCannisterPropController>();
  props->PickUpPropItem(can);
  RunFrames(2);
  int breaks = 0;
  can->Get<zvBreakableObject>()->onBreakObject.Add([&breaks] { ++breaks; });

  // A press in one frame, and a frame without it before any physics step takes it.
  KeyDown(Key::Space);
  RunFrames(1);
  helium->ProcessPackInput(player);
  KeyUp(Key::Space);
  RunFrames(1);
  // This pass sees Jump up. If it overwrote the stored press, the physics step below would tie
  // nothing.
  helium->ProcessPackInput(player);
  helium->ProcessPackPhysics(avatar);
  EXPECT_EQ(helium->attachments.Count(), 1) << "the press was kept for the step";

  // One balloon is tied already, so these 28 presses make 29. They set the flag directly and need
  // no frames.
  for (int press = 1; press < 29; ++press) {
    helium->input().add = true;
    helium->ProcessPackPhysics(avatar);
  }
  EXPECT_EQ(helium->attachments.Count(), 29);
  EXPECT_EQ(breaks, 0);
  helium->input().add = true;
  helium->ProcessPackPhysics(avatar);
  EXPECT_EQ(breaks, 1) << "the 30th press bursts it, and ties nothing";
  // The bursting press is counted too, although no balloon comes of it.
  EXPECT_EQ(helium->addedBalloons, 30);
  EXPECT_FALSE(can->IsHeld()) << "it leaves the hand";
  EXPECT_TRUE(helium->attachments.IsEmpty()) << "and its balloons go free";
}

}  // namespace
}  // namespace game
