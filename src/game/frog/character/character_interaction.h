#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogCarriedItem;
namespace zvInteraction {
class zvFrogItemPlacement;
}
using zvInteraction::zvFrogItemPlacement;
class zvHoldItemAnimationController;

/// Picks up, carries and drops things for an older frog. Does nothing yet.
// TODO(older frogs): the interaction itself; only what the frog reads and tells it is declared.
class zvCharacterInteraction : public Component {
  ZV_TYPE(zvCharacterInteraction, Component);

 public:
  Ref<RigidBody> pickUpObject;  ///< The body last found or grabbed.
  bool isHolding = false;
  bool objectDetected = false;
  bool hasSelectionObject = false;
  Ref<zvFrogCarriedItem> frogItem;  ///< The carried-item component of what is held.
  bool hasHat = false;
  bool updateBody = false;  ///< Set by the frog's body while it walks slowly.

  bool HasHat() const { return hasHat; }
  /// Something to pick up or use is in reach.
  // TODO(older frogs): what the interaction detects.
  bool SensesObject() const { return (objectDetected && !isHolding) || hasSelectionObject; }
  Ref<RigidBody> GetCarriedObject() const { return pickUpObject; }
  bool IsHolding() {
    LogNotBuilt("zvCharacterInteraction.IsHolding");
    return isHolding;
  }
  // TODO(older frogs): the hold's item placement and bumper offset.
  /// A carried item is held, not relaxed.
  bool ItemPlacementEnabled() const { return false; }
  /// The carried item's hand placement; empty without one.
  Ref<zvFrogItemPlacement> OverrideItemPlacement() const { return nullptr; }
  /// Metres that the carried item moves the bumper out; 0 without one.
  float GetBumperOffset() const { return 0; }
  void DropCarriedObjects() { LogNotBuilt("zvCharacterInteraction.DropCarriedObjects"); }
  void DropAllObjects() { LogNotBuilt("zvCharacterInteraction.DropAllObjects"); }
  void DropNonRelaxObjects() { LogNotBuilt("zvCharacterInteraction.DropNonRelaxObjects"); }
  void DropCarriedFrogs() { LogNotBuilt("zvCharacterInteraction.DropCarriedFrogs"); }
  /// Does nothing yet.
  void RequestAutoPickup(const Ref<zvFrogCarriedItem>& /*item*/) {
    LogNotBuilt("zvCharacterInteraction.RequestAutoPickup");
  }
  /// Does nothing yet.
  void EnterRagdoll() { LogNotBuilt("zvCharacterInteraction.EnterRagdoll"); }
  /// Does nothing yet.
  void PreExitRagdoll() { LogNotBuilt("zvCharacterInteraction.PreExitRagdoll"); }
  /// Does nothing yet.
  void ExitRagdoll() { LogNotBuilt("zvCharacterInteraction.ExitRagdoll"); }
  /// Does nothing yet.
  void ApplyImpact(const Ref<zvHoldItemAnimationController>& /*controller*/) {
    LogNotBuilt("zvCharacterInteraction.ApplyImpact");
  }
  // TODO(older frogs): what the state update tells the interaction.
  void EmptyHands() { isHolding = false; }
  void ForceShoot() { LogNotBuilt("zvCharacterInteraction.ForceShoot"); }
  /// Reads the pick-up, drop and throw actions; called by the controls each step.
  void UpdateInteraction() { LogNotBuilt("zvCharacterInteraction.UpdateInteraction"); }
};

}  // namespace game
