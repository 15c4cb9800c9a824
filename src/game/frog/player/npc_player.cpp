/*
 * Makes NPC frogs and pigs at the pose of their markers when the scene starts, and records which
 * player has control of an NPC. Control is switched by a pair of calls that set and clear the
 * player and the flag together.
 */
#include "game/frog/player/npc_player.h"

#include "engine/render/material.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvNPCPlayer, "zvCharacter") {
  ZV_FIELDS(avatarPrefab, pigMat);
  ZV_OPERATIONS(MakeAvatar, ActivatePlayerControl, DeactivatePlayerControl, DeactivateControls);
}

void zvNPCPlayer::MakeAvatar() {
  // Without a prefab hasAvatar stays false, so a later call can still make the frog once one is
  // set.
  if (!avatarPrefab || hasAvatar) return;
  const auto made = Instantiate(avatarPrefab, Owner()->Position(), Owner()->Rotation());
  frogPlayer = made ? made->Get<zvFrogPlayer>() : nullptr;
  if (frogPlayer) {
    frogPlayer->SetFrogMaterial(pigMat);
    frogPlayer->AwakenNPC();
  }
  hasAvatar = true;
}

void zvNPCPlayer::ActivatePlayerControl(const Value& table) {
  isControlled = true;
  // The table's frog is the one taking control, not the NPC's own. Without it the NPC still counts
  // as controlled, with a null player.
  const auto frog = table["frog"].AsRef<zvFrogPlayer>();
  player = frog ? frog->GetPlayer() : nullptr;
}

void zvNPCPlayer::DeactivatePlayerControl(const Value& /*table*/) { DeactivateControls(); }

void zvNPCPlayer::DeactivateControls() {
  player = nullptr;
  isControlled = false;
}

ZV_DESCRIBE(zvPigMaker, "zvCharacter") { ZV_FIELDS(pigResource); }

void zvPigMaker::Started() {
  // An authored resource takes precedence over the default path.
  if (!pigResource) pigResource = Load<SceneObject>(kPigResource);
  if (pigResource) Instantiate(pigResource, Owner()->Position(), Owner()->Rotation(), Owner());
}

}  // namespace game
