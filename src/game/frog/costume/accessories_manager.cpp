/*
 * Dresses a frog slot by slot. The manager gathers the slots below it in init and keeps them by
 * object name, so init has to run before the other calls can find a slot. A call that names a slot
 * does nothing when the table lacks it, while a call for the whole frog walks the table. The slots
 * do the work: they hang copies of prefabs below themselves and keep a list of them, which is the
 * record of what is worn.
 */
#include "game/frog/costume/accessories_manager.h"

#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_player.h"
#include "game/npc/town/npc_detatchable_accesory.h"

namespace game {

ZV_DESCRIBE(zvAccessoryTarget, "zvCostume") { ZV_FIELDS(hasItem, frogPlayer, accessoryFolder, playerNum); }

ZV_DESCRIBE(zvAccessoriesManager, "zvCostume") { ZV_FIELDS(hasItem, frogPlayer, playerNum); }

// The slot.

bool zvAccessoryTarget::HasAccessory(std::string_view id) { return LastIndexOf(id) >= 0; }

// Searches from the end, so when a slot wears two copies of one name, the copy put on last is the
// one found. Entries that have become empty are passed over.
int zvAccessoryTarget::LastIndexOf(std::string_view id) {
  for (int index = accessories.Count() - 1; index >= 0; --index) {
    if (accessories[index] && accessories[index]->Name() == id) return index;
  }
  return -1;
}

void zvAccessoryTarget::ToggleAccessory(const Ref<SceneObject>& prefab) {
  if (!prefab) return;
  if (HasAccessory(prefab->Name())) {
    RemoveAccessory(prefab->Name());
    return;
  }
  RemoveAccessories();
  Wear(prefab);
}

void zvAccessoryTarget::AddAccessory(const Ref<SceneObject>& prefab) {
  if (prefab) Wear(prefab);
}

void zvAccessoryTarget::Wear(const Ref<SceneObject>& original) {
  const Vec3 position = Owner()->Position();
  const Quat rotation = Owner()->Rotation();
  const Ref<SceneObject> worn = Instantiate(original, position, rotation, Owner());
  if (!worn) return;
  // The name has to match the original's exactly, because LastIndexOf compares names to find the
  // accessory again.
  worn->SetName(original->Name());
  accessories.Add(worn);
}

void zvAccessoryTarget::RemoveAccessory(std::string_view id) {
  const int index = LastIndexOf(id);
  if (index >= 0) Destroy(accessories.RemoveAt(index));
}

void zvAccessoryTarget::RemoveAccessories() {
  for (const auto& worn : accessories) {
    if (worn) Destroy(worn);
  }
  accessories.Clear();
}

void zvAccessoryTarget::SetShown(bool shown) {
  for (const auto& worn : accessories) {
    if (worn) worn->SetActive(shown);
  }
}

// The list is copied before the walk because Wear appends to this slot's own list, which would
// grow during the loop if a slot were cloned from itself.
void zvAccessoryTarget::CloneFrom(zvAccessoryTarget& other) {
  // Copies of the worn objects, not of their templates, so that what happened to them comes along.
  for (const auto& worn : List<Ref<SceneObject>>(other.accessories)) {
    if (worn) Wear(worn);
  }
}

void zvAccessoryTarget::DropAccessories() {
  // The test also does the detaching. A dropped accessory leaves the list, so a later
  // RemoveAccessories does not destroy it, while empty entries and ones that cannot detach stay.
  accessories.RemoveWhere([](const Ref<SceneObject>& worn) {
    const auto detachable = worn ? worn->GetInChildren<zvNPCDetatchableAccesory>(Inactive::Include) : nullptr;
    if (detachable) detachable->DetatchObject();
    return detachable != nullptr;
  });
}

// The frog's slots.

void zvAccessoriesManager::init(int number) {
  playerNum = number;
  targets.Clear();
  for (const auto& target : GetAllInChildren<zvAccessoryTarget>(Inactive::Include)) {
    target->playerNum = number;
    targets.Set(target->GetName(), target);
  }
}

Ref<zvAccessoryTarget> zvAccessoriesManager::GetTargetByName(std::string_view name) const {
  const auto target = targets.Get(std::string(name));
  return target && !target->IsDoomed() ? target : nullptr;
}

bool zvAccessoriesManager::HasAccessory(std::string_view slot, std::string_view id) const {
  const auto target = GetTargetByName(slot);
  return target && target->HasAccessory(id);
}

void zvAccessoriesManager::AddAccessory(zvAccessoryProfile& profile) {
  if (const auto target = GetTargetByName(profile.target)) target->ToggleAccessory(profile.GetPrefab());
}

// Unlike the single form this does not toggle: passing the same list twice leaves two copies worn.
void zvAccessoriesManager::AddAccessories(const List<std::shared_ptr<zvAccessoryProfile>>& profiles) {
  for (const auto& profile : profiles) {
    if (!profile) continue;
    if (const auto target = GetTargetByName(profile->target)) target->AddAccessory(profile->GetPrefab());
  }
}

void zvAccessoriesManager::RemoveAccessory(std::string_view slot, std::string_view id) {
  if (const auto target = GetTargetByName(slot)) target->RemoveAccessory(id);
}

void zvAccessoriesManager::RemoveAccessories() {
  ForEachTarget([](zvAccessoryTarget& target) { target.RemoveAccessories(); });
}
void zvAccessoriesManager::HideObjects() {
  ForEachTarget([](zvAccessoryTarget& target) { target.Hide(); });
}
void zvAccessoriesManager::ShowObjects() {
  ForEachTarget([](zvAccessoryTarget& target) { target.Show(); });
}
void zvAccessoriesManager::DropAccessories() {
  ForEachTarget([](zvAccessoryTarget& target) { target.DropAccessories(); });
}

void zvAccessoriesManager::CloneFrom(const zvAccessoriesManager& other) {
  for (const auto& [name, theirs] : other.targets) {
    const auto mine = GetTargetByName(name);
    // Without the last test, cloning a frog from itself would double all it wears.
    if (mine && theirs && mine != theirs) mine->CloneFrom(*theirs);
  }
}

// Slot names are not part of the result, and an accessory worn twice is listed twice.
List<std::string> zvAccessoriesManager::GetAccessoriesSaveData() {
  List<std::string> names;
  ForEachTarget([&](zvAccessoryTarget& target) {
    for (const auto& worn : target.accessories) {
      if (!worn) continue;
      LogInfo("save {}", worn->Name());
      names.Add(worn->Name());
    }
  });
  return names;
}

}  // namespace game
