#pragma once

#include "game/core/objects/interactive_object.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlacement;
class zvTeleporter;

namespace zvInteraction {

/// Offers a frog placement: the trigger placement reads its slot, and a frog that must not be ridden switches it off.
class zvFrogSelectPlacement : public zvInteractiveObject {
  ZV_TYPE(zvFrogSelectPlacement, zvInteractiveObject);

 public:
  Ref<zvFrogPlacement> placementSlot;
};

/// A volume that puts a player's frog walking into it into its placement.
class zvFrogTriggerPlacement : public Component {
  ZV_TYPE(zvFrogTriggerPlacement, Component);

 public:
  Ref<zvFrogPlacement> placement;  ///< A select placement's slot on this object, or one beside it, when empty.
  bool forceDropObjects = true;
  bool forceDropNonRelaxItems = true;  ///< Read only when `forceDropObjects` is clear.

 protected:
  void Started() override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// A volume that puts a player's frog into its slot unless one of its teleporters is busy.
class zvFrogTriggerPlacementCheck : public Component {
  ZV_TYPE(zvFrogTriggerPlacementCheck, Component);

 public:
  Ref<zvFrogPlacement> placementSlot;
  bool forceDropObjects = true;
  List<Ref<zvTeleporter>> teleports;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

ZV_ENUM(zvCarDoorId, FRONT_LEFT, FRONT_RIGHT, BACK_LEFT, BACK_RIGHT, MISC);

/// A car seat that a frog entering by its door is put into. A frog that stands at the door of a drivable car and
/// interacts with it gets in again, which is how a frog returns to a car it has left.
class zvCarSeatPlacement : public zvInteractiveObject {
  ZV_TYPE(zvCarSeatPlacement, zvInteractiveObject);

 public:
  Ref<zvFrogPlacement> placementSlot;
  zvCarDoorId doorID = zvCarDoorId::FRONT_RIGHT;
  Ref<Collider> col;  ///< Its own collider when empty.

  /// Locks `frog` into the seat, unless it is done for or killed; without a seat placement, nothing.
  void Seat(const Ref<zvFrogPlayer>& frog);
  void ActivateInteraction(const Ref<zvFrogPlayer>& frog) override;

 protected:
  void Init() override;
};

}  // namespace zvInteraction

using zvInteraction::zvFrogSelectPlacement;

}  // namespace game
