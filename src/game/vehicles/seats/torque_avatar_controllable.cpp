/*
 * Rolls, pushes and jumps a rigid body from a stored input. ProcessInput gathers the stick, the
 * camera axes and a pending jump; UpdateTorque, run from the physics step, turns them into a
 * torque, a force and perhaps a jump command. Ground contact, when it is checked at all, decides
 * which of the three are allowed. `lastJumpTime` serves both the pause between jumps and the
 * spring of the shoulders.
 */
#include "game/vehicles/seats/torque_avatar_controllable.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/players/player.h"
#include "game/vehicles/seats/vehicle_controllables.h"

namespace game {

ZV_DESCRIBE(zvTorqueAvatarControllable, "zvVehicle") {
  ZV_FIELDS(ball, jumpTransform, torqueForce, moveForce, restrictY, useJumpForce, jumpForce, checkIfGrounded,
            sphereCheckGround, jumpDuration, jumpInterval, useBallMovement, useSoundOnJump, jumpSound,
            useShouldersOnJump, shoulders, jumpToCenter, jumpFrog, moveWhileGrounded, allowWhileFloating, waterMarker,
            useTorqueInAir, minGroundWheels, V3Style, relativeTorque, relativeMovement);
  ZV_OPERATIONS(UpdateTorque);
}

namespace {

// The shoulders spring back over this many seconds after a jump.
constexpr float kRecoilSeconds = 0.6f;

}  // namespace

zvTorqueInput& zvTorqueAvatarControllable::input() {
  // Built on first use, so callers may ask for the input before the controls have been activated.
  if (!_input) _input.emplace().Reset();
  return *_input;
}

void zvTorqueAvatarControllable::Initialize() {
  Base::Initialize();
  // The base must have run first, since `avatarController` is used here. A seat that also calls
  // these methods directly makes them run more than once a step.
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
  avatarController->OnProcessPhysics.Add(this, &Self::ProcessPhysics);
}

void zvTorqueAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (!jumpTransform) jumpTransform = ball->Owner();
  // Kept in the jump transform's space, so the resting place follows the vehicle. It needs
  // `jumpTransform`, which is why the fallback to the ball comes first.
  if (useShouldersOnJump && shoulders) shouldersStart = jumpTransform->PointToLocal(shoulders->Position());
  if (checkIfGrounded) _wheels = Owner()->GetAllInChildren<WheelCollider>();
  // Counts boarding as a jump: the first real one has to wait out jumpInterval, and the shoulders
  // spring back once from the kicked position.
  lastJumpTime = Clock::Now();
  input().Reset();
}

void zvTorqueAvatarControllable::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // Activation resets the input, so it has to come before the reading below or it would wipe out a
  // jump pressed in this very pass.
  if (!isControlled) ActivateControls(player->avatar);
  zvTorqueInput& in = input();
  // Pending until a jump is made.
  if (player->Actions->ForceJump.WasPressed()) in.jump = true;
  const Vec2 move = player->Actions->Move.Value();
  in.torqueX = move.x;
  in.torqueY = move.y;
  if (const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player)) {
    const Ref<SceneObject> view = camera->Owner();
    in.camForward = restrictY ? LevelDirection(view->Forward()) : view->Forward();
    in.camRight = restrictY ? LevelDirection(view->Right()) : view->Right();
  }
}

// Sets the shoulders between rest, at a recoil of 0, and the full kick of `jumpFrog`, at 1. With
// jumpToCenter they move from their start towards the transform's origin.
void zvTorqueAvatarControllable::PlaceShoulders(float recoil) {
  const Vec3 local = jumpToCenter ? shouldersStart - Normalized(shouldersStart) * jumpFrog * recoil
                                  : shouldersStart + jumpTransform->Up() * jumpFrog * recoil;
  shoulders->SetPosition(jumpTransform->PointToWorld(local));
}

// Answers how many wheels touch the ground. The sphere check stands in for a count: a hit close
// enough answers 4, which satisfies the default minGroundWheels of 3, and a miss answers 0.
int zvTorqueAvatarControllable::GroundedWheels() const {
  if (!sphereCheckGround) {
    int grounded = 0;
    for (const Ref<WheelCollider>& wheel : _wheels) grounded += wheel && wheel->IsGrounded() ? 1 : 0;
    return grounded;
  }
  constexpr float kDefaultRadius = 0.5f;
  constexpr float kReach = 1.5f;
  constexpr int kAllWheels = 4;
  const Ref<SphereCollider> sphere = Get<SphereCollider>();
  const float radius = sphere ? sphere->Radius() : kDefaultRadius;
  const LayerMask ground =
      LayerMask::Named({"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera", "Mechanics", "MovableLarge"});
  const auto hit = CastSphere(ball->Position(), radius, -kUp, radius, ground);
  return hit && hit->distance <= kReach * radius ? kAllWheels : 0;
}

void zvTorqueAvatarControllable::UpdateTorque() {
  zvTorqueInput& in = input();
  const float now = Clock::Now();
  if (useShouldersOnJump && lastJumpTime > 0 && shoulders) {
    // Eases from 1 to 0: 0.3 seconds after the jump the recoil is 1 - 0.3 / 0.6 = 0.5. After 0.6
    // seconds the min holds it at 0, which keeps the shoulders at rest.
    PlaceShoulders(1 - std::min((now - lastJumpTime) / kRecoilSeconds, 1.0f));
  }
  if (!ball) return;

  const Ref<SceneObject> rolling = ball->Owner();
  const Vec3 spin = rolling->Right() * -in.torqueY - rolling->Up() * in.torqueX;
  const Vec3 move = in.camForward * in.torqueY + in.camRight * in.torqueX;
  // By default both pushes use the stick about the ball's own axes. The styles below replace one
  // or both with directions taken from the camera.
  Vec3 torque = spin;
  Vec3 force = spin;
  float scale = 1;
  if (V3Style) {
    if (relativeMovement) {
      force = relativeTorque ? spin : move;
    } else {
      force = Normalized(move);
      torque = Cross(force, kUp);
    }
  } else if (useBallMovement) {
    // The stick's strength moves into `scale` because the direction is normalised. Half a stick
    // forward with a level camera gives a unit force and a scale of 0.5. V3Style leaves the scale
    // at 1, so there a slight tilt that gets normalised pushes as hard as a full one.
    scale = Length(move);
    force = Normalized(move);
    torque = Cross(force, kUp);
  }

  // With the check off this is 0, but `pushes`, `turns` and `mayJump` then come out true without
  // looking at it.
  const int grounded = checkIfGrounded ? GroundedWheels() : 0;
  const bool isGrounded = grounded >= 1;
  // In the air the force is allowed, while the torque depends on useTorqueInAir. On the ground
  // moveWhileGrounded decides both.
  const bool pushes = !checkIfGrounded || !isGrounded || moveWhileGrounded;
  const bool turns = !checkIfGrounded || (isGrounded ? moveWhileGrounded : useTorqueInAir);
  // Forces are given in the tens, torques in the hundreds, against the roll.
  constexpr float kTorqueScale = -100;
  constexpr float kForceScale = 10;
  if (turns && torqueForce > 0) ball->AddTorque(torque * scale * torqueForce * kTorqueScale);
  if (pushes && moveForce > 0) ball->AddForce(force * scale * moveForce * kForceScale);

  bool mayJump = !checkIfGrounded;
  if (checkIfGrounded) {
    // The second test matters when minGroundWheels is 0: without it a body with no wheel down
    // could jump. Too few wheels on the ground still leaves the floating case below a chance.
    if (grounded >= minGroundWheels && isGrounded) {
      mayJump = true;
    } else if (allowWhileFloating && waterMarker) {
      mayJump = zvWaterManager::IsUnderWater(waterMarker->Position());
    }
  }
  // A refused jump stays pending in the input and goes off in the first later step that allows it.
  if (!useJumpForce || !in.jump || !mayJump || now - lastJumpTime <= jumpInterval) return;
  if (useShouldersOnJump && shoulders) PlaceShoulders(1);
  if (useSoundOnJump) zvMusicChannelManager::SoundPlayOneTimeSpace(ball->Position(), jumpSound, 1, 1);
  LogInfo("attempt to add jump force to CAR?");
  constexpr float kJumpScale = 1000;
  if (const auto toolBox = zvPhysicsToolBox::GetInstance()) {
    // Applied over a time instead of as one kick: the defaults ask for 1 * 1000 upwards for 0.3
    // seconds.
    toolBox->StartAddingForceCommand(ball, jumpForce * kJumpScale, jumpDuration, kUp);
  }
  lastJumpTime = now;
  // Clearing the request and stamping the time keep a second run of UpdateTorque within the same
  // step from jumping again.
  in.jump = false;
}

}  // namespace game
