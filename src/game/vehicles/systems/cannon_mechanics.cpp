/*
 * Aims a cannon from a running turn and rise, and swings the hatch that decides when it may take
 * an avatar. UpdateState keeps the two sums within their limits and writes them on top of the rest
 * angles. OpenDoor and CloseDoor jump the hatch to its angle, then a routine holds a flag for one
 * frame; cannonReady drops as soon as closing is asked and returns after the opening frame.
 * ResetCannon eases barrel and hatch instead, and leaves the turret alone.
 */
#include "game/vehicles/systems/cannon_mechanics.h"

namespace game {

ZV_DESCRIBE(zvCannonMechanics, "zvVehicle") {
  ZV_FIELDS(cannonTurret, cannonBarrel, door);
  ZV_FIELDS_IN(kAngles, maxElevation, minElevation, maxRotation, minRotation);
  ZV_FIELDS(allowRotation);
  ZV_FIELDS_IN(kAngles, doorOpen, doorClosed, turretLocalY, barrelLocalX);
  ZV_OPERATIONS(OpenDoor, CloseDoor);
}

namespace {

/// Moves `angle` toward `target` by a share of the shorter way round, in degrees.
float TurnToward(float angle, float target, float share) { return angle + DeltaAngle(angle, target) * share; }

}  // namespace

void zvCannonMechanics::Started() {
  hasDoor = static_cast<bool>(door);
  hasTurret = static_cast<bool>(cannonTurret);
  OpenDoor();
}

void zvCannonMechanics::SetDoorAngle(float angle) {
  Vec3 angles = door->LocalEuler();
  angles.y = angle;
  door->SetLocalEuler(angles);
}

void zvCannonMechanics::OpenDoor() {
  if (!door) {
    cannonReady = true;
    return;
  }
  SetDoorAngle(doorOpen);
  Start(OpenDoorRoutine());
}

Routine zvCannonMechanics::OpenDoorRoutine() {
  doorOpening = true;
  if (door) SetDoorAngle(doorOpen);
  co_await NextFrame();
  doorOpening = false;
  cannonReady = true;
}

void zvCannonMechanics::CloseDoor() {
  cannonReady = false;
  if (!door) return;
  SetDoorAngle(doorClosed);
  Start(CloseDoorRoutine());
}

Routine zvCannonMechanics::CloseDoorRoutine() {
  doorClosing = true;
  if (door) SetDoorAngle(doorClosed);
  co_await NextFrame();
  doorClosing = false;
}

void zvCannonMechanics::UpdateState(float rotationStep, float elevationStep) {
  if (!cannonTurret) return;
  // With the default limits, a step of 10 from 65 stops at 70, and a later step of -10 starts from
  // 70, so pushing against a limit stores nothing up.
  elevation = Clamp(elevation + elevationStep, minElevation, maxElevation);
  rotation = Clamp(rotation + rotationStep, minRotation, maxRotation);
  Vec3 turret = cannonTurret->LocalEuler();
  turret.y = rotation + turretLocalY;
  cannonTurret->SetLocalEuler(turret);
  if (!allowRotation || !cannonBarrel) return;
  Vec3 barrel = cannonBarrel->LocalEuler();
  barrel.x = barrelLocalX + elevation;
  cannonBarrel->SetLocalEuler(barrel);
}

Routine zvCannonMechanics::ResetCannon() {
  constexpr float kBarrelRate = 10;  // Shares of the gap a second.
  constexpr float kDoorRate = 20;
  constexpr float kDone = 0.02f;  // Degrees.
  while (true) {
    co_await EndOfFrame();
    // A missing part counts as already at rest, so it can't keep the loop going.
    float barrelAngle = barrelLocalX;
    if (cannonBarrel) {
      Vec3 angles = cannonBarrel->LocalEuler();
      // The clamp stops a long frame from overshooting: 0.02 s closes 0.2 of the gap, and 0.1 s or
      // more closes all of it.
      angles.x = TurnToward(angles.x, barrelLocalX, Clamp01(Clock::Delta() * kBarrelRate));
      cannonBarrel->SetLocalEuler(angles);
      barrelAngle = angles.x;
    }
    float doorAngle = doorOpen;
    if (door) {
      Vec3 angles = door->LocalEuler();
      angles.y = TurnToward(angles.y, doorOpen, Clamp01(Clock::Delta() * kDoorRate));
      door->SetLocalEuler(angles);
      doorAngle = angles.y;
    }
    // The gaps are measured the short way round, so a hatch at 225 degrees counts as open at -135.
    if (std::abs(DeltaAngle(barrelAngle, barrelLocalX)) < kDone && std::abs(DeltaAngle(doorAngle, doorOpen)) < kDone) {
      if (cannonBarrel) {
        Vec3 angles = cannonBarrel->LocalEuler();
        angles.x = barrelLocalX;
        cannonBarrel->SetLocalEuler(angles);
      }
      if (door) SetDoorAngle(doorOpen);
      LogDebug("ResetCannon :: is complete ");
      co_return;
    }
  }
}

}  // namespace game
