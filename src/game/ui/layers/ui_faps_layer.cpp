/*
 * Builds the disk picker's pages from the unlocked files and links the selected cell to the desk
 * and the disk inspector. CreateLibraries groups files by category label, UpdateCurrentDisplayList
 * picks the current page's files, and RenderUI makes their cells. An unlock event runs the first
 * two again and redraws if the page's count changed. While a player is active, input is read
 * first, then the page is resolved, then the selection.
 */
#include "game/ui/layers/ui_faps_layer.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/props/faps/faps_file.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/saved_information.h"
#include "game/ui/elements/floppy_disk_ui.h"
#include "game/ui/elements/item_ui_element.h"

namespace game {

ZV_DESCRIBE(zvUIFAPSLayer, "zvCamera.ui") {
  ZV_FIELDS(discElement, floppyDiskTab, floppyDiskInspector, currentLibrary, allCategories);
}

void zvUIFAPSLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  if (const auto* faps = AsExactly<zvUIFAPSLayerData>(data); faps && faps->FAPSDeskAvatarController) {
    LogInfo("SET faps sYSTEM");
    // The controller is stored before RenderUI, whose selection passes an asset to it. Data
    // without a controller leaves the earlier one in place.
    FAPSDeskAvatarController = faps->FAPSDeskAvatarController;
  }
  Base::UpdateLayerData(data);
  RenderUI();
}

void zvUIFAPSLayer::CreateUI() {
  Base::CreateUI();
  CreateLibraries();
  LogInfo("ADD TO SAVED LISTENERS ");
  // The flag lets a repeated CreateUI subscribe only once, and tells Destroyed whether there is a
  // handler to remove.
  if (!std::exchange(_listening, true)) {
    zvSavedInformation::GetInstance()->OnUpdateUnlockedFAPSItems.Add(this, &Self::UpdateDisplayList);
  }
  LogInfo("FAPS CREATE UI LAYER");
  UpdateCurrentDisplayList();
}

void zvUIFAPSLayer::Destroyed() {
  if (!_listening) return;
  if (const Ref<zvSavedInformation> saved = zvSavedInformation::GetInstance()) {
    saved->OnUpdateUnlockedFAPSItems.Remove(this, &Self::UpdateDisplayList);
  }
}

void zvUIFAPSLayer::CreateLibraries() {
  FAPSEntries = {};
  libraries = {};
  if (currentLibrary.empty()) currentLibrary = allCategories;
  // The page of all disks goes in first, so it is page 0 and the repeat check below also catches a
  // category with the same label. Its list is filled after the loop.
  libraries.Add(allCategories);
  FAPSEntries.Set(allCategories, {});
  List<Ref<zvFAPSFile>> everything;
  for (const zvFAPSLibraryEntry& entry : zvFAPSManager::GetFAPSLibraryEntries()) {
    if (entry.hideInScene || !entry.library) continue;
    List<Ref<zvFAPSFile>> files;
    for (const Ref<zvFAPSFile>& file : entry.library->Files()) {
      if (!file || !zvSavedInformation::IsFAPSDiskUnlocked(file->assetId)) continue;
      files.Add(file);
      everything.Add(file);
    }
    if (files.IsEmpty()) continue;
    if (libraries.Contains(entry.label)) {
      LogError("FAPS category label repeats, or names every disk: {}", entry.label);
      // The files of a rejected category were already added to everything, so they still appear on
      // the page of all disks.
      continue;
    }
    libraries.Add(entry.label);
    FAPSEntries.Set(entry.label, std::move(files));
  }
  FAPSEntries.Set(allCategories, std::move(everything));
}

// A label without an entry gives an empty list, not an unset one, so callers may dereference
// currentDisplayList afterwards.
void zvUIFAPSLayer::UpdateCurrentDisplayList() {
  List<Ref<zvLibraryFile>> shown;
  if (const List<Ref<zvFAPSFile>>* files = FAPSEntries.Find(currentLibrary)) {
    for (const Ref<zvFAPSFile>& file : *files) {
      if (file && zvSavedInformation::IsFAPSDiskUnlocked(file->assetId)) shown.Add(file.Get());
    }
  }
  currentDisplayList = std::move(shown);
}

void zvUIFAPSLayer::UpdateDisplayList() {
  // Disks found after the picker was first built are listed at once, on the page that is shown.
  const int count = currentDisplayList ? currentDisplayList->Count() : 0;
  CreateLibraries();
  UpdateCurrentDisplayList();
  // A disk unlocked in another category leaves this page's count alone, so its cells are kept.
  if (currentDisplayList->Count() != count) RenderUI();
}

void zvUIFAPSLayer::Refresh() { UpdateDisplayList(); }

void zvUIFAPSLayer::RenderUI() {
  RenderDisplayList(currentDisplayList ? *currentDisplayList : List<Ref<zvLibraryFile>>{}, zvFAPSFile::StaticType());
  if (floppyDiskTab) floppyDiskTab->RequestNewItem(zvFAPSManager::categoryDiskMaterial());
  UpdateSelected(selectedItem, false);
}

Ref<SceneObject> zvUIFAPSLayer::MakeUIElementObject(const Ref<zvLibraryFile>& /*file*/) {
  return discElement ? Instantiate(discElement) : nullptr;
}

void zvUIFAPSLayer::SetSelectionState(const Ref<zvItemUIElement>& element, bool selected, bool forceAnimation) {
  if (!element) return;
  element->ToggleSelectedState(selected, forceAnimation);
  // Deselected cells stop here. UpdateSelected visits all the cells, and those after the selected
  // one would otherwise replace the desk's target with their own.
  if (!selected || &element->GetType() != &zvFAPSUIElement::StaticType()) return;
  const Ref<zvFAPSUIElement> cell = element.As<zvFAPSUIElement>();
  if (FAPSDeskAvatarController) FAPSDeskAvatarController->SetTargetAsset(cell->itemDisplay.assetId);
  if (floppyDiskInspector) floppyDiskInspector->RequestNewItem(cell->floppyDiskMaterial);
}

// Pages wrap around: with four, a step right from index 3 gives 4 and becomes 0, and a step left
// from 0 becomes 3. A currentLibrary that is no longer listed counts as index 0.
void zvUIFAPSLayer::ResolvePage() {
  if (libraries.IsEmpty()) return;
  int index = 0;
  for (int i = 0; i < libraries.Count(); ++i) {
    if (libraries[i] == currentLibrary) index = i;
  }
  index += input.page;
  if (index < 0) index = libraries.Count() - 1;
  if (index >= libraries.Count()) index = 0;
  const std::string previous = std::exchange(currentLibrary, libraries[index]);
  // A single page wraps onto itself, which is no change, so its cells aren't rebuilt.
  input.pageChanged = currentLibrary != previous;
  if (!input.pageChanged) return;
  UpdateCurrentDisplayList();
  RenderDisplayList(*currentDisplayList, zvFAPSFile::StaticType());
  ShowTab();
}

void zvUIFAPSLayer::ShowTab() {
  if (!floppyDiskTab) return;
  floppyDiskTab->SetDisplayText(currentLibrary == allCategories ? allCategories
                                                                : zvFAPSManager::GetDisplayLabel(currentLibrary));
  floppyDiskTab->RequestNewItem(zvFAPSManager::categoryDiskMaterial());
}

void zvUIFAPSLayer::UpdateInteraction() {
  const Ref<zvPlayer> player = GetActivePlayer();
  if (!player) return;
  UpdateNavigationInput(player);
  ResolvePage();
  // This runs after ResolvePage because it needs the new page's cells and pageChanged. An empty
  // page is skipped, as ResolveSelectedItem would log an error.
  if (currentDisplayList && !currentDisplayList->IsEmpty()) ResolveSelectedItem();
}

void zvUIFAPSLayer::UpdateDisplay() {
  Base::UpdateDisplay();
  if (floppyDiskInspector) floppyDiskInspector->UpdateDisplay();
  if (floppyDiskTab) floppyDiskTab->UpdateDisplay();
}

void zvUIFAPSLayer::ShowLayer() {
  // The object is active before the base shows it, and HideLayer deactivates it only after the
  // base has finished.
  Owner()->SetActive(true);
  Base::ShowLayer();
}

void zvUIFAPSLayer::HideLayer() {
  Base::HideLayer();
  Owner()->SetActive(false);
}

}  // namespace game
