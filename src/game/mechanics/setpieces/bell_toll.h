#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

/// A swinging bell that tolls each time its clapper swings out past an angle, and re-arms when it comes back.
class zvBellToll : public Component {
  ZV_TYPE(zvBellToll, Component);

 public:
  Event<> OnBellToll;
  Ref<RigidBody> bell;
  Ref<SceneObject> dongle;  ///< The clapper.
  Ref<AudioClip> soundClip;
  float range = 0;
  Curve sndCurve;
  float outer = 36;  ///< Degrees at or beyond which it tolls.
  float inner = 20;  ///< Degrees below which it re-arms.
  bool activeDong = false;

  zvStopWatch& startTime() { return _startTime ? *_startTime : zvStopWatch::StartWatch(_startTime); }

 protected:
  void PhysicsStep() override;

 private:
  static constexpr float kQuietSeconds = 10;  ///< A bell knocked while the world settles stays silent.
  static constexpr float kVolume = 0.6f;

  std::optional<zvStopWatch> _startTime;
};

}  // namespace game
