/*
 * Turns a camera's height into condition flags, and decides which effects it is measured against.
 * The manager runs its list of effects over a camera, while the mood component does the same each
 * frame for the moods that are switched on. Both go through UpdateEffectStatus, which writes to
 * the zvFrogCameraEffects it is given. StartEffect is a separate path: it enables the colour
 * volume for a time and touches no flags.
 */
#include "game/environment/effects/frog_camera_effects.h"

#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(zvFrogCameraEffect, "") { ZV_FIELDS(effect, axis, duration, useDistortion); }

ZV_DESCRIBE(zvFrogCameraEffects, "") {
  ZV_FIELDS(sinH, angFactor, underWaterDistortionAngle, effectsManager, isUnderwater, isUnderground, isHighAltitude,
            useUnderWaterDistortion, activated);
  ZV_OPERATIONS(KillFrog);
}

ZV_DESCRIBE(zvFrogCameraEffectsManager, "") { ZV_FIELDS(deathEffect, effects); }

ZV_DESCRIBE(zvFrogEffectMood, "") {
  ZV_FIELDS(failedMood, bustedMood, rewardMood, effects, isFailedMood, isBustedMood, isRewardMood);
  ZV_OPERATIONS(BeginReward, BeginBusted, BeginFailed, EndMoods);
}

ZV_DESCRIBE(zvFrogOverrideCameraRenderEffect, "zvEffects") { ZV_FIELDS(requestBloom); }

ZV_DESCRIBE(zvFrogEffectTakeOver, "") {}

// An effect.

void zvFrogCameraEffect::UpdateEffectStatus(zvFrogCameraEffects& cameraEffects) {
  const float height = cameraEffects.Owner()->Position().y;
  switch (effect) {
    // With the surface at 10 and the camera at 7 the depth is 3. Above the surface it is 0, which
    // clears the water flags, so among several water effects the last one evaluated decides.
    case CAM_EFFECT_TYPE::WaterLevel: cameraEffects.UpdateWaterDepth(*this, std::max(0.0f, axis - height)); break;
    case CAM_EFFECT_TYPE::SkyLevel: cameraEffects.isHighAltitude = std::max(0.0f, height - axis) > 0; break;
    case CAM_EFFECT_TYPE::Event:
    // These kinds do not depend on height and leave the flags as they are.
    case CAM_EFFECT_TYPE::UnderGround: break;
  }
}

Routine zvFrogCameraEffect::StartEffect(Ref<SceneObject> proxy, float seconds) {
  // Stays on the effect, so later starts without a time use it too.
  duration = seconds;
  return StartEffect(std::move(proxy));
}

Routine zvFrogCameraEffect::StartEffect(Ref<SceneObject> proxy) {
  if (!proxy) co_return;
  // The camera is inside the volume for as long as the volume grades.
  SetEnabled(true);
  co_await Seconds(duration);
  SetEnabled(false);
}

// A camera's conditions.

void zvFrogCameraEffects::Started() {
  effectsManager = FindInScenes<zvFrogCameraEffectsManager>();
  if (effectsManager) {
    activated = true;
    sinH = 0;
  }
}

void zvFrogCameraEffects::UpdateWaterDepth(const zvFrogCameraEffect& water, float depth) {
  if (depth > 0) {
    useUnderWaterDistortion = water.useDistortion;
    isUnderwater = true;
    // Sent at each evaluation under water, not just on the way in, so whatever answers it must
    // bear repeats.
    Owner()->Send("ActivateBinary", {}, IfUnheard::Ignore);
  } else {
    useUnderWaterDistortion = false;
    isUnderwater = false;
  }
}

void zvFrogCameraEffects::KillFrog() {
  if (!effectsManager || !effectsManager->deathEffect) return;
}

void zvFrogCameraEffectsManager::CheckGlobalCameraEffects(zvFrogCameraEffects& cameraEffects) {
  // Walks a copy, so that a change to `effects` during an evaluation does not upset the loop.
  for (const auto& effect : List<Ref<zvFrogCameraEffect>>(effects)) {
    if (effect) effect->UpdateEffectStatus(cameraEffects);
  }
}

// Moods.

bool* zvFrogEffectMood::FlagOf(std::string_view mood) {
  if (mood == "reward") return &isRewardMood;
  if (mood == "busted") return &isBustedMood;
  if (mood == "failed") return &isFailedMood;
  return nullptr;
}

void zvFrogEffectMood::BeginMood(const Ref<SceneObject>& camera, std::string_view mood) {
  BeginMood(camera ? camera->Get<zvFrogCameraEffects>() : nullptr, mood);
}

void zvFrogEffectMood::BeginMood(const Ref<zvFrogCameraEffects>& cameraEffects, std::string_view mood) {
  // Replaced even when the mood is unknown or the camera has no effects. With null here, Frame
  // evaluates nothing, though flags set earlier stay on.
  effects = cameraEffects;
  bool* flag = FlagOf(mood);
  if (effects && flag) *flag = true;
}

void zvFrogEffectMood::EndMood(const Ref<zvFrogCameraEffects>& cameraEffects, std::string_view mood) {
  // The flags belong to this component and not to a camera, so ending a mood for one camera ends
  // it whichever camera began it.
  bool* flag = FlagOf(mood);
  if (cameraEffects && flag) *flag = false;
}

void zvFrogEffectMood::EndMoods(const Ref<SceneObject>& camera) {
  if (!camera) return;
  effects = camera->Get<zvFrogCameraEffects>();
  for (const auto* mood : {"reward", "busted", "failed"}) {
    // FlagOf knows these three names, so its result can be read directly; a name added to this
    // list needs a flag there first.
    if (*FlagOf(mood)) EndMood(effects, mood);
  }
}

void zvFrogEffectMood::Frame() {
  const std::pair<bool, Ref<zvFrogCameraEffect>> moods[] = {
      {isFailedMood, failedMood}, {isBustedMood, bustedMood}, {isRewardMood, rewardMood}};
  // Several moods may be on together. They run as failed, busted, reward, so the reward mood has
  // the last word on a flag they share.
  for (const auto& [on, mood] : moods) {
    if (on && effects && mood) mood->UpdateEffectStatus(*effects);
  }
}

// The override.

void zvFrogOverrideCameraRenderEffect::BeginEffect(const Ref<zvFrogPlayer>& frog) {
  if (frog) frog->BeginOverrideEffect(this);
}

void zvFrogOverrideCameraRenderEffect::EndEffect(const Ref<zvFrogPlayer>& frog) {
  if (frog) frog->EndOverrideEffect(this);
}

}  // namespace game
