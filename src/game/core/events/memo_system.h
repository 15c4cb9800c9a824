#pragma once

#include "game/core/events/memo_events.h"
#include "game/prelude.h"

namespace game {

/// The bus on which the parts of one avatar tell each other what happened to it. Delivery is immediate.
class zvMEMOSystem : public Record {
  ZV_TYPE(zvMEMOSystem, Record);

 public:
  Event<const zvMEMOLocationEvent&> OnImpact;
  Event<const zvMEMOLocationEvent&> OnExplosiveImpact;
  Event<const zvMEMOActionEvent&> OnPickup;
  Event<const zvMEMOActionEvent&> OnCollect;
  Event<const zvMEMOActionEvent&> OnFart;
  Event<const zvMEMOActionEvent&> OnEmotion;
  Event<const zvMEMOActionEvent&> OnWRAPS;

  // An event of a kind that has no list above is dropped.
  void DispatchActionMEMO(const zvMEMOActionEvent& e) const;
  void DispatchLocationMEMO(const zvMEMOLocationEvent& e) const;
};

}  // namespace game
