/*
 * Moves the transition rig toward a destination pose as real time passes. Starting a transition
 * selects the stamped pose but does not take the stamp, so that has to be on the transition rig
 * beforehand.
 */
#include "game/wraps/rigs/character_rig_transition.h"

#include "game/core/tween.h"
#include "game/wraps/rigs/character_rig.h"

namespace game {

// The share is not capped: 0.5 s into a 2 s transition gives 0.25, and 3 s gives 1.5 until
// `ProcessTransition` clears `inProgress`.
float zvCharacterRigTransition::TransitionPassed() const {
  constexpr float kShortestThatCounts = 0.2f;
  return inProgress && transitionDuration >= kShortestThatCounts ? transitionTime->Seconds() / transitionDuration : 1;
}

void zvCharacterRigTransition::StartTransition(const Ref<zvCharacterRig>& destination, float interval) {
  useStamp = true;
  inProgress = static_cast<bool>(destination);
  if (!destination) return LogError("Destination Rig == null");
  destinationRig = destination;
  transitionDuration = interval;
  transitionTime->Restart();
}

bool zvCharacterRigTransition::ProcessTransition() {
  const float passed = transitionDuration > 0 ? transitionTime->Seconds() / transitionDuration : 1;
  if (passed >= 1) inProgress = false;
  // The blend cuts the ease's overshoot off, so the pose arrives after little more than a third of the time.
  const float delta = passed >= 1 ? 1 : zvTween::EaseOutBack(0, 1, passed);
  if (useStamp) {
    transitionRig->BlendRigFromStamp(destinationRig, delta);
  } else {
    transitionRig->BlendRig(startRig, destinationRig, delta);
  }
  return !inProgress;
}

void zvCharacterRigTransition::ForceComplete() {
  // A duration of zero makes the share 1 without dividing, so this step lands on the destination's
  // full pose.
  transitionDuration = 0;
  ProcessTransition();
}

}  // namespace game
