#pragma once

#include "game/prelude.h"

namespace game {

class zvCharacterRagdollFrog;
class zvFrogPlayer;
class zvHoldItemAnimationController;
class zvInteractionFocusEntry;
namespace zvInteraction {
class zvFrogCarriedItem;
class zvFrogItemPlacement;
}  // namespace zvInteraction
using zvInteraction::zvFrogCarriedItem;
using zvInteraction::zvFrogItemPlacement;

/// What the frog's hands were asked to do in this step.
class zvInteractionInput : public Record {
  ZV_TYPE(zvInteractionInput, Record);

 public:
  bool throwItem = false;  ///< Throw is pressed beyond a tenth.
  bool pickup = false;     ///< Collect was pressed in this step; cleared once something used it.
  bool drop = false;       ///< The same press.
  bool attack = false;     ///< Nothing writes it.
};

/// An older frog's hands: it uses what it faces, picks up the loose body in front of it, carries, throws and drops it,
/// wears the hat it touches, and lands its punches. How a carried thing sits on the frog is that thing's own business.
class zvCharacterInteraction : public Component {
  ZV_TYPE(zvCharacterInteraction, Component);

 public:
  static constexpr float kFocusRadius = 3.5f;     ///< Metres ahead within which things to use are looked for.
  static constexpr float kPickUpRadius = 1.25f;   ///< Metres, times `frogScale`.
  static constexpr float kPickUpBehind = 0.5f;    ///< Metres behind the frog that the cast starts, times `frogScale`.
  static constexpr float kPickUpReach = 2.25f;    ///< Metres, times `frogScale`.
  static constexpr float kThrowThreshold = 0.1f;  ///< Of the Throw action's value.
  static constexpr float kPunchSeconds = 0.2f;

  Ref<zvFrogPlayer> frogPlayer;  ///< Found above it when not authored.
  Ref<zvCharacterRagdollFrog> characterController;
  LayerMask pickupLayers = LayerMask::All();
  LayerMask punchableLayers = LayerMask::All();
  Ref<RigidBody> pickUpObject;  ///< The body last found or grabbed.
  bool isHolding = false;
  bool updateBody = false;  ///< Set by the frog's body while it walks slowly.
  bool objectDetected = false;
  bool hasSelectionObject = false;
  float pickUpTime = 0;  ///< Engine seconds.
  bool wasCarrying = false;
  float minimumHoldTime = 0.5f;  ///< Seconds after a pick-up before a throw or drop counts.
  std::shared_ptr<zvInteractionInput> inputState = std::make_shared<zvInteractionInput>();
  Ref<zvFrogCarriedItem> frogItem;  ///< The carried-item component of what is held.
  Ref<zvFrogCarriedItem> hat;
  bool hasHat = false;
  float frogScale = 1;
  Ref<SceneObject> pendingTrigger;  ///< What the frog faces that it could use.
  Vec3 lookPosition = kZero;
  Vec3 lookDirection = kForward;

  /// Puts the focus entries in the order in which the frog picks among them: those in view, then those in front, the
  /// nearer first among those in front; otherwise as they were found.
  static void OrderFocusEntries(List<std::shared_ptr<zvInteractionFocusEntry>>& entries, const Vec3& position,
                                const Vec3& direction);

  /// The work of each physics step; the controls call it.
  void UpdateInteraction();
  void GrabObject(const Ref<RigidBody>& body);
  void RequestAutoPickup(const Ref<zvFrogCarriedItem>& item);
  void LoseHat();
  bool IsHolding();
  bool SensesObject() const;
  std::string GetCarriedName() const;
  bool IsHoldingDangerousWeapon() const { return false; }
  bool IsHoldingGrapple() const { return false; }
  void ForceShoot() {}
  bool IsCarriedObject(const Ref<RigidBody>& body) const;
  Ref<RigidBody> GetCarriedObject() const { return pickUpObject; }
  Ref<RigidBody> GetDetectedObject() const { return pickUpObject; }
  bool HasHat() const { return hasHat; }
  bool IsObjectDetected() const { return objectDetected && pickUpObject; }
  float GetBumperOffset() const;
  bool ItemPlacementEnabled() const;
  Ref<zvFrogItemPlacement> OverrideItemPlacement() const;
  void EmptyHands() { isHolding = false; }
  void Disable() { objectDetected = false; }
  void UpdateRagdollInteraction() {}
  void UpdateRadar() { objectDetected = ObjectScan(); }
  void DropCarriedObjects();
  void DropAllObjects();
  void DropNonRelaxObjects();
  void DropCarriedFrogs();
  void EnterRagdoll();
  void PreExitRagdoll();
  void ExitRagdoll();
  /// A punch, from a hold-item animation.
  void ApplyImpact(const Ref<zvHoldItemAnimationController>& controller);

 protected:
  void Started() override;
  void LateFrame() override;

 private:
  bool ObjectScan();
  void FocusScan();
  bool PickUpCast();
  bool TryInteraction();
  bool TryPickUp();
  void Attach();
  void Carry();
  bool IsOwnBody(const Ref<RigidBody>& body) const;
};

}  // namespace game
