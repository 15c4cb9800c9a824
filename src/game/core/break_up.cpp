/*
 * Three components that take objects apart, each set off by a different trigger: a breaking joint,
 * a collision or a timer. The first two act once, guarded by a flag that is raised before any
 * other work. Messages go out by name, so whatever listens needs no link to these classes.
 */
#include "game/core/break_up.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/auto_destroy.h"

namespace game {

namespace {

void SetLoose(const Ref<SceneObject>& piece, const Ref<SceneObject>& newParent) {
  constexpr float kMass = 10;
  constexpr float kDrag = 0.01f;
  // A piece that already has a body keeps it, but its mass and drag are overwritten.
  const auto body = piece->GetOrAdd<RigidBody>();
  body->SetMass(kMass);
  body->SetDrag(kDrag);
  body->SetAngularDrag(kDrag);
  piece->SetTag("nopickup");
  piece->SetParent(newParent);
  piece->Add<zvAutoDestroy>();
}

}  // namespace

ZV_DESCRIBE(zvDeParentOnJointBreak, "") { ZV_FIELDS(parentObject); }

void zvDeParentOnJointBreak::JointBroke(float /*force*/) {
  if (std::exchange(hasDetatched, true)) return;
  // Sent while the object is still attached, so receivers see the hierarchy as it was.
  if (parentObject) parentObject->Send("SpecialLeaveParent");
  Owner()->SetParent(nullptr);
}

ZV_DESCRIBE(zvCollapsibleGroup, "") {}

void zvCollapsibleGroup::Started() {
  // An object with several box colliders is listed once, and so is set loose only once.
  for (const auto& box : GetAllInChildren<BoxCollider>()) _children.AddUnique(box->Owner());
}

void zvCollapsibleGroup::CollisionBegan(const Collision& collision) {
  if (_isSplit || collision.object->Name() == "pixel") return;
  _isSplit = true;

  const Ref<SceneObject> parent = Owner()->Parent();
  // Pieces move up to the grandparent, out of this group's parent. Without a grandparent they go
  // to the parent, and without either to none.
  const Ref<SceneObject> newParent = parent && parent->Parent() ? parent->Parent() : parent;
  for (const auto& piece : _children) {
    if (piece) SetLoose(piece, newParent);
  }
  Owner()->Send("PlaySound");
}

ZV_DESCRIBE(DestroyAfterTimePJ, "") {
  ZV_FIELDS(lifetime);
  ZV_OPERATIONS(DestroyMe);
}

void DestroyAfterTimePJ::DestroyMe() {
  // The broadcast must come before the destruction, while there is still a tree to hear it.
  Owner()->Broadcast("Explode");
  Destroy(Owner());
}

}  // namespace game
