/*
 * Flies the lunar lander from its seat. ProcessInput turns the stick, the held Jump action and the
 * axes of the player's camera into `_landerInput`, and ProcessPhysics hands that input to the
 * lander after the base seat's own step. The engine sound starts when a rig manager is set and is
 * told to stop in Unsubscribe, which also clears the input and puts out the thrusters.
 */
#include "game/vehicles/seats/lander_seat_avatar_controller.h"

#include "engine/animation/ground_fitter.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/vehicles/systems/ignition_tool.h"

namespace game {
namespace {

constexpr float kEngineRunOn = 3;  ///< Seconds that the engine sounds on after the pilot has gone.

}  // namespace

ZV_DESCRIBE(zvLunarLanderAvatarController, "zvCharacter") { ZV_FIELDS(lander, ignitionTool); }

void zvLunarLanderAvatarController::Init() {
  if (inited) return;
  physicsDelta = Clock::kStep;
  if (!lander) lander = GetInChildren<zvLanderSystem>();
  Base::Init();
}

void zvLunarLanderAvatarController::CollectControllables() {
  Base::CollectControllables();
  if (!ignitionTool) ignitionTool = GetInChildren<zvIgnitionTool>();
}

void zvLunarLanderAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  if (ignitionTool) ignitionTool->StartEngine();
}

void zvLunarLanderAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  // Without a player, tilt and thrust drop to zero so that the next physics step doesn't repeat
  // the last command. The camera axes keep their old values, and the base seat isn't called.
  if (!player) {
    _landerInput.moveX = _landerInput.moveY = 0;
    _landerInput.thrust = false;
    return;
  }
  // The viewed seat hands over the camera and asks for the way out first.
  Base::ProcessInput(player);
  const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  const Ref<SceneObject> view = camera ? camera->GetCameraTransform() : nullptr;
  // Without a view there are no axes to steer by, so the input of the previous pass stays in
  // force, thrust included.
  if (!view) return;
  _landerInput.camForward = view->Forward();
  _landerInput.camRight = view->Right();
  const Vec2 move = player->Actions->Move.Value();
  _landerInput.moveX = Clamp(move.x, -1.0f, 1.0f);
  _landerInput.moveY = Clamp(move.y, -1.0f, 1.0f);
  _landerInput.thrust = player->Actions->Jump.IsHeld();
}

void zvLunarLanderAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  physicsDelta = Clock::kStep;
  Base::ProcessPhysics(avatar);
  if (lander) lander->ProcessPhysics(_landerInput);
}

void zvLunarLanderAvatarController::ProcessIK() {
  // Switched off ahead of the base call, so that the base's IK pass already runs without the
  // grounder.
  if (iKController && iKController->hasGrounding()) iKController->grounder()->SetEnabled(false);
  Base::ProcessIK();
}

void zvLunarLanderAvatarController::Unsubscribe() {
  _landerInput.Reset();
  // Nothing steps the lander once its pilot has gone, so its thrusters are put out here.
  if (lander) lander->StopThrusters();
  if (ignitionTool) ignitionTool->StopEngine(kEngineRunOn);
  Base::Unsubscribe();
}

}  // namespace game
