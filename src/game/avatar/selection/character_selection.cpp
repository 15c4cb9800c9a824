/*
 * Runs the party selection room: the seats where players try on costumes and get ready, the counts
 * over the plinths, and the camera that follows those counts. A seat stores presses in its input
 * record in ProcessInput and shows their effect in ProcessUpdate, frame by frame. The manager
 * keeps no state for the room but derives it on request from the active players and the plinths.
 * Once loading is over, the camera controller asks for that state every late frame, flies to its
 * viewpoint when it differs from currentState, and opens the matching screen on arrival.
 */
#include "game/avatar/selection/character_selection.h"

#include "engine/animation/animator.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controllables.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/core/scenes/scene_loading.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/menus/character_select_settings.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_interactive_camera.h"
#include "game/wraps/costumes/character_select_costume_data.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvCharacterSelectionAvatarController, "zvIPACS") {
  ZV_FIELDS(ANIMATOR_READY, ANIMATOR_CHANGE, plinthSound, costumeData, lightGizmo);
}
ZV_DESCRIBE(zvCharacterSelectionPlacement, "zvCharacter.selection") {
  ZV_FIELDS(plinthMaterial, glowMaterial, plinthRenderer, glowRenderer, controller);
  ZV_OPERATIONS(UpdateMaterials);
}
ZV_DESCRIBE(zvCharacterSelectionPlacementData, "zvCharacter.selection") { ZV_FIELDS(name, placement); }
ZV_DESCRIBE(zvCharacterSelectionPlacements, "zvCharacter.selection") { ZV_FIELDS(selectionPlacements); }
ZV_DESCRIBE(zvCharacterSelectionManager, "zvCharacter.selection") {}
ZV_DESCRIBE(zvCharacterSelectionCameraTargetLocation, "zvCharacter.selection") { ZV_FIELDS(state, t); }
ZV_DESCRIBE(zvCharacterSelectionCameraController, "zvCharacter.selection") {
  ZV_FIELDS(targets, defaultState, defaultUIScreen, switchInterval, switchTweenMode);
}

// The seat

void zvCharacterSelectionAvatarController::SetBeam(std::string_view expression) {
  if (lightGizmo) lightGizmo->SetExpression(expression);
}

void zvCharacterSelectionAvatarController::Release() { Base::Release(); }

void zvCharacterSelectionAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  // In place of the seat's own activation: the frog keeps its props and its animator as they are.
  if (!plinthSound) plinthSound = Get<zvPlinthSoundAvatarControllable>();
  // Clears the turn and the lift left by the seat's last occupant, together with _lift below.
  if (seatedAnimatorPosition) seatedAnimatorPosition->SetLocalPose(kZero, kIdentity);
  _lift = 0;
  const Ref<zvWRAPSAssembler> assembler = avatar ? avatar->WRAPSAssembler() : nullptr;
  // Recorded before the costume data gets the avatar, so that clothes changed from there on stay
  // out of the list that DeactivateControls puts back. Without an assembler the list is empty.
  backupClothes = assembler ? assembler->GetCurrentClothes() : List<std::string>{};
  if (costumeData) costumeData->ActivateAvatar(avatar);
  SetBeam("choose");
}

void zvCharacterSelectionAvatarController::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  if (const Ref<zvWRAPSAssembler> assembler = avatar ? avatar->WRAPSAssembler() : nullptr) {
    assembler->ReplaceAllItems(backupClothes);
  }
  SetBeam("minimized");
}

void zvCharacterSelectionAvatarController::Unsubscribe() {
  // The reset comes before the animator is written, so that the rig receives ready as false
  // instead of the leaving player's last value.
  _input.Reset();
  _spin = 0;
  if (const Ref<Animator> animator = RigAnimator()) {
    animator->SetBool(ANIMATOR_READY, _input.ready);
    animator->SetBool(ANIMATOR_CHANGE, hasChanged);
  }
  Base::Unsubscribe();
}

void zvCharacterSelectionAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  if (!player) return;
  const zvPlayerActions& actions = *player->Actions;
  // The stopwatch and the sound start only on the change to ready. A second press while ready
  // would otherwise restart readyTime and make Lift begin again from the plinth.
  if (actions.CharacterSelectReady.WasPressed()) {
    if (!_input.ready) {
      readyTime().Restart();
      if (plinthSound) plinthSound->PlayActivate();
    }
    _input.ready = true;
  }
  // Back works in two stages: the first press withdraws ready, and a press while not ready asks to
  // leave. It is ignored while the settings board takes input, so closing something there does not
  // also unready the player.
  if (actions.CharacterSelectBack.WasPressed() && !zvCharacterSelectionManager::SettingsActive()) {
    if (_input.ready) {
      if (plinthSound) plinthSound->PlayDeactivate();
      chooseTime().Restart();
    } else {
      _input.exit = true;
    }
    _input.ready = false;
  }
  // The step waits here until UpdateCostumeDisplay takes it. A later press replaces an earlier one
  // instead of adding to it, and with both pressed in one step the right wins.
  if (actions.CharacterSelectLeft.WasPressed()) _input.change = -1;
  if (actions.CharacterSelectRight.WasPressed()) _input.change = 1;
  _spin = actions.CharacterSpin.Value();
  if (actions.Menu.WasPressed()) _input.exit = true;
}

// Changes only the yaw of the seated rig. A positive spin lowers the angle: at 1 for 0.02 s it
// takes off 3 degrees, so 1 becomes -2 and wraps to 358.
void zvCharacterSelectionAvatarController::Spin(float spin, float deltaTime) {
  if (!seatedAnimatorPosition) return;
  Vec3 euler = seatedAnimatorPosition->LocalEuler();
  if (spin != 0) {
    euler.y = Repeat(euler.y - kSpinDegreesPerSecond * spin * deltaTime, 360);
  } else {
    float yaw = Repeat(euler.y, 360);
    // Maps the yaw to -180..180 so that the turn back takes the shorter way: 350 becomes -10 and
    // then -9.8, where scaling 350 itself would swing the frog almost all the way round.
    if (yaw > 180) yaw -= 360;
    euler.y = yaw * kSpinReturnPerFrame;
  }
  seatedAnimatorPosition->SetLocalEuler(euler);
}

void zvCharacterSelectionAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  // Goes before UpdateAnimator, so that a costume step sets hasChanged in time for the animator to
  // see it in the same frame.
  UpdateCostumeDisplay(avatar);
  UpdateAnimator();
  // Input comes in physics steps; the turn, and the turning back, go by frames.
  Spin(_spin, Clock::Delta());
  Base::ProcessUpdate(avatar);
  SetBeam(_input.ready ? "ready" : "choose");
  Lift();
}

void zvCharacterSelectionAvatarController::Lift() {
  if (_input.ready) {
    // The time is capped at kReadyLiftSeconds, so the frog stays at the end of the curve for as
    // long as its player is ready.
    _lift = zvTween::InBack(std::min(readyTime().Seconds(), kReadyLiftSeconds) / kReadyLiftSeconds, 0, kReadyLift);
  } else {
    // Shrinks by frames, not by time: from 1 the lift goes to 0.8, 0.64 and so on, and drops to
    // 0.01 or less on the 21st frame, where it becomes exactly 0.
    _lift *= kLowerPerFrame;
    if (_lift <= kLowerSnap) _lift = 0;
  }
  if (seatedAnimatorPosition) seatedAnimatorPosition->SetLocalPosition(Vec3(0, _lift, 0));
}

void zvCharacterSelectionAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessLateUpdate(avatar);
}

void zvCharacterSelectionAvatarController::UpdateCostumeDisplay(const Ref<zvAvatar>& avatar) {
  if (_input.change == 0 || _input.ready) return;
  changeTime().Restart();
  hasChanged = true;
  if (costumeData) {
    if (_input.change < 0) {
      costumeData->ChangeToPreviousCostume(avatar);
    } else {
      costumeData->ChangeToNextCostume(avatar);
    }
  }
  // Taking the step off the record makes one press change one costume; left in place it would
  // repeat every frame.
  _input.change = 0;
}

void zvCharacterSelectionAvatarController::UpdateAnimator() {
  const Ref<Animator> animator = RigAnimator();
  if (!animator) return;
  animator->SetBool(ANIMATOR_READY, _input.ready);
  animator->SetBool(ANIMATOR_CHANGE, hasChanged);
  // Checked after the flag has been written, so the animator gets true at least once even when a
  // single frame lasts longer than kChangeShownSeconds. The next call then writes false.
  if (changeTime().Seconds() > kChangeShownSeconds) hasChanged = false;
}

// The plinths

bool zvCharacterSelectionPlacement::isChoosing() const { return controller && !controller->available(); }

bool zvCharacterSelectionPlacement::isReady() const { return controller && controller->CharacterIsReady(); }

void zvCharacterSelectionPlacement::UpdateMaterials() {
  if (plinthRenderer) plinthRenderer->SetSharedMaterial(plinthMaterial);
  if (glowRenderer) glowRenderer->SetSharedMaterial(glowMaterial);
}

int zvCharacterSelectionPlacements::choosingCount() const {
  int count = 0;
  for (const zvCharacterSelectionPlacementData& entry : selectionPlacements) {
    if (entry.placement && entry.placement->isChoosing()) ++count;
  }
  return count;
}

int zvCharacterSelectionPlacements::readyCount() const {
  int count = 0;
  for (const zvCharacterSelectionPlacementData& entry : selectionPlacements) {
    if (entry.placement && entry.placement->isReady()) ++count;
  }
  return count;
}

// The manager

Ref<zvCharacterSelectionPlacements> zvCharacterSelectionManager::placements() {
  if (!_placements) _placements = FindInScenes<zvCharacterSelectionPlacements>();
  return _placements;
}

int zvCharacterSelectionManager::playersChoosing() {
  const Ref<zvCharacterSelectionPlacements> placements = Instance()->placements();
  return placements ? placements->choosingCount() : 0;
}

int zvCharacterSelectionManager::playersReady() {
  const Ref<zvCharacterSelectionPlacements> placements = Instance()->placements();
  return placements ? placements->readyCount() : 0;
}

// SCENARIOS is tested before CHOOSE because a full, ready room satisfies both. With 2 active and 2
// choosing, 2 ready gives SCENARIOS and 1 ready gives CHOOSE; with only 1 choosing it is EMPTY. A
// lone player who is ready stays in CHOOSE, as SCENARIOS needs more than one.
zvCharacterSelectionState zvCharacterSelectionManager::StateFor(int activePlayers, int choosing, int ready) {
  using enum zvCharacterSelectionState;
  if (activePlayers < 1 || choosing < 1) return EMPTY;
  if (ready == activePlayers && ready > 1) return SCENARIOS;
  return choosing == activePlayers ? CHOOSE : EMPTY;
}

zvCharacterSelectionState zvCharacterSelectionManager::GetSelectionState() {
  return StateFor(zvPlayerManagement::GetActivePlayerCount(), playersChoosing(), playersReady());
}

bool zvCharacterSelectionManager::SettingsActive() {
  const Ref<zvUIInteractiveCamera> arena = zvUICameraManager::ArenaUIInteractiveCamera();
  return arena && arena->IsActive();
}

// The camera

void zvCharacterSelectionCameraController::LateFrame() {
  if (zvSceneLoading::IsLoading()) return;
  Init();
  CheckSelectionState();
  // A lone player in CHOOSE keeps the join screen, so a second one can still see how to join.
  if (currentState != zvCharacterSelectionState::EMPTY && zvPlayerManagement::GetActivePlayerCount() > 1) {
    zvUICameraManager::HideSystemScreen(defaultUIScreen);
  }
}

void zvCharacterSelectionCameraController::Init() {
  if (std::exchange(inited, true)) return;
  for (const zvCharacterSelectionCameraTargetLocation& target : targets) {
    targetsByState.TryAdd(target.state, target);
  }
  // Needs the map filled above, since SetToState looks its viewpoint up there.
  SetToState(defaultState, /*immediate=*/true);
}

void zvCharacterSelectionCameraController::CheckSelectionState() {
  const zvCharacterSelectionState state = zvCharacterSelectionManager::GetSelectionState();
  // currentState changes at take-off, so a flight under way is not started again every frame. Each
  // state the manager can derive needs a target with its t set; without one the request is logged
  // and repeated every late frame.
  if (state != currentState) SetToState(state, /*immediate=*/false);
}

void zvCharacterSelectionCameraController::Snap(const zvCharacterSelectionCameraTargetLocation& target) {
  if (target.t) Owner()->SetPose(target.t->Position(), target.t->Rotation());
}

void zvCharacterSelectionCameraController::SetToState(zvCharacterSelectionState newState, bool immediate) {
  const zvCharacterSelectionCameraTargetLocation* target = targetsByState.Find(newState);
  if (!target || !target->t) return LogError("zvCharacterSelectionCameraController :: Incorect State requested");
  const zvCharacterSelectionState oldState = currentState;
  previousState = currentState;
  if (immediate) {
    currentState = newState;
    Snap(*target);
    DepartState(newState);
    ArriveAtState(newState);
    return;
  }
  animating = true;
  switchTime().Restart();
  // Starts from where the camera is now, not from the old viewpoint, so a change of state in
  // mid-flight causes no jump.
  startLocation = Owner()->Position();
  startRotation = Owner()->Rotation();
  currentState = newState;
  using enum zvCharacterSelectionState;
  delay = oldState == CHOOSE && newState == SCENARIOS ? kScenariosDelay : 0;
  const zvCharacterSelectionCameraTargetLocation* from = targetsByState.Find(oldState);
  const float span = from && from->t ? Distance(from->t->Position(), target->t->Position()) : 0;
  // Scales the flight to the distance left. With viewpoints 10 apart and the camera 4 from its
  // target the factor is 0.4, which makes 0.2 s of a 0.5 s interval. Without a usable old
  // viewpoint, or with both in one place, it is 1.
  animationDistanceFactor = span > 0 ? Distance(startLocation, target->t->Position()) / span : 1;
  if (!listening) StartAnimation();
  DepartState(newState);
}

void zvCharacterSelectionCameraController::UpdateAnimation(const zvAutoAnimationData& /*data*/) {
  if (!animating) return;
  const float elapsed = switchTime().Seconds();
  if (elapsed < delay) return;
  const zvCharacterSelectionCameraTargetLocation* target = targetsByState.Find(currentState);
  if (!target || !target->t) return;
  const float flight = FlightSeconds();
  // The wait is taken off first, so t starts at 0 when the camera begins to move. A flight of zero
  // length counts as finished, which also avoids dividing by zero.
  const float t = flight > 0 ? (elapsed - delay) / flight : 1;
  if (t >= 1) {
    Snap(*target);
    animating = false;
    EndAnimation();
    ArriveAtState(currentState);
    return;
  }
  const float eased = zvTween::Float(t, switchTweenMode);
  // A linear blend of two unit quaternions is in general shorter than a unit, so it is normalized
  // before it serves as a rotation.
  Owner()->SetPose(Lerp(startLocation, target->t->Position(), eased),
                   Normalized(Lerp(startRotation, target->t->Rotation(), eased)));
}

void zvCharacterSelectionCameraController::DepartState(zvCharacterSelectionState state) {
  using enum zvCharacterSelectionState;
  // Takes the state being entered. Without a settings layer there is nothing to undo, because
  // ArriveAtState stores it before it turns on the raycaster and the mouse.
  if ((state != EMPTY && state != CHOOSE) || !characterVSModeSettingsLayer) return;
  if (const Ref<zvUIInteractiveCamera> arena = zvUICameraManager::ArenaUIInteractiveCamera()) {
    arena->DeactivateRaycaster();
  }
  zvPlayerManagement::DisableMouse();
}

void zvCharacterSelectionCameraController::ArriveAtState(zvCharacterSelectionState state) {
  using enum zvCharacterSelectionState;
  if (state == EMPTY) return zvUICameraManager::OpenSystemScreen(defaultUIScreen);
  if (state != SCENARIOS) return;
  if (!characterVSModeSettingsLayer) characterVSModeSettingsLayer = FindInScenes<zvUICharacterVSModeSettings>();
  if (!characterVSModeSettingsLayer) return;
  auto data = MakeLayerData<vzvUICharacterVSModeSettingsLayerData>(zvPlayerManagement::GetUniversalPlayer());
  data->displayState = currentState;
  // The board gets its data before its raycaster and the mouse are turned on, so it does not take
  // clicks while showing an earlier state.
  characterVSModeSettingsLayer->UpdateLayerData(data);
  if (const Ref<zvUIInteractiveCamera> arena = zvUICameraManager::ArenaUIInteractiveCamera()) {
    arena->ActivateWithRaycaster(characterVSModeSettingsLayer->graphicRaycaster());
  }
  zvPlayerManagement::EnableMouse();
}

}  // namespace game
