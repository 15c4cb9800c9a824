/*
 * Fastens a picked-up thing to a frog and takes it off again. SetFrogPlayer must name the holder
 * first; PickUpObject then notes the layer and mass, and FixToFrog makes the grip that `holdType`
 * asks for: a joint to the bumper, a place on the head or in the hand, or steering by zvCarryItem.
 * SetHeld and SetRelaxed change the type and run FixToFrog again, while EnterRagdoll and
 * ExitRagdoll move the grip over for a fall. DetachObject undoes the hold. Routines that wait
 * compare `_pickUps` with the count they began with, to learn whether their hold is over.
 */
#include "game/props/carried/frog_carried_item.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/frog_camera_effects.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/player/frog_player.h"
#include "game/frog/player/limb_placer.h"
#include "game/frog/ragdoll/hand_scanner.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/npc/town/dummy_frog.h"
#include "game/props/carried/carry_item.h"
#include "game/props/carried/frog_item_placement.h"

namespace game::zvInteraction {
namespace {

using zvCharacterV2::zvRagdollLimbUnit;

constexpr float kRayBelow = 15;  ///< Metres below the thing that the grip ray starts.
constexpr float kRayLength = 20;
constexpr float kTilt = -10;  ///< Degrees that a held or worn thing leans back.

/// A rotation by `degrees` about `frame`'s right, applied after `frame`'s own.
Quat Tilt(const Ref<SceneObject>& frame, float degrees) {
  return AngleAxis(degrees, frame->Right()) * frame->Rotation();
}

void SetLayerIfNamed(const Ref<SceneObject>& object, std::string_view name) {
  if (const int layer = LayerByName(name); layer >= 0) object->SetLayer(layer);
}

}  // namespace

ZV_DESCRIBE(zvConnectivity, "zvInteraction") {
  ZV_FIELDS(hasConnectionPoint, connectionPointTransform, localConnectionPoint);
}

ZV_DESCRIBE(zvBreakAbility, "zvInteraction") { ZV_FIELDS(breakForceEnabled, breakForce, breakTorque); }

ZV_DESCRIBE(zvRigidbodyBackup, "zvInteraction") { ZV_FIELDS(mass, isKinematic, drag, angularDrag, useGravity); }

ZV_DESCRIBE(zvFrogCarriedItem, "zvInteraction") {
  ZV_FIELDS(holdType, automaticPickUp, breakAbility, connectivity, useBumperDisplace, broadcastNextTrack, throwDisabled,
            maxFrontCarry, frogScale, useVisualEffect, allowIgnoreBreakUpdate, throwFactor);
  ZV_OPERATIONS(DropObject, ReleaseObject, DetachObject, DropHat, WaitToReleaseHand, StartTracking, BeginVisualEffect,
                EndVisualEffect);
}

// Finds the grip point with a ray that rises along the thing's own up from below it, taking the
// first listed hit on its own body. The point is kept in local space so that it turns with the
// thing. A miss, or a thing without a body, leaves the origin.
void zvConnectivity::SetConnectionPoint(const Ref<SceneObject>& object) {
  if (hasConnectionPoint || !object) return;
  localConnectionPoint = kZero;
  const Ref<RigidBody> own = object->Get<RigidBody>();
  const Vec3 up = object->Up();
  for (const RayHit& hit : CastRayAll(object->Position() - kRayBelow * up, up, kRayLength,
                                      LayerMask::Only(object->Layer()), QueryTriggers::Ignore)) {
    if (own && hit.body == own) {
      localConnectionPoint = object->PointToLocal(hit.point);
      return;
    }
  }
}

void zvRigidbodyBackup::BackUp(const Ref<RigidBody>& body) {
  if (!body) return;
  mass = body->Mass();
  isKinematic = body->IsKinematic();
  drag = body->Drag();
  angularDrag = body->AngularDrag();
  useGravity = body->useGravity;
}

void zvRigidbodyBackup::ApplyRb(const Ref<RigidBody>& body) const {
  if (!body) return;
  body->SetMass(mass);
  body->SetKinematic(isKinematic);
  body->SetDrag(drag);
  body->SetAngularDrag(angularDrag);
  body->useGravity = useGravity;
}

bool zvFrogCarriedItem::ObjectIsHeld(const Ref<RigidBody>& body) {
  if (!body) return false;
  const Ref<zvFrogCarriedItem> item = body->Owner()->Get<zvFrogCarriedItem>();
  return item && item->isHeld;
}

void zvFrogCarriedItem::Started() {
  _rigidbody();
  // A body picked up before its first frame keeps the parent of that pick-up. The first frame is no release: a thing
  // made for a frog's hands (a stand's weapon, a holstered tool taken out) is taken at that frame.
  if (isHeld) return;
  oldHatParent = Owner()->Parent();
}

Ref<RigidBody> zvFrogCarriedItem::_rigidbody() {
  if (!_body) _body = Owner()->Get<RigidBody>();
  return _body;
}

// DetachObject and DropHat stamp `lastHoldTime`; the wait of kRehold keeps a frog from taking up
// again at once what it has just let go.
bool zvFrogCarriedItem::CanPickup() const { return !isHeld && Clock::Now() - lastHoldTime >= kRehold; }

void zvFrogCarriedItem::SetFrogPlayer(const Ref<zvFrogPlayer>& frog) {
  frogPlayer = frog;
  // A null frog clears `frogPlayer` alone; the other references still point to the last holder.
  if (!frog) return;
  character = frog->character();
  handScanner = character ? character->GetHandScanner() : nullptr;
  targetRagdoll = frog->ragdollController();
  characterInteraction = frog->characterInteraction();
}

Ref<zvCarryItem> zvFrogCarriedItem::CarryItem() const { return Owner()->Get<zvCarryItem>(); }

Ref<zvCharacterBumper> zvFrogCarriedItem::Bumper() const { return character ? character->GetBumper() : nullptr; }

Ref<zvFrogItemPlacement> zvFrogCarriedItem::GetFrogItemPlacement() const { return Owner()->Get<zvFrogItemPlacement>(); }

bool zvFrogCarriedItem::CheckOtherFrog() const { return static_cast<bool>(Owner()->Get<zvRagdollLimbUnit>()); }

bool zvFrogCarriedItem::CanRelax() const {
  const Ref<zvCarryItem> carry = CarryItem();
  return carry && carry->canRelax;
}

void zvFrogCarriedItem::SetCollisionWithHolder(bool status) {
  const Ref<RigidBody> body = _rigidbody();
  // A carried dummy frog brings loose limbs along, which would otherwise knock against the holder.
  List<Ref<RigidBody>> bodies{body};
  if (const Ref<zvDummyReceiver> receiver = Owner()->Get<zvDummyReceiver>(); receiver && receiver->dummy) {
    for (const Ref<RigidBody>& limb : receiver->dummy->GetLooseLimbs()) bodies.Add(limb);
  }
  for (const Ref<RigidBody>& each : bodies) {
    if (character) character->SetCollisionWithFrogStatus(each, status);
    if (targetRagdoll) targetRagdoll->SetCollisionWithRagdollStatus(each, status);
  }
}

// The layer and mass are noted before FixToFrog can change them, as DetachObject restores both: a
// mass of 40 is cut to 1 by the bumper's grip and comes back as 40.
void zvFrogCarriedItem::PickUpObject() {
  ++_pickUps;
  savedLayer = Owner()->Layer();
  if (!connectivity) connectivity = std::make_shared<zvConnectivity>();
  if (!breakAbility) breakAbility = std::make_shared<zvBreakAbility>();
  const Ref<RigidBody> body = _rigidbody();
  if (body) origionalMass = body->Mass();
  if (!CheckOtherFrog()) SetCollisionWithHolder(false);
  FixToFrog();
}

// `isHeld` is set before the attach calls because AttachToHead and AttachToAccessoryTarget return
// without it. GUN only marks the thing as held, and MELEE does not even do that.
void zvFrogCarriedItem::FixToFrog() {
  switch (holdType) {
    case zvHoldType::HOLD:
      isHeld = true;
      // A carry item steers the body itself, so no joint to the bumper is made.
      if (const Ref<zvCarryItem> carry = CarryItem()) {
        carry->usingRelaxedHold = false;
        carry->StartCarry(frogPlayer);
      } else if (connectivity && connectivity->hasConnectionPoint) {
        AttachToTransform();
      } else {
        AttachToBumper();
      }
      break;
    case zvHoldType::WEAR:
      if (connectivity) connectivity->SetConnectionPoint(Owner());
      isHeld = true;
      AttachToHead();
      break;
    case zvHoldType::GUN: isHeld = true; break;
    case zvHoldType::MELEE: break;
    case zvHoldType::RELAXED:
      if (connectivity) connectivity->SetConnectionPoint(Owner());
      isHeld = true;
      if (const Ref<zvCarryItem> carry = CarryItem()) {
        carry->usingRelaxedHold = true;
        carry->StartCarry(frogPlayer);
      }
      AttachToAccessoryTarget();
      break;
  }
}

Bounds zvFrogCarriedItem::GetBounds() const {
  // Begins as a point at the origin, so a thing without colliders has size 0. The box lies on the
  // world's axes, so its size depends on how the thing is turned at the time.
  Bounds bounds{Owner()->Position(), kZero};
  for (const Ref<Collider>& collider : Owner()->GetAllInChildren<Collider>())
    bounds.Encapsulate(collider->WorldBounds());
  return bounds;
}

Ref<FixedJoint> zvFrogCarriedItem::LiveJoint() const {
  for (const Ref<FixedJoint>& joint : Owner()->GetAll<FixedJoint>()) {
    // RemoveFrogJoints may have destroyed a joint that is still listed; a new grip must not reuse
    // it.
    if (!joint->IsDoomed()) return joint;
  }
  return nullptr;
}

Ref<FixedJoint> zvFrogCarriedItem::GripJoint() {
  const Ref<FixedJoint> joint = LiveJoint();
  return joint ? joint : Owner()->Add<FixedJoint>();
}

void zvFrogCarriedItem::FixBody(const Ref<RigidBody>& body) { GripJoint()->SetConnectedBody(body); }

// Places the thing at the bumper by its width and mass and joins the two. Both are held still
// meanwhile, since a fixed joint keeps the pose it finds, and are freed only once the joint is
// made.
void zvFrogCarriedItem::AttachToBumper() {
  const Ref<zvCharacterBumper> bumper = Bumper();
  const Ref<RigidBody> body = _rigidbody();
  if (!bumper || !body) return;
  const Ref<SceneObject> b = bumper->Owner();
  const Ref<SceneObject> object = Owner();
  const float s = frogScale;
  const float f = maxFrontCarry * s;
  const float m = origionalMass;

  bumper->Fix();
  body->SetKinematic(true);
  // The width across the frog is the thing's own, along its x, which the turn below lays along the bumper's right.
  // Measured on the world's axes once turned, it would change with the way the frog faces.
  object->SetRotation(kIdentity);
  const float w = GetBounds().Size().x;
  object->SetRotation(Tilt(b, kTilt));
  objectSize = w;

  float reachOffset = 0;  // L
  float reach = 0;
  float lift = 0;
  float turn = 0;
  Vec3 offset = kZero;
  // Narrow or light things come here. At scale 1 a mass of 10 displaces the bumper by -0.25 and
  // one of 20 by -0.75, as -1 is past the limit. A width of 0.6 gives a reach of 0.56; from about
  // 1.29 on the cap of 0.8 holds.
  if (w < f || m < kHeavyMass) {
    reachOffset = 0.5f * s;
    // The test and the value differ on purpose: a light thing displaces the bumper by a fortieth of its mass.
    bumperDisplace = -0.05f * m < -0.75f * s ? -0.75f * s : -0.025f * m;
    reach = std::min(0.35f * w + 0.35f * s, 0.8f * s);
    lift = 60;
    turn = 15;
    // Light but wide things replace those values: at scale 1 a width of 2 gives a lift of 50, a
    // turn of 2, a reach of 0.7 and 0.42 m more along the bumper's forward.
    if (w > f) {
      lift = 80 - 15 * w;
      turn = 10 - 4 * w;
      bumperDisplace = -0.45f * s;
      reach = 0.35f * w * s;
      offset = b->Forward() * w * 0.21f;
    }
  } else {
    // Wide and heavy things sit almost straight along the bumper's up, 5 degrees off it. At scale
    // 1 a mass above 15 displaces the bumper by 0.375, with the opposite sign to the light ones.
    reachOffset = 0.6f * s;
    bumperDisplace = 0.5f * (0.05f * m > 0.75f * s ? 0.75f * s : 0.025f * m);
    reach = 0.8f * s;
    lift = -5;
    turn = kTilt;
  }

  if (handScanner) handScanner->TargetDynamicObject(body, objectSize, m);
  const Vec3 d = AngleAxis(lift, b->Right()) * b->Up();
  object->SetRotation(Tilt(b, turn));
  const Vec3 grip = connectivity ? connectivity->localConnectionPoint : kZero;
  object->SetPosition(b->Position() + reach * d + offset - reachOffset * grip);
  body->SetPosition(object->Position());
  body->SetRotation(object->Rotation());

  const Ref<FixedJoint> joint = GripJoint();
  joint->SetConnectedBody(bumper->GetBody());
  // A heavy thing would drag the frog about through the joint; DetachObject gives the mass back.
  if (body->Mass() > 1) body->SetMass(1);
  // The limits are written in both cases because GripJoint may return a joint that still has old
  // ones.
  const bool breakable = breakAbility && breakAbility->breakForceEnabled;
  joint->breakForce = breakable ? breakAbility->breakForce : kInfinity;
  joint->breakTorque = breakable ? breakAbility->breakTorque : kInfinity;
  body->SetKinematic(false);
  bumper->Release();
}

void zvFrogCarriedItem::AttachToTransform() { Start(AttachToTransformRoutine()); }

// Grips the thing by its connection point over one frame and two physics steps. What it refers to
// can vanish during a wait, so it is tested again after each one, and the bumper it fixed is
// released on every way out if it still exists.
Routine zvFrogCarriedItem::AttachToTransformRoutine() {
  const int pickUps = _pickUps;
  // Let go of, or taken up anew, before the grip is made: this hold makes no joint and frees the bumper it fixed.
  const auto over = [this, pickUps] { return !isHeld || _pickUps != pickUps; };
  co_await NextFrame();
  const Ref<zvCharacterBumper> bumper = Bumper();
  const Ref<RigidBody> body = _rigidbody();
  if (over() || !bumper || !body || !connectivity || !connectivity->connectionPointTransform) co_return;
  bumper->Fix();
  const Ref<SceneObject> hold = bumper->Owner();
  body->SetKinematic(true);
  co_await AfterPhysicsStep();
  if (over() || !bumper || !body || !connectivity->connectionPointTransform) {
    if (bumper) bumper->Release();
    if (body) body->SetKinematic(false);
    co_return;
  }
  const Ref<SceneObject> object = Owner();
  const Ref<SceneObject> grip = connectivity->connectionPointTransform;
  object->SetRotation(hold->Rotation() * grip->LocalRotation());
  // Worked out after the turn, so that the grip and not the origin lands on the bumper: a thing
  // whose origin then lies 0.3 m above its grip ends 0.3 m above the bumper.
  object->SetPosition(hold->Position() + (object->Position() - grip->Position()));
  body->SetPosition(object->Position());
  body->SetRotation(object->Rotation());
  GripJoint()->SetConnectedBody(bumper->GetBody());
  if (body->Mass() > 1) body->SetMass(1);
  // Lets a step pass with both sides still before the break limits are set, so that settling does
  // not use them up.
  co_await AfterPhysicsStep();
  if (!bumper || !body) {
    if (bumper) bumper->Release();
    co_return;
  }
  if (const Ref<FixedJoint> joint = LiveJoint(); joint && breakAbility && breakAbility->breakForceEnabled) {
    joint->breakForce = breakAbility->breakForce;
    joint->breakTorque = breakAbility->breakTorque;
  }
  body->SetKinematic(false);
  bumper->Release();
}

// Wears the thing as a child of the head with a kinematic body, so this grip needs no joint.
// FixToHead is its counterpart for the ragdoll.
void zvFrogCarriedItem::AttachToHead() {
  if (!isHeld) return;
  BeginVisualEffect();
  const Ref<RigidBody> body = _rigidbody();
  if (body) body->SetKinematic(true);
  const Ref<zvRagdollLimbUnit> headLimb = targetRagdoll ? targetRagdoll->headLimb : nullptr;
  if (!headLimb) return;
  const Ref<SceneObject> head = headLimb->Owner();
  const Ref<SceneObject> object = Owner();
  // This lean serves only to measure the width; the thing then takes the head's own rotation.
  object->SetRotation(Tilt(head, kTilt));
  objectSize = GetBounds().Size().x;
  object->SetRotation(head->Rotation());
  object->SetPosition(head->Position());
  if (body) {
    body->SetPosition(head->Position());
    body->SetRotation(head->Rotation());
  }
  object->SetParent(head);
  object->SetLayer(head->Layer());
}

void zvFrogCarriedItem::AttachToAccessoryTarget() {
  if (!isHeld) return;
  BeginVisualEffect();
  const Ref<zvAccessoriesManager> accessories = frogPlayer ? frogPlayer->GetAccessoriesManager() : nullptr;
  if (!accessories) return;
  const Ref<zvCarryItem> carry = CarryItem();
  const std::string name = carry ? carry->accessoryTargetName : std::string(kRelaxTarget);
  const Ref<zvAccessoryTarget> target = accessories->GetTargetByName(name);
  const Ref<RigidBody> body = _rigidbody();
  // Saved before the body is made kinematic; DetachObject takes the drag and gravity back from it.
  rbBackUp = std::make_shared<zvRigidbodyBackup>();
  rbBackUp->BackUp(body);
  const Ref<zvFrogItemPlacement> placement = GetFrogItemPlacement();
  const Ref<zvFrogLimbPlacer> lead = placement ? placement->leadLimb : nullptr;
  if (!lead || !target) return;
  if (body) body->SetKinematic(true);
  // The lead limb's grip goes into the hand that the target stands for.
  const Ref<SceneObject> hand = target->Owner();
  const Ref<SceneObject> object = Owner();
  // The turn comes first because it moves the lead limb. The shift then covers the gap that is
  // left: a limb at x = 1 and a hand at x = 3 move the thing by 2.
  object->SetRotation(hand->Rotation() * Inverse(lead->Owner()->LocalRotation()));
  object->SetPosition(object->Position() + hand->Position() - lead->Owner()->Position());
  object->SetParent(hand);
}

// A negative layer, as for an unknown name, changes nothing. Triggers keep their layers, and
// inactive children are included so that they are right when switched on.
void zvFrogCarriedItem::SetLayerOfColliders(int layer, bool keepInteractionLayers) {
  if (layer < 0) return;
  const int interaction = LayerByName("FrogInteraction");
  const int extra = LayerByName("ExtraCollision");
  Owner()->SetLayer(layer);
  for (const Ref<Collider>& collider : Owner()->GetAllInChildren<Collider>(Inactive::Include)) {
    if (collider->IsTrigger()) continue;
    const Ref<SceneObject> object = collider->Owner();
    if (keepInteractionLayers && (object->Layer() == interaction || object->Layer() == extra)) continue;
    object->SetLayer(layer);
  }
}

// FixedAiming calls this step after step: the layers are set each time, the rest runs only when
// the hold changes. The body is freed and taken from the hand before FixToFrog grips it anew.
void zvFrogCarriedItem::SetHeld() {
  SetLayerOfColliders(LayerByName("Ragdoll"), false);
  if (holdType == zvHoldType::HOLD) return;
  const Ref<RigidBody> body = _rigidbody();
  if (body) {
    body->SetMass(origionalMass);
    body->SetKinematic(false);
  }
  Owner()->SetParent(nullptr);
  holdType = zvHoldType::HOLD;
  FixToFrog();
}

void zvFrogCarriedItem::SetRelaxed() {
  SetLayerOfColliders(LayerByName("RagdollDeactivated"), false);
  if (holdType == zvHoldType::RELAXED) return;
  const Ref<RigidBody> body = _rigidbody();
  if (body) {
    body->SetMass(origionalMass);
    body->SetKinematic(false);
  }
  if (isTracking) Owner()->SetParent(nullptr);
  holdType = zvHoldType::RELAXED;
  FixToFrog();
}

void zvFrogCarriedItem::RemoveFrogJoints() {
  const Ref<zvCharacterBumper> bumper = Bumper();
  const Ref<RigidBody> bumperBody = bumper ? bumper->GetBody() : nullptr;
  for (const Ref<FixedJoint>& joint : Owner()->GetAll<FixedJoint>()) {
    const Ref<RigidBody> other = joint->ConnectedBody();
    if (!other) continue;
    const bool toFrog = other == bumperBody || (frogPlayer && other->Owner()->IsWithin(frogPlayer->Owner())) ||
                        (targetRagdoll && other->Owner()->IsWithin(targetRagdoll->Owner()));
    // Joints to other things stay, such as those that hold parts of the tool together.
    if (!toFrog) continue;
    // Stops the joint from pulling at once, as the destruction may only take effect later.
    joint->SetEnabled(false);
    Destroy(joint);
  }
}

// Ends the carry and the joints first, so that nothing steers or pulls the body while its mass,
// layers and collisions are restored. It works even with `throwDisabled`, which is left to the
// callers to respect.
void zvFrogCarriedItem::DetachObject() {
  EndVisualEffect();
  if (character) character->EmptyHands();
  if (const Ref<zvCarryItem> carry = CarryItem()) carry->StopCarry();
  RemoveFrogJoints();
  const Ref<RigidBody> body = _rigidbody();
  const auto restore = [&] {
    if (body) {
      body->SetMass(origionalMass);
      body->SetKinematic(false);
    }
    Owner()->SetLayer(savedLayer);
    const int interaction = LayerByName("FrogInteraction");
    const int extra = LayerByName("ExtraCollision");
    for (const Ref<Collider>& collider : Owner()->GetAllInChildren<Collider>(Inactive::Include)) {
      const int layer = collider->Owner()->Layer();
      if (collider->IsTrigger() || layer == interaction || layer == extra) continue;
      collider->Owner()->SetLayer(savedLayer);
    }
    ResetCollision();
  };
  if (holdType == zvHoldType::RELAXED) {
    const Ref<RigidBody> own = body ? body : Owner()->GetOrAdd<RigidBody>();
    Owner()->SetParent(nullptr);
    // The backup goes on first: restore() then overrules its mass with the one noted at pick-up
    // and its kinematic flag with false, while drag and gravity stay as backed up.
    if (rbBackUp) rbBackUp->ApplyRb(own);
    _body = own;
    restore();
  } else {
    restore();
    if (isTracking) Owner()->SetParent(nullptr);
  }
  // The hands let go a little later, through a call by name, so the string has to match the
  // method.
  CallLater("WaitToReleaseHand", kHandRelease);
  isTracking = false;
  isHeld = false;
  lastHoldTime = Clock::Now();
}

void zvFrogCarriedItem::ResetCollision() {
  if (const Ref<zvRagdollLimbUnit> limb = Owner()->Get<zvRagdollLimbUnit>(); limb && character) {
    limb->ReleaseFromCarry(character);
  }
  // The holders are passed along as they are now, so that a pick-up by another frog does not
  // change whom the routine restores.
  Start(RestoreCollisionWhenClear(frogPlayer, character));
}

bool zvFrogCarriedItem::OverlapsFrog(const Ref<zvFrogPlayer>& frog) const {
  if (!frog) return false;
  const List<Ref<Collider>> frogColliders = frog->Owner()->GetAllInChildren<Collider>();
  for (const Ref<Collider>& mine : Owner()->GetAllInChildren<Collider>()) {
    if (mine->IsTrigger() || !mine->IsEnabled()) continue;
    const Bounds bounds = mine->WorldBounds();
    for (const Ref<Collider>& theirs : frogColliders) {
      // World boxes can overlap where the shapes do not touch, which only makes the wait longer.
      if (!theirs->IsTrigger() && theirs->IsEnabled() && bounds.Intersects(theirs->WorldBounds())) return true;
    }
  }
  return false;
}

Routine zvFrogCarriedItem::RestoreCollisionWhenClear(Ref<zvFrogPlayer> frog, Ref<zvCharacterRagdollFrog> holder) {
  // After kMostClearSteps steps the collisions return even if the two still overlap, so the wait
  // has an end.
  const int pickUps = _pickUps;
  // Let go while the frog's limbs or bumper still reach into it, it would be thrown clear of them at once.
  for (int step = 0; step < kMostClearSteps && OverlapsFrog(frog); ++step) co_await AfterPhysicsStep();
  const Ref<RigidBody> body = _rigidbody();
  // Taken up again meanwhile: that hold keeps it apart from its frog.
  if (!body || _pickUps != pickUps) co_return;
  if (frog) {
    if (const auto ragdoll = frog->GetRagdoll()) ragdoll->SetCollisionWithRagdollStatus(body, true);
  }
  if (holder) holder->SetCollisionWithFrogStatus(body, true);
}

void zvFrogCarriedItem::WaitToReleaseHand() {
  if (handScanner) handScanner->ReleaseFromObject();
}

void zvFrogCarriedItem::DropObject() {
  if (!throwDisabled) DetachObject();
}

void zvFrogCarriedItem::ThrowObject(float /*throwMultiplier*/) {
  if (throwDisabled) return;
  LogInfo("Throw Object");
  DetachObject();
  if (const Ref<RigidBody> body = _rigidbody()) {
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }
}

void zvFrogCarriedItem::ReleaseObject() {
  if (const Ref<RigidBody> body = _rigidbody()) body->SetMass(origionalMass);
  if (broadcastNextTrack) Owner()->Broadcast("NextTrack", {}, IfUnheard::Ignore);
  DetachObject();
}

// Takes a worn thing off the head and back to its earlier parent. Collisions return at once here,
// without the wait that DetachObject starts.
void zvFrogCarriedItem::DropHat() {
  RemoveFrogJoints();
  Owner()->SetParent(oldHatParent);
  isHeld = false;
  lastHoldTime = Clock::Now();
  if (const Ref<RigidBody> body = _rigidbody()) {
    body->SetKinematic(false);
    body->SetDetectCollisions(true);
    body->SetMass(origionalMass);
  }
  SetCollisionWithHolder(true);
  SetLayerIfNamed(Owner(), "Ragdoll");
}

// With `ignoreBreakUpdate` a break does not end the hold. If `allowIgnoreBreakUpdate` is set too,
// that break uses the flag up: the first is forgiven and the next lets go.
void zvFrogCarriedItem::JointBroke(float /*force*/) {
  if (!ignoreBreakUpdate && isHeld) DetachObject();
  if (allowIgnoreBreakUpdate) ignoreBreakUpdate = false;
}

void zvFrogCarriedItem::Disabled() {
  if (!isHeld) return;
  if (handScanner) handScanner->ResetSphereCastRadius();
  // No longer held, it must not hang on the frog by its grip.
  RemoveFrogJoints();
  isHeld = false;
}

// Moves the grip over to the ragdoll. `held` keeps the type from before, as SetHeld changes a
// relaxed one to HOLD and takes the thing off the hand. A thing that is not worn and has no
// placement offers no lead limb to attach by, so it is released.
void zvFrogCarriedItem::EnterRagdoll() {
  if (!isHeld) return;
  const zvHoldType held = holdType;
  if (held == zvHoldType::RELAXED) SetHeld();
  const Ref<RigidBody> body = _rigidbody();
  if (held == zvHoldType::WEAR) {
    FixToHead();
  } else {
    if (body) body->SetMass(origionalMass);
    const Ref<zvFrogItemPlacement> placement = GetFrogItemPlacement();
    if (placement) {
      // A joint that breaks in the change-over would otherwise make JointBroke let the tool go.
      if (CarryItem()) ignoreBreakUpdate = true;
      if (targetRagdoll) {
        targetRagdoll->AttachToLimb(body, placement->leadLimb);
        targetRagdoll->SetCollisionWithRagdollStatus(body, true);
      }
    } else {
      ReleaseObject();
    }
  }
  if (body) body->SetDetectCollisions(true);
}

// Swaps the parent that AttachToHead set for an unbreakable joint, so that the falling head and
// the thing move each other as bodies. The mass is cut to spare the head the weight, and the body
// is freed only once the joint is made at the new pose.
void zvFrogCarriedItem::FixToHead() {
  if (!isHeld) return;
  const Ref<RigidBody> body = _rigidbody();
  if (body && body->Mass() > 1) body->SetMass(1);
  const Ref<SceneObject> object = Owner();
  object->SetParent(oldHatParent);
  const Ref<zvRagdollLimbUnit> headLimb = targetRagdoll ? targetRagdoll->headLimb : nullptr;
  if (!headLimb) return;
  const Ref<SceneObject> head = headLimb->Owner();
  object->SetRotation(Tilt(head, kTilt));
  objectSize = GetBounds().Size().x;
  object->SetRotation(head->Rotation());
  object->SetPosition(head->Position());
  if (body) {
    body->SetPosition(head->Position());
    body->SetRotation(head->Rotation());
  }
  Ref<FixedJoint> joint = LiveJoint();
  if (!joint) {
    joint = object->Add<FixedJoint>();
    joint->SetConnectedBody(head->Get<RigidBody>());
  }
  joint->breakForce = kInfinity;
  joint->breakTorque = kInfinity;
  if (body) body->SetKinematic(false);
  object->SetLayer(head->Layer());
}

void zvFrogCarriedItem::PreExitRagdoll() {
  if (const Ref<zvCarryItem> carry = CarryItem()) carry->PreExitRagdoll();
}

// A worn thing becomes a child of the head again. A held one resumes only if it has a carry item
// and its joint outlived the fall; the collisions with the ragdoll that EnterRagdoll switched on
// go off again first.
void zvFrogCarriedItem::ExitRagdoll() {
  switch (holdType) {
    case zvHoldType::RELAXED: return;
    case zvHoldType::WEAR: AttachToHead(); return;
    default: break;
  }
  const Ref<zvCarryItem> carry = CarryItem();
  if (!LiveJoint() || !carry) return;
  SetCollisionWithHolder(false);
  carry->StartCarry(frogPlayer);
}

void zvFrogCarriedItem::BeginVisualEffect() {
  if (!useVisualEffect) return;
  if (!overrideEffect) overrideEffect = Owner()->GetInChildren<zvFrogOverrideCameraRenderEffect>();
  if (overrideEffect && frogPlayer) overrideEffect->BeginEffect(frogPlayer);
}

void zvFrogCarriedItem::EndVisualEffect() {
  // Has to run while `frogPlayer` is still the frog that the effect began for.
  if (!useVisualEffect) return;
  if (!overrideEffect) overrideEffect = Owner()->GetInChildren<zvFrogOverrideCameraRenderEffect>();
  if (overrideEffect && frogPlayer) overrideEffect->EndEffect(frogPlayer);
}

void zvFrogCarriedItem::ScheduleEndVisualEffect(float seconds) { Start(EndVisualEffectLater(seconds)); }

Routine zvFrogCarriedItem::EndVisualEffectLater(float seconds) {
  co_await Seconds(seconds);
  useVisualEffect = false;
}

}  // namespace game::zvInteraction
