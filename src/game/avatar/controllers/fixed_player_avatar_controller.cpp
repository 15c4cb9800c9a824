/*
 * Turns a player's wish to move, a Stand or Jump press, or a collision into the seat's `exit`
 * flag, which the seated base serves in its late update. Movement and collisions count only once
 * `activeTime`, restarted by `SetRigManager`, has passed `minimumExitTime`. A press counts at
 * once.
 */
#include "game/avatar/controllers/fixed_player_avatar_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvFixedPlayerAvatarController, "zvIPACS") { ZV_FIELDS(minimumExitTime, deactivateCollisionOnStart); }

namespace {

constexpr float kExitSeconds = 0.2f;  ///< Each stay starts with these, whatever was authored.

}  // namespace

Ref<RigidBody> zvFixedPlayerAvatarController::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

void zvFixedPlayerAvatarController::Init() {
  if (inited) return;
  Base::Init();
}

void zvFixedPlayerAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  minimumExitTime = kExitSeconds;
  minimumExitInterval = kExitSeconds;
  Base::ActivateControls(avatar);
  if (iKController) iKController->ReleaseAll();
}

void zvFixedPlayerAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool /*useTransition*/) {
  Base::SetRigManager(manager, false);
  if (deactivateCollisionOnStart && body()) body()->SetDetectCollisions(false);
  released = false;
  if (body()) body()->SetDetectCollisions(true);
  activeTime->Restart();
}

void zvFixedPlayerAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  if (!player) return;
  const zvPlayerActions& actions = *player->Actions;
  // The limit keeps a stick still held on arrival from ending the stay: with 0.2 s, a push at 0.1
  // s is ignored, and the same push still held at 0.3 s raises the flag.
  if (actions.Move.Value() != Vec2(0) && HeldLongEnough()) input().exit = true;
  if (actions.Stand.WasPressed() || actions.Jump.WasPressed()) input().exit = true;
}

void zvFixedPlayerAvatarController::OnCollisionEvent(const zvAvatarCollisionData& /*collision*/) {
  if (HeldLongEnough()) input().exit = true;
}

}  // namespace game
