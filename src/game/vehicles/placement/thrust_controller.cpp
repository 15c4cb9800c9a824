/*
 * Turns the rider's stick and Jump into forces once per physics step and keeps the plumes and
 * their sound in line with them. SendInput calls StartThrusters or StopThrusters each time it gets
 * that far, and isThrusting makes the repeats do nothing, so they act on a change only. Those two
 * set volumeTarget; LateFrame moves the volume toward it and stops the source once it has faded.
 */
#include "game/vehicles/placement/thrust_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/vehicles/systems/blimp_camera.h"

namespace game {

ZV_DESCRIBE(zvThrustController, "zvVehicleV2") {
  ZV_FIELDS(blimpCamera, useCamera, playerNum, followCamera, hostFrog, body, forceFact, torqueForce, meshColliders,
            pullLocation, dropForce, breakOnActivate, thrusters, volumeTarget, isThrusting, audioSource, pit);
  ZV_OPERATIONS(SendInput, StartThrusters, StopThrusters);
}

void zvThrustController::Created() {
  audioSource = Get<AudioSource>();
  // Nothing comes out of the thrusters until the rider thrusts.
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->Stop();
  }
}

void zvThrustController::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                               const Ref<zvFrogPlacement>& hostPlacement) {
  Base::ActivatePlayerControl(hostFrog, hostPlacement);
  // At a limit of zero the joint gives way under the slightest load.
  if (breakOnActivate) breakOnActivate->breakForce = 0;
  // Replaces the scene's value at every takeover.
  forceFact = 0.8f;
  if (hostFrog) {
    playerNum = hostFrog->playerNum();
    followCamera = hostFrog->GetFollowCamera();
  }
}

void zvThrustController::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                 const Ref<zvFrogPlacement>& hostPlacement) {
  Base::DeactivatePlayerControl(hostFrog, hostPlacement);
  // A rider who leaves while thrusting takes the plumes and their sound along.
  StopThrusters();
}

void zvThrustController::PhysicsStep() {
  if (isControlled) SendInput();
  Base::PhysicsStep();
}

void zvThrustController::SendInput() {
  if (!isControlled || !player || !player->Actions || !body) return;
  const zvPlayerActions& actions = *player->Actions;
  const Vec2 stick = actions.Move.Value();
  const SceneObject& axes = blimpCamera ? *blimpCamera->Owner() : *body->Owner();
  if (torqueForce > 0) {
    body->AddTorque(axes.Right() * stick.y * 100.0f * torqueForce);
    body->AddTorque(axes.Forward() * stick.x * -100.0f * torqueForce);
  }
  const Vec3 hang = pullLocation ? pullLocation->Position() : body->WorldCenterOfMass();
  // Pulls down with dropForce newtons for each kilogram. Hung away from the centre of mass it
  // swings the body like a pendulum; at the centre, as without pullLocation, it adds weight but no
  // turn.
  body->AddForceAtPosition(kDown * body->Mass() * dropForce, hang);
  if (actions.Jump.IsHeld()) {
    // Acts along the body's own up, so a tilted body also flies sideways. The mass doesn't count:
    // 0.8 m/s in each step of 0.02 s adds 40 m/s every second.
    body->AddRelativeForce(kUp * forceFact, ForceMode::VelocityChange);
    StartThrusters();
  } else {
    StopThrusters();
  }
}

void zvThrustController::StartThrusters() {
  if (isThrusting) return;
  // Thrust that comes back while the last one fades out is heard again, not faded to nothing.
  volumeTarget = 1;
  if (audioSource && !audioSource->IsPlaying()) {
    audioSource->volume = 1;
    audioSource->Play();
  }
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->Play();
  }
  isThrusting = true;
}

void zvThrustController::StopThrusters() {
  if (!isThrusting) return;
  // The source plays on for now; LateFrame fades it out.
  volumeTarget = 0;
  // Stopped, not paused: a paused plume would hang frozen in the air where it was.
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->Stop();
  }
  isThrusting = false;
}

void zvThrustController::LateFrame() {
  Base::LateFrame();
  if (!audioSource || !audioSource->IsPlaying()) return;
  // Goes a tenth of the remaining way each frame: a fade from 1 passes 0.9 and 0.81 and is below
  // 0.1 after 22 frames.
  audioSource->volume = Lerp(audioSource->volume, volumeTarget, 0.1f);
  // The fade only nears zero, so it is cut off here; isThrusting spares a quiet sound that is
  // rising again.
  if (audioSource->volume < 0.1f && !isThrusting) {
    audioSource->volume = 0;
    audioSource->Stop();
  }
}

}  // namespace game
