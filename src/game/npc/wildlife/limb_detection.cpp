#include "game/npc/wildlife/limb_detection.h"

#include "engine/physics/rigid_body.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_scan.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"

namespace game {

ZV_DESCRIBE(zvLimbDetection, "zvNPC") {}
ZV_DESCRIBE(zvBodyDetection, "zvNPC") {}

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
  // TODO(limb detection): the Part's lookup by movement controller, limb unit and bumper.
  return body ? zvDepreciated::zvScan::GetFrogData(body->Owner()) : nullptr;
}

}  // namespace game
