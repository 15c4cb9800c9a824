/*
 * Reacts to a player's avatar entering a trigger, either by starting a pin-hole transition or by
 * raising a phone alert that may also save a key. Both first resolve the avatar's player and
 * ignore avatars that no player controls. The portaloo plays a timed sequence of sounds and mist
 * with its door switched off, and the light bulb shows its asset above a body while a walking frog
 * senses an object.
 */
#include "game/props/carried/interaction_triggers.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/player/frog_player.h"
#include "game/legacy/pin_hole_transition.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvDispatchActivationTrigger, "zvInteraction") { ZV_FIELDS(target, isOneShot, isDispatched); }

ZV_DESCRIBE(zvOSNotifcationTrigger, "zvInteraction") { ZV_FIELDS(triggerActive, message); }

ZV_DESCRIBE(zvIsolationPortaloo, "zvInteraction") {
  ZV_FIELDS(autoDoor, fartSounds, plopSound, fartMist, isCollecting);
  ZV_OPERATIONS(CollectObject);
}

namespace {

/// The player of the avatar that the manager drives, when a player controls it.
Ref<zvPlayer> PlayerOf(const Ref<zvAvatarControllerManager>& manager) {
  const auto avatar = manager ? manager->avatar() : nullptr;
  if (!avatar || !avatar->isControlledByPlayer) return nullptr;
  return avatar->player();
}

}  // namespace

// A door to elsewhere.

Ref<zvPinHoleTransition> zvDispatchActivationTrigger::pinHole() {
  // A hit is cached; while the target is empty or lacks the component, the result is null and the
  // next call looks again.
  if (!_pinHole && target) _pinHole = target->Get<zvPinHoleTransition>();
  return _pinHole;
}

void zvDispatchActivationTrigger::Started() {
  avatarDetection = Owner()->Add<zvTriggerAvatarDetection>();
  avatarDetection->detectAvatarControllers = true;
  avatarDetection->onAvatarEnter.Add(this, &zvDispatchActivationTrigger::AvatarEnter);
}

void zvDispatchActivationTrigger::AvatarEnter(const Ref<zvAvatarControllerManager>& manager) {
  // Avatars without a player leave before isDispatched is touched, so they cannot use up a
  // one-shot trigger.
  if (isDispatched || !PlayerOf(manager)) return;
  if (const auto transition = pinHole()) transition->ActivateTransition();
  if (isOneShot) isDispatched = true;
}

// A phone alert.

void zvOSNotifcationTrigger::LateFrame() {
  // Checked every frame until loading is over, then bound once. The detection component has to be
  // on this object by then, since inited prevents a second look.
  if (inited || zvSceneLoading::IsLoading()) return;
  inited = true;
  const auto detection = Get<zvTriggerAvatarDetection>();
  triggerActive = static_cast<bool>(detection);
  if (detection) detection->onAvatarEnter.Add(this, &zvOSNotifcationTrigger::AvatarEnter);
}

void zvOSNotifcationTrigger::AvatarEnter(const Ref<zvAvatarControllerManager>& manager) {
  if (!triggerActive) return;
  const auto player = PlayerOf(manager);
  if (!player) return;
  // The swap is stored in the field, so a second entry finds "v3welcome", matches no branch and
  // shows the same alert. The other two codes save a flag and are then shown unchanged.
  if (message == "welcometovoveriz") {
    message = "v3welcome";
  } else if (message == "launchcodes") {
    zvSaveDataManager::SetBoolean(true, zvSaveDataManager::KEYS, "launchcodes");
  } else if (message == "magictoiletunlock") {
    zvSaveDataManager::SetBoolean(true, zvSaveDataManager::KEYS, "magicplunger");
  }
  ThrowAlert(player, message);
}

void zvOSNotifcationTrigger::ThrowAlert(const Ref<zvPlayer>& player, const std::string& alert) {
  const auto data = MakeLayerData<zvUIAlertLayerData>(player);
  data->message = alert;
  data->timed = true;
  data->duration = kAlertSeconds;
  LogInfo("DROP THE ALERT ... ! {}", alert);
  if (const auto camera = zvUICameraManager::PlayerUICamera(player)) camera->UpdateUILayer("phonealert", data);
}

// The portaloo.

void zvIsolationPortaloo::CollectObject() {
  // A call during a running sequence is dropped, not queued.
  if (!isCollecting) Start(Collect());
}

// The door stays off for about 4.1 seconds: waits of 0.1 and 1, a mist loop of 1, and a final wait
// of 2.
Routine zvIsolationPortaloo::Collect() {
  isCollecting = true;
  if (autoDoor) autoDoor->isEnabled = false;
  co_await Seconds(0.1f);
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), plopSound, 1, 1);
  co_await Seconds(1);
  if (!fartSounds.IsEmpty()) {
    const auto& fart = fartSounds[RandomRange(0, fartSounds.Count())];
    zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), fart, 1, 1);
  }
  const auto mist = fartMist ? fartMist->OwnMaterial() : nullptr;
  Vec2 offset = mist ? mist->textureOffset : Vec2(0);
  // The offset falls from 1 towards 0 over one second. With frames of 0.25 s it takes the values
  // 1, 0.75, 0.5 and 0.25, and is then put back to 1. Without mist the loop still runs, which
  // keeps the timing the same.
  for (float s = 1; s > 0; s -= Clock::Delta()) {
    offset.y = s;
    if (mist) mist->textureOffset = offset;
    co_await NextFrame();
  }
  offset.y = 1;
  if (mist) mist->textureOffset = offset;
  co_await Seconds(2);
  if (autoDoor) autoDoor->isEnabled = true;
  isCollecting = false;
}

}  // namespace game::zvInteraction

namespace game::zvInteration {

ZV_DESCRIBE(zvLightBulb, "zvInteration") { ZV_FIELDS(frogPlayer, characterInteraction, targetBody, asset); }

void zvLightBulb::Started() {
  HideObject();
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
}

void zvLightBulb::LateFrame() {
  if (!frogPlayer) return;
  if (!characterInteraction) characterInteraction = frogPlayer->characterInteraction();
  if (!characterInteraction) return;
  if (frogPlayer->GetMovementState() != zvFrogMovementState::WALKING || !characterInteraction->SensesObject()) {
    return HideObject();
  }
  ShowObject();
}

void zvLightBulb::ShowObject() {
  if (asset) asset->SetActive(true);
  // The offset follows the body's own up axis, so a tilted body carries the bulb sideways with it.
  if (targetBody) Owner()->SetPosition(targetBody->Position() + targetBody->Up() * kHeight);
}

// Repeated on each frame in which the frog is not walking or senses nothing, so lastHide ends up
// holding the last hidden frame's time.
void zvLightBulb::HideObject() {
  if (asset) asset->SetActive(false);
  lastHide = Clock::Now();
}

}  // namespace game::zvInteration
