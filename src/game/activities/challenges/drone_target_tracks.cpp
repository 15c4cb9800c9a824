/*
 * Runs a course of gates flown through in order, track after track, against a clock. A beacon that
 * enters a gate's trigger passes the hit through the proxy to the gate, which acts on the state
 * held by its display: a ready gate reports to its track, a later one shows a violation. The track
 * then advances its index and restyles its gates; past the last gate it stores its time and has
 * the manager switch tracks. Gates and tracks reach the manager through a cached instance, and the
 * manager polls the active track each frame to refresh the board.
 */
#include "game/activities/challenges/drone_target_tracks.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/camera/player_camera_component.h"
#include "game/core/singleton.h"
#include "game/vehicles/placement/drivable_flyer.h"

namespace game {
namespace {

constexpr std::string_view kManagerName = "zvDroneTargetTrackManager";

}  // namespace

ZV_DESCRIBE(zvDroneTargetDisplay, "zvChallenges") {
  ZV_FIELDS(sRenderer, targetReady, readyGradient);
  ZV_FIELDS_IN(kDurations, readyBlendTime);
  ZV_FIELDS(targetNotReady, notReadyGradient);
  ZV_FIELDS_IN(kDurations, notReadyBlendTime);
  ZV_FIELDS(targetViolated, violatedGradient);
  ZV_FIELDS_IN(kDurations, violatedBlendTime);
}
ZV_DESCRIBE(zvDroneTarget, "zvChallenges") {
  ZV_FIELDS(parentTrack, statusDisplay);
  ZV_OPERATIONS(TriggerEvent);
}
ZV_DESCRIBE(zvDroneTargetTriggerProxy, "zvChallenges") { ZV_FIELDS(layer, target); }
ZV_DESCRIBE(zvDroneTargetBeacon, "zvChallenges") { ZV_FIELDS(copter); }
ZV_DESCRIBE(zvDroneTargetTrack, "zvChallenges") { ZV_FIELDS(targets); }
ZV_DESCRIBE(zvDroneChallengeDisplay, "zvChallenges") { ZV_FIELDS(title, result); }
ZV_DESCRIBE(zvDroneTargetUI, "zvChallenges") {
  ZV_FIELDS(challenges, lives, livesTitle, bestTimeTitle, bestTime, hat, failed);
}
ZV_DESCRIBE(zvDroneTargetTrackManager, "zvChallenges") {
  ZV_FIELDS(tracks, completionParticle, ui, overrideCamera, successSound, violateSound);
  ZV_OPERATIONS(JSViewScoreBoard, NextTrack);
}

// The display.

void zvDroneTargetDisplay::Init() {
  if (std::exchange(inited, true)) return;
  if (!sRenderer) sRenderer = Get<SpriteRenderer>();
  changeTime = Clock::Now();
  _currentState = zvDroneTargetState::NONE;
  UpdateState();
}

void zvDroneTargetDisplay::SetState(zvDroneTargetState state) {
  // Init resets the state to NONE, so it has to run before the new state is stored; a later first
  // Init would wipe it.
  Init();
  if (state == _currentState) return;
  _currentState = state;
  UpdateState();
}

void zvDroneTargetDisplay::UpdateState() {
  changeTime = Clock::Now();
  if (!sRenderer) return;
  // Keeps the gradient and blend time for Frame, and applies the gradient's first colour at once
  // so the old state's tint does not linger.
  const auto show = [this](const Ref<Sprite>& sprite, const Gradient& gradient, float blendTime) {
    sRenderer->SetEnabled(true);
    sRenderer->sprite = sprite;
    currentGradient = gradient;
    sRenderer->color = gradient.Evaluate(0);
    currentBlendTime = blendTime;
  };
  switch (_currentState) {
    case zvDroneTargetState::READY: show(targetReady, readyGradient, readyBlendTime); break;
    case zvDroneTargetState::NOTREADY: show(targetNotReady, notReadyGradient, notReadyBlendTime); break;
    case zvDroneTargetState::VIOLATED: show(targetViolated, violatedGradient, violatedBlendTime); break;
    case zvDroneTargetState::COMPLETE:
    case zvDroneTargetState::NONE:
      // Disabling the renderer also stops the colour cycle, because Frame returns early while it
      // is disabled.
      sRenderer->sprite = targetReady;
      sRenderer->SetEnabled(false);
      break;
  }
}

void zvDroneTargetDisplay::Frame() {
  if (!inited || !sRenderer || !sRenderer->IsEnabled()) return;
  const float elapsed = Clock::Now() - changeTime;
  // The remainder restarts the cycle: 12 seconds after a change with a blend time of 5, it is 2.
  // The test avoids fmod by zero, which gives NaN.
  const float cycle = currentBlendTime > 0 ? std::fmod(elapsed, currentBlendTime) : 0;
  sRenderer->color = currentGradient.Evaluate(Clamp(cycle, 0, currentBlendTime));
}

float zvDroneTargetDisplay::easeInOutBack(float start, float end, float value) {
  constexpr float kOvershoot = 1.70158f * 1.525f;
  end -= start;
  value /= 0.5f;
  if (value < 1) return end / 2 * (value * value * ((kOvershoot + 1) * value - kOvershoot)) + start;
  value -= 2;
  return end / 2 * (value * value * ((kOvershoot + 1) * value + kOvershoot) + 2) + start;
}

// The gate.

void zvDroneTarget::Init() {
  if (std::exchange(inited, true)) return;
  // Counts as a violation for the sound interval, so a wrong pass within the first second after
  // Init is silent.
  lastViolation = Clock::Now();
  if (!statusDisplay) statusDisplay = Get<zvDroneTargetDisplay>();
  // Inactive children are included so that a trigger switched on later already knows its gate.
  for (const Ref<zvDroneTargetTriggerProxy>& proxy :
       Owner()->GetAllInChildren<zvDroneTargetTriggerProxy>(Inactive::Include)) {
    proxy->target = Ref<zvDroneTarget>(this);
  }
}

// The display holds the gate's only record of its state. A gate without one reads as NONE, and
// TriggerEvent then ignores hits.
zvDroneTargetState zvDroneTarget::State() const {
  return statusDisplay ? statusDisplay->currentState() : zvDroneTargetState::NONE;
}

void zvDroneTarget::Show(zvDroneTargetState state) {
  if (statusDisplay) statusDisplay->SetState(state);
}

void zvDroneTarget::SetReady() { Show(zvDroneTargetState::READY); }
void zvDroneTarget::SetNotReady() { Show(zvDroneTargetState::NOTREADY); }
void zvDroneTarget::SetComplete() { Show(zvDroneTargetState::COMPLETE); }

// Each hit renews lastViolation, even a silent one, which delays both the next sound and the
// recovery in Frame. With hits at 10.0, 10.8 and 11.6 seconds after a quiet spell, only the first
// sounds, and the gate recovers just after 15.6.
void zvDroneTarget::SetViolated() {
  if (Clock::Now() - lastViolation > kViolationSoundInterval) zvDroneTargetTrackManager::ViolateSound();
  lastViolation = Clock::Now();
  Show(zvDroneTargetState::VIOLATED);
}

void zvDroneTarget::TriggerEvent() {
  switch (State()) {
    case zvDroneTargetState::READY:
      if (parentTrack) {
        // This may finish the track and activate the next one before it returns.
        parentTrack->TargetCompleted(id);
        zvDroneTargetTrackManager::SuccessSound();
      } else {
        SetComplete();
      }
      break;
    case zvDroneTargetState::NOTREADY:
    case zvDroneTargetState::VIOLATED: SetViolated(); break;
    // A passed gate can be flown through again without penalty.
    case zvDroneTargetState::COMPLETE:
    case zvDroneTargetState::NONE: break;
  }
}

void zvDroneTarget::Frame() {
  if (State() == zvDroneTargetState::VIOLATED && Clock::Now() - lastViolation > kViolationRecovery) SetNotReady();
}

// The trigger and the beacon.

void zvDroneTargetTriggerProxy::Created() {
  const int layerNumber = LayerByName("FrogInteraction");
  // A negative number means the layer does not exist; the objects then keep the layers they have.
  if (layerNumber < 0) return;
  Owner()->SetLayer(layerNumber);
  for (const Ref<Collider>& collider : Owner()->GetAllInChildren<Collider>(Inactive::Include)) {
    collider->Owner()->SetLayer(layerNumber);
  }
}

void zvDroneTargetTriggerProxy::TriggerEntered() {
  if (target) {
    target->TriggerEvent();
  } else {
    LogWarning("no zone ");
  }
}

void zvDroneTargetBeacon::TriggerBegan(const Ref<Collider>& other) {
  if (copter && copter->IsBroken()) return;
  // The tag and the proxy are both looked up on the collider's own object, so a gate's trigger
  // must carry them there and not on a parent.
  if (!other || !other->IsTrigger() || other->Owner()->Tag() != "Target") return;
  if (const Ref<zvDroneTargetTriggerProxy> proxy = other->Owner()->Get<zvDroneTargetTriggerProxy>()) {
    proxy->TriggerEntered();
  } else {
    LogWarning("no trigger zone ");
  }
}

// The track.

void zvDroneTargetTrack::ActivateTrack() {
  Owner()->SetActive(true);
  for (const Ref<zvDroneTarget>& target : targets) {
    if (target) target->parentTrack = Ref<zvDroneTargetTrack>(this);
  }
  trackComplete = false;
  currentTarget = 0;
  UpdateTargetStatus();
}

void zvDroneTargetTrack::DeactivateTrack() { Owner()->SetActive(false); }

void zvDroneTargetTrack::UpdateTargetStatus() {
  // Keeps a finished track from completing twice, which would advance the manager past a track.
  if (trackComplete) return;
  if (currentTarget >= targets.Count()) {
    TrackCompleted();
    return;
  }
  for (int i = 0; i < targets.Count(); ++i) {
    const Ref<zvDroneTarget>& target = targets[i];
    if (!target) continue;
    // Init comes before the state is set so that the display is found and the triggers are linked.
    // The id written next is the list index that TargetCompleted relies on. With currentTarget at
    // 2 of 4 gates, 0 and 1 are complete, 2 is ready and 3 is not ready.
    target->Init();
    target->id = i;
    if (i == currentTarget) {
      target->SetReady();
    } else if (i > currentTarget) {
      target->SetNotReady();
    } else {
      target->SetComplete();
    }
  }
}

void zvDroneTargetTrack::TargetCompleted(int id) {
  // A repeated report of the gate just passed is dropped, so it neither restarts the clock nor
  // spawns a second particle.
  if (currentTarget == id + 1) return;
  if (currentTarget == 0) {
    LogInfo("START TIMER FOR TRACK");
    startTime = Clock::Now();
  }
  // Uses the old index, so it must run before currentTarget moves on.
  ParticleAtTarget(currentTarget);
  currentTarget = id + 1;
  UpdateTargetStatus();
}

float zvDroneTargetTrack::GetTrackTime() const {
  if (trackComplete) return lastCompleteTime;
  if (!TrackStarted()) return 0;
  return Clock::Now() - startTime;
}

void zvDroneTargetTrack::TrackCompleted() {
  // Read before trackComplete is set; afterwards GetTrackTime would return the previous
  // lastCompleteTime instead of the running clock.
  lastCompleteTime = GetTrackTime();
  trackComplete = true;
  LogInfo("track compoleted {}", lastCompleteTime);
  for (const Ref<zvDroneTarget>& target : targets) {
    if (target) target->SetComplete();
  }
  if (const Ref<zvDroneTargetTrackManager> manager = zvDroneTargetTrackManager::Instance()) manager->NextTrack();
}

void zvDroneTargetTrack::ParticleAtTarget(int id) {
  for (const Ref<zvDroneTarget>& target : targets) {
    if (target && target->id == id) zvDroneTargetTrackManager::DisplayCompletionParticle(target->Owner());
  }
}

// The board.

std::string zvDroneTargetUI::FormatTime(float seconds) {
  const int whole = static_cast<int>(std::max(seconds, 0.0f));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void zvDroneTargetUI::Created() {
  if (failed) failed->Owner()->SetActive(false);
  for (const Ref<Image>& life : lives) {
    if (life) life->Owner()->SetActive(false);
  }
}

void zvDroneTargetUI::UpdateTime(float seconds, int track) {
  // The board may have fewer rows than the course has tracks; a track without a row is skipped.
  if (track < 0 || track >= challenges.Count()) return;
  if (const Ref<Text>& result = challenges[track].result) result->SetText(FormatTime(seconds));
}

void zvDroneTargetUI::UpdateLives(int remaining) {
  if (remaining < 1 && failed) failed->Owner()->SetActive(true);
  for (int i = 0; i < lives.Count(); ++i) {
    // The images stand for lost copters, filled from the end of the list: with 3 images and 2
    // copters remaining, only index 2 shows.
    if (lives[i]) lives[i]->Owner()->SetActive(i >= remaining);
  }
}

void zvDroneTargetUI::UpdateTotalTime(float seconds) {
  if (bestTime) bestTime->SetText(FormatTime(seconds));
}

void zvDroneTargetUI::StartChallenge(int track) {
  if (track < 0 || track >= challenges.Count()) return;
  if (const Ref<Text>& result = challenges[track].result) result->SetText("0:00");
}

// The manager.

Ref<zvDroneTargetTrackManager> zvDroneTargetTrackManager::Instance() {
  Ref<zvDroneTargetTrackManager>& cache = CachedManager<zvDroneTargetTrackManager>();
  // Noted before the lookup so that Init is called only when the cache was empty. Init also guards
  // itself, so a manager that has already been set up is unaffected.
  const bool found = static_cast<bool>(cache);
  FindManager(cache, {.create = kManagerName});
  if (!found && cache) cache->Init();
  return cache;
}

void zvDroneTargetTrackManager::Created() {
  // Cached first because activating a track with no gates completes it at once, and that path
  // calls Instance.
  CachedManager<zvDroneTargetTrackManager>() = Ref<zvDroneTargetTrackManager>(this);
  Init();
  UpdateTrackStatus();
  UpdateUI();
}

void zvDroneTargetTrackManager::Init() {
  if (std::exchange(inited, true)) return;
  CollectTracks();
  ActivateChoppers();
  CollectUI();
}

void zvDroneTargetTrackManager::CollectTracks() {
  // A list filled in beforehand is kept, along with its order, which is the order the tracks are
  // flown in.
  if (!tracks.IsEmpty()) return;
  tracks = FindAllInScenes<zvDroneTargetTrack>(Inactive::Include);
}

void zvDroneTargetTrackManager::ActivateChoppers() {
  // Gathered once, at Init. Copters that appear later get no beacon here and are not counted as
  // lives.
  copters = FindAllInScenes<zvDrivableCopter>(Inactive::Include);
  for (const Ref<zvDrivableCopter>& copter : copters) copter->ActivateBeacon();
}

void zvDroneTargetTrackManager::CollectUI() {
  if (!ui) ui = GetInChildren<zvDroneTargetUI>();
}

void zvDroneTargetTrackManager::UpdateTrackStatus() {
  for (int i = 0; i < tracks.Count(); ++i) {
    if (!tracks[i]) continue;
    if (i == activeTrack) {
      tracks[i]->ActivateTrack();
    } else {
      tracks[i]->DeactivateTrack();
    }
  }
}

void zvDroneTargetTrackManager::UpdateUI() {
  // After the last track activeTrack equals the track count, so the board stops refreshing and
  // keeps its last times and lives.
  if (!ui || activeTrack >= tracks.Count() || !tracks[activeTrack]) return;
  ui->UpdateTime(tracks[activeTrack]->GetTrackTime(), activeTrack);
  ui->UpdateLives(WorkingCopters());
}

int zvDroneTargetTrackManager::WorkingCopters() const {
  int working = 0;
  for (const Ref<zvDrivableCopter>& copter : copters) {
    if (copter && !copter->IsBroken()) ++working;
  }
  return working;
}

void zvDroneTargetTrackManager::NextTrack() {
  activeTrack += 1;
  // Once activeTrack is past the end, no index matches and the remaining tracks are all
  // deactivated.
  UpdateTrackStatus();
  if (activeTrack < tracks.Count()) {
    Start(ViewScoreBoard());
    return;
  }
  CompleteChallenge();
  float total = 0;
  for (const Ref<zvDroneTargetTrack>& track : tracks) {
    // Complete tracks return their stored time even while deactivated. Times are summed before
    // formatting, so 42.5 and 37.8 give 80.3, shown as "1:20".
    if (track) total += track->GetTrackTime();
  }
  if (ui) ui->UpdateTotalTime(total);
}

void zvDroneTargetTrackManager::CompleteTrack() {
  if (const Ref<zvDroneTargetTrackManager> manager = Instance()) manager->NextTrack();
}

void zvDroneTargetTrackManager::SuccessSound() {
  const Ref<zvDroneTargetTrackManager> manager = Instance();
  if (manager && manager->successSound) manager->successSound->Play();
}

void zvDroneTargetTrackManager::ViolateSound() {
  const Ref<zvDroneTargetTrackManager> manager = Instance();
  if (manager && manager->violateSound) manager->violateSound->Play();
}

void zvDroneTargetTrackManager::DisplayCompletionParticle(const Ref<SceneObject>& at) {
  const Ref<zvDroneTargetTrackManager> manager = Instance();
  if (!manager || !manager->completionParticle || !at) return;
  Instantiate(manager->completionParticle, at->Position(), at->Rotation());
}

void zvDroneTargetTrackManager::CompleteChallenge() {
  Owner()->Send("ChallengeCompleteHelicopter", {}, IfUnheard::Log);
}

void zvDroneTargetTrackManager::JSViewScoreBoard() {
  LogInfo("view score JS");
  Start(ViewScoreBoard());
}

Routine zvDroneTargetTrackManager::ViewScoreBoard() {
  if (!overrideCamera) co_return;
  overrideCamera->ActivateMovieCamera();
  co_await Seconds(kScoreBoardTime);
  // Checked again because the camera may have gone during the wait.
  if (overrideCamera) overrideCamera->DeActivateMovieCamera();
}

}  // namespace game
