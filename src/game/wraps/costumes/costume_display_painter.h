#pragma once

#include "engine/render/renderer.h"
#include "game/core/objects/interaction_focus.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvWRAPSCostumeDisplay;

/// A renderer of a costume display that takes one item's skin.
struct zvCostumeItemDisplay {
  Ref<Renderer> displayRenderer;
};

/// Takes the skin of the costume's garment of that type.
struct zvGarmentItemDisplay : zvCostumeItemDisplay {
  ZV_STRUCT(zvGarmentItemDisplay);

  zvGarmentType garmentType = zvGarmentType::suit;
};

/// Takes the skin of the costume's anatomy of that type.
struct zvAnatomyItemDisplay : zvCostumeItemDisplay {
  ZV_STRUCT(zvAnatomyItemDisplay);

  zvAnatomyType anatomyType = zvAnatomyType::FLESH;
};

/// Takes the skin of the costume's accessory of that type.
struct zvAccessoryItemDisplay : zvCostumeItemDisplay {
  ZV_STRUCT(zvAccessoryItemDisplay);

  zvAccessoryType accessoryType = zvAccessoryType::any;
};

/// Paints a costume display in the world, such as a mannequin, with the skins of its costume's items, once the
/// character-assembly manager is there.
class zvWRAPSSetDisplayMaterials : public Component {
  ZV_TYPE(zvWRAPSSetDisplayMaterials, Component);

 public:
  static constexpr int kWaitMilliseconds = 25;

  List<zvGarmentItemDisplay> garmentItemDisplays;
  List<zvAnatomyItemDisplay> anatomyItemDisplays;
  List<zvAccessoryItemDisplay> accessoryItemDisplays;
  zvCreatureType creatureType = zvCreatureType::FROG;
  bool waiting = false;  ///< Kept; nothing reads it.
  bool inited = false;

  void UpdateCostumeDisplay();
  /// Later items of one type paint over earlier ones; ids without a file are skipped.
  void Paint(const List<std::string>& assetIds);

 protected:
  void Enabled() override;

 private:
  Routine WaitForManager();
};

/// Puts the costume of a display on whoever uses it.
class zvSwitchWRAPSItems : public zvInteractionFocus {
  ZV_TYPE(zvSwitchWRAPSItems, zvInteractionFocus);

 public:
  Ref<zvWRAPSCostumeDisplay> targetCostume;

  bool IsAvailable() override { return true; }
  void SelectObject(const Ref<zvAvatar>& avatar) override;
};

}  // namespace game
