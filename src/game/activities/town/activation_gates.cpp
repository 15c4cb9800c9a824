/*
 * Three gates show or hide lists of scene objects: one by a window of days, one by Christmas and
 * recorded trophies, one by saved points. Each first decides in Started or in its first LateFrame,
 * then flips its targets through a pair of methods that show and hide. The trophy gates also
 * register with a manager, whose CheckAll makes them decide again. The points gate can go on
 * watching in LateFrame while checkSPC is set, until the threshold is met.
 */
#include "game/activities/town/activation_gates.h"

#include "game/activities/trophy_manager.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvActivities {

ZV_DESCRIBE(zvDate, "zvActivities") { ZV_FIELDS(day, month); }
ZV_DESCRIBE(zvCheckActivationDate, "zvActivities") {
  ZV_FIELDS(isActive, targets, startDate, endDate, checkedDate);
  ZV_OPERATIONS(CheckActivation, Activate, Deactivate);
}
ZV_DESCRIBE(zvCheckActivation, "zvActivities") {
  ZV_FIELDS(isActive, trophyUnlocked, isXmas, trophyCheck, trophyLevel, requireHoliday, targets);
  ZV_OPERATIONS(CheckActivation, Activate, Deactivate);
}
ZV_DESCRIBE(zvCheckActivationManager, "zvActivities") { ZV_OPERATIONS(CheckAll); }
ZV_DESCRIBE(zvCheckSCPActivation, "zvActivities") {
  ZV_FIELDS(activationSCPCode, activationSCP, lastSCP, checkSPC, targetGO, hideGO, delayDeactivation, deactivatedSCP);
  ZV_OPERATIONS(ActivateObject, DeActivateObject);
}

namespace {

template <class T>
bool Alive(const Ref<T>& ref) {
  return ref && !ref->IsDoomed();
}

void ShowAll(const List<Ref<SceneObject>>& objects, bool shown) {
  for (const Ref<SceneObject>& object : objects)
    if (object) object->SetActive(shown);
}

int SavedPoints() { return zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "SCPPoints"); }

}  // namespace

// The date gate.

bool zvCheckActivationDate::InWindow(int day, int month) const {
  // When the end month is smaller than the start month the window crosses New Year, so either side
  // will do. From 20 December to 5 January, months 12 and 1 pass here; the day tests below then
  // let 31 December in and turn 6 January away.
  const bool monthIn = endDate.month < startDate.month ? (month >= startDate.month || month <= endDate.month)
                                                       : (startDate.month <= month && month <= endDate.month);
  if (!monthIn) return false;
  if (month == startDate.month && day < startDate.day) return false;
  if (month == endDate.month && day > endDate.day) return false;
  return true;
}

void zvCheckActivationDate::CheckActivation() {
  const DateTime today = Clock::LocalDate();
  if (InWindow(today.day, today.month)) {
    Activate();
  } else {
    Deactivate();
  }
}

void zvCheckActivationDate::Activate() {
  ShowAll(targets, true);
  isActive = true;
}

void zvCheckActivationDate::Deactivate() {
  ShowAll(targets, false);
  isActive = false;
}

Routine zvCheckActivationDate::StartProcess() {
  co_await EndOfFrame();
  CheckActivation();
}

void zvCheckActivationDate::LateFrame() {
  // The exchange returns the old flag, so only the first call gets past; until then the targets
  // stay as Started hid them.
  if (std::exchange(checkedDate, true)) return;
  CheckActivation();
}

// The Christmas trophy gate.

void zvCheckActivation::Started() {
  Deactivate();
  zvCheckActivationManager::AddActivator(this);
  CheckActivation();
}

void zvCheckActivation::CheckActivation() {
  const DateTime today = Clock::LocalDate();
  isXmas = IsChristmas(today.day, today.month);
  if (!isXmas) {
    if (requireHoliday) {
      Deactivate();
    } else {
      Activate();
    }
    return;
  }
  const List<std::string> saved = zvTrophyManager::ReadSavedTrophies();
  int count = 0;
  // The ids end in 0 to 11, so a trophyCheck of "xmas" looks for xmas_0 up to xmas_11.
  for (int number = 0; number < kTrophiesCounted; ++number)
    if (saved.Contains(fmt::format("{}_{}", trophyCheck, number))) ++count;
  if (count >= trophyLevel) trophyUnlocked = true;
  if (trophyUnlocked) {
    Activate();
  } else {
    Deactivate();
  }
}

void zvCheckActivation::Activate() {
  ShowAll(targets, true);
  isActive = true;
}

void zvCheckActivation::Deactivate() {
  ShowAll(targets, false);
  isActive = false;
}

void zvCheckActivationManager::CheckAll() {
  // Entries are added at each gate's start and not taken out when a gate goes, so doomed ones are
  // skipped.
  for (const Ref<zvCheckActivation>& activator : activators)
    if (Alive(activator)) activator->CheckActivation();
}

// The points gate.

std::optional<int> zvCheckSCPActivation::ThresholdOf(std::string_view code) {
  if (code == "voveriztransport") return 100;
  if (code == "grapplehook") return 250;
  if (code == "segways") return 750;
  if (code == "keytothecity") return 1500;
  return std::nullopt;
}

void zvCheckSCPActivation::Started() {
  // A code that is not listed leaves activationSCP as set: the default "tier_1" keeps 50, while
  // "segways" makes it 750.
  if (const auto threshold = ThresholdOf(activationSCPCode)) activationSCP = *threshold;
  if (delayDeactivation < 1) DeActivateObject();
  lastSCP = SavedPoints();
  if (lastSCP >= activationSCP) {
    ActivateObject();
  } else if (delayDeactivation > 0) {
    DeActivateObject();
  }
}

void zvCheckSCPActivation::DeActivateObject() {
  deactivatedSCP = true;
  ShowAll(targetGO, false);
  ShowAll(hideGO, true);
}

void zvCheckSCPActivation::ActivateObject() {
  checkSPC = false;
  ShowAll(targetGO, true);
  ShowAll(hideGO, false);
}

void zvCheckSCPActivation::LateFrame() {
  if (!checkSPC) return;
  const int points = SavedPoints();
  // lastSCP stays at the value read in Started, so this returns only while the points equal that
  // value. Below the threshold, deactivatedSCP keeps the hiding from being repeated on each frame.
  if (points == lastSCP) return;
  if (points >= activationSCP) {
    ActivateObject();
  } else if (!deactivatedSCP) {
    DeActivateObject();
  }
}

}  // namespace game::zvActivities
