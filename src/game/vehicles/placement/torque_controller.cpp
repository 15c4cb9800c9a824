/*
 * Drives a ball or other body by torque and force in each controlled physics step: ProcessInput
 * gathers the stick, a jump press and the camera's axes into _input, then UpdateTorque applies
 * them. The style flags choose whether the stick works along the body's own axes or the camera's,
 * and IsGrounded helps decide whether pushing and jumping are allowed. A jump press stays in
 * _input until a jump uses it or control is taken anew. lastJumpTime both spaces the jumps and
 * times the shoulders' sinking back.
 */
#include "game/vehicles/placement/torque_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"

namespace game {
namespace {

constexpr float kLeast = 1e-5f;

/// The project numbers its layers, so the mask is made again in each life of the engine.
Static<std::optional<LayerMask>> sGroundLayers;

LayerMask GroundLayers() {
  if (!*sGroundLayers) {
    *sGroundLayers =
        LayerMask::Named({"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera", "Mechanics", "MovableLarge"});
  }
  return **sGroundLayers;
}

// Dividing a near-zero vector by its length would give a meaningless direction, so a resting stick
// yields none.
Vec3 NormalizedOrZero(const Vec3& v) { return Length(v) > kLeast ? Normalized(v) : kZero; }

/// Laid level and made of length 1 when `level`; zero when too short to have a direction.
Vec3 CameraAxis(Vec3 axis, bool level) {
  if (!level) return axis;
  axis.y = 0;
  return NormalizedOrZero(axis);
}

}  // namespace

namespace zvVehicleV2 {
ZV_DESCRIBE(zvTorqueInput, "zvVehicleV2") { ZV_FIELDS(jump, torqueX, torqueY, camForward, camRight); }
}  // namespace zvVehicleV2

ZV_DESCRIBE(zvTorqueController, "zvVehicleV2") {
  ZV_FIELDS(jumpTransform, shouldersStart, ball, followCamera, playerNum, torqueForce, moveForce, restrictY,
            useJumpForce, jumpForce, deleteOnComplete, checkIfGrounded, sphereCheckGround, wheels, jumpDuration,
            jumpInterval, lastJumpTime, useBallMovement, useSoundOnJump, jumpSound, useShouldersOnJump, shoulders,
            shouldersStartY, jumpFrog, moveWhileGrounded, useTorqueInAir, minGroundWheels, V3Style, relativeTorque,
            relativeMovement, isWaiting);
  ZV_OPERATIONS(UpdateTorque);
}

void zvTorqueController::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                               const Ref<zvFrogPlacement>& hostPlacement) {
  Base::ActivatePlayerControl(hostFrog, hostPlacement);
  if (!jumpTransform && ball) jumpTransform = ball->Owner();
  if (useShouldersOnJump && shoulders && jumpTransform) {
    // Kept in jumpTransform's space, so the rest position follows the body as it moves and turns.
    shouldersStart = jumpTransform->PointToLocal(shoulders->Position());
  }
  if (checkIfGrounded) wheels = Owner()->GetAllInChildren<WheelCollider>();
  // Taking control counts as a jump here, so the first real one must wait for jumpInterval.
  lastJumpTime = Clock::Now();
  _input.Reset();
}

void zvTorqueController::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                 const Ref<zvFrogPlacement>& hostPlacement) {
  Base::DeactivatePlayerControl(hostFrog, hostPlacement);
  if (hostPlacement) hostPlacement->ReleaseHold();
  if (deleteOnComplete) Destroy(Owner());
}

void zvTorqueController::PhysicsStep() {
  if (!isControlled || !player) return;
  ProcessInput(player);
  UpdateTorque();
}

void zvTorqueController::ProcessInput(const Ref<zvPlayer>& controls) {
  if (!controls || !controls->Actions) return;
  const zvPlayerActions& actions = *controls->Actions;
  // Latched, since a press may come in a step when no jump is possible; one made in the air is
  // used after landing.
  if (!_input.jump) _input.jump = actions.ForceJump.WasPressed();
  const Vec2 stick = actions.Move.Value();
  _input.torqueX = stick.x;
  _input.torqueY = stick.y;
  // Without a camera the last axes stay in use.
  if (const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(controls)) {
    _input.camForward = CameraAxis(camera->Owner()->Forward(), restrictY);
    _input.camRight = CameraAxis(camera->Owner()->Right(), restrictY);
  }
}

void zvTorqueController::LiftShoulders(float share) {
  if (!jumpTransform || !shoulders) return;
  shoulders->SetPosition(jumpTransform->PointToWorld(shouldersStart) + jumpTransform->Up() * jumpFrog * share);
}

bool zvTorqueController::IsGrounded(int& groundedWheels) const {
  groundedWheels = 0;
  // Counts as grounded with zero wheels; UpdateTorque doesn't apply the wheel minimum in this
  // case.
  if (!checkIfGrounded) return true;
  for (const Ref<WheelCollider>& wheel : wheels) {
    if (wheel && wheel->IsGrounded()) ++groundedWheels;
  }
  if (!sphereCheckGround) return groundedWheels >= 1;
  const Ref<SphereCollider> sphere = ball->Owner()->Get<SphereCollider>();
  const Vec3 scale = glm::abs(ball->Owner()->WorldScale());
  // The largest scale counts: radius 0.5 scaled by (1, 2, 1) gives 1.
  const float radius = sphere ? sphere->Radius() * std::max({scale.x, scale.y, scale.z}) : 0;
  const std::optional<RayHit> hit =
      CastSphere(ball->Position(), radius, kDown, radius, GroundLayers(), QueryTriggers::Ignore, {.body = ball});
  // The sphere's answer replaces the wheel count, and a hit stands for 4 wheels when
  // minGroundWheels is compared.
  groundedWheels = hit && hit->distance < 1.5f * radius ? 4 : 0;
  return groundedWheels > 0;
}

void zvTorqueController::UpdateTorque() {
  const float now = Clock::Now();
  if (useShouldersOnJump && lastJumpTime > 0 && shoulders) {
    // Full lift at the jump, half after 0.3 s, and at rest from 0.6 s on.
    LiftShoulders(1 - std::min((now - lastJumpTime) / 0.6f, 1.0f));
  }
  if (!ball) return;

  const SceneObject& body = *ball->Owner();
  const Vec3 pushed = -_input.torqueY * body.Right() - _input.torqueX * body.Up();
  const Vec3 moved = _input.torqueY * _input.camForward + _input.torqueX * _input.camRight;
  float k = 1;
  Vec3 axis;
  Vec3 push;
  if (V3Style) {
    if (relativeMovement) {
      push = relativeTorque ? pushed : moved;
      axis = pushed;
    } else {
      // Only the direction is kept: half a stick pushes as hard as a full one, unlike the ball
      // style below, where k brings the strength back.
      push = NormalizedOrZero(moved);
      // Level and at right angles to the push; the minus in AddTorque below makes the body roll
      // toward the push.
      axis = Cross(push, kUp);
    }
  } else if (useBallMovement) {
    k = Length(moved);
    push = NormalizedOrZero(moved);
    axis = Cross(push, kUp);
  } else {
    push = axis = pushed;
  }

  int groundedWheels = 0;
  const bool grounded = IsGrounded(groundedWheels);
  // With checkIfGrounded set and moveWhileGrounded clear, a body on the ground gets neither torque
  // nor force.
  if (!(grounded && checkIfGrounded && !moveWhileGrounded)) {
    if ((grounded || useTorqueInAir) && torqueForce > 0) ball->AddTorque(axis * k * torqueForce * -100.0f);
    if (moveForce > 0) ball->AddForce(push * k * moveForce * 10.0f);
  }

  // Two touching wheels with minGroundWheels at 3 are enough to count as grounded, but not to
  // jump.
  const bool mayJump = grounded && !(checkIfGrounded && groundedWheels < minGroundWheels);
  if (mayJump && useJumpForce && _input.jump && now - lastJumpTime > jumpInterval) {
    if (useShouldersOnJump) LiftShoulders(1);
    if (useSoundOnJump && jumpSound) zvMusicChannelManager::SoundPlayOneTimeSpace(ball->Position(), jumpSound, 1, 1);
    LogInfo("attempt to add jump force to CAR?");
    if (const Ref<zvPhysicsToolBox> toolBox = zvPhysicsToolBox::GetInstance()) {
      toolBox->StartAddingForceCommand(ball, jumpForce * 1000, jumpDuration, kUp);
    }
    // The time and the press are spent even without a tool box, so the attempt isn't repeated in
    // the next step.
    lastJumpTime = now;
    _input.jump = false;
  }
}

}  // namespace game
