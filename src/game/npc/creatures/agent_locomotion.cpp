/*
 * Feeds a wanted speed and direction into animator parameters, smoothed according to the state
 * that layer 0 is in. The constructor sets the parameter names but leaves the animator null, so
 * InitLocomotion must be called with a real one before Do has any effect.
 */
#include "game/npc/creatures/agent_locomotion.h"

#include "engine/animation/animator.h"

namespace game {

namespace zvNavigation {

void zvLocomotion::InitLocomotion(const Ref<Animator>& animator) {
  LogInfo("set animator L");
  m_Animator = animator;
}

}  // namespace zvNavigation

zvStateLocomotion::zvStateLocomotion(std::string_view made) {
  zvStateLocomotion::InitLocomotion(nullptr);
  LogInfo("{}", made);
}

void zvStateLocomotion::InitLocomotion(const Ref<Animator>& animator) {
  zvLocomotion::InitLocomotion(animator);
  m_SpeedId = "Speed";
  m_AgularSpeedId = "AngularSpeed";
  m_DirectionId = "Direction";
}

namespace {

/// Damped over `dampTime`, or set at once for none.
void SetDamped(Animator& animator, std::string_view parameter, float value, float dampTime, float seconds) {
  if (dampTime > 0) {
    animator.SetFloat(parameter, value, dampTime, seconds);
  } else {
    animator.SetFloat(parameter, value);
  }
}

}  // namespace

void zvStateLocomotion::Do(float speed, float direction) {
  if (!m_Animator) {
    LogInfo("animator - null null");
    return;
  }
  Animator& animator = *m_Animator;
  const float seconds = Clock::Delta();
  const AnimatorState state = animator.CurrentState(0);
  const bool inTransition = animator.IsInTransition(0);
  const bool inIdle = state.Is("Locomotion.Idle");
  const bool inWalkRun = state.Is("Locomotion.WalkRun");
  const bool inTurn = state.Is("Locomotion.TurnOnSpot") || state.Is("Locomotion.PlantNTurnLeft") ||
                      state.Is("Locomotion.PlantNTurnRight");
  // Out of idle the speed is set at once, so the walk starts without lag; in other states it eases
  // over m_SpeedDampTime.
  SetDamped(animator, m_SpeedId, speed, inIdle ? 0 : m_SpeedDampTime, seconds);
  // The turn rate is the angle spread over the response time: 90 degrees over 0.2 s asks for 450
  // degrees a second.
  SetDamped(animator, m_AgularSpeedId, direction / m_DirectionResponseTime,
            inWalkRun || inTransition ? m_AnguarSpeedDampTime : 0, seconds);
  // Damped over a million seconds, the direction is all but held while it turns.
  SetDamped(animator, m_DirectionId, direction, inTurn || inTransition ? 1000000 : 0, seconds);
}

}  // namespace game
