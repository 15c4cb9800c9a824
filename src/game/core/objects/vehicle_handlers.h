#pragma once

#include "game/core/objects/vehicle_system.h"
#include "game/prelude.h"

namespace game {

// The facets of the kinds of vehicle. Other subsystems tell the kinds apart by these classes.

/// The biplane, whose core is marked by an object of its own.
class zvBiPlaneObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvBiPlaneObjectHandler, zvVehicleSystem);

 public:
  Ref<SceneObject> corePosition;

  Vec3 GetCorePosition() override;
};

/// The bicycle.
class zvBMXObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvBMXObjectHandler, zvVehicleSystem);

 protected:
  bool FollowsSeats() const override { return true; }
  float CoreHeight() const override { return 0.3f; }
};

/// The moped.
class zvMopedObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvMopedObjectHandler, zvVehicleSystem);

 protected:
  bool FollowsSeats() const override { return true; }
  float CoreHeight() const override { return 0.3f; }
};

/// Any car.
class zvCarObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvCarObjectHandler, zvVehicleSystem);

 protected:
  bool FollowsSeats() const override { return true; }
};

/// The buggy.
class zvHellBuggyObjectHandler : public zvCarObjectHandler {
  ZV_TYPE(zvHellBuggyObjectHandler, zvCarObjectHandler);

 protected:
  float CoreHeight() const override { return 0.7f; }
};

/// The lunar rover.
class zvLunarRoverObjectHandler : public zvCarObjectHandler {
  ZV_TYPE(zvLunarRoverObjectHandler, zvCarObjectHandler);

 protected:
  float CoreHeight() const override { return 0.7f; }
};

/// The mobility scooter.
class zvMobilityObjectHandler : public zvCarObjectHandler {
  ZV_TYPE(zvMobilityObjectHandler, zvCarObjectHandler);

 protected:
  float CoreHeight() const override { return 0.7f; }
};

/// The Vrog.
class zvVrogObjectHandler : public zvCarObjectHandler {
  ZV_TYPE(zvVrogObjectHandler, zvCarObjectHandler);

 protected:
  float CoreHeight() const override { return 0.7f; }
};

/// The dinghy.
class zvDingyObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvDingyObjectHandler, zvVehicleSystem);
};

/// The drone.
class zvDroneObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvDroneObjectHandler, zvVehicleSystem);
};

/// The helicopter.
class zvHelicopterObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvHelicopterObjectHandler, zvVehicleSystem);
};

/// The water scooter.
class zvJetSkiObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvJetSkiObjectHandler, zvVehicleSystem);
};

/// The motorboat.
class zvMotorboatObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvMotorboatObjectHandler, zvVehicleSystem);
};

/// The train, whose parts change only when it is destroyed.
class zvTrainObjectHandler : public zvVehicleSystem {
  ZV_TYPE(zvTrainObjectHandler, zvVehicleSystem);

 protected:
  void ParkVehicle() override {}
  void ActivateVehicle() override {}
};

}  // namespace game
