#pragma once

#include "game/prelude.h"
#include "game/vehicles/systems/ignition_tool.h"

namespace game {

class PM_BaseAirplane_Input;

/// The airplane's engine: an idle loop, and a full-throttle loop that grows louder and higher as the throttle opens.
class PM_Airplane_Audio : public Component {
  ZV_TYPE(PM_Airplane_Audio, Component);

 public:
  static constexpr float kRange = 90;  ///< Metres over which it fades.

  Ref<PM_BaseAirplane_Input> input;
  Ref<AudioSource> idleSource;
  Ref<AudioSource> fullThrottleSource;
  float maxPitchValue = 1.2f;
  float finalVolumeValue = 0;
  float finalPitchValue = 1;
  bool engineOn = true;
  float engineVolume = 0;

  virtual void HandleAudio();
  void StartEngineSounds() { engineOn = true; }
  void StopEngineSounds() { engineOn = false; }
  void StopAllAudioSources();
  static void StopAudio(const Ref<AudioSource>& source);

 protected:
  void Created() override;
  void Frame() override;
  void Disabled() override { StopAllAudioSources(); }
};

/// The biplane's ignition: it switches the engine sound.
class zvBiPlaneIgnitionTool : public zvIgnitionTool {
  ZV_TYPE(zvBiPlaneIgnitionTool, zvIgnitionTool);

 public:
  Ref<PM_Airplane_Audio> airplane_audio;

  void StartAudio() override {
    if (airplane_audio) airplane_audio->engineOn = true;
  }
  void StopAudio() override {
    if (airplane_audio) airplane_audio->engineOn = false;
  }

 protected:
  void Created() override { StopAudio(); }
};

}  // namespace game
