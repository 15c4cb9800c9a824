#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_machine.h"
#include "engine/animation/pose_mix.h"

namespace engine {

/// One animator's progress through one state.
class StatePlayer {
 public:
  StatePlayer(const MachineState& state, double phase) : _state(&state), _phase(phase) {}

  const MachineState& State() const { return *_state; }
  /// Passes made since the state began.
  double Phase() const { return _phase; }
  /// Seconds that a pass takes at a speed of 1.
  float Length() const { return _length; }

  /// Takes the blend, the speed and the cycle offset from the parameters. The calls below go by them.
  void Weigh(std::span<const float> parameters);
  /// Seconds from now until that exit time comes; infinite if it never will.
  float SecondsUntil(float exitTime) const;
  /// Moves on, and answers the root's travel. The events of the weightiest clip go to `events` unless that is null.
  RootTravel Advance(float seconds, std::vector<ClipEvent>* events);
  void Sample(float weight, bool parametersOnly, PoseMix& mix) const;

 private:
  double PhaseOf(const BlendTree& leaf, double phase, double seconds) const;

  const MachineState* _state;
  double _phase;
  double _seconds = 0;  ///< The clock of the clips that are not synced.
  float _length = 1;
  float _speed = 1;
  float _cycleOffset = 0;
  bool _loops = false;
  std::vector<BlendTree::Share> _shares;
};

}  // namespace engine
