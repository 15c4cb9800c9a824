#pragma once

#include "engine/render/color_volume.h"
#include "game/prelude.h"

namespace game {

class zvFrogCameraEffects;
class zvFrogPlayer;

ZV_ENUM(CAM_EFFECT_TYPE, WaterLevel, SkyLevel, Event, UnderGround);

/// A level in the world that changes how a frog's camera sees: a water surface or the start of the sky.
///
/// It is also a colour volume, which a camera enters for `duration` seconds when the effect is started.
class zvFrogCameraEffect : public ColorVolume {
  ZV_TYPE(zvFrogCameraEffect, ColorVolume);

 public:
  CAM_EFFECT_TYPE effect = CAM_EFFECT_TYPE::WaterLevel;
  float axis = 0;      ///< Metres: the height of the water or of the sky.
  float duration = 1;  ///< Seconds.
  bool useDistortion = true;

  /// Sets the camera's flags by its height against `axis`.
  void UpdateEffectStatus(zvFrogCameraEffects& cameraEffects);
  /// Grades the proxy's view for `duration` seconds; nothing without a proxy.
  Routine StartEffect(Ref<SceneObject> proxy, float seconds);
  Routine StartEffect(Ref<SceneObject> proxy);
};

/// The screen conditions of one frog's camera: under water, under ground, high up.
class zvFrogCameraEffects : public Component {
  ZV_TYPE(zvFrogCameraEffects, Component);

 public:
  float sinH = 0;
  float angFactor = 0;
  float underWaterDistortionAngle = 30;  ///< Degrees.
  Ref<class zvFrogCameraEffectsManager> effectsManager;
  bool isUnderwater = false;
  bool isUnderground = false;
  bool isHighAltitude = false;
  bool useUnderWaterDistortion = false;
  bool activated = false;

  /// Under water at any depth above 0, which also tells the camera object "ActivateBinary".
  void UpdateWaterDepth(const zvFrogCameraEffect& water, float depth);
  void UpdateAltitude(const zvFrogCameraEffect& /*height*/, float altitude) { isHighAltitude = altitude > 0; }
  void EnterVolume(const Ref<zvFrogCameraEffect>& /*effect*/) {}
  void ExitVolume(const Ref<zvFrogCameraEffect>& /*effect*/) {}
  /// Only looks for the death effect: a death changes nothing on the screen.
  void KillFrog();

 protected:
  void Started() override;
};

/// The scene's camera effects, which every frog camera is evaluated against.
class zvFrogCameraEffectsManager : public Component {
  ZV_TYPE(zvFrogCameraEffectsManager, Component);

 public:
  Ref<zvFrogCameraEffect> deathEffect;
  List<Ref<zvFrogCameraEffect>> effects;

  void CheckGlobalCameraEffects(zvFrogCameraEffects& cameraEffects);
};

/// The reward, busted and failed moods, which the activities' messages switch on and off.
class zvFrogEffectMood : public Component {
  ZV_TYPE(zvFrogEffectMood, Component);

 public:
  Ref<zvFrogCameraEffect> failedMood;
  Ref<zvFrogCameraEffect> bustedMood;
  Ref<zvFrogCameraEffect> rewardMood;
  Ref<zvFrogCameraEffects> effects;  ///< Of the camera that the last message named.
  bool isFailedMood = false;
  bool isBustedMood = false;
  bool isRewardMood = false;

  void BeginReward(const Ref<SceneObject>& camera) { BeginMood(camera, "reward"); }
  void BeginBusted(const Ref<SceneObject>& camera) { BeginMood(camera, "busted"); }
  void BeginFailed(const Ref<SceneObject>& camera) { BeginMood(camera, "failed"); }
  void EndMoods(const Ref<SceneObject>& camera);
  void BeginMood(const Ref<SceneObject>& camera, std::string_view mood);
  void BeginMood(const Ref<zvFrogCameraEffects>& cameraEffects, std::string_view mood);
  void EndMood(const Ref<zvFrogCameraEffects>& cameraEffects, std::string_view mood);

 protected:
  void Frame() override;

 private:
  bool* FlagOf(std::string_view mood);
};

/// A render effect that a carried item hands to its frog. The frog keeps it, and nothing draws it.
class zvFrogOverrideCameraRenderEffect : public ColorVolume {
  ZV_TYPE(zvFrogOverrideCameraRenderEffect, ColorVolume);

 public:
  bool requestBloom = false;

  void BeginEffect(const Ref<zvFrogPlayer>& frog);
  void EndEffect(const Ref<zvFrogPlayer>& frog);
};

/// Marks a frog camera that an effect has taken over.
class zvFrogEffectTakeOver : public Component {
  ZV_TYPE(zvFrogEffectTakeOver, Component);
};

}  // namespace game
