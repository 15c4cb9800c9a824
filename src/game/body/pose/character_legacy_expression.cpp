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
  for (bsOpenShutAnimation* lid : Lids()) {
    lid->SetMinMax(zvCharacterFace::kLidsMinimum, zvCharacterFace::kLidsShut);
    AddAnimation(*lid);
  }
  AddMouth();
  started = true;
  expressionDuration = -1;
  ApplyFaceExpression(restingFace, 0.075f, zvTweenMode::None);
}

void zvCharacterLegacyExpression::AddMouth() {
  if (!animateMouth) return;
  const bool hasMouth = blendShapesByName.Contains(mouth.name);
  const bool hasSmile = blendShapesByName.Contains(smile.name);
  AddAnimation(mouth);
  AddAnimation(smile);
  animateMouth = hasMouth || hasSmile;
}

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

void zvCharacterLegacyExpression::CloseEyes() {
  for (bsOpenShutAnimation* lid : Lids()) lid->AnimateToValue(zvCharacterFace::kLidsShut, 0.1f, zvTweenMode::InBack);
}

void zvCharacterLegacyExpression::OpenEyes() {
  const float left = RandomRange(0.0f, 0.1f) - 0.05f + 0.1f;
  leftEyeTop.AnimateToValue(restingFace.leftEye.eyeLid, left, zvTweenMode::InBack);
  rightEyeTop.AnimateToValue(restingFace.rightEye.eyeLid, 0.1f, zvTweenMode::InBack);
  leftEyeBottom.AnimateToValue(restingFace.leftEye.eyeBottom, left, zvTweenMode::InBack);
  rightEyeBottom.AnimateToValue(restingFace.rightEye.eyeBottom, 0.1f, zvTweenMode::InBack);
}

void zvCharacterLegacyExpression::ApplyFaceExpression(const zvFacialExpression& expression, float speed,
                                                      zvTweenMode mode) {
  leftEyeTop.AnimateToValue(expression.leftEye.eyeLid, speed, mode);
  leftEyeBottom.AnimateToValue(expression.leftEye.eyeBottom, speed, mode);
  rightEyeTop.AnimateToValue(expression.rightEye.eyeLid, speed, mode);
  rightEyeBottom.AnimateToValue(expression.rightEye.eyeBottom, speed, mode);
  mouth.AnimateToValue(expression.mouth, speed, mode);
  smile.AnimateToValue(expression.smile, speed, mode);
}

}  // namespace game
