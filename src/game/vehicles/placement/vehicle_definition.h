#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogPlacement;
class zvFrogPlayer;

/// A wreck that goes off as it is made: its explosion, then its body and wheels fall out of the world.
class zvExplodingCar : public Component {
  ZV_TYPE(zvExplodingCar, Component);

 public:
  Ref<SceneObject> explosion;
  Ref<RigidBody> body;
  List<Ref<RigidBody>> wheels;
  Ref<SceneObject> explosionPos;

 protected:
  void Created() override;
};

ZV_ENUM(zvVehicleType, CAR, CONSTRUCTION, BUS, SCOOTER, BOAT, BLIMP);

/// Tells the activities that a body is a vehicle that a frog drives, and who drives it.
class zvVehicleDefinition : public Component {
  ZV_TYPE(zvVehicleDefinition, Component);

 public:
  zvVehicleType vehicleType = zvVehicleType::CAR;
  std::string category = "derazuveve";
  Ref<zvFrogPlacement> drivingSeat;

  bool IsDriven() const;
  /// None while the driving seat is empty.
  Ref<zvFrogPlayer> GetDriver() const;
};

}  // namespace game
