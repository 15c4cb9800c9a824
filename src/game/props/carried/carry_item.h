#pragma once

#include "engine/object/routine.h"
#include "game/frog/player/frog_states.h"
#include "game/mechanics/physics/aim_stabilization.h"
#include "game/prelude.h"

namespace game {

class zvCarriedObjectActivity;
class zvCharacterInteraction;
class zvCharacterRagdollFrog;
class zvExoSkeleton;
class zvFrogData;
class zvFrogPlayer;
class zvPlayerCameraComponent;

namespace zvInteraction {

class zvFrogCarriedItem;

/// Makes a carried thing a tool of the older frog: while carried it keeps the body at the frog's aim or hold point, or
/// lets it hang at the frog's side while the frog walks on, and tells the tool's parts when carrying starts and stops.
class zvCarryItem : public Component {
  ZV_TYPE(zvCarryItem, Component);

 public:
  using ItemDelegate = Event<Ref<zvFrogPlayer>>;

  static constexpr float kMovedSpeed = 5;  ///< Metres per second beyond which the frog has moved on since it aimed.

  ItemDelegate OnActivateItem;
  ItemDelegate OnDeactivateItem;
  bool activated = false;
  Ref<zvFrogPlayer> frogPlayer;
  Ref<zvCharacterRagdollFrog> character;
  Ref<zvCharacterInteraction> characterInteraction;
  bool aimOnStrafe = true;
  Ref<zvExoSkeleton> exoSkeleton;
  Ref<SceneObject> exoSkeletonDefinition;  ///< Its exo-skeleton is copied onto the frog's when carrying starts.
  bool forceShootPosition = false;
  bool canShoot = false;
  bool useAimDirection = true;
  float aimDropOffInterval = 2;  ///< Seconds that it stays at the hold point after the last aim.
  float lastAimTime = 0;         ///< Engine seconds.
  int playerNum = 0;
  float pickUpTime = 0;  ///< Engine seconds.
  Ref<zvFrogPlayer> autoAttach;
  bool useAutoAttach = false;
  Ref<SceneObject> holsteredPrefab;  ///< Its presence makes the item holsterable.
  bool canBreakHold = true;
  Ref<RigidBody> body;
  float relaxSpeedThreshold = 2;  ///< Metres per second from which it hangs at the frog's side.
  std::string accessoryTargetName = "righthandTarget";
  bool usingRelaxedHold = false;
  bool canRelax = true;
  bool nonRelaxEnabled = true;
  bool isBomb = false;
  bool isFlamable = false;
  Ref<SceneObject> flame;  ///< The fire that carrying sets the frog on, with `isFlamable`.
  Ref<zvFrogCarriedItem> item;
  bool isGrappleGun = false;
  bool hasOverrideCamera = false;
  bool checkedCameras = false;
  Ref<zvPlayerCameraComponent> overrideCamera;
  bool hasActivity = false;
  Ref<zvCarriedObjectActivity> objectActivity;
  zvAimStabilization stabilization;
  Vec3 heldTargetPosition = kZero;
  float lerpSpeed = 10;  ///< Per second.
  zvFrogItemState itemStyle = zvFrogItemState::NOTHING;
  bool hasMovedSinceAim = true;

  void StartCarry(const Ref<zvFrogPlayer>& frog);
  void StopCarry();
  /// From the frog's ragdoll, while the frog holds it.
  void UpdateCarriedItem();
  void RequestShootPosition(bool flag) { forceShootPosition = flag; }
  bool CanShoot() const { return activated && canShoot; }
  bool HasShooter() const;
  zvFrogItemState GetItemStyle() const { return itemStyle; }
  void SetRelaxedPosition();
  void SetHoldPosition();
  void SetForAutoAttachment(const Ref<zvFrogPlayer>& frog);
  void SetUsingRelaxedHold(bool flag) { usingRelaxedHold = flag; }
  bool GetUsingRelaxedHold() const { return usingRelaxedHold; }
  Ref<zvFrogPlayer> GetFrogPlayer() const { return frogPlayer; }
  Ref<zvFrogData> GetFrogData() const;
  void MoveToPosition(const Vec3& position, const Vec3& forward, const Vec3& up);
  void Move(const Ref<RigidBody>& target, const Vec3& deltaPosition, const Quat& deltaRotation);
  void DetachObject();
  void PreExitRagdoll();
  template <class T, class Method>
  void AddCallback(const Ref<T>& subscriber, Method method) {
    OnActivateItem.Add(subscriber, method);
  }
  template <class T, class Method>
  void RemoveCallback(const Ref<T>& subscriber, Method method) {
    OnActivateItem.Remove(subscriber, method);
  }
  template <class T, class Method>
  void AddDeactivateCallback(const Ref<T>& subscriber, Method method) {
    OnDeactivateItem.Add(subscriber, method);
  }
  template <class T, class Method>
  void RemoveDeactivateCallback(const Ref<T>& subscriber, Method method) {
    OnDeactivateItem.Remove(subscriber, method);
  }

 protected:
  void Started() override;
  void PhysicsStep() override;

 private:
  Ref<zvFrogCarriedItem> Item();
  void FixedAiming();
  void UpdateInteractivity();
  Routine PreExitRagdollRoutine();
};

/// Ammunition lying about, which a frog collects.
class zvAutoPickupObject : public Component {
  ZV_TYPE(zvAutoPickupObject, Component);

 public:
  ZV_NESTED_ENUM(AutoPickupType, AMMO = 0, MONEY = 1, FOOD = 2);

  int collectionValue = 10;
  AutoPickupType pickUpType = AutoPickupType::AMMO;
  bool isCollected = false;
  int ammoType = 1;  ///< The kind of ammunition, by its number.
  Ref<SceneObject> pickupDisplay;
  Ref<SceneObject> objectParticle;
  Ref<AudioClip> pickupSoundClip;

  void AutoPickupObject(const Ref<zvFrogPlayer>& frog);

 protected:
  void CollisionBegan(const Collision& collision) override;
};

/// A tool that the carry item beside it switches on.
class zvControlledItem : public Component {
  ZV_TYPE(zvControlledItem, Component);

 public:
  virtual void ActivateWeapon(const Ref<zvFrogPlayer>& /*frog*/) {}
};

}  // namespace zvInteraction

using zvInteraction::zvCarryItem;

}  // namespace game
