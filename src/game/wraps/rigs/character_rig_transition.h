#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvCharacterRig;

/// Carries a body, over real time, from the pose stamped on the transition rig to that of another rig.
class zvCharacterRigTransition {
 public:
  Ref<zvCharacterRig> startRig;  ///< Blended from when the stamp is not used.
  Ref<zvCharacterRig> destinationRig;
  Ref<zvCharacterRig> transitionRig;  ///< The one that is posed.
  bool inProgress = false;
  float transitionDuration = 0;
  bool useStamp = false;  ///< Blends from the pose stamped on the transition rig rather than from `startRig`.
  zvLazyStopWatch transitionTime;

  bool IsInProgress() const { return inProgress && transitionTime->Seconds() < transitionDuration; }
  /// The share of the time that has gone. A very short transition counts as over from its start.
  float TransitionPassed() const;

  void StartTransition(const Ref<zvCharacterRig>& destination, float interval);
  /// Poses the transition rig, and answers whether the transition is over.
  bool ProcessTransition();
  void ForceComplete();
};

}  // namespace game
