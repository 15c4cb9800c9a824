#pragma once

#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_scan.h"
#include "game/prelude.h"

namespace game {

/// Tells whose limb a body is.
// TODO(limb detection): the other questions.
struct zvLimbDetection {
  static bool IsPlayerBody(const Ref<RigidBody>& body) {
    return body && (body->Owner()->Tag() == "PlayerController" || body->Owner()->Tag() == "PlayerLimb");
  }
  static bool IsNPCBody(const Ref<RigidBody>& body) {
    return body && (body->Owner()->Tag() == "NPCController" || body->Owner()->Tag() == "NPCLimb");
  }
  /// The frog whose body or limb it is.
  static Ref<zvFrogData> GetFrogPlayer(const Ref<RigidBody>& body) {
    return body ? zvDepreciated::zvScan::GetFrogData(body->Owner()) : nullptr;
  }
};

}  // namespace game
