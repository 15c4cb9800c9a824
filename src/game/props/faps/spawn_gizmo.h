#pragma once

#include "game/prelude.h"
#include "game/props/faps/faps_gizmo.h"

namespace game {

class zvCameraGrip;
class zvPlayer;
class zvZone;

/// The desk's marker, steered by its player over the ground below the desk's view, within its zone.
class zvSpawnGizmo : public zvFAPSGizmo {
  ZV_TYPE(zvSpawnGizmo, zvFAPSGizmo);

 public:
  float moveSpeed = 0.1f;
  float keyboardSpeed = 1;
  float controllerSpeed = 0.2f;
  float turnIntensity = 0.1f;  ///< Degrees a frame of 1/60 s at full spin.
  LayerMask placementMask;     ///< Not read.
  Vec3 startLoc{0};
  Vec3 targetLoc{0};
  Vec3 gizmoFwd{0};
  float checkY = 0;  ///< Not read.
  bool checkWater = true;
  Quat origionalRotation{1, 0, 0, 0};
  Quat currentRotation{1, 0, 0, 0};
  Vec3 castLocation{0};
  float checkDistance = 1000;  ///< Metres of the ray to the ground.
  float maxViewHeight = 100;   ///< Metres above the start where the ray begins.
  Ref<zvZone> placementZone;   ///< Moves are taken only inside it.

  void Init() { HideGizmo(); }
  void ResetPosition();
  void ProcessInput(const Ref<zvPlayer>& player);
  void ResetGizmo();
  bool IsValidLoc(const Ref<zvCameraGrip>& grip, const Vec3& location);
  void DropGizmoLocation();

  void StartGizmo() override;
  void StopGizmo() override;
  void UpdateLocation(const Ref<zvCameraComponent>& camera) override;
  using zvFAPSGizmo::UpdateLocation;

 protected:
  void Started() override;
};

}  // namespace game
