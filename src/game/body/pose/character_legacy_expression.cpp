/*
 * Switches a face between timed expressions and idle blinking. Pain and Grin go through
 * ShowExpression, which restarts the timer and ends the blinking; Frame watches that timer, brings
 * the resting face back and starts Blink again. A negative expressionDuration means that no
 * expression is showing.
 */
#include "game/body/pose/character_legacy_expression.h"

#include "game/core/dispatcher.h"

namespace game {

ZV_DESCRIBE(zvCharacterLegacyExpression, "zvPose") { ZV_OPERATIONS(Pain, Grin); }

void zvCharacterLegacyExpression::Frame() {
  if (!enableBlendShapes) return;
  if (expressionDuration < 0 && !isBlinking) zvDispatcher::Invoke(StartTask(*this, Blink()));
  // A duration of 0 still counts as showing and ends once the timer reads above zero. The blink
  // check comes first, so blinking resumes on the next frame, not on this one.
  if (expressionDuration >= 0 && expressionTime().Seconds() > expressionDuration) {
    ApplyFaceExpression(restingFace, 2, zvTweenMode::OutBackCubic);
    expressionDuration = -1;
  }
  Base::Frame();
}

Routine zvCharacterLegacyExpression::Blink() {
  isBlinking = true;
  while (isBlinking && enableBlendShapes) {
    const int open = RandomRange(zvBlinkTask::kShortestWait, zvBlinkTask::kLongestWait + 1);
    const int shut = RandomRange(zvBlinkTask::kShortestShut, zvBlinkTask::kLongestShut + 1);
    co_await Milliseconds(open);
    // ShowExpression may clear the flag during a wait, and moving the lids then would disturb the
    // new expression.
    if (!isBlinking) break;
    CloseEyes();
    co_await Milliseconds(shut);
    if (!isBlinking) break;
    OpenEyes();
  }
  isBlinking = false;
}

void zvCharacterLegacyExpression::Pain(float duration) { ShowExpression(duration, pain, 0.5f, zvTweenMode::OutBack); }

void zvCharacterLegacyExpression::Grin(float duration) { ShowExpression(duration, grin, 1, zvTweenMode::InBack); }

void zvCharacterLegacyExpression::ShowExpression(float duration, const zvFacialExpression& expression, float speed,
                                                 zvTweenMode mode) {
  expressionTime().Restart();
  expressionDuration = duration;
  isBlinking = false;
  ApplyFaceExpression(expression, speed, mode);
}

}  // namespace game
