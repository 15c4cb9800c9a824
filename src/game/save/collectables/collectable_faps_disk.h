#pragma once

#include "game/prelude.h"
#include "game/save/collectables/collectable_component.h"

namespace game {

/// A collectable floppy disk that unlocks spawnable items.
// TODO(faps disks): only whether it is unlocked; hiding an earned disk, and unlocking and announcing its items when
// it is collected, are still to come.
class zvCollectableFAPSDisk : public zvCollectableComponent {
  ZV_TYPE(zvCollectableFAPSDisk, zvCollectableComponent);

 public:
  List<std::string> requiredItems;  ///< Asset ids of the spawnable items.
  Ref<Renderer> diskRenderer;
  bool HideOnUnlocked = true;

  /// Unless every listed item is an unlocked disk; an empty list, or an empty id, is locked.
  bool IsLocked() const;
  bool unlocked() const { return !IsLocked(); }
};

}  // namespace game
