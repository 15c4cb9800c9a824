/*
 * Builds the wardrobe screen from costume libraries, keeps the costumes the player may wear, and
 * puts the picked one on the avatar. A camera grip hands the wardrobe controller over in the layer
 * data; CreateUI then sorts the library files into categories, and UpdateCurrentDisplayList
 * filters the current category for RenderUI to draw. ResolvePage, called from UpdateInteraction,
 * moves between categories. Each cell draws one costume file, animates between its two
 * arrangements and wears its entry on touch or submit. The category names in `libraries` double as
 * keys of `costumeEntries`, so the two have to be filled together.
 */
#include "game/wraps/pickers/wardrobe_picker.h"

#include <cmath>
#include "engine/render/material.h"
#include "engine/render/renderer.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/wardrobe_avatar_controller.h"
#include "game/core/tween.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/save/saved_information.h"
#include "game/save/unlockable_costume_archive.h"
#include "game/ui/elements/ui_buttons.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/rigs/character_rig_manager.h"

namespace game {

ZV_DESCRIBE(zvUIWardrobeLayerActivator, "zvCamera.ui") { ZV_FIELDS(wardrobeAvatarController, useDefinition); }
ZV_DESCRIBE(zvCostumeEntryItemArrangement, "zvWRAPS") {
  ZV_FIELDS(duration, timeStamp, _isAnimating, scale, z, rotation);
}
ZV_DESCRIBE(zvCostumeEntryItemDisplay, "zvWRAPS") {
  ZV_FIELDS(uiDisplay, rTransform, WRAPSRenderer, WRAPSMaterial, assetId);
}
ZV_DESCRIBE(zvCostumeItemUIDisplay, "zvWRAPS") {
  ZV_FIELDS(image, selectedSprite, unSelectedSprite, overrideDefaultSprites);
}
ZV_DESCRIBE(zvCostumeUIDisplay, "zvWRAPS") {}
ZV_DESCRIBE(zvWardrobeItemUIElement, "zvWRAPS") {}
ZV_DESCRIBE(zvCostumeEntryUIElement, "zvWRAPS") {
  ZV_FIELDS(itemDisplay, unSelectedArrangement, selectedArrangement, costumeEntry, itemUIDisplay, prefabParent,
            selectedBackgroundSprite, unSelectedBackgroundSprite);
}
ZV_DESCRIBE(zvUIWardrobeLayer, "zvWRAPS") {
  ZV_FIELDS(pageLeft, pageRight, currentLabel, wardrobeAvatarController, allCategories);
  ZV_OPERATIONS(UpdateDisplayList);
}

// Opening

void zvUIWardrobeLayerActivator::GripActivated(const Ref<zvUICamera>& camera) {
  // The base handles the grip even without a camera; only the opening of the layers below needs
  // one.
  Base::GripActivated(camera);
  if (!camera) return;
  for (const std::string& id : addLayers) {
    // Each layer id gets its own data object, so the layers share the wardrobe controller but not
    // the data itself.
    const auto data = MakeLayerData<zvUIWardrobeLayerData>(player());
    data->wardrobeAvatarController = wardrobeAvatarController;
    const Ref<zvAvatar> avatar = data->player ? data->player->avatar : nullptr;
    // A player without an avatar, or an avatar without a rig manager, still opens the layer;
    // `creatureType` then keeps the value it was made with.
    if (const Ref<zvCharacterRigManager> rig = avatar ? avatar->rigManager() : nullptr) {
      data->creatureType = rig->creatureType;
    }
    LogInfo("Wardrobe LAYER ACTIVATED ::{}", id);
    camera->UpdateUILayer(id, data);
  }
}

// Cells

void zvCostumeItemUIDisplay::SetSelected() {
  if (image && selectedSprite) image->SetSprite(selectedSprite);
}

void zvCostumeItemUIDisplay::SetUnSelected() {
  if (image && unSelectedSprite) image->SetSprite(unSelectedSprite);
}

void zvCostumeUIDisplay::SetScale(float value) {
  // Scales the object that owns the rectangle rather than the rectangle's size, so whatever hangs
  // below it grows along.
  if (rTransform) rTransform->Owner()->SetLocalScale(Vec3(value));
}

void zvCostumeEntryUIElement::RenderElement(const Ref<zvLibraryFile>& file) {
  Base::RenderElement(file);
  // Both scales are set here on each render, so values entered for them in the described fields
  // don't last; the durations and the rotation do.
  selectedArrangement.scale = kSelectedScale;
  unSelectedArrangement.scale = 1;
  // Files of another type keep what the base rendered and leave `costumeEntry` untouched.
  if (!file || !file->GetType().IsA(zvWRAPSCostumeFile::StaticType())) return;
  const Ref<zvWRAPSCostumeFile> costume = file.As<zvWRAPSCostumeFile>();
  // Taken before the choice between icon and template, so that the cell can put the costume on
  // whichever way it is shown.
  costumeEntry = costume->costume;
  if (!costume->useDisplayPrefab) {
    if (displayIcon) {
      displayIcon->SetSprite(costume->fullSprite);
      displayIcon->Owner()->SetActive(true);
    }
    return;
  }
  if (displayIcon) displayIcon->Owner()->SetActive(false);
  if (!prefabParent || !costume->displayPrefab()) return;
  // The previous copy goes first, as a cell can be rendered again and would otherwise stack copies
  // under `prefabParent`.
  if (prefabDisplay) Destroy(prefabDisplay);
  prefabDisplay = Instantiate(costume->displayPrefab(), prefabParent);
  prefabDisplay->SetActive(true);
  // Position, rotation and scale are reset because the copy may carry the template's own
  // placement, while the cell needs it centred and at full size.
  Rectangle::Of(prefabDisplay)->SetAnchoredPosition(Vec2(0));
  prefabDisplay->SetLocalEuler(Vec3(0));
  prefabDisplay->SetLocalScale(Vec3(1));
  itemUIDisplay = prefabDisplay->Get<zvCostumeItemUIDisplay>();
  if (!itemUIDisplay) return;
  // The cell's two backdrops must be in place before SetUnSelected below, which shows one of them
  // at once.
  if (!itemUIDisplay->overrideDefaultSprites) {
    itemUIDisplay->selectedSprite = selectedBackgroundSprite;
    itemUIDisplay->unSelectedSprite = unSelectedBackgroundSprite;
  }
  itemUIDisplay->SetUnSelected();
}

void zvCostumeEntryUIElement::SetSelected(bool forceAnimation) {
  // Choosing a cell that is already chosen does nothing, or the animation would restart with each
  // repeated call; `forceAnimation` asks for that restart.
  if (displaySelected && !forceAnimation) return;
  selectedArrangement.timeStamp = Clock::Now();
  displaySelected = true;
  animationActive = true;
  if (itemUIDisplay) itemUIDisplay->SetSelected();
}

void zvCostumeEntryUIElement::SetUnSelected() {
  // There is no forced form here: a cell that was not chosen has nothing to animate back from.
  if (!displaySelected) return;
  unSelectedArrangement.timeStamp = Clock::Now();
  displaySelected = false;
  animationActive = true;
  if (itemUIDisplay) itemUIDisplay->SetUnSelected();
}

void zvCostumeEntryUIElement::UpdateDisplay() {
  if (!animationActive) return;
  // `displaySelected` has already changed when the animation starts, so `current` is the
  // arrangement being moved to and `other` the one being left. Time and rotation come from
  // `current`.
  const zvCostumeEntryItemArrangement& current = displaySelected ? selectedArrangement : unSelectedArrangement;
  const zvCostumeEntryItemArrangement& other = displaySelected ? unSelectedArrangement : selectedArrangement;
  const float p = current.Passed();
  const float e = zvTween::EaseOutBack(0, 1, p);
  // The last step writes the exact end values, so no leftover of the easing stays in the scale or
  // the yaw, and then stops the updates until the next change of state.
  if (p >= 1) {
    animationActive = false;
    if (uiDisplay) {
      uiDisplay->SetYaw(0);
      uiDisplay->SetScale(current.scale);
    }
    return;
  }
  if (!uiDisplay) return;
  // The easing overshoots 1 before it settles, so the share is clamped for the size. Going from 1
  // to 1.2, an eased value of 0.5 gives 1.1, and one of 1.05 gives 1.2.
  uiDisplay->SetScale(other.scale + std::clamp(e, 0.0f, 1.0f) * (current.scale - other.scale));
  // One full sine turn over the animation: with a rotation of 45, an eased value of 0.25 yaws by
  // 45 degrees, 0.5 by 0 and 0.75 by -45. The overshoot is left in and carries the wobble slightly
  // past its end.
  uiDisplay->SetYaw(std::sin(Radians(e * 360)) * current.rotation);
}

void zvCostumeEntryUIElement::Remove() { Destroy(Owner()); }

void zvCostumeEntryUIElement::PutOn(const Ref<zvPlayer>& player) const {
  if (costumeEntry && player && player->avatar) costumeEntry->AssignToAvatar(player->avatar);
}

void zvCostumeEntryUIElement::UpdateItemInput(const Ref<zvPlayer>& player) {
  // The layer calls this for the selected cell alone, so a press of submit reaches one costume.
  if (player && player->Actions && player->Actions->Submit.WasPressed()) PutOn(player);
}

void zvCostumeEntryUIElement::OnButtonBegin() {
  Base::OnButtonBegin();
  // A touch brings no player with it, so the wearer is the layer's active player.
  if (selectionLayer) PutOn(selectionLayer->GetActivePlayer());
}

// The picker

void zvUIWardrobeLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  // The cast yields null for plain layer data and for no data at all; both take the branch that
  // empties the lists and keeps the earlier controller.
  const auto* wardrobe = dynamic_cast<const zvUIWardrobeLayerData*>(data.get());
  LogInfo("Update layer data {}", wardrobe ? "zvUIWardrobeLayerData" : "zvUILayerData");
  if (wardrobe) {
    // Stored before the base sees the data, since CreateUI takes its libraries from this
    // controller.
    wardrobeAvatarController = wardrobe->wardrobeAvatarController;
  } else {
    libraryEntries = {};
    extraCostumeEnties = {};
  }
  Base::UpdateLayerData(data);
  RenderUI();
}

void zvUIWardrobeLayer::CreateUI() {
  Base::CreateUI();
  zvUnlockableCostumeArchive::CheckArchive();
  // Starts from empty collections, so building the UI again doesn't list a costume twice.
  freeCostumeIds = {};
  costumeEntries = {};
  libraries = {};
  // A category chosen earlier survives a rebuild; only the first build falls back to the heading
  // category.
  if (currentLibrary.empty()) currentLibrary = allCategories;
  const Ref<zvWardrobeCostumeData> data = wardrobeAvatarController ? wardrobeAvatarController->costumeData : nullptr;
  // Without a controller the collections stay empty, and neither the unlock event nor the page
  // buttons are hooked up.
  if (!wardrobeAvatarController) return;
  libraryEntries = data ? data->libraryEntries : List<zvCostumeLibraryEntry>{};
  extraCostumeEnties = data ? data->costumeEntries : List<Ref<zvWRAPSCostumeEntry>>{};
  libraries.Add(allCategories);
  // Has to exist before the loop, which adds to it through Find without checking the result.
  costumeEntries.Set(allCategories, {});
  for (const zvCostumeLibraryEntry& entry : libraryEntries) {
    LogInfo("Entry lib label :{}", entry.label);
    if (!entry.library) {
      LogInfo("turns out the library is null ");
      continue;
    }
    List<Ref<zvWRAPSCostumeFile>> collection;
    for (const Ref<zvWRAPSCostumeFile>& file : entry.library->Files()) {
      collection.Add(file);
      costumeEntries.Find(allCategories)->Add(file);
      // An unlocked library makes its files wearable by id, without an entry in the saved game.
      if (entry.unlocked) freeCostumeIds.Add(file->assetId);
    }
    // An empty library gets no category, so paging has no blank stop for it.
    if (collection.IsEmpty()) continue;
    if (!libraries.Contains(entry.label)) {
      LogInfo("Add label {}  to lib", entry.label);
      libraries.Add(entry.label);
    }
    // Libraries that share a label are merged: two labelled "Hats" with 3 and 2 files give one
    // category of 5.
    if (List<Ref<zvWRAPSCostumeFile>>* present = costumeEntries.Find(entry.label)) {
      present->AddAll(collection);
    } else {
      costumeEntries.Set(entry.label, std::move(collection));
    }
  }
  // The exchange returns the old flag, so the handler is added on the first complete build only,
  // however often the UI is made. Destroyed relies on the same flag to know whether there is a
  // handler to remove.
  if (!std::exchange(_listening, true)) {
    zvSavedInformation::GetInstance()->OnUpdateUnlockedCostumeItems.Add(this, &Self::UpdateDisplayList);
  }
  UpdateCurrentDisplayList();
  if (pageLeft) {
    pageLeft->Init();
    pageLeft->OnPress.Add(this, &Self::OnPageLeft);
  }
  if (pageRight) {
    pageRight->Init();
    pageRight->OnPress.Add(this, &Self::OnPageRight);
  }
}

void zvUIWardrobeLayer::Destroyed() {
  if (!_listening) return;
  // The saved information may already be gone when the layer is destroyed, hence the check.
  if (const Ref<zvSavedInformation> saved = zvSavedInformation::GetInstance()) {
    saved->OnUpdateUnlockedCostumeItems.Remove(this, &Self::UpdateDisplayList);
  }
}

bool zvUIWardrobeLayer::IsWearable(const zvWRAPSCostumeFile& file) const {
  return freeCostumeIds.Contains(file.assetId) || zvSavedInformation::IsCostumeItemUnlocked(file.assetId);
}

void zvUIWardrobeLayer::UpdateCurrentDisplayList() {
  List<Ref<zvLibraryFile>> shown;
  // An unknown category leads to an empty list rather than to keeping the previous one on display.
  if (const List<Ref<zvWRAPSCostumeFile>>* files = costumeEntries.Find(currentLibrary)) {
    for (const Ref<zvWRAPSCostumeFile>& file : *files) {
      if (file && IsWearable(*file)) shown.Add(file.Get());
    }
  }
  currentDisplayList = std::move(shown);
}

void zvUIWardrobeLayer::UpdateDisplayList() {
  // The filter runs first because RenderUI draws the stored list and doesn't check for unlocks
  // itself.
  UpdateCurrentDisplayList();
  RenderUI();
}

void zvUIWardrobeLayer::RenderUI() {
  Base::RenderUI();
  RenderDisplayList(currentDisplayList ? *currentDisplayList : List<Ref<zvLibraryFile>>{},
                    zvWRAPSCostumeFile::StaticType());
  // The selection is applied after the cells have been rendered, as it works on them.
  UpdateSelected(selectedItem, false);
}

Ref<SceneObject> zvUIWardrobeLayer::MakeUIElementObject(const Ref<zvLibraryFile>& /*file*/) {
  return itemElement ? Instantiate(itemElement) : nullptr;
}

void zvUIWardrobeLayer::SetSelectionState(const Ref<zvItemUIElement>& element, bool selected, bool forceAnimation) {
  Base::SetSelectionState(element, selected, forceAnimation);
  // Unselecting keeps the last entry on the controller, so it isn't cleared while the selection
  // moves from one cell to another.
  if (!selected || !wardrobeAvatarController) return;
  if (const Ref<zvCostumeEntryUIElement> cell = element.As<zvCostumeEntryUIElement>()) {
    wardrobeAvatarController->currentCostumeEntry = cell->costumeEntry;
  }
}

void zvUIWardrobeLayer::OnPageLeft(std::string /*saveId*/) {
  LogInfo("OnPAge Left");
  // The button only leaves a request in the input; the category itself changes in ResolvePage.
  input.pageRequest = -1;
}

void zvUIWardrobeLayer::OnPageRight(std::string /*saveId*/) {
  LogInfo("OnPAge Right");
  input.pageRequest = 1;
}

void zvUIWardrobeLayer::ResolvePage() {
  if (libraries.IsEmpty()) return;
  const std::string previous = std::string(kPrevious);
  const std::string next = std::string(kNext);
  std::string middle = "'" + currentLibrary + "'";
  const std::string started = currentLibrary;
  int index = 0;
  for (int i = 0; i < libraries.Count(); ++i) {
    // If the current category isn't listed, the search starts from index 0.
    if (libraries[i] == currentLibrary) index = i;
  }
  // Steps in the paging direction past categories with nothing wearable. The bound allows a full
  // circle back to the start: with 3 categories, paging right from index 2 gives 3, which wraps to
  // 0.
  for (int tries = 0; tries <= libraries.Count(); ++tries) {
    index += input.page;
    if (index < 0) index = libraries.Count() - 1;
    if (index >= libraries.Count()) index = 0;
    currentLibrary = libraries[index];
    const List<Ref<zvWRAPSCostumeFile>>* files = costumeEntries.Find(currentLibrary);
    const bool wearable =
        files && files->IndexWhere([&](const Ref<zvWRAPSCostumeFile>& file) { return file && IsWearable(*file); }) >= 0;
    if (wearable) {
      middle = "'" + currentLibrary + "'";
      break;
    }
  }
  // Cleared on each pass that gets here, so `pageChanged` is true only after the pass that really
  // changed category.
  input.pageChanged = false;
  // With no paging the index doesn't move, so an idle frame ends here without filtering or
  // rendering anew.
  if (currentLibrary == started) return;
  if (pageLeft) pageLeft->SetDescription(previous);
  if (currentLabel) currentLabel->SetText(middle);
  if (pageRight) pageRight->SetDescription(next);
  input.pageChanged = true;
  UpdateCurrentDisplayList();
  RenderUI();
}

void zvUIWardrobeLayer::UpdateInteraction() {
  const Ref<zvPlayer> player = GetActivePlayer();
  if (!player) return;
  // The order matters: input is read first, then the page, then the item, so that the selection is
  // resolved against the category now shown.
  UpdateNavigationInput(player);
  ResolvePage();
  if (currentDisplayList && !currentDisplayList->IsEmpty()) ResolveSelectedItem();
  // The index is checked because the new category may have fewer cells than the old one.
  const Ref<zvItemUIElement> selected = items.HasIndex(selectedItem) ? items[selectedItem] : nullptr;
  if (!selected) return;
  selected->UpdateItemInput(player);
  if (player->Actions && player->Actions->Jump.WasPressed()) LogInfo("attemp to add clothing item ");
}

}  // namespace game
