#pragma once

#include "game/body/pose/character_face.h"
#include "game/prelude.h"

namespace game {

/// The face of an older costume: pain and glee, and one blink loop at a time.
class zvCharacterLegacyExpression : public zvBlendShapeController {
  ZV_TYPE(zvCharacterLegacyExpression, zvBlendShapeController);

 public:
  bool animateMouth = true;
  bsOpenShutAnimation smile;
  bsOpenShutAnimation mouth;
  bsOpenShutAnimation leftEyeTop;
  bsOpenShutAnimation rightEyeTop;
  bsOpenShutAnimation leftEyeBottom;
  bsOpenShutAnimation rightEyeBottom;
  List<zvBlendShapeAnimation> eyeLids;
  zvFacialExpression restingFace;
  zvFacialExpression grin;
  zvFacialExpression pain;
  float sinH = 0;
  bool isBlinking = false;  ///< A blink loop runs.
  bool started = false;
  float expressionDuration = -1;
  bool hasExpression = false;

  zvStopWatch& expressionTime() { return *_expressionTime; }

  void Pain(float duration);
  void Grin(float duration);
  void CloseEyes();
  void OpenEyes();
  void CloseMouth() { mouth.AnimateToValue(mouth.maximumValue, 0.5f, zvTweenMode::None); }
  void OpenMouth() { mouth.AnimateToValue(mouth.minimumValue, 0.5f, zvTweenMode::None); }
  void ApplyFaceExpression(const zvFacialExpression& expression, float speed, zvTweenMode mode);
  void AddMouth();
  Routine Blink();

 protected:
  void Disabled() override { isBlinking = false; }
  void Started() override;
  void Frame() override;

 private:
  zvFaceAnimations Animations() { return {leftEyeTop, rightEyeTop, leftEyeBottom, rightEyeBottom, mouth, smile}; }

  zvLazyStopWatch _expressionTime;
};

}  // namespace game
