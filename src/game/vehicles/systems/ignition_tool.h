#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"
#include "game/vehicles/systems/vehicle_audio_player.h"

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

/// The ignition of a boat, a lander or a segway: it starts and ends the engine sound of that kind of player.
template <class Player>
class zvAudioPlayerIgnitionTool : public zvIgnitionTool {
 public:
  Ref<Player> audio;

  void StartAudio() override {
    if (audio) audio->StartEngineAudio();
  }
  void StopAudio() override {
    if (audio) audio->EndEngineAudio();
  }

 protected:
  void StartUp() override {
    audio = this->template Get<Player>();
    StopAudio();
  }
};

class zvBoatIgnitionTool : public zvAudioPlayerIgnitionTool<zvBoatVehicleAudio> {
  ZV_TYPE(zvBoatIgnitionTool, zvIgnitionTool);
};

class zvLanderIgnitionTool : public zvAudioPlayerIgnitionTool<zvLanderSystemVehicleAudio> {
  ZV_TYPE(zvLanderIgnitionTool, zvIgnitionTool);
};

class zvSegwayIgnitionTool : public zvAudioPlayerIgnitionTool<zvSegwayVehicleAudio> {
  ZV_TYPE(zvSegwayIgnitionTool, zvIgnitionTool);
};

}  // namespace game
