#include "game/vehicles/systems/vehicle_audio_player.h"

namespace game {

ZV_DESCRIBE(zvVehicleAudioPlayer, "zvVehicles") { ZV_OPERATIONS(EndAudio); }

}  // namespace game
