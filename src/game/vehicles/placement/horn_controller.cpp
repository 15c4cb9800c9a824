/*
 * Checks the driver's stick and Attack in each controlled physics step and, at most once per
 * hornInterval, plays the profile's clips and sends nearby NPCs a fright. Taking control stores
 * the frog and back-dates lastHorn; SendInput then sets the pitch in pit before SoundHorn reads
 * it. SoundHorn can also be called by itself, and then uses the last pitch and no interval.
 */
#include "game/vehicles/placement/horn_controller.h"

#include "engine/physics/wheel_collider.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/town/npc_event_manager.h"
#include "game/players/player.h"
#include "game/vehicles/systems/horn_manager.h"

namespace game {

ZV_DESCRIBE(zvHornController, "zvVehicleV2") {
  ZV_FIELDS(followCamera, checkIfGrounded, wheels, deleteOnComplete, lastHorn, hornInterval, hornProfile, pitchMin,
            pitchMax, hostFrog, pit);
  ZV_OPERATIONS(DeactivateControls, SoundHorn);
}

void zvHornController::ActivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) {
  Base::ActivatePlayerControl(frog, placement);
  if (checkIfGrounded) wheels = GetAllInChildren<WheelCollider>(Inactive::Include);
  // Back-dated by one interval, so the first press needs no wait.
  lastHorn = Clock::Now() - hornInterval;
  followCamera = frog ? frog->GetFollowCamera() : nullptr;
  _activeFrog = frog;
}

void zvHornController::DeactivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) {
  Base::DeactivatePlayerControl(frog, placement);
  isControlled = false;
  if (deleteOnComplete) Destroy(Owner());
}

void zvHornController::PhysicsStep() {
  if (isControlled) SendInput();
}

void zvHornController::SendInput() {
  if (!player) return;
  const float now = Clock::Now();
  // A press that comes too early is dropped, not kept for later, and the pitch isn't updated
  // either.
  if (now - lastHorn < hornInterval) return;
  const float stick = player->Actions->Move.Value().y;
  // With the default range, stick -1 gives 0.8, 0 gives 1.0 and 1 gives 1.2.
  pit = pitchMin + Clamp01((stick + 1) * 0.5f) * (pitchMax - pitchMin);
  if (player->Actions->Attack.WasPressed()) {
    SoundHorn();
    lastHorn = now;
  }
}

void zvHornController::SoundHorn() {
  // A horn that a car adds to itself has no host in the scene data: it sounds where its driver is.
  const Ref<zvFrogPlayer> frog = hostFrog ? Ref<zvFrogPlayer>(hostFrog) : _activeFrog;
  if (!frog || frog->IsDoomed()) return;
  const Vec3 location = frog->GetLocation();
  if (const auto manager = zvHornManager::GetInstance()) {
    for (const auto& clip : manager->GetHorn(hornProfile)) {
      zvMusicChannelManager::SoundPlayOneTimeSpace(location, clip, 1, pit);
    }
  }
  // Sent even when no horn manager or clip was found.
  if (const auto npcs = zvNPCEventManager::GetInstance()) {
    npcs->NPCEvent(zvNPCEventSource::GUNIMPACT, location, kFearRadius, kFearSafeDistance, kFearSeconds);
  }
}

}  // namespace game
