/*
 * Polls a counter's world value and fires each target whose threshold it has reached. Every frame
 * passes through a loading check and a timer, then a check for players, before the targets are
 * compared. Each target's own flag keeps it from firing again.
 */
#include "game/core/counters/nads_threshold_targets.h"

#include "game/core/counters/nads_object.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/players/player_management.h"
#include "game/save/achievements/achievement_object.h"
#include "game/save/achievements/notification_object.h"

namespace game {

ZV_DESCRIBE(zvNADSTheshold, "zvNADS") {
  ZV_FIELDS(name, threshold, triggerAchievement, achievement, triggerNotification, notification, isTriggered);
}

void zvNADSTheshold::SetTriggered() {
  // Raised even when neither an achievement nor a notification is set, so the target counts as
  // done.
  isTriggered = true;
  if (triggerAchievement && achievement) achievement->UnlockAchievement(nullptr);
  if (triggerNotification && notification) notification->TriggerAlert(nullptr);
}

ZV_DESCRIBE(zvNADSThresholdTargets, "zvNADS") { ZV_FIELDS(targets, checkPlayersInRange); }

void zvNADSThresholdTargets::UpdateDisplay() {
  // Taken by reference, so that the raised flag stays in the list.
  for (zvNADSTheshold& target : targets) {
    // Reaching the threshold exactly is enough: 100 fires at 100. After a jump from 0 to 250,
    // targets at 100 and 200 both fire in the same pass.
    if (!target.isTriggered && target.threshold <= nads->worldValue) target.SetTriggered();
  }
}

void zvNADSThresholdTargets::LateFrame() {
  constexpr float kCheckSeconds = 2;
  if (zvSceneCompiler::IsLoading() || Clock::Now() - _lastCheck <= kCheckSeconds) return;
  // Restarted before looking for players, so an absent player also means a wait until the next
  // check.
  _lastCheck = Clock::Now();
  if (IsPlayerPresent()) UpdateDisplay();
}

bool zvNADSThresholdTargets::IsPlayerPresent() const {
  if (!zvPlayerManagement::HasPlayersPlaying()) return false;
  return checkPlayersInRange <= 0 ||
         !zvPlayerManagement::GetPlayersInRange(Owner()->Position(), checkPlayersInRange).IsEmpty();
}

}  // namespace game
