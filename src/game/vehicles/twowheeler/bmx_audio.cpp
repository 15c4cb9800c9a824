/*
 * Registers a two-wheeler's sound, ignition and tyre-effect types, and gives the sound's vehicle
 * as a zvBMXSystem.
 */
#include "game/vehicles/twowheeler/bmx_audio.h"

#include "game/vehicles/twowheeler/bmx_system.h"

namespace game {

ZV_DESCRIBE(zvBMXAudio, "zvVehicles") {}
ZV_DESCRIBE(zvBMXIgnitionTool, "zvVehicles") {}
ZV_DESCRIBE(zvBMXTireEffects, "zvVehicles") {}

Ref<zvBMXSystem> zvBMXAudio::m_bmx() const { return m_vehicle.As<zvBMXSystem>(); }

}  // namespace game
