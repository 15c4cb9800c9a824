/*
 * Locks or unlocks two object lists by comparing the saved points with a threshold. Start-up
 * settles the threshold, then a routine tests the points at the end of a frame and either unlocks
 * or hands over to a polling loop. `_checkSPC` is both the loop's run flag and the guard against a
 * second loop; unlocking or disabling clears it.
 */
#include "game/legacy/check_key_activation.h"

#include "game/core/lists.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

namespace {

constexpr std::pair<std::string_view, int> kPointsByCode[] = {
    {"segways", 750}, {"voveriztransport", 100}, {"keytothecity", 1500}, {"grapplehook", 250}};

int Points() { return zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "SCPPoints"); }

}  // namespace

ZV_DESCRIBE(zvCheckKeyActivation, "zvDepreciated") {
  ZV_FIELDS(activationSCPCode, activationSCP, targetGO, hideGO, delayDeactivation);
  ZV_OPERATIONS(ActivateObject, DeActivateObject, CheckSCP);
}

void zvCheckKeyActivation::Started() {
  // A listed code overrides the component's own threshold: "segways" needs 750 whatever was set,
  // while "tier_1" keeps its value.
  for (const auto& [code, points] : kPointsByCode) {
    if (code == activationSCPCode) activationSCP = points;
  }
  if (delayDeactivation < 1) DeActivateObject();
  Start(ActivateProcess());
}

Routine zvCheckKeyActivation::ActivateProcess() {
  constexpr int kExtraFrames = 3;
  co_await EndOfFrame();
  _lastSCP = Points();
  if (_lastSCP >= activationSCP) co_return ActivateObject();

  if (delayDeactivation >= 1) {
    for (int frame = 0; frame < kExtraFrames; ++frame) co_await EndOfFrame();
    DeActivateObject();
  }
  CheckSCP();
}

void zvCheckKeyActivation::CheckSCP() {
  if (!std::exchange(_checkSPC, true)) Start(CheckSCPProcess());
}

Routine zvCheckKeyActivation::CheckSCPProcess() {
  while (_checkSPC) {
    const int points = Points();
    // Compared with the starting points, which the loop does not update: starting at 40 with 50
    // needed, 40 does nothing, 45 locks again each second, and 50 unlocks and ends the loop.
    if (points != _lastSCP && points >= activationSCP) co_return ActivateObject();
    if (points != _lastSCP) DeActivateObject();
    co_await Seconds(1);
  }
}

void zvCheckKeyActivation::ActivateObject() {
  _checkSPC = false;
  ShowUnlocked(true);
}

void zvCheckKeyActivation::DeActivateObject() { ShowUnlocked(false); }

void zvCheckKeyActivation::ShowUnlocked(bool unlocked) {
  SetAllActive(targetGO, unlocked);
  SetAllActive(hideGO, !unlocked);
}

}  // namespace game
