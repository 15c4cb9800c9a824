/*
 * Moves the lids, mouth and smile of a face through shared animations, and blinks while no
 * expression shows. Started registers the animations and applies the resting face. From then on
 * Frame either starts a blink loop or, when an expression's time is up, eases back to the love or
 * resting face. The loop runs as a coroutine beside Frame, and the two meet in currentBlinkTask
 * and the lids, so showing an expression first ends the loop.
 */
#include "game/body/pose/character_face.h"

#include "game/core/dispatcher.h"

namespace game {

ZV_DESCRIBE(zvEyeExpression, "zvPose") { ZV_FIELDS(eyeLid, eyeBottom); }
ZV_DESCRIBE(zvFacialExpression, "zvPose") { ZV_FIELDS(leftEye, rightEye, mouth, smile); }
ZV_DESCRIBE(zvBlendShapeFace, "zvPose") {
  ZV_FIELDS(animateMouth, smile, mouth, leftEyeTop, rightEyeTop, leftEyeBottom, rightEyeBottom, eyeLids, restingFace,
            grin, pain);
  ZV_OPERATIONS(CloseEyes, OpenEyes, CloseMouth, OpenMouth);
}
ZV_DESCRIBE(zvCharacterFace, "zvPose") {
  ZV_FIELDS(love);
  ZV_OPERATIONS(Pain, Grin, Love, EndBlinking);
}

// What every face does

void zvFaceAnimations::AddLids(zvBlendShapeController& controller) {
  for (bsOpenShutAnimation* lid : {&leftEyeTop, &rightEyeTop, &leftEyeBottom, &rightEyeBottom}) {
    lid->SetMinMax(kLidsMinimum, kLidsShut);
    controller.AddAnimation(*lid);
  }
}

bool zvFaceAnimations::AddMouth(zvBlendShapeController& controller, bool animateMouth) {
  if (!animateMouth) return false;
  // Both animations are registered whichever shapes the skin has. The caller stores the answer in
  // animateMouth, so without either shape a later call returns at the check above.
  const bool hasMouth = controller.blendShapesByName.Contains(mouth.name);
  const bool hasSmile = controller.blendShapesByName.Contains(smile.name);
  controller.AddAnimation(mouth);
  controller.AddAnimation(smile);
  return hasMouth || hasSmile;
}

void zvFaceAnimations::Apply(const zvFacialExpression& expression, float speed, zvTweenMode mode) {
  leftEyeTop.AnimateToValue(expression.leftEye.eyeLid, speed, mode);
  leftEyeBottom.AnimateToValue(expression.leftEye.eyeBottom, speed, mode);
  rightEyeTop.AnimateToValue(expression.rightEye.eyeLid, speed, mode);
  rightEyeBottom.AnimateToValue(expression.rightEye.eyeBottom, speed, mode);
  mouth.AnimateToValue(expression.mouth, speed, mode);
  smile.AnimateToValue(expression.smile, speed, mode);
}

void zvFaceAnimations::CloseEyes() {
  for (bsOpenShutAnimation* lid : {&leftEyeTop, &rightEyeTop, &leftEyeBottom, &rightEyeBottom})
    lid->AnimateToValue(kLidsShut, 0.1f, zvTweenMode::InBack);
}

void zvFaceAnimations::OpenEyes(const zvFacialExpression& resting) {
  // The left eye opens at a pace of its own, the right one at a steady pace.
  const float left = RandomRange(0.0f, 0.1f) - 0.05f + 0.1f;
  // Both left lids share one draw, between 0.05 and 0.15, so that they move together: a draw of
  // 0.02 gives 0.07 against the right eye's 0.1.
  leftEyeTop.AnimateToValue(resting.leftEye.eyeLid, left, zvTweenMode::InBack);
  rightEyeTop.AnimateToValue(resting.rightEye.eyeLid, 0.1f, zvTweenMode::InBack);
  leftEyeBottom.AnimateToValue(resting.leftEye.eyeBottom, left, zvTweenMode::InBack);
  rightEyeBottom.AnimateToValue(resting.rightEye.eyeBottom, 0.1f, zvTweenMode::InBack);
}

// Blinking

Routine zvBlinkTask::Blink() {
  // Keeps the task alive across the waits, since EndBlinking drops the face's pointer to it while
  // the loop may still be suspended.
  const std::shared_ptr<zvBlinkTask> self = shared_from_this();
  isBlinking = true;
  while (isBlinking && face && face->enableBlendShapes) {
    const int open = RandomRange(kShortestWait, kLongestWait + 1);
    const int shut = RandomRange(kShortestShut, kLongestShut + 1);
    co_await Milliseconds(open);
    // The loop may have been ended during the wait. Leaving here keeps a late blink from
    // overwriting the lids of the expression that ended it.
    if (!isBlinking) break;
    if (face) face->CloseEyes();
    co_await Milliseconds(shut);
    if (!isBlinking) break;
    if (face) face->OpenEyes();
  }
  isBlinking = false;
  // A loop that ended by itself must not stand in the way of the next one.
  if (face && face->currentBlinkTask == self) face->currentBlinkTask.reset();
}

void zvBlinkTask::StartBlinking() {
  if (face) zvDispatcher::Invoke(StartTask(*face, Blink()));
}

// Every face

void zvBlendShapeFace::Started() {
  Base::Started();
  Animations().AddLids(*this);
  AddMouth();
  started = true;
  expressionDuration = -1;
  ApplyFaceExpression(restingFace, 0.075f, zvTweenMode::None);
}

void zvBlendShapeFace::AddMouth() { animateMouth = Animations().AddMouth(*this, animateMouth); }

void zvBlendShapeFace::CloseEyes() { Animations().CloseEyes(); }

void zvBlendShapeFace::OpenEyes() { Animations().OpenEyes(restingFace); }

void zvBlendShapeFace::ApplyFaceExpression(const zvFacialExpression& expression, float speed, zvTweenMode mode) {
  Animations().Apply(expression, speed, mode);
}

// The face

void zvCharacterFace::Frame() {
  if (!enableBlendShapes) return;
  // Also restarts blinking after the blend shapes were switched off and on again, because the old
  // loop clears currentBlinkTask when it ends.
  if (expressionDuration < 0 && !currentBlinkTask) {
    currentBlinkTask = std::make_shared<zvBlinkTask>(this);
    currentBlinkTask->StartBlinking();
  }
  if (expressionDuration >= 0 && expressionTime().Seconds() > expressionDuration) {
    ApplyFaceExpression(inLove ? love : restingFace, 2, zvTweenMode::OutBackCubic);
    // Blinking resumes on the next frame at the earliest, as the check for it has already run in
    // this one.
    expressionDuration = -1;
  }
  Base::Frame();
}

void zvCharacterFace::ShowExpression(float duration, const zvFacialExpression& expression, float speed,
                                     zvTweenMode mode) {
  expressionTime().Restart();
  expressionDuration = duration;
  EndBlinking();
  ApplyFaceExpression(expression, speed, mode);
}

void zvCharacterFace::Pain(float duration) { ShowExpression(duration, pain, 0.5f, zvTweenMode::OutBack); }

void zvCharacterFace::Grin(float duration) { ShowExpression(duration, grin, 1, zvTweenMode::InBack); }

void zvCharacterFace::Love() {
  inLove = true;
  ShowExpression(kLoveSeconds, love, 1, zvTweenMode::InBack);
}

void zvCharacterFace::EndBlinking() {
  // Clearing the flag is what stops the loop. Dropping the pointer alone would not, because a
  // running loop holds a reference to itself.
  if (currentBlinkTask) currentBlinkTask->EndBlinking();
  currentBlinkTask.reset();
}

}  // namespace game
