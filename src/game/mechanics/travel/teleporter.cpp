/*
 * Carries a frog from one placement to another, either through an animated pair of pads or through
 * trigger volumes. Activating the sending pad starts a routine that waits out the send, releases
 * the frog, has the target hold it, waits again and lets it go. Meanwhile the frame update poses
 * the pads from the phase name and start time that the routine shares with it. The two triggers
 * need no animation: each starts a short routine that waits, then asks a placement to hold the
 * frog, and ignores further entries until that is done.
 */
#include "game/mechanics/travel/teleporter.h"

#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_scan.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/players/player_management.h"
#include "game/players/player_spawn_set.h"

namespace game {

ZV_DESCRIBE(zvTeleporter, "zvMechanics") {
  ZV_FIELDS(target, senderPlaceHolder, senderHips, receiverPlaceHolder, receiverHips, updateState, sendTime,
            receiveTime, rise, pump, inParticle, outParticle, sendAudio, targetSpawnPosition);
  ZV_OPERATIONS(IsTeleporting);
}
ZV_DESCRIBE(zvFrogTeleportTrigger, "zvMechanics") { ZV_FIELDS(target, allowNPCAccess, isImmediate, delayAction); }
ZV_DESCRIBE(zvFrogMultiTeleportTrigger, "zvMechanics") {
  ZV_FIELDS(targets, allowNPCAccess, isImmediate, delayAction, outfit, flushSound);
  ZV_OPERATIONS(PlaySound);
}

namespace {

constexpr float kBusySeconds = 5;

/// Raises a pad's moving part by `share` of `rise` over its rest height, and pushes its hips back by `share` of `pump`.
void Pose(const Ref<SceneObject>& placeHolder, float restHeight, const Ref<SceneObject>& hips, const Vec3& restHips,
          float share, float rise, float pump) {
  if (placeHolder) {
    const Vec3 at = placeHolder->Position();
    placeHolder->SetPosition({at.x, restHeight + share * rise, at.z});
  }
  if (hips) hips->SetLocalPosition(restHips - Vec3(0, 0, share * pump));
}

}  // namespace

// The teleporter.

void zvTeleporter::Started() {
  // The rest poses must be taken before the first animation, because every later pose is measured
  // from them.
  lastTeleportTime = Clock::Now();
  if (senderPlaceHolder) startHeightS = senderPlaceHolder->Position().y;
  if (receiverPlaceHolder) startHeightR = receiverPlaceHolder->Position().y;
  if (senderHips) startPositionS = senderHips->LocalPosition();
  if (receiverHips) startPositionR = receiverHips->LocalPosition();
}

// This only answers a query; inProcess decides whether an activation starts a run. With the
// default times a run lasts about 1.2 s, so the pad still reports busy for some 3.8 s after it.
bool zvTeleporter::IsTeleporting() const { return Clock::Now() - lastTeleportTime < kBusySeconds; }

void zvTeleporter::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) {
  lastTeleportTime = Clock::Now();
  LogInfo("ActivatePlayerControl");
  LogInfo("ActivatePlayerControl {}", hostPlacement ? hostPlacement->Owner()->Name() : std::string("none"));
  timeMarker = Clock::Now();
  isControlled = true;
  // The explicit spawn position wins, then one on the host placement; with neither, the player's
  // respawn point is left as it was.
  Ref<zvPlayerSpawnPosition> respawn = targetSpawnPosition;
  if (!respawn && hostPlacement) respawn = hostPlacement->Get<zvPlayerSpawnPosition>();
  if (respawn && hostFrog) zvPlayerManagement::SetPlayerNextSpawnPosition(hostFrog->playerNum(), respawn);
  if (!inProcess) Start(TeleportProcess(hostFrog, hostPlacement));
}

// The run releases its host halfway through, and a release can lead back here. Clearing
// isControlled at that point would stop the receiving pad's animation, so the routine clears it at
// its end.
void zvTeleporter::DeactivatePlayerControl(const Ref<zvFrogPlayer>& /*hostFrog*/,
                                           const Ref<zvFrogPlacement>& /*hostPlacement*/) {
  LogInfo("HERE IS THE DECTIVATION PROCESS");
}

Routine zvTeleporter::TeleportProcess(Ref<zvFrogPlayer> frog, Ref<zvFrogPlacement> host) {
  const float began = Clock::Now();
  inProcess = true;
  if (frog) frog->startPlacement = host;
  updateState = "send";
  if (inParticle) inParticle->Play();
  if (outParticle) outParticle->Play();
  LogDebug("teleport sending at {} s", Clock::Now() - began);
  co_await Seconds(sendTime);

  // The sending placement lets go before the target takes hold. The phase name and its start time
  // change with no wait between them, so the frame update does not measure the new phase from the
  // old start.
  if (frog) frog->DropFrogs();
  if (host) host->Release();
  if (target && frog) target->StartHold(frog, /*immediate=*/true);
  timeMarker = Clock::Now();
  updateState = "receive";
  LogDebug("teleport receiving at {} s", Clock::Now() - began);
  co_await Seconds(receiveTime);

  if (target) target->Release();
  isControlled = false;
  inProcess = false;
  LogDebug("teleport done at {} s", Clock::Now() - began);
}

void zvTeleporter::Frame() {
  if (!isControlled) return;
  const float since = Clock::Now() - timeMarker;
  if (updateState == "send") {
    const float share = std::min(since / sendTime, 1.0f);
    Pose(senderPlaceHolder, startHeightS, senderHips, startPositionS, share, rise, pump);
  } else if (updateState == "receive") {
    // The share runs backwards here, so the pad sinks: 0.05 s into a 0.2 s receive it is 1 - 0.25
    // = 0.75, or 0.45 above rest with a rise of 0.6.
    const float share = 1 - std::min(since / receiveTime, 1.0f);
    Pose(receiverPlaceHolder, startHeightR, receiverHips, startPositionR, share, rise, pump);
  }
}

// The single trigger.

void zvFrogTeleportTrigger::TriggerBegan(const Ref<Collider>& other) {
  if (inUse || !other || !other->AttachedBody()) return;
  const std::string& tag = other->Owner()->Tag();
  if (tag != "PlayerController" && tag != "PlayerLimb") return;
  // Set before the routine starts, so other limbs of the same frog entering during the wait do not
  // start a second one. Those entries are dropped, not queued.
  inUse = true;
  Start(Place(other->Owner()));
}

Routine zvFrogTeleportTrigger::Place(Ref<SceneObject> part) {
  // The frog is looked up before the wait; if none is found, the routine still runs on to clear
  // inUse, without which the trigger would stay shut.
  const Ref<zvFrogData> frog = part ? zvDepreciated::zvScan::GetFrogData(part) : nullptr;
  if (delayAction > 0) co_await Seconds(delayAction);
  if (target && frog) target->StartHold(frog, isImmediate);
  inUse = false;
}

// The multi trigger.

void zvFrogMultiTeleportTrigger::TriggerBegan(const Ref<Collider>& other) {
  if (inUse || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body || !zvLimbDetection::IsPlayerBody(body)) return;
  inUse = true;
  Start(Place(zvLimbDetection::GetFrogPlayer(body)));
}

Routine zvFrogMultiTeleportTrigger::Place(Ref<zvFrogData> frog) {
  if (delayAction > 0) co_await Seconds(delayAction);
  // The placement is drawn after the wait, and the empty check comes first because an empty list
  // has no index to draw.
  const Ref<zvFrogPlacement> chosen = targets.IsEmpty() ? nullptr : targets[RandomRange(0, targets.Count())];
  // The outfit is set and saved under the player's number before the hold, even when there is no
  // placement to go to.
  if (!outfit.IsEmpty() && frog) {
    const std::string& name = outfit[RandomRange(0, outfit.Count())];
    zvCostumeManager::SetOutfitByName(name, frog->playerNum());
    zvCostumeManager::SaveCharacter(frog->playerNum());
  }
  if (chosen && frog) chosen->StartHold(frog, isImmediate);
  inUse = false;
}

// The placing routine does not call this; it is listed as an operation, and stays silent without a
// clip.
void zvFrogMultiTeleportTrigger::PlaySound() {
  if (flushSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), flushSound, 1, 1);
}

}  // namespace game
