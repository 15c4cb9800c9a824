/*
 * Runs a race through gates: a manager picks one track, the track opens its gates one after
 * another and adds up the score, and each gate judges a pass by a collider whose object has the
 * "Player" tag. Control climbs by events: a cleared gate calls its track's SelectNextGate, and the
 * last one raises OnCompletedTrack. The manager then polls the airplane each frame until it has
 * landed, raises OnCompletedRace and has the track save its record. The listeners are added in
 * Created, which is why each search for children comes first there.
 */
#include "game/vehicles/airplane/airplane_track.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "game/vehicles/airplane/airplane_controller.h"

namespace game {

ZV_DESCRIBE(PM_Track_Data, "Pelmora") {
  describe.LoadedFrom("data");
  ZV_FIELDS_IN(kDurations, lastTrackTime, bestTrackTime);
  ZV_FIELDS(lastTrackScore, bestTrackScore);
}
ZV_DESCRIBE(PM_Gate, "Pelmora") {
  ZV_FIELDS(reverseDirection, isActive, arrowImage, OnClearedGate, OnFailedGate);
  ZV_OPERATIONS(ActivateGate, DeactivateGate);
}
ZV_DESCRIBE(PM_Track, "Pelmora") {
  ZV_FIELDS(trackData, gates, OnCompletedTrack);
  ZV_OPERATIONS(SelectNextGate);
}
ZV_DESCRIBE(PM_Track_Manager, "Pelmora") {
  ZV_FIELDS(tracks, airplaneController, gateText, timeText, scoreText, OnCompletedRace);
  ZV_OPERATIONS(StartTrack, CompletedTrack, WaitForLanding);
}

// The record.

void PM_Track_Data::SetTimes(float time) {
  lastTrackTime = time;
  // Zero stands for unset, so the first time is taken whatever it is: 95 replaces 0, a later 90
  // replaces 95, and 100 changes nothing.
  if (bestTrackTime == 0 || bestTrackTime > time) bestTrackTime = time;
}

void PM_Track_Data::SetScores(float score) {
  lastTrackScore = score;
  if (score > bestTrackScore) bestTrackScore = score;
}

// The gate.

Vec3 PM_Gate::GetGateDirection() const {
  const Vec3 forward = Owner()->Forward();
  return reverseDirection ? -forward : forward;
}

void PM_Gate::TriggerBegan(const Ref<Collider>& other) {
  // Once cleared, a gate ignores further passes, so it cannot score or move the track on twice.
  if (!other || other->Owner()->Tag() != "Player" || isCleared) return;
  const float scale = Owner()->LocalScale().x;
  const float distance = Length(Owner()->Position() - other->Owner()->Position());
  // The distance runs between the two objects' positions: 3 off a gate whose x scale is 10 gives
  // 0.3. A scale of 0 cannot be divided by and counts as 1, which scores nothing.
  CheckDirection(other->Owner()->Forward(), scale == 0 ? 1 : distance / scale);
}

void PM_Gate::CheckDirection(const Vec3& direction, float distanceFraction) {
  // For unit vectors the dot product is the cosine of the angle between them: 60 degrees off gives
  // 0.5 and clears, square across gives 0 and fails. A failed gate keeps its state, so it can be
  // tried again.
  if (Dot(direction, gateDirection) > kLeastAlignment) {
    isCleared = true;
    OnClearedGate(distanceFraction);
    DeactivateGate();
  } else {
    OnFailedGate();
  }
}

void PM_Gate::ActivateGate() {
  isActive = true;
  if (arrowImage) arrowImage->Owner()->SetActive(true);
}

void PM_Gate::DeactivateGate() {
  isActive = false;
  if (arrowImage) arrowImage->Owner()->SetActive(false);
}

// The track.

int PM_Track::GateScore(float distanceFraction) {
  // A pass 0.3 off the centre gives 70 points; 1.2 off gives -20, which the clamp turns into 0.
  const float points = std::nearbyint((1 - distanceFraction) * 100);  // halves go to the even number
  return static_cast<int>(Clamp(points, 0, 100));
}

void PM_Track::Created() {
  FindGates();
  InitializeGates();
  currentGateID = 0;
  // StartTrack leaves currentGateID as it finds it, so the index has to be 0 before this call
  // opens the first gate.
  StartTrack();
}

void PM_Track::FindGates() {
  gates = Owner()->GetAllInChildren<PM_Gate>();
  totalGates = gates.Count();
}

void PM_Track::InitializeGates() {
  for (const Ref<PM_Gate>& gate : gates) {
    gate->DeactivateGate();
    gate->OnClearedGate.Add(this, &PM_Track::SelectNextGate);
  }
}

void PM_Track::StartTrack() {
  if (gates.IsEmpty()) return;
  startTime = Clock::Now();
  currentScore = 0;
  isComplete = false;
  if (gates.HasIndex(currentGateID) && gates[currentGateID]) gates[currentGateID]->ActivateGate();
}

void PM_Track::UpdateStats() {
  // The cast drops the fraction: 95.7 seconds become 95, split into 1 minute and 35 seconds.
  currentTime = static_cast<int>(Clock::Now() - startTime);
  currentMinutes = currentTime / 60;
  currentSeconds = currentTime % 60;
}

void PM_Track::SelectNextGate(float distanceFraction) {
  currentScore += GateScore(distanceFraction);
  // The index doubles as the number of gates cleared. With three gates it runs from 0 to 3, and 3,
  // one past the last gate, is what completes the track.
  currentGateID += 1;
  if (currentGateID == gates.Count()) {
    OnCompletedTrack();
  } else if (gates.HasIndex(currentGateID) && gates[currentGateID]) {
    gates[currentGateID]->ActivateGate();
  }
}

void PM_Track::SaveTrackData() {
  if (!trackData) return;
  trackData->SetTimes(static_cast<float>(currentTime));
  trackData->SetScores(static_cast<float>(currentScore));
}

// The manager.

void PM_Track_Manager::Created() {
  FindTracks();
  InitializeTracks();
  StartTrack(0);
}

// Tracks that are switched off must be found too, since StartTrack later picks one and switches
// the others off.
void PM_Track_Manager::FindTracks() { tracks = Owner()->GetAllInChildren<PM_Track>(Inactive::Include); }

void PM_Track_Manager::InitializeTracks() {
  for (const Ref<PM_Track>& track : tracks) track->OnCompletedTrack.Add(this, &PM_Track_Manager::CompletedTrack);
}

void PM_Track_Manager::StartTrack(int index) {
  if (!tracks.HasIndex(index)) return;
  for (int i = 0; i < tracks.Count(); ++i) {
    if (i != index && tracks[i]) tracks[i]->Owner()->SetActive(false);
  }
  const Ref<PM_Track>& chosen = tracks[index];
  // An empty entry ends here with the other tracks already switched off and currentTrack
  // unchanged.
  if (!chosen) return;
  chosen->Owner()->SetActive(true);
  chosen->StartTrack();
  currentTrack = chosen;
}

// Reads currentTrack unchecked; Frame calls it only when there is one.
void PM_Track_Manager::UpdateUI() {
  if (gateText) gateText->SetText(fmt::format("Gates: {}/{}", currentTrack->currentGateID, currentTrack->totalGates));
  if (timeText)
    timeText->SetText(fmt::format("{:02}:{:02}", currentTrack->currentMinutes, currentTrack->currentSeconds));
  if (scoreText) scoreText->SetText(fmt::format("Score: {:04}", currentTrack->currentScore));
}

void PM_Track_Manager::CompletedTrack() {
  LogInfo("Completed Track!");
  // Without an airplane there is no landing to wait for, so the race is neither reported as
  // complete nor saved.
  if (airplaneController) Start(WaitForLanding());
}

Routine PM_Track_Manager::WaitForLanding() {
  while (!airplaneController || airplaneController->State() != AirplaneState::LANDED) {
    // Looked at again after each wait, because the airplane may disappear while the routine
    // sleeps; the routine then ends without a result.
    if (!airplaneController) co_return;
    co_await NextFrame();
  }
  LogInfo("Completed Race!");
  OnCompletedRace();
  if (currentTrack) {
    // Until now the track's Frame went on updating the clock, so the saved time includes the
    // flight from the last gate to the landing.
    currentTrack->SetIsComplete(true);
    currentTrack->SaveTrackData();
  }
}

}  // namespace game
