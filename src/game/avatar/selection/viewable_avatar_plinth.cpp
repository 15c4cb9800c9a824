/*
 * Runs one stand of the selection row, from spawning a character's display to handing its playable
 * avatar to a player and freeing the stand afterwards. DisplayAvatar builds the display and looks
 * for the avatar in the world; the late update repeats the search until one is found. SelectEntry
 * ties avatar and player together and marks the stand as taken, and ProcessUpdate frees it once
 * neither player nor bot controls the avatar. The view and selection setters restart two stop
 * watches, from which UpdateSpotLight works out light and turn.
 */
#include "game/avatar/selection/viewable_avatar_plinth.h"

#include "engine/render/light.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/avatar/selection/selection_avatar_controller.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/core/tween.h"
#include "game/players/player.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvPlinthCameraData, "zvIPACS") { ZV_FIELDS(cameraTarget, viewDist, targetFOV); }
ZV_DESCRIBE(zvViewableAvatarPlinth, "zvIPACS") {
  ZV_FIELDS(cameraData, spawnTransform, spotLight, avatarController, plinthWidth);
}

namespace {

constexpr float kFadeInSeconds = 3;
constexpr float kFadeOutRate = 2;  ///< The light is out half a second after the look moves on.
constexpr float kTurnDelay = 1;    ///< The taken display faces the row this long before it turns its back.
constexpr float kTurnSeconds = 0.7f;
constexpr float kTurnedAway = 180;
constexpr float kLeastLight = 0.01f;

// Clamps the progress, not the result, so a curve that overshoots may still pass 1 on its way.
float Eased(float (*ease)(float, float, float), float t) { return ease(0, 1, std::clamp(t, 0.f, 1.f)); }

// Null while any other kind of controller is active, as on displays that stand as ragdolls, so
// callers have to check the result.
Ref<zvSelectionAvatarController> SelectionControllerOf(const Ref<zvAvatar>& avatar) {
  const auto controllers = avatar ? avatar->controllerManager() : nullptr;
  return controllers ? controllers->activeController.As<zvSelectionAvatarController>() : nullptr;
}

}  // namespace

void zvViewableAvatarPlinth::SetIsViewed(bool viewed) {
  if (viewed != _isViewed && !_isSelected) viewTime().Restart();
  _isViewed = viewed;
}

void zvViewableAvatarPlinth::SetIsSelected(bool selected) {
  // Only a real change restarts the watch; setting the same state again must not replay the turn.
  if (selected != _isSelected) selectTime().Restart();
  _isSelected = selected;
}

void zvViewableAvatarPlinth::DisplayAvatar() {
  if (!profile) return;
  SpawnRepresentation(profile);
  FindPlayableAvatar(profile);
}

void zvViewableAvatarPlinth::SpawnRepresentation(const Ref<zvIPACSAvatarProfile>& avatarProfile) {
  if (!avatarProfile) return;
  // The entity comes from the stand's own profile when there is one, while the creature below
  // follows the argument. It is set even if no display can be spawned.
  avatarEntity = zvAvatarEntity::GetEntity(profile ? profile : avatarProfile);
  const Ref<SceneObject> creature = zvWRAPSManager::GetCreatureSystem(avatarProfile->creatureType);
  if (!creature || !spawnTransform) return;
  const Ref<SceneObject> body = Instantiate(creature, spawnTransform->Position(), spawnTransform->Rotation());
  avatar = body->GetOrAdd<zvAvatar>();
  // The costume list goes in before Init, so that it is already there when the avatar sets itself
  // up.
  if (const auto rigs = avatar->rigManager()) rigs->startWRAPSList = avatarEntity->CreateWRAPSList();
  avatar->Init();
  avatar->AssignDefaultListeners();
  LogInfo("rep creaturetype {}", EnumName(avatarProfile->creatureType));
  avatar->ActivateWithController(avatarProfile->creatureType == zvCreatureType::FROG ? "selection_controller"
                                                                                     : "ragdoll_controller");
}

void zvViewableAvatarPlinth::FindPlayableAvatar(const Ref<zvIPACSAvatarProfile>& avatarProfile) {
  // An avatar already found is kept, which makes repeated calls from the late update harmless.
  if (playableAvatar || !avatarProfile) return;
  const Ref<zvAvatarEntity> entity = zvAvatarEntityManager::EntityByAvatarId(avatarProfile->avatarid);
  if (!entity) return;
  TakePlayableAvatar(entity->avatar());
}

void zvViewableAvatarPlinth::TakePlayableAvatar(const Ref<zvAvatar>& found) {
  // A null result is stored too, but leaves hasPlayableAvatar alone, so the late update goes on
  // searching.
  playableAvatar = found;
  if (!found) return;
  hasPlayableAvatar = true;
  if (const Ref<zvAvatarEntity> entity = found->avatarEntity()) {
    entity->MEMOSystem()->OnWRAPS.AddOnce(this, &Self::OnUpdateWRAPS);
  }
}

void zvViewableAvatarPlinth::OnUpdateWRAPS(const zvMEMOActionEvent& /*event*/) {
  if (!avatar || !playableAvatar) return;
  const auto source = playableAvatar->WRAPSAssembler();
  const auto rigs = avatar->rigManager();
  const auto display = avatar->WRAPSAssembler();
  if (!source || !rigs || !display) return;
  LogInfo("broadcast here ");
  // The display takes over the whole costume of the playable avatar; the items are replaced first
  // and then put on the rig that is active now.
  display->ReplaceAllItems(source->GetCurrentCostume());
  display->AssignToRig(rigs->activeRig);
}

bool zvViewableAvatarPlinth::SelectEntry(const Ref<zvPlayer>& player) {
  if (_isSelected || !player) return false;
  if (!playableAvatar) {
    // Nothing has been found yet, so the avatar is taken from its place in the world, and created
    // there if that place waits for a player to activate it.
    if (!profile || !zvAvatarEntityManager::EntityExistsByAvatarId(profile->avatarid)) return false;
    if (const auto location = zvAvatarEntityManager::GetPlayableWorldLocationByAvatarId(profile->avatarid)) {
      if (!location->spawnedAvatar && location->spawnWithPlayerActivation) location->CreateAvatarInScene();
      // Found like this too, the character is driven here and freed once given up.
      TakePlayableAvatar(location->spawnedAvatar);
    }
  }
  if (!playableAvatar) {
    LogError("FAILED TO SPAWN PLAYABLE AVATAR player num:{}", player->identity);
    return false;
  }
  if (const auto display = SelectionControllerOf(avatar)) display->DisplaySelected();

  // Player and avatar are linked both ways before a controller is started, since the camera set-up
  // below needs the player.
  player->inSelection = false;
  player->avatar = playableAvatar;
  playableAvatar->SetPlayer(player);
  player->wasPlaying = true;
  player->lastAvatarInteractionTime = Clock::Now();

  const auto controllers = playableAvatar->controllerManager();
  const auto assembler = playableAvatar->WRAPSAssembler();
  if (assembler && assembler->creatureType != zvCreatureType::FROG) {
    playableAvatar->ActivateWithController("ragdoll_controller");
  } else if (controllers) {
    // The move home comes before the walking or ragdoll controller starts, so that the controller
    // begins at the new place. The flag is cleared only if a home was found; otherwise the respawn
    // stays due.
    if (playableAvatar->requiresRespawn) {
      const Ref<zvAvatarEntity> entity = playableAvatar->avatarEntity();
      const auto home =
          entity ? zvAvatarEntityManager::GetPlayableWorldLocationByAvatarId(entity->avatarid()) : nullptr;
      if (home) {
        home->SetToSpawnPosition(playableAvatar);
        playableAvatar->requiresRespawn = false;
      }
    }
    playableAvatar->ActivateWithController(playableAvatar->isLimp() ? "ragdoll_controller" : "walking_controller");
    if (const auto cameras = playableAvatar->cameraManager()) {
      cameras->CheckIsPlayerCamera(controllers->activeController, zvAvatarCameraManager::kDefaultCamera);
    }
    if (controllers->activeController) controllers->activeController->SetDefaultCameraController(player);
  }
  // Comes last, so a failed pick leaves the stand open. It also starts the turn, and from here on
  // changes of view no longer restart the light's watch.
  SetIsSelected(true);
  return true;
}

void zvViewableAvatarPlinth::MakeAvailable() {
  if (const auto display = SelectionControllerOf(avatar)) display->DisplayAvailable();
  SetIsSelected(false);
}

void zvViewableAvatarPlinth::UpdateSpotLight() {
  // Fading in takes three seconds, fading out half a second: 0.25 s after the look moves on, the
  // progress is 0.25 * 2 = 0.5. A taken stand uses the fade-out branch even while it is looked at.
  const float level = _isViewed && !_isSelected
                          ? Eased(&zvTween::EaseOutBounce, viewTime().Seconds() / kFadeInSeconds)
                          : 1 - Eased(&zvTween::EaseOutBounce, viewTime().Seconds() * kFadeOutRate);
  if (spotLight) {
    spotLight->intensity = level;
    spotLight->SetEnabled(level > kLeastLight);
  }
  if (!spawnTransform) return;
  // Once taken, the display waits a second and then turns: at 1.35 s the progress is (1.35 - 1) /
  // 0.7 = 0.5, and at 1.7 s it has its back to the row. Before the delay is over the progress is
  // negative and clamps to 0. Turning back starts without a delay.
  const float turn = _isSelected ? Eased(&zvTween::EaseOutBack, (selectTime().Seconds() - kTurnDelay) / kTurnSeconds)
                                 : 1 - Eased(&zvTween::EaseOutBack, selectTime().Seconds() / kTurnSeconds);
  Vec3 euler = spawnTransform->LocalEuler();
  euler.y = turn * kTurnedAway;
  spawnTransform->SetLocalEuler(euler);
}

bool zvViewableAvatarPlinth::IsLeftToUs() const {
  return hasPlayableAvatar && playableAvatar && !playableAvatar->isControlledByPlayer &&
         !playableAvatar->isControlledByBot;
}

void zvViewableAvatarPlinth::ProcessUpdate() {
  if (avatar) avatar->ProcessUpdate();
  if (!IsLeftToUs()) return;
  // A taken stand whose avatar nobody controls any more has been given up, so it opens again
  // before the avatar gets its update from here.
  if (_isSelected) MakeAvailable();
  playableAvatar->ProcessUpdate();
}

void zvViewableAvatarPlinth::ProcessLateUpdate() {
  if (!hasPlayableAvatar) FindPlayableAvatar(profile);
  if (avatar) {
    // Handed over on each pass before the avatar's late update, where the selection controller
    // reads it.
    if (const auto display = SelectionControllerOf(avatar)) display->targetAnimatorPosition = spawnTransform;
    avatar->ProcessLateUpdate();
  }
  if (IsLeftToUs()) playableAvatar->ProcessLateUpdate();
}

}  // namespace game
