#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps a camera level on a tilting body, through a chain of three axes. Angles are degrees.
class zvGimbalController : public Component {
  ZV_TYPE(zvGimbalController, Component);

 public:
  Ref<SceneObject> controlAxis;  ///< The body.
  Ref<SceneObject> hAxis;        ///< Cancels its roll.
  Ref<SceneObject> vAxis;        ///< Cancels its pitch.
  Ref<SceneObject> cAxis;        ///< Carries the pitch that is asked for.
  bool useAutoRoll = true;
  bool useAutoPitch = true;
  bool gimbleActive = false;
  float rollInput = 0;  ///< The roll without `useAutoRoll`.
  float minInputPitch = -10;
  float maxInputPitch = 80;

  /// Without limits.
  void SetPitchTarget(float pitch) { _pitchInputTarget = pitch; }
  /// Changes the target by `delta`, within the limits.
  void SetPitch(float delta) { _pitchInputTarget = Clamp(_pitchInputTarget + delta, minInputPitch, maxInputPitch); }

 protected:
  void PhysicsStep() override;

 private:
  float BalanceRoll() const;
  float BalancePitch() const;

  float _pitchInput = 0;
  float _pitchInputTarget = 0;
  float _autoPitchInput = 0;
};

}  // namespace game
