#include "game/npc/wildlife/seek_target.h"

#include "game/npc/alligators/alligator.h"
#include "game/npc/wildlife/creature.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvCreature, "zvNPC") { ZV_FIELDS(spawnedByPlayer); }
ZV_DESCRIBE(zvSeekTarget, "zvNPC") {
  ZV_FIELDS(hasTarget, _currentTarget, useLerp, lerpedTransform, homeTransform, playerCheckrange, maxSeekHeight);
}
ZV_DESCRIBE(zvSeekTargetPlayerOverride, "zvNPC") {
  ZV_FIELDS(isControlled, carrotStick, yawFactor, pitchFactor, projectionDistance, alligator);
  ZV_OPERATIONS(ActivatePlayerControl, DeactivatePlayerControl, DeactivateControls);
}

Ref<SceneObject> zvSeekTarget::currentTarget() {
  if (!_currentTarget) _currentTarget = Owner();
  return useLerp ? lerpedTransform : _currentTarget;
}
void zvSeekTarget::Init() {
  if (!lerpedTransform) lerpedTransform = Owner();
}
void zvSeekTarget::UpdateTargeting() {
  if (homeTransform) hasTarget = false;
}
void zvSeekTargetPlayerOverride::ActivatePlayerControl(const Value&) {}
void zvSeekTargetPlayerOverride::DeactivatePlayerControl(const Value&) {}
void zvSeekTargetPlayerOverride::DeactivateControls() {}
void zvSeekTargetPlayerOverride::PhysicsStep() {}

}  // namespace game
