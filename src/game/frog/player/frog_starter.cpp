/*
 * Seats players in beds and keeps a frog going for each seated one. Every frame outside scene
 * loading, Frame matches the lists to the beds, frees the beds of players who left, and hands each
 * eligible player to Serve, which either seats a newcomer or watches for a dead frog and a Jump.
 * The lists beds, frogs and _players share one index, so a bed number finds all three.
 */
#include "game/frog/player/frog_starter.h"

#include "game/core/scenes/scene_loading.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

constexpr std::string_view kTouchLayer = "touchdevice";

}  // namespace

ZV_DESCRIBE(zvFrogStarter, "zvCharacter") { ZV_FIELDS(beds, frogs, frogTemplate); }

// Turns true once a Frame has seated the player; one still waiting for a free bed is not served.
bool zvFrogStarter::Serves(const Ref<zvPlayer>& player) {
  if (!player) return false;
  for (const Ref<zvFrogStarter>& starter : FindAllInScenes<zvFrogStarter>()) {
    if (starter->_players.Contains(player)) return true;
  }
  return false;
}

// Before the first Frame the list of players is empty, so any bed gives null.
Ref<zvPlayer> zvFrogStarter::PlayerOfBed(int bed) const {
  return bed >= 0 && bed < _players.Count() ? _players[bed] : nullptr;
}

void zvFrogStarter::Frame() {
  if (zvSceneLoading::IsLoading()) return;
  _players.Resize(beds.Count());
  frogs.Resize(beds.Count());
  // Only the player's place is cleared. The frog stays in its bed's slot for whoever is seated
  // there next.
  for (Ref<zvPlayer>& player : _players) {
    if (player && (player->IsDoomed() || player->isRemoved)) player = nullptr;
  }
  for (const Ref<zvPlayer>& player : zvPlayerManagement::GetPlayers()) {
    // Serve reads the Jump action without a check, so a player without Actions must not get
    // through.
    if (player && player->supportsAvatar && !player->isRemoved && player->Actions) Serve(player);
  }
}

void zvFrogStarter::Serve(const Ref<zvPlayer>& player) {
  const int bed = _players.IndexOf(player);
  if (bed < 0) {
    const int free = _players.IndexWhere([](const Ref<zvPlayer>& taken) { return !taken; });
    // With all beds taken the player is left unseated and tried again next frame.
    if (free < 0) return;
    _players[free] = player;
    return GiveFrog(free);
  }
  const Ref<zvFrogData>& frog = frogs[bed];
  const bool gone = !frog || frog->IsDoomed();
  if (!gone && !frog->isKilled) return;
  // A frog dead for good takes its player's interface along, touch controls and all: Jump comes back with them.
  if (const auto camera = zvUICameraManager::PlayerUICamera(player); camera && !camera->IsRenderingLayer(kTouchLayer)) {
    auto data = std::make_shared<zvUILayerData>();
    data->player = player;
    camera->UpdateUILayer(std::string(kTouchLayer), data);
  }
  // The press is not stored: one made 4 seconds after the death does nothing, and the player has
  // to press again once 5 have passed. A frog whose body is gone has no such wait.
  if (!player->Actions->Jump.WasPressed()) return;
  if (gone) return GiveFrog(bed);
  if (Clock::Now() - frog->deathTime >= kRespawnSeconds) frog->RespawnPlayer();
}

void zvFrogStarter::GiveFrog(int bed) {
  // A reference into the list, so the frog made below is stored for the bed by the assignment
  // itself.
  Ref<zvFrogData>& frog = frogs[bed];
  if (!frog || frog->IsDoomed()) frog = MakeFrog(bed);
  // The player keeps the bed even when no frog could be made, and a later Jump tries again through
  // Serve.
  if (!frog) return;
  frog->SetPlayer(_players[bed]);
  // A frog handed on from a player who left wakes again, in its bed.
  if (frog->awakenCalled) {
    frog->RespawnPlayer();
  } else {
    frog->AwakenFrog();
  }
}

Ref<zvFrogData> zvFrogStarter::MakeFrog(int bed) {
  const Ref<zvFrogPlacement>& placement = beds[bed];
  if (!frogTemplate || !placement) return nullptr;
  const Ref<SceneObject> made =
      Instantiate(frogTemplate, placement->Owner()->Position(), placement->Owner()->Rotation());
  const auto frog = made ? made->Get<zvFrogData>() : nullptr;
  if (!frog) {
    LogError("The frog template {} has no zvFrogData", frogTemplate->Name());
    // The instance is already in the scene and would stay there as a stray object.
    if (made) Destroy(made);
    return nullptr;
  }
  // Set here, before GiveFrog wakes the frog. A frog already in the list does not pass through
  // here and keeps the placements it has.
  frog->startPlacement = placement;
  frog->veryFirstStartPlacement = placement;
  return frog;
}

}  // namespace game
