#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/vehicles/systems/flying_vehicle.h"

namespace game {

/// The base of the zones where an aircraft's blades spin, which break when they strike something.
// TODO(aircraft): the blade hits, and the debris pieces set free when the blades break.
class zvRotorZone : public Component {
  ZV_TYPE(zvRotorZone, Component);

 public:
  bool isBroken = false;
  zvStopWatch breakTime;  ///< Since the blades broke.

  virtual void BreakBlades() {
    if (std::exchange(isBroken, true)) return;
    breakTime.Restart();
  }
};

/// A biplane's propeller.
class zvAirPlaneRotorZone : public zvRotorZone {
  ZV_TYPE(zvAirPlaneRotorZone, zvRotorZone);

 public:
  Ref<zvRotorZone> propeller;  ///< The spinning part itself.
};

/// One rotor of a helicopter.
class zvHeliRotorZone : public zvRotorZone {
  ZV_TYPE(zvHeliRotorZone, zvRotorZone);
};

/// One rotor of a drone.
class zvDroneRotorZone : public zvRotorZone {
  ZV_TYPE(zvDroneRotorZone, zvRotorZone);
};

/// Flies a helicopter.
// TODO(aircraft): the flight; only its main rotor, which the breakable helicopter watches.
class zvHelicopterSystem : public Component {
  ZV_TYPE(zvHelicopterSystem, Component);

 public:
  Ref<zvHeliRotorZone> mainRotor;
};

/// One rotor of a drone. Does nothing yet but break.
// TODO(aircraft): the spin that `UpdateRotor` gives its blades, and the zone that breaks it.
class zvDroneRotor : public Component {
  ZV_TYPE(zvDroneRotor, Component);

 public:
  bool broken = false;
  zvStopWatch breakTime;  ///< Since it broke.

  void UpdateRotor(float rate, const zvFlyingInput& input);
};

}  // namespace game
