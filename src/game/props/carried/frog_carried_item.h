#pragma once

#include "game/core/not_built.h"
#include "game/frog/player/frog_states.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// A body that an older frog can pick up. Does nothing yet.
// TODO(carried items): the carrying itself; only what the frog reads is declared.
class zvFrogCarriedItem : public Component {
  ZV_TYPE(zvFrogCarriedItem, Component);

 public:
  bool isHeld = false;
  Ref<zvFrogPlayer> frogPlayer;
};

/// What an older frog can do with the item that it carries. Does nothing yet.
// TODO(carried items): the item itself; only what the frog reads is declared.
class zvCarryItem : public Component {
  ZV_TYPE(zvCarryItem, Component);

 public:
  zvFrogItemState itemStyle = zvFrogItemState::NOTHING;
  Ref<SceneObject> holsteredPrefab;  ///< Its presence makes the item holsterable.

  zvFrogItemState GetItemStyle() const { return itemStyle; }
  /// Does nothing yet.
  void UpdateCarriedItem() { LogNotBuilt("zvCarryItem.UpdateCarriedItem"); }
};

/// The place on a frog's back where an item is put away. Does nothing yet.
// TODO(carried items): the holster itself; only what the frog writes and reads is declared.
class zvHolsterTarget : public Component {
  ZV_TYPE(zvHolsterTarget, Component);

 public:
  int storedAmmo = 0;
  float lastShotTime = 0;  ///< Seconds.
  int gunId = 0;
  bool hasItemHolstered = false;

  void AttachObject(const Ref<SceneObject>& /*item*/) { LogNotBuilt("zvHolsterTarget.AttachObject"); }
  void DropHolster() { LogNotBuilt("zvHolsterTarget.DropHolster"); }
};

/// The interactive object on a frog that offers it for riding. Does nothing yet.
// TODO(carried items): the ride itself.
class zvFrogSelectPlacement : public Component {
  ZV_TYPE(zvFrogSelectPlacement, Component);
};

}  // namespace game
