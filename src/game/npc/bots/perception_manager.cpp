/*
 * Turns what the eyes scan into one focus and a bulb that floats above them. CheckVision drives a
 * pass: it copies the look position and direction, DetectObjects fills the list and takes the
 * first visible entry, ValidateCurrentFocus decides whether that entry counts, and UpdateLightBulb
 * shows the outcome. Initialize has to find the vision piece first, since a pass without one ends
 * at once.
 */
#include "game/npc/bots/perception_manager.h"

#include "game/avatar/avatar.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/physiological_process.h"
#include "game/core/objects/object.h"
#include "game/core/objects/scan_result.h"
#include "game/wraps/physiology_asset.h"

namespace game {

ZV_DESCRIBE(zvPerceptionLightBulb, "zvMEDS") { ZV_FIELDS(visualParent); }

void zvPerceptionLightBulb::Init() {
  inited = true;
  pTransform = Owner();
  HideBulb();
}

void zvPerceptionLightBulb::HideBulb() {
  if (visualParent) visualParent->SetActive(false);
  isActive = false;
}

void zvPerceptionLightBulb::ShowBulb() {
  if (visualParent) visualParent->SetActive(true);
  isActive = true;
}

void zvPerceptionLightBulb::UpdatePositioning(const Ref<SceneObject>& eyes) {
  if (isActive && eyes && pTransform) pTransform->SetPosition(eyes->Position() + kAboveEyes * kUp);
}

void zvPerceptionManager::Initialize() {
  if (!physiology) return;
  if (physiology->lightBulbAsset) {
    lightBulb = Instantiate(physiology->lightBulbAsset, physiology->Owner());
    if (lightBulb) lightBulb->Init();
  }
  if (vision) return;
  const auto system = physiology->GetPhysiology(zvPhysiologyType::Vision);
  if (!system) return LogWarning("WARNING {} System NOT FOUND ", EnumName(zvPhysiologyType::Vision));
  for (const Ref<zvPhysiologyAsset>& piece : system->assets) {
    const Ref<zvVision> eyes = piece ? piece->Get<zvVision>() : nullptr;
    // The exact type is compared, so a piece of a class derived from zvVision is passed over. The
    // loop runs on, so the last match is kept.
    if (eyes && &eyes->GetType() == &zvVision::StaticType()) vision = eyes;
  }
}

void zvPerceptionManager::CheckVision(const Ref<zvAvatar>& avatar) {
  if (!avatar || avatar->isDead() || !vision) return;
  lookDirection = vision->lookDirection();
  lookPosition = vision->lookPosition();
  // Cleared before the search, while focus keeps the place of the last valid pass. Read focus only
  // while hasFocus is true.
  hasFocus = false;
  DetectObjects();
  if (ValidateCurrentFocus()) {
    focus = currentFocus->position();
    hasFocus = true;
  }
  UpdateLightBulb(hasFocus);
}

void zvPerceptionManager::DetectObjects() {
  if (!vision) return;
  detectedObjects.Clear();
  // Both scans share this test, so an interaction, added first, keeps out a prop with the same id.
  const auto isListed = [&](int id) {
    return detectedObjects.IndexWhere([id](const auto& entry) { return entry->id == id; }) >= 0;
  };
  if (physiology->seekInteraction()) {
    for (const auto& entry : vision->ScanInteractions()) {
      if (entry && !isListed(entry->id)) detectedObjects.Add(entry);
    }
  }
  if (physiology->seekProps()) {
    const Ref<zvObject> own = physiology->avatar() ? physiology->avatar()->obj() : nullptr;
    for (const auto& entry : vision->ScanObjects()) {
      if (entry && entry->objectFocus != own && !isListed(entry->id)) detectedObjects.Add(entry);
    }
  }
  // The order has to be settled before the loop below, which takes the first visible entry and
  // stops.
  vision->ResolveOrder(detectedObjects);
  currentFocus = nullptr;
  for (const auto& entry : detectedObjects) {
    if (!entry->IsVisible(lookPosition, lookDirection)) continue;
    currentFocus = entry;
    break;
  }
}

bool zvPerceptionManager::ValidateCurrentFocus() const {
  if (!currentFocus || !physiology) return false;
  const bool interaction = zvAvatarPhysiology::IsScanType<zvInteractionFocusEntry>(*currentFocus);
  const bool object = zvAvatarPhysiology::IsScanType<zvObjectFocusEntry>(*currentFocus);
  // The seek flags are read again here because InteractionCapable may ask between passes. A prop
  // needs only its flag, an interaction must also be available.
  const bool qualifies = (interaction && currentFocus->available() && physiology->seekInteraction()) ||
                         (object && physiology->seekProps());
  if (!qualifies) return false;
  return !vision || currentFocus->IsVisible(lookPosition, lookDirection);
}

void zvPerceptionManager::UpdateLightBulb(bool active) {
  if (!lightBulb) return;
  if (!active) return lightBulb->HideBulb();
  // Shown before it is placed, because UpdatePositioning ignores a hidden bulb.
  lightBulb->ShowBulb();
  if (vision) lightBulb->UpdatePositioning(vision->Owner());
}

}  // namespace game
