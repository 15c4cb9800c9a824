#pragma once

#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_scan.h"
#include "game/prelude.h"

namespace game {

/// Tells whose limb a body is, by the tag of the body's object.
struct zvLimbDetection {
  static bool IsPlayerBody(const Ref<RigidBody>& body) { return HasTag(body, {"PlayerController", "PlayerLimb"}); }
  static bool IsNPCBody(const Ref<RigidBody>& body) { return HasTag(body, {"NPC", "NPCLimb"}); }
  /// Pigeons and other small animals.
  static bool IsAnimal(const Ref<RigidBody>& body) { return HasTag(body, {"Animal"}); }
  /// What a predator may take: an animal, a player's body or an NPC's.
  static bool IsPrey(const Ref<RigidBody>& body) { return IsAnimal(body) || IsPlayerBody(body) || IsNPCBody(body); }
  static bool IsShark(const Ref<RigidBody>& /*body*/) { return false; }
  static bool IsAlligator(const Ref<RigidBody>& /*body*/) { return false; }
  /// The frog whose movement body, limb or bumper it is.
  static Ref<zvFrogData> GetFrogPlayer(const Ref<RigidBody>& body) {
    return body ? zvDepreciated::zvScan::GetFrogData(body->Owner()) : nullptr;
  }

 private:
  static bool HasTag(const Ref<RigidBody>& body, std::initializer_list<std::string_view> tags) {
    if (!body) return false;
    for (const std::string_view tag : tags)
      if (body->Owner()->Tag() == tag) return true;
    return false;
  }
};

}  // namespace game
