#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/props/faps/faps_file.h"

namespace game {

class zvCameraComponent;
class zvFAPSIdentity;
class zvFAPSSpawnInfo;
class zvGizmoBlendShape;

/// How a gizmo is steered now, and the volume of the item that it places.
struct zvGizmoInput {
  ZV_STRUCT(zvGizmoInput);

  float moveX = 0;  ///< Stick, -1 to 1.
  float moveY = 0;
  float spin = 0;  ///< -1 to 1.
  zvGizmoShape shape = zvGizmoShape::CIRCLE;
  float width = 1;  ///< Metres.
  float height = 1;
  float depth = 1;
  Vec3 vOffset{0};         ///< Of the spawn point, in the placement frame.
  float radius = 1;        ///< Metres.
  int32_t resolution = 5;  ///< Boxes of a circular volume.
  bool useHalfStep = false;
  bool inWater = false;  ///< The marker sits on water.
  bool onFloor = true;   ///< The marker sits on static ground.
  bool requireFloor = false;

  void Reset();
};

/// The crosshair of one shape.
struct zvGizmoStyle {
  ZV_STRUCT(zvGizmoStyle);

  zvGizmoShape shape = zvGizmoShape::CIRCLE;
  Ref<Renderer> display;
  Ref<zvGizmoBlendShape> blendShape;
};

/// The placement marker of the catalogue: a frame where an item appears, a crosshair of the item's shape and size, and
/// the volume that must be clear of movable and placed things. This kind stays where the scene puts it.
class zvFAPSGizmo : public Component {
  ZV_TYPE(zvFAPSGizmo, Component);

 public:
  bool _locked = false;                 ///< Placing is refused now.
  Ref<SceneObject> placementTransform;  ///< The placement frame; its own object when empty.
  Ref<SceneObject> gizmoVisual;         ///< The whole crosshair.
  List<zvGizmoStyle> gizmoStyles;       ///< One for each shape.
  Ref<Material> unLockedmaterial;
  Ref<Material> lockedMaterial;
  LayerMask gizmoLayers;      ///< What the rays to the ground and the water hit.
  float floorOffset = 0.1f;   ///< Metres above the ground.
  bool requireFloor = false;  ///< Not read: the item's own is.
  bool isVisible = true;

  bool locked() const { return _locked; }
  void SetLocked(bool value) { _locked = value; }
  zvGizmoInput& input();
  /// Of the placement frame, with the offset turned and scaled by it.
  Vec3 position() const;
  Quat rotation() const;
  Ref<SceneObject> frame() const;

  void SetGizmoVisibility(bool visible);
  void HideGizmo();
  void LockGizmo();
  void UnlockGizmo();
  void ResolveGizmoVisibility();
  /// With the offset turned but not scaled by the frame.
  Vec3 GetSpawnLocation() const;
  Quat GetSpawnRotation() const;
  void UpdateFAPSIdentity(const Ref<zvFAPSIdentity>& identity);
  /// Each placed item in the volume once, whoever placed it.
  List<Ref<zvFAPSSpawnInfo>> GetInteractingObjects(std::string_view sourceIdentity);

  virtual void StartGizmo();
  virtual void StopGizmo();
  /// True when the chosen item may be placed now, despite the name.
  virtual bool IsLocked();
  /// Nothing movable or placed stands in the volume.
  virtual bool IsGizmoAreaEmpty();
  virtual void UpdateLocation(const Ref<zvCameraComponent>& /*camera*/) {}
  virtual void UpdateLocation() {}
  virtual bool ValidSpawn() { return true; }

  /// The colliders in the volume, on every layer.
  List<Ref<Collider>> CollectVolume();

 protected:
  void Started() override { HideGizmo(); }

 private:
  std::optional<zvGizmoInput> _input;
};

/// Makes `assetId` the item that `current` names, when it is another one and the catalogue has it, and gives the
/// item's volume to the gizmo: what a desk and the portable spawner do when told their next item.
void TakeTargetAsset(std::string& current, std::string_view assetId, const Ref<zvFAPSGizmo>& gizmo);

/// Jumps to one of its spots at random before each placing.
class zvFAPSGizmoLocationList : public zvFAPSGizmo {
  ZV_TYPE(zvFAPSGizmoLocationList, zvFAPSGizmo);

 public:
  List<Ref<SceneObject>> spawnLocations;
  bool onlySpawnInRange = false;
  float maxSpawnRange = 400;  ///< Metres from an active camera.

  bool ValidSpawn() override;
  void UpdateLocation() override;

 private:
  Random _chance{0x6a2f1ull};  ///< Its own stream, so that its spots never change what else chance decides.
};

/// Finds a spot under water at a distance from a frog swimming in the sea.
class zvFAPSGizmoUnderwater : public zvFAPSGizmo {
  ZV_TYPE(zvFAPSGizmoUnderwater, zvFAPSGizmo);

 public:
  static constexpr float kSubmergeWait = 5;  ///< Seconds.
  static constexpr int kTries = 36;
  static constexpr float kTryStep = 10;      ///< Degrees between tries.
  static constexpr float kRayLength = 2000;  ///< Metres.

  std::string seaDistrictName = "sea";
  std::string lakeDistrictName = "lake";
  std::string underwaterDistrictName = "underwater";
  bool spawnStarted = false;
  float spawnDistance = 300;  ///< Metres.

  zvStopWatch& submergeTime() { return *_submergeTime; }

  bool ValidSpawn() override;
  void UpdateLocation() override;

 private:
  zvLazyStopWatch _submergeTime;
  Random _chance{0x7b3e2ull};  ///< Its own stream.
};

/// The portable spawner's marker; its prop controller moves and turns it.
class zvPortableGizmo : public zvFAPSGizmo {
  ZV_TYPE(zvPortableGizmo, zvFAPSGizmo);
};

}  // namespace game
