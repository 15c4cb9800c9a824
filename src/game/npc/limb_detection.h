#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// Tells whose limb a body is.
// TODO(limb detection): the other questions.
struct zvLimbDetection {
  static bool IsPlayerBody(const Ref<RigidBody>& body) {
    return body && (body->Owner()->Tag() == "PlayerController" || body->Owner()->Tag() == "PlayerLimb");
  }
};

}  // namespace game
