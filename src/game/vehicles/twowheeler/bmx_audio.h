#pragma once

#include "game/prelude.h"
#include "game/vehicles/car/tire_effects.h"
#include "game/vehicles/car/vehicle_audio.h"
#include "game/vehicles/systems/ignition_tool.h"

namespace game {

class zvBMXSystem;

// A two-wheeler's sound is tuned in the records of every wheeled vehicle's.
using BMXEngine = VehicleSoundEngine;
using BMXEngineExtras = VehicleSoundEngineExtras;
using BMXWheels = VehicleSoundWheels;
using BMXImpacts = VehicleSoundImpacts;
using BMXDrags = VehicleSoundDrags;
using BMXWind = VehicleSoundWind;
using BMXWheelAudioData = VehicleSoundWheelData;

/// A bicycle's or a moped's engine, tyres and wind, heard as a car's are. Its physics reports no knocks or scrapes, so
/// those stay silent.
class zvBMXAudio : public VehicleAudio {
  ZV_TYPE(zvBMXAudio, VehicleAudio);

 public:
  Ref<zvBMXSystem> m_bmx() const;
};

/// The ignition of a bicycle or a moped: it switches the two-wheeler's engine sounds.
class zvBMXIgnitionTool : public zvVehicleIgnitionTool {
  ZV_TYPE(zvBMXIgnitionTool, zvVehicleIgnitionTool);
};

/// Marks and dust under a two-wheeler's wheels, as under a car's. Its dust draws on a chance of its own.
class zvBMXTireEffects : public zvCarTireEffects {
  ZV_TYPE(zvBMXTireEffects, zvCarTireEffects);

 protected:
  Vec3 RandomSpread() override { return _chance.InSphere(); }

 private:
  Random _chance{0x74797265};
};

}  // namespace game
