#include "game/mechanics/doors/standing_pad_switch.h"

#include "engine/physics/collider.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvStandingPadSwitch, "zvPhysicsV2") { ZV_FIELDS(releaseDelay); }

void zvStandingPadSwitch::Init() {
  // Its own trigger tells it who stands on it: it listens to no detection.
  zvSwitch::Init();
}

void zvStandingPadSwitch::Notice(const Ref<Collider>& other) {
  const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr;
  const Ref<zvObject> object = body ? zvObject::FindzvObjectForBody(body) : nullptr;
  if (object && object->IsCreature()) _lastStoodOn = Clock::Now();
}

void zvStandingPadSwitch::Frame() {
  const bool stoodOn = _lastStoodOn && Clock::Now() - *_lastStoodOn <= releaseDelay;
  if (stoodOn && !activated()) SetOn();
  if (!stoodOn && activated()) SetOff();
}

}  // namespace game
