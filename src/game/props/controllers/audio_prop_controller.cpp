/*
 * Plays a prop's sounds in answer to what happens to the prop, and steers a portable music player
 * from its holder's buttons. Attaching and releasing sound directly through overrides, while
 * throwing, using and putting away arrive through listeners that Init adds. Each level's Init runs
 * its base first and then adds its own listener, so a tool with a close sound ends up with all
 * three. Most clips go through PlayOnce, which applies the prop's volume.
 */
#include "game/props/controllers/audio_prop_controller.h"

#include "engine/audio/audio_clip.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/mechanics/physics/impact_detection.h"
#include "game/players/player.h"
#include "game/props/controllers/hifi_audio_player.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvAudioPropController, "zvProps") {
  ZV_FIELDS(pickupSound, dropSound, throwSound, volume);
  ZV_OPERATIONS(PlayPickupSound, PlayReleaseSound, PlayThrowSound);
}
ZV_DESCRIBE(zvToolAudioPropController, "zvProps") {
  ZV_FIELDS(actionSound, actionController);
  ZV_OPERATIONS(PlayActionSound);
}
ZV_DESCRIBE(zvDeviceAudioPropController, "zvProps") {
  ZV_FIELDS(closeSound);
  ZV_OPERATIONS(PlayCloseSound);
}
ZV_DESCRIBE(zvFAPSPortableAudioPropController, "zvProps") {
  ZV_FIELDS(closeSound);
  ZV_OPERATIONS(PlayCloseSound);
}
ZV_DESCRIBE(zvTaranisAudioPropController, "zvProps") {
  ZV_FIELDS(closeSound);
  ZV_OPERATIONS(PlayCloseSound);
}
ZV_DESCRIBE(zvGlowStickAudioPropController, "zvProps") {}
ZV_DESCRIBE(zvMeleeAudioPropController, "zvProps") {}
ZV_DESCRIBE(zvMicAudioPropController, "zvProps") { ZV_FIELDS(soundOnImpact); }
ZV_DESCRIBE(zvAudioPropControllerComponent, "zvProps") {
  ZV_FIELDS(useSound, throwSound);
  ZV_OPERATIONS(PlayUseSound, PlayThrowProp);
}
ZV_DESCRIBE(zvAudioPlayerInput, "zvProps") { ZV_FIELDS(toggle, track); }
ZV_DESCRIBE(zvAudioPlayerPropController, "zvProps") { ZV_FIELDS(audioPlayer); }
ZV_DESCRIBE(zvMicInput, "zvProps") { ZV_FIELDS(press); }
ZV_DESCRIBE(zvMicPropController, "zvProps") {}

// Pick-up, drop and throw.

void zvAudioPropController::Init() {
  // Once inited is set, a repeated call returns before adding a second listener, which would
  // double the throw sound.
  if (inited) return;
  zvPropController::Init();
  if (prop) prop->OnLaunch.Add(this, &Self::PlayThrowSound);
}

void zvAudioPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  PlayPickupSound();
}

void zvAudioPropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  PlayReleaseSound();
}

void zvAudioPropController::PlayOnce(const Ref<AudioClip>& clip) const {
  // The empty-clip test sits here, so callers pass their clips unchecked. The position is read at
  // the moment of playing, so the sound starts wherever the prop then is.
  if (clip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, volume, 1);
}

void zvAudioPropController::PlayPickupSound() { PlayOnce(pickupSound); }

void zvAudioPropController::PlayReleaseSound() { PlayOnce(dropSound); }

void zvAudioPropController::PlayThrowSound() { PlayOnce(throwSound); }

// Tools.

void zvToolAudioPropController::Init() {
  if (inited) return;
  zvAudioPropController::Init();
  // The action controller is looked at only during Init; one assigned later gets no listener from
  // here.
  if (actionController) actionController->OnUseProp.Add(this, &Self::PlayActionSound);
}

void zvToolAudioPropController::PlayActionSound() { PlayOnce(actionSound); }

namespace {

/// The three kinds that sound when their tool is put away differ only in their names.
template <class Kind>
void ListenForClose(Kind& kind) {
  // Kind is the concrete class because PlayCloseSound is declared separately in each of the three
  // and not in their shared base.
  if (kind.actionController) kind.actionController->OnStopUsingProp.Add(&kind, &Kind::PlayCloseSound);
}

}  // namespace

void zvDeviceAudioPropController::Init() {
  if (inited) return;
  zvToolAudioPropController::Init();
  ListenForClose(*this);
}

void zvDeviceAudioPropController::PlayCloseSound() {
  LogError("PLAY CLOSE DEVICE SOUND");
  PlayOnce(closeSound);
}

void zvFAPSPortableAudioPropController::Init() {
  if (inited) return;
  zvToolAudioPropController::Init();
  ListenForClose(*this);
}

void zvFAPSPortableAudioPropController::PlayCloseSound() {
  LogError("PLAY CLOSE DEVICE SOUND");
  PlayOnce(closeSound);
}

void zvTaranisAudioPropController::Init() {
  if (inited) return;
  zvToolAudioPropController::Init();
  ListenForClose(*this);
}

void zvTaranisAudioPropController::PlayCloseSound() {
  LogError("PLAY CLOSE DEVICE SOUND");
  PlayOnce(closeSound);
}

// The microphone.

void zvMicAudioPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  // Past the tool kinds' own attach, which would sound the pick-up a second time.
  zvPropController::OnAttachProp(fixing);
  PlayPickupSound();
  // Impact detection starts with the first pick-up, so knocks before that do not sound through
  // this call.
  if (soundOnImpact) soundOnImpact->OnEnableDetection();
}

void zvMicAudioPropController::OnReleaseProp() {
  // Calls the root controller directly, as attaching does: the audio base's version plays the drop
  // sound itself, and the next line would repeat it.
  zvPropController::OnReleaseProp();
  PlayReleaseSound();
}

// Use and throw, on request.

void zvAudioPropControllerComponent::PlayUseSound() {
  LogError("PLAY USE SOUND ");
  // Plays at a fixed volume of 1, since this component does not derive from the audio controller
  // and has no volume field.
  if (useSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), useSound, 1, 1);
}

void zvAudioPropControllerComponent::PlayThrowProp() {
  LogError("PLAY THROW SOUND ");
  if (throwSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), throwSound, 1, 1);
}

// The music player.

zvAudioPlayerInput& zvAudioPlayerPropController::input() {
  // The record is made once and then kept, so values written through the returned reference are
  // still there at the next call.
  if (!_input) _input = std::make_shared<zvAudioPlayerInput>();
  return *_input;
}

void zvAudioPlayerPropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  const zvPlayerActions& actions = *player->Actions;
  // Both flags are overwritten on each call with a player, so a press does not linger into the
  // next one and no Reset is needed between them. They are filled in even without an audio player.
  input().track = actions.Attack.WasPressed();
  input().toggle = actions.Shoot.WasPressed();
  if (!audioPlayer) return;
  if (input().toggle) audioPlayer->Toggle();
  // Asked after the toggle, so when both buttons are pressed together the skip is judged by the
  // state that Toggle leaves behind.
  if (audioPlayer->isPlaying() && input().track) {
    // SetCurrentTrack takes no argument, so the index has to move first: a skip from track 2 calls
    // it with currentTrack at 3.
    ++audioPlayer->currentTrack;
    audioPlayer->SetCurrentTrack();
  }
}

// Hands out one lasting record; nothing in this class writes its press flag, so that is left to
// whoever takes the reference.
zvMicInput& zvMicPropController::input() {
  if (!_input) _input = std::make_shared<zvMicInput>();
  return *_input;
}

}  // namespace game
