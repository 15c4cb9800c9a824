/*
 * Turns input from devices into player slots. While joining is open, each physics step restores
 * saved players once, then watches the shared listeners for a join press and makes a slot for the
 * pad or the keys behind it. Instance() finds the component and runs Init(), which creates those
 * listeners, so the static operations reach the component through it. With one player allowed, the
 * slot shares the universal listener; with more, each slot that joins gets an action set of its
 * own. The late frame settles mouse visibility and pointer capture, and Disabled() ends the device
 * subscription and the capture.
 */
#include "game/players/player_management.h"

#include "engine/input/input.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/singleton.h"
#include "game/players/player.h"
#include "game/players/touch/screen_input.h"
#include "game/save/save_system.h"
#include "game/save/saved_game_mode.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

/// Whether the player's avatar sits where the mouse steers: at the catalogue desk, whose crosshair it moves.
bool SteersWithMouse(const Ref<zvPlayer>& player) {
  // An avatar without a controller manager counts as not steering. The avatar itself must exist,
  // so LateFrame() asks only once hasAvatar() holds.
  const Ref<zvAvatarControllerManager> manager = player->avatar->controllerManager();
  return manager && manager->activeController.Is<zvFAPSDeskAvatarController>();
}

}  // namespace

ZV_DESCRIBE(zvPlayerManagement, "zvPlayers") {
  ZV_FIELDS(playerPrefab, playerLimit, canSpawnPlayers, isPersistent, doPurge, defaultSpawnString);
}

ZV_DESCRIBE(zvPlayerManagementV2, "zvPlayersV2") {}

Ref<zvPlayerManagement> zvPlayerManagement::Instance() {
  Ref<zvPlayerManagement>& cache = CachedManager<zvPlayerManagement>();
  // A manager that was found before is returned without a search. While the cache is empty, each
  // call searches again, and warns again if it finds none.
  if (cache) return cache;
  if (FindManager(cache, {})) {
    cache->Init();
  } else {
    LogWarning("NO PLAYER MANAGEMENT FOUND NEEDS TO BE IN EACH SCENE PLEASE ");
  }
  return cache;
}

void zvPlayerManagement::Init() {
  // A second pass would subscribe to device removal twice and replace the universal listener.
  // Slots that hold the old one would then no longer compare equal to it and would stop counting
  // as universal.
  if (_inited) return;
  if (isPersistent) World::Get().KeepAcrossLoads(Owner());
  MakeListeners();
  _inited = true;
}

void zvPlayerManagement::MakeListeners() {
  LogInfo("MAX PLAYERS :: {}", maxPlayers);
  // With the default `_allowMulti` of false this gives 1, even with a `playerLimit` of 2. The
  // first PhysicsStep() reads the saved setting and may raise it.
  maxPlayers = _allowMulti ? playerLimit : 1;
  LogInfo("MAX PLAYERS aLLOW MULTI:: {}", maxPlayers);
  Input::Get().OnDeviceDetached.Add(this, &Self::OnDeviceDetached);
  keyboardListener = zvPlayerActions::CreateWithKeyboardBindings();
  joystickListener = zvPlayerActions::CreateWithJoystickBindings();
  universalListener = zvPlayerActions::CreateWithDefaultBindings();
  universalListener->AddKeyActions();
}

void zvPlayerManagement::Started() {
  // Asking for the instance also sets it up, if nothing did so earlier. A component that is not
  // the chosen one destroys its whole object, not just itself.
  if (Instance() != this) {
    LogInfo("duplicate instance zvPlayerManagement::{}", World::Get().ActiveScene()->Name());
    Destroy(Owner());
  }
  if (doPurge) PurgePlayers();
}

void zvPlayerManagement::PhysicsStep() {
  // Read on every step, so a changed setting takes effect during play, and before the check below,
  // which depends on `maxPlayers`. A lower limit removes no slots; it only stops new ones.
  ReadMultiPlayerSetting();
  if (_allowMulti && canSpawnPlayers && !zvSceneLoading::IsLoading()) CheckForNewPlayers();
}

void zvPlayerManagement::LateFrame() {
  HandleMouseVisibility();
  // Only the slot that joined by the keys counts here. Without one, or while it has no avatar, the
  // pointer is released.
  const bool looksWithMouse = _keyboardPlayer && _keyboardPlayer->hasAvatar() && !_keyboardPlayer->isRemoved;
  // A layer shown beside what the mouse steers (the desk's picker beside its crosshair) leaves the pointer captured:
  // the keys work the layer, and a free pointer would read no motion.
  const bool pointerFree = !disableMouse && !(looksWithMouse && SteersWithMouse(_keyboardPlayer));
  // Decided anew each frame, so the capture follows when the phone opens or the avatar goes. With
  // `disableMouse` false, the pointer is free in ordinary play but stays captured at the desk.
  Input::SetPointerCaptured(looksWithMouse && !pointerFree && !zvUIDisplay::IsPhoneOpen(_keyboardPlayer));
}

void zvPlayerManagement::Disabled() {
  // Without Init() the listeners are still null and there is no subscription to remove.
  if (!_inited) return;
  Input::Get().OnDeviceDetached.Remove(this, &Self::OnDeviceDetached);
  // The capture belongs to the input system, not to this component, and LateFrame() will not run
  // here to release it.
  Input::SetPointerCaptured(false);
  joystickListener->Destroy();
  universalListener->Destroy();
}

void zvPlayerManagement::ReadMultiPlayerSetting() {
  SetAllowMulti(
      zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, zvSaveSystem::kAllowMultiByDefault));
}

void zvPlayerManagement::SetAllowMulti(bool allow) {
  LogDebug("SET ALLOW MULTI ... {}", allow ? "True" : "False");
  // The flag and the limit change together. The saved setting passes through here on each physics
  // step, so it overrides a value given by another caller.
  _allowMulti = allow;
  maxPlayers = allow ? playerLimit : 1;
}

void zvPlayerManagement::SetAllowSpltscreen(bool allow) {
  LogInfo("set allow split screen {}", allow ? "True" : "False");
  if (const auto self = Instance()) self->SetAllowMulti(allow);
}

void zvPlayerManagement::CheckForNewPlayers() {
  // The exchange sets the flag before loading begins, so the load runs once for this component.
  // HasRoom() is tested first: while the slots are full, the flag stays unset and the load waits
  // for room.
  if (HasRoom() && !std::exchange(_hasCheckedSavedPlayers, true)) LoadSavedPlayers();
  if (!zvSavedGameMode::allowJumpToJoin()) return;
  // Only a newly made slot ends the step. If the pad was already in use, took over a disconnected
  // slot or found no room, the keys still get their turn.
  if (JoinButtonWasPressedOnListener(joystickListener) && JoinWithPad(Input::ActiveDevice())) return;
  if (JoinButtonWasPressedOnListener(keyboardListener)) JoinWithKeyboard();
  // With nobody joined, a touch is enough to start, though CreateKeyboardPlayer() makes a slot
  // only while multi-player is off.
  if (players.IsEmpty() && zvScreenInput::GetInputCount() > 0) CreateKeyboardPlayer();
}

bool zvPlayerManagement::JoinButtonWasPressedOnListener(const std::shared_ptr<zvPlayerActions>& listener) {
  if (!listener) {
    LogInfo("no action s... ");
    return false;
  }
  return listener->Jump.WasPressed() || listener->Collect.WasPressed() || listener->Stand.WasPressed() ||
         listener->Attack.WasPressed();
}

// Tries three things in order: a pad already in use revives its player, a disconnected slot takes
// the pad, and only then is a new slot made. This keeps one pad from filling two slots, and lets a
// returning person reclaim a slot even when there is no room for another. `device` must not be
// empty, as its name is read at once.
bool zvPlayerManagement::JoinWithPad(const Ref<InputDevice>& device) {
  LogDebug("{} joy stick player ... {}", device->Name(), device->Guid());
  if (const auto user = FindPlayerUsingJoystick(device)) {
    LogDebug("THERE WAS NO PLAYER USING THE JOYSTICK ?");
    user->abandoned = false;
    return false;
  }
  for (const auto& player : GetPlayers()) {
    if (!player->disconnected) continue;
    player->ReconnectTo(device);
    return false;
  }
  if (!HasRoom()) return false;
  LogInfo("{}CONNECTING PLAYER  ...", device->Name());
  CreatePlayer(device);
  return true;
}

void zvPlayerManagement::JoinWithKeyboard() {
  LogDebug("JUMP USING A KEYBOARD ? ?");
  if (const auto user = FindPlayerUsingKeyboard()) {
    // Clearing the flag makes the slot count again, both for the player limit and for those
    // waiting for an avatar.
    user->abandoned = false;
    return;
  }
  if (!HasRoom()) return;
  _keyboardPlayer = CreatePlayer(nullptr);
  // CreatePlayer() sets `ownsActions` on its multi-player path, where the slot received joystick
  // bindings that are swapped for keys here. A lone player keeps the shared universal listener,
  // which must not be replaced.
  if (_keyboardPlayer && _keyboardPlayer->ownsActions) {
    _keyboardPlayer->Actions = zvPlayerActions::CreateWithKeyboardBindings();
  }
}

void zvPlayerManagement::OnDeviceDetached(const Ref<InputDevice>& device) {
  // A slot on the universal listener matches every device, so a lone player is told about any pad
  // that goes.
  if (const auto player = FindPlayerUsingJoystick(device)) player->DeviceDisconnected();
}

Ref<zvPlayer> zvPlayerManagement::CreatePlayer(const Ref<InputDevice>& device) {
  const std::string deviceText = device ? device->Label() : "";
  LogInfo("max players {} player created device : {}", maxPlayers, deviceText);
  if (device) LogInfo("player created device id : {}", device->Name());
  // The limit is held against avatars in play, not slots, so the join paths check HasRoom()
  // themselves beforehand. A refused request still marks the first slot as wanting an avatar.
  if (GetActivePlayerCount() >= maxPlayers) {
    if (!players.IsEmpty()) players.First()->requestAvatar = true;
    return nullptr;
  }

  LogInfo("ADDING PLAYER ");
  const Ref<zvPlayer> player = AddSlot();
  // Numbers start at 1 and rise with each slot, so one that was handed out does not come back
  // until PurgePlayers() restarts the count.
  player->identity = _nextPlayer++;
  // A lone player is not tied to `device`, since the universal listener already hears pads, touch
  // and keys.
  if (maxPlayers == 1) {
    GiveUniversalControls(player);
    return player;
  }
  LogInfo("SET PLAYER INPUT DEVICE {}", deviceText);
  player->Actions = zvPlayerActions::CreateWithJoystickBindings();
  player->ownsActions = true;
  // Tying the set to one device keeps two pads from steering each other's avatars.
  // JoinWithKeyboard() passes no device and swaps the set afterwards.
  player->Actions->device = device;
  player->Device = device;
  return player;
}

Ref<zvPlayer> zvPlayerManagement::AddSlot() {
  const auto object = Instantiate(playerPrefab, Owner()->Position(), Owner()->Rotation(), Owner());
  return players.Add(object->Get<zvPlayer>());
}

void zvPlayerManagement::GiveUniversalControls(const Ref<zvPlayer>& player) {
  LogInfo("FORCE UNIVERSAL PLAYER >>");
  player->Actions = universalListener;
  player->GetTouchDevice();
  const auto data = std::make_shared<zvUILayerData>();
  data->player = player;
  if (const auto camera = zvUICameraManager::PlayerUICamera(player)) camera->UpdateUILayer("touchdevice", data);
}

Ref<zvPlayer> zvPlayerManagement::CreateUniversalPlayer() {
  if (!HasRoom()) return nullptr;
  const Ref<zvPlayer> player = AddSlot();
  player->Actions = universalListener;
  player->requestAvatar = true;
  ++_nextPlayer;
  return player;
}

Ref<zvPlayer> zvPlayerManagement::GetUniversalPlayer() {
  const auto self = Instance();
  if (!self) return nullptr;
  // Made on the first request and kept, so later calls return the same player.
  if (!self->_universalPlayer) {
    self->_universalPlayer = SceneObject::Create("universalPlayer", self->Owner())->Add<zvPlayer>();
    self->_universalPlayer->supportsAvatar = false;
    self->_universalPlayer->Actions = self->universalListener;
  }
  return self->_universalPlayer;
}

void zvPlayerManagement::CreateTouchControlPlayer() {
  if (const auto self = Instance()) self->CreatePlayer(nullptr);
}

void zvPlayerManagement::CreateKeyboardPlayer() {
  const auto self = Instance();
  if (!self) return;
  // Without this, a call made before the first PhysicsStep() would go by the default of
  // `_allowMulti` instead of the saved setting.
  self->ReadMultiPlayerSetting();
  LogDebug("IOS create Touch Player");
  if (!self->_allowMulti) self->CreatePlayer(nullptr);
}

Ref<zvPlayer> zvPlayerManagement::CreatePlayerFromGUID(std::string_view guid) {
  const auto self = Instance();
  if (!self || guid == zvPlayer::CONTROLS_NOT_FOUND) return nullptr;
  if (guid == zvPlayer::MOUSE_AND_KEYBOARD) {
    // The universal listener counts as using the keyboard, so this also answers empty once a lone
    // player has it.
    return self->ThereIsNoPlayerUsingKeyboard() ? self->CreatePlayer(nullptr) : nullptr;
  }
  // When nobody holds the touch controls, either kind becomes the lone player. With several
  // players allowed, no slot is made and the lookup finds none. Universal controls get past this
  // point only if a touch player already exists.
  if ((guid == zvPlayer::TOUCH_CONTROLS || guid == zvPlayer::UNIVERSAL_CONTROLS) && !HasTouchPlayer()) {
    CreateKeyboardPlayer();
    return GetTouchPlayer();
  }
  if (guid == zvPlayer::UNIVERSAL_CONTROLS) return self->CreateUniversalPlayer();

  LogError("SEEKING {}", guid);
  for (const auto& device : Input::Devices()) {
    LogError("DEVICES {}", device->Guid());
    if (device->Guid() == guid) return self->CreatePlayer(device);
  }
  return nullptr;
}

void zvPlayerManagement::LoadSavedPlayers() { zvSavedGameMode::ValidateSavedPlayers(); }

void zvPlayerManagement::PurgePlayers() {
  _nextPlayer = 1;
  // The list is emptied before any player is purged, so code that Purge() sets off sees no old
  // slots and cannot change the list being walked.
  for (const auto& player : std::exchange(players, {})) {
    if (player) player->Purge();
  }
}

void zvPlayerManagement::DisableMouse() {
  if (const auto self = Instance()) self->disableMouse = true;
}

void zvPlayerManagement::EnableMouse() {
  if (const auto self = Instance()) self->disableMouse = false;
}

void zvPlayerManagement::HandleMouseVisibility() {
  // This only ever turns visibility on. While the mouse is disabled and somebody has a slot, the
  // value stays as ShowCursor() or HideCursor() left it.
  if (!disableMouse || !HasActivePlayers()) mouseVisible = true;
}

}  // namespace game
