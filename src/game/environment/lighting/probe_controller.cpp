/*
 * Renders a reflection probe again once something has marked it dirty, such as a lighting group
 * that reports a change. Nothing is set up until scene loading ends: the late frame pass then
 * finds the probe, subscribes to the groups and sets the starting state. Before that the frame
 * pass returns at once.
 */
#include "game/environment/lighting/probe_controller.h"

#include "engine/render/reflection_probe.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/lighting/environment_manager.h"
#include "game/environment/lighting/lighting_group.h"

namespace game {

ZV_DESCRIBE(zvProbeController, "zvEnvironment") {
  ZV_FIELDS(root, forceUpdate, updateAtStart, subjectToTime, moveThreshold, forceDisable, lightingGroups);
}

void zvProbeController::UpdateProbe() {
  // The flag is cleared even when there is no probe, so such a request is dropped and not kept for
  // later.
  if (std::exchange(probeDirty, false) && _probe) _probe->Render();
}

void zvProbeController::OnLightsChanged() {
  probeDirty = true;
  UpdateProbe();
}

void zvProbeController::CheckTimeChanged() {
  constexpr float kNoticeable = 0.1f;
  probeDirty |= std::abs(zvEnvironmentManager::GetTimeOfDay() - _lastDayTime) > kNoticeable;
}

void zvProbeController::CheckPositionChanged() {
  if (!forceUpdate || !root || Distance(root->Position(), _lastPosition) <= moveThreshold) return;
  _lastPosition = root->Position();
  probeDirty = true;
}

void zvProbeController::Frame() {
  if (forceDisable || _isLoading) return;
  if (subjectToTime) CheckTimeChanged();
  UpdateProbe();
}

void zvProbeController::LateFrame() {
  if (!_isLoading || zvSceneLoading::IsLoading()) return;
  _isLoading = false;
  InitProbe();
  StartProbe();
}

void zvProbeController::InitProbe() {
  _probe = Get<ReflectionProbe>();
  // Returns before the groups are subscribed to, so their changes do not reach a probe that is
  // forced off.
  if (forceDisable) {
    if (_probe) _probe->SetEnabled(false);
    SetEnabled(false);
    return;
  }
  for (const auto& group : lightingGroups) {
    if (group) group->onLightsChanged.Add(this, &Self::OnLightsChanged);
  }
}

void zvProbeController::StartProbe() {
  _lastDayTime = zvEnvironmentManager::kNoon;
  probeDirty = updateAtStart && !forceDisable;
  if (!root) root = Owner();
  forceUpdate = false;
}

}  // namespace game
