/*
 * Turns a bot's destination into movement input for a walking avatar, and into a request to stand
 * or act once it is near. ProcessBot stores the bot and solves it, and ProcessLateUpdate solves
 * the same bot again until Reset clears the flag. Each solve first measures distance and facing
 * and then derives the move from them. A predator skips the facing test and goes on to
 * ActivateTargetAction.
 */
#include "game/avatar/locomotion/walking_movement_avatar_controller.h"

#include "engine/animation/ground_fitter.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/npc/bots/bot.h"
#include "game/props/avatar_prop_manager.h"

namespace game {

ZV_DESCRIBE(zvWalkingMovementAvatarController, "zvIPACS") { ZV_FIELDS(capsuleScaler, attackDist, easyStopDist); }

namespace {

// Drops the height, so that facing is judged on the ground plane alone.
Vec3 Level(const Vec3& v) { return Normalized(Vec3(v.x, 0, v.z)); }

}  // namespace

void zvWalkingMovementAvatarController::Init() {
  if (inited) return;
  Base::Init();
  capsuleScaler.Define(capsuleScaler.fullSize, /*immediate=*/true);
}

void zvWalkingMovementAvatarController::Reset() {
  // Keeps ProcessLateUpdate from solving the bot stored before the reset, since _bot itself is not
  // cleared.
  solveBot = false;
  Base::Reset();
  capsuleScaler.Define(capsuleScaler.fullSize, /*immediate=*/true);
}

void zvWalkingMovementAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  solveBot = true;
  // Names the ancestor directly, so an override in zvWalkingAvatarController would not run here.
  zvGroundedCharacterAvatarController::ProcessBot(bot);
  _bot = bot;
  SolveBot(bot);
}

void zvWalkingMovementAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (solveBot) SolveBot(_bot);
  Base::ProcessLateUpdate(avatar);
}

void zvWalkingMovementAvatarController::SetUpAnimator() {
  zvAnimatedAvatarController::SetUpAnimator();
  if (iKController && iKController->hasGrounding()) iKController->grounder()->SetEnabled(true);
  updateKinematics = true;
}

void zvWalkingMovementAvatarController::SolveBot(const Ref<zvBot>& bot) {
  if (bot && bot->IsNavigating()) {
    // Writes targetDestination and dot, which UpdateMovementInput reads; swapped, the move would
    // use the previous solve's figures.
    CheckNavigationComplete(bot);
    UpdateMovementInput();
    UpdateBotLook(bot);
    return;
  }
  input().hasDestination = false;
  input().move = kZero;
  RequestStanding("Not navigating");
}

void zvWalkingMovementAvatarController::CheckNavigationComplete(const Ref<zvBot>& bot) {
  // The dot needed runs from 0.5 at the destination to 0.95 at easyStopDist, with 0.725 halfway.
  constexpr float kLeastFacing = 0.5f;
  constexpr float kFarFacing = 0.45f;
  constexpr float kSettledSeconds = 1;
  zvCharacterInput& in = input();
  in.targetDestination = bot->destination();
  const Vec3 to = in.targetDestination - Owner()->Position();
  in.dot = Dot(Level(to), Level(Owner()->Forward()));
  const float distance = Length(to);
  const Ref<zvAvatarEntity> entity = bot->avatar ? bot->avatar->avatarEntity() : nullptr;
  if (!entity || !entity->IsPredator()) {
    // The farther from the destination, the better it must face it before it stops.
    const float e = Clamp01(distance / easyStopDist);
    if (distance < easyStopDist * easyStopDist && in.dot > kLeastFacing + kFarFacing * e) {
      RequestStanding("stand from bot input");
    }
  } else if (distance < attackDist && _standTime->Seconds() > kSettledSeconds) {
    ActivateTargetAction();
  }
}

void zvWalkingMovementAvatarController::UpdateMovementInput() {
  constexpr float kTurningSpeed = 0.2f;
  constexpr float kTurning = 0.1f;
  constexpr float kFullSpeed = 2;
  zvCharacterInput& in = input();
  // Facing away or sideways, the avatar creeps at 0.2 while it turns. From a dot of 0.1 the speed
  // is twice the dot, so it starts at the same 0.2 and reaches 2 when facing straight ahead.
  const float speed = in.dot < kTurning ? kTurningSpeed : kFullSpeed * in.dot;
  in.move = Normalized(in.targetDestination - Owner()->Position()) * speed;
}

void zvWalkingMovementAvatarController::ActivateTargetAction() {
  const Ref<zvAvatar> avatar = propManager ? propManager->avatar() : nullptr;
  const Ref<zvAvatarEntity> entity = avatar ? avatar->avatarEntity() : nullptr;
  if (!entity) return;
  const Ref<zvIPACSAvatarMutation> mutation = entity->activeMutation();
  if (!mutation) return RequestControllerFunction("admire_controller", "default arrival");
  if (!mutation->attackTarget())
    return RequestControllerFunction(mutation->attractionController(), "mutated attraction");
  // propManager is not null here, since the entity was reached through it. A melee weapon goes
  // before the mutation's attack controller.
  if (propManager->HasMeleeWeapon()) return propManager->MeleeAttack();
  RequestControllerFunction(mutation->attackController(), "fight from bot input");
}

}  // namespace game
