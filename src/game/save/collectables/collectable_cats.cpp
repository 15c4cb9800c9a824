/*
 * Runs a chain of cats that become findable one after another, each with a box that shows it once
 * it is home. Collecting a cat unlocks its asset id in the saved information, and that saved state
 * decides what the chain shows. The manager waits for loading to finish, subscribes to updates of
 * the unlocked items, and then walks its entries in order on each check. Each entry drives its cat
 * and its box together, and when no entry is left uncollected the manager makes a costume
 * available.
 */
#include "game/save/collectables/collectable_cats.h"

#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/sound/play_sound_random.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/save/saved_information.h"
#include "game/wraps/costumes/costume_givers.h"

namespace game {

ZV_DESCRIBE(zvCollectableSavedCat, "zvCollectables") { ZV_OPERATIONS(HideCat, ShowCat, CollectCat); }
ZV_DESCRIBE(zvCollectableRepositoryCat, "zvCollectables") {
  ZV_FIELDS(cat, door, containsCat);
  ZV_OPERATIONS(DisplayEmpty, HideBox, ShowBox);
}
ZV_DESCRIBE(zvCatEntry, "zvCollectables") { ZV_FIELDS(cat, pussyBox); }
ZV_DESCRIBE(zvCollectableCatManager, "zvCollectables") {
  ZV_FIELDS(cats, isWaiting);
  ZV_OPERATIONS(StartCatSystem, CheckCatSystem, CompleteCatChallenge);
}

namespace {

/// The world object above a component, or none.
Ref<zvObject> WorldObjectOf(const Component& component) { return component.GetInParents<zvObject>(); }

Ref<zvPlaySoundRandom> PurrOf(const Ref<SceneObject>& box) {
  return box ? box->GetInChildren<zvPlaySoundRandom>(Inactive::Include) : nullptr;
}

}  // namespace

// The cat.

Ref<zvCollectableIdentity> zvCollectableSavedCat::GetIdentity() {
  // Found on first use and kept, because the chain may ask before any hook of the cat has run. The
  // result can still be empty, so callers test it.
  if (!collectable) collectable = Get<zvCollectableIdentity>();
  return collectable;
}

bool zvCollectableSavedCat::IsUnlocked() {
  const Ref<zvCollectableIdentity> identity = GetIdentity();
  const std::string assetId = identity ? identity->assetId : "";
  const bool unlocked = zvSavedInformation::IsItemUnlocked(assetId);
  LogError("This cat's lock status  unlocked?:{}  {}", unlocked ? "True" : "False", assetId);
  return unlocked;
}

void zvCollectableSavedCat::HideCat() {
  // Acts on the whole world object above, not just on this component's own object.
  if (const auto object = WorldObjectOf(*this)) object->Hide();
}

void zvCollectableSavedCat::ShowCat() {
  if (const auto object = WorldObjectOf(*this)) object->UnHide();
}

void zvCollectableSavedCat::OnCollectObject() {
  const Ref<zvCollectableIdentity> identity = GetIdentity();
  const std::string assetId = identity ? identity->assetId : "";
  LogError("Asset id unlock cat {}", assetId);
  if (!assetId.empty()) zvSavedInformation::UnlockItemById(assetId);
}

// The box.

void zvCollectableRepositoryCat::StartRepository() {
  // Placements come before registration, so that a search which finds this box can already use
  // them.
  SetPlacements();
  zvCollectableManager::RegisterRepository(this);
  FindTriggers();
}

void zvCollectableRepositoryCat::CollectObject(const Ref<zvCollectableIdentity>& identity) {
  Base::CollectObject(identity);
  // A delivery and a check of the chain both go through DisplayCollected, so the box looks the
  // same either way.
  DisplayCollected(identity);
}

void zvCollectableRepositoryCat::DisplayCollected(const Ref<zvCollectableIdentity>& identity) {
  if (!identity) return;
  Ref<Material> material;
  // Only the first skinned mesh is needed: its material is what tells this cat from the others,
  // and the loop stops there.
  for (const Ref<SkinnedMeshRenderer>& skin : identity->Owner()->GetAllInChildren<SkinnedMeshRenderer>()) {
    material = skin->SharedMaterial();
    break;
  }
  if (door) door->SetEnabled(true);
  if (cat) {
    // The box has a cat model of its own, which takes on the look of the cat that was found.
    cat->SetSharedMaterial(material);
    cat->SetEnabled(true);
  }
  containsCat = true;
  // The sound is looked up among inactive children too, so one that is switched off can be turned
  // on again.
  if (const auto purr = PurrOf(Owner())) purr->SetEnabled(true);
}

void zvCollectableRepositoryCat::DisplayEmpty() {
  // Undoes DisplayCollected part by part, except for the material, which the next cat replaces.
  if (cat) cat->SetEnabled(false);
  containsCat = false;
  if (door) door->SetEnabled(false);
  if (const auto purr = PurrOf(Owner())) purr->SetEnabled(false);
}

void zvCollectableRepositoryCat::HideBox() {
  LogError("Hide the box ... ");
  if (const auto object = WorldObjectOf(*this)) object->Hide();
}

void zvCollectableRepositoryCat::ShowBox() {
  if (const auto object = WorldObjectOf(*this)) object->UnHide();
}

// A link of the chain.

bool zvCatEntry::IsCollected() const { return cat && cat->IsUnlocked(); }

void zvCatEntry::Collected() {
  // The box shows its copy and the real cat is hidden, so the cat isn't seen in two places.
  if (pussyBox && cat) pussyBox->DisplayCollected(cat->GetIdentity());
  if (cat) cat->HideCat();
}

void zvCatEntry::Hide() {
  if (cat) cat->HideCat();
  if (pussyBox) {
    // Emptied as well as hidden, so that containsCat doesn't stay set for an entry whose turn
    // hasn't come.
    pussyBox->DisplayEmpty();
    pussyBox->HideBox();
  }
}

void zvCatEntry::Show() {
  if (cat) {
    cat->ShowCat();
  } else {
    LogError("CAT WAS NULL ON SHOW");
  }
  if (pussyBox) {
    pussyBox->ShowBox();
    // The entry's cat is still to be found, so its box stands open to view but empty.
    pussyBox->DisplayEmpty();
  }
}

// The chain.

void zvCollectableCatManager::LateFrame() {
  // Checked each frame until the scene has loaded, the collectable manager exists and this
  // component is enabled.
  if (!isWaiting || zvSceneLoading::IsLoading() || !zvCollectableManager::IsFound() || !IsEnabled()) return;
  // Lowered first, so the system starts once and the subscription isn't repeated every frame.
  isWaiting = false;
  StartCatSystem();
}

void zvCollectableCatManager::StartCatSystem() {
  // Subscribed before the first check, so later unlocks lead to another one.
  zvSavedInformation::GetInstance()->OnUpdateUnlockedItems.Add(this, &Self::CheckCatSystemOnUnlock);
  CheckCatSystem();
}

std::string zvCollectableCatManager::CheckCatSystem() {
  // Stays true until the first cat that isn't home. With A collected, B not and C collected, A is
  // shown in its box, B is shown with an empty box, and C is hidden even though it was collected.
  bool allHome = true;
  std::string report;
  for (zvCatEntry& entry : cats) {
    // An entry with neither cat nor box is passed over and doesn't hold up the ones after it.
    if (!entry.cat && !entry.pussyBox) {
      report += "NULL ENTRY \n";
    } else if (!allHome) {
      entry.Hide();
      report += "ENTRY HIDE as PREVIOUS NOT COLLECTED \n";
    } else if (entry.IsCollected()) {
      entry.Collected();
      report += "ENTRY IS COLLECTED \n";
    } else {
      entry.Show();
      report += "ENTRY NOT COLLECTED - SHOW \n";
      // From here on every entry with a cat or a box is hidden, which leaves one cat to look for
      // at a time.
      allHome = false;
    }
  }
  if (allHome) {
    report += "CAT CHALLENGE COMPLETE \n";
    // Each check that finds all cats home gets here, not just the first, so the costume can be
    // offered repeatedly.
    CompleteCatChallenge();
  }
  LogError("CHECK CAT SYSTEM HERE :{}", report);
  return report;
}

void zvCollectableCatManager::CompleteCatChallenge() {
  // The giver is expected on the manager's own object; without one, completing the chain gives
  // nothing.
  if (const auto giver = Get<zvWRAPSAddCostume>()) giver->MakeAvailable();
}

}  // namespace game
