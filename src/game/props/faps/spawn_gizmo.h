#pragma once

#include "game/prelude.h"
#include "game/props/faps/faps_gizmo.h"

namespace game {

class zvCameraComponent;
class zvFAPSIdentity;
class zvFAPSSpawnInfo;
class zvPlayer;

/// The marker that a desk's player steers over the ground to place items and to pick them off again.
// TODO(placing): steering by the player and the camera, the item's footprint and the marker's look; until then it
// places on its own point and finds what stands within its radius.
class zvSpawnGizmo : public zvFAPSGizmo {
  ZV_TYPE(zvSpawnGizmo, zvFAPSGizmo);

 public:
  bool locked = false;

  void StartGizmo() { Owner()->SetActive(true); }
  void StopGizmo() { Owner()->SetActive(false); }
  void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  void UpdateLocation(const Ref<zvCameraComponent>& /*cameraComponent*/) {}
  /// Whether an item may be placed here now: nothing stands in the way.
  bool IsLocked() const { return PlacementVolumeIsEmpty(); }
  void LockGizmo() { locked = true; }
  void UnlockGizmo() { locked = false; }
  Vec3 GetSpawnLocation() const { return Owner()->Position(); }
  Quat GetSpawnRotation() const { return Owner()->Rotation(); }
  /// The placed items of that source that stand on the marker.
  List<Ref<zvFAPSSpawnInfo>> GetInteractingObjects(std::string_view sourceIdentity) const;
  void UpdateFAPSIdentity(const Ref<zvFAPSIdentity>& /*identity*/) {}
};

}  // namespace game
