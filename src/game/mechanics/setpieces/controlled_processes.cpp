/*
 * Runs the switchable lamps and siren of a vehicle. A controller's toggle event reaches
 * ToggleProcess, which each process turns into starting or ending according to its sirenOn flag.
 * The siren adds a wail and a flashing routine that runs by itself and shares a zvSirenTask with
 * the process, while the taxi sign simply switches all its lamps together.
 */
#include "game/mechanics/setpieces/controlled_processes.h"

#include "engine/audio/audio_source.h"
#include "game/core/dispatcher.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/vehicles/seats/vehicle_controllables.h"

namespace game {

ZV_DESCRIBE(zvControlledProcess, "zvPhysics") {
  ZV_FIELDS(controller);
  ZV_OPERATIONS(ToggleProcess, StartProcess, EndProcess);
}
ZV_DESCRIBE(zvSirenLight, "zvPhysics") { ZV_FIELDS(on, off); }
ZV_DESCRIBE(zvTaxiLight, "zvPhysics") { ZV_FIELDS(on, off); }
ZV_DESCRIBE(zvSirenProcess, "zvPhysics") {
  ZV_FIELDS(siren, sirenLights);
  ZV_OPERATIONS(ToggleSiren, StartSiren, EndSiren, StartSirenSound, StopSirenSound);
}
ZV_DESCRIBE(zvTaxiSignProcess, "zvPhysics") {
  ZV_FIELDS(taxiLights);
  ZV_OPERATIONS(ToggleSiren, StartSiren, EndSiren);
}

namespace {

template <class Light>
void ShowAll(const List<Light>& lights, bool lit) {
  for (const Light& light : lights) {
    if (light.on) light.on->SetActive(lit);
    if (light.off) light.off->SetActive(!lit);
  }
}

// Holds the task by shared pointer, so the task stays alive after the siren lets go of it. Three
// lamps light as 0, 1, 2, 0, and an empty list just keeps waiting.
Routine Flash(std::shared_ptr<zvSirenTask> task) {
  task->isFlashing = true;
  for (int lit = 0;; ++lit) {
    if (lit >= static_cast<int>(task->sirenLights.Count())) lit = 0;
    task->ShowLight(lit);
    co_await Milliseconds(zvSirenTask::kStepMilliseconds);
    // Checked straight after the wait and before the next ShowLight, so a stopped flash does not
    // relight a lamp that EndSiren has darkened.
    if (!task->isFlashing) co_return;
  }
}

}  // namespace

void zvControlledProcess::Init() {
  // Enabling again does not subscribe twice. The flag is set even when no controller is found, so
  // a controller must be in place before the first enabling.
  if (std::exchange(inited, true)) return;
  if (!controller) controller = Get<zvToggleProcessControllable>();
  if (controller) controller->OnToggleProcess.Add(this, &Self::ToggleProcess);
}

void zvSirenTask::StartFlashing(const std::shared_ptr<zvSirenTask>& self, Referent& owner) {
  // `self` must point to this same task, as the routine reads its lamps and its stop flag through
  // it.
  zvDispatcher::Invoke(StartTask(owner, Flash(self)));
}

void zvSirenTask::ShowLight(int lit) const {
  for (int i = 0; i < static_cast<int>(sirenLights.Count()); ++i) {
    const zvSirenLight& light = sirenLights[i];
    if (light.on) light.on->SetActive(i == lit);
    if (light.off) light.off->SetActive(i != lit);
  }
}

void zvSirenProcess::ToggleSiren() {
  if (sirenOn) {
    EndSiren();
    StopSirenSound();
  } else {
    StartSiren();
    StartSirenSound();
  }
}

void zvSirenProcess::StartSiren() {
  sirenOn = true;
  ShowAll(sirenLights, true);
  if (currentSirenTask) currentSirenTask->EndFlashing();
  // A fresh task for each start keeps the old flag false. Reusing the task could revive a previous
  // loop still in its 200 ms wait, leaving two loops on the same lamps.
  currentSirenTask = std::make_shared<zvSirenTask>();
  currentSirenTask->sirenLights = sirenLights;
  currentSirenTask->StartFlashing(currentSirenTask, *this);
}

void zvSirenProcess::EndSiren() {
  sirenOn = false;
  if (currentSirenTask) currentSirenTask->EndFlashing();
  currentSirenTask.reset();
  ShowAll(sirenLights, false);
}

void zvSirenProcess::StartSirenSound() {
  // A wail that is already playing carries on instead of starting over.
  if (siren && !siren->IsPlaying()) siren->Play();
}

void zvSirenProcess::StopSirenSound() {
  if (siren && siren->IsPlaying()) siren->Stop();
}

void zvSirenProcess::Frame() {
  if (sirenOn && siren) siren->volume = zvMusicChannelManager::SoundCalculateSpaceVolume(Owner()->Position(), kRange);
}

void zvTaxiSignProcess::ToggleSiren() {
  LogInfo("TRAXI PROCESS ");
  if (sirenOn) {
    EndSiren();
  } else {
    StartSiren();
  }
}

void zvTaxiSignProcess::StartSiren() {
  sirenOn = true;
  ShowAll(taxiLights, true);
}

void zvTaxiSignProcess::EndSiren() {
  sirenOn = false;
  ShowAll(taxiLights, false);
}

}  // namespace game
