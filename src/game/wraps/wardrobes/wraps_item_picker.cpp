/*
 * Gathers WRAPS files for an outfit picker, draws them as a grid of cells and moves the player's
 * selection through it. CreateUI fills currentDisplayList, which RenderUI draws and
 * UpdateInteraction checks before it resolves a selection. Each cell keeps its own state:
 * selecting or unselecting it stamps the time and raises animationActive, and UpdateDisplay takes
 * the preview's size and swing from that stamp.
 */
#include "game/wraps/wardrobes/wraps_item_picker.h"

#include "engine/canvas/rectangle.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvUIWRAPSWardrobeLayer, "zvWRAPS.costume") {
  ZV_FIELDS(creatureType, wardrobeContent, dynamicWardrobeContent);
}
ZV_DESCRIBE(zvWRAPSItemDisplay, "zvWRAPS.costume") {
  ZV_FIELDS(uiDisplay, rTransform, WRAPSRenderer, WRAPSMaterial, assetId);
}
ZV_DESCRIBE(zvWRAPSItemArrangement, "zvWRAPS.costume") { ZV_FIELDS(duration, timeStamp, _isAnimating, scale, z); }
ZV_DESCRIBE(zvWRAPSUIElement, "zvWRAPS.costume") { ZV_FIELDS(itemDisplay, unSelectedArrangement, selectedArrangement); }
ZV_DESCRIBE(zvAccessoryUIElement, "zvWRAPS.costume") {}
ZV_DESCRIBE(zvAnatomyUIElement, "zvWRAPS.costume") {}
ZV_DESCRIBE(zvGarmentUIElement, "zvWRAPS.costume") {}

// The picker

void zvUIWRAPSWardrobeLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  // Data of another type leaves the three fields as they were; the base update and the redraw
  // still run.
  if (const auto* wardrobe = dynamic_cast<const zvUIWRAPSWardrobeLayerData*>(data.get())) {
    creatureType = wardrobe->creatureType;
    wardrobeContent = wardrobe->wardrobeContent;
    dynamicWardrobeContent = wardrobe->dynamicWardrobeContent;
  }
  Base::UpdateLayerData(data);
  RenderUI();
}

void zvUIWRAPSWardrobeLayer::CreateUI() {
  Base::CreateUI();
  List<Ref<zvLibraryFile>> files;
  if (wardrobeContent) {
    for (const Ref<zvWRAPSFile>& file : zvWRAPSManager::GetDefinitionsFiles(creatureType, wardrobeContent)) {
      files.Add(file);
    }
  }
  // These ids are not checked against the definition's files, so an item named in both is added
  // twice.
  for (const std::string& id : dynamicWardrobeContent) {
    if (const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByAssetId(creatureType, id)) files.Add(file);
  }
  currentDisplayList = std::move(files);
}

void zvUIWRAPSWardrobeLayer::RenderUI() {
  Base::RenderUI();
  // While currentDisplayList is unset, an empty list is drawn.
  RenderDisplayList(currentDisplayList.value_or(List<Ref<zvLibraryFile>>{}), zvWRAPSFile::StaticType());
  UpdateSelected(selectedItem, false);
}

Ref<SceneObject> zvUIWRAPSWardrobeLayer::MakeUIElementObject(const Ref<zvLibraryFile>& /*file*/) {
  return itemElement ? Instantiate(itemElement) : nullptr;
}

void zvUIWRAPSWardrobeLayer::UpdateInteraction() {
  const Ref<zvPlayer> player = GetActivePlayer();
  if (!player) return;
  UpdateNavigationInput(player);
  ResolvePage();
  if (currentDisplayList && !currentDisplayList->IsEmpty()) ResolveSelectedItem();
}

// The cells

void zvWRAPSUIElement::RenderElement(const Ref<zvLibraryFile>& file) {
  Base::RenderElement(file);
  const Ref<zvWRAPSFile> item = file.As<zvWRAPSFile>();
  if (!item) return;
  itemDisplay.assetId = item->assetId;
  item->ApplyTo(itemDisplay.WRAPSRenderer);
}

void zvWRAPSUIElement::SetSelected(bool forceAnimation) {
  // Forcing restarts the animation on a cell that is already selected. Otherwise a repeated call
  // must not renew the stamp, or the move would begin again.
  if (displaySelected && !forceAnimation) return;
  selectedArrangement.timeStamp = Clock::Now();
  displaySelected = true;
  animationActive = true;
}

void zvWRAPSUIElement::SetUnSelected() {
  if (!displaySelected) return;
  unSelectedArrangement.timeStamp = Clock::Now();
  displaySelected = false;
  animationActive = true;
}

void zvWRAPSUIElement::UpdateDisplay() {
  if (!animationActive) return;
  // The look being entered supplies the clock. With scales of 1 unselected and 1.5 selected,
  // selecting passes 1.5 and then 1 to ShowMove, and unselecting passes 1 and then 1.5.
  const zvWRAPSItemArrangement& current = displaySelected ? selectedArrangement : unSelectedArrangement;
  const zvWRAPSItemArrangement& other = displaySelected ? unSelectedArrangement : selectedArrangement;
  ShowMove(current.scale, other.scale, current.Passed(), kSwing, kYaw);
}

void zvWRAPSUIElement::Remove() { Destroy(Owner()); }

}  // namespace game
