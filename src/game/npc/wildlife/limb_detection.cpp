/*
 * Answers what a body belongs to in two ways: by comparing its object's tag with fixed names, and
 * by asking the frog scan for its owner. The header's static questions reach these virtual methods
 * through the singleton instance, so a derived class can change an answer.
 */
#include "game/npc/wildlife/limb_detection.h"

#include "game/frog/player/frog_scan.h"

namespace game {

ZV_DESCRIBE(zvLimbDetection, "zvNPC") {}
ZV_DESCRIBE(zvBodyDetection, "zvNPC") {}

// One matching tag is enough; an empty body matches none, so callers need no check of their own.
bool zvLimbDetection::HasTag(const Ref<RigidBody>& body, std::initializer_list<std::string_view> tags) {
  if (!body) return false;
  for (const std::string_view tag : tags)
    if (body->Owner()->Tag() == tag) return true;
  return false;
}

bool zvLimbDetection::_IsPlayerBody(const Ref<RigidBody>& body) {
  return HasTag(body, {"PlayerController", "PlayerLimb"});
}
bool zvLimbDetection::_IsNPCBody(const Ref<RigidBody>& body) { return HasTag(body, {"NPC", "NPCLimb"}); }
bool zvLimbDetection::_IsAnimal(const Ref<RigidBody>& body) { return HasTag(body, {"Animal"}); }
Ref<zvFrogData> zvLimbDetection::_GetFrogPlayer(const Ref<RigidBody>& body) { return FindFrog(body); }

Ref<zvFrogData> zvLimbDetection::FindFrog(const Ref<RigidBody>& body) {
  // The movement body's controller, else the limb unit, else the bumper; a tag without its component falls through.
  return body ? zvDepreciated::zvScan::GetFrogData(body->Owner()) : nullptr;
}

}  // namespace game
