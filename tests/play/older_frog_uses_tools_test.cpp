/*
 * Plays through three hand-held tools in the Balance Room by pad and checks what each does to the
 * frog or the room. Each test starts the same way: wake the frog at the bed by the tool table,
 * take one named tool, and assert that it was taken before using it. From there a bumper aims the
 * tool or a trigger uses it, game time is run on, and the result is read from live objects such as
 * the ragdoll, the animator or the music channel.
 */
#include "engine/animation/animator.h"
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
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor(BedsByTheToolTable));
  const auto canister = TakeTool("gas canister");
  ASSERT_TRUE(canister);
  const auto ragdoll = frog->ragdollController();
  const auto exo = frog->exoSkeleton();
  ASSERT_TRUE(ragdoll && exo);

  pad->Down(Control::LeftBumper);
  RunSeconds(1);
  EXPECT_EQ(ragdoll->aimFactorTarget, 1) << "aimed while strafing";
  ASSERT_TRUE(exo->aimPosition);
  EXPECT_LT(Distance(canister->Position(), exo->aimPosition->Position()), 0.3f) << "at the aim point";
  for (const std::string_view hand : {"**/frogBone_LeftHand", "**/frogBone_RightHand"}) {
    const auto bone = frog->Owner()->Find(hand);
    ASSERT_TRUE(bone) << hand;
    EXPECT_LT(Distance(bone->Position(), canister->Position()), 0.35f) << hand << " on the canister";
  }
  Picture("tools_strafe_aims");
  pad->Up(Control::LeftBumper);
}

TEST_F(OlderFrogCarries, ShootLetsTheCanisterGoOffAndDragTheFrogOffLimp) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor(BedsByTheToolTable));
  const auto canister = TakeTool("gas canister");
  ASSERT_TRUE(canister);
  RunSeconds(5);  // the canister's interval
  // Taken before the trigger is pressed, so the distance below covers the whole drag.
  const Vec3 from = Location();
  Press(*pad, Control::RightTrigger);
  RunSeconds(0.5);
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::RAGDOLL) << "limp";
  RunSeconds(1.5);
  Picture("tools_canister_drags");
  const Vec3 moved = frog->GetFTransform()->Position() - from;
  // Height is left out, so being lifted or dropped does not count as being dragged.
  EXPECT_GT(Length(Vec3(moved.x, 0, moved.z)), 3) << "dragged off";
  EXPECT_LT(Distance(canister->Position(), frog->GetFTransform()->Position()), 1.5f) << "by the canister";
}

TEST_F(OlderFrogCarries, ThePowerUpSpeedsTheFrogUpFor5Seconds) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor(BedsByTheToolTable));
  const auto powerUp = TakeTool("power-up");
  ASSERT_TRUE(powerUp);
  Press(*pad, Control::RightTrigger);
  // All the time windows below are measured from this moment, not from the start of each run.
  const float usedAt = Clock::Now();
  RunSeconds(0.3);
  const auto animator = frog->characterAnimation()->GetAnimator();
  EXPECT_TRUE(animator->CurrentState().Is("Cough")) << "expression 20";
  Picture("tools_power_up");

  // It runs west, onto the free floor beyond the tools, from before the boost ends until after; the power-up hangs at
  // its side throughout.
  const auto runUntil = [&](float seconds) {
    while (Clock::Now() - usedAt < seconds) {
      pad->PushLeftStick(StickFor(-kRight));
      RunFrames(1);
    }
    return Location();
  };
  // Two stretches of 2 s each, hence the division by 2 below. The first, 2.5 to 4.5 s, lies inside
  // the 5 s boost; the second, 5.5 to 7.5 s, lies after it. The half second left out on either
  // side of 5 s keeps the change of speed out of both averages.
  const Vec3 boostedFrom = runUntil(2.5f);
  const Vec3 boostedTo = runUntil(4.5f);
  const Vec3 afterFrom = runUntil(5.5f);
  const Vec3 afterTo = runUntil(7.5f);
  pad->PushLeftStick({0, 0});
  const float boosted = Length(Vec3(boostedTo.x - boostedFrom.x, 0, boostedTo.z - boostedFrom.z)) / 2;
  const float after = Length(Vec3(afterTo.x - afterFrom.x, 0, afterTo.z - afterFrom.z)) / 2;
  // A frog that hardly moved would make the ratio below meaningless, so the test stops here first.
  ASSERT_GT(after, 1);
  EXPECT_NEAR(boosted / after, 1.8f, 0.15f) << "1.8 times as fast, for 5 s";
}

TEST_F(OlderFrogCarries, TheRadioChangesTheSongAtMostOnceASecond) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor(BedsByTheToolTable));
  const auto radio = TakeTool("radio");
  ASSERT_TRUE(radio);
  const auto music = zvMusicChannelManager::GetInstance();
  ASSERT_TRUE(music);
  const int channel = music->GetChannelByName("pool");
  ASSERT_GE(channel, 0);
  // Held by reference, so the loop below sees the channel's current track on every frame.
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
  // With the trigger held for 3.5 s, a first change at 0.2 s allows others at 1.2, 2.2 and 3.2 s,
  // four in all; a first change at 0.7 s leaves room for only three.
  EXPECT_GE(changes.Count(), 3);
  EXPECT_LE(changes.Count(), 4);
  for (int i = 1; i < changes.Count(); ++i) EXPECT_GE(changes[i] - changes[i - 1], 1) << "change " << i;
  ASSERT_TRUE(pool.source);
  EXPECT_TRUE(pool.source->IsPlaying()) << "a song plays";
}

}  // namespace
}  // namespace game
