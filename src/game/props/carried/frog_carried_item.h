#pragma once

#include <limits>

#include "engine/math/bounds.h"
#include "engine/object/routine.h"
#include "game/frog/player/frog_states.h"
#include "game/prelude.h"
#include "game/props/carried/carry_item.h"

namespace engine {
class FixedJoint;
}  // namespace engine

namespace game {

class zvCharacterBumper;
class zvCharacterInteraction;
class zvCharacterRagdollFrog;
class zvFrogHandScanner;
class zvFrogOverrideCameraRenderEffect;
class zvFrogPlayer;
namespace zvCharacterV2 {
class zvRagdollController;
}

namespace zvInteraction {

class zvCarryItem;
class zvFrogItemPlacement;

/// How a carried thing sits on the frog. The numbers are stored in templates.
ZV_ENUM(zvHoldType, HOLD = 0, WEAR = 1, GUN = 2, MELEE = 3, RELAXED = 4);

/// Where a carried thing is gripped.
class zvConnectivity : public Record {
  ZV_TYPE(zvConnectivity, Record);

 public:
  bool hasConnectionPoint = false;  ///< `connectionPointTransform` is authored.
  Ref<SceneObject> connectionPointTransform;
  Vec3 localConnectionPoint = kZero;  ///< In the thing's own space.

  /// Without an authored grip: the lowest point of the thing's own body under its middle, found by a ray up through it.
  void SetConnectionPoint(const Ref<SceneObject>& object);
};

/// How hard the grip joint at the bumper holds.
class zvBreakAbility : public Record {
  ZV_TYPE(zvBreakAbility, Record);

 public:
  bool breakForceEnabled = true;
  float breakForce = 75;     ///< Newtons.
  float breakTorque = 1000;  ///< Newton metres.
};

/// The settings of a body that hangs from an accessory point, kept to be given back.
class zvRigidbodyBackup : public Record {
  ZV_TYPE(zvRigidbodyBackup, Record);

 public:
  float mass = 1;  ///< Kilograms.
  bool isKinematic = false;
  float drag = 0.01f;
  float angularDrag = 0.1f;
  bool useGravity = true;

  void BackUp(const Ref<RigidBody>& body);
  void ApplyRb(const Ref<RigidBody>& body) const;
};

/// A loose body that an older frog carries in front of it, wears on its head or hangs at its side, and lets go of.
class zvFrogCarriedItem : public Component {
  ZV_TYPE(zvFrogCarriedItem, Component);

 public:
  static constexpr float kRehold = 0.5f;       ///< Seconds after a release before it can be taken again.
  static constexpr float kHandRelease = 0.2f;  ///< Seconds after a release before the hands let go.
  static constexpr float kHeavyMass = 81;      ///< Kilograms from which a wide thing rides low.
  static constexpr std::string_view kRelaxTarget = "righthandTarget";
  static constexpr int kMostClearSteps = 50;  ///< Physics steps that a release waits for the frog to be clear of it.

  zvHoldType holdType = zvHoldType::HOLD;
  bool automaticPickUp = false;  ///< Worn by touching it; an ordinary pick-up leaves it alone.
  Ref<zvFrogPlayer> frogPlayer;
  Ref<zvCharacterRagdollFrog> character;
  Ref<zvCharacterV2::zvRagdollController> targetRagdoll;
  Ref<zvCharacterInteraction> characterInteraction;
  Ref<zvFrogHandScanner> handScanner;
  std::shared_ptr<zvBreakAbility> breakAbility;
  std::shared_ptr<zvConnectivity> connectivity;
  bool useBumperDisplace = true;
  bool broadcastNextTrack = false;  ///< A release while the frog is limp tells the thing "NextTrack".
  bool throwDisabled = false;       ///< Drop and throw do nothing.
  bool isHeld = false;
  float origionalMass = 1;  ///< Kilograms.
  float bumperDisplace = 0;
  /// Engine seconds of the last release; a thing never let go has no wait before it is taken.
  float lastHoldTime = -std::numeric_limits<float>::infinity();
  float maxFrontCarry = 1.5f;  ///< Metres, times `frogScale`: wider is carried as a wide thing.
  float objectSize = 0;        ///< Metres across, as last measured.
  bool ignoreBreakUpdate = false;
  bool isTracking = false;
  Ref<SceneObject> oldHatParent;
  float frogScale = 1;
  bool useVisualEffect = false;
  std::shared_ptr<zvRigidbodyBackup> rbBackUp;
  int savedLayer = 0;
  bool allowIgnoreBreakUpdate = true;
  Ref<zvFrogOverrideCameraRenderEffect> overrideEffect;
  float throwFactor = 0.5f;

  /// Whether a frog carries `body`.
  static bool ObjectIsHeld(const Ref<RigidBody>& body);

  Ref<RigidBody> _rigidbody();
  bool CanPickup() const;
  bool IsHeld() const { return isHeld; }
  void SetFrogPlayer(const Ref<zvFrogPlayer>& frog);
  Ref<zvFrogPlayer> GetFrogPlayer() const { return frogPlayer; }
  void PickUpObject();
  bool CheckOtherFrog() const;
  void FixToFrog();
  bool CanRelax() const;
  bool UseUpdateCarriedItem() const { return holdType != zvHoldType::RELAXED; }
  void SetHeld();
  void SetRelaxed();
  void AttachToBumper();
  void AttachToTransform();
  void AttachToHead();
  void AttachToAccessoryTarget();
  void FixToHead();
  void FixBody(const Ref<RigidBody>& body);
  void EnterRagdoll();
  void PreExitRagdoll();
  void ExitRagdoll();
  void DropObject();
  void ThrowObject() { ThrowObject(1); }
  /// The multiplier changes nothing: a thrown thing leaves the hands at rest.
  void ThrowObject(float throwMultiplier);
  void ReleaseObject();
  void DetachObject();
  void DropHat();
  float GetDisplacement() const { return useBumperDisplace ? bumperDisplace : 0; }
  Ref<zvFrogItemPlacement> GetFrogItemPlacement() const;
  /// Around every collider at and below the thing, starting from its position.
  Bounds GetBounds() const;
  void ResetCollision();
  void WaitToReleaseHand();
  void StartTracking() { isTracking = true; }
  void BeginVisualEffect();
  void EndVisualEffect();
  void ScheduleEndVisualEffect(float seconds);

 protected:
  void Started() override;
  void Disabled() override;
  void JointBroke(float force) override;

 private:
  Ref<zvCarryItem> CarryItem() const;
  Ref<zvCharacterBumper> Bumper() const;
  /// The joint that holds it to the frog, added when it has none.
  Ref<FixedJoint> GripJoint();
  /// The first fixed joint that is not on its way out.
  Ref<FixedJoint> LiveJoint() const;
  /// Takes away each fixed joint by which a hold tied it to the frog, and leaves those to anything else.
  void RemoveFrogJoints();
  void SetCollisionWithHolder(bool status);
  void SetLayerOfColliders(int layer, bool keepInteractionLayers);
  Routine AttachToTransformRoutine();
  /// Whether the bounds of its colliders meet those of the frog's.
  bool OverlapsFrog(const Ref<zvFrogPlayer>& frog) const;
  /// Lets the frog's colliders meet it again once they are clear of it, or after `kMostClearSteps` at the most.
  Routine RestoreCollisionWhenClear(Ref<zvFrogPlayer> frog, Ref<zvCharacterRagdollFrog> holder);
  Routine EndVisualEffectLater(float seconds);

  Ref<RigidBody> _body;
  int _pickUps = 0;
};

}  // namespace zvInteraction

using zvInteraction::zvFrogCarriedItem;

}  // namespace game
