#include "game/props/controllers/melee_prop_controller.h"

#include "engine/animation/animation_machine.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/ragdoll/projectile_avatar_controller.h"
#include "game/core/objects/object.h"
#include "game/players/player.h"
#include "game/props/prop_item.h"
#include "game/weapons/guns/melee_impact_detection.h"

namespace game {

ZV_DESCRIBE(zvMeleeInput, "zvProps") { ZV_FIELDS(attack, detect); }
ZV_DESCRIBE(zvMeleePropController, "zvProps") {
  ZV_FIELDS(meleeImpactDetection, attackInterval, weaponAttackId, meleeAnimatorController);
}
ZV_DESCRIBE(zvAxePropController, "zvProps") {}
ZV_DESCRIBE(zvBaseballBatPropController, "zvProps") {}
ZV_DESCRIBE(zvEggPropController, "zvProps") {}
ZV_DESCRIBE(zvFishPropController, "zvProps") {}
ZV_DESCRIBE(zvKeyboardPropController, "zvProps") {}
ZV_DESCRIBE(zvKnifePropController, "zvProps") {}
ZV_DESCRIBE(zvMugPropController, "zvProps") {}
ZV_DESCRIBE(zvRomanSwordPropController, "zvProps") {}
ZV_DESCRIBE(zvWrenchPropController, "zvProps") {}

zvMeleeInput& zvMeleePropController::input() {
  if (!_input) {
    _input = std::make_shared<zvMeleeInput>();
    _input->Reset();
  }
  return *_input;
}

void zvMeleePropController::Init() {
  if (inited) return;
  if (weaponAttackId.empty()) weaponAttackId = kDefaultAttackId;
  zvPropController::Init();
  if (prop) prop->OnProcessPhysics.Add(this, &Self::ProcessPhysics);
}

void zvMeleePropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (holstered() || !player) return;
  zvMeleeInput& record = input();
  if (!record.detect) record.attack = player->Actions && player->Actions->Attack.WasPressed();
  if (record.attack && player->avatar) ApplyAttack(player->avatar);
}

void zvMeleePropController::ApplyAttack(const Ref<zvAvatar>& avatar) {
  if (!avatar || avatar->isLimp() || !avatar->controllerManager()) return;
  const Ref<zvAvatarControllerManager> manager = avatar->controllerManager();
  manager->SetActiveController(weaponAttackId);
  const Ref<zvAvatarController> active = manager->activeController;
  if (meleeAnimatorController && active && &active->GetType() == &zvShoveProjectileAvatarController::StaticType())
    active.As<zvShoveProjectileAvatarController>()->OverrideAnimationController(meleeAnimatorController);
  OnUseProp();
  zvMeleeInput& record = input();
  record.attack = false;
  attackTime().Restart();
  record.detect = true;
}

void zvMeleePropController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  zvMeleeInput& record = input();
  if (!record.detect) return;
  const float elapsed = attackTime().Seconds();
  if (elapsed > attackInterval) record.detect = false;
  List<int> ignore;
  if (const Ref<zvObject> own = avatar ? avatar->obj() : nullptr) ignore.Add(own->id);
  if (myObjId >= 0) ignore.Add(myObjId);
  if (meleeImpactDetection) {
    const Vec3 direction = avatar ? avatar->look() : Owner()->Forward();
    meleeImpactDetection->ProcessImpacts(ignore, direction, attackInterval > 0 ? elapsed / attackInterval : 1);
  }
}

void zvMeleePropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  if (!meleeImpactDetection) meleeImpactDetection = Get<zvMeleeImpactDetection>();
}

void zvMeleePropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  input().Reset();
}

}  // namespace game
