/*
 * Shows an award text that rises, scales and changes colour over its lifetime. StartShowing
 * records the time and height, and Frame works out the whole pose from them, so nothing builds up
 * between frames.
 */
#include "game/environment/effects/points_awarded.h"

#include "game/ui/text/text_display_sprites.h"

namespace game {

ZV_DESCRIBE(zvPointsAwarded, "zvEnvironment") {
  ZV_FIELDS(textDisplay, startColor, endColor, fadeCurve, moveCurve, riseDistance, scaleAmount, lifeTime, killTime,
            currencyChar, isAutoStart, autoText);
}

void zvPointsAwarded::Started() {
  if (isAutoStart) StartShowing(currencyChar + autoText);
}

void zvPointsAwarded::SetAward(int value) { StartShowing(currencyChar + std::to_string(value)); }

void zvPointsAwarded::SetAward(std::string_view text) { StartShowing(text); }

void zvPointsAwarded::ForceFilter(std::string_view /*type*/, int /*playerNum*/, float /*duration*/) {
  constexpr float kFilteredKillTime = 15;  // seconds
  killTime = kFilteredKillTime;
  // Restarts the animation from its beginning.
  startTime = Clock::Now();
}

void zvPointsAwarded::StartShowing(std::string_view text) {
  startTime = Clock::Now();
  if (textDisplay) textDisplay->DrawText(text);
  // Showing again midway rises from the height reached by then.
  startLocY = Owner()->Position().y;
  started = true;
}

void zvPointsAwarded::Frame() {
  if (!started) return;
  // Held at 1 afterwards, so the text keeps its final look.
  const float t = std::min((Clock::Now() - startTime) / lifeTime, 1.f);
  const float fade = Clamp(fadeCurve.Evaluate(t), 0.f, 1.f);
  const Color color = startColor + (endColor - startColor) * fade;
  if (textDisplay) textDisplay->SetSpriteColor(color);
  // Not clamped as the fade is, so a curve may overshoot. At 0.5 with a rise of 2, the text stands
  // 1 higher.
  const float move = moveCurve.Evaluate(t);
  Vec3 position = Owner()->Position();
  position.y = startLocY + move * riseDistance;
  Owner()->SetPosition(position);
  Owner()->SetLocalScale(Vec3(1 + move * scaleAmount));
}

}  // namespace game
