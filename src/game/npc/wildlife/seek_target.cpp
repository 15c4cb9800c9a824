/*
 * Holds the point a creature steers at and lets a rider move it. The base answers with a given
 * target, a smoothed one or its own object. The override, once a frog has taken control, either
 * hands the rider's input to an alligator or places the target from the stick on each physics
 * step.
 */
#include "game/npc/wildlife/seek_target.h"

#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/npc/wildlife/alligator_controller.h"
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
  // The fallback is stored, so later calls keep answering with the owner until another target is
  // set.
  if (!_currentTarget) _currentTarget = Owner();
  return useLerp ? lerpedTransform : _currentTarget;
}
void zvSeekTarget::Init() {
  if (!lerpedTransform) lerpedTransform = Owner();
}
void zvSeekTarget::UpdateTargeting() {
  if (homeTransform) hasTarget = false;
}
void zvSeekTargetPlayerOverride::ActivatePlayerControl(const Value& table) {
  const auto frog = table["frog"].AsRef<zvFrogPlayer>();
  // Without a frog nothing changes, and an earlier rider keeps control.
  if (!frog) return;
  isControlled = true;
  player = frog->GetPlayer();
  if (alligator) alligator->SetControlled();
}

void zvSeekTargetPlayerOverride::DeactivatePlayerControl(const Value& table) {
  if (const auto placement = table["placement"].AsRef<zvFrogPlacement>()) placement->ReleaseHold();
  DeactivateControls();
}

void zvSeekTargetPlayerOverride::DeactivateControls() {
  hasTarget = false;
  isControlled = false;
  if (alligator) alligator->ReleaseControls();
}

void zvSeekTargetPlayerOverride::PhysicsStep() {
  if (!isControlled) return;
  hasTarget = true;
  // The alligator takes the input itself, so the target is not moved here.
  if (alligator) return alligator->UpdateInteraction(player, carrotStick);
  const Vec2 stick = player->GetPlayerMoveInput();
  // Pitch comes first, then yaw about the frame's up axis. With the stick centred the target lies
  // 20 m straight ahead by default; full sideways stick swings it 50 degrees.
  const Vec3 pitched = AngleAxis(stick.y * pitchFactor, carrotStick->Right()) * carrotStick->Forward();
  const Vec3 direction = AngleAxis(stick.x * yawFactor, carrotStick->Up()) * pitched;
  currentTarget()->SetPosition(carrotStick->Position() + direction * projectionDistance);
}

}  // namespace game
