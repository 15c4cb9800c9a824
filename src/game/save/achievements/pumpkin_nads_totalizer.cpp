/*
 * Runs a timed hunt in which the linked counter's worldValue is the number of pumpkins collected.
 * Initialize gathers the pumpkins and sets the counter's maximum, UpdateDisplay starts the clock
 * and detects the end, and Complete fixes the time and unlocks the costume for the mode. LateFrame
 * refreshes the clock, looks for easy-mode clothes and starts the hunt over when a visible avatar
 * is dead.
 */
#include "game/save/achievements/pumpkin_nads_totalizer.h"

#include "engine/canvas/text.h"
#include "game/avatar/avatar.h"
#include "game/core/counters/nads_object.h"
#include "game/players/player_management.h"
#include "game/save/collectables/collectable_avatar_nads.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_manager.h"

namespace game {

namespace {

constexpr float kEasyModeCheckSeconds = 2;

void Show(const Ref<Text>& display, std::string text) {
  if (display) display->SetText(std::move(text));
}

bool WearsEasyModeItem(const Ref<zvAvatar>& avatar) {
  // Only a living, visible avatar under a player's control can switch the hunt to easy mode.
  if (!avatar || avatar->isDead() || avatar->isHidden() || !avatar->isControlledByPlayer) return false;
  const Ref<zvWRAPSAssembler> assembler = avatar->WRAPSAssembler();
  return assembler && std::ranges::any_of(assembler->GetCurrentClothes(), zvWRAPSManager::IsEasymode);
}

}  // namespace

ZV_DESCRIBE(zvPumpkinNADSTotalizer, "zvNADS") {
  ZV_FIELDS(remaining, destroyed, mode, timeTaken, modeRenderer, hardModeSprite, easyModeSprite);
  ZV_FIELDS(pumpkinParent, satanCostume, satunCostume);
}

void zvPumpkinNADSTotalizer::Initialize() {
  Base::Initialize();
  _pumpkins = pumpkinParent->GetAllInChildren<zvCollectableIdentity>();
  // The list must be filtered before it is counted: an item stays only if it is of type COUNTER
  // and also marked "pumpkin".
  _pumpkins.RemoveWhere([](const Ref<zvCollectableIdentity>& item) {
    return item->collectableType != zvCollectableType::COUNTER || item->extraParamater != "pumpkin";
  });
  totalPumpkins = _pumpkins.Count();
  nads->maximumValue = totalPumpkins;
  nads->useMaximum = true;
  ShowMode();
  CheckEasyMode();
}

void zvPumpkinNADSTotalizer::LateFrame() {
  if (!isComplete) {
    Show(timeTaken, _hasStartedTimer ? _collectionTime->GetTimeElapsedString() : "0:00");
    // The clothes are checked about every two seconds rather than each frame, and no longer once
    // the hunt is complete.
    if (_easyModeCheckTime->Seconds() > kEasyModeCheckSeconds) CheckEasyMode();
  }
  for (const Ref<zvAvatar>& avatar : zvPlayerManagement::GetActivePlayers()) {
    if (avatar->isDead() && !avatar->isHidden()) ResetChallenge();
  }
}

// With 12 pumpkins and a worldValue of 5, 7 remain.
int zvPumpkinNADSTotalizer::GetRemaining() const { return totalPumpkins - nads->worldValue; }

void zvPumpkinNADSTotalizer::UpdateDisplay() {
  // The clock starts with the first pumpkin, not with the scene. The exchange runs only when the
  // value is above zero, and later updates find the flag set and leave the clock running.
  if (nads->worldValue > 0 && !std::exchange(_hasStartedTimer, true)) _collectionTime->Restart();
  Show(destroyed, std::to_string(nads->worldValue));
  Show(remaining, std::to_string(GetRemaining()));
  ShowMode();
  if (GetRemaining() == 0) Complete();
}

void zvPumpkinNADSTotalizer::ShowMode() {
  Show(mode, isEasyMode ? "(Easy Mode)" : "(Hard Mode)");
  if (modeRenderer) modeRenderer->SetSprite(isEasyMode ? easyModeSprite : hardModeSprite);
}

void zvPumpkinNADSTotalizer::CheckEasyMode() {
  // Once true it stays true, so taking the item off doesn't bring hard mode back.
  isEasyMode = isEasyMode || std::ranges::any_of(zvPlayerManagement::GetActivePlayers(), WearsEasyModeItem);
  _easyModeCheckTime->Restart();
}

void zvPumpkinNADSTotalizer::ResetChallenge() {
  // With nothing collected there is nothing to restore, but isComplete is still cleared below.
  if (nads->worldValue > 0) {
    for (const Ref<zvCollectableIdentity>& pumpkin : _pumpkins) {
      if (!pumpkin) continue;
      pumpkin->Owner()->SetActive(true);
      // A collected pumpkin has a nadsValue of 0; without this it would reappear but pay nothing.
      if (const auto counter = pumpkin->Get<zvCollectableAvatarNADS>()) counter->Reset();
    }
    nads->Reset();
    _hasStartedTimer = false;
    UpdateDisplay();
  }
  isComplete = false;
}

void zvPumpkinNADSTotalizer::Complete() {
  // UpdateDisplay can get here repeatedly while none remain; only the first call sets the time and
  // gives the reward.
  if (std::exchange(isComplete, true)) return;
  finishTime = _collectionTime->Seconds();
  if (const auto reward = isEasyMode ? satunCostume : satanCostume) reward->UnlockCostume();
}

}  // namespace game
