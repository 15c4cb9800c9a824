// The half of zvCameraManager that picks the winning cameras and gives them their places on the screen.

#include "engine/render/camera.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/core/platform/device_settings.h"
#include "game/frog/player/frog_manager.h"
#include "game/players/player.h"
#include "game/save/save_system.h"
#include "game/ui/ui_camera_manager.h"

namespace game {
namespace {

// Each rectangle is x, y, width and height as shares of the screen, with y counted from the
// bottom, which is why the upper places start at 0.5.
constexpr Rect kTopLeft{0, 0.5f, 0.5f, 0.5f};
constexpr Rect kTopRight{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Rect kBottomLeft{0, 0, 0.5f, 0.5f};
constexpr Rect kBottomRight{0.5f, 0, 0.5f, 0.5f};
constexpr Rect kTopHalf{0, 0.5f, 1, 0.5f};
constexpr Rect kBottomHalf{0, 0, 1, 0.5f};
constexpr Rect kLeftHalf{0, 0, 0.5f, 1};
constexpr Rect kRightHalf{0.5f, 0, 0.5f, 1};
constexpr Rect kWholeScreen{0, 0, 1, 1};

/// The arena fills the screen, and the players are strips over its upper half, with a gap in the middle.
constexpr Rect kArenaViewports[] = {
    kWholeScreen, {0, 0.5f, 0.2f, 0.5f}, {0.2f, 0.5f, 0.2f, 0.5f}, {0.6f, 0.5f, 0.2f, 0.5f}, {0.8f, 0.5f, 0.2f, 0.5f}};

// BindDisplays pairs the result with the grips in order. With three views the first gets a half
// and the others a quarter each: when horizontal, the top half, bottom left and bottom right. No
// views still yield one rectangle, and more than four yield just four.
std::vector<Rect> SplitViewports(int views, bool horizontal) {
  if (views <= 1) return {kWholeScreen};
  if (views >= 4) return {kTopLeft, kTopRight, kBottomLeft, kBottomRight};
  if (views == 2) return horizontal ? std::vector{kTopHalf, kBottomHalf} : std::vector{kLeftHalf, kRightHalf};
  return horizontal ? std::vector{kTopHalf, kBottomLeft, kBottomRight}
                    : std::vector{kLeftHalf, kTopRight, kBottomRight};
}

List<Ref<zvUICamera>> DrawingUICameras() {
  auto cameras = FindAllInScenes<zvUICamera>();
  cameras.RemoveWhere([](const Ref<zvUICamera>& camera) { return !camera->cam() || !camera->cam()->IsEnabled(); });
  return cameras;
}

}  // namespace

// Rebuilds the views only when the registry has changed or the split has turned. The exchange
// stores the new direction while comparing it with the old, so one turn causes one rebuild.
void zvCameraManager::ResolveCameraOrder() {
  const bool horizontal = zvDeviceSettings::useHorizontalSplit();
  const bool hasTurned = std::exchange(_useHorizontalDivide, horizontal) != horizontal;
  if (_camListDirty || hasTurned) {
    // Merely turning the screen must not blank an interface that no grip claims, such as the loading screen.
    const auto kept = _camListDirty ? List<Ref<zvUICamera>>() : DrawingUICameras();
    // This switches off the interface cameras, so the ones to keep must be collected before it and
    // activated again after it.
    UpdateCameraLists();
    _camListDirty = false;
    _awaitingOrder.Clear();
    for (const Ref<zvUICamera>& camera : kept) camera->Activate();
  }
  // Runs even without a rebuild, so that a display destroyed in the meantime is dropped from the
  // pool and replaced if none is left.
  CheckDefaultCamera(1);
}

void zvCameraManager::UpdateCameraLists() {
  zvUICameraManager::DeactivateAll();
  FileCameras();
  // The list may have shrunk since the spectator was chosen, and ShowWinners uses this index
  // unchecked.
  if (_selectedSpectator >= _spectators.Count()) _selectedSpectator = 0;
  _useFullOverrideCamera = !_overrides.IsEmpty();
  ShowWinners();
  defaultBackground()->SetEnabled(_spectators.IsEmpty() && _overrides.IsEmpty() && _playerCameras.IsEmpty());
}

void zvCameraManager::FileCameras() {
  _spectators.Clear();
  _overrides.Clear();
  _arenas.Clear();
  _playerCameras.Clear();
  for (const int id : _activeCameraComponents.Keys()) {
    const auto camera = _activeCameraComponents.Get(id);
    if (camera && FileCamera(camera)) continue;
    if (camera) camera->DeactivateCamera();
    _activeCameraComponents.Remove(id);
  }
}

bool zvCameraManager::FileCamera(const Ref<zvCameraComponent>& camera) {
  if (camera->cameraType == zvCameraType::SPECTATOR) _spectators.Add(camera);
  if (camera->cameraType == zvCameraType::FULLSCREEN_OVERRIDE) _overrides.Add(camera);
  if (camera->cameraType == zvCameraType::ARENA) _arenas.Add(camera);
  if (!camera->BelongsToPlayer()) return true;

  const Ref<zvPlayer> player = camera->GetPlayer();
  if (!player) return false;
  // An older frog is no hub avatar, yet the slot that drives it plays through this camera.
  const bool playing = player->hasAvatar() || zvDepreciated::zvFrogManager::DrivesLivingFrog(player);
  if (!playing && !player->inSelection) {
    LogInfo("camera has no avatar ??");
    return false;
  }
  // The list comes into being with its first camera, so no player in the map has an empty one, and
  // ShowPlayers can take First() without a test.
  _playerCameras[player].Add(camera);
  return true;
}

void zvCameraManager::ShowWinners() {
  if (!_overrides.IsEmpty()) {
    ShowAlone(_overrides.First(), zvCameraType::FULLSCREEN_OVERRIDE);
  } else if (!_playerCameras.IsEmpty()) {
    ShowPlayers();
  } else if (!_arenas.IsEmpty()) {
    ShowAlone(_arenas.First(), zvCameraType::ARENA);
  } else if (!_spectators.IsEmpty()) {
    ShowAlone(_spectators[_selectedSpectator], zvCameraType::SPECTATOR);
  } else {
    SetCameraTo({});
  }
}

void zvCameraManager::ShowAlone(const Ref<zvCameraComponent>& camera, zvCameraType kind) {
  dominantCameraType = kind;
  const auto grip = camera->GetCurrentGrip();
  if (grip && kind != zvCameraType::FULLSCREEN_OVERRIDE) grip->SetUICamera(zvUICameraManager::SystemUICamera());
  SetCameraTo(grip ? Grips{grip} : Grips{});
}

void zvCameraManager::ShowPlayers() {
  dominantCameraType = zvCameraType::PLAYER;
  Grips grips;
  for (auto& [player, cameras] : _playerCameras) {
    // Each player gets one view at most, from the camera with the highest priority. If that one
    // has no grip, the others are not tried.
    cameras.Sort([](const auto& a, const auto& b) { return a->priority > b->priority; });
    const auto grip = cameras.First()->GetCurrentGrip();
    if (!grip) continue;
    grip->SetUICamera(zvUICameraManager::PlayerUICamera(player));
    grip->currentPlayerId = player->identity;
    grips.Add(grip);
  }
  // The loop above has just written these ids, so the sort must follow it. It settles who gets
  // which place on the screen.
  grips.Sort([](const auto& a, const auto& b) { return a->currentPlayerId < b->currentPlayerId; });

  const auto arena = _arenas.IsEmpty() ? nullptr : _arenas.First()->GetCurrentGrip();
  if (!arena) return SetCameraTo(grips);
  // The first place has the whole-screen viewport and the lowest depth, so the players' strips are
  // drawn over the arena.
  grips.Insert(0, arena);
  SetCameraToVs(grips);
}

void zvCameraManager::SetCameraTo(const Grips& grips) {
  BindDisplays(grips, SplitViewports(grips.Count(), _useHorizontalDivide));
}

void zvCameraManager::SetCameraToVs(const Grips& grips) { BindDisplays(grips, kArenaViewports); }

void zvCameraManager::BindDisplays(const Grips& grips, std::span<const Rect> viewports) {
  // Grips beyond the last viewport get no display: an arena with five players makes six grips for
  // five places, so the last player is left out.
  const int views = std::min(grips.Count(), static_cast<int>(viewports.size()));
  CheckDefaultCamera(views);
  // Walks the pool and not the grips, because CheckDefaultCamera may have failed to make enough
  // displays. Surplus displays are switched off but kept for later.
  for (int slot = 0; slot < _cameraDisplays.Count(); ++slot) {
    const auto display = _cameraDisplays[slot];
    if (slot >= views) {
      display->DisableCamera();
      continue;
    }
    grips[slot]->AddDisplay(display);
    display->EnableCamera();
    display->GetCamera()->viewport = viewports[slot];
    grips[slot]->UpdateUI();
  }
}

void zvCameraManager::CheckDefaultCamera(int requiredCams) {
  // On the first call, displays that were already in the scenes are destroyed, so that the pool
  // holds just those made here.
  if (!std::exchange(_hasDisplayPool, true)) {
    for (const auto& stray : FindAllInScenes<zvCameraDisplay>()) Destroy(stray->Owner());
  }
  _cameraDisplays.RemoveWhere([](const auto& display) { return !display; });
  LoadCameraPrefabs();
  ChooseCameraTemplate();
  while (_cameraDisplays.Count() < requiredCams) {
    if (MakeDisplay()) continue;
    LogWarning("zvCameraManager WARNING::failed to create a camera Instance");
    return;
  }
}

void zvCameraManager::LoadCameraPrefabs() {
  if (!_cameraPrefabsByName.IsEmpty()) return;
  for (const zvCameraEntry& entry : cameraResourceEntries) _cameraPrefabsByName.TryAdd(entry.cameraType, entry.source);
}

Ref<SceneObject> zvCameraManager::GetCameraPrefab(std::string_view name) {
  const auto manager = Instance();
  manager->LoadCameraPrefabs();
  return manager->_cameraPrefabsByName.Get(name, manager->_cameraPrefabsByName.Get("standard"));
}

void zvCameraManager::ChooseCameraTemplate() {
  const auto prefer = [&](std::string_view name) {
    const bool exists = _cameraPrefabsByName.Contains(name);
    if (exists) _cameraTypeString = name;
    return exists;
  };
  const bool waves = zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_NERRO, true);
  const bool deferred = zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_USE_DEFERRED, false);
  // A step replaces the name only if such a template exists. With waves off and deferred on, the
  // name goes from standard_no_nerro through standard_deferred to standard_deferred_no_nerro;
  // without a deferred template it stays at the first.
  if (!waves) prefer("standard_no_nerro");
  if (deferred && prefer("standard_deferred") && !waves) prefer("standard_deferred_no_nerro");
}

bool zvCameraManager::MakeDisplay() {
  // Each view, with its far and near cameras, is drawn over the views before it.
  constexpr float kDepthsPerDisplay = 3;

  const auto source = GetCameraPrefab(_cameraTypeString);
  if (!source) return false;
  const auto place = defaultCameraLocation ? defaultCameraLocation : Owner();
  const auto made = Instantiate(source, place->Position(), place->Rotation());
  made->SetName(fmt::format("defaultCameraDisplay_{}", _cameraDisplays.Count() + 1));
  const auto display = made->GetInChildren<zvCameraDisplay>();
  if (!display) {
    Destroy(made);
    return false;
  }
  // Must come before Add, because the count is the number of displays before this one: the first
  // adds 0, the third adds 6. The step of 3 leaves room for a far camera one below and a near
  // camera one above.
  display->GetCamera()->depth += kDepthsPerDisplay * static_cast<float>(_cameraDisplays.Count());
  _cameraDisplays.Add(display);
  return true;
}

// Made on first use and left disabled; UpdateCameraLists decides whether it is seen.
Ref<Camera> zvCameraManager::defaultBackground() {
  if (_defaultBackground) return _defaultBackground;
  _defaultBackground = SceneObject::Create("bgCamera")->Add<Camera>();
  _defaultBackground->clearMode = ClearMode::Color;
  _defaultBackground->backgroundColor = kWhite;
  _defaultBackground->SetEnabled(false);
  return _defaultBackground;
}

}  // namespace game
