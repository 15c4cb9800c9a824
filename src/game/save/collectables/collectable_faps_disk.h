#pragma once

#include "game/prelude.h"
#include "game/save/collectables/collectable_component.h"

namespace game {

/// A collectable floppy disk that unlocks spawnable items for the desk's picker, and shows the reward when taken.
class zvCollectableFAPSDisk : public zvCollectableComponent {
  ZV_TYPE(zvCollectableFAPSDisk, zvCollectableComponent);

 public:
  int currentTabIndex = -1;         ///< Not read.
  List<std::string> requiredItems;  ///< Asset ids of the spawnable items.
  Ref<Renderer> diskRenderer;
  bool HideOnUnlocked = true;

  /// Unless every listed item is an unlocked disk; an empty list, or an empty id, is locked.
  bool IsLocked() const;
  bool unlocked() const { return !IsLocked(); }
  void UpdateFloppyDisk(const Ref<Material>& material);

  /// An earned disk is not shown again.
  void StartComponent() override;
  /// Only while it is locked.
  void OnCollectObject() override;
};

}  // namespace game
