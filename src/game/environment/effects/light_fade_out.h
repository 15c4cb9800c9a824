#pragma once

#include "game/prelude.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

/// Fades a short-lived light, such as a flash, to nothing with a bounce.
class zvLightFadeOut : public Component {
  ZV_TYPE(zvLightFadeOut, Component);

 public:
  float fadeoutTime = 1;   ///< Seconds, counted from the start of the delay.
  float fadeOutDelay = 0;  ///< Seconds before the light starts to dim.
  bool fadeoutOnStart = true;
  Ref<Light> _light;  ///< The one on this object when empty.
  bool isFading = false;
  float startIntensity = 1;

  /// Does nothing while it fades already.
  void FadeOut();
  /// Eases from `start` to `end` as `value` goes from 0 to 1, bouncing on the way like a dropped ball.
  static float easeOutBounce(float start, float end, float value);

 protected:
  void Started() override;

 private:
  Routine Fade();
};

}  // namespace game
