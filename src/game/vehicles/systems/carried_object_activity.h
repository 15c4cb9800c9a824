#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;

/// Something to do with a carried thing: the remote button puts its carrier into a placement pod, from which it may
/// work something else. The carried item asks, in each of its physics steps, whether the button was pressed.
class zvCarriedObjectActivity : public Component {
  ZV_TYPE(zvCarriedObjectActivity, Component);

 public:
  Ref<SceneObject> placementPodPrefab;  ///< Template of the pod.
  Ref<SceneObject> placementPod;        ///< Made from the template on first use.

  virtual void StartCarry() {}
  /// The objects whose placement behaviours the pod switches on; empty for the pod's own.
  virtual List<Ref<SceneObject>> GetPlacementTargets() { return {}; }
  /// What the camera watches from the pod; empty for the frog.
  virtual Ref<SceneObject> GetOverideCameraFocus() { return nullptr; }
  virtual Ref<SceneObject> GetPlacementPod();
  /// Whether the player asks for the activity in this frame.
  virtual bool UpdateInteraction(const Ref<zvPlayer>& player);
};

/// Sits on what a remote works: the objects that the pod's placement switches on, and where the camera looks.
class zvPlacementTargetProxy : public Component {
  ZV_TYPE(zvPlacementTargetProxy, Component);

 public:
  List<Ref<SceneObject>> targets;
  Ref<SceneObject> focusTransform;
};

namespace zvVehicles {

/// A remote control: from the pod, its carrier works the target item, through the item's proxy.
class zvRemoteController : public zvCarriedObjectActivity {
  ZV_TYPE(zvRemoteController, zvCarriedObjectActivity);

 public:
  Ref<SceneObject> targetItem;

  void StartCarry() override {}
  List<Ref<SceneObject>> GetPlacementTargets() override;
  Ref<SceneObject> GetOverideCameraFocus() override;

 private:
  Ref<zvPlacementTargetProxy> Proxy() const;
};

}  // namespace zvVehicles
}  // namespace game
