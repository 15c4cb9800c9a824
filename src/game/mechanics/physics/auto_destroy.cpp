/*
 * Waits until debris has lain still or dropped too far, then sinks and destroys it. Started
 * launches Check, which hands over to Fall; clearing the two shared flags ends either routine.
 */
#include "game/mechanics/physics/auto_destroy.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/flammable.h"

namespace game {

ZV_DESCRIBE(zvAutoDestroy, "") {}

void zvAutoDestroy::Started() {
  _body = Get<RigidBody>();
  _minY = Owner()->Position().y - kWorldDepth;
  _startKillTime = Clock::Now();
  if (!_body) return Destroy(Owner());
  Start(Check());
}

bool zvAutoDestroy::IsHeld() const {
  const Ref<zvIFlammable> flammable = _body->Owner()->Get<zvIFlammable>();
  // A fixed joint or a fire counts as held even while the body sleeps.
  return !_body->IsSleeping() || Get<FixedJoint>() || (flammable && flammable->IsBurning());
}

Routine zvAutoDestroy::Check() {
  int sleepingChecks = 0;
  while (_isActive && _body) {
    sleepingChecks = IsHeld() ? 0 : sleepingChecks + 1;
    // Three quiet checks in a row span two waits, so at least 10 seconds; the height test applies
    // to held pieces too.
    if (sleepingChecks >= kSleepingChecks || Owner()->Position().y < _minY) {
      _isActive = false;
      if (!_isFalling) Start(Fall());
      co_return;
    }
    co_await Seconds(kCheckSeconds);
  }
}

Routine zvAutoDestroy::Fall() {
  _isFalling = true;
  for (const auto& body : GetAllInChildren<RigidBody>()) {
    body->SetDrag(5);
    body->SetAngularDrag(1);
    // Without collisions the piece can pass through the ground.
    body->SetDetectCollisions(false);
  }
  _startFallY = Owner()->Position().y;
  while (_isFalling) {
    if (Owner()->Position().y < _startFallY - kSinkDepth) {
      _isFalling = false;
      Destroy(Owner());
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace game
