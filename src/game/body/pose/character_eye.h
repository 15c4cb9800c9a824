#pragma once

#include "game/body/pose/blend_shape_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

/// An eye whose iris widens and narrows with what the wearer feels.
class zvCharacterEye : public zvBlendShapeController {
  ZV_TYPE(zvCharacterEye, zvBlendShapeController);

 public:
  static constexpr float kLoveSeconds = 5;

  float expressionDuration = -1;  ///< Seconds; below zero while no expression shows.
  zvBlendShapeAnimation iris;
  float pain = 0;
  float grin = 0;
  float love = 0;
  bool inLove = false;
  float resting = 0;
  bool started = false;

  zvStopWatch& expressionTime() { return *_expressionTime; }

  void Pain(float duration);
  void Grin(float duration);
  void Love();

 protected:
  void Started() override;
  void Frame() override;

 private:
  zvLazyStopWatch _expressionTime;
};

}  // namespace game
