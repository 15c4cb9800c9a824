#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace game {

class VehicleController;

/// Turns a car's steering column, linkage and brake calipers to its wheels' steer angle.
class zvVehicleSteeringMechanism : public zvAvatarControllable {
  ZV_TYPE(zvVehicleSteeringMechanism, zvAvatarControllable);

 public:
  Ref<VehicleController> m_vehicle;
  Ref<SceneObject> axis;  ///< The steering column.
  float degreesOfRotation = 80;
  Ref<SceneObject> l_bone;
  Ref<SceneObject> r_bone;
  float degreesOfLBoneRotation = 50;
  float degreesOfRBoneRotation = 50;
  Ref<SceneObject> LCaliper;
  Ref<SceneObject> RCaliper;

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ResetVisuals() { UpdateVisuals(); }
  void UpdateVisuals();

 protected:
  void Initialize() override;
};

}  // namespace game
