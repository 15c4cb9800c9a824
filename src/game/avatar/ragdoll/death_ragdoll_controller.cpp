/*
 * Runs the time between an avatar's death and its leaving the scene. ActivateControls strips the
 * avatar of its items, puts on the death costume and arms the death layer, which ProcessInput then
 * shows once. ProcessLateUpdate watches the stopwatches and sends the avatar off, while ProcessBot
 * has its own, longer waits before a bot respawns. The subclasses alter single steps, such as the
 * core position or what follows activation.
 */
#include "game/avatar/ragdoll/death_ragdoll_controller.h"

#include "engine/audio/audio_clip.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/body/ragdoll.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/npc/bots/bot.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/save/saved_game_mode.h"
#include "game/save/saved_world.h"
#include "game/ui/ui_display.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvDeathRagdollController, "zvIPACS") {
  ZV_FIELDS(deathSound, deathSoundVolume, playSoundOnStartDeath, deathCostume, maxDeathSeconds);
}
ZV_DESCRIBE(zvFrogDeathRagdollAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvPigDeathRagdollAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvSharkDeathController, "zvIPACS") {}
ZV_DESCRIBE(zvSnowmanDeathController, "zvIPACS") {}

void zvDeathInput::Reset() {
  zvRagdollInput::Reset();
  drawUI = false;
  forceRespawn = false;
}

// limpTime starts again with each blow that ProcessBodyImpacts handles, so a body struck after 9
// seconds counts as prey for 10 more.
bool zvDeathRagdollController::isValidPrey() {
  constexpr float kFreshSeconds = 10;
  return limpTime.Seconds() < kFreshSeconds;
}

void zvDeathRagdollController::DropBones() {
  // The flag is raised before the ragdoll is looked up, so a call without a ragdoll also uses up
  // this death's one drop.
  if (std::exchange(bonesDropped, true)) return;
  if (const Ref<zvRagdoll> body = ragdoll()) body->DropBones();
}

void zvDeathRagdollController::ActivateControls(const Ref<zvAvatar>& avatar) {
  bonesDropped = false;
  input().Reset();
  _deathTime->Restart();
  // Set after the reset above, which would otherwise clear it.
  _deathInput.drawUI = true;
  if (avatar && avatar->propManager()) avatar->propManager()->DropAllItems();
  if (deathCostume && avatar) {
    if (const Ref<zvWRAPSAssembler> assembler = avatar->WRAPSAssembler())
      backupClothes = assembler->GetCurrentClothes();
    deathCostume->AssignToAvatar(avatar);
  }
  Base::ActivateControls(avatar);
  if (deathSound && playSoundOnStartDeath) {
    const Ref<zvRagdoll> body = ragdoll();
    const Vec3 place = body && body->coreLimb ? body->coreLimb->GetPosition() : GetCorePosition();
    zvMusicChannelManager::SoundPlayOneTimeSpace(place, deathSound, deathSoundVolume, 1);
  }
}

void zvDeathRagdollController::ProcessInput(const Ref<zvPlayer>& player) {
  // Without a player the test stops before the exchange, so the layer stays due until a player is
  // processed. The base class is not called, so a dead player's stand and ball buttons are not
  // read.
  if (!player || !std::exchange(_deathInput.drawUI, false)) return;
  zvUIDisplay::ShowDeathLayer(player, zvSavedGameMode::wastedUILayer());
}

void zvDeathRagdollController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  constexpr float kRestSeconds = 5;
  Base::ProcessLateUpdate(avatar);
  const bool overdue = _deathTime->Seconds() > maxDeathSeconds;
  // With a limit of 10 seconds, a body left alone can go just after 5. Struck at 7 seconds, its
  // limpTime would need until 12, so the overdue test takes it at 10 instead.
  const bool rested = limpTime.Seconds() > kRestSeconds && noMotionTime().Seconds() > kRestSeconds;
  if (avatar && (overdue || rested || _deathInput.forceRespawn)) avatar->SendToAfterLife();
}

void zvDeathRagdollController::ProcessBot(const Ref<zvBot>& bot) {
  constexpr float kStillSeconds = 10;
  constexpr float kLimpSeconds = 20;
  // Calls the two opening steps of the base ProcessBot but not the rest, which would make the body
  // stand up or crawl to a destination.
  ReadProp();
  OnProcessBot(bot);
  input().hasDestination = false;
  input().move = kZero;
  // Any blow, motion or carrier holds the respawn back; a body that came to rest 10 seconds ago
  // still waits for 20 limp seconds.
  if (!bot || inMotion || noMotionTime().Seconds() <= kStillSeconds || limpTime.Seconds() <= kLimpSeconds ||
      input().carried) {
    return;
  }
  const Ref<zvAvatarEntity> entity = bot->avatar ? bot->avatar->avatarEntity() : nullptr;
  const bool purged =
      entity && entity->activeMutation() && entity->activeMutation()->mutationType == zvIPACSAvatarMutationType::PURGE;
  const Ref<zvObject> obj = bot->avatar ? bot->avatar->obj() : nullptr;
  const Ref<zvObjectLOD> lod = obj ? obj->LOD() : nullptr;
  // Respawned unless somebody is close enough to see it go.
  if (purged || !lod || lod->currentLODLevel > 0) bot->PerformRespawn();
}

void zvDeathRagdollController::GoToAfterLife(const Ref<zvAvatar>& avatar) {
  if (!controllerManager) return;
  if (avatar && avatar->propManager()) avatar->propManager()->DropAllItems();
  if (avatar && avatar->hasWRAPSAssembler) avatar->WRAPSAssembler()->ReleaseDynamicItems();
  // Items, costume parts and bones are let go while this controller is still the active one; the
  // switch to the hidden controller comes last.
  DropBones();
  controllerManager->SetActiveController(kHiddenController);
}

Vec3 zvPigDeathRagdollAvatarController::GetCorePosition() {
  const Ref<zvRagdoll> body = ragdoll();
  const Ref<RigidBody> core = body && body->coreLimb ? body->coreLimb->body() : nullptr;
  // The base class would give the root limb's position; it remains the fallback when the core limb
  // has no rigid body.
  return core ? core->Position() : Base::GetCorePosition();
}

void zvSharkDeathController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // Must follow the base call, whose input reset clears the flag. The next late update with an
  // avatar then sends the shark off without waiting for a stopwatch.
  deathInput().forceRespawn = true;
}

void zvSnowmanDeathController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  const Ref<Scene> scene = World::Get().ActiveScene();
  // Matches any scene whose name contains the text, and each activation there adds one kill.
  if (scene && scene->Name().find("Snow_Core") != std::string::npos) {
    zvSavedWorld::SetSnowKills(zvSavedWorld::snowKills() + 1);
  }
}

}  // namespace game
