/*
 * Makes a vehicle's body jump on request when it stands on land or water that one of its
 * conditions accepts. The input step records the request, the physics step consumes it and applies
 * the force, and the update step animates `jumpBody` back to its rest. `_jumpTime` serves both as
 * the cooldown and as the animation's clock.
 */
#include "game/vehicles/seats/jump_body_avatar_controllable.h"

#include "engine/physics/wheel_collider.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/core/objects/object.h"
#include "game/core/tween.h"
#include "game/environment/water/water_manager.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvJumpBodyCondition, "zvVehicle") {
  ZV_FIELDS(onWater, onLand, jumpForce, jumpDuration, jumpDirection, forceMode);
}

ZV_DESCRIBE(zvJumpBodyAvatarControllable, "zvVehicle") {
  ZV_FIELDS(jumpConditions, jumpInterval, minimumGroundedWheels, queryTriggerInteraction, jumpGroundingLayers,
            castDistance, castDirection, basePoint, baseBody, jumpBody, jumpBodyOffset);
  ZV_OPERATIONS(UpdateJump, ApplyJumpParams);
}

zvJumpBodyInput& zvJumpBodyAvatarControllable::input() {
  if (!_input) _input.emplace().Reset();
  return *_input;
}

void zvJumpBodyAvatarControllable::Initialize() {
  Base::Initialize();
  // The rest position is taken once, and the animation is measured from it and ends on it.
  jumpBodyStart = jumpBody->LocalPosition();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
  avatarController->OnProcessUpdate.Add(this, &Self::ProcessUpdate);
  avatarController->OnProcessPhysics.Add(this, &Self::ProcessPhysics);
}

void zvJumpBodyAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // Starts the cooldown, so the first jump has to wait `jumpInterval` as well.
  _jumpTime->Restart();
  input().Reset();
  // The wheels are gathered on the first activation only; wheels added later are not counted.
  if (!std::exchange(_hasGatheredWheels, true)) _wheels = Owner()->GetAllInChildren<WheelCollider>();
  _obj = baseBody ? zvObject::FindzvObjectForBody(baseBody) : zvObject::ScanUpwardForzvObject(Owner());
  isJumping = false;
}

void zvJumpBodyAvatarControllable::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  if (!isControlled) ActivateControls(player->avatar);
  // Only sets the flag, so a press survives until the next physics step, which clears it.
  if (player->Actions->ForceJump.WasPressed()) input().jump = true;
}

void zvJumpBodyAvatarControllable::ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) { UpdateJump(); }

void zvJumpBodyAvatarControllable::UpdateJump() {
  // A request that finds the interval still running is lost.
  if (!std::exchange(input().jump, false)) return;
  if (IsValidJump()) ApplyJumpParams();
}

bool zvJumpBodyAvatarControllable::IsValidJump() {
  if (_jumpTime->Seconds() < jumpInterval || isJumping) return false;
  // A failed attempt waits a full interval too.
  _jumpTime->Restart();
  const bool land = CheckOnLand();
  const bool water = CheckOnWater();
  // The first matching condition in list order wins and supplies the direction, force and mode
  // that `ApplyJumpParams` uses.
  for (const zvJumpBodyCondition& condition : jumpConditions) {
    if ((condition.onLand && land) || (condition.onWater && water)) {
      jumpDirection = condition.jumpDirection;
      jumpForce = condition.jumpForce;
      forceMode = condition.forceMode;
      return true;
    }
  }
  return false;
}

bool zvJumpBodyAvatarControllable::CheckOnLand() {
  if (minimumGroundedWheels >= 1) {
    int grounded = 0;
    for (const Ref<WheelCollider>& wheel : _wheels) grounded += wheel && wheel->IsGrounded() ? 1 : 0;
    if (grounded > minimumGroundedWheels) return true;
  }
  if (!baseBody) return false;
  constexpr float kRadius = 0.05f;
  const List<RayHit> hits = CastSphereAll(basePoint->Position(), kRadius, castDirection, castDistance,
                                          jumpGroundingLayers, queryTriggerInteraction);
  for (const RayHit& hit : hits) {
    const Ref<zvObject> owner = zvObject::ScanUpwardForzvObject(hit.object);
    // The sphere can also touch the vehicle itself, so a hit on its own object is passed over. A
    // hit that belongs to no object, such as bare ground, counts as land.
    if (!owner || !_obj || owner != _obj) return true;
  }
  return false;
}

bool zvJumpBodyAvatarControllable::CheckOnWater() { return zvWaterManager::IsUnderWater(basePoint->Position()); }

void zvJumpBodyAvatarControllable::ApplyJumpParams() {
  // Set even when no force can be applied; it blocks further jumps until `ProcessUpdate` has
  // finished the animation.
  isJumping = true;
  if (!baseBody || !jumpDirection) return;
  baseBody->AddForceAtPosition(jumpDirection->Up() * jumpForce, jumpDirection->Position(), forceMode);
}

void zvJumpBodyAvatarControllable::ProcessUpdate(const Ref<zvAvatar>& /*avatar*/) {
  if (!isJumping) return;
  // An interval of 0 would divide by zero, so it counts as finished at once. With 2 s, 0.5 s after
  // the jump gives 0.25.
  const float done = jumpInterval > 0 ? Clamp01(_jumpTime->Seconds() / jumpInterval) : 1.0f;
  const float eased = zvTween::Float(done, zvTweenMode::OutBack);
  // The body starts at the full offset and returns to rest. `OutBack` rises above 1 on the way, so
  // the body passes its rest position slightly before it settles.
  jumpBody->SetLocalPosition(jumpBodyStart + jumpBodyOffset * (1 - eased));
  if (done >= 1) {
    jumpBody->SetLocalPosition(jumpBodyStart);
    isJumping = false;
  }
}

}  // namespace game
