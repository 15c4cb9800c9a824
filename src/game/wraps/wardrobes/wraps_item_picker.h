#pragma once

#include "game/prelude.h"
#include "game/ui/elements/item_ui_element.h"
#include "game/ui/layers/ui_item_selection_layer.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvWRAPSDefinition;
class zvWRAPSItemDisplay;

/// What opens the WRAPS item picker: an outfit definition to list, and single items after it.
class zvUIWRAPSWardrobeLayerData : public zvUIItemLayerData {
 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  Ref<zvWRAPSDefinition> wardrobeContent;
  List<std::string> dynamicWardrobeContent;  ///< WRAPS asset ids.
};

/// Lists the single items of an outfit definition, then those named one by one, as a grid of cells to move through.
class zvUIWRAPSWardrobeLayer : public zvUIItemSelectionLayer {
  ZV_TYPE(zvUIWRAPSWardrobeLayer, zvUIItemSelectionLayer);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  Ref<zvWRAPSDefinition> wardrobeContent;
  List<std::string> dynamicWardrobeContent;  ///< WRAPS asset ids; one without a file is left out.

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void CreateUI() override;
  void RenderUI() override;
  /// A copy of `itemElement`: the items' own templates carry no cell.
  Ref<SceneObject> MakeUIElementObject(const Ref<zvLibraryFile>& file) override;

 protected:
  void UpdateInteraction() override;
};

/// What a WRAPS item's cell shows; nothing reads it.
struct zvWRAPSItemDisplay {
  ZV_STRUCT(zvWRAPSItemDisplay);

  Ref<zvItemUIDisplay> uiDisplay;
  Ref<Rectangle> rTransform;
  Ref<Renderer> WRAPSRenderer;
  Ref<Material> WRAPSMaterial;
  std::string assetId;
};

/// A size of a WRAPS item's preview.
struct zvWRAPSItemArrangement : zvItemArrangement {
  ZV_STRUCT(zvWRAPSItemArrangement);

  float scale = 1;  ///< Of the preview's first size.
  float z = -5;     ///< Not read.
};

/// The cell of a WRAPS item: its preview grows and swings into the look of the selection, and back.
class zvWRAPSUIElement : public zvItemUIElement {
  ZV_TYPE(zvWRAPSUIElement, zvItemUIElement);

 public:
  static constexpr float kSwing = 45;  ///< Degrees either way about the turned-round preview.
  static constexpr float kYaw = 180;   ///< The preview faces the player.

  zvWRAPSItemDisplay itemDisplay;
  zvWRAPSItemArrangement unSelectedArrangement;
  zvWRAPSItemArrangement selectedArrangement;

  /// Also dresses the preview in the item's skin, so that a cell shows which item it is.
  void RenderElement(const Ref<zvLibraryFile>& file) override;
  void UpdateDisplay() override;
  void SetSelected(bool forceAnimation) override;
  void SetUnSelected() override;
  void Remove() override;
};

// Cells of the three kinds of item, which differ only in name.

class zvAccessoryUIElement : public zvWRAPSUIElement {
  ZV_TYPE(zvAccessoryUIElement, zvWRAPSUIElement);
};

class zvAnatomyUIElement : public zvWRAPSUIElement {
  ZV_TYPE(zvAnatomyUIElement, zvWRAPSUIElement);
};

class zvGarmentUIElement : public zvWRAPSUIElement {
  ZV_TYPE(zvGarmentUIElement, zvWRAPSUIElement);
};

}  // namespace game
