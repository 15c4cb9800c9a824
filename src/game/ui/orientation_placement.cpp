/*
 * Places its owner each frame between two marker objects, according to the screen's width divided
 * by its height.
 */
#include "game/ui/orientation_placement.h"

#include "engine/app/screen.h"

namespace game {

ZV_DESCRIBE(zvOrientationPlacement, "zvCamera.ui") { ZV_FIELDS(defaultTransform, portaitTransform); }

void zvOrientationPlacement::Frame() {
  constexpr float kLandscapeAspect = 2;
  constexpr float kPortraitAspect = 0.5f;
  if (!defaultTransform || !portaitTransform) return;
  // An aspect of 2 gives 0, 0.5 gives 1, and 1.25 gives 0.5, the midpoint.
  const float portrait = InverseLerp(kLandscapeAspect, kPortraitAspect, Screen::Size().x / Screen::Size().y);
  Owner()->SetPosition(Lerp(defaultTransform->Position(), portaitTransform->Position(), portrait));
}

}  // namespace game
