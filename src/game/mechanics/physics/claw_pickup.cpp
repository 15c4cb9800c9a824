/*
 * Lets a claw take hold of objects that enter its trigger. TriggerBegan picks out candidates, and
 * HoldObject fixes the load in place and records the hold on both sides; Deposited on the load
 * reports back to the claw it remembers. The claw's isHolding bars a second load, while the load's
 * isHeld bars a second claw.
 */
#include "game/mechanics/physics/claw_pickup.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvClawPickup, "zvPhysics") {
  ZV_FIELDS(validTag, leftClaw, rightClaw, isHolding, holdLocation, parentBody);
  ZV_OPERATIONS(ReleaseObject);
}

ZV_DESCRIBE(zvClawObject, "zvPhysics") {
  ZV_FIELDS(claw, body, isHeld);
  ZV_OPERATIONS(Deposited);
}

void zvClawPickup::TriggerBegan(const Ref<Collider>& other) {
  if (isHolding || !IsEnabled()) return;
  // Goes by the body and not the collider, so touching any part of a compound object counts, and
  // the tag is read from the body's object.
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body) return;
  if (body->Owner()->Tag() != validTag && validTag != kAnyTag) return;
  if (const auto obj = body->Get<zvClawObject>()) HoldObject(obj);
}

void zvClawPickup::HoldObject(const Ref<zvClawObject>& obj) {
  if (!obj || obj->IsHeld()) return;
  const Ref<RigidBody> body = obj->GetBody();
  if (!body) return;
  // Neither the load nor the vehicle may push the other while it is carried.
  const auto carried = body->Owner()->GetAllInChildren<Collider>(Inactive::Include);
  if (parentBody) {
    for (const auto& own : parentBody->Owner()->GetAllInChildren<Collider>(Inactive::Include)) {
      if (!own->Owner()->IsActiveSelf()) continue;
      // Pairs each load collider with each active one of the vehicle: 3 against 4 make 12 calls.
      for (const auto& load : carried) IgnoreCollision(load, own);
    }
  }
  // Made kinematic before it is placed, so that forces do not move it away from the hold point.
  body->SetKinematic(true);
  if (holdLocation) body->Owner()->SetPose(holdLocation->Position(), holdLocation->Rotation());
  // The load becomes a sibling of the claw and so follows the arm that carries both.
  body->Owner()->SetParent(Owner()->Parent());
  obj->SetHeld(this);
  SetHolding();
  isHolding = true;
}

void zvClawPickup::ReleaseObject() {
  LogInfo("object released");
  isHolding = false;
  SetEmpty();
}

// The fingers are posed by the template; the claw only looks at them.
void zvClawPickup::SetEmpty() {
  if (leftClaw && rightClaw) LogDebug("claw open at {} and {}", leftClaw->LocalEuler(), rightClaw->LocalEuler());
}

void zvClawPickup::SetHolding() {
  if (leftClaw && rightClaw) LogDebug("claw shut at {} and {}", leftClaw->LocalEuler(), rightClaw->LocalEuler());
}

Ref<RigidBody> zvClawObject::GetBody() {
  if (!body) body = Get<RigidBody>();
  return body;
}

void zvClawObject::SetHeld(const Ref<zvClawPickup>& holder) {
  claw = holder;
  isHeld = true;
}

void zvClawObject::Deposited() {
  LogInfo("drop object ");
  if (claw) claw->ReleaseObject();
}

void zvClawObject::JointBroke(float force) { LogInfo("Joint Broke!, force: {} zvClawObject", force); }

}  // namespace game
