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
  bool throwDisabled = false;    ///< While set, dropping and throwing do nothing.
  bool useVisualEffect = false;  ///< Wearing or hanging it begins its camera render effect.

  bool IsHeld() const { return isHeld; }
  /// Does nothing yet.
  void SetRelaxed() { LogNotBuilt("zvFrogCarriedItem.SetRelaxed"); }
  /// Does nothing yet.
  void DetachObject() { LogNotBuilt("zvFrogCarriedItem.DetachObject"); }
  /// Does nothing yet.
  void ScheduleEndVisualEffect(float /*seconds*/) { LogNotBuilt("zvFrogCarriedItem.ScheduleEndVisualEffect"); }
};

/// What an older frog can do with the item that it carries. Does nothing yet.
// TODO(carried items): the item itself; only what the frog reads is declared.
class zvCarryItem : public Component {
  ZV_TYPE(zvCarryItem, Component);

 public:
  zvFrogItemState itemStyle = zvFrogItemState::NOTHING;
  Ref<SceneObject> holsteredPrefab;  ///< Its presence makes the item holsterable.
  using ItemDelegate = Event<Ref<zvFrogPlayer>>;
  ItemDelegate OnActivateItem;    ///< Carrying begins.
  ItemDelegate OnDeactivateItem;  ///< Carrying ends.
  bool activated = false;
  bool canShoot = false;
  bool forceShootPosition = false;  ///< The body is held at the aim point.
  float relaxSpeedThreshold = 2;    ///< Metres a second from which it hangs at the frog's side.
  bool canRelax = true;
  bool nonRelaxEnabled = true;
  bool isFlamable = false;  ///< Carrying it sets the frog on fire with `flame`.
  Ref<SceneObject> flame;

  zvFrogItemState GetItemStyle() const { return itemStyle; }
  /// Does nothing yet.
  void UpdateCarriedItem() { LogNotBuilt("zvCarryItem.UpdateCarriedItem"); }
  void RequestShootPosition(bool request) { forceShootPosition = request; }
  bool CanShoot() const { return activated && canShoot; }
  /// Does nothing yet.
  void SetForAutoAttachment(const Ref<zvFrogPlayer>& /*frog*/) { LogNotBuilt("zvCarryItem.SetForAutoAttachment"); }
};

/// The base of tools that a carry item wakes.
class zvControlledItem : public Component {
  ZV_TYPE(zvControlledItem, Component);

 public:
  virtual void ActivateWeapon(const Ref<zvFrogPlayer>& /*frog*/) {}
};

}  // namespace game
