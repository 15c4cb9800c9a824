/*
 * Holds reactions to a switch, and one component that works its switch by itself. Sound, particles
 * and toggled objects act only when the switch raises an event. The automated one runs in a
 * circle: StartInterval draws a wait, AutoSwitchProcess sleeps through it, and ActivateSwitch
 * toggles the switch. The next wait then begins at once or, with auto release, when the switch
 * goes off.
 */
#include "game/mechanics/doors/switch_components.h"

#include "engine/audio/audio_clip.h"
#include "game/camera/camera_manager.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvSwitchSound, "zvMechanics") { ZV_FIELDS(onSound, offSound, volume); }
ZV_DESCRIBE(zvSwitchParticle, "zvMechanics") { ZV_FIELDS(managerId, emitterId, emitterLocations); }
ZV_DESCRIBE(zvSwitchToggleObjects, "zvMechanics") {
  ZV_FIELDS(objectsToActivate, behavioursToActivate, objectsToDeactivate, behavioursToDeactivate);
}
ZV_DESCRIBE(zvSwitchDoorOperator, "zvMechanics") {}
ZV_DESCRIBE(zvAutomatedSwitch, "zvMechanics") {
  ZV_FIELDS(minInterval, maxInterval, startImmediately, switchHasAutoRelease, useCameraRestrictionCheck,
            minCameraDistance);
  ZV_OPERATIONS(ActivateSwitch);
}

void zvSwitchSound::OnSwitchOn() {
  if (onSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), onSound, volume, 1);
}

void zvSwitchSound::OnSwitchOff() {
  if (offSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), offSound, volume, 1);
}

void zvSwitchParticle::OnSwitchOn() {
  if (!IsEnabled()) return;
  for (const auto& location : emitterLocations)
    if (location) zvEmitterManager::Emit(managerId, emitterId, location->Position(), location->Rotation());
}

void zvSwitchToggleObjects::Show(bool on) {
  const auto& shown = on ? objectsToActivate : objectsToDeactivate;
  const auto& hidden = on ? objectsToDeactivate : objectsToActivate;
  const auto& enabled = on ? behavioursToActivate : behavioursToDeactivate;
  const auto& disabled = on ? behavioursToDeactivate : behavioursToActivate;
  // Hiding comes before showing, so an entry that stands in both lists ends up active.
  for (const auto& object : hidden)
    if (object) object->SetActive(false);
  for (const auto& behaviour : disabled)
    if (behaviour) behaviour->SetEnabled(false);
  for (const auto& object : shown)
    if (object) object->SetActive(true);
  for (const auto& behaviour : enabled)
    if (behaviour) behaviour->SetEnabled(true);
}

void zvAutomatedSwitch::StartSwitch() {
  zvSwitchComponent::StartSwitch();
  // Enabling the component again while an earlier wait is pending must not start a second one
  // beside it, or the switch would be toggled on two schedules.
  if (hasStarted && IsWaiting()) return;
  // startImmediately counts for the first start only; later starts begin with a wait.
  startImmediately && !hasStarted ? ActivateSwitch() : StartInterval();
  hasStarted = true;
}

void zvAutomatedSwitch::OnSwitchOff() {
  // Without auto release ActivateSwitch starts the next wait itself, and starting one here too
  // would double it.
  if (switchHasAutoRelease) StartInterval();
}

void zvAutomatedSwitch::StartInterval() {
  updateInterval = RandomRange(minInterval, maxInterval);
  const RoutineHandle wait = StartTask(*this, AutoSwitchProcess(updateInterval));
  const std::lock_guard lock(_pendingLock);
  pendingTasks.Add(wait);
}

Routine zvAutomatedSwitch::AutoSwitchProcess(float seconds) {
  // The wait is cut down to whole milliseconds: 5.0007 seconds become 5000.
  co_await Milliseconds(static_cast<int>(std::floor(seconds * 1000)));
  // The component may have gone during the wait, so it is checked before the switch is touched.
  if (IsLive()) ActivateSwitch();
}

void zvAutomatedSwitch::ActivateSwitch() {
  // With a camera in range the switch is left as it is and a whole new wait is drawn; the distance
  // is tested again only after that.
  if (useCameraRestrictionCheck && zvCameraManager::IsCameraInRange(Owner()->Position(), minCameraDistance))
    return StartInterval();
  if (_switch) _switch->Toggle();
  if (!switchHasAutoRelease) StartInterval();
}

void zvAutomatedSwitch::Frame() {
  if (IsWaiting()) Start(InvokePendingTasks());
}

Routine zvAutomatedSwitch::InvokePendingTasks() {
  for (int i = 0; i < pendingTasks.Count(); ++i) {
    const RoutineHandle task = pendingTasks[i];
    co_await task;
  }
  pendingTasks.Clear();
}

}  // namespace game
