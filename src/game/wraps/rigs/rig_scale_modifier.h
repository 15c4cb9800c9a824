#pragma once

#include "game/core/stop_watch.h"
#include "game/core/tween.h"
#include "game/prelude.h"

namespace game {

/// Holds one bone at a scale on all of an avatar's rigs, for ever or for a span of real time.
class zvRigScaleModifier {
 public:
  virtual ~zvRigScaleModifier() = default;

  Event<> OnCompleteModifier;
  std::string target;  ///< The bone's name.
  float scale = 1;
  bool timed = false;
  float duration = 2;
  zvLazyStopWatch scaleTime;  ///< Whoever adds the modifier restarts this.

  virtual bool IsComplete() const { return timed && scaleTime->Seconds() > duration; }
  virtual float GetScale() const { return scale; }

 protected:
  float Eased(float from, float to, zvTweenMode mode) const {
    return from +
           (to - from) * zvTween::Float(duration > 0 ? std::min(scaleTime->Seconds() / duration, 1.0f) : 1, mode);
  }
};

/// Blows a limb up, with a wobble.
class zvLimbPop : public zvRigScaleModifier {
 public:
  float startScale = 1;
  float endScale = 2;

  float GetScale() const override { return Eased(startScale, endScale, zvTweenMode::OutElastic); }
};

/// Lets a limb down again.
class zvLimbReset : public zvRigScaleModifier {
 public:
  float startScale = 2;
  float endScale = 1;

  float GetScale() const override { return Eased(startScale, endScale, zvTweenMode::OutBack); }
};

}  // namespace game
