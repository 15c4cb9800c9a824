#pragma once

#include "game/prelude.h"

namespace game {

class zvClawObject;

/// A claw on a vehicle's arm: grabs the first suitable loose thing that enters its trigger and carries it rigidly at
/// its hold point, until the thing is deposited.
class zvClawPickup : public Component {
  ZV_TYPE(zvClawPickup, Component);

 public:
  static constexpr std::string_view kAnyTag = "any";

  std::string validTag = "Special";  ///< "any" takes every tag.
  Ref<SceneObject> leftClaw;
  Ref<SceneObject> rightClaw;
  bool isHolding = false;
  Ref<SceneObject> holdLocation;
  Ref<RigidBody> parentBody;  ///< Of the carrying vehicle.

  void HoldObject(const Ref<zvClawObject>& obj);
  void ReleaseObject();
  void SetEmpty();
  void SetHolding();

 protected:
  void Started() override { SetEmpty(); }
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// Something that a claw can carry.
class zvClawObject : public Component {
  ZV_TYPE(zvClawObject, Component);

 public:
  Ref<zvClawPickup> claw;
  Ref<RigidBody> body;  ///< The one on this object, looked up once when empty.
  bool isHeld = false;

  bool IsHeld() const { return isHeld; }
  Ref<RigidBody> GetBody();
  void SetHeld(const Ref<zvClawPickup>& holder);
  /// The named message "Deposited": the thing has been filed away, so the claw lets go.
  void Deposited();

 protected:
  void JointBroke(float force) override;
};

}  // namespace game
