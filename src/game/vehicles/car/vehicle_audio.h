#pragma once

#include "game/prelude.h"
#include "game/vehicles/car/vehicle_sound_model.h"

namespace game {

class VehicleController;

/// A car's engine, tyres, wind, scrapes and knocks.
class VehicleAudio : public VehicleSoundModel {
  ZV_TYPE(VehicleAudio, VehicleSoundModel);

 public:
  Ref<VehicleController> m_vehicle;

 protected:
  void Enabled() override;
  VehicleSoundReading Read() const override;

 private:
  void ImpactSound();
};

}  // namespace game
