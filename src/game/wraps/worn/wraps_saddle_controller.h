#pragma once

#include "game/prelude.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"

namespace game {

class zvBot;
class zvPlayer;
class zvSelectSaddleAvatarController;

/// A saddle worn by a creature (the host), which another avatar (the rider) sits on to drive it. While ridden the
/// host's own drivers are paused and the rider's seat hands each of its passes here, which runs the host's
/// controller manager, physiology and prop manager with the rider's input or bot.
class zvWRAPSSaddleController : public zvWRAPSAssetBehaviour {
  ZV_TYPE(zvWRAPSSaddleController, zvWRAPSAssetBehaviour);

 public:
  Ref<zvAvatar> hostAvatar;                            ///< The wearer, refreshed at each ride's start and end and pass.
  std::string enterController = "ragdoll_controller";  ///< The host's controller while ridden.
  std::string exitController = "ragdoll_controller";   ///< The host's controller once the ride ends.
  List<Ref<SceneObject>> activatedObjects;             ///< Shown only while ridden.
  Ref<SceneObject> interactionObject;                  ///< Active only while the host's rig is not ragdoll-style.
  Ref<zvSelectSaddleAvatarController> selectSaddleAvatarController;
  Ref<zvAvatar> ridingAvatar;  ///< None when not ridden.

  /// Hides what shows only while ridden, and tells the selector whose saddle it is.
  void InitAsset(const Ref<zvWRAPSAsset>& piece) override;
  void AssignToRig(const Ref<zvCharacterRig>& rig) override;
  /// The rider's post-transition pass, while ridden.
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& wearer) override;
  /// Both make the rider limp.
  void DropAllItems() override;
  void DropHeldItems() override;

  /// A ride starts: the host's drivers pause, the extra objects show and the host takes `enterController`.
  virtual void ActivateControls(const Ref<zvAvatar>& rider);
  /// A ride ends: the host's drivers go on, the extra objects hide and the host takes `exitController`.
  virtual void DeactivateControls(const Ref<zvAvatar>& rider);
  virtual void OverrideProcessInput(const Ref<zvPlayer>& player);
  virtual void OverrideProcessBot(const Ref<zvBot>& bot);
  // The host's passes, with the host as their argument; the one given is not used.
  virtual void OverrideProcessUpdate(const Ref<zvAvatar>& avatar);
  virtual void OverrideProcessPhysics(const Ref<zvAvatar>& avatar);
  virtual void OverrideProcessLateUpdate(const Ref<zvAvatar>& avatar);
  virtual void OverridePostIKUpdate(const Ref<zvAvatar>& avatar);
  virtual void OverridePostTransitionUpdate(const Ref<zvAvatar>& avatar);

 protected:
  /// A rider with a controller manager goes limp, in place of the base's deactivation.
  void Destroyed() override;

 private:
  /// The wearer, as `hostAvatar`.
  Ref<zvAvatar> RefreshHost();
  void ShowActivatedObjects(bool shown);
  /// The host's controller manager, physiology and prop manager each get the pass, in that order.
  template <class Pass>
  void RunHostPasses(Pass&& pass);
};

}  // namespace game
