/*
 * Paints the renderers of a costume display with the skins of its costume's items, and lets an
 * avatar put on a displayed costume. The first enabling starts a routine that waits for the
 * manager and then calls UpdateCostumeDisplay. From there Paint turns each asset id into a file,
 * the file's identity into an item type, and the type into the displays that take the skin.
 */
#include "game/wraps/costumes/costume_display_painter.h"

#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_identity.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvGarmentItemDisplay, "zvWRAPS.costume") { ZV_FIELDS(displayRenderer, garmentType); }
ZV_DESCRIBE(zvAnatomyItemDisplay, "zvWRAPS.costume") { ZV_FIELDS(displayRenderer, anatomyType); }
ZV_DESCRIBE(zvAccessoryItemDisplay, "zvWRAPS.costume") { ZV_FIELDS(displayRenderer, accessoryType); }
ZV_DESCRIBE(zvWRAPSSetDisplayMaterials, "zvWRAPS.costume") {
  ZV_FIELDS(garmentItemDisplays, anatomyItemDisplays, accessoryItemDisplays, creatureType);
  ZV_OPERATIONS(UpdateCostumeDisplay);
}
ZV_DESCRIBE(zvSwitchWRAPSItems, "zvWRAPS.costume") { ZV_FIELDS(targetCostume); }

namespace {

/// The identity on the file's template when it is exactly of the kind `Identity`.
template <class Identity>
Ref<Identity> ExactIdentity(const Ref<zvWRAPSFile>& file) {
  const Ref<zvLibraryIdentity> identity = file->libraryIdentity();
  // Compares the type objects themselves, so an identity of a kind derived from Identity gives
  // null and its item paints nothing.
  return identity && &identity->GetType() == &Identity::StaticType() ? identity.As<Identity>() : nullptr;
}

/// Gives `skin` to every display whose type is `type`. An item without a skin keeps its model's colours, so it
/// leaves the displays as they are.
template <class Display, class Kind>
void PaintDisplays(const List<Display>& displays, Kind Display::*typeOf, Kind type, const Ref<Material>& skin) {
  if (!skin) return;
  for (const Display& display : displays) {
    // The member pointer names the type field to compare, which lets one template serve all three
    // display structs. Every match is painted, not just the first.
    if (display.*typeOf == type && display.displayRenderer) display.displayRenderer->SetSharedMaterial(skin);
  }
}

}  // namespace

void zvWRAPSSetDisplayMaterials::Enabled() {
  // Set before the wait begins, so switching the component off and on cannot start a second
  // routine beside the first.
  if (std::exchange(inited, true)) return;
  Start(WaitForManager());
}

Routine zvWRAPSSetDisplayMaterials::WaitForManager() {
  waiting = true;
  while (!zvWRAPSManager::IsFound() && IsEnabled()) co_await Milliseconds(kWaitMilliseconds);
  waiting = false;
  // The wait also ends when the component is switched off, and then nothing is painted.
  if (IsEnabled()) UpdateCostumeDisplay();
}

void zvWRAPSSetDisplayMaterials::UpdateCostumeDisplay() {
  const Ref<zvWRAPSCostumeDisplay> display = Get<zvWRAPSCostumeDisplay>();
  // The costume comes from a display component on the same object; without one, or without a
  // costume, the renderers stay as they are.
  if (display && display->costume) Paint(display->costume->requiredItems);
}

void zvWRAPSSetDisplayMaterials::Paint(const List<std::string>& assetIds) {
  for (const std::string& id : assetIds) {
    const Ref<zvWRAPSFile> file = zvWRAPSManager::GetFileByAssetId(creatureType, id);
    if (!file) continue;
    // The file type picks the list of displays, and the identity must then be of the matching
    // kind. Other file types are passed over.
    switch (file->fileType) {
      case zvWRAPSFileType::Anatomy:
        if (const auto identity = ExactIdentity<zvAnatomyIdentity>(file)) {
          PaintDisplays(anatomyItemDisplays, &zvAnatomyItemDisplay::anatomyType, identity->anatomyType, file->skin);
        }
        break;
      case zvWRAPSFileType::Garment:
        if (const auto identity = ExactIdentity<zvGarmentIdentity>(file)) {
          // A file whose identity says suit paints every garment display set to suit and no other.
          PaintDisplays(garmentItemDisplays, &zvGarmentItemDisplay::garmentType, identity->garmentType, file->skin);
        }
        break;
      case zvWRAPSFileType::Accessory:
        if (const auto identity = ExactIdentity<zvAccessoryIdentity>(file)) {
          PaintDisplays(accessoryItemDisplays, &zvAccessoryItemDisplay::accessoryType, identity->accessoryType,
                        file->skin);
        }
        break;
      default: break;
    }
  }
}

void zvSwitchWRAPSItems::SelectObject(const Ref<zvAvatar>& avatar) {
  Base::SelectObject(avatar);
  // Assigned without asking whether the avatar wears it already, unlike ApplyToAvatar in the
  // character select data.
  if (targetCostume && targetCostume->costume) targetCostume->costume->AssignToAvatar(avatar);
}

}  // namespace game
