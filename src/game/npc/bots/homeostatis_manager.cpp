/*
 * Gathers the contrails found among an avatar's contrail assets when the component initializes,
 * then switches them together and hands them speed changes. Both later calls walk the gathered
 * list, so they do nothing on an avatar without contrails.
 */
#include "game/npc/bots/homeostatis_manager.h"

#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/physiological_process.h"
#include "game/wraps/physiology_asset.h"

namespace game {

void zvHomeostatisManager::Initialize() {
  if (!physiology || !physiology->HasContrails()) return;
  const auto system = physiology->GetPhysiology(zvPhysiologyType::Contrail);
  for (const Ref<zvPhysiologyAsset>& piece : system ? system->assets : List<Ref<zvPhysiologyAsset>>{}) {
    if (const Ref<zvContrail> contrail = piece ? piece->Get<zvContrail>() : nullptr) contrails.Add(contrail);
  }
}

void zvHomeostatisManager::contrailsEnabled(bool enabled) {
  for (const Ref<zvContrail>& contrail : contrails) {
    if (!contrail) continue;
    enabled ? contrail->ActivateContrail() : contrail->DeactivateContrail();
  }
}

void zvHomeostatisManager::UpdateRelativeVelocity(float speed) {
  // The exchange stores the new speed and yields the old one; starting at -1 lets a first speed of
  // 0 reach the contrails.
  if (speed == std::exchange(currentRelativeVelocity, speed)) return;
  for (const Ref<zvContrail>& contrail : contrails) {
    if (contrail) contrail->SetRelativeVelocity(speed);
  }
}

}  // namespace game
