/*
 * Turns a player's attack and block input into animator parameters, and goes back to walking after
 * a spell of idling. ProcessInput stores the requests, ProcessUpdate eases the block weight, and
 * UpdateAnimator uses both. Look adds a share of the turn towards the look direction.
 */
#include "game/avatar/controllers/fighting_avatar_controller.h"

#include "engine/animation/animator.h"
#include "game/core/calculate.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"

namespace game {

ZV_DESCRIBE(zvFightingAvatarController, "zvIPACS") {
  ZV_FIELDS(fightMove, ANIMATOR_FIGHTMOVE, ANIMATOR_BLOCK, ANIMATOR_IDLE);
}

void zvFightingAvatarController::Init() {
  if (!inited) Base::Init();
}

void zvFightingAvatarController::Reset() {
  Base::Reset();
  _attackTime->Restart();
  _fightTime->Restart();
}

void zvFightingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (propManager) propManager->ProcessCarriedItemsPhysics();
}

// More than a test: on success it also takes over the other controller's pose, so the fighter
// starts where that one stood.
bool zvFightingAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  if (!Base::CanChangeFrom(from)) return false;
  Owner()->SetPose(from->Owner()->Position(), from->Owner()->Rotation());
  return true;
}

void zvFightingAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kLeastDirection = 0.00001f;
  Base::ProcessInput(player);
  if (!player) return;
  const zvPlayerActions& actions = *player->Actions;
  _input.block = actions.FightBlock.IsHeld();
  _input.hit = actions.Attack.WasPressed();
  const Vec2 move = actions.Move.Value();
  const Vec3 direction = _input.camForward * move.y + _input.camRight * move.x;
  // A stick at rest gives zero, as a vector with no length cannot be normalized.
  _input.fightDirection = Length(direction) > kLeastDirection ? Normalized(direction) : kZero;
}

void zvFightingAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  constexpr float kBlockEasing = 20;  // A second.
  Base::ProcessUpdate(avatar);
  // At 0.02 s a frame the weight goes 0, 0.4, 0.64 towards 1.
  block += ((_input.block ? 1.f : 0.f) - block) * Clamp01(animateDelta * kBlockEasing);
}

void zvFightingAvatarController::UpdateAnimator() {
  const Ref<Animator> animator = RigAnimator();
  if (!animatorController || !animator) return;
  animator->SetFloat(ANIMATOR_BLOCK, block);
  // Attacks start only from the settled idle state. Zeroing the move in other states keeps one hit
  // from playing twice.
  if (animator->IsInTransition() || !animator->CurrentState().Is(ANIMATOR_IDLE)) {
    startedWaiting = false;
    animator->SetInt(ANIMATOR_FIGHTMOVE, 0);
    return;
  }
  if (_input.hit) {
    // fightMove can rest at kMoves + 1 after a hit, and the next hit brings it back to 1.
    if (fightMove > kMoves) fightMove = 1;
    animator->SetInt(ANIMATOR_FIGHTMOVE, fightMove);
    ++fightMove;
    _attackTime->Restart();
    _input.hit = false;
  }
  // The first idle pass starts the clock and later ones read it. Blocking delays the timeout
  // without restarting it, so letting go after kIdleSeconds leaves at once.
  if (!std::exchange(startedWaiting, true)) {
    _fightTime->Restart();
  } else if (_fightTime->Seconds() > kIdleSeconds && !_input.block) {
    RequestWalking("time out from fighting");
  }
}

void zvFightingAvatarController::Look() {
  constexpr float kEaseRate = 5;
  constexpr float kTurnShare = 0.7f;
  turnAcceleration += (turnAccelerationTarget - turnAcceleration) * Clamp01(animateDelta * kEaseRate);
  const float angle = zvCalculate::GetAngleFromDirection(Owner(), Normalized(_input.look));
  // The turn shrinks with the angle left: 90 degrees at an acceleration and speed of 1 gives 1.26
  // degrees in 0.02 s.
  const float degrees = angle * turnAcceleration * kTurnShare * animateDelta * advancedSettings.movingTurnSpeed;
  deltaRotations.Add(AngleAxis(degrees, kUp));
}

}  // namespace game
