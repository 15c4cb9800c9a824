/*
 * Plays a horn profile's clips when Attack is pressed, at a pitch set by the stick. It hooks into
 * the seat controller's input event, and `_hornTime` spaces the soundings.
 */
#include "game/vehicles/seats/horn_avatar_controllable.h"

#include "engine/audio/audio_clip.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/players/player.h"
#include "game/vehicles/systems/horn_manager.h"

namespace game {

ZV_DESCRIBE(zvHornAvatarControllable, "zvVehicle") {
  ZV_FIELDS(hornInterval, hornProfile, pitchMin, pitchMax, volumeOverride);
  ZV_OPERATIONS(SoundHorn);
}

void zvHornAvatarControllable::Initialize() {
  Base::Initialize();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
}

void zvHornAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // The interval also runs from taking control, so the horn stays silent for the first
  // `hornInterval` seconds.
  _hornTime->Restart();
}

void zvHornAvatarControllable::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // Input can arrive before control was taken, so it is taken here.
  if (!isControlled) ActivateControls(player->avatar);
  if (_hornTime->Seconds() < hornInterval || !isControlled) return;
  const float stick = player->Actions->Move.Value().y;
  // Maps the stick from -1..1 to the pitch range: with 0.8 to 1.2, a stick at 0.5 gives 0.8 + 0.75
  // x 0.4 = 1.1.
  pit = pitchMin + Clamp01((stick + 1) / 2) * (pitchMax - pitchMin);
  if (player->Actions->Attack.WasPressed()) {
    SoundHorn();
    _hornTime->Restart();
  }
}

void zvHornAvatarControllable::SoundHorn() {
  if (!activeAvatar) return;
  const auto manager = zvHornManager::GetInstance();
  if (!manager) return;
  // The profile's clips are all started in the same call, at the avatar's place.
  for (const auto& clip : manager->GetHorn(hornProfile)) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(activeAvatar->location(), clip, volumeOverride, pit);
  }
}

}  // namespace game
