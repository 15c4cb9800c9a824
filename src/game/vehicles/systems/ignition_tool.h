#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace game {

class VehicleAudio;
class VehicleController;

/// A vehicle's engine switch: its seat turns it on as the avatar sits down, and off a while after it leaves.
class zvIgnitionTool : public zvAvatarControllable {
  ZV_TYPE(zvIgnitionTool, zvAvatarControllable);

 public:
  Ref<AudioClip> startMotorSound;
  Ref<AudioClip> stopMotorSound;
  bool engineOn = false;
  bool isStopping = false;  ///< A delayed stop is waiting.

  virtual void StopAudio() {}
  virtual void StartAudio() {}
  virtual void StartEngine();
  /// Seconds later, unless `StartEngine` comes first.
  virtual void StopEngine(float delay);

 protected:
  void Started() override { StartUp(); }
  /// Finds the vehicle's sound, once, as the component starts.
  virtual void StartUp() {}

 private:
  Routine FadeStopEngine(float delay);
};

/// The ignition of a car: it switches the car's engine sounds.
class zvVehicleIgnitionTool : public zvIgnitionTool {
  ZV_TYPE(zvVehicleIgnitionTool, zvIgnitionTool);

 public:
  Ref<VehicleController> m_vehicle;
  Ref<VehicleAudio> m_vehicle_audio;

  void StartAudio() override;
  void StopAudio() override;

 protected:
  void StartUp() override;
};

// TODO(vehicles): the boat, lander and segway ignitions (`zvBoatIgnitionTool`, `zvLanderIgnitionTool`,
// `zvSegwayIgnitionTool`) come with those vehicles' audio.

}  // namespace game
