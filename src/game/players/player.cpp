/*
 * Runs one slot of play: physics steps, frames and late frames are passed on to the avatar if
 * there is one, and menu steps, names and identities are worked out from the slot's actions and
 * device. Respawn and QueueAbandonAvatar only set flags, which LateFrame carries out after the
 * avatar's late work, while CharacterSelect and a direct AbandonAvatar act at once. Losing the
 * device either parks the slot until ReconnectTo or ends in Purge. The input methods dereference
 * Actions without a check, so it must be set before they are called.
 */
#include "game/players/player.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/frog/player/frog_starter.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_device.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "game/wraps/rigs/character_rig_manager.h"

namespace game {

ZV_DESCRIBE(zvPlayer, "zvPlayers") { ZV_FIELDS(identity); }

namespace {

void Revive(zvAvatarEntity& entity) {
  entity.ResetHealth();
  entity.ResetWRAPS();
}

/// The living wait where they stand for the next player; the dead go back to where they started.
void LeaveBehind(const Ref<zvAvatar>& avatar) {
  const Ref<zvAvatarEntity> entity = avatar->avatarEntity();
  // An avatar without an entity has no health to read, so it is handled like a living one and gets
  // the waiting controller. Health of exactly 0 counts as dead.
  if (!entity || entity->health() > 0) {
    if (const auto controllers = avatar->controllerManager()) controllers->SetActiveController("waiting_controller");
    return;
  }
  Revive(*entity);
  if (const auto home = zvAvatarEntityManager::GetPlayableWorldLocationByAvatarId(entity->avatarid())) {
    home->SetToSpawnPosition(avatar);
  }
}

// The bools promote to int before the subtraction: negative alone gives -1, positive alone 1, and
// both or neither 0.
float Step(bool negative, bool positive) { return static_cast<float>(positive - negative); }

}  // namespace

void zvPlayer::PhysicsStep() {
  if (avatar) avatar->ProcessFixedUpdate();
}

void zvPlayer::Frame() {
  if (avatar) avatar->ProcessUpdate();
}

void zvPlayer::LateFrame() {
  if (!avatar) return;
  avatar->ProcessLateUpdate();
  // Abandoning comes first, so when both requests are pending PerformRespawn finds no avatar,
  // clears its flag and moves nobody.
  if (_queueAbandon) AbandonAvatar();
  if (_requestRespawn) PerformRespawn();
}

void zvPlayer::Disabled() {
  // The universal listener is shared with other slots, so only an owner may destroy its actions.
  if (Actions && ownsActions) Actions->Destroy();
}

Vec2 zvPlayer::GetPlayerSelectionInput() const {
  const zvPlayerActions& actions = *Actions;
  const Vec2 selected(Step(actions.SelectLeft.WasPressed(), actions.SelectRight.WasPressed()),
                      Step(actions.SelectUp.WasPressed(), actions.SelectDown.WasPressed()));
  // The select buttons win; movement is looked at only when they give no step, which includes
  // opposite presses that cancel out.
  if (selected != Vec2(0)) return selected;

  constexpr float kThreshold = 0.1f;
  const Vec2 move = GetPlayerMoveInput();
  // Keeps the stronger axis, so a slanted push makes one step: a move of (0.8, 0.3) becomes (0.8,
  // 0). Equal strengths drop neither, so (0.5, 0.5) can step on both axes.
  const float x = std::abs(move.x) < std::abs(move.y) ? 0 : move.x;
  const float y = std::abs(move.x) > std::abs(move.y) ? 0 : move.y;
  // Asking for a press keeps a held stick from stepping again, and the value must pass the
  // threshold the same way. Move counts up as positive but the menu step as negative, so an Up
  // press with y at 0.8 gives -1.
  return {Step(actions.Left.WasPressed() && x < -kThreshold, actions.Right.WasPressed() && x > kThreshold),
          Step(actions.Up.WasPressed() && y > kThreshold, actions.Down.WasPressed() && y < -kThreshold)};
}

bool zvPlayer::AnyInteraction() const {
  const zvPlayerActions& actions = *Actions;
  // Passes the condition through after logging it, so the chained || below stops at the first
  // group in use and logs no later one.
  const auto report = [&](std::string_view tag, bool inUse) {
    if (inUse) LogInfo("{}{}", tag, actions.Label());
    return inUse;
  };
  const auto held = [](const ButtonAction& action) { return action.IsHeld() ? "True" : "False"; };

  if (report("got milk ", actions.Move.IsHeld() || actions.Look.IsHeld())) return true;
  if (actions.Jump.IsHeld() || actions.Stand.IsHeld() || actions.Attack.IsHeld() || actions.Collect.IsHeld()) {
    LogInfo(" j:{} S:{} a:{} c:{}", held(actions.Jump), held(actions.Stand), held(actions.Attack),
            held(actions.Collect));
  }
  return report("nav u d l r ", actions.NavigateLeft.IsHeld() || actions.NavigateRight.IsHeld() ||
                                    actions.NavigateUp.IsHeld() || actions.NavigateDown.IsHeld()) ||
         report("shhot strafe ", actions.Shoot.IsHeld() || actions.Strafe.IsHeld()) ||
         report("Zoom thow ", actions.Zoom.IsHeld() || actions.Throw.IsHeld());
}

Ref<zvTouchDevice> zvPlayer::GetTouchDevice() {
  touchDevice = GetOrAdd<zvTouchDevice>();
  touchDevice->StartTouchDevice();
  return touchDevice;
}

zvPlayerControlStyle zvPlayer::GetPlayerControlStyle() const {
  const auto controllers = avatar ? avatar->controllerManager() : nullptr;
  if (!controllers || !controllers->activeController) return zvPlayerControlStyle::NOTHING;
  return controllers->activeController->controlStyle();
}

std::string zvPlayer::GetGUID() {
  // Tested before the device, so the universal player keeps this fixed identity even while it
  // holds one.
  if (zvPlayerManagement::IsUniversalPlayer(this)) return std::string(UNIVERSAL_CONTROLS);
  if (!Device) return std::string(CONTROLS_NOT_FOUND);
  return Device->Name() == TOUCH_CONTROLS ? Device->Name() : Device->Guid();
}

std::string zvPlayer::deviceName() {
  return Device && !zvPlayerManagement::IsUniversalPlayer(this) ? Device->Name() : GetGUID();
}

std::string zvPlayer::GetInputDescription() const {
  if (zvPlayerManagement::GetMaxPlayers() < 2) return "universal controler";
  return Device ? Device->Name() : "Mouse & Keyboard";
}

std::string zvPlayer::GetBindingDescription() const { return identity == 0 ? "universal" : GetInputDescription(); }

bool zvPlayer::IsKeyboard() { return zvPlayerManagement::IsKeyboardPlayer(this); }

bool zvPlayer::IsController() { return Device || zvPlayerManagement::IsControllerPlayer(this); }

void zvPlayer::ReconnectTo(const Ref<InputDevice>& device) {
  // Both links have to change: the action set holds its own, while names and identity here come
  // from Device.
  Actions->device = device;
  Device = device;
  disconnected = false;
  if (avatar) zvUIDisplay::WarnNewControllerConnected(this);
}

void zvPlayer::DeviceDisconnected() {
  // A room's older frog is no avatar, but its player waits for the pad all the same.
  if (!avatar && !zvFrogStarter::Serves(this)) return Purge();
  disconnected = true;
  zvUIDisplay::WarnControllerDisconnected(this);
}

void zvPlayer::Respawn() {
  if (avatar) _requestRespawn = true;
}

void zvPlayer::QueueAbandonAvatar() {
  if (avatar) _queueAbandon = true;
}

void zvPlayer::PerformRespawn() {
  _requestRespawn = false;
  LogError("PERFOMR RESAPWN");
  if (!avatar || !avatar->hasEntity()) return;

  const Ref<zvAvatarEntity> entity = avatar->avatarEntity();
  const auto home = zvAvatarEntityManager::GetPlayableWorldLocationByAvatarId(entity->avatarid());
  if (!home) return LogError("PERFOMR RESPAWN  playableWorldLocation ws null");
  // A living avatar keeps its health and is only moved; a dead one is restored before it is
  // placed.
  if (entity->health() <= 0) Revive(*entity);
  if (const auto rigs = avatar->rigManager()) rigs->ClearModifiers();
  home->SetToSpawnPosition(avatar);
  // Switching controllers may have asked for another.
  _requestRespawn = false;
}

void zvPlayer::AbandonAvatar() {
  _queueAbandon = false;
  LogError("PERFOrm ABANDON");
  const Ref<zvAvatar> left = avatar;
  if (!left) return;

  left->ForgetCamera();
  left->RemovePlayerAvatarComponent();
  LeaveBehind(left);
  avatar = nullptr;
  abandoned = true;
  if (zvPlayerManagement::GetActivePlayerCount() < 1) zvUICameraManager::OpenDefaultNoPlayerScreen();
}

void zvPlayer::CharacterSelect() {
  AbandonAvatar();
  // AbandonAvatar sets this flag when there was an avatar to give up, and leaving it set would
  // keep the slot from being offered another.
  abandoned = false;
}

void zvPlayer::Suicide(bool immediate) {
  LogError("PERFOrm SUICIDE");
  if (!avatar) return;
  if (const auto entity = avatar->avatarEntity()) entity->SetHealth(0);
  if (!immediate) return LogInfo("SUICIDE");
  if (const auto controllers = avatar->controllerManager()) controllers->SetActiveController("death_controller");
}

void zvPlayer::UnStuck() {
  if (avatar && avatar->isDead()) avatar->ActivateWithController("ball_projectile_controller");
}

void zvPlayer::RemoveAvatar() {
  LogInfo("REMOVE AVATAR CALLED ");
  wasPlaying = false;
}

void zvPlayer::Purge() {
  isRemoved = true;
  SetEnabled(false);
  RemoveAvatar();
  // Leaving the list comes last, so no member of the slot is used after the manager has let go of
  // it. A slot with no manager above it skips this step.
  if (const auto management = GetInParents<zvPlayerManagement>()) management->players.Remove(this);
}

}  // namespace game
