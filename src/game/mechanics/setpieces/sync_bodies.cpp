/*
 * Pairs two bodies, either both set directly or with the second found by id among the targets
 * registered with the manager. In rotation mode a collision picks the leader, and a routine that
 * wakes after each physics step copies the leader's local angles to the other body. In motor mode
 * the second door only takes over the first one's motor, with no routine.
 */
#include "game/mechanics/setpieces/sync_bodies.h"

#include "engine/physics/rigid_body.h"
#include "game/core/scenes/scene_loading.h"
#include "game/mechanics/doors/door_bodies.h"
#include "game/mechanics/setpieces/collision_proxy.h"

namespace game {

ZV_DESCRIBE(zvSyncBodyTarget, "zvPhysics") { ZV_FIELDS(id, bodyB); }
ZV_DESCRIBE(zvSyncBodyManager, "zvPhysics") {}
ZV_DESCRIBE(zvSyncBodyElement, "zvPhysics") {
  ZV_FIELDS(id, seekByLoadId, syncType, bodyA, bodyB, controlBody, lastYRot);
  ZV_OPERATIONS(SetEvents, SeekElements, SetControlBody);
}

// The manager.

void zvSyncBodyTarget::Started() { zvSyncBodyManager::AddSyncBodyTarget(Ref<zvSyncBodyTarget>(this)); }

void zvSyncBodyManager::AddSyncBodyTarget(const Ref<zvSyncBodyTarget>& target) {
  if (!target) {
    LogError("sync body manager error :: no target in AddSyncBodyTarget");
    return;
  }
  Instance()->targetsByName.TryAdd(target->id, target);
}

Ref<zvSyncBodyTarget> zvSyncBodyManager::GetSyncBodyTargetById(std::string_view id) {
  return Instance()->targetsByName.Get(id);
}

// The element.

void zvSyncBodyElement::Started() {
  if (seekByLoadId) {
    Start(WaitForSceneLoad());
  } else if (bodyA && bodyB) {
    SetEvents();
  }
}

// Targets register in their own Started, so seeking before the scenes are loaded could miss one.
Routine zvSyncBodyElement::WaitForSceneLoad() {
  while (zvSceneLoading::IsLoading()) co_await EndOfFrame();
  SeekElements();
}

void zvSyncBodyElement::SeekElements() {
  const Ref<zvSyncBodyTarget> target = zvSyncBodyManager::GetSyncBodyTargetById(id);
  if (!target) {
    LogError("sync bocy not found");
    return;
  }
  bodyB = target->bodyB;
  if (Has(zvSyncBodyElementType::MOTOR)) {
    // Both leaves then open and close together on the first one's motor; nothing turns.
    const Ref<zvSlidingDoorBody> doorA = bodyA ? bodyA->Get<zvSlidingDoorBody>() : nullptr;
    const Ref<zvSlidingDoorBody> doorB = bodyB ? bodyB->Get<zvSlidingDoorBody>() : nullptr;
    if (!doorA || !doorB) return;
    doorB->motor = doorA->motor;
    doorB->SetToMotor();
    return;
  }
  if (bodyA && bodyB) SetEvents();
}

void zvSyncBodyElement::SetEvents() {
  // bodyA leads until a collision says otherwise. It must be set before SyncBodies starts, which
  // ends at once without a leader.
  controlBody = bodyA;
  collisionProxyA = bodyA->Owner()->Add<zvCollisionProxy>();
  collisionProxyB = bodyB->Owner()->Add<zvCollisionProxy>();
  collisionProxyA->OnCollisionProxyEnter.Add(this, &zvSyncBodyElement::BodyACollided);
  collisionProxyB->OnCollisionProxyEnter.Add(this, &zvSyncBodyElement::BodyBCollided);
  Start(SyncBodies());
}

void zvSyncBodyElement::SetControlBody(const Ref<RigidBody>& body) {
  controlBody = body;
  // Taking the lead moves nothing: a leader that took it at 30 degrees is copied only while it
  // reads other than 30.
  if (Has(zvSyncBodyElementType::Y_ROT) && body) lastYRot = body->Owner()->LocalEuler().y;
}

Routine zvSyncBodyElement::SyncBodies() {
  // A second start waits a frame and ends, so it adds no second loop.
  if (isSyncing) {
    co_await NextFrame();
    co_return;
  }
  isSyncing = true;
  while (isSyncing) {
    // Losing the leader ends the loop; SetControlBody alone does not restart it.
    if (!controlBody) {
      isSyncing = false;
      co_return;
    }
    const Ref<RigidBody> follower = controlBody == bodyA ? bodyB : bodyA;
    const Vec3 leader = controlBody->Owner()->LocalEuler();
    // Once the leader has turned from where it took the lead, the other copies it every step.
    if (Has(zvSyncBodyElementType::Y_ROT) && leader.y != lastYRot && follower) follower->Owner()->SetLocalEuler(leader);
    co_await AfterPhysicsStep();
  }
}

}  // namespace game
