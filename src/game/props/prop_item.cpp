/*
 * Carries a prop through being held: it attaches to a fixing, rides there as a child or is steered
 * with its own free body, and is released again. The flag isChild tells the two ways of riding
 * apart; SetChild enters the first and LeaveParent the second, and the rigid body may be destroyed
 * on the way in and rebuilt from rigidbodyBackup on the way out. ProcessInput latches requests,
 * the physics step acts on a drop, and UpdatePlacement chooses how to ride. ReleaseObject undoes
 * what AttachToFixing set up.
 */
#include "game/props/prop_item.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/props/avatar_prop_framework.h"
#include "game/props/controllers/prop_controller.h"
#include "game/props/launch_prop_item_controller.h"
#include "game/props/physics/prop_placement_physics.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_relative_fixing_position.h"
#include "game/weapons/guns/weapon_fixing.h"

namespace game {

ZV_DESCRIBE(zvPropItem, "zvProps") {
  ZV_FIELDS(OnAttach, OnLaunch, OnRelease, OnUpdateState, OnRemoveRigidbody, OnEnterSeatedLocation,
            OnExitSeatedLocation, OnProcessPhysics, OnProcessLateUpdate, OnProcessUpdate, OnProcessPostIKUpdate,
            OnProcessPostTransitionUpdate, hasAimDirection, forceRemoveRigidbody, canHold, holdPosition, canHolster,
            holsterPosition, checkSecondaryLocation, freezeOtherChildBodies, launchItem, heldMass, connection, bodyMass,
            physicsPlacement, colliderParents, colliders, defaultLayerName, allowThrow, isInteractiveObject,
            minimumHoldTime, useStandardInteraction, alwaysFix, allowParenting);
  ZV_OPERATIONS(ReleaseObject, SetChild, LeaveParent, Fix, SetHomeLayer);
}
ZV_DESCRIBE(zvPropAttachmentManager, "zvProps") {}

// Inactive fixings are included, so one that is enabled later has its layer already. The list is
// kept after the first SetCollisionLayers, so this must be called again when fixings are added.
void zvPropAttachmentManager::CheckFixings() {
  checkedFixings = true;
  fixings = GetAllInChildren<zvWeaponFixing>(Inactive::Include);
}

void zvPropAttachmentManager::SetCollisionLayers(int layer) {
  if (!checkedFixings) CheckFixings();
  const std::string name(LayerName(layer));
  for (const Ref<zvWeaponFixing>& fixing : fixings) {
    if (fixing) fixing->SetCollisionLayers(name);
  }
}

namespace {

// A null `except` matches no body, so all that are found get switched.
void SetBodiesKinematic(const SceneObject& root, const Ref<RigidBody>& except, bool kinematic) {
  for (const Ref<RigidBody>& other : root.GetAllInChildren<RigidBody>(Inactive::Include)) {
    if (other != except) other->SetKinematic(kinematic);
  }
}

// The six motions are x, y, z and then angular x, y, z. AttachToFixing passes them in that same
// order.
void SetMotions(ConfigurableJoint& joint, const std::array<JointMotion, 6>& motions) {
  joint.xMotion = motions[0];
  joint.yMotion = motions[1];
  joint.zMotion = motions[2];
  joint.angularXMotion = motions[3];
  joint.angularYMotion = motions[4];
  joint.angularZMotion = motions[5];
  joint.FieldsChanged();
}

}  // namespace

// Runs once, and AttachToFixing calls it too, so a prop can be attached before anything else has
// set it up.
void zvPropItem::Init() {
  if (inited) return;
  inited = true;
  if (allowThrow && !Get<zvLaunchPropItemController>()) launchItem = Owner()->Add<zvLaunchPropItemController>();
  if (!launchItem) launchItem = Get<zvLaunchPropItemController>();

  controllers = GetAllInChildren<zvPropController>(Inactive::Include);
  hasControllers = !controllers.IsEmpty();
  for (const Ref<zvPropController>& controller : controllers) {
    // A controller that already names a prop keeps it.
    if (!controller->prop) controller->prop = this;
  }
  // A second loop, so that each controller has its prop before the first Init runs.
  for (const Ref<zvPropController>& controller : controllers) controller->Init();

  if (!connection) connection = Get<ConfigurableJoint>();
  // Without a joint nothing could tie a separate body to the fixing, so the body is removed while
  // the prop is a child.
  if (!connection && !forceRemoveRigidbody) forceRemoveRigidbody = true;
  if (connection) {
    // ConnectJoint and ReleaseJoint both overwrite the motions, so the original ones are kept for
    // the next attachment.
    xMotion = connection->xMotion;
    yMotion = connection->yMotion;
    zMotion = connection->zMotion;
    angularXMotion = connection->angularXMotion;
    angularYMotion = connection->angularYMotion;
    angularZMotion = connection->angularZMotion;
  }

  if (!holdPosition) holdPosition = GetInChildren<zvPropRelativeFixingPosition>(Inactive::Include);
  // Without a hold position the prop cannot be holstered either, even if a holster position is
  // set.
  if (!holdPosition) canHold = canHolster = false;
  // A prop may be picked up in the frame that made it, before its positions have started.
  for (const Ref<zvPropRelativeFixingPosition>& position : {holdPosition, holsterPosition}) {
    if (position) position->Init();
  }
  if (colliderParents.IsEmpty()) colliderParents.Add(Owner());
  propAttachmentManager = Get<zvPropAttachmentManager>();
  if (const auto own = body()) {
    rigidbodyBackup.BackUp(own);
    hasRigidbodyBackup = true;
    // A heldMass of 0 means that none was given. The mass is taken now, while there is still a
    // body to ask.
    if (heldMass == 0 && forceRemoveRigidbody) heldMass = own->Mass();
  }
}

// What it is doing

Ref<zvPropRelativeFixingPosition> zvPropItem::currentHoldPosition() const {
  // A prop on no fixing has no position, so IsHolstered, useExoskeleton and usePlacementLocation
  // are false for it. The kind of the fixing decides which position applies.
  if (!fixing) return nullptr;
  return fixing->fixingLocation == zvFixingLocation::Holster ? holsterPosition : holdPosition;
}

bool zvPropItem::IsHolstered() const {
  const auto position = currentHoldPosition();
  // The position must itself be marked Holster: one marked Carry on a holster fixing does not
  // count as holstered.
  return canHolster && position && position->fixingLocation == zvFixingLocation::Holster;
}

bool zvPropItem::useExoskeleton() const {
  const auto position = currentHoldPosition();
  return position && position->usePropFramework;
}

bool zvPropItem::usePlacementLocation() const {
  const auto position = currentHoldPosition();
  return position && position->usePlacementLocation;
}

bool zvPropItem::HasIndependantMovement() { return !isChild && body() && !body()->IsKinematic(); }

bool zvPropItem::RequireIK() const { return !IsHolstered() && IsHeld() && !isChild && useExoskeleton(); }

bool zvPropItem::IsUsingPropFixingLocation(zvPropFixingLocation location) const {
  return fixing && fixing->RequiresLocation(location);
}

zvStopWatch& zvPropItem::holdTime() {
  // The watch starts at its first use, so it reads close to zero until SetChild or ExitRagdoll
  // restarts it.
  if (!_holdTime) _holdTime.emplace().Restart();
  return *_holdTime;
}

// A null result is looked up again each time. After SetChild has destroyed the body and cleared
// the cache, this may find the doomed body for the rest of the frame, which is why FixTo,
// MimicRBProperties and LeaveParent ask IsDoomed.
Ref<RigidBody> zvPropItem::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

// The object that owns the body is preferred to one found among the parents. A failed search is
// not remembered.
Ref<zvObject> zvPropItem::obj() {
  if (_obj) return _obj;
  if (const auto own = body()) _obj = zvObject::FindzvObjectForBody(own);
  if (!_obj) _obj = GetInParents<zvObject>();
  return _obj;
}

// Collected once, so colliders added later are not seen. Init must have run before the first call,
// since it supplies the prop's own object when colliderParents is empty.
const List<Ref<Collider>>& zvPropItem::propColliders() {
  if (hasCollectedPropColliders) return _propColliders;
  hasCollectedPropColliders = true;
  for (const Ref<SceneObject>& parent : colliderParents) {
    if (!parent) {
      LogError("PIM ERROR::one of the collider parents of zvpropItem not assigned");
      continue;
    }
    _propColliders.AddAll(parent->GetAll<Collider>());
  }
  return _propColliders;
}

// Riding on a fixing

void zvPropItem::AttachToFixing(const Ref<zvPropFixingAsset>& to, bool forceChild) {
  Init();
  // Must come before `fixing` changes, because the release works on the old fixing.
  ReleaseObject();
  if (!body()) LogInfo("WARNING THAT THERE IS NO BODY???");
  // An earlier release left the motions free; this puts back those that Init read.
  if (connection) SetMotions(*connection, {xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion});
  fixing = to;
  // Input stays shut until ProcessLateUpdate has run, so a Collect press read before then does not
  // drop the prop again.
  readyForInput = false;
  to->AttachProp(this);
  if (const auto own = body()) {
    // Taken again because the body may have changed since Init, and before MimicRBProperties
    // copies the fixing body's values onto it.
    rigidbodyBackup.BackUp(own);
    hasRigidbodyBackup = true;
  } else {
    // With no body there is nothing to steer, so the prop can only ride as a child.
    forceRemoveRigidbody = true;
    forceChild = true;
  }
  // Needs the new fixing, whose colliders it asks for.
  SetCollisionWithFixingStatus(false);
  SetRagdollLayer();
  if (forceChild || !useExoskeleton()) {
    SetChild();
  } else {
    if (!physicsPlacement) physicsPlacement = Owner()->GetOrAdd<zvPropPlacementPhysics>();
    physicsPlacement->PrepareProp();
  }
  OnAttach(to);
}

// Sets the parent first, then removes or joins the body, matches it to the body beneath the
// fixing, and last snaps the pose. With parenting disallowed only the layer changes and isChild
// stays as it was.
void zvPropItem::SetChild() {
  SetRagdollLayer();
  if (!allowParenting) return;
  if (fixing) {
    Owner()->SetParent(fixing->Owner());
    if (forceRemoveRigidbody) {
      if (const auto own = body()) {
        // Raised while the body still exists, so listeners can read it.
        OnRemoveRigidbody();
        if (heldMass == 0) heldMass = own->Mass();
        Destroy(own);
        _body = nullptr;
        // The prop's own body is left out because it is already being destroyed.
        if (freezeOtherChildBodies) SetBodiesKinematic(*Owner(), own, true);
      }
      fixing->GetTargetBody();
    } else {
      ConnectJoint();
    }
    MimicRBProperties();
    Fix();
  }
  holdTime().Restart();
  isChild = true;
}

void zvPropItem::ForceChild() {
  if (!isChild) SetChild();
}

void zvPropItem::StayChild() {
  // A prop that may not be parented is released instead, which clears `fixing`. Callers have to
  // test it afterwards, as UpdatePlacement does.
  if (!allowParenting) return ReleaseObject();
  ForceChild();
}

// Does not touch `fixing`: UpdatePlacement uses this to free the body of a prop that is still
// held.
void zvPropItem::LeaveParent() {
  if (allowParenting) {
    Owner()->SetParent(nullptr);
    // Reverses the freeze made in SetChild. The prop's own body is dealt with below.
    if (freezeOtherChildBodies) SetBodiesKinematic(*Owner(), body(), false);
    // A body being destroyed still answers until the end of the frame.
    if (!body() || body()->IsDoomed()) {
      _body = nullptr;
      if (hasRigidbodyBackup) {
        // The old body cannot be taken back once it is doomed, so a new one is added and given the
        // backed-up values.
        _body = Owner()->Add<RigidBody>();
        rigidbodyBackup.ApplyRb(_body);
      } else {
        LogInfo("WARNING WE CREATED A RTIGIDBNODY WITH NOW BACK UP ??");
      }
    } else {
      body()->SetKinematic(false);
      ReleaseJoint();
    }
  }
  if (!body()) LogInfo("WE HAVE LEFT PARENT BUT NO RB");
  isChild = false;
}

void zvPropItem::ConnectJoint() {
  if (connection) {
    const auto position = currentHoldPosition();
    connection->SetConnectedBody(fixing ? fixing->GetTargetBody() : nullptr);
    // Switched off before the anchor is set, since an automatic anchor would replace the one given
    // here.
    connection->SetAutoConfigureConnectedAnchor(false);
    connection->SetConnectedAnchor(fixing ? fixing->Owner()->LocalPosition() : kZero);
    if (position && position->joinTransform) connection->anchor = position->joinTransform->LocalPosition();
    // The join point may not slide, but the prop may turn within the joint's limits.
    connection->SetLinearMotion(JointMotion::Locked);
    connection->SetAngularMotion(JointMotion::Limited);
    connection->FieldsChanged();
  }
  // Lays the prop's own values back on the body. MimicRBProperties therefore has to run after
  // this, as in SetChild and FollowFixingBody, or its copied values could be lost.
  if (body() && hasRigidbodyBackup) rigidbodyBackup.ApplyRb(body());
}

void zvPropItem::ReleaseJoint() {
  if (!connection) return;
  connection->SetConnectedBody(nullptr);
  connection->targetRotation = kIdentity;
  connection->slerpDrive = {};
  // Leaves all motions free, so the joint no longer restrains the body until ConnectJoint sets
  // them again.
  connection->SetLinearMotion(JointMotion::Free);
  connection->SetAngularMotion(JointMotion::Free);
  connection->FieldsChanged();
  if (body() && hasRigidbodyBackup) rigidbodyBackup.ApplyRb(body());
}

// Makes the prop behave like the body it rides on, so that the two change between kinematic and
// simulated together. With no body beneath the fixing, the prop's own is made kinematic.
void zvPropItem::MimicRBProperties() {
  const auto target = fixing ? fixing->GetTargetBody() : nullptr;
  const auto own = body() && !body()->IsDoomed() ? body() : nullptr;
  if (target) {
    if (own) {
      own->collisionDetection = target->collisionDetection;
      own->SetDrag(target->Drag());
      own->SetAngularDrag(target->AngularDrag());
      // Without a joint only the parent moves the prop, so its body must not be simulated.
      own->SetKinematic(connection ? target->IsKinematic() : true);
    }
    SetCollisionLayers(target->IsKinematic() ? "Ragdoll" : "RagdollDeactivated");
  } else if (own) {
    own->SetKinematic(true);
    SetRagdollLayer();
  }
}

void zvPropItem::FollowFixingBody() {
  if (!fixing || !isChild) return;
  if (!forceRemoveRigidbody) ConnectJoint();
  MimicRBProperties();
  // MimicRBProperties has just set a ragdoll layer, so the pacified layer has to be put back last.
  if (pacified) PacifyCollision();
}

void zvPropItem::Fix() {
  if (fixing) FixTo(fixing->Owner());
}

void zvPropItem::FixTo(const Ref<SceneObject>& target) {
  if (!target) return;
  const auto own = body() && !body()->IsDoomed() ? body() : nullptr;
  const bool wasKinematic = own && own->IsKinematic();
  // Kinematic while the pose is written, so that the simulation does not act on the move; the
  // earlier state returns at the end.
  if (own) own->SetKinematic(true);
  SceneObject& self = *Owner();
  self.SetPose(target->Position(), target->Rotation());
  const auto position = currentHoldPosition();
  const Ref<SceneObject> join = position ? position->joinTransform : nullptr;
  if (join && join != Owner()) {
    // Turn so that the join point takes the target's rotation, then shift it onto the target's position.
    const Quat relative = Inverse(self.Rotation()) * join->Rotation();
    // If the target is turned 90 degrees about an axis and the join point 30 degrees from the prop
    // about the same one, the prop is first at 90 and the join at 120. Taking off the 30 leaves
    // the prop at 60 and the join at 90.
    self.SetRotation(self.Rotation() * Inverse(relative));
    // Comes after the turn, because turning the prop also moves the join point.
    self.SetPosition(self.Position() + (target->Position() - join->Position()));
  }
  if (own) own->SetKinematic(wasKinematic);
}

// The rotation half of FixTo: the join point ends with the fixing's rotation, and the position is
// not corrected.
void zvPropItem::FixRotation() {
  if (!fixing) return;
  SceneObject& self = *Owner();
  self.SetRotation(fixing->Owner()->Rotation());
  const auto position = currentHoldPosition();
  const Ref<SceneObject> join = position ? position->joinTransform : nullptr;
  if (join && join != Owner()) self.SetRotation(self.Rotation() * Inverse(Inverse(self.Rotation()) * join->Rotation()));
}

void zvPropItem::CheckFix() {
  if (fixing) CheckFix(fixing->Owner());
}

void zvPropItem::CheckFix(const Ref<SceneObject>& target) {
  const auto position = currentHoldPosition();
  const Ref<SceneObject> join = position && position->joinTransform ? position->joinTransform : Owner();
  // Only distance counts. A prop that has turned in place is not corrected, and neither is one
  // exactly at the tolerance.
  if (Distance(join->Position(), target->Position()) > kFixTolerance) Fix();
}

void zvPropItem::ExitRagdoll() {
  // SetChild returns before its own restart when parenting is disallowed, so the time is restarted
  // here as well.
  holdTime().Restart();
  SetChild();
}

void zvPropItem::EnterSeatedlocation() {
  // Affects holstered props only; a prop carried in the hand keeps its layer and raises no event.
  if (!IsHolstered()) return;
  PacifyCollision();
  OnEnterSeatedLocation();
}

void zvPropItem::ExitSeatedlocation() {
  if (!IsHolstered()) return;
  UnPacifyCollision();
  OnExitSeatedLocation();
}

void zvPropItem::PacifyCollision() {
  // Remembered so that FollowFixingBody can restore this layer after a change of rig.
  pacified = true;
  SetCollisionLayers("Ignore Raycast");
}

void zvPropItem::UnPacifyCollision() {
  pacified = false;
  SetRagdollLayer();
}

// Layers and collisions with the wearer

void zvPropItem::SetCollisionLayers(std::string_view layer) {
  const int number = LayerByName(layer);
  Owner()->SetLayer(number);
  for (const Ref<SceneObject>& parent : colliderParents) {
    if (parent) parent->SetLayer(number);
  }
  if (propAttachmentManager) propAttachmentManager->SetCollisionLayers(number);
}

// A `status` of false lets the prop and the wearer pass through each other, true makes them
// collide. The colliders are remembered only for false, so that ResetCollision can undo exactly
// those.
void zvPropItem::SetCollisionWithFixingStatus(bool status) {
  if (!fixing) return;
  const List<Ref<Collider>> others = fixing->GetIgnoreColliders();
  existingIgnoreColliders = {};
  if (!status && !others.IsEmpty()) existingIgnoreColliders = others;
  SetCollisionStatus(others, status);
}

void zvPropItem::SetCollisionStatus(const List<Ref<Collider>>& others, bool status) {
  for (const Ref<Collider>& other : others) {
    if (!other || other->IsTrigger()) continue;
    for (const Ref<Collider>& own : propColliders()) {
      if (!own || own->IsTrigger()) continue;
      // Pairs with a disabled collider are skipped, as are triggers above. The flag is inverted
      // because the engine call asks whether to ignore.
      if (other->IsEnabled() && own->IsEnabled()) IgnoreCollision(other, own, !status);
    }
  }
}

void zvPropItem::IgnoreCollisionWith(const List<Ref<Collider>>& others) {
  // Added to the remembered list, so the next release makes these collide again too.
  for (const Ref<Collider>& other : others) existingIgnoreColliders.AddUnique(other);
  SetCollisionStatus(others, false);
}

void zvPropItem::ResetCollision() {
  if (!existingIgnoreColliders.IsEmpty()) SetCollisionStatus(existingIgnoreColliders, true);
}

// Release

void zvPropItem::Destroyed() {
  // Only frees the place on the fixing. The rest of a release would reparent and rebuild an object
  // that is going away.
  if (!fixing) return;
  fixing->Release(this);
  fixing = nullptr;
}

// Does nothing when the prop is not held, so AttachToFixing can call it freely. The collisions
// come back first, while the remembered colliders still belong to this hold.
void zvPropItem::ReleaseObject() {
  if (!fixing) return;
  ResetCollision();
  fixing->Release(this);
  LeaveParent();
  ReleaseInput();
  SetHomeLayer();
  OnRelease();
  // Cleared only after OnRelease, so listeners can still see which fixing the prop left.
  fixing = nullptr;
  input.Reset();
  readyForInput = false;
}

// Driven by the prop manager

void zvPropItem::ProcessInput(const Ref<zvPlayer>& player) {
  if (!readyForInput || !player) return;
  // Both stay true when there is no wearer or no active controller to forbid anything.
  bool defaults = true;
  bool allowed = true;
  if (const auto wearer = fixing ? fixing->avatar() : nullptr; wearer && wearer->controllerManager()) {
    if (const auto active = wearer->controllerManager()->activeController) {
      defaults = active->allowDefaultPropControls();
      allowed = active->allowPropControls();
    }
  }
  bool aim = false;
  if (defaults) {
    const zvPlayerActions& actions = *player->Actions;
    // Presses are joined with the earlier flag, so one made between two physics steps is not lost
    // before UpdateState reads it.
    input.holster = input.holster || actions.Holster.WasPressed();
    if (IsHolstered()) {
      // A holstered prop can be asked for but not thrown or dropped, and requests latched earlier
      // are discarded.
      input.launch = input.drop = false;
    } else {
      input.drop = input.drop || actions.Collect.WasPressed();
      input.launch = input.launch || actions.Throw.IsHeld();
      aim = actions.Strafe.IsHeld();
    }
  } else {
    input.holster = input.launch = input.drop = false;
  }
  // Replaced on each call and not latched: aiming lasts only as long as the button is held.
  input.aim = aim;
  // The controllers depend on `allowed` alone, so they still get input when the default controls
  // are off.
  if (!hasControllers || !allowed) return;
  for (const Ref<zvPropController>& controller : controllers) controller->ProcessInput(player);
}

void zvPropItem::ProcessUpdate(const Ref<zvAvatar>& avatar) { OnProcessUpdate(avatar); }

void zvPropItem::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  OnProcessLateUpdate(avatar);
  readyForInput = true;
}

void zvPropItem::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  UpdatePhysics();
  OnProcessPhysics(avatar);
}

void zvPropItem::UpdatePhysics() {
  if (!fixing) return;
  // The body beneath the fixing can change between kinematic and simulated during a hold, so the
  // prop's body is matched in each step.
  if (connection && body() && connection->ConnectedBody())
    body()->SetKinematic(connection->ConnectedBody()->IsKinematic());
  // Snaps the prop in each step, child or not; otherwise a child is snapped only after drifting
  // beyond the tolerance.
  if (alwaysFix) {
    Fix();
  } else if (isChild) {
    CheckFix();
  }
  // Last, because a drop clears `fixing`, which the steps above use.
  UpdateState();
}

void zvPropItem::UpdateState() {
  if (!useStandardInteraction || !input.drop) return;
  // Used up here, so one press causes one release.
  input.drop = false;
  ReleaseObject();
}

// Chooses between riding as a child and steering the free body. The prop stays a child when its
// position does not use the framework, when it is holstered, when the controller demands it, or
// when fast movement or the framework forces it.
void zvPropItem::UpdatePlacement(const Ref<zvAvatarPropFramework>& propFramework, bool /*immediate*/) {
  const auto position = currentHoldPosition();
  if (!position) return LogInfo("was prop destroyed while being held?");
  const bool wantsFramework = position->usePropFramework && !IsHolstered();
  const Ref<zvAvatarController> controller = propFramework ? propFramework->avatarController : nullptr;
  if (!wantsFramework || !propFramework || (controller && controller->forcePropChild())) return StayChild();

  propHoldStyle = propFramework->GetCurrentPlacementStyle();
  // With a limit of 0.5 for the style, a movement factor of 0.8 makes the prop a child and 0.5
  // does not.
  const bool moving = propFramework->frameworkEnabled &&
                      propFramework->input.movementFactor > position->MovementFactorLimit(propHoldStyle);
  bool staysChild = moving;
  if (moving) {
    StayChild();
  } else if (propFramework->forceChild) {
    StayChild();
    if (!propFramework->frameworkEnabled) return;
    staysChild = true;
  }
  if (!fixing) return;  // released for want of parenting

  if (!physicsPlacement) physicsPlacement = Get<zvPropPlacementPhysics>();
  if (!physicsPlacement) return LogError("PHYSICS PLACEMENT NOT FOUND");
  const Ref<SceneObject> target = propFramework->GetCurrentPlacementTransform();
  if (!target) return LogError("PROP FRAMEWORL  PLACEMENT TRANSFFORM");

  // Set in each call, because the point to be placed depends on the hold style, which may just
  // have changed.
  physicsPlacement->SetLocalDisplacement(position->GetRelativeFixingPositionTransform(propHoldStyle));
  physicsPlacement->useAim = RequireAIM() && propHoldStyle == zvPropHoldStyle::AIM;
  if (physicsPlacement->useAim) physicsPlacement->aimPosition = propFramework->input.targetPosition;

  if (isChild) {
    // The watch restarted when the prop became a child, so it stays one for longer than
    // minimumHoldTime before it can be freed.
    if (holdTime().Seconds() <= minimumHoldTime) return;
    if (staysChild) {
      const auto target_body = fixing->GetTargetBody();
      if (target_body && propHoldStyle == zvPropHoldStyle::AIM) {
        // A child cannot be steered by itself, so the body beneath the fixing is turned toward the
        // aim instead.
        physicsPlacement->FocusPlacement(target_body, propFramework->input.corePosition, physicsPlacement->aimPosition,
                                         propFramework->input.aimUp);
      }
      return;
    }
    // Comes first because it may have to create the body that is then steered. Resetting the
    // potential starts the pull from the beginning of its ramp.
    LeaveParent();
    physicsPlacement->PrepareProp();
    physicsPlacement->ResetPotential();
  }
  physicsPlacement->UpdatePlacement(target);
}

// Uses the style that UpdatePlacement last stored, so the goals follow the framework only after
// that call. Empty when the prop is not on a fixing.
List<zvIKTarget> zvPropItem::GetIKTargets() {
  const auto position = currentHoldPosition();
  return position ? position->GetIKTargets(propHoldStyle) : List<zvIKTarget>{};
}

List<zvIKBendGoalTarget> zvPropItem::GetIKBendGoalTargets() {
  const auto position = currentHoldPosition();
  return position ? position->GetIKBendGoalTargets(propHoldStyle) : List<zvIKBendGoalTarget>{};
}

}  // namespace game
