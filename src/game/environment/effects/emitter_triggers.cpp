/*
 * Asks zvEmitterManager for an effect on three kinds of occasion: a collectable is collected, an
 * animation ticks while a camera is suitably placed, or a body crosses a trigger.
 */
#include "game/environment/effects/emitter_triggers.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/camera/camera_manager.h"
#include "game/environment/effects/emitter_manager.h"

namespace game {

ZV_DESCRIBE(zvCollectableEmitterOnCollect, "zvEffects") { ZV_FIELDS(managerId, emitterId); }

void zvCollectableEmitterOnCollect::OnCollectObject() {
  Base::OnCollectObject();
  zvEmitterManager::Emit(managerId, emitterId, Owner());
}

ZV_DESCRIBE(zvTickingEmitter, "zvEffects") { ZV_FIELDS(managerId, emitterId, locations); }

void zvTickingEmitter::EmitSomewhere() const {
  if (!locations.IsEmpty()) zvEmitterManager::Emit(managerId, emitterId, locations[RandomRange(0, locations.Count())]);
}

ZV_DESCRIBE(zvAutoEmitter, "zvEffects") { ZV_FIELDS(viewRange); }

void zvAutoEmitter::UpdateAnimation(const zvAutoAnimationData&) {
  if (zvCameraManager::IsCameraInRange(Owner()->Position(), viewRange)) EmitSomewhere();
}

ZV_DESCRIBE(zvAutoRevealEmitter, "zvEffects") { ZV_FIELDS(maxViewRange, minViewRange); }

void zvAutoRevealEmitter::UpdateAnimation(const zvAutoAnimationData&) {
  const float squared = zvCameraManager::GetNearestCameraDistanceSqrt(Owner()->Position());
  // Compares squared distances, so the same movement counts for more from afar: at 20 metres,
  // moving 0.02 closer changes 400 to about 399.2 and passes as still, but 0.05 does not. The
  // exchange stores the new value on each tick, even when nothing is emitted. The initial -1 is at
  // least 1 away from any squared distance, so the first tick never emits.
  const bool isStill = std::abs(squared - std::exchange(_lastCameraSqrt, squared)) < 1;
  if (isStill && squared > minViewRange * minViewRange && squared < maxViewRange * maxViewRange) EmitSomewhere();
}

ZV_DESCRIBE(zvEmitterTrigger, "zvEffects") { ZV_FIELDS(emitterManagerId, emitterId); }

void zvEmitterTrigger::DeployEmitter(const Ref<RigidBody>& body) const {
  if (body) zvEmitterManager::Emit(emitterManagerId, emitterId, body->Position(), body->Rotation());
}

void zvEmitterTrigger::TriggerBegan(const Ref<Collider>& other) {
  // A collider without a body emits nothing, as DeployEmitter tests for that.
  if (other) DeployEmitter(other->AttachedBody());
}

}  // namespace game
