/*
 * Switches a vehicle's engine sound on at once and off after a delay that a new start can cancel.
 * `engineOn` stays true during the wait, and `isStopping` is the flag by which `StartEngine` and
 * the waiting task talk; subclasses supply the looping sound.
 */
#include "game/vehicles/systems/ignition_tool.h"

#include "engine/audio/audio_clip.h"

#include "game/environment/sound/music_channel_manager.h"
#include "game/vehicles/car/vehicle_audio.h"
#include "game/vehicles/car/vehicle_controller.h"

namespace game {
namespace {

constexpr std::string_view kEngineTemplate = "engine";

}  // namespace

ZV_DESCRIBE(zvIgnitionTool, "zvVehicle") {
  ZV_FIELDS(startMotorSound, stopMotorSound);
  ZV_OPERATIONS(StartEngine, StopEngine);
}

ZV_DESCRIBE(zvVehicleIgnitionTool, "zvVehicle") {}
ZV_DESCRIBE(zvBoatIgnitionTool, "zvVehicle") {}
ZV_DESCRIBE(zvLanderIgnitionTool, "zvVehicle") {}
ZV_DESCRIBE(zvSegwayIgnitionTool, "zvVehicle") {}

void zvIgnitionTool::StartEngine() {
  if (!engineOn) {
    engineOn = true;
    StartAudio();
  }
  // Cancelling a pending stop skips the starter sound, since the engine never went quiet.
  if (!isStopping && startMotorSound) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), startMotorSound, 1, 1, kEngineTemplate);
  }
  isStopping = false;
}

void zvIgnitionTool::StopEngine(float delay) {
  if (engineOn) StartTask(*this, FadeStopEngine(delay));
}

Routine zvIgnitionTool::FadeStopEngine(float delay) {
  isStopping = true;
  co_await Seconds(delay);
  // Read again after the wait: a start in between has cleared the flag, and the engine then runs
  // on.
  if (isStopping) {
    engineOn = false;
    StopAudio();
    if (stopMotorSound) {
      zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), stopMotorSound, 1, 1, kEngineTemplate);
    }
  }
  isStopping = false;
}

void zvVehicleIgnitionTool::StartUp() {
  m_vehicle = Get<VehicleController>();
  m_vehicle_audio = Get<VehicleAudio>();
  // Silences the engine, to match `engineOn` starting false.
  StopAudio();
}

void zvVehicleIgnitionTool::StartAudio() {
  if (m_vehicle_audio) m_vehicle_audio->StartEngineSounds();
}

void zvVehicleIgnitionTool::StopAudio() {
  if (m_vehicle_audio) m_vehicle_audio->StopEngineSounds();
}

}  // namespace game
