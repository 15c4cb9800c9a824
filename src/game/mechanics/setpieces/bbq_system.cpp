/*
 * Toggles a grill between open and lit, and closed and out, each time its detection reports an
 * avatar. Opening and closing each swap two lid objects, play a sound, switch the fire and restart
 * one stopwatch. The interaction focus reads that stopwatch to decide whether the handle may be
 * offered again.
 */
#include "game/mechanics/setpieces/bbq_system.h"

#include "engine/audio/audio_clip.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvBBQSystem, "zvPhysics") {
  ZV_FIELDS(avatarDetection, isOpen, lidOpen, lidClosed, openSound, closeSound);
  ZV_OPERATIONS(OpenLid, CloseLid, OnAvatarEnter);
}
ZV_DESCRIBE(zvBBQAvatarInteractionFocus, "zvPhysics") { ZV_FIELDS(bbq, minInteractionInterval); }

// Looked up on first use and then cached, so OpenLid and CloseLid act on the same fire.
Ref<zvCHAPSBehaviour> zvBBQSystem::chaps() {
  if (!_chaps) _chaps = GetOrAdd<zvCHAPSBehaviour>();
  return _chaps;
}

void zvBBQSystem::Initialize() {
  // Puts lid, fire and flag in step whatever isOpen was authored as, before an avatar can toggle
  // them. It also plays the close sound and starts the stopwatch.
  CloseLid();
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (avatarDetection) {
    avatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
  } else {
    LogError("BBQ HAS NO AVATAR DETECTION {}", Owner()->Name());
  }
}

void zvBBQSystem::OnAvatarEnter(const Ref<zvAvatarControllerManager>& /*manager*/) {
  if (isOpen) {
    CloseLid();
  } else {
    OpenLid();
  }
}

void zvBBQSystem::OpenLid() {
  _interactionTime->Restart();
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), openSound);
  isOpen = true;
  if (lidOpen) lidOpen->SetActive(true);
  if (lidClosed) lidClosed->SetActive(false);
  chaps()->Ignite();
}

void zvBBQSystem::CloseLid() {
  _interactionTime->Restart();
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), closeSound);
  chaps()->Extinguish();
  if (lidOpen) lidOpen->SetActive(false);
  if (lidClosed) lidClosed->SetActive(true);
  isOpen = false;
}

// The wait counts from the last opening or closing, and so also from Initialize, which closes the
// lid.
bool zvBBQAvatarInteractionFocus::IsAvailable() {
  return avatarDetection && bbq && bbq->interactionTime().Seconds() > minInteractionInterval;
}

}  // namespace game
