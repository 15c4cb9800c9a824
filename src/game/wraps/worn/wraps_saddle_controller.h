#pragma once

#include "game/prelude.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"

namespace game {

class zvBot;
class zvPlayer;
class zvSelectSaddleAvatarController;

/// A saddle worn by a creature, which another avatar can sit on to drive the creature.
// TODO(saddles): only putting it on; the ride and its passes, which the rider's seat forwards to, are still to come.
class zvWRAPSSaddleController : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvWRAPSSaddleController, zvWRAPSAssetBehaviour);

 public:
  Ref<zvAvatar> hostAvatar;
  std::string enterController = "ragdoll_controller";
  std::string exitController = "ragdoll_controller";
  List<Ref<SceneObject>> activatedObjects;  ///< Shown only while ridden.
  Ref<SceneObject> interactionObject;
  Ref<zvSelectSaddleAvatarController> selectSaddleAvatarController;
  Ref<zvAvatar> ridingAvatar;

  /// Hides what shows only while ridden, and tells the selector whose saddle it is.
  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;

  // The ride, which the rider's seat hands its steps to. They do nothing yet.
  void ActivateControls(const Ref<zvAvatar>& rider);
  void DeactivateControls(const Ref<zvAvatar>& rider);
  void OverrideProcessInput(const Ref<zvPlayer>& player);
  void OverrideProcessBot(const Ref<zvBot>& bot);
  void OverrideProcessUpdate(const Ref<zvAvatar>& rider);
  void OverrideProcessPhysics(const Ref<zvAvatar>& rider);
  void OverrideProcessLateUpdate(const Ref<zvAvatar>& rider);
  void OverridePostIKUpdate(const Ref<zvAvatar>& rider);
};

}  // namespace game
