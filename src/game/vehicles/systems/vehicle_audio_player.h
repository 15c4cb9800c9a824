#pragma once

#include "game/prelude.h"

namespace engine {
class ShipController;
}  // namespace engine

namespace game {

class zvFantomDroneVehicle;
class zvHelicopterSystem;
class zvLanderSystem;
class zvSegwaySystem;

/// One looped sound of a vehicle, found by its name.
class zvVehicleAudio : public Record {
  ZV_TYPE(zvVehicleAudio, Record);

 public:
  std::string name = "default";
  Ref<AudioSource> source;
  float sourceVolume = 1;   ///< Its own loudness.
  float vehicleVolume = 0;  ///< The vehicle's distance factor, written by its player every frame.
  bool looped = true;

  /// Starts the sound once it is loud enough to hear, and never stops it for being quiet.
  void UpdateAudio(float volume);
  void UpdateAudio(float volume, float pitch);
  void Stop();
};

/// Plays a vehicle's looped sounds, quieter the farther it is from every camera.
class zvVehicleAudioPlayer : public Component {
  ZV_TYPE(zvVehicleAudioPlayer, Component);

 public:
  /// The distance over which every vehicle fades out.
  static constexpr float kRange = 90;

  List<std::shared_ptr<zvVehicleAudio>> audioList;
  Ref<AudioSource> audioClipTemplate;  ///< Copied for each one-shot sound.
  float vehicleVolume = 0;
  float vehicleRange = kRange;  ///< Unused: every vehicle fades over `kRange`.
  bool inited = false;
  bool ended = false;  ///< The engine is off.

  bool soundActive() const { return _soundActive; }
  void Init();
  virtual void Initalize();
  virtual void StartEngineAudio() { ended = false; }
  virtual void EndEngineAudio() { ended = true; }
  /// Silences it for good, as when the vehicle breaks.
  virtual void EndAudio();
  virtual void StopAllAudioSources();
  virtual void ProcessSpacialVolumeAudioSources();
  std::shared_ptr<zvVehicleAudio> GetVehicleAudioByName(std::string_view name) const;
  void PlayOneTime(const Ref<AudioClip>& clip, const Vec3& position, float volume, float pitch);

 protected:
  void Started() override { Init(); }
  void Frame() override { UpdateAudio(); }
  virtual void UpdateAudio();
  void SetSoundActive(bool active) { _soundActive = active; }

 private:
  bool _soundActive = false;
};

/// A boat's engine, louder with its thrust.
class zvBoatVehicleAudio : public zvVehicleAudioPlayer {
  ZV_TYPE(zvBoatVehicleAudio, zvVehicleAudioPlayer);

 public:
  Ref<ShipController> shipController;  ///< Found among the children when empty.
  std::shared_ptr<zvVehicleAudio> engineAudio;
  float thrustMagnitude = 20;

  void Initalize() override;
  void EndEngineAudio() override;

 protected:
  void UpdateAudio() override;
};

/// A drone, whose player keeps only the distance factor current.
class zvDroneVehicleAudio : public zvVehicleAudioPlayer {
  ZV_TYPE(zvDroneVehicleAudio, zvVehicleAudioPlayer);

 public:
  Ref<zvFantomDroneVehicle> drone;
  std::shared_ptr<zvVehicleAudio> engineAudio;

  void Initalize() override;
  void EndAudio() override;
};

/// A lander's thrusters, on or off.
class zvLanderSystemVehicleAudio : public zvVehicleAudioPlayer {
  ZV_TYPE(zvLanderSystemVehicleAudio, zvVehicleAudioPlayer);

 public:
  Ref<zvLanderSystem> lander;
  std::shared_ptr<zvVehicleAudio> engineAudio;  ///< As authored: it is not looked up by name.

  void EndEngineAudio() override;

 protected:
  void UpdateAudio() override;
};

/// A segway's motor, as loud and as high as the segway says.
class zvSegwayVehicleAudio : public zvVehicleAudioPlayer {
  ZV_TYPE(zvSegwayVehicleAudio, zvVehicleAudioPlayer);

 public:
  Ref<zvSegwaySystem> segway;  ///< Found among the children when empty.
  std::shared_ptr<zvVehicleAudio> engineAudio;

  void Initalize() override;
  void EndEngineAudio() override;

 protected:
  void UpdateAudio() override;
};

/// A helicopter, which has no ignition: its engine sounds from the start, as loud as the main rotor is fast, and a
/// warning sounds while either rotor is broken.
class zvHelicopterVehicleAudio : public zvVehicleAudioPlayer {
  ZV_TYPE(zvHelicopterVehicleAudio, zvVehicleAudioPlayer);

 public:
  Ref<AudioClip> breakBlades;  ///< Authored; not played here.
  std::shared_ptr<zvVehicleAudio> engineAudio;
  std::shared_ptr<zvVehicleAudio> warningAudio;
  Ref<zvHelicopterSystem> helicopterSystem;  ///< This object's, when not set.

  void Initalize() override;
  void EndAudio() override;

 protected:
  void UpdateAudio() override;
};

}  // namespace game
