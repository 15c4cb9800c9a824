/*
 * Burns a fuse down once and ends it in an explosion. A press in ProcessInput reaches LightFuse,
 * which starts the Burn routine; Burn then redraws the fuse through DrawFuse, pass after pass,
 * until the burnt fraction is 1. After that it silences the fizz, frees the prop from its holder
 * and calls Explode, which switches the object off.
 */
#include "game/props/controllers/dynamite_prop_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/dispatcher.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/players/player.h"
#include "game/props/prop_item.h"
#include "game/weapons/ballistics/explosion_manager.h"

namespace game {

ZV_DESCRIBE(zvDynamiteInput, "zvProps") { ZV_FIELDS(press); }
ZV_DESCRIBE(zvFuse, "zvProps") { ZV_FIELDS(pointList, position); }
ZV_DESCRIBE(zvDynamitePropController, "zvProps") {
  ZV_FIELDS(emitterManagerId, emitterId, fuses, explosionData, useMaterial, dynamiteRenderer, fuseSound, fuseDuration,
            fuseStarted);
  ZV_OPERATIONS(LightFuse);
}

// Each of the n points owns 1/n of the burn. With 4 points and p = 0.375, s is 1.5, so the spark
// is halfway between points 1 and 2. A null point in the current pair sends the spark to the last
// point instead.
Vec3 zvFuse::GetPosition(float p) const {
  const int n = pointList.Count();
  if (n == 0) return position;
  const float s = Clamp01(p) * static_cast<float>(n);
  const int i = static_cast<int>(s);
  const auto& last = pointList.Last();
  if (i < n - 1 && pointList[i] && pointList[i + 1]) {
    return Lerp(pointList[i]->Position(), pointList[i + 1]->Position(), s - static_cast<float>(i));
  }
  return last ? last->Position() : position;
}

zvDynamiteInput& zvDynamitePropController::input() {
  if (!_input) _input = std::make_shared<zvDynamiteInput>();
  return *_input;
}

void zvDynamitePropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (holstered() || !player) return;
  input().press = player->Actions->ActivateRemote.WasPressed();
  if (!input().press) return;
  LightFuse();
  input().press = false;
}

void zvDynamitePropController::LightFuse() {
  // The exchange sets the flag and reads its old value in one step, so a second call leaves before
  // it can start another Burn.
  if (std::exchange(fuseStarted, true)) return;
  // Taken before Burn starts, because DrawFuse writes the burnt amount to this copy.
  if (useMaterial && dynamiteRenderer) instanceMaterial = dynamiteRenderer->OwnMaterial();
  zvDispatcher::Invoke(StartTask(*this, Burn()));
}

Routine zvDynamitePropController::Burn() {
  const float start = Clock::Now();
  if (fuseSound) {
    fuseSound->volume = zvMusicChannelManager::SoundCalculateSpaceVolume(Owner()->Position(), kSoundRange);
    fuseSound->Play();
  }
  bool out = false;
  while (!out) {
    // With the default 6 seconds, 1.5 seconds after lighting gives 0.25.
    const float p = Clamp01((Clock::Now() - start) / fuseDuration);
    if (fuseSound)
      fuseSound->volume = zvMusicChannelManager::SoundCalculateSpaceVolume(Owner()->Position(), kSoundRange);
    DrawFuse(p);
    // Tested after drawing, so the fully burnt state is shown for one pass before the explosion.
    out = p >= 1;
    co_await Milliseconds(kPassMilliseconds);
  }
  if (fuseSound) fuseSound->Stop();
  // The holder lets go before Explode deactivates the object.
  if (prop) prop->ReleaseObject();
  Explode();
}

void zvDynamitePropController::DrawFuse(float p) {
  if (useMaterial && instanceMaterial) instanceMaterial->SetFloat(kBurntAmount, p);
  for (const zvFuse& fuse : fuses) {
    if (fuse.pointList.IsEmpty()) continue;
    zvEmitterManager::Emit(emitterManagerId, emitterId, fuse.GetPosition(p), kIdentity);
  }
}

void zvDynamitePropController::Explode() {
  LogInfo("EXPLODE DYNOMITE");
  zvExplosionManager::Explode(explosionData, Owner()->Position(), kIdentity, -1);
  Owner()->SetActive(false);
}

}  // namespace game
