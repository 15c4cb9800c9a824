#pragma once

#include <cmath>

#include "engine/math/random.h"
#include "game/prelude.h"

namespace game::Trelvane {

class CarSettings;
class CarVisuals;

/// Sounds an older car: an engine through a simulated gearbox, its extra layer, the transmission, the speed, tyre skid,
/// off-road rolling, suspension bumps, body drag, impacts and scratches, all faded by the distance to the cameras.
class CarSound : public Component {
  ZV_TYPE(CarSound, Component);

 public:
  static constexpr float kHearingRange = 90;  ///< Metres from the nearest camera at which a car falls silent.

  // Engine.
  Ref<AudioSource> EngineAudio;
  float engineIdleRPM = 600, engineGearDownRPM = 3000, engineGearUpRPM = 5000, engineMaxRPM = 6000;
  int gearCount = 5;
  float transmissionRatio = 13.6f;
  float engineGearUpSpeed = 5, engineGearDownSpeed = 20;  ///< Share of the gap closed in a second.
  float engineAudioIdlePitch = 0.6f, engineAudioMaxPitch = 3.5f;
  float engineAudioIdleVolume = 0.4f, engineAudioMaxVolume = 0.55f;
  // Engine extra layer.
  Ref<AudioSource> EngineExtraAudio;
  float engineExtraMinRPM = 4000, engineExtraMaxRPM = 5600;
  float engineExtraMinPitch = 0.8f, engineExtraMaxPitch = 1.5f;
  float engineExtraMinVolume = 0.1f, engineExtraMaxVolume = 1;
  // Transmission.
  Ref<AudioSource> TransmissionAudio;
  float transmissionMinRPM = 4000, transmissionMaxRPM = 12000;
  float transmissionMinPitch = 0.5f, transmissionMaxPitch = 1.6f;
  float transmissionMinVolume = 0.1f, transmissionMaxVolume = 0.8f;
  // Speed, in metres per second.
  Ref<AudioSource> VelocityAudio;
  float velocityMin = 3, velocityMax = 30;
  float velocityMinPitch = 0.5f, velocityMaxPitch = 1;
  float velocityMinVolume = 0, velocityMaxVolume = 0.4f;
  // Skid.
  Ref<AudioSource> SkidAudio;
  float skidMin = 0.2f, skidMax = 1, skidMaxVolume = 1, skidMinPitch = 1, skidMaxPitch = 0.9f;
  // Off-road.
  Ref<AudioSource> OffroadAudio;
  float offroadSilent = 0.02f, offroadMin = 1, offroadMax = 10;
  float offroadMinPitch = 0.3f, offroadMaxPitch = 1.5f;
  float offroadMinVolume = 0.3f, offroadMaxVolume = 0.8f;
  // Wheel bump, by the suspension's force in newtons.
  Ref<AudioClip> WheelBumpAudio;
  float bumpMinForce = 4000, bumpMaxForce = 18000;
  float bumpMinVolume = 0.2f, bumpMaxVolume = 0.6f;
  // Body drag, in metres per second.
  Ref<AudioSource> BodyDragAudio, BodyDragOffroadAudio;
  float dragSilent = 0.01f, dragMin = 2, dragMax = 20;
  float dragMinPitch = 0.9f, dragMaxPitch = 1;
  float dragMinVolume = 0.9f, dragMaxVolume = 1;
  // Impact, in metres per second.
  Ref<AudioClip> BodyImpactAudio, BodyImpactOffroadAudio;
  float impactMin = 0.1f, impactMax = 10;
  float impactMinPitch = 0.3f, impactMaxPitch = 0.6f, impactRandomPitch = 0.1f;
  float impactMinVolume = 0.8f, impactMaxVolume = 1, impactRandomVolume = 0.1f;
  // Scratch.
  Ref<AudioClip> BodyScratchAudio;
  float scratchMin = 2, scratchRandom = 0.02f, scratchInterval = 0.2f;
  float scratchMinPitch = 0.7f, scratchMaxPitch = 1.1f;
  float scratchMinVolume = 0.9f, scratchMaxVolume = 1;

  // State.
  float m_lastScratchTime = 0;
  int currentGear = 0;        ///< -1 reverse, 0 neutral, 1 and up.
  float transmissionRPM = 0;  ///< Revolutions a minute.
  float engineRPM = 0;
  float skidValue = 0;
  float offroadValue = 0;
  Ref<CarVisuals> m_CarVisuals;
  Ref<CarSettings> m_CarSettings;
  int m_lastGear = 0;
  float m_engineDamp = 5;
  float carVolume = 0;  ///< 0 to 1, by the distance to the cameras.

  void ProcessContinuousAudio(const Ref<AudioSource>& source, float value, float min, float max, float minPitch,
                              float maxPitch, float minVolume, float maxVolume);
  void ProcessSpeedBasedAudio(const Ref<AudioSource>& source, float value, float silent, float min, float max,
                              float silentPitch, float minPitch, float maxPitch, float minVolume, float maxVolume);
  void ProcessWheelBumpAudio(float suspensionStress, const Ref<SceneObject>& suspensionPoint);
  void PlayOneTime(const Ref<AudioClip>& clip, const Vec3& position, float volume, float pitch = 1);

  /// The gear and the engine speed that the gearbox aims at, for a driven wheels' spin in radians per second.
  struct Gearing {
    int gear = 0;
    float transmissionRPM = 0;
    float targetRPM = 0;
  };
  Gearing Gearbox(float wheelSpin) const {
    return GearboxAt(wheelSpin * kRadiansToRpm * transmissionRatio, std::abs(wheelSpin) >= 1);
  }
  /// The same from the transmission's revolutions a minute, and whether the driven wheels turn at all.
  Gearing GearboxAt(float transmissionRPM, bool turning) const;
  static constexpr float kRadiansToRpm =
      57.29578f / 6;  ///< Radians a second to revolutions a minute, as the car reckons.

 protected:
  void Created() override { _chance = Random(std::hash<std::string>{}(Owner()->Label())); }
  void Enabled() override;
  void Frame() override;

 private:
  Random _chance;  ///< Its own, for the impacts' and scratches' variety.
};

}  // namespace game::Trelvane
