/*
 * Rewards the first body to touch the trigger with confetti and an unlock check, then hides the
 * parent object.
 */
#include "game/core/scenes/trigger_collect_lunar_fortune.h"

#include "engine/physics/collider.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/wraps/costumes/unlockable_lunar_new_year_content.h"

namespace game {

ZV_DESCRIBE(zvTriggerCollectLunarFortune, "") {
  ZV_FIELDS(fortuneId, parentObject, smashlocation);
  ZV_OPERATIONS(Smash, Complete);
}

void zvTriggerCollectLunarFortune::TriggerBegan(const Ref<Collider>& other) {
  // Colliders with no body attached, such as fixed scenery, are ignored.
  if (other->AttachedBody()) Smash();
}

void zvTriggerCollectLunarFortune::Smash() {
  // The flag is set as it is read, so a second collider or a repeated operation stops here.
  if (std::exchange(_smashed, true)) return;
  if (!smashlocation) smashlocation = Owner();
  zvEmitterManager::Emit("celebration", "gold_confetti", smashlocation);
  zvUnlockableLunarNewYearContent::CheckItem(fortuneId);
  Complete();
}

void zvTriggerCollectLunarFortune::Complete() {
  if (parentObject) parentObject->SetActive(false);
}

}  // namespace game
