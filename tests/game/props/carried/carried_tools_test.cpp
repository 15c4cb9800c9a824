/*
 * Tests the tools a frog can carry: a thruster canister, a power-up, a radio that changes music
 * channels and a camera. MakeTool spawns the tool as a loose body, and Carry then sets the held
 * state and calls OnActivateItem, so whatever runs before Carry shows the tool uncarried. Shoot is
 * the pad's right trigger, and its effects are read from the tool, its carry item, the frog or the
 * music manager. The waits are chosen to end just before or just after an interval.
 */
#include "game/props/carried/carried_tools.h"

#include "engine/physics/rigid_body.h"
#include "game/core/seek_aim_location.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/sound/music_source.h"
#include "game/props/carried/carried_tool_test.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game {
namespace {

using zvInteraction::zvMusicChannelChanger;
using zvInteraction::zvPowerUpObject;
using zvInteraction::zvThrusterItem;
using CarriedTools = CarriedToolTest;

TEST_F(CarriedTools, ToolsWakeOnlyOnceActivatedAndThenStayInTheHoldPositionWhileTheFrogRuns) {
  const auto canister = MakeTool(R"("zvThrusterItem": {})");
  const auto powerUp = MakeTool(R"("zvPowerUpObject": {})");
  const auto thruster = canister->Get<zvThrusterItem>();
  const auto power = powerUp->Get<zvPowerUpObject>();
  EXPECT_TRUE(thruster->isActive) << "a thruster starts active";
  // The threshold shows the state of the tool: 100 once it is active, 2 while a power-up still
  // waits, and 0 after the power-up has been used.
  EXPECT_EQ(canister->Get<zvCarryItem>()->relaxSpeedThreshold, 100);
  EXPECT_FALSE(power->isActive) << "a power-up waits to be activated";
  EXPECT_TRUE(power->isUsed);
  EXPECT_EQ(powerUp->Get<zvCarryItem>()->relaxSpeedThreshold, 2);

  Carry(powerUp);
  EXPECT_FALSE(power->isShooting) << "an inactive tool ignores its carry";
  power->SetActivated();
  const auto carry = powerUp->Get<zvCarryItem>();
  EXPECT_FALSE(power->isUsed);
  EXPECT_EQ(carry->relaxSpeedThreshold, 100);
  EXPECT_FALSE(carry->canRelax);
  EXPECT_TRUE(carry->nonRelaxEnabled);
  // The first hand-over was ignored because the tool was inactive, so it is repeated now that
  // SetActivated has run.
  Carry(powerUp);
  EXPECT_TRUE(power->isShooting);
  EXPECT_EQ(power->frogPlayer, frog);
  EXPECT_FALSE(power->CanShootWeapon()) << "while shooting";
}

TEST_F(CarriedTools, ACanisterPushesFromItsNozzleOncePerIntervalAndBlowsOnItsLastShot) {
  // The nozzle lies 0.3 in front of the centre, so a push away from it drives the body backwards.
  // The puff is inactive because it only serves as the template for copies.
  const auto canister = MakeTool(R"("zvThrusterItem": {"thrustParticle": "./puff", "thrustLocation": "./nozzle",
      "shotsToBlow": 3, "thustInterval": 1, "effectTime": 0.1}, "zvPhysicsV2.zvBreakableObject": {})",
                                 R"([{"name": "nozzle", "position": [0, 0, 0.3]}, {"name": "puff", "active": false}])");
  const auto thruster = canister->Get<zvThrusterItem>();
  const auto body = canister->Get<RigidBody>();
  Carry(canister);
  RunSeconds(1.1);  // the interval runs from the first frame

  pad.Down(Control::RightTrigger);
  RunSteps(3);
  EXPECT_EQ(thruster->takenShots, 1);
  EXPECT_LT(Dot(body->Velocity(), canister->Forward()), -0.1f) << "pushed away from its nozzle";
  // The nozzle, the puff template and one copy of it.
  EXPECT_EQ(canister->ChildCount(), 3) << "the puff is made at the nozzle";
  RunSeconds(0.5);
  EXPECT_EQ(thruster->takenShots, 1) << "within the interval";
  // With the 0.5 s above this makes 1.1 s since the first shot, just past the interval of 1 s.
  // Shoot stays down throughout, so holding it is enough to fire again.
  RunSeconds(0.6);
  EXPECT_EQ(thruster->takenShots, 2);

  RunSeconds(0.5);
  // Takes away the speed from the first two shots, so the third starts from rest. It is not due
  // yet, as the second was fired less than 1 s ago.
  body->SetVelocity(kZero);
  RunSeconds(0.6);
  // The reference turns false once its object is destroyed, so nothing may be read through it or
  // its thruster from here on.
  EXPECT_FALSE(canister) << "its third shot burst it";
  pad.Up(Control::RightTrigger);
}

TEST_F(CarriedTools, ACanisterWithoutItsParticleFiresWithoutAnInterval) {
  // The interval is set but there is no particle to copy, and the wait between shots then does not
  // apply.
  const auto canister = MakeTool(R"("zvThrusterItem": {"thustInterval": 1})");
  const auto thruster = canister->Get<zvThrusterItem>();
  Carry(canister);
  RunSeconds(1.1);
  pad.Down(Control::RightTrigger);
  RunSteps(10);
  // Steps and frames need not match one to one, so ten steps are only asked for at least five
  // shots.
  EXPECT_GE(thruster->takenShots, 5) << "a shot in every frame";
  pad.Up(Control::RightTrigger);
}

TEST_F(CarriedTools, APowerUpSpeedsTheFrogUpOnceAndHangsAtItsSide) {
  // startActive spares this test the SetActivated call, so the carry works at the first attempt.
  const auto powerUp = MakeTool(R"("zvPowerUpObject": {"startActive": true, "powerup": "./spark"})",
                                R"([{"name": "spark", "active": false}])");
  const auto power = powerUp->Get<zvPowerUpObject>();
  const auto carry = powerUp->Get<zvCarryItem>();
  Carry(powerUp);
  RunFrames(2);
  EXPECT_FALSE(power->isUsed) << "before Shoot";
  EXPECT_FALSE(frog->useSpeedUp);

  pad.Down(Control::RightTrigger);
  RunFrames(1);
  EXPECT_TRUE(power->isUsed);
  EXPECT_FALSE(power->isActive);
  EXPECT_TRUE(powerUp->Get<zvFrogCarriedItem>()->useVisualEffect);
  EXPECT_FLOAT_EQ(frog->GetSpeedAmplify(), 1.8f);
  EXPECT_EQ(frog->speedUpDuration, 5);
  // Using it reverses what activation set: the threshold goes from 100 to 0, relaxing is allowed
  // again and nonRelaxEnabled is cleared.
  EXPECT_EQ(carry->relaxSpeedThreshold, 0);
  EXPECT_TRUE(carry->canRelax);
  EXPECT_FALSE(carry->nonRelaxEnabled);

  // Shoot stays down for the next second. A second use would start the boost again and move this
  // time on.
  const float boostStart = frog->speedUpTime;
  RunSeconds(1);
  EXPECT_EQ(frog->speedUpTime, boostStart) << "used once";
  pad.Up(Control::RightTrigger);
}

TEST_F(CarriedTools, APowerUpWithoutItsTemplateIsUsedUpAndDoesNothingElse) {
  const auto powerUp = MakeTool(R"("zvPowerUpObject": {"startActive": true})");
  const auto power = powerUp->Get<zvPowerUpObject>();
  Carry(powerUp);
  pad.Down(Control::RightTrigger);
  RunFrames(2);
  EXPECT_TRUE(power->isUsed);
  EXPECT_FALSE(frog->useSpeedUp);
  // Still the value of an active tool. Being marked as used does not depend on the template, but
  // the speed-up and the relaxed carry do.
  EXPECT_EQ(powerUp->Get<zvCarryItem>()->relaxSpeedThreshold, 100);
  pad.Up(Control::RightTrigger);
}

TEST_F(CarriedTools, ARadioMovesItsChannelOnAtMostOnceASecondWhileShootIsHeld) {
  Spawn(R"({"template": "managers/players"})");
  // Three tracks let the pool channel move on twice, 0 to 1 to 2, without wrapping round. The
  // lobby is there to show that other channels stay put.
  const auto music = Spawn(R"({"name": "music", "components": {"zvMusicChannelManager": {"musicChannels": [
      {"channelName": "lobby", "audioTracks": ["music/title"]},
      {"channelName": "pool", "audioTracks": ["music/title", "music/title", "music/title"]}]}}})");
  const auto manager = music->Get<zvMusicChannelManager>();
  const auto radio = MakeTool(R"("zvMusicSource": {"channel": 1}, "zvMusicChannelChanger": {"musicSource": "."})");
  const auto changer = radio->Get<zvMusicChannelChanger>();
  // Longer than the one-second limit, so a wait counted from the start cannot be what stops Shoot
  // in the next check.
  RunSeconds(1.1);
  const auto& pool = manager->musicChannels[1];
  EXPECT_EQ(pool.currentAudioTrack, 0);

  pad.Down(Control::RightTrigger);
  RunFrames(3);
  EXPECT_EQ(pool.currentAudioTrack, 0) << "Shoot does nothing before the radio is carried";
  // Shoot is already down at the hand-over and the very next frame changes the track, so a held
  // button counts and no new press is needed.
  Carry(radio);
  EXPECT_TRUE(changer->weaponHeld);
  RunFrames(1);
  EXPECT_EQ(pool.currentAudioTrack, 1);
  EXPECT_TRUE(radio->Get<zvCarryItem>()->forceShootPosition);
  RunSeconds(0.9);
  EXPECT_EQ(pool.currentAudioTrack, 1) << "within a second";
  // 0.9 s and 0.2 s add up to 1.1 s since the last change, which is past the limit.
  RunSeconds(0.2);
  EXPECT_EQ(pool.currentAudioTrack, 2);
  EXPECT_EQ(manager->musicChannels[0].currentAudioTrack, 0) << "only its own channel";

  pad.Up(Control::RightTrigger);
  RunFrames(1);
  EXPECT_FALSE(radio->Get<zvCarryItem>()->forceShootPosition);
  radio->Get<zvCarryItem>()->OnDeactivateItem(Ref<zvFrogPlayer>(frog));
  pad.Down(Control::RightTrigger);
  // Longer than the limit, so only being put down can explain that the track stays.
  RunSeconds(1.5);
  EXPECT_EQ(pool.currentAudioTrack, 2) << "put down";
  pad.Up(Control::RightTrigger);
}

TEST_F(CarriedTools, ACarriedCameraFindsWhatItLooksAtAndLetsGoOfTheAimUnlessShootWasJustPressed) {
  Spawn(
      R"({"name": "wall", "layer": "Terrain", "position": [0, 5, 8], "components": {"BoxCollider": {"size": [10, 10, 1]}}})");
  const auto camera = MakeTool(
      R"("zvCameraMaker": {})",
      R"([{"name": "lens", "position": [0, 0, 0.2], "components": {"zvSeekAimLocation": {"shootLayers": ["Terrain"]}}}])");
  const auto maker = camera->Get<zvInteraction::zvCameraMaker>();
  const auto seek = camera->Find("lens")->Get<zvSeekAimLocation>();
  EXPECT_EQ(maker->seek, seek);
  EXPECT_EQ(maker->launchPosition, seek->Owner());
  const auto carry = camera->Get<zvCarryItem>();
  // Set by hand as a marker: a carried camera clears it in its frame, an uncarried one leaves it
  // alone.
  carry->forceShootPosition = true;
  RunFrames(1);
  EXPECT_TRUE(carry->forceShootPosition) << "not carried yet";

  Carry(camera);
  EXPECT_TRUE(maker->isShooting);
  RunFrames(1);
  EXPECT_FALSE(carry->forceShootPosition);
  // The wall is centred at z 8 and is 1 deep, so its near face is at 7.5.
  EXPECT_NEAR(seek->GetTargetPosition().z, 7.5f, 0.1f) << "the wall's near face";
  carry->forceShootPosition = true;
  pad.Down(Control::RightTrigger);
  RunFrames(1);
  EXPECT_TRUE(carry->forceShootPosition) << "Shoot went down in this frame";
  // The button is still down, but the press is no longer new, so the marker is cleared again.
  RunFrames(1);
  EXPECT_FALSE(carry->forceShootPosition) << "held on";
  pad.Up(Control::RightTrigger);
  // The wall reaches only from x -5 to 5. From x 20 the camera looks past it, and the target falls
  // back to a point far ahead.
  camera->SetPosition({20, 5, 3});
  RunFrames(1);
  EXPECT_GT(seek->GetTargetPosition().z, 100) << "nothing ahead";
}

}  // namespace
}  // namespace game
