#pragma once

#include "game/body/physiology/body_explosive_impact.h"
#include "game/body/physiology/body_impact.h"
#include "game/prelude.h"

namespace game {

class zvPropItem;

ZV_ENUM(zvMEMOActionEventType, DEFAULT = 1, PICKUP, HOLSTER, COLLECT, FART, EMOTION, CHANGE);

ZV_ENUM(zvMEMOLocationEventType, DEFAULT = 1, IMPACT, EXPLOSIVEIMPACT);

/// News of something that happened to an avatar. Make one on the stack, adjust it, and dispatch it.
struct zvMEMOEvent {
  virtual ~zvMEMOEvent() = default;

  /// This event as a derived kind, or null when it is not one.
  template <class Kind>
  const Kind* As() const {
    return dynamic_cast<const Kind*>(this);
  }

  std::string name;
  std::string message;
};

/// An event that is routed by its `eType`, which the raiser may change.
template <class Type>
struct zvMEMOTypedEvent : zvMEMOEvent {
  zvMEMOTypedEvent() = default;
  explicit zvMEMOTypedEvent(Type type) : eType(type) {
    name = EnumName(type);
    message = "message";
  }

  Type eType{};
};

/// Something that the avatar did.
using zvMEMOActionEvent = zvMEMOTypedEvent<zvMEMOActionEventType>;

/// Something that struck the avatar at a place.
struct zvMEMOLocationEvent : zvMEMOTypedEvent<zvMEMOLocationEventType> {
  using zvMEMOTypedEvent::zvMEMOTypedEvent;

  Vec3 location;  ///< In the world.
};

/// A prop was picked up or holstered.
struct zvMEMOPropEvent : zvMEMOActionEvent {
  zvMEMOPropEvent() : zvMEMOActionEvent(zvMEMOActionEventType::PICKUP) {}

  Ref<zvPropItem> prop;
};

/// A fart or an emotion.
struct zvMEMOPhysiologyEvent : zvMEMOActionEvent {
  zvMEMOPhysiologyEvent() : zvMEMOActionEvent(zvMEMOActionEventType::FART) {}
};

/// A change of costume.
struct zvMEMOWRAPSEvent : zvMEMOActionEvent {
  zvMEMOWRAPSEvent() : zvMEMOActionEvent(zvMEMOActionEventType::CHANGE) {}
};

/// A blow or a shot.
struct zvMEMOImpactEvent : zvMEMOLocationEvent {
  zvMEMOImpactEvent() : zvMEMOLocationEvent(zvMEMOLocationEventType::IMPACT) {}

  zvBodyImpact impact;
};

/// A blast.
struct zvMEMOExplosiveImpactEvent : zvMEMOLocationEvent {
  zvMEMOExplosiveImpactEvent() : zvMEMOLocationEvent(zvMEMOLocationEventType::EXPLOSIVEIMPACT) {}

  zvBodyExplosiveImpact impact;
};

}  // namespace game
