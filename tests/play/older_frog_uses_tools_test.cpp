#include "engine/audio/audio_source.h"
#include "engine/object/clock.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/exo_skeleton.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/props/carried/frog_carried_item.h"
#include "play/older_frog_carries.h"
#include "support/picture.h"

namespace game {
namespace {

TEST_F(OlderFrogCarries, StrafeAimsAToolWithBothHands) {
  WakeByTheTools();
  const auto canister = TakeTool("gas canister");
  ASSERT_TRUE(canister);
  const auto ragdoll = frog->ragdollController();
  const auto exo = frog->exoSkeleton();
  ASSERT_TRUE(ragdoll && exo);
  EXPECT_EQ(ragdoll->aimFactorTarget, 0) << "held, not aimed";

  pad->Down(Control::LeftBumper);
  RunSeconds(1);
  EXPECT_EQ(ragdoll->aimFactorTarget, 1) << "aimed while strafing";
  ASSERT_TRUE(exo->aimPosition);
  EXPECT_LT(Distance(canister->Position(), exo->aimPosition->Position()), 0.3f) << "at the aim point";
  Picture("tools_strafe_aims");
  pad->Up(Control::LeftBumper);
  RunSeconds(2.5);
  EXPECT_EQ(ragdoll->aimFactorTarget, 0) << "back in the hold position";
}

TEST_F(OlderFrogCarries, ShootLetsTheCanisterGoOffAndDragTheFrogOffLimp) {
  WakeByTheTools();
  const auto canister = TakeTool("gas canister");
  ASSERT_TRUE(canister);
  RunSeconds(5);  // the canister's interval
  const Vec3 from = Where();
  Press(*pad, Control::RightTrigger);
  RunSeconds(0.5);
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::RAGDOLL) << "limp";
  RunSeconds(1.5);
  Picture("tools_canister_drags");
  const Vec3 moved = frog->GetFTransform()->Position() - from;
  EXPECT_GT(Length(Vec3(moved.x, 0, moved.z)), 3) << "dragged off";
  EXPECT_LT(Distance(canister->Position(), frog->GetFTransform()->Position()), 1.5f) << "by the canister";
}

TEST_F(OlderFrogCarries, ThePowerUpSpeedsTheFrogUpFor5Seconds) {
  WakeByTheTools();
  const auto powerUp = TakeTool("power-up");
  ASSERT_TRUE(powerUp);
  const float before = RunSpeed(kForward, 1.5);
  ASSERT_GT(before, 1);
  pad->Down(Control::RightTrigger);
  RunFrames(2);
  pad->Up(Control::RightTrigger);
  const float usedAt = Clock::Now();
  EXPECT_EQ(frog->characterAnimation()->standStyle, 20) << "expression 20";
  RunSeconds(2);
  Picture("tools_power_up");
  const float boosted = RunSpeed(-kForward, 1.5);
  EXPECT_NEAR(boosted / before, 1.8f, 0.15f);
  RunSeconds(5 - (Clock::Now() - usedAt) + 0.2);
  const float after = RunSpeed(kForward, 1.5);
  EXPECT_NEAR(after / before, 1, 0.1f) << "over after 5 s";
}

TEST_F(OlderFrogCarries, TheRadioChangesTheSongAtMostOnceASecond) {
  WakeByTheTools();
  const auto radio = TakeTool("radio");
  ASSERT_TRUE(radio);
  const auto music = zvMusicChannelManager::GetInstance();
  ASSERT_TRUE(music);
  const int channel = music->GetChannelByName("pool");
  ASSERT_GE(channel, 0);
  const auto& pool = music->musicChannels[channel];
  List<float> changes;
  int track = pool.currentAudioTrack;
  pad->Down(Control::RightTrigger);
  const double until = Clock::Now() + 3.5;
  while (Clock::Now() < until) {
    RunFrames(1);
    if (pool.currentAudioTrack != track) changes.Add(Clock::Now());
    track = pool.currentAudioTrack;
  }
  pad->Up(Control::RightTrigger);
  EXPECT_GE(changes.Count(), 3);
  EXPECT_LE(changes.Count(), 4);
  for (int i = 1; i < changes.Count(); ++i) EXPECT_GE(changes[i] - changes[i - 1], 1) << "change " << i;
  ASSERT_TRUE(pool.source);
  EXPECT_TRUE(pool.source->IsPlaying()) << "a song plays";
}

}  // namespace
}  // namespace game
