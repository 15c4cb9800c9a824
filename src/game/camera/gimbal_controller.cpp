/*
 * Levels a camera in each physics step by writing one local angle on each axis of the chain. Roll
 * comes first, because `BalancePitch` measures `hAxis` after it has been turned.
 */
#include "game/camera/gimbal_controller.h"

namespace game {
namespace {

void SetLocalAngle(const Ref<SceneObject>& object, float Vec3::*axis, float degrees) {
  if (!object) return;
  Vec3 angles = object->LocalEuler();
  angles.*axis = degrees;
  object->SetLocalEuler(angles);
}

}  // namespace

ZV_DESCRIBE(zvGimbalController, "zvCamera") {
  ZV_FIELDS(controlAxis, hAxis, vAxis, cAxis, useAutoRoll, useAutoPitch, gimbleActive, rollInput, minInputPitch,
            maxInputPitch);
  ZV_OPERATIONS(SetPitchTarget, SetPitch);
}

void zvGimbalController::PhysicsStep() {
  constexpr float kEasePerSecond = 10;
  if (!gimbleActive) return;

  SetLocalAngle(hAxis, &Vec3::z, useAutoRoll ? BalanceRoll() : rollInput);
  // At a step of 0.02 seconds this is 0.2, so a gap of 10 degrees shrinks to 8, then 6.4.
  const float ease = kEasePerSecond * Clock::Delta();
  _autoPitchInput = LerpAngle(_autoPitchInput, useAutoPitch ? BalancePitch() : 0, ease);
  SetLocalAngle(vAxis, &Vec3::x, _autoPitchInput);
  _pitchInput = LerpAngle(_pitchInput, _pitchInputTarget, ease);
  SetLocalAngle(cAxis, &Vec3::x, _pitchInput);
}

float zvGimbalController::BalanceRoll() const {
  if (!controlAxis) return 0;
  // The cross product is the level right-hand direction. `Angle` has no sign, so the height of the
  // right side supplies it: raised by 20 degrees gives -20.
  const float roll = Angle(Cross(kUp, controlAxis->Forward()), controlAxis->Right());
  return controlAxis->Right().y > 0 ? -roll : roll;
}

float zvGimbalController::BalancePitch() const {
  if (!hAxis) return 0;
  const float pitch = Angle(Cross(hAxis->Right(), kUp), hAxis->Forward());
  return hAxis->Forward().y > 0 ? pitch : -pitch;
}

}  // namespace game
