/*
 * Sorts each collision or trigger entry by what was hit and raises `OnCollisionEvent` with at most
 * one record for it. The other collider's body is looked up as a world object first, then taken as
 * a loose body, and a collider without a body counts as scenery. Hits on the avatar's own world
 * object are dropped by comparing ids. The seat's variant first hands itself to its target
 * controllers and then classifies in the same way.
 */
#include "game/avatar/controllers/avatar_collision_detection.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvAvatarCollisionDetection, "zvIPACS") {
  ZV_FIELDS(OnCollisionEvent, checkStayCollision, maxCollisionDetail, forceKinematicOff, _body);
}
ZV_DESCRIBE(zvSeatedAvatarCollisionDetection, "zvIPACS") { ZV_FIELDS(targetControllers); }
ZV_DESCRIBE(zvBMXAvatarCollisionDetection, "zvIPACS") {}
ZV_DESCRIBE(zvJetSkiAvatarCollisionDetection, "zvIPACS") {}
ZV_DESCRIBE(zvSegwayAvatarCollisionDetection, "zvIPACS") {}

std::string zvAvatarCollisionData::ToString() const {
  return fmt::format("{}   {} {} {}  ", EnumName(collisionType), relativeVelocity.x, relativeVelocity.y,
                     relativeVelocity.z);
}

// A body given through `SetBody` is used as it is; otherwise the lookup is repeated on each call
// until it finds one.
Ref<RigidBody> zvAvatarCollisionDetection::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

// Keeps the object once it is found. The callers take -1 to mean that there is no own object to
// filter out.
int zvAvatarCollisionDetection::OwnId() {
  if (!myObj) myObj = zvObject::ScanUpwardForzvObject(Owner());
  return myObj ? myObj->id : -1;
}

void zvAvatarCollisionDetection::ProcessCollisionData(const Collision& collision) {
  if (collision.contacts.IsEmpty()) return;
  const int ownId = OwnId();
  // Of 8 contacts with a limit of 5, the first 5 are looked at; a limit of 0 means that no event
  // is raised.
  const int count = std::min(maxCollisionDetail, static_cast<int>(collision.contacts.Count()));
  std::optional<zvAvatarCollisionData> record;
  // Every contact of one collision is with the same collider, so the first that qualifies decides.
  for (int i = 0; i < count && !record; ++i) {
    const ContactPoint& contact = collision.contacts[i];
    const Ref<Collider>& other = collision.collider;
    const Ref<RigidBody> otherBody = other ? other->AttachedBody() : nullptr;
    if (otherBody) {
      if (const Ref<zvObject> obj = zvObject::FindzvObjectForBody(otherBody)) {
        // `body()` fills `_body`, which makes the direct use after it valid. This comes before the
        // test for the own object, so touching that also makes the body dynamic.
        if (forceKinematicOff && body()) _body->SetKinematic(false);
        if (ownId >= 0 && ownId == obj->id) return;
        record = {false,   zvCollisionType::OBJECT, otherBody, obj, collision.relativeVelocity,
                  contact, collision.ownCollider};
      } else {
        record = {false,   zvCollisionType::BODY, otherBody, nullptr, collision.relativeVelocity,
                  contact, collision.ownCollider};
      }
    } else if (!other || !other->IsTrigger()) {
      record = {false,   zvCollisionType::SURFACE, nullptr, nullptr, collision.relativeVelocity,
                contact, collision.ownCollider};
    }
  }
  if (record) OnCollisionEvent(*record);
}

// An entry brings no contact data, so the other body's velocity stands in for the relative one.
// For scenery it stays zero, and listeners that compare speeds see no impact.
void zvAvatarCollisionDetection::TriggerBegan(const Ref<Collider>& other) {
  if (!other) return;
  const int ownId = OwnId();
  zvAvatarCollisionData record;
  record.isTriggerCollision = true;
  if (const Ref<RigidBody> otherBody = other->AttachedBody()) {
    record.body = otherBody;
    record.relativeVelocity = otherBody->Velocity();
    if (const Ref<zvObject> obj = zvObject::FindzvObjectForBody(otherBody)) {
      if (ownId >= 0 && ownId == obj->id) return;
      record.collisionType = zvCollisionType::OBJECT;
      record.obj = obj;
    } else {
      record.collisionType = zvCollisionType::BODY;
    }
  } else {
    // Only triggers without a body are ignored; one that belongs to a body has been classified
    // above.
    if (other->IsTrigger()) return;
    record.collisionType = zvCollisionType::SURFACE;
  }
  OnCollisionEvent(record);
}

// The controllers get the detector before the event goes out, so one that subscribes on receiving
// it hears this first collision too. The list is read once: a controller added later is not handed
// the detector.
void zvSeatedAvatarCollisionDetection::ProcessCollisionData(const Collision& collision) {
  if (!collectedControllers) {
    for (const Ref<zvAvatarController>& controller : targetControllers) {
      if (controller) controller->SetAvatarCollision(this);
    }
    collectedControllers = true;
  }
  Base::ProcessCollisionData(collision);
}

}  // namespace game
