#include "game/body/pose/character_legacy_expression.h"

#include "game/core/dispatcher.h"

namespace game {

ZV_DESCRIBE(zvCharacterLegacyExpression, "zvPose") {
  ZV_FIELDS(animateMouth, smile, mouth, leftEyeTop, rightEyeTop, leftEyeBottom, rightEyeBottom, eyeLids, restingFace,
            grin, pain);
  ZV_OPERATIONS(Pain, Grin, CloseEyes, OpenEyes, CloseMouth, OpenMouth);
}

void zvCharacterLegacyExpression::Started() {
  Base::Started();
  Animations().AddLids(*this);
  AddMouth();
  started = true;
  expressionDuration = -1;
  ApplyFaceExpression(restingFace, 0.075f, zvTweenMode::None);
}

void zvCharacterLegacyExpression::AddMouth() { animateMouth = Animations().AddMouth(*this, animateMouth); }

void zvCharacterLegacyExpression::Frame() {
  if (!enableBlendShapes) return;
  if (expressionDuration < 0 && !isBlinking) zvDispatcher::Invoke(StartTask(*this, Blink()));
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
    if (!isBlinking) break;
    CloseEyes();
    co_await Milliseconds(shut);
    if (!isBlinking) break;
    OpenEyes();
  }
  isBlinking = false;
}

void zvCharacterLegacyExpression::Pain(float duration) {
  expressionTime().Restart();
  expressionDuration = duration;
  isBlinking = false;
  ApplyFaceExpression(pain, 0.5f, zvTweenMode::OutBack);
}

void zvCharacterLegacyExpression::Grin(float duration) {
  expressionTime().Restart();
  expressionDuration = duration;
  isBlinking = false;
  ApplyFaceExpression(grin, 1, zvTweenMode::InBack);
}

void zvCharacterLegacyExpression::CloseEyes() { Animations().CloseEyes(); }

void zvCharacterLegacyExpression::OpenEyes() { Animations().OpenEyes(restingFace); }

void zvCharacterLegacyExpression::ApplyFaceExpression(const zvFacialExpression& expression, float speed,
                                                      zvTweenMode mode) {
  Animations().Apply(expression, speed, mode);
}

}  // namespace game
