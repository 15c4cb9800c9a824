#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogPlayer;
class zvHolsterItem;

namespace zvInteraction {

class zvThrusterItem;

/// A point on a frog's body where one carried tool is put away, and from which a fresh copy of it is drawn again. A
/// stowed thruster keeps its shot count, and Jump still fires it.
class zvHolsterTarget : public Component {
  ZV_TYPE(zvHolsterTarget, Component);

 public:
  bool hasItemHolstered = false;
  Ref<zvFrogPlayer> frogPlayer;  ///< Found above the holster when empty.
  Ref<zvHolsterItem> holsteredItem;
  // Handed over by the frog before `AttachObject`.
  int storedAmmo = 0;
  float lastShotTime = 0;  ///< Engine seconds.
  int gunId = 0;
  bool hasThruster = false;
  Ref<zvThrusterItem> thruster;

  /// Stows `item`: it moves onto the holster and rides below it.
  void AttachObject(const Ref<SceneObject>& item);
  /// The frog lets go of what it carries and grabs a fresh copy of the stowed tool.
  void UnHolster();
  /// A fresh copy of the stowed tool is left where the holster is.
  void DropHolster();
  /// Hands the stowed thruster's shots to `newObject`'s.
  void UpdateVariables(const Ref<SceneObject>& newObject);
  Routine StartRoutine();

 protected:
  void Started() override { Start(StartRoutine()); }
  void PhysicsStep() override;

 private:
  /// `StowedThruster` found again among the holster's children once the stowed one is gone.
  Ref<zvThrusterItem> StowedThruster();
  Ref<SceneObject> ReplaceStowed();
};

}  // namespace zvInteraction

using zvInteraction::zvHolsterTarget;

}  // namespace game
