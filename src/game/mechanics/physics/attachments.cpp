/*
 * Ties objects to rigid bodies or world points with joints and drawn ropes, and tells the rope's
 * components when it is attached, released or moved. AttachToBody takes a fresh id, connects the
 * joint, registers the rope with the body's zvAttachmentFixing and then starts the components that
 * GetAllInChildren finds. From then on those components react through the two rope events, and
 * zvUpwardsAttachmentComponent also pushes upward in its physics step. A release ends the line,
 * drops the fixing's entry, destroys the joint and raises its event, in that order.
 */
#include "game/mechanics/physics/attachments.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/core/objects/creature_object_handler.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/line_drawer.h"
#include "game/weapons/damage/breakable_object.h"

namespace game {

ZV_DESCRIBE(zvAttachmentTarget, "zvPhysics.attachments") { ZV_FIELDS(location, rb); }

ZV_DESCRIBE(zvAttachment, "zvPhysics.attachments") {
  ZV_FIELDS(onReleaseAttachment, onResetAttachment, ropeMaterialAsset, attachmentId, rb, cf, allowStaticFixing,
            lineDrawer, isBroken, connect, fixing, released);
  ZV_OPERATIONS(ReleaseAttachment, ActivateComponents);
}

ZV_DESCRIBE(zvAttachmentFixing, "zvPhysics.attachments") {
  ZV_OPERATIONS(HasConnecteAttachments, ValidateAttachments, RemoveAllAttachments);
}

ZV_DESCRIBE(zvAttachmentManager, "zvPhysics.attachments") { ZV_FIELDS(attachmentId); }

ZV_DESCRIBE(zvAttachmentComponent, "zvPhysics.attachments") {
  ZV_FIELDS(listening);
  ZV_OPERATIONS(Attach, EndComponent, StartComponent);
}

ZV_DESCRIBE(zvUpwardsAttachmentComponent, "zvPhysics.attachments") {
  ZV_FIELDS(usePhysics, startForce, forceFact, currentForce, forceLocation, targetRb, creatureFactor,
            breakOnMaximumDistance, maximumAttachmentDistance, breakableObject, isBreakable, creationY, attached);
}

ZV_DESCRIBE(zvDynamicAttachmentSystem, "zvPhysics.attachments") {
  ZV_FIELDS(checkCollision, fixingLocation, proximity, localNormal, rigidbodyBackup);
}

// zvAttachment

Ref<Material> zvAttachment::defaultRope() {
  static Static<Ref<Material>> rope;
  if (!*rope) *rope = Load<Material>(kDefaultRopePath);
  return *rope;
}

Ref<Material> zvAttachment::ropeMaterial() const { return ropeMaterialAsset ? ropeMaterialAsset : defaultRope(); }

void zvAttachment::AttachToBody(const zvAttachmentTarget& target) { AttachToBody(target.location, target.rb); }

// The location must be set even for a world tie, since its position is read before anything else.
// A refused attach returns before any field changes.
void zvAttachment::AttachToBody(const Ref<SceneObject>& location, const Ref<RigidBody>& body) {
  const Vec3 point = location->Position();
  if (!body && allowStaticFixing) return LogError("failed attachment to non existant RB");
  rb = body;
  // The id has to be new before AddAttachment runs, because the fixing uses it as the key.
  attachmentId = zvAttachmentManager::nextAttachmentId();
  if (!cf) cf = Get<ConfigurableJoint>();

  lineDrawer = Owner()->Add<zvLineDrawer>();
  lineDrawer->mat = ropeMaterial();
  lineDrawer->lineWidth = kRopeWidth;

  if (body) {
    if (cf) cf->SetConnectedBody(body);
    fixing = body->Owner()->GetOrAdd<zvAttachmentFixing>();
    fixing->AddAttachment(this);
    lineDrawer->StartLine(connect, location);
    if (cf) cf->SetConnectedAnchor(body->Owner()->PointToLocal(point));
  } else {
    if (cf) cf->SetConnectedAnchor(point);
    // A world tie has no body to follow, so a new object at the point serves as the line's far
    // end, and the anchor stays in world coordinates.
    const Ref<SceneObject> worldConnection = SceneObject::Create("worldConnection");
    worldConnection->SetPosition(point);
    lineDrawer->StartLine(connect, worldConnection);
  }
  // Runs last so that components start with the body, joint and line already set up.
  ActivateComponents();
}

void zvAttachment::ReleaseAttachment() {
  released = true;
  if (lineDrawer) lineDrawer->EndLine();
  if (fixing) fixing->RemoveAttachment(this);
  // A joint already marked as broken is neither changed nor destroyed here.
  if (cf && !isBroken) {
    if (cf->breakForce > 0) cf->breakForce = 0;
    Destroy(cf);
  }
  onReleaseAttachment();
}

// Moves the far end while keeping the id and the line, so listeners stay subscribed and hear
// onResetAttachment. A target without a body is handled as a release, and one without a location
// sets no new anchor.
void zvAttachment::ResetTarget(const zvAttachmentTarget& target) {
  if (!target.rb) {
    LogError("NULL REATTACH TARGET ");
    return ReleaseAttachment();
  }
  rb = target.rb;
  if (lineDrawer) lineDrawer->B = rb->Owner();
  if (cf) cf->SetConnectedBody(rb);
  fixing = rb->Owner()->Get<zvAttachmentFixing>();
  if (cf && target.location) cf->SetConnectedAnchor(rb->Owner()->PointToLocal(target.location->Position()));
  onResetAttachment();
}

void zvAttachment::ActivateComponents() {
  attachmentComponents.Clear();
  for (const Ref<zvAttachmentComponent>& component : GetAllInChildren<zvAttachmentComponent>()) {
    // The component gets its rope before Attach, since its own lookup searches just its own object
    // and it may sit on a child.
    component->SetAttachment(this);
    attachmentComponents.Add(component);
    component->Attach();
  }
}

float zvAttachment::lineLength() const { return lineDrawer ? lineDrawer->lineLength() : 1; }

// zvAttachmentFixing

void zvAttachmentFixing::AddAttachment(const Ref<zvAttachment>& attachment) {
  if (!attachments) attachments.emplace();
  // The first entry under an id stays; a second add with that id is only logged.
  if (!attachments->TryAdd(attachment->attachmentId, attachment)) {
    LogInfo("attmpt top add same balloon more than one to fixing {}", attachment->attachmentId);
  }
}

void zvAttachmentFixing::RemoveAttachment(const Ref<zvAttachment>& attachment) {
  if (attachments && attachment) attachments->Remove(attachment->attachmentId);
}

void zvAttachmentFixing::ValidateAttachments() {
  if (!attachments) return;
  for (const int32_t id : attachments->Keys()) {
    if (!attachments->Get(id)) attachments->Remove(id);
  }
}

// Empty references are dropped first, so a rope that vanished without a release does not count as
// connected.
bool zvAttachmentFixing::HasConnecteAttachments() {
  ValidateAttachments();
  return attachments && !attachments->IsEmpty();
}

void zvAttachmentFixing::RemoveAllAttachments() {
  if (!attachments) return;
  for (const Ref<zvAttachment>& attachment : attachments->Values()) {
    if (attachment) attachment->ReleaseAttachment();
  }
  // Drops what the loop passes over, such as empty references.
  attachments->Clear();
}

// zvAttachmentManager

int32_t zvAttachmentManager::nextAttachmentId() { return ++Instance()->attachmentId; }

void zvAttachmentManager::Init() {
  zvDynamicSingleton::Init();
  attachments.emplace();
}

// zvAttachmentComponent

Ref<zvAttachment> zvAttachmentComponent::attachment() {
  if (!_attachment) _attachment = Get<zvAttachment>();
  return _attachment;
}

// The check keeps a repeated attach from subscribing the same handlers a second time.
void zvAttachmentComponent::Attach() {
  if (!listening) StartComponent();
}

void zvAttachmentComponent::StartComponent() {
  if (const Ref<zvAttachment> rope = attachment()) {
    rope->onReleaseAttachment.Add(this, &zvAttachmentComponent::OnReleaseAttachment);
    rope->onResetAttachment.Add(this, &zvAttachmentComponent::OnResetAttachment);
  }
  listening = true;
}

void zvAttachmentComponent::EndComponent() {
  if (const Ref<zvAttachment> rope = attachment()) {
    rope->onReleaseAttachment.Remove(this, &zvAttachmentComponent::OnReleaseAttachment);
    rope->onResetAttachment.Remove(this, &zvAttachmentComponent::OnResetAttachment);
  }
  listening = false;
}

void zvAttachmentComponent::Disabled() {
  if (listening) EndComponent();
}

// zvUpwardsAttachmentComponent

void zvUpwardsAttachmentComponent::StartComponent() {
  breakableObject = Get<zvBreakableObject>();
  isBreakable = static_cast<bool>(breakableObject);
  creationY = Owner()->Position().y;
  zvAttachmentComponent::StartComponent();
  if (!forceLocation) forceLocation = Owner();
  attached = true;
  usePhysics = true;
}

// Works out which share of the lift goes to targetRb, updates currentForce, applies the force and
// checks the height last. With nothing tied the share is 1. A world point or plain movable body
// gives 0.3, a kinematic body 0, and a creature 1 - creatureFactor unless its body is kinematic.
void zvUpwardsAttachmentComponent::PhysicsStep() {
  if (!usePhysics) return;
  const Ref<zvAttachment> rope = attachment();
  float share = 1;
  if (attached && rope) {
    // Releasing raises the event that clears attached, so the full share returns on the next step,
    // while this step still uses a held share. Without a line the length reads as 1, below the
    // default limit of 3.
    if (breakOnMaximumDistance && rope->lineLength() > maximumAttachmentDistance) rope->ReleaseAttachment();
    const Ref<RigidBody>& held = rope->rb;
    share = kHeldBodyShare;
    if (held) {
      const Ref<zvObject> obj = zvObject::FindzvObjectForBody(held);
      const Ref<zvCreatureObjectHandler> creature =
          obj && obj->IsCreature() ? obj->physicsSystem().As<zvCreatureObjectHandler>() : nullptr;
      if (creature) {
        // This uses currentForce from the step before, as the new force is worked out further
        // down. At 75 N and a factor of 0.5 the creature gets 37.5 N, and the other half goes to
        // targetRb.
        creature->AddBodyForce(kUp * (currentForce * creatureFactor), ForceMode::Force);
        share = (held->IsKinematic() ? 0.0f : 1.0f) * (1 - creatureFactor);
      } else if (held->IsKinematic()) {
        share = 0;
      }
    }
  }

  if (targetRb) {
    // With startForce 0 and forceFact 75, t is 0.5 after 0.75 s and the force 37.5 N. Without a
    // rope the value 2 skips the ramp.
    const float t = rope ? rope->attachTime().Seconds() / kRampSeconds : 2;
    float force;
    if (t <= 1) {
      force = startForce + t * (forceFact - startForce);
    } else if (std::abs(forceFact - currentForce) <= kForceStep) {
      // Snapping within one step of the goal keeps the force from swinging around it.
      force = forceFact;
    } else {
      force = forceFact - currentForce >= 0 ? currentForce + kForceStep : currentForce - kForceStep;
    }
    currentForce = force;
    const Vec3 at = forceLocation ? forceLocation->Position() : Owner()->Position();
    targetRb->AddForceAtPosition(kUp * (force * share), at, ForceMode::Force);
  }

  if (Owner()->Position().y - creationY > kBreakHeight && isBreakable && breakableObject) {
    breakableObject->BreakObject();
  }
}

// zvDynamicAttachmentSystem

Ref<RigidBody> zvDynamicAttachmentSystem::body() {
  // A body given through SetBody is used as it is; otherwise the object's own is looked up on
  // first need.
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

}  // namespace game
