/*
 * Runs two timed door sequences as routines built on one pattern. ActivateSwitch starts
 * ToggleDoorState unless doorAnimating is set, and that routine sets the start times and phase
 * flags and launches the posing routines, which loop while their flag holds. Frame turns the clock
 * into the shared `passed`, and isOpen decides whether the poses run forwards or backwards.
 * Disabled cuts an unfinished sequence short at a rest pose and clears the flags, so that a later
 * activation is accepted.
 */
#include "game/mechanics/doors/gates.h"

#include "engine/audio/audio_source.h"
#include "game/legacy/death_trigger.h"
#include "game/mechanics/physics/flow_zone.h"

namespace game {

ZV_DESCRIBE(zvMoonBaseDoor, "zvMechanics") {
  ZV_FIELDS(fanControllers, emitterPrefab, emitterLocation, mainDoor, doorSound, isOpen);
  ZV_OPERATIONS(ActivateSwitch);
}
ZV_DESCRIBE(zvVoverizDoor, "zvMechanics") {
  ZV_FIELDS(smallCogs, largeCogs, pillars, leftDoor, rightDoor, doorSound, isOpen, centerDeathTrigger);
  ZV_OPERATIONS(ActivateSwitch);
}

namespace {

void SetLocalCoordinate(const Ref<SceneObject>& object, int axis, float value) {
  if (!object) return;
  Vec3 local = object->LocalPosition();
  local[axis] = value;
  object->SetLocalPosition(local);
}

/// Turns a cog from its parent's rotation about its own right axis.
void TurnCog(const Ref<SceneObject>& cog, float degrees) {
  if (!cog) return;
  // Starting from the parent's rotation each time makes the angle absolute; turning from the
  // current rotation would add up frame after frame.
  cog->SetRotation(cog->Parent() ? cog->Parent()->Rotation() : kIdentity);
  cog->RotateAround(cog->Position(), cog->Right(), degrees);
}

}  // namespace

void zvMoonBaseDoor::ActivateSwitch() {
  if (!doorAnimating) Start(ToggleDoorState());
}

void zvMoonBaseDoor::Frame() {
  // Counted in seconds and clamped to 1 by OpenDoors, so the door takes one second each way.
  if (openingDoors) passed = Clock::Now() - startOpenTime;
}

void zvMoonBaseDoor::SetFans(bool on) {
  for (const auto& fan : fanControllers)
    if (fan) on ? fan->ActivateFan() : fan->DeActivateFan();
}

Routine zvMoonBaseDoor::OpenDoors() {
  while (openingDoors) {
    const float p = Clamp01(passed);
    // Half a second into the rise the height is 2.22 + 3.5 * 0.5 = 3.97, and the top is 5.72.
    SetLocalCoordinate(mainDoor, 1, kClosedY + kRise * (isOpen ? 1 - p : p));
    co_await NextFrame();
  }
}

Routine zvMoonBaseDoor::ToggleDoorState() {
  doorAnimating = true;
  if (doorSound) doorSound->Play();
  passed = 0;
  if (isOpen) {
    openingDoors = false;
    doorAnimating = false;
    co_return;
  }
  startOpenTime = Clock::Now();
  passed = 0;
  openingDoors = true;
  Start(OpenDoors());
  co_await Seconds(0.2f);
  SetFans(true);
  if (emitterPrefab && emitterLocation)
    Instantiate(emitterPrefab, emitterLocation->Position(), emitterLocation->Rotation())
        ->SetName("zvMoonBaseDoor_particle");
  co_await Seconds(1.5f);
  SetFans(false);
  co_await Seconds(2);
  // OpenDoors is still looping, and this flag merely reverses it. The clock must restart in the
  // same step: with the old 3.7 s clamped to 1, the door would drop to its closed height at once.
  isOpen = true;
  startOpenTime = Clock::Now();
  passed = 0;
  co_await Seconds(0.3f);
  co_await Seconds(2);
  isOpen = false;
  openingDoors = false;
  doorAnimating = false;
}

void zvMoonBaseDoor::Disabled() {
  turnDoors = false;
  if (!doorAnimating) return;
  // Its routines die with the object, so the cycle ends here, with the door down and the fans still.
  StopRoutines();
  SetFans(false);
  SetLocalCoordinate(mainDoor, 1, kClosedY);
  isOpen = openingDoors = doorAnimating = false;
}

void zvVoverizDoor::ActivateSwitch() {
  if (!doorAnimating) Start(ToggleDoorState());
}

void zvVoverizDoor::Frame() {
  if (turnDoors) passed = (Clock::Now() - startTurnTime) / kTurnSeconds;
  if (openingDoors) passed = (Clock::Now() - startOpenTime) / kOpenSeconds;
}

void zvVoverizDoor::PoseCogs(float turned) {
  // At half a turn the first two small cogs stand at 180 degrees and the others at -180, the first
  // large cog at -90 and the others at 90, and the pillars at 4 - 8.35 = -4.35.
  for (int i = 0; i < smallCogs.Count(); ++i) TurnCog(smallCogs[i], turned * (i < 2 ? 360 : -360));
  for (int i = 0; i < largeCogs.Count(); ++i) TurnCog(largeCogs[i], turned * (i < 1 ? -180 : 180));
  for (const auto& pillar : pillars) SetLocalCoordinate(pillar, 1, turned * kPillarRise + kPillarSunk);
}

void zvVoverizDoor::PoseDoors(float opened) {
  SetLocalCoordinate(leftDoor, 2, kLeftShut + kLeftTravel * opened);
  SetLocalCoordinate(rightDoor, 2, kRightShut + kRightTravel * opened);
}

void zvVoverizDoor::SetKillZone(bool live) {
  if (centerDeathTrigger) centerDeathTrigger->isLive = live;
}

Routine zvVoverizDoor::TurnCogs() {
  while (turnDoors) {
    const float p = Clamp01(passed);
    // The reversed value goes back into the shared field, so each pass relies on Frame having
    // computed it afresh. Otherwise a closing turn would flip between, say, 0.2 and 0.8.
    passed = isOpen ? 1 - p : p;
    PoseCogs(passed);
    co_await NextFrame();
  }
}

Routine zvVoverizDoor::OpenDoors() {
  while (openingDoors) {
    const float p = Clamp01(passed);
    PoseDoors(isOpen ? 1 - p : p);
    co_await NextFrame();
  }
}

Routine zvVoverizDoor::ToggleDoorState() {
  doorAnimating = true;
  if (doorSound) doorSound->Play();
  passed = 0;
  if (!isOpen) {
    // Within a sequence the kill zone goes dead before anything moves, and is live again only once
    // the closing turn is over.
    SetKillZone(false);
    startTurnTime = Clock::Now();
    turnDoors = true;
    Start(TurnCogs());
    co_await Seconds(kTurnSeconds);
    turnDoors = false;
    startOpenTime = Clock::Now();
    passed = 0;
    openingDoors = true;
    Start(OpenDoors());
    co_await Seconds(kOpenSeconds);
    // No wait may come between this and clearing openingDoors below, or OpenDoors could run once
    // more in reverse and show the leaves shut.
    isOpen = true;
  } else {
    startOpenTime = Clock::Now();
    openingDoors = true;
    Start(OpenDoors());
    co_await Seconds(kOpenSeconds);
    openingDoors = false;
    startTurnTime = Clock::Now();
    passed = 0;  // else the pillars would drop for a frame before they turn back
    turnDoors = true;
    Start(TurnCogs());
    co_await Seconds(kTurnSeconds);
    turnDoors = false;
    SetKillZone(true);
    isOpen = false;
  }
  openingDoors = false;
  doorAnimating = false;
}

void zvVoverizDoor::Disabled() {
  turnDoors = false;
  if (!doorAnimating) return;
  // Its routines die with the object: the sequence ends here, with the gate back at the pose it started from.
  StopRoutines();
  // Both branches change isOpen only after their last wait, so in mid-sequence it still names the
  // pose the gate began in.
  const float rest = isOpen ? 1 : 0;
  PoseCogs(rest);
  PoseDoors(rest);
  SetKillZone(!isOpen);
  openingDoors = doorAnimating = false;
}

}  // namespace game
