#pragma once

#include "game/body/pose/blend_shape_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvCharacterFace;

/// The lids of one eye, as blend-shape weights.
struct zvEyeExpression {
  ZV_STRUCT(zvEyeExpression);

  float eyeLid = 0;     ///< The upper lid.
  float eyeBottom = 0;  ///< The lower lid.
};

/// A whole face, as blend-shape weights.
struct zvFacialExpression {
  ZV_STRUCT(zvFacialExpression);

  zvEyeExpression leftEye;
  zvEyeExpression rightEye;
  float mouth = 0;
  float smile = 0;
};

/// The lids, mouth and smile of a face, which every kind of face moves alike.
struct zvFaceAnimations {
  static constexpr float kLidsShut = 100;
  static constexpr float kLidsMinimum = 20;

  bsOpenShutAnimation& leftEyeTop;
  bsOpenShutAnimation& rightEyeTop;
  bsOpenShutAnimation& leftEyeBottom;
  bsOpenShutAnimation& rightEyeBottom;
  bsOpenShutAnimation& mouth;
  bsOpenShutAnimation& smile;

  void AddLids(zvBlendShapeController& controller);
  /// Answers whether the mouth still moves: only while the skin has a mouth or a smile.
  bool AddMouth(zvBlendShapeController& controller, bool animateMouth);
  void Apply(const zvFacialExpression& expression, float speed, zvTweenMode mode);
  void CloseEyes();
  void OpenEyes(const zvFacialExpression& resting);
};

/// One loop of blinking, which runs until it is stopped or the face stops drawing its blend shapes.
class zvBlinkTask : public std::enable_shared_from_this<zvBlinkTask> {
 public:
  static constexpr int kShortestWait = 4000;  ///< Milliseconds between blinks.
  static constexpr int kLongestWait = 7999;
  static constexpr int kShortestShut = 150;  ///< Milliseconds that the eyes stay shut.
  static constexpr int kLongestShut = 299;

  explicit zvBlinkTask(const Ref<zvCharacterFace>& owner) : face(owner) {}

  Ref<zvCharacterFace> face;
  bool isBlinking = false;

  Routine Blink();
  void StartBlinking();
  void EndBlinking() { isBlinking = false; }
};

/// What every face of blend shapes holds and does: lids, a mouth and a smile, and the expressions that they take.
class zvBlendShapeFace : public zvBlendShapeController {
  ZV_TYPE(zvBlendShapeFace, zvBlendShapeController);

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
  bool isBlinking = false;
  bool started = false;
  float expressionDuration = -1;  ///< Seconds; below zero while no expression shows.
  bool hasExpression = false;

  zvStopWatch& expressionTime() { return *_expressionTime; }

  void CloseEyes();
  void OpenEyes();
  void CloseMouth() { mouth.AnimateToValue(mouth.maximumValue, 0.5f, zvTweenMode::None); }
  void OpenMouth() { mouth.AnimateToValue(mouth.minimumValue, 0.5f, zvTweenMode::None); }
  void ApplyFaceExpression(const zvFacialExpression& expression, float speed, zvTweenMode mode);
  void AddMouth();

 protected:
  void Disabled() override { isBlinking = false; }
  void Started() override;

 private:
  zvFaceAnimations Animations() { return {leftEyeTop, rightEyeTop, leftEyeBottom, rightEyeBottom, mouth, smile}; }

  zvLazyStopWatch _expressionTime;
};

/// A face that blinks at random and shows pain, glee and love for a while.
class zvCharacterFace : public zvBlendShapeFace {
  ZV_TYPE(zvCharacterFace, zvBlendShapeFace);

 public:
  static constexpr float kLoveSeconds = 3;

  std::shared_ptr<zvBlinkTask> currentBlinkTask;
  zvFacialExpression love;
  bool inLove = false;

  void Pain(float duration);
  void Grin(float duration);
  void Love();
  void EndBlinking();

 protected:
  void Frame() override;

 private:
  void ShowExpression(float duration, const zvFacialExpression& expression, float speed, zvTweenMode mode);
};

}  // namespace game
