/*
 * Carries an automatic door from request to movement. A body in the volume, a switch or other code
 * calls OpenDoor, which sets padActive and isMoving; the late frame then drops an expired request
 * through CloseDoor and lets Advance move openState towards 1 or 0. The trigger kind publishes
 * that value in the same late frame, the motor kind in the physics step.
 */
#include "game/mechanics/doors/auto_door_trigger.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/mechanics/doors/switch.h"
#include "game/mechanics/physics/flow_zone.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {

ZV_DESCRIBE(zvAutoDoorBase, "zvMechanics") {
  ZV_FIELDS(isEnabled, doorOpenState, openSpeed, closeSpeed, useOpenTimeLimit, enterSound, exitSound, enterSoundClip,
            exitSoundClip, exitSoundPitch, enterSoundPitch, activateBySwitch, controllerSwitch);
  ZV_OPERATIONS(OpenDoor, CloseDoor, SetEnabled, SetPadActive);
}
ZV_DESCRIBE(zvAutoDoorTrigger, "zvMechanics") {
  ZV_FIELDS(onRenderDoor, remainOpenTime, flowZones);
  ZV_OPERATIONS(RequestDoor);
}
ZV_DESCRIBE(zvAutoDoorMotor, "zvMechanics") {
  ZV_FIELDS(onApplyMotor, onStopMotor, id, maximumMotorTime, kinematicOnOpen, kinematicOnClose);
  ZV_OPERATIONS(RequestMotor);
}

void zvAutoDoorBase::Created() {
  if (!activateBySwitch || !controllerSwitch) return;
  controllerSwitch->initialState = doorOpenState;
  controllerSwitch->onSwitchOff.Add(this, &Self::OnCloseDoor);
  controllerSwitch->onSwitchOn.Add(this, &Self::OnOpenDoor);
}

void zvAutoDoorBase::Started() {
  if (!enterSoundClip && enterSound) enterSoundClip = enterSound->clip;
  if (!exitSoundClip && exitSound) exitSoundClip = exitSound->clip;
}

void zvAutoDoorBase::OpenDoor() {
  openTime = Clock::Now();
  padActive = true;
  if (!isMoving) {
    exitPlaying = false;
    if (enterSoundClip && openState < 0.1f) {
      // A negative range means that none is passed on. The base answers -1 and the motor kind 200;
      // the exit sound never passes one.
      const float range = SoundRange();
      range < 0 ? zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), enterSoundClip, 1, enterSoundPitch)
                : zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), enterSoundClip, 1, enterSoundPitch,
                                                               range);
    }
  }
  isMoving = true;
}

void zvAutoDoorBase::CloseDoor() {
  // Past the time limit CloseDoor is called frame after frame; only the first call finds padActive
  // set, so the exit sound is not started again.
  if (padActive) {
    enterPlaying = false;
    if (exitSoundClip && openState > 0.9f && !exitPlaying) {
      exitPlaying = true;
      zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), exitSoundClip, 1, exitSoundPitch);
    }
  }
  padActive = false;
}

void zvAutoDoorBase::Request() {
  // isMoving stays set while a door is held open, so a request made then does nothing.
  if (isMoving) return;
  if (openState < 0.5f) return OpenDoor();
  CloseDoor();
  // A door stopped half open or more is at rest; it closes only while it moves.
  isMoving = true;
}

// Each accepted call renews openTime, so the time limit counts from the last moment a fitting body
// was inside.
void zvAutoDoorBase::TriggerStayed(const Ref<Collider>& other) {
  if (activateBySwitch || !isEnabled || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (body && zvObject::FindzvObjectForBody(body) && Opens(body)) OpenDoor();
}

bool zvAutoDoorBase::Opens(const Ref<RigidBody>& /*body*/) { return true; }

bool zvAutoDoorBase::Advance() {
  if (!isMoving) return false;
  if (padActive) {
    // With openSpeed 2 and a frame of 0.02 seconds this adds 0.04, so a shut door is open after 25
    // frames. isMoving stays set at 1, because a held door closes only while it is set.
    openState = std::min(1.0f, openState + openSpeed * Clock::Delta());
    return true;
  }
  openState -= closeSpeed * Clock::Delta();
  if (openState < 0) {
    openState = 0;
    isMoving = false;
    Closed();
  }
  // True on the frame that shuts the door as well, so that the render event still receives the
  // final 0.
  return true;
}

void zvAutoDoorTrigger::OpenDoor() {
  for (const auto& zone : flowZones)
    if (zone) zone->ActivateFan();
  zvAutoDoorBase::OpenDoor();
}

void zvAutoDoorTrigger::LateFrame() {
  if (useOpenTimeLimit && Clock::Now() - openTime > remainOpenTime) CloseDoor();
  if (Advance()) onRenderDoor(openState);
}

void zvAutoDoorTrigger::Closed() {
  // The fans stop only here, once the door is shut, so they also blow while it closes.
  for (const auto& zone : flowZones)
    if (zone) zone->DeActivateFan();
}

void zvAutoDoorMotor::ActivateMotor(bool kinematic) {
  motorActive = true;
  _motorTime->Restart();
  targetKinematicState = kinematic;
}

void zvAutoDoorMotor::OpenDoor() {
  // LateFrame returns at once while the motor is inactive, so without this the request would never
  // move openState.
  ActivateMotor(kinematicOnOpen);
  zvAutoDoorBase::OpenDoor();
}

void zvAutoDoorMotor::CloseDoor() {
  ActivateMotor(kinematicOnClose);
  zvAutoDoorBase::CloseDoor();
}

bool zvAutoDoorMotor::Opens(const Ref<RigidBody>& body) { return zvLimbDetection::IsPlayerBody(body); }

void zvAutoDoorMotor::LateFrame() {
  if (!motorActive) return;
  if (_motorTime->Seconds() > maximumMotorTime) {
    motorActive = false;
    onStopMotor(targetKinematicState);
  }
  if (useOpenTimeLimit && Clock::Now() - openTime > kOpenSeconds) CloseDoor();
  Advance();
}

void zvAutoDoorMotor::PhysicsStep() {
  if (motorActive) onApplyMotor(openState);
}

}  // namespace game
