#include "game/npc/bots/perception_manager.h"

#include "game/avatar/avatar.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/physiological_process.h"
#include "game/core/objects/object.h"
#include "game/core/objects/scan_result.h"
#include "game/wraps/physiology_asset.h"

namespace game {

ZV_DESCRIBE(zvPerceptionLightBulb, "zvMEDS") {}

void zvPerceptionManager::Initialize() {
  if (vision) return;
  const auto system = physiology->GetPhysiology(zvPhysiologyType::Vision);
  if (!system) return LogInfo("WARNING {} System NOT FOUND ", EnumName(zvPhysiologyType::Vision));
  for (const Ref<zvPhysiologyAsset>& piece : system->assets) {
    // The last of several wins.
    if (const auto eyes = piece ? piece->Get<zvVision>() : nullptr;
        eyes && &eyes->GetType() == &zvVision::StaticType()) {
      vision = eyes;
    }
  }
}

void zvPerceptionManager::CheckVision(const Ref<zvAvatar>& avatar) {
  if (!avatar || avatar->isDead() || !vision) return;
  lookDirection = vision->lookDirection();
  lookPosition = vision->lookPosition();
  hasFocus = false;
  DetectObjects();
  if (InteractionCapable()) {
    focus = currentFocus->position();
    hasFocus = true;
  }
}

void zvPerceptionManager::DetectObjects() {
  if (!vision) return;
  detectedObjects.Clear();
  const auto known = [this](int id) {
    return detectedObjects.IndexWhere([id](const auto& entry) { return entry->id == id; }) >= 0;
  };
  if (physiology->seekInteraction()) {
    for (const auto& entry : vision->ScanInteractions()) {
      if (!known(entry->id)) detectedObjects.Add(entry);
    }
  }
  if (physiology->seekProps()) {
    const Ref<zvObject> own = physiology->avatar() ? physiology->avatar()->obj() : nullptr;
    for (const auto& entry : vision->ScanObjects()) {
      if (entry->objectFocus != own && !known(entry->id)) detectedObjects.Add(entry);
    }
  }
  vision->ResolveOrder(detectedObjects);
  currentFocus = nullptr;
  for (const auto& entry : detectedObjects) {
    if (entry->IsVisible(lookPosition, lookDirection)) {
      currentFocus = entry;
      break;
    }
  }
}

bool zvPerceptionManager::InteractionCapable() const {
  if (!currentFocus) return false;
  const bool interaction = zvAvatarPhysiology::IsScanType<zvInteractionFocusEntry>(*currentFocus);
  const bool object = zvAvatarPhysiology::IsScanType<zvObjectFocusEntry>(*currentFocus);
  const bool sought = (interaction && currentFocus->available() && physiology->seekInteraction()) ||
                      (object && physiology->seekProps());
  if (!sought) return false;
  return !vision || currentFocus->IsVisible(lookPosition, lookDirection);
}

}  // namespace game
