/*
 * Watches whether a point is under water and passes each change on to listeners, which switch an
 * object or a renderer. The watcher tests once per late frame and raises its event on the first
 * test and on changes; listeners are subscribed only while enabled.
 */
#include "game/camera/water_state_display.h"

#include "engine/render/renderer.h"
#include "game/environment/water/water_manager.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvDisplayWhenUnderWater, "zvCamera") { ZV_FIELDS(OnChangeUnderWaterState, checkTransform); }

ZV_DESCRIBE(zvWaterChangeListener, "zvCamera") {
  ZV_FIELDS(displayUnderwater);
  ZV_OPERATIONS(OnDisplayWaterChange);
}

ZV_DESCRIBE(zvActivateOnWaterChange, "zvCamera") { ZV_FIELDS(activateObject); }

ZV_DESCRIBE(zvRenderOnWaterChange, "zvCamera") { ZV_FIELDS(r); }

ZV_DESCRIBE(zvCheckCameraFog, "zvCamera") {}

ZV_DESCRIBE(zvPlanalCameraTracking, "zvCamera") {}

void zvDisplayWhenUnderWater::Enabled() {
  // Settings are read only on enabling, so a later change to them has no effect until the next
  // time.
  const bool onlyFlatWater = !zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_NERRO, false) &&
                             !zvSaveSystem::GetSettingBool("allow_tesk", false) &&
                             zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_FLAT, false);
  checkWater = checkWater || onlyFlatWater;
}

void zvDisplayWhenUnderWater::LateFrame() {
  if (!checkWater) return;
  const Ref<SceneObject> point = checkTransform ? checkTransform : Owner();
  const bool under = zvWaterManager::IsUnderWater(point->Position());
  // The first test is let through even when the point is dry and the flag already false, so that
  // listeners get a starting state.
  if (under == isUnderwater && !firstTime) return;
  // Both flags are updated before the event, so a listener that reads them sees the new state.
  isUnderwater = under;
  firstTime = false;
  OnChangeUnderWaterState(under);
}

void zvWaterChangeListener::Enabled() {
  // Subscribing does not itself pass on the present state: a listener enabled after the first test
  // waits for the next change. The handler is virtual, so the derived class's version runs.
  if (displayUnderwater) displayUnderwater->OnChangeUnderWaterState.Add(this, &Self::OnDisplayWaterChange);
}

void zvWaterChangeListener::Disabled() {
  if (displayUnderwater) displayUnderwater->OnChangeUnderWaterState.Remove(this, &Self::OnDisplayWaterChange);
}

void zvActivateOnWaterChange::OnDisplayWaterChange(bool underwater) {
  if (activateObject) activateObject->SetActive(underwater);
}

void zvRenderOnWaterChange::OnDisplayWaterChange(bool underwater) {
  if (r) r->SetEnabled(underwater);
}

}  // namespace game
