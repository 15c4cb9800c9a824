/*
 * Gives avatars to players who have none, either through a row of plinths to browse or directly
 * from the next available avatar. CheckReady picks the way once the managers exist, and the choice
 * stays in _useCharacterSelection. With plinths, PhysicsStep enrols such players in
 * selectionPlayersByPlayer, moves their choice along the row and lets them pick, while LateFrame
 * drops players who left and updates the browsing cameras. Cameras no longer in use wait in
 * spareCameras for the next player. A separate small component places a single avatar under the
 * selection controller.
 */
#include "game/avatar/selection/player_avatar_selection_system.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/entities/playable_avatar_world_location.h"
#include "game/avatar/selection/viewable_avatar_plinth.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/avatar/select_avatar_camera_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/faps/faps_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_interactive_camera.h"
#include "game/ui/ui_layer_data.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvSelectionPlayer, "zvIPACS.selection") {}
ZV_DESCRIBE(zvPlayerAvatarSelectionSystem, "zvIPACS") {
  ZV_FIELDS(cameraPrefab, plinthDefinitions, endPiece, plinthDisplace);
}
ZV_DESCRIBE(zvCharacterSelectionCreation, "zvIPACS.selection") { ZV_FIELDS(avatarPrefab); }

namespace {

constexpr float kLeastBrowsingSeconds = 0.6f;  ///< So that the Jump that joined does not also pick.
constexpr float kStickStep = 0.1f;
constexpr float kDragStep = 1;
// The least time between two steps in the same direction while a drag goes on.
constexpr float kDragRepeatSeconds = 0.2f;
// Taken off the row's total width when the end piece is placed.
constexpr float kDefaultPlinthWidth = 2;
constexpr std::string_view kChooseLayer = "select_avatar";  ///< The Choose button of a player without Jump.

// Both components here wait for all four managers before they create anything.
bool ManagersAreThere() {
  return zvPlayerManagement::IsFound() && zvWRAPSManager::IsFound() && zvFAPSManager::IsFound() &&
         zvAvatarEntityManager::IsFound();
}

bool IsOffered(const zvAvatarPlinthDefinition& definition) { return definition.plinth && definition.profile; }

}  // namespace

// Needs an avatar that is not null. A creature other than a frog becomes a ragdoll and skips the
// spawn position and the cameras; an avatar without an assembler is treated as a frog.
void zvPlayerAvatarSelectionSystem::StartPlaying(const Ref<zvAvatar>& avatar, const Ref<zvPlayer>& player,
                                                 bool fromHome) {
  const auto assembler = avatar->WRAPSAssembler();
  if (assembler && assembler->creatureType != zvCreatureType::FROG) {
    avatar->ActivateWithController("ragdoll_controller");
    return;
  }
  LogInfo("PLAYABLE AVATAR OBJ ID :{}", avatar->Owner()->Name());
  if (fromHome) {
    const Ref<zvAvatarEntity> entity = avatar->avatarEntity();
    const auto home = entity ? zvAvatarEntityManager::GetPlayableWorldLocationByAvatarId(entity->avatarid()) : nullptr;
    // Moves the avatar before its controller is activated, so the controller starts at the spawn
    // position.
    if (home) home->SetToSpawnPosition(avatar);
  }
  avatar->ActivateWithController(avatar->isLimp() ? "ball_projectile_controller" : "walking_controller");
  const auto controllers = avatar->controllerManager();
  if (!controllers) return;
  if (const auto cameras = avatar->cameraManager()) {
    // Has to follow the activation above, since it works on the controller that is active by then.
    cameras->CheckIsPlayerCamera(controllers->activeController, zvAvatarCameraManager::kDefaultCamera);
  }
  if (controllers->activeController) controllers->activeController->SetDefaultCameraController(player);
}

void zvSelectionPlayer::SetSelecting(bool selecting) {
  _selecting = selecting;
  // -1 matches no plinth id, so the plinth no longer counts as looked at, and Browse finds a new
  // one if the player selects again.
  if (!selecting) selectedEntry = -1;
}

void zvPlayerAvatarSelectionSystem::Initialize() { CheckReady(); }

void zvPlayerAvatarSelectionSystem::CheckReady() {
  // Called from Initialize and then from every late frame after loading, until ready is set. From
  // then on the choice between plinths and direct spawning is not made again here.
  if (ready || !ManagersAreThere()) return;
  _useCharacterSelection = zvAvatarEntityManager::GetUseSelectionScreen();
  if (_useCharacterSelection) {
    // The manager's definitions replace the component's own only when there are some.
    if (auto definitions = zvAvatarEntityManager::GetPlinthDefinitions(); !definitions.IsEmpty()) {
      plinthDefinitions = std::move(definitions);
    }
    if (!PlayersLoaded()) {
      // PlayersLoaded clears the flag when no plinth is offered at all. If it is still set, an
      // entity is missing, and returning before ready is set makes LateFrame try again; if it is
      // cleared, the system becomes ready for direct spawning.
      if (_useCharacterSelection) return LogError("PLAYERS NOT LOADED ");
    } else {
      CreatePlinths();
    }
  }
  ready = true;
}

// False has two meanings, told apart by _useCharacterSelection: still set, an offered avatar has
// no entity yet; cleared, no definition has both a plinth and a profile. One missing entity holds
// back the whole row.
bool zvPlayerAvatarSelectionSystem::PlayersLoaded() {
  int counted = 0;
  for (const zvAvatarPlinthDefinition& definition : plinthDefinitions) {
    if (!IsOffered(definition)) continue;
    ++counted;
    if (!zvAvatarEntityManager::EntityExistsByAvatarId(definition.profile->avatarid)) {
      LogError("AVATAR ENTRIITY NOT FOUND  {}", definition.profile->avatarid);
      return false;
    }
  }
  if (counted > 0) return true;
  LogInfo("Invalid character selction bypassing ... ");
  _useCharacterSelection = false;
  return false;
}

void zvPlayerAvatarSelectionSystem::CreatePlinths() {
  if (plinthDefinitions.IsEmpty()) {
    _useCharacterSelection = false;
    return;
  }
  plinths.Clear();
  for (const zvAvatarPlinthDefinition& definition : plinthDefinitions) {
    if (!IsOffered(definition) || !zvAvatarEntityManager::EntityExistsByAvatarId(definition.profile->avatarid)) {
      continue;
    }
    // Each plinth stands at the summed width of those before it. With the total starting at 0,
    // widths of 2, 3 and 2 give offsets of 0, 2 and 5 times plinthDisplace, and the end piece then
    // moves by 7 - 2 = 5.
    const Ref<SceneObject> made = Instantiate(definition.plinth, Owner()->Position() + plinthDisplace * totalDisplace,
                                              Owner()->Rotation(), Owner());
    const Ref<zvViewableAvatarPlinth> plinth = made->Get<zvViewableAvatarPlinth>();
    if (!plinth) {
      LogError("no plinth on {}", definition._name);
      continue;
    }
    plinth->profile = definition.profile;
    totalDisplace += plinth->plinthWidth;
    plinths.Add(plinth);
  }
  if (endPiece)
    endPiece->SetLocalPosition(endPiece->LocalPosition() + plinthDisplace * (totalDisplace - kDefaultPlinthWidth));
}

void zvPlayerAvatarSelectionSystem::GenerateAvatarDisplays() {
  if (std::exchange(avatarsGenerated, true)) return;
  for (int index = 0; index < plinths.Count(); ++index) {
    // The id equals the index in the row. Browse relies on this when it steps by one and clamps to
    // the last index.
    plinths[index]->id = index;
    plinthById.Set(index, plinths[index]);
    plinths[index]->DisplayAvatar();
  }
}

Ref<zvViewableAvatarPlinth> zvPlayerAvatarSelectionSystem::GetNextViewablePlinth() const {
  for (const auto& plinth : plinths) {
    if (!plinth->isViewed()) return plinth;
  }
  // With every plinth viewed, players share the first one. Null means that the row is empty.
  return plinths.IsEmpty() ? nullptr : plinths.First();
}

// An index outside the row falls back to the first plinth, and an empty row gives null.
Ref<zvViewableAvatarPlinth> zvPlayerAvatarSelectionSystem::GetViewData(int view) const {
  if (plinths.HasIndex(view)) return plinths[view];
  return plinths.IsEmpty() ? nullptr : plinths.First();
}

void zvPlayerAvatarSelectionSystem::AddNewSelectionPlayer(const Ref<zvPlayer>& player) {
  const Ref<zvViewableAvatarPlinth> plinth = GetNextViewablePlinth();
  if (!plinth) return;
  Ref<zvSelectAvatarCameraController> camera;
  if (!spareCameras.IsEmpty()) {
    // Reuses a camera from a player who has picked or left before making a new one.
    camera = spareCameras.RemoveAt(0);
  } else if (cameraPrefab && plinth->cameraData.cameraTarget) {
    const Ref<SceneObject> target = plinth->cameraData.cameraTarget;
    // Places the camera viewDist behind the target, looking the same way: for a target at z = 0
    // with its Forward along +z and a distance of 3, at z = -3.
    camera = Instantiate(cameraPrefab, target->Position() - plinth->cameraData.viewDist * target->Forward(),
                         target->Rotation());
  }
  // Without a camera the player is not enrolled, so PhysicsStep comes back here on its next step.
  if (!camera) return LogError("no browsing camera for player {}", player->identity);
  camera->selectionSystem = this;
  player->inSelection = true;
  camera->Activate(nullptr);
  camera->SetPlayer(player);
  camera->SetPlinth(plinth);

  auto selection = std::make_shared<zvSelectionPlayer>();
  selection->player = player;
  selection->playerCamera = camera;
  selection->SetSelecting(true);
  selection->selectedEntry = plinth->id;
  // Starts the wait that a pick has to outlast.
  selection->selectionTime().Restart();
  selectionPlayersByPlayer.Set(player, std::move(selection));
  if (player->touchDevice) {
    if (const auto screen = zvUICameraManager::PlayerUICamera(player)) {
      auto data = std::make_shared<zvUILayerData>();
      data->player = player;
      screen->UpdateUILayer(kChooseLayer, std::move(data));
    }
  }
}

// A refused pick changes nothing in the record, and the player goes on browsing. After a
// successful one the caller must remove the map entry: it still refers to the camera now among the
// spares, and LateFrame would add that camera a second time if the player left. The removal is not
// done here because PhysicsStep calls this while iterating over the map.
bool zvPlayerAvatarSelectionSystem::TryPick(zvSelectionPlayer& selection) {
  const Ref<zvViewableAvatarPlinth> plinth = plinthById.Get(selection.selectedEntry);
  if (!plinth || !plinth->SelectEntry(selection.player)) {
    LogError("Failed request for player");
    return false;
  }
  selection.SetSelecting(false);
  if (const auto screen = zvUICameraManager::PlayerUICamera(selection.player)) screen->RemoveUILayer(kChooseLayer);
  if (const auto camera = selection.playerCamera) {
    camera->Deactivate();
    spareCameras.Add(camera);
  }
  return true;
}

void zvPlayerAvatarSelectionSystem::PlayerSelectRequest(const Ref<zvPlayer>& player) {
  LogInfo("PlayerSelectRequest ... ");
  const auto* found = selectionPlayersByPlayer.Find(player);
  if (!found) return;
  // Holds a share of the record, which stays alive whatever happens to its map entry during the
  // pick.
  const std::shared_ptr<zvSelectionPlayer> selection = *found;
  const float browsed = selection->selectionTime().Seconds();
  // The same limit as for Jump in PhysicsStep, so neither way of picking gets round the wait.
  if (browsed <= kLeastBrowsingSeconds || !selection->selecting()) {
    return LogInfo("Failed request for player not selection or time {}", browsed);
  }
  if (TryPick(*selection)) selectionPlayersByPlayer.Remove(player);
}

void zvPlayerAvatarSelectionSystem::CheckForSpawnPlayer() {
  for (const auto& player : zvPlayerManagement::GetPlayersNoAvatar()) {
    const Ref<zvAvatar> avatar = zvAvatarEntityManager::GetNextAvailablePlayableAvatar();
    if (!avatar) {
      LogError("no avatar found for player request ...");
      // The player still has no avatar, so the next physics step asks for one again.
      continue;
    }
    // Player and avatar are linked both ways before StartPlaying activates a controller and hands
    // it the player.
    player->avatar = avatar;
    avatar->SetPlayer(player);
    player->wasPlaying = true;
    player->lastAvatarInteractionTime = Clock::Now();
    StartPlaying(avatar, player, true);
  }
}

void zvPlayerAvatarSelectionSystem::Frame() {
  if (!ready || !_useCharacterSelection) return;
  for (const auto& plinth : plinths) {
    plinth->UpdateSpotLight();
    plinth->ProcessUpdate();
  }
}

void zvPlayerAvatarSelectionSystem::LateFrame() {
  Base::LateFrame();
  if (isLoading) return;
  CheckReady();
  if (!ready || !_useCharacterSelection) return;
  // A player who leaves while choosing takes its view of the plinths away with it.
  for (const Ref<zvPlayer>& player : selectionPlayersByPlayer.Keys()) {
    if (player && !player->isRemoved) continue;
    // The camera goes back to the spares before the entry is removed, as the entry is where it is
    // looked up.
    if (const auto camera = selectionPlayersByPlayer.Get(player)->playerCamera) {
      camera->Deactivate();
      spareCameras.Add(camera);
    }
    selectionPlayersByPlayer.Remove(player);
  }
  for (const auto& plinth : plinths) plinth->ProcessLateUpdate();
  for (const auto& [player, selection] : selectionPlayersByPlayer) {
    if (selection->selecting() && selection->playerCamera) selection->playerCamera->ProcessLateUpdate();
  }
}

void zvPlayerAvatarSelectionSystem::Browse(zvSelectionPlayer& selection) {
  // After a pick has cleared the entry, a new plinth is needed before there is anything to step
  // from.
  if (selection.selectedEntry < 0) {
    if (const auto next = GetNextViewablePlinth()) selection.selectedEntry = next->id;
  }
  const Ref<zvViewableAvatarPlinth> plinth = plinthById.Get(selection.selectedEntry);
  if (!selection.selecting() || !plinth) return;

  const Ref<zvPlayer> player = selection.player;
  const zvPlayerActions& actions = *player->Actions;
  const float moveX = player->GetPlayerMoveInput().x;
  const auto interactive = zvUICameraManager::PlayerUIInteractiveCamera(player);
  const float drag = interactive ? interactive->GetDragDelta().x : 0;
  // Left and right add up, so both in one step cancel out and the choice stays.
  int direction = 0;
  // A drag to the right pulls the row along, which shows the plinth to the left.
  if (actions.NavigateLeft.WasPressed() || (actions.Left.WasPressed() && moveX < -kStickStep) ||
      (drag > kDragStep && selection.lastLeft().Seconds() > kDragRepeatSeconds)) {
    direction -= 1;
    // Restarts after button steps too, so a drag in the same direction has to wait out
    // kDragRepeatSeconds after them as well.
    selection.lastLeft().Restart();
  }
  if (actions.NavigateRight.WasPressed() || (actions.Right.WasPressed() && moveX > kStickStep) ||
      (drag < -kDragStep && selection.lastRight().Seconds() > kDragRepeatSeconds)) {
    direction += 1;
    selection.lastRight().Restart();
  }
  // The row does not wrap: with 4 plinths, a step right from entry 3 stays at 3. The plinth found
  // above shows that the row is not empty, which keeps the upper bound from falling below 0.
  if (direction != 0) selection.selectedEntry = std::clamp(selection.selectedEntry + direction, 0, plinths.Count() - 1);

  if (const Ref<zvViewableAvatarPlinth> viewed = plinthById.Get(selection.selectedEntry);
      viewed && selection.playerCamera) {
    selection.playerCamera->SetPlinth(viewed);
    selection.playerCamera->ProcessInput(player);
  }
}

void zvPlayerAvatarSelectionSystem::PhysicsStep() {
  if (!ready) return;
  if (!_useCharacterSelection) return CheckForSpawnPlayer();
  // Comes before everything that looks plinths up by id, since it assigns the ids and fills
  // plinthById.
  if (IsEnabled()) GenerateAvatarDisplays();

  for (const auto& plinth : plinths) {
    const bool looked = selectionPlayersByPlayer.Values().IndexWhere(
                            [&](const auto& selection) { return selection->selectedEntry == plinth->id; }) >= 0;
    // Clears views before new players are enrolled below, so a plinth that has just been left can
    // be offered to one of them in the same step.
    if (!looked) plinth->SetIsViewed(false);
  }

  for (const auto& player : zvPlayerManagement::GetPlayersNoAvatar()) {
    const auto* found = selectionPlayersByPlayer.Find(player);
    if (!found) {
      AddNewSelectionPlayer(player);
    } else if (!(*found)->selecting()) {
      (*found)->SetSelecting(true);
      (*found)->selectionTime().Restart();
    }
  }

  // Collects the players who picked, because removing entries inside the loop would change the map
  // while it is being iterated.
  List<Ref<zvPlayer>> picked;
  for (const auto& [player, selection] : selectionPlayersByPlayer) {
    // Browsing goes first, so a direction and Jump pressed in the same step pick the plinth moved
    // to.
    Browse(*selection);
    if (!selection->selecting() || !player->Actions->Jump.WasPressed()) continue;
    if (selection->selectionTime().Seconds() > kLeastBrowsingSeconds && TryPick(*selection)) picked.Add(player);
  }
  for (const auto& player : picked) selectionPlayersByPlayer.Remove(player);
}

Ref<SceneObject> zvCharacterSelectionCreation::spawnTransform() {
  // Falls back to the component's own object when no spawn point is set.
  if (!_spawnTransform) _spawnTransform = Owner();
  return _spawnTransform;
}

void zvCharacterSelectionCreation::LateFrame() {
  if (!isLoading || !ManagersAreThere()) return;
  // Cleared even when the component is disabled, so enabling it later makes no avatar unless
  // isLoading is set again.
  isLoading = false;
  if (IsEnabled()) GenerateAvatarDisplay();
}

void zvCharacterSelectionCreation::GenerateAvatarDisplay() {
  if (!avatarPrefab) return;
  const Ref<SceneObject> body = Instantiate(avatarPrefab, spawnTransform()->Position(), spawnTransform()->Rotation());
  // A prefab without an avatar component gets one here, and Init runs before a controller is
  // activated on it.
  const Ref<zvAvatar> avatar = body->GetOrAdd<zvAvatar>();
  avatar->Init();
  avatar->ActivateWithController("selection_controller");
  avatar->AssignDefaultListeners();
}

}  // namespace game
