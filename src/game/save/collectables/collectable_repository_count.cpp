/*
 * Counts deposits by collection name, saves each count, and unlocks a counter's costume at its
 * target. The start reads the counts from the saved world; from then on IncreaseCount raises,
 * saves and shows them and ends in CheckRemaining. That sets checkHearts, the flag by which
 * LateFrame looks for avatars of the role to apply the options to. One stop watch, restarted by
 * both, spaces those passes.
 */
#include "game/save/collectables/collectable_repository_count.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/save/saved_world.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvCollectableCounterTarget, "zvCollectables") {
  ZV_FIELDS(collectionId, requiredDeposits, unlockableName, collected, displayRemainingText, awardCostume);
}
ZV_DESCRIBE(zvCollectableRepositoryCount, "zvCollectables") {
  ZV_FIELDS(id, collectionTargets, role, options, checkHearts);
  ZV_OPERATIONS(IncreaseCount, CheckRemaining);
}

void zvCollectableCounterTarget::ShowRemaining() const {
  if (!displayRemainingText) return;
  const int remaining = Remaining();
  displayRemainingText->SetText(remaining < 1 ? "-" : std::to_string(remaining));
}

zvStopWatch& zvCollectableRepositoryCount::lastCheckHeartTime() {
  if (!_lastCheckHeartTime) zvStopWatch::StartWatch(_lastCheckHeartTime);
  return *_lastCheckHeartTime;
}

void zvCollectableRepositoryCount::StartRepository() {
  Base::StartRepository();
  for (zvCollectableCounterTarget& target : collectionTargets) {
    target.collected = zvSavedWorld::GetCollectedItems(target.collectionId);
    target.ShowRemaining();
  }
}

void zvCollectableRepositoryCount::CheckAward(const Ref<zvCollectableIdentity>& /*identity*/) { IncreaseCount("good"); }

// An unknown name changes and saves nothing, and of two counters with the same name the last one
// is used. With 10 required and 9 collected, a deposit makes 10, leaves 0 remaining, shows "-" and
// unlocks the costume; an eleventh saves 11 and calls UnlockCostume again.
void zvCollectableRepositoryCount::IncreaseCount(std::string_view collectionId) {
  zvCollectableCounterTarget* target = nullptr;
  for (zvCollectableCounterTarget& each : collectionTargets)
    if (each.collectionId == collectionId) target = &each;
  if (!target) return;
  ++target->collected;
  zvSavedWorld::SaveCollectedItems(collectionId, target->collected);
  target->ShowRemaining();
  if (target->Remaining() < 1 && target->awardCostume) target->awardCostume->UnlockCostume();
  CheckRemaining();
}

void zvCollectableRepositoryCount::CheckRemaining() {
  const bool short_ = std::ranges::any_of(collectionTargets, [](const auto& target) { return target.Remaining() > 0; });
  // A deposit that leaves any counter short puts the next pass off by a full interval.
  if (short_) lastCheckHeartTime().Restart();
  checkHearts = short_;
}

void zvCollectableRepositoryCount::LateFrame() {
  Base::LateFrame();
  // The watch is asked last, so if nothing has started it yet, the interval runs from the first
  // frame with flag, role and options all present.
  if (!checkHearts || !role || !options || lastCheckHeartTime().Seconds() <= kHandingInterval) return;
  lastCheckHeartTime().Restart();
  for (const Ref<zvAvatar>& avatar : zvAvatarEntityManager::GetAllAvatarsByRole(role)) {
    if (!avatar) continue;
    const auto props = avatar->propManager();
    if (!props || !props->handsEmpty()) continue;
    if (zvPlayerManagement::PlayersInRange(avatar->location(), kPlayerDistance)) continue;
    options->ApplyToAvatar(avatar);
    // The loop goes on, so every fitting avatar gets the options in this pass, and passes then
    // stop until the flag is set again. If none fits, the flag stays and the next pass follows
    // after the interval.
    checkHearts = false;
  }
}

void zvCollectableRepositoryCount::AwardCostume(const Ref<zvWRAPSCostumeEntry>& costume, std::string_view /*name*/) {
  if (costume) costume->UnlockCostume();
}

void zvCollectableRepositoryCount::DisplayAlert(const Ref<zvWRAPSCostumeEntry>& costume, std::string_view name) {
  const Ref<zvUICamera> camera = zvUICameraManager::SystemUICamera();
  if (!camera) return;
  auto layer = std::make_shared<zvUIRewardCostumeItemLayerData>();
  layer->costumeEntry = costume;
  layer->item = std::string(name);
  camera->Activate();
  camera->UpdateUILayer("reward_costume_item", layer);
}

}  // namespace game
