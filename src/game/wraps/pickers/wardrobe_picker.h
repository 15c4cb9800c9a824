#pragma once

#include "game/prelude.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/ui/elements/item_ui_element.h"
#include "game/ui/layers/ui_item_selection_layer.h"
#include "game/ui/ui_layer_activator.h"
#include "game/wraps/costumes/wraps_costume_library.h"
#include "game/wraps/creature_type.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class zvUIHorizontalButton;
class zvWRAPSCostumeEntry;
class zvWardrobeAvatarController;

/// Opens its layers with the wardrobe whose camera grip it sits on.
class zvUIWardrobeLayerActivator : public zvUILayerActivator {
  ZV_TYPE(zvUIWardrobeLayerActivator, zvUILayerActivator);

 public:
  Ref<zvWardrobeAvatarController> wardrobeAvatarController;
  bool useDefinition = false;  ///< Not read.

  void GripActivated(const Ref<zvUICamera>& camera) override;
};

/// A size and a wobble of a costume's cell.
struct zvCostumeEntryItemArrangement : zvItemArrangement {
  ZV_STRUCT(zvCostumeEntryItemArrangement);

  float scale = 1;
  float z = -5;         ///< Not read.
  float rotation = 45;  ///< Degrees of the wobble.
};

/// What a costume's cell shows; not read.
struct zvCostumeEntryItemDisplay {
  ZV_STRUCT(zvCostumeEntryItemDisplay);

  Ref<zvItemUIDisplay> uiDisplay;
  Ref<Rectangle> rTransform;
  Ref<Renderer> WRAPSRenderer;
  Ref<Material> WRAPSMaterial;
  std::string assetId;
};

/// On a costume's template as a cell shows it: the backdrop that marks it chosen.
class zvCostumeItemUIDisplay : public Component {
  ZV_TYPE(zvCostumeItemUIDisplay, Component);

 public:
  Ref<Image> image;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> unSelectedSprite;
  bool overrideDefaultSprites = false;  ///< Keep its own two pictures rather than the cell's.

  void SetSelected();
  void SetUnSelected();
  void UpdateAnimation(float /*passed*/) {}
};

/// A costume's preview that is sized as a whole on the canvas.
class zvCostumeUIDisplay : public zvItemUIDisplay {
  ZV_TYPE(zvCostumeUIDisplay, zvItemUIDisplay);

 public:
  void SetScale(float value) override;
};

/// A cell of the wardrobe's pickers; adds nothing.
class zvWardrobeItemUIElement : public zvItemUIElement {
  ZV_TYPE(zvWardrobeItemUIElement, zvItemUIElement);
};

/// The cell of one costume: it grows and wobbles as it is chosen, and puts the costume on when touched or submitted.
class zvCostumeEntryUIElement : public zvItemUIElement {
  ZV_TYPE(zvCostumeEntryUIElement, zvItemUIElement);

 public:
  static constexpr float kSelectedScale = 1.2f;

  zvCostumeEntryItemDisplay itemDisplay;
  zvCostumeEntryItemArrangement unSelectedArrangement;
  zvCostumeEntryItemArrangement selectedArrangement;
  Ref<zvWRAPSCostumeEntry> costumeEntry;
  Ref<zvCostumeItemUIDisplay> itemUIDisplay;
  Ref<SceneObject> prefabParent;   ///< Where the costume's template is shown.
  Ref<SceneObject> prefabDisplay;  ///< The copy shown now.
  Ref<Sprite> selectedBackgroundSprite;
  Ref<Sprite> unSelectedBackgroundSprite;

  void UpdateDisplay() override;
  void SetSelected(bool forceAnimation) override;
  void SetUnSelected() override;
  void Remove() override;
  void RenderElement(const Ref<zvLibraryFile>& file) override;
  void UpdateItemInput(const Ref<zvPlayer>& player) override;
  void OnButtonBegin() override;

 private:
  void PutOn(const Ref<zvPlayer>& player) const;
};

/// The wardrobe's picker: the player's costumes by category, headed by every costume; the chosen one is worn.
class zvUIWardrobeLayer : public zvUIItemSelectionLayer {
  ZV_TYPE(zvUIWardrobeLayer, zvUIItemSelectionLayer);

 public:
  static constexpr std::string_view kPrevious = "< Previous";
  static constexpr std::string_view kNext = "Next >";

  Ref<zvUIHorizontalButton> pageLeft;
  Ref<zvUIHorizontalButton> pageRight;
  Ref<Text> currentLabel;
  Ref<zvWardrobeAvatarController> wardrobeAvatarController;
  List<Ref<zvWRAPSCostumeLibrary>> costumeLibraries;   ///< Not read.
  zvCreatureType creatureType = zvCreatureType::FROG;  ///< Not read.
  List<zvCostumeLibraryEntry> libraryEntries;
  List<Ref<zvWRAPSCostumeEntry>> extraCostumeEnties;  ///< Taken, not shown.
  OrderedMap<std::string, List<Ref<zvWRAPSCostumeFile>>> costumeEntries;
  List<std::string> libraries;
  std::string currentLibrary;
  std::string allCategories = "All Costumes";
  List<std::string> freeCostumeIds;

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void CreateUI() override;
  void RenderUI() override;
  Ref<SceneObject> MakeUIElementObject(const Ref<zvLibraryFile>& file) override;
  void SetSelectionState(const Ref<zvItemUIElement>& element, bool selected, bool forceAnimation) override;
  void ResolvePage() override;

  /// Told when costumes are unlocked.
  void UpdateDisplayList();
  void UpdateCurrentDisplayList();
  void OnPageLeft(std::string saveId);
  void OnPageRight(std::string saveId);

 protected:
  void UpdateInteraction() override;
  void Destroyed() override;

 private:
  bool IsWearable(const zvWRAPSCostumeFile& file) const;
  bool _listening = false;
};

}  // namespace game
