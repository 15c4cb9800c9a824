#include "game/frog/character/frog_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/environment/sound/frog_sound_player.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"

namespace game {

ZV_DESCRIBE(zvFrogControllerBase, "zvCharacter") { ZV_FIELDS(frogData, soundPlayer); }

Vec3 zvFrogControllerBase::GetPhysicalVelocity() const {
  const Ref<RigidBody> body = Get<RigidBody>();
  return body ? body->Velocity() : kZero;
}

Ref<zvFrogData> zvFrogControllerBase::GetFrogData() {
  if (!frogData) frogData = zvFrogData::ScanUpwardForFrogData(Owner());
  return frogData;
}

void zvFrogControllerBase::SetStandDelay(float seconds) {
  goLimpTime = Clock::Now();
  standUpDelay = seconds;
}

ZV_DESCRIBE(zvCharacterRagdollFrog, "zvCharacter") {}

}  // namespace game
