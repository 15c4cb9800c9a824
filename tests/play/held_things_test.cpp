/*
 * Plays the held props through simulated keys, mouse clicks and elapsed game time, then reads
 * their controllers to see what changed. Most tests get their prop through one fixture helper,
 * which places the frog, picks the thing up and hands back its controller; the microphone test
 * does these steps itself because it samples sound during the pick-up. Input and checks alternate
 * with stretches of running time, so the order of the steps and the length of the waits are part
 * of what is tested.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/controllers/audio_prop_controller.h"
#include "game/props/controllers/dynamite_prop_controller.h"
#include "game/props/controllers/hifi_audio_player.h"
#include "game/props/controllers/light_prop_controllers.h"
#include "play/props_in_town.h"

namespace game {
namespace {

/// A frog standing at the stall's table, facing one of the things on it.
class HeldThings : public PropsInTown {
 protected:
  template <class Controller>
  Ref<Controller> TakeFromTheTable(float x) {
    // The same x places the frog and aims the search: it stands at z 102.9 and looks for the prop
    // nearest to z 104, so x alone chooses the thing.
    StartAt({x, 0.05f, 102.9f});
    const auto prop = Nearest<zvPropItem>({x, 1, 104});
    // Null means that nothing was found, the pick-up failed or, from the line below, the prop has
    // no such controller. Callers assert the result before they use it.
    if (!prop || !PickUp(prop)) return nullptr;
    return prop->Get<Controller>();
  }
  void Click() {
    MouseDown();
    // Time runs between press and release so that the game sees the button held before it goes up.
    RunSeconds(0.1);
    MouseUp();
    RunSeconds(0.2);
  }
};

TEST_F(HeldThings, ShootStartsTheBoomboxAttackSkipsATrackAndTheThirdSkipComesBackToTheFirst) {
  const auto boombox = TakeFromTheTable<zvAudioPlayerPropController>(-42.5f);
  ASSERT_TRUE(boombox);
  const auto hifi = boombox->audioPlayer;
  const auto speakers = hifi->audioList[0]->source;
  EXPECT_FALSE(speakers->IsPlaying());
  Press(Key::F);
  EXPECT_EQ(hifi->currentTrack, 0) << "a silent boombox keeps its track";
  Click();
  EXPECT_TRUE(hifi->isPlaying());
  RunSeconds(0.5);
  EXPECT_TRUE(speakers->IsPlaying());
  EXPECT_EQ(speakers->clip->Name(), "boombox_sunny");
  // Kept as the baseline for the fading check, taken while the frog still holds the boombox.
  const float near = speakers->volume;
  EXPECT_GT(near, 0.3f);
  // Starting from boombox_sunny, two skips reach the other tracks and the third wraps round to the
  // first.
  for (const std::string_view track : {"boombox_stroll", "boombox_hop", "boombox_sunny"}) {
    Press(Key::F);
    RunSeconds(0.3);
    EXPECT_EQ(speakers->clip->Name(), track);
    EXPECT_TRUE(speakers->IsPlaying());
  }
  Picture("held_boombox");

  // Put down and walked away from, it fades with the distance to the camera.
  Press(Key::E);
  RunSeconds(0.5);
  Hold(Key::S, 4);
  RunSeconds(0.5);
  EXPECT_TRUE(speakers->IsPlaying());
  EXPECT_LT(speakers->volume, near * 0.8f) << "quieter farther off";
  EXPECT_NEAR(hifi->audioList[0]->vehicleVolume,
              zvMusicChannelManager::SoundCalculateSpaceVolume(speakers->Owner()->Position(), 90), 0.05f);
}

TEST_F(HeldThings, LLightsTheDynamiteWhichCharsAndSixSecondsLaterLeavesTheHandAndExplodes) {
  const auto dynamite = TakeFromTheTable<zvDynamitePropController>(-44.9f);
  ASSERT_TRUE(dynamite);
  const auto stick = dynamite->Owner();
  Press(Key::L);
  ASSERT_TRUE(dynamite->fuseStarted);
  const float lit = Clock::Now();
  RunSeconds(3);
  Picture("held_dynamite_burning");
  // Three of the fuse's six seconds have passed, so the burnt amount should be near 3 / 6 = 0.5.
  EXPECT_NEAR(dynamite->instanceMaterial->GetFloat(zvDynamitePropController::kBurntAmount), 0.5f, 0.1f)
      << "the stick chars as the fuse burns";
  EXPECT_TRUE(Holds(dynamite->prop)) << "still in the hand";
  // About three seconds of fuse remain; the limit of five leaves room for a late explosion without
  // waiting forever.
  ASSERT_TRUE(RunUntil([&] { return !stick->IsActiveSelf(); }, 5));
  EXPECT_NEAR(Clock::Now() - lit, 6, 0.2f);
  EXPECT_TRUE(Hands()->handsEmpty()) << "out of the hand";
  RunSeconds(0.3);
  Picture("held_dynamite_exploded");
}

TEST_F(HeldThings, AGlowStickFillsBothHandsDancesAndPutsItsTwinAwayOnTheBack) {
  const auto glow = TakeFromTheTable<zvGlowStickPropController>(-44.4f);
  ASSERT_TRUE(glow);
  RunSeconds(0.5);
  // Holds on to this twin so that the check after unholstering can tell the same object from a
  // newly made one.
  const Ref<zvPropItem> twin = glow->leftProp;
  ASSERT_TRUE(twin && Holds(twin)) << "the other hand takes the twin";
  Press(Key::F);
  RunSeconds(0.3);
  EXPECT_EQ(Controller(), zvGlowStickPropController::kDanceController) << "Attack dances";
  Picture("held_glow_sticks_dance");
  // With the 0.3 s above, 3.8 s have run since the key press, which is past the three-second
  // dance.
  RunSeconds(3.5);
  EXPECT_NE(Controller(), zvGlowStickPropController::kDanceController) << "for three seconds";

  Press(Key::H);
  RunSeconds(0.5);
  EXPECT_TRUE(glow->prop->IsHolstered());
  EXPECT_FALSE(twin->Owner()->IsActiveSelf()) << "the twin is put away";
  RunSeconds(0.5);
  Press(Key::H);
  RunSeconds(0.5);
  EXPECT_FALSE(glow->prop->IsHolstered());
  EXPECT_EQ(glow->leftProp, twin) << "the same twin comes back";
  EXPECT_TRUE(Holds(twin));
}

TEST_F(HeldThings, TheMicrophoneSoundsOnceWhenPickedUpAndOnEachKnock) {
  StartAt({-41.7f, 0.05f, 102.9f});
  const auto mic = Nearest<zvPropItem>({-41.7f, 1, 104});
  ASSERT_TRUE(mic);
  const auto sounds = zvMusicChannelManager::Instance();
  const auto thumps = [&] {
    int playing = 0;
    for (const auto& source : sounds->GetAllInChildren<AudioSource>()) {
      if (source->IsPlaying() && source->clip && source->clip->Name().starts_with("mic_thump")) ++playing;
    }
    return playing;
  };
  // Samples after every frame and keeps the highest number of thumps playing at once, so one thump
  // lasting many frames still counts as one.
  const auto loudest = [&](int frames) {
    int most = 0;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      most = std::max(most, thumps());
    }
    return most;
  };
  // The key goes down and up separately so that the twenty frames right after the press can be
  // sampled.
  KeyDown(Key::E);
  const int atPickUp = loudest(20);
  KeyUp(Key::E);
  ASSERT_TRUE(Holds(mic));
  EXPECT_EQ(atPickUp, 1) << "one thump as it is picked up, not two";
  // Lets the pick-up thump die away; otherwise it could be mistaken for the landing.
  RunSeconds(1.5);
  EXPECT_EQ(thumps(), 0);
  Press(Key::R);  // Thrown, it knocks on the ground.
  EXPECT_GE(loudest(90), 1) << "and it thumps as it lands";
}

TEST_F(HeldThings, LSwitchesTheTorch) {
  const auto torch = TakeFromTheTable<zvTorchPropController>(-43.8f);
  ASSERT_TRUE(torch);
  EXPECT_FALSE(torch->torch->IsActiveSelf());
  Press(Key::L);
  EXPECT_TRUE(torch->torch->IsActiveSelf());
  Press(Key::L);
  EXPECT_FALSE(torch->torch->IsActiveSelf());
}

TEST_F(HeldThings, LeftOnTheGroundThirtySecondsOutOfSightStickAndTorchGoDark) {
  // Both are thrown over the table, the torch alight; the glow stick shines from the start.
  const auto glow = TakeFromTheTable<zvGlowStickPropController>(-44.4f);
  ASSERT_TRUE(glow);
  RunSeconds(0.5);
  Press(Key::R);
  RunSeconds(1.5);
  ASSERT_FALSE(glow->prop->IsHeld());
  ASSERT_TRUE(WalkBy({{-43.8f, 0, 102.9f}}));
  Hold(Key::W, 0.1);
  const auto torchProp = Nearest<zvPropItem>({-43.8f, 1, 104});
  // The thrown glow stick may lie close by, so the controller type confirms that the nearest prop
  // is really the torch.
  ASSERT_TRUE(torchProp && torchProp->Get<zvTorchPropController>());
  ASSERT_TRUE(PickUp(torchProp)) << "the frog takes the torch";
  const auto torch = torchProp->Get<zvTorchPropController>();
  // The torch is lit while still in the hand, before the throw.
  Press(Key::L);
  Press(Key::R);
  RunSeconds(1.5);
  ASSERT_FALSE(torchProp->IsHeld());
  ASSERT_TRUE(torch->torch->IsActiveSelf()) << "the torch lies alight";

  // Near the frog they stay alight however long they lie.
  RunSeconds(35);
  EXPECT_TRUE(glow->lightGlow->IsActiveSelf()) << "the stick shines on beside the frog";
  EXPECT_TRUE(torch->torch->IsActiveSelf()) << "and so does the torch";

  // The frog walks off south across the car park until both lie well out of sight of its view; each goes dark 30 s
  // after it was last lost from view.
  struct Seen {
    std::function<bool()> away, alight;
    // `left` is when the current spell out of view began, and `dark` is when the light was first
    // seen off; both are empty until then.
    std::optional<float> left, dark;
    void Watch() {
      // Once dark, both times are frozen, so later changes of view cannot alter the measured
      // interval.
      if (dark) return;
      // Lost at 10 s, seen again at 20, lost at 25 and dark at 55 gives 55 - 25 = 30, not 45.
      if (!away()) left.reset();  // Back in view, it starts again.
      if (!left && away()) left = Clock::Now();
      if (!alight()) dark = Clock::Now();
    }
  };
  // A detail level above 0 counts as out of view.
  Seen seen[] = {{[&] { return glow->currentLODLevel > 0; }, [&] { return glow->lightGlow->IsActiveSelf(); }},
                 {[&] { return torch->currentLODLevel > 0; }, [&] { return torch->torch->IsActiveSelf(); }}};
  const auto watch = [&] {
    for (Seen& each : seen) each.Watch();
  };
  const auto farOff = [&] {
    // Watching inside the stop condition records the moment each light is lost during the walk,
    // not just after it.
    watch();
    return Distance(Where(), glow->Owner()->Position()) > 56 && Distance(Where(), torchProp->Owner()->Position()) > 56;
  };
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-43.8f, 0, 30}, farOff, 40)) << "the view leaves both behind";
  EXPECT_TRUE(RunUntil(
      [&] {
        // Updates both records before testing them, so the wait ends on the same poll that sees
        // the second light go out.
        watch();
        return seen[0].dark && seen[1].dark;
      },
      40));
  for (const Seen& each : seen) {
    // Both times must be present before they are dereferenced below.
    ASSERT_TRUE(each.left) << "out of sight";
    ASSERT_TRUE(each.dark) << "it goes dark";
    EXPECT_NEAR(*each.dark - *each.left, 30, 0.5f) << "30 s after it was lost from view";
  }
  Picture("held_lights_dark_far_off");
}

}  // namespace
}  // namespace game
