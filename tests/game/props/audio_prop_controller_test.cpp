/*
 * Listens to what props play as they are picked up, thrown, used, dropped and knocked, mostly by
 * counting the clips played by name. The first group calls the prop's events directly, and the
 * second drives a boombox through input and through its own methods. A sound controller can follow
 * another controller on the same prop, so using the tool is what makes the device sound. The
 * boombox cases share one player, which Boombox must create before a test touches it.
 */
#include "game/props/controllers/audio_prop_controller.h"

#include "game/mechanics/physics/impact_detection.h"
#include "game/props/controllers/hifi_audio_player.h"
#include "game/props/held_props.h"

namespace game {
namespace {

using AudioProps = HeldProps;

/// A ball that sounds as it is handled, with the clips named.
std::string Ball(std::string_view controller, std::string_view clips) {
  // The clips are pasted as raw JSON members of the controller, so an empty string adds it with
  // its defaults.
  return fmt::format(R"({{"template": "props/ball", "components": {{"{}": {{{}}}}}}})", controller, clips);
}

TEST_F(AudioProps, APropSoundsOnceForEachPickUpDropAndThrowThatHasAClip) {
  // The ball's own sounds, less its drop.
  const auto ball = Prop(R"({"template": "props/ball", "set": {"zvAudioPropController": {"dropSound": null}}})");
  props->PickUpPropItem(ball);
  ASSERT_TRUE(ball->IsHeld());
  // The count is exact, so a pickup that played the clip twice would fail as well.
  EXPECT_EQ(Played("pick_up_1"), 1);
  ball->OnLaunch();
  EXPECT_EQ(Played("toss_1"), 1) << "a throw sounds";
  ball->ReleaseObject();
  EXPECT_EQ(Played("thud_3"), 0) << "without a drop clip the drop is silent, and nothing fails";
}

TEST_F(AudioProps, AToolVoicesItsControllersUseAndADeviceItsClosing) {
  const auto camcorder = Prop(Ball("zvPropController", ""));  // Another controller, whose use is voiced.
  const auto user = camcorder->Get<zvPropController>();
  const auto device = camcorder->Owner()->Add<zvDeviceAudioPropController>();
  // The device makes no use of its own here: it follows the controller assigned to it, which is
  // why the calls below go to the user.
  device->actionController = user;
  device->actionSound = Load<AudioClip>("handling/swoosh_1");
  device->closeSound = Load<AudioClip>("handling/snap_shut");
  // Init runs after the controller and both clips are set, since it prepares the device from them.
  device->Init();
  user->OnUseProp();
  EXPECT_EQ(Played("swoosh_1"), 1);
  // The end of use plays the closing clip, not the action clip again.
  user->OnStopUsingProp();
  EXPECT_EQ(Played("snap_shut"), 1);
}

TEST_F(AudioProps, AMicrophoneSoundsOnceWhenPickedUpAndThenOnEachKnock) {
  const auto mic = Prop(R"({"template": "props/ball", "components": {
      "zvImpactDetection": {}, "zvSoundOnImpact": {"impactSounds": ["handling/mic_thump_2"], "minimumInterval": 0},
      "zvMicAudioPropController": {"pickupSound": "handling/mic_thump_1", "soundOnImpact": "."}}})");
  const auto sounds = mic->Get<zvSoundOnImpact>();
  // Impact sounds start switched off, so knocks before the first pickup stay silent.
  EXPECT_FALSE(sounds->detectionEnabled);
  // Picking it up plays the clip and switches the impact sounds on for good. The minimum interval
  // of 0 keeps the impact sounds from being held back by time.
  props->PickUpPropItem(mic);
  EXPECT_EQ(Played("mic_thump_1"), 1) << "not twice, for all that it is a tool";
  EXPECT_TRUE(sounds->detectionEnabled) << "from now on its knocks sound";
  // Dropping it does not undo the switch, unlike states that last only while a prop is held.
  mic->ReleaseObject();
  EXPECT_TRUE(sounds->detectionEnabled) << "and they stay on";
}

class HifiPlayers : public HeldProps {
 protected:
  /// A boombox with three tracks, silent at the start.
  Ref<zvPropItem> Boombox(bool tracks = true) {
    // Passing false gives an empty playlist, the case of a player with nothing to play.
    const auto boombox =
        Prop(fmt::format(R"({{"template": "props/ball", "components": {{
        "AudioSource": {{}}, "zvHifiAudioPlayer": {{"trackPlaylist": {}}},
        "zvAudioPlayerPropController": {{"audioPlayer": "."}}}}}})",
                         tracks ? R"(["music/boombox_sunny", "music/boombox_stroll", "music/boombox_hop"])" : "[]"));
    hifi = boombox->Get<zvHifiAudioPlayer>();
    // The entry in the audio list is made in code and points at the boombox's own source, so what
    // the player does can be read from that source.
    auto audio = std::make_shared<zvVehicleAudio>();
    audio->source = boombox->Get<AudioSource>();
    hifi->audioList.Add(audio);
    // The frame comes after the entry is added, so that the player can give it the first clip,
    // which a test expects to find there.
    RunFrames(1);
    return boombox;
  }
  // A source without a clip gives an empty name instead of a null access.
  std::string Track() { return hifi->audioList[0]->source->clip ? hifi->audioList[0]->source->clip->Name() : ""; }

  Ref<zvHifiAudioPlayer> hifi;
};

TEST_F(HifiPlayers, ShootStartsItAndAttackSkipsOnlyWhileItPlays) {
  const auto boombox = Boombox();
  EXPECT_FALSE(hifi->isPlaying());
  EXPECT_EQ(Track(), "boombox_sunny");
  // F is Attack. Without Shoot and with the player off, it has no effect on the track.
  PressFor(boombox, {Key::F});
  EXPECT_EQ(hifi->currentTrack, 0) << "a silent player keeps its track";

  MouseDown();
  KeyDown(Key::F);
  RunFrames(1);
  // The prop is marked ready by hand just before its input, so this press is not turned away.
  boombox->readyForInput = true;
  Input(boombox);
  MouseUp();
  KeyUp(Key::F);
  EXPECT_TRUE(hifi->isPlaying());
  // Track 1 shows the order within one step: Shoot switches the player on first, and Attack then
  // finds it playing and skips.
  EXPECT_EQ(hifi->currentTrack, 1) << "Shoot and Attack together start it on the next track";
  EXPECT_EQ(Track(), "boombox_stroll");
  RunFrames(2);
  EXPECT_TRUE(hifi->audioList[0]->source->IsPlaying());
  // The source gets three quarters of the worked-out volume, so the two numbers are not meant to
  // be equal.
  EXPECT_NEAR(hifi->audioList[0]->source->volume, hifi->audioList[0]->vehicleVolume * 0.75f, 1e-4f);
  EXPECT_GT(hifi->audioList[0]->vehicleVolume, 0.5f) << "the camera is near";

  hifi->ChangeTrack();
  hifi->ChangeTrack();
  // There are three tracks, so the two skips go from 1 to 2 and then wrap to 0.
  EXPECT_EQ(hifi->currentTrack, 0) << "the third skip from the first track comes back to it";

  hifi->Toggle();
  // The toggle changes the player's state, and the source follows in the next frame.
  RunFrames(1);
  EXPECT_FALSE(hifi->audioList[0]->source->IsPlaying()) << "switched off, it falls silent";
}

TEST_F(HifiPlayers, OneWithoutTracksStopsItsSources) {
  Boombox(false);
  const auto source = hifi->audioList[0]->source;
  source->clip = Load<AudioClip>("music/boombox_hop");
  source->Play();
  // The source was started by hand with a clip of its own. With no track to choose, the player has
  // to stop it at once, as no frame runs before the check.
  hifi->SetCurrentTrack();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace game
