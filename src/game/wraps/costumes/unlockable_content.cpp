/*
 * Two gate components switch scene objects on or off according to whether the costume shown on
 * their own object is unlocked. They have no common gate base, so the templates below hold the
 * shared logic and rely on both classes using the same member names. Enabling builds the required
 * list, checks it and subscribes to later unlocks; disabling unsubscribes. The classes differ in
 * what LockContent and UnLockContent switch.
 */
#include "game/wraps/costumes/unlockable_content.h"

#include "game/core/lists.h"
#include "game/save/saved_information.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game::zvWRAPS {

ZV_DESCRIBE(zvUnlockableContent, "zvWRAPS") {
  ZV_FIELDS(content, unlocked);
  ZV_OPERATIONS(CheckUnlocked, LockContent, UnLockContent);
}
ZV_DESCRIBE(zvUnlockableCostumeDisplay, "zvWRAPS") {
  ZV_FIELDS(visuals, trigger, unlocked);
  ZV_OPERATIONS(CheckUnlocked, LockContent, UnLockContent);
}

namespace {

/// The costume display on the gate's own object, sought once.
template <class Gate>
Ref<zvWRAPSCostumeDisplay> FindDisplay(Gate& gate, Ref<zvWRAPSCostumeDisplay>& display, bool& sought) {
  // The flag, not the pointer, records the search, so an object without a display is searched once
  // and not on every call. Both arrive by reference because they are private to the gate.
  if (!std::exchange(sought, true)) display = gate.template Get<zvWRAPSCostumeDisplay>();
  return display;
}

/// Rebuilds the list from the display's costume, then checks now and whenever a costume is unlocked. A gate
/// without a costume leaves its content as authored.
template <class Gate>
void Enable(Gate& gate) {
  gate.requiredItems = {};
  const Ref<zvWRAPSCostumeDisplay> display = gate.display();
  if (display && display->costume) gate.requiredItems.Add(display->costume->assetId);
  // Leaving here matters: with an empty list Check would find 0 >= 0 and switch the content on.
  if (gate.requiredItems.IsEmpty()) return;
  gate.CheckUnlocked();
  zvSavedInformation::GetInstance()->OnUpdateUnlockedCostumeItems.AddOnce(&gate, &Gate::CheckUnlocked);
}

template <class Gate>
void Disable(Gate& gate) {
  if (const Ref<zvSavedInformation> saved = zvSavedInformation::GetInstance()) {
    saved->OnUpdateUnlockedCostumeItems.Remove(&gate, &Gate::CheckUnlocked);
  }
}

template <class Gate>
void Check(Gate& gate) {
  // One way: once the flag is set, later checks neither count nor touch the objects, even after a
  // direct call to LockContent.
  if (gate.unlocked) return;
  int found = 0;
  for (const std::string& id : gate.requiredItems) {
    if (zvSavedInformation::IsCostumeItemUnlocked(id)) ++found;
  }
  // Enable adds at most one id, so 0 found of 1 locks the content and 1 of 1 unlocks it.
  gate.unlocked = found >= gate.requiredItems.Count();
  if (gate.unlocked) {
    gate.UnLockContent();
  } else {
    gate.LockContent();
  }
}

}  // namespace

Ref<zvWRAPSCostumeDisplay> zvUnlockableContent::display() { return FindDisplay(*this, _display, _displaySought); }
void zvUnlockableContent::Enabled() { Enable(*this); }
void zvUnlockableContent::Disabled() { Disable(*this); }
void zvUnlockableContent::CheckUnlocked() { Check(*this); }
void zvUnlockableContent::LockContent() { SetAllActive(content, false); }
void zvUnlockableContent::UnLockContent() { SetAllActive(content, true); }

Ref<zvWRAPSCostumeDisplay> zvUnlockableCostumeDisplay::display() {
  return FindDisplay(*this, _display, _displaySought);
}
void zvUnlockableCostumeDisplay::Enabled() { Enable(*this); }
void zvUnlockableCostumeDisplay::Disabled() { Disable(*this); }
void zvUnlockableCostumeDisplay::CheckUnlocked() { Check(*this); }
void zvUnlockableCostumeDisplay::LockContent() {
  if (visuals) visuals->SetActive(false);
  if (trigger) trigger->SetActive(false);
}
void zvUnlockableCostumeDisplay::UnLockContent() {
  if (visuals) visuals->SetActive(true);
  if (trigger) trigger->SetActive(true);
}

}  // namespace game::zvWRAPS
