/*
 * Dims a light to zero along a bouncing curve, in a routine that FadeOut starts and `isFading`
 * keeps to one at a time.
 */
#include "game/environment/effects/light_fade_out.h"

#include "engine/render/light.h"

namespace game {

ZV_DESCRIBE(zvLightFadeOut, "zvEffects") {
  ZV_FIELDS(fadeoutTime, fadeOutDelay, fadeoutOnStart, _light, isFading, startIntensity);
  ZV_OPERATIONS(FadeOut);
}

void zvLightFadeOut::Started() {
  if (!_light) _light = Get<Light>();
  if (fadeoutOnStart) FadeOut();
}

void zvLightFadeOut::FadeOut() {
  if (!_light || isFading) return;
  startIntensity = _light->intensity;
  isFading = true;
  Start(Fade());
}

Routine zvLightFadeOut::Fade() {
  const float start = Clock::Now();
  if (fadeOutDelay > 0) co_await Seconds(fadeOutDelay);
  while (isFading) {
    // With a delay of 0.5 and a fade of 2 seconds, the first step is already at 0.25. A delay as
    // long as the fade puts the light out in one step.
    float progress = (Clock::Now() - start) / fadeoutTime;  // The delay counts toward it.
    if (progress >= 1) {
      // Ends the loop, but only after this pass has written the final intensity.
      isFading = false;
      progress = 1;
    }
    if (_light) _light->intensity = std::max(easeOutBounce(startIntensity, 0, progress), 0.0f);
    co_await NextFrame();
  }
}

float zvLightFadeOut::easeOutBounce(float start, float end, float value) {
  // The four arcs of the bounce, each a parabola that touches the next at its foot.
  constexpr float kBounce = 7.5625f;
  constexpr float kSpan = 2.75f;
  float eased = 0;
  if (value < 1 / kSpan) {
    eased = kBounce * value * value;
  } else if (value < 2 / kSpan) {
    // At 0.5 this leaves about -0.045, and eased is 0.766: a light that began at 2 is at about
    // 0.47, after touching 0 at 0.364.
    value -= 1.5f / kSpan;
    eased = kBounce * value * value + 0.75f;
  } else if (value < 2.5f / kSpan) {
    value -= 2.25f / kSpan;
    eased = kBounce * value * value + 0.9375f;
  } else {
    value -= 2.625f / kSpan;
    eased = kBounce * value * value + 0.984375f;
  }
  return start + (end - start) * eased;
}

}  // namespace game
