/*
 * Routes an avatar's events to the matching subscriber list, by the event's type value and not by
 * its class.
 */
#include "game/core/events/memo_system.h"

namespace game {

ZV_DESCRIBE(zvMEMOSystem, "zvMEMO") {}

void zvMEMOSystem::DispatchActionMEMO(const zvMEMOActionEvent& e) const {
  switch (e.eType) {
    case zvMEMOActionEventType::PICKUP: return OnPickup(e);
    case zvMEMOActionEventType::COLLECT: return OnCollect(e);
    case zvMEMOActionEventType::FART: return OnFart(e);
    case zvMEMOActionEventType::EMOTION: return OnEmotion(e);
    case zvMEMOActionEventType::CHANGE: return OnWRAPS(e);
    // A prop event whose type is changed from PICKUP to HOLSTER ends here and reaches nobody.
    default: return;
  }
}

void zvMEMOSystem::DispatchLocationMEMO(const zvMEMOLocationEvent& e) const {
  if (e.eType == zvMEMOLocationEventType::IMPACT) OnImpact(e);
  // The two tests exclude each other, so at most one list is called.
  if (e.eType == zvMEMOLocationEventType::EXPLOSIVEIMPACT) OnExplosiveImpact(e);
}

}  // namespace game
