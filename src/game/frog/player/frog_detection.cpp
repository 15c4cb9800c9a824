/*
 * Begin and stay contacts end in one method, which stamps the frog's last touch each time and
 * raises the event only for a walking frog without a recent stamp.
 */
#include "game/frog/player/frog_detection.h"

#include "engine/physics/collider.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {

ZV_DESCRIBE(zvTriggerFrogDetection, "zvCharacter") { ZV_FIELDS(onFrogEnter); }

void zvTriggerFrogDetection::Touched(const Ref<Collider>& other, bool began) {
  const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr;
  if (!zvLimbDetection::IsPlayerBody(body)) return;
  const Ref<zvFrogPlayer> frog = zvLimbDetection::GetFrogPlayer(body);
  if (!frog) return;

  const float now = Clock::Now();
  std::erase_if(_lastTouched, [&](const auto& each) { return !each.first || now - each.second > kGoneAfter; });
  // A frog that arrives without walking is stamped too, so walking later inside raises nothing.
  const bool cameIn = _lastTouched.insert_or_assign(frog, now).second;
  if (began && cameIn && frog->GetMovementState() == zvFrogMovementState::WALKING) onFrogEnter(frog);
}

}  // namespace game
