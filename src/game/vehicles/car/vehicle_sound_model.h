#pragma once

#include "game/prelude.h"

namespace game {

struct WheelData;

/// The engine and its gearbox, as heard.
struct VehicleSoundEngine {
  ZV_STRUCT(VehicleSoundEngine);
  Ref<AudioSource> audioSource;
  float idleRpm = 600;
  float idlePitch = 0.25f;
  float idleVolume = 0.4f;
  float maxRpm = 6000;
  float maxPitch = 1.5f;
  float maxVolume = 0.6f;
  float throttleRpmBoost = 500;
  float throttleVolumeBoost = 0.4f;
  float wheelsToEngineRatio = 16;
  int gears = 5;
  float gearDownRpm = 2500;
  float gearUpRpm = 5000;
  float gearUpRpmRate = 5;
  float gearDownRpmRate = 6;
  float volumeChangeRateUp = 48;
  float volumeChangeRateDown = 16;
};

/// The turbo's whistle and dump, and the transmission's whine.
struct VehicleSoundEngineExtras {
  ZV_STRUCT(VehicleSoundEngineExtras);
  Ref<AudioSource> turboAudioSource;
  float turboMinRpm = 3500;
  float turboMaxRpm = 5500;
  float turboMinPitch = 0.8f;
  float turboMaxPitch = 1.5f;
  float turboMaxVolume = 1;
  bool turboRequiresThrottle = true;
  Ref<AudioClip> turboDumpClip;
  float turboDumpMinRpm = 5000;
  float turboDumpMinInterval = 2;
  float turboDumpMinThrottleTime = 0.3f;
  float turboDumpVolume = 0.5f;
  Ref<AudioSource> transmissionAudioSource;
  float transmissionMaxRatio = 0.9f;
  float transmissionMinPitch = 0.2f;
  float transmissionMaxPitch = 1.1f;
  float transmissionMinVolume = 0.1f;
  float transmissionMaxVolume = 0.2f;
};

/// Skids, rolling off the road, and bumps.
struct VehicleSoundWheels {
  ZV_STRUCT(VehicleSoundWheels);
  Ref<AudioSource> skidAudioSource;
  float skidMinSlip = 2;
  float skidMaxSlip = 7;
  float skidMinPitch = 0.9f;
  float skidMaxPitch = 0.8f;
  float skidMaxVolume = 0.75f;
  Ref<AudioSource> offroadAudioSource;
  float offroadMinSpeed = 1;
  float offroadMaxSpeed = 20;
  float offroadMinPitch = 0.3f;
  float offroadMaxPitch = 2.5f;
  float offroadMinVolume = 0.3f;
  float offroadMaxVolume = 0.6f;
  Ref<AudioClip> bumpAudioClip;
  float bumpMinForceDelta = 2000;  ///< Newtons of change in a step.
  float bumpMaxForceDelta = 18000;
  float bumpMinVolume = 0.2f;
  float bumpMaxVolume = 0.6f;
};

/// Knocks against things.
struct VehicleSoundImpacts {
  ZV_STRUCT(VehicleSoundImpacts);
  Ref<AudioClip> hardImpactAudioClip;
  Ref<AudioClip> softImpactAudioClip;
  float minSpeed = 0.1f;
  float maxSpeed = 10;
  float minPitch = 0.3f;
  float maxPitch = 0.6f;
  float randomPitch = 0.2f;
  float minVolume = 0.7f;
  float maxVolume = 1;
  float randomVolume = 0.2f;
};

/// Scraping along things.
struct VehicleSoundDrags {
  ZV_STRUCT(VehicleSoundDrags);
  Ref<AudioSource> hardDragAudioSource;
  Ref<AudioSource> softDragAudioSource;
  float minSpeed = 2;
  float maxSpeed = 20;
  float minPitch = 0.6f;
  float maxPitch = 0.8f;
  float minVolume = 0.8f;
  float maxVolume = 1;
  Ref<AudioClip> scratchAudioClip;
  float scratchRandomThreshold = 0.02f;
  float scratchMinSpeed = 2;
  float scratchMinInterval = 0.2f;
  float scratchMinPitch = 0.7f;
  float scratchMaxPitch = 1.1f;
  float scratchMinVolume = 0.9f;
  float scratchMaxVolume = 1;
};

/// The rush of air.
struct VehicleSoundWind {
  ZV_STRUCT(VehicleSoundWind);
  Ref<AudioSource> windAudioSource;
  float minSpeed = 3;
  float maxSpeed = 30;
  float minPitch = 0.5f;
  float maxPitch = 1;
  float maxVolume = 0.5f;
};

/// What the sound remembers of one wheel.
struct VehicleSoundWheelData {
  float lastDownforce = 0;
  float lastWheelBumpTime = 0;
};

/// What a vehicle's physics tells its sound, once a frame.
struct VehicleSoundReading {
  const List<WheelData>* wheels = nullptr;
  List<float> driveWheelSpins;  ///< Radians a second, of each driven wheel.
  float throttle = 0;
  Vec3 bodyVelocity{0};
  Vec3 localDragVelocity{0};
  Vec3 localDragPosition{0};
  bool isHardDrag = true;
  bool paused = false;
};

/// The sound of a wheeled vehicle: engine with a simulated gearbox, turbo, transmission, skids, rolling off the road,
/// scrapes, wind, bumps and knocks. Each kind of vehicle tells it what its physics did.
class VehicleSoundModel : public Component {
  ZV_TYPE(VehicleSoundModel, Component);

 public:
  Ref<AudioSource> audioClipTemplate;  ///< Unused: one-shots go through the sound channels.
  VehicleSoundEngine engine;
  VehicleSoundEngineExtras engineExtras;
  VehicleSoundWheels wheels;
  VehicleSoundImpacts impacts;
  VehicleSoundDrags drags;
  VehicleSoundWind wind;
  float skidRatioChangeRate = 40;
  float offroadSpeedChangeRate = 20;
  float offroadCutoutSpeed = 0.02f;
  float dragCutoutSpeed = 0.01f;
  float turboRatioChangeRate = 8;
  float wheelsRpmChangeRateLimit = 400;
  bool engineOn = true;
  float carVolume = 0;  ///< By the distance to the nearest camera.

  int simulatedGear() const { return m_gear; }
  float simulatedEngineRpm() const { return m_engineRpm; }

  struct Gear {
    int gear = 0;  ///< 0 at rest, -1 backwards.
    float targetRpm = 0;
  };
  /// The gear that the simulated gearbox is in at that wheel rpm, and the engine rpm that it heads for.
  static Gear SimulatedGear(const VehicleSoundEngine& engine, float wheelsRpm);

  void StartEngineSounds() { engineOn = true; }
  void StopEngineSounds() { engineOn = false; }
  void StopAllAudioSources();

 protected:
  void Enabled() override;
  void Disabled() override { StopAllAudioSources(); }
  void Frame() override;
  void PhysicsStep() override;

  virtual VehicleSoundReading Read() const = 0;
  /// For the impact sound: the averaged knock, in the vehicle's space.
  void PlayImpact(const Vec3& localPosition, const Vec3& localVelocity, bool isHard);

 private:
  void UpdateEngine(const VehicleSoundReading& reading);
  void UpdateEngineExtras(const VehicleSoundReading& reading);
  void UpdateDrag(const VehicleSoundReading& reading);
  void UpdateWind(const VehicleSoundReading& reading);
  void UpdateTires(const VehicleSoundReading& reading);
  void PlayOneShot(const Ref<AudioClip>& clip, const Vec3& position, float volume, float pitch = 1) const;

  float m_engineRpm = 0;
  float m_engineThrottleRpm = 0;
  float m_engineRpmDamp = 0;
  float m_wheelsRpm = 0;
  int m_gear = 0;
  int m_lastGear = 0;
  float m_skidRatio = 0;
  float m_offroadSpeed = 0;
  float m_lastScratchTime = 0;
  float m_turboRatio = 0;
  float m_lastTurboDumpTime = 0;
  float m_lastThrottleInput = 0;
  float m_lastThrottlePressedTime = 0;
  List<VehicleSoundWheelData> m_audioData;
};

}  // namespace game
