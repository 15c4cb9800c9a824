/*
 * Turns the angle of a physical hand into the time of day. The hand can first be set from the
 * environment's time; after that each frame reads its angle, tracks half days as it crosses zero
 * and writes the time, while the physics step drives a released hand to desiredAngle. The wall
 * clock only reads the environment's time.
 */
#include "game/mechanics/doors/clocks.h"

#include "engine/physics/rigid_body.h"
#include "game/environment/lighting/environment_manager.h"
#include "game/mechanics/doors/switch.h"

namespace game {

ZV_DESCRIBE(zvClockHandBody, "zvMechanics") {}
ZV_DESCRIBE(zvClockCog, "zvMechanics") { ZV_FIELDS(cog, factor); }
ZV_DESCRIBE(zvSunClockSystem, "zvMechanics") {
  ZV_FIELDS(controllerSwitch, initialState, body, cogs, readAngle);
  ZV_OPERATIONS(OnLock, OnReleaseLock);
}
ZV_DESCRIBE(zvWallClock, "zvMechanics") { ZV_FIELDS(bigHand, littleHand); }

namespace {

void SetLocalEulerAxis(const Ref<SceneObject>& object, int axis, float degrees) {
  if (!object) return;
  Vec3 euler = object->LocalEuler();
  euler[axis] = degrees;
  object->SetLocalEuler(euler);
}

}  // namespace

float zvSunClockSystem::HandAngle() const { return body ? body->Owner()->LocalEuler().y : 0; }

Vec3 zvSunClockSystem::Facing(float degrees) const { return AngleAxis(degrees, kUp) * clockIdentity; }

void zvSunClockSystem::Created() {
  // Taken before Started turns the hand, because Facing measures its angles from this direction.
  if (body) clockIdentity = body->Owner()->Forward();
  if (controllerSwitch) {
    controllerSwitch->initialState = initialState;
    controllerSwitch->onSwitchOn.Add(this, &Self::OnLock);
    controllerSwitch->onSwitchOff.Add(this, &Self::OnReleaseLock);
  }
  lastAngle = HandAngle();
}

void zvSunClockSystem::Started() {
  if (!body) return;
  // A time of 0.75 gives 0.25 * 720 = 180 degrees, half a turn past midday.
  const float turn = readAngle ? (zvEnvironmentManager::GetTimeOfDay() - 0.5f) * 720 : 0;
  body->MoveTo(body->position(), Facing(turn), kUp, true);
  lastAngle = desiredAngle = HandAngle();
}

void zvSunClockSystem::OnLock() {
  isLocked = true;
  if (body && body->body()) body->body()->SetAngularDrag(kLockedDrag);
}

void zvSunClockSystem::OnReleaseLock() {
  isLocked = false;
  if (body && body->body()) body->body()->SetAngularDrag(kReleasedDrag);
}

void zvSunClockSystem::Frame() {
  UpdateTime();
  UpdateCogs();
}

void zvSunClockSystem::UpdateTime() {
  const float a = HandAngle();
  // A locked hand carries desiredAngle along, so on release it goes on from where it was pushed.
  // Released, it takes 720 seconds for a turn and 1440 for a day.
  desiredAngle = isLocked ? a : desiredAngle + kDegreesPerSecond * Clock::Delta();
  if (a != lastAngle) {
    // A change from 10 to 350 degrees counts as a step back over zero, one from 350 to 10 as a
    // step forward.
    if (a > lastAngle && a > 270 && lastAngle < 90) {
      // Backwards through midday or midnight.
      if (isPM) {
        isPM = false;
      } else {
        isPM = true;
        --currentDay;
      }
    } else if (a < 90 && lastAngle > 270) {
      if (isPM) {
        isPM = false;
        ++currentDay;
      } else {
        isPM = true;
      }
    }
    lastAngle = a;
  }
  currentDay = std::max(0, currentDay);
  // On day 2, in the second turn at 90 degrees, this is 0.125 + 0.5 + 2 = 2.625.
  currentTime = a / 720 + (isPM ? 0.5f : 0) + static_cast<float>(currentDay);
  // Writing only on a change leaves a time set elsewhere alone while the hand rests.
  if (currentTime != lastTime) {
    zvEnvironmentManager::SetTimeOfDay(currentTime);
    lastTime = currentTime;
  }
}

void zvSunClockSystem::UpdateCogs() {
  const float a = HandAngle();
  for (const auto& cog : cogs) SetLocalEulerAxis(cog.cog, 1, a * cog.factor);
}

void zvSunClockSystem::PhysicsStep() {
  if (!isLocked && body) body->MoveToPosition(body->position(), Facing(desiredAngle), kUp);
}

void zvWallClock::UpdateAnimation(const zvAutoAnimationData& data) {
  zvAutoAnimationComponent::UpdateAnimation(data);
  const float time = zvEnvironmentManager::GetTimeOfDay();
  // bigHand makes two turns a day and littleHand 24. At 0.75 they stand at 540 and 6480 degrees,
  // half a turn and a full turn: six o'clock.
  SetLocalEulerAxis(bigHand, 2, time * 360 * 2);
  SetLocalEulerAxis(littleHand, 2, time * 360 * 24);
}

}  // namespace game
