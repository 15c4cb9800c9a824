/*
 * Keeps one tool parked on a frog: attaching parents the item to the holster, and the physics step
 * then either draws it on the holster button or lets a stowed thruster fire while Jump is held.
 * Drawing and dropping do not release the stowed object itself; they spawn its replacement prefab,
 * copy the thruster's shot state across and destroy the old one.
 */
#include "game/props/carried/holster_target.h"

#include "game/core/scenes/holster_item.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"
#include "game/props/carried/carried_tools.h"
#include "game/props/carried/frog_carried_item.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvHolsterTarget, "zvInteraction") {
  ZV_FIELDS(hasItemHolstered, frogPlayer, holsteredItem, storedAmmo, lastShotTime, gunId, hasThruster, thruster);
  ZV_OPERATIONS(UnHolster, DropHolster);
}

Routine zvHolsterTarget::StartRoutine() {
  co_await EndOfFrame();
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
  if (frogPlayer) frogPlayer->SetHolsterTarget(this);
}

void zvHolsterTarget::AttachObject(const Ref<SceneObject>& item) {
  LogInfo("zvHolsterTarget::attach object");
  // Cleared first, so that a plain tool stowed after a thruster does not leave the Jump branch of
  // the physics step armed.
  hasThruster = false;
  if (!item) return;
  item->SetPose(Owner()->Position(), Owner()->Rotation());
  item->SetParent(Owner());
  holsteredItem = item->Get<zvHolsterItem>();
  hasItemHolstered = true;
  thruster = item->GetInChildren<zvThrusterItem>();
  if (!thruster) return;
  LogInfo("zvHolsterTarget::set variables ... {}", storedAmmo);
  thruster->SetTaken(storedAmmo);
  thruster->lastShotTime = lastShotTime;
  hasThruster = true;
}

void zvHolsterTarget::PhysicsStep() {
  if (!hasItemHolstered || !frogPlayer) return;
  const auto state = frogPlayer->GetMovementState();
  const auto player = frogPlayer->GetPlayer();
  const bool holster = player && player->Actions && player->Actions->Holster.WasPressed();
  // Drawing needs the WALKING state and a closed phone, and it returns, so the same step cannot
  // also fire the thruster.
  if (state == zvFrogMovementState::WALKING && !frogPlayer->PhoneIsOpen() && holster) return UnHolster();
  if (state == zvFrogMovementState::FIXED || !hasThruster) return;
  const auto stowed = StowedThruster();
  if (stowed && player && player->Actions && player->Actions->Jump.IsHeld()) stowed->ApplyHolsteredThruster(frogPlayer);
}

Ref<zvThrusterItem> zvHolsterTarget::StowedThruster() {
  if (!thruster || thruster->IsDoomed()) thruster = GetInChildren<zvThrusterItem>();
  return thruster;
}

Ref<SceneObject> zvHolsterTarget::ReplaceStowed() {
  if (!holsteredItem || !holsteredItem->replacementPrefab) return nullptr;
  const auto copy = Instantiate(holsteredItem->replacementPrefab, Owner()->Position(), Owner()->Rotation());
  // Runs while the stowed thruster still exists, as the callers destroy the old item only after
  // this returns. A stowed thruster with takenShots at 3 makes the copy start from SetTaken(3).
  UpdateVariables(copy);
  return copy;
}

void zvHolsterTarget::UnHolster() {
  if (!hasItemHolstered) return;
  if (holsteredItem) {
    // What the frog carries is dropped before the copy is set to attach itself to that frog.
    if (frogPlayer) frogPlayer->DropObjects();
    if (const auto copy = ReplaceStowed()) {
      if (const auto carry = copy->Get<zvCarryItem>()) carry->SetForAutoAttachment(frogPlayer);
      Destroy(holsteredItem->Owner());
    }
  }
  hasItemHolstered = false;
}

void zvHolsterTarget::DropHolster() {
  if (!hasItemHolstered) return;
  if (holsteredItem && ReplaceStowed()) Destroy(holsteredItem->Owner());
  hasItemHolstered = false;
}

void zvHolsterTarget::UpdateVariables(const Ref<SceneObject>& newObject) {
  const auto drawn = newObject ? newObject->GetInChildren<zvThrusterItem>() : nullptr;
  if (!drawn) return;
  const auto stowed = StowedThruster();
  if (!stowed) return;
  LogInfo("zvHolsterTarget::set variables thruster");
  drawn->SetTaken(stowed->takenShots);
  drawn->lastShotTime = stowed->lastShotTime;
}

}  // namespace game::zvInteraction
