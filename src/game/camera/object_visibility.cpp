/*
 * Each drawing by a camera records its distance and time, and the query reads that record back
 * until it is older than the interval.
 */
#include "game/camera/object_visibility.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace game {

ZV_DESCRIBE(zvObjectVisibility, "zvCamera") { ZV_FIELDS(visibilityInterval); }

void zvObjectVisibility::AboutToBeDrawn(const Ref<Camera>& camera) {
  // With several cameras, the last to draw it speaks.
  distToCamera = Distance(camera->Owner()->Position(), Owner()->Position());
  isOnScreen = true;
  lastTimeOnScreen = Clock::Now();
}

bool zvObjectVisibility::IsObjectOnScreen() {
  if (Clock::Now() - lastTimeOnScreen > visibilityInterval) {
    isOnScreen = false;
    distToCamera = kFarAway;
    return false;
  }
  // With the defaults, a drawing 0.5 s ago from 20 m counts; one from exactly 30 m does not.
  return isOnScreen && distToCamera < kNearEnough;
}

Ref<Renderer> zvObjectVisibility::GetRenderer() {
  if (!_displayRenderer) _displayRenderer = Get<Renderer>();
  return _displayRenderer;
}

}  // namespace game
