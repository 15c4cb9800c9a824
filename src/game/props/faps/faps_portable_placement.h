#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

class zvFAPSPortableController;
class zvFAPSProjectionPath;
class zvPortableGizmo;

/// What the portable spawner's holder asks for.
struct zvProjectInput {
  ZV_STRUCT(zvProjectInput);

  bool aim = false;     ///< Along the view.
  bool spawn = false;   ///< Place now.
  float spin = 0;       ///< -1 to 1.
  Vec3 pitchVector{0};  ///< The throw's direction.
  Vec3 perp{0};         ///< Not set.

  void Reset() {
    aim = false;
    spawn = false;
    spin = 0;
  }
};

/// Lets the holder of the portable spawner aim along a thrown arc, turn the gizmo where it lands, and place there.
class zvFAPSPortablePlacementPropController : public zvPropController {
  ZV_TYPE(zvFAPSPortablePlacementPropController, zvPropController);

 public:
  static constexpr float kFollow = 10;  ///< How fast the gizmo turns to the ground, per second.

  Ref<zvFAPSPortableController> FAPSController;
  Ref<zvFAPSProjectionPath> projectionPath;
  Ref<zvPortableGizmo> gizmo;
  zvProjectInput input;
  Ref<SceneObject> launchPoint;
  Ref<SceneObject> placement;          ///< Let go of its parent at `Init`.
  float elevation = 20;                ///< Degrees above the view while aiming.
  float turnIntensity = 0.1f;          ///< Degrees a frame of 1/60 s at full spin.
  Quat origionalRotation{1, 0, 0, 0};  ///< Not read.
  Quat currentRotation{1, 0, 0, 0};

  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override;
};

}  // namespace game
