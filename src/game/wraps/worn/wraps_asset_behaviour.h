#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarPropManager;
class zvBot;
class zvCharacterRig;
class zvCharacterRigManager;
class zvMEMOSystem;
class zvPlayer;
class zvWRAPSAsset;

/// The base of what a worn piece does while it is worn. The wearer's prop manager drives it.
class zvWRAPSAssetBehaviour : public Component {
  ZV_TYPE(zvWRAPSAssetBehaviour, Component);

 public:
  Ref<zvWRAPSAsset> asset;
  Ref<zvAvatarPropManager> propManager;
  bool isDestroyed = false;

  /// Empty until the behaviour is registered.
  Ref<zvAvatar> avatar() const;
  Ref<zvAvatar> GetAvatar() const { return avatar(); }
  /// Fetched once.
  Ref<zvCharacterRigManager> rigManager();

  /// Follows the piece's events, and registers with its wearer.
  virtual void InitAsset(const Ref<zvWRAPSAsset>& piece);
  virtual void AssignToRig(const Ref<zvCharacterRig>& rig);
  virtual void PreAssignToRig(const Ref<zvCharacterRig>& rig);
  virtual void DeactivateAsset();
  virtual void RemoveAsset(const Ref<zvCharacterRig>& rig);

  virtual void ProcessUpdate(const Ref<zvAvatar>& /*wearer*/) {}
  virtual void ProcessPhysics(const Ref<zvAvatar>& /*wearer*/) {}
  virtual void ProcessBot(const Ref<zvBot>& /*bot*/) {}
  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  virtual void ProcessLateUpdate(const Ref<zvAvatar>& /*wearer*/) {}
  virtual void ProcessPostIKUpdate(const Ref<zvAvatar>& /*wearer*/) {}
  virtual void ProcessPostTransitionUpdate(const Ref<zvAvatar>& /*wearer*/) {}

  virtual bool hasColliders() const { return false; }
  virtual List<Ref<Collider>> GetIgnoreColliders() const { return {}; }
  virtual void UnPacifyCollision() {}
  virtual void PacifyCollision() {}
  virtual void ResetCollision() {}
  virtual void DropAllItems() {}
  virtual void DropHeldItems() {}

 protected:
  void Destroyed() override { DeactivateAsset(); }

  /// The wearer's event bus, if it has one.
  Ref<zvMEMOSystem> WearersMEMOs() const;

 private:
  Ref<zvCharacterRigManager> _rigManager;
};

}  // namespace game
