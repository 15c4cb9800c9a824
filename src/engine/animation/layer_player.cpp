/*
 * Plays the states of one layer, with `_next` set only while a fade runs. Advance cuts the time
 * into slices that end where a transition is due, a fade ends or the longest slice is reached.
 * FindDue picks the transition, Take uses up its triggers and enters the target, and Fade moves
 * both states until `_next` replaces `_current`.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

namespace engine {

void LayerPlayer::Enter(int state, double phase, float fadeSeconds) {
  StatePlayer entered(_layer->states[state], phase);
  if (fadeSeconds <= 0) {
    _current = std::move(entered);
    _next.reset();
    return;
  }
  // When a fade is interrupted, the state with the larger share stays as the outgoing one. With
  // 0.1 of 0.4 seconds left, that is `_next`, at 0.75.
  if (_next && _fadeLeft < _fadeLength / 2) _current = std::move(*_next);
  _next = std::move(entered);
  _fadeLength = _fadeLeft = fadeSeconds;
}

RootTravel LayerPlayer::Advance(float seconds, std::span<float> parameters, std::vector<ClipEvent>& events) {
  // Blended arcs add up alike at any frame rate only when they are short.
  constexpr float kLongestSlice = 1.0f / 30;
  // States that lead to each other at once must not hold up the frame.
  constexpr int kMostTransitions = 4;

  RootTravel travel;
  int taken = 0;
  Weigh(parameters);
  // Runs at least once, so a transition that is due now is taken even when `seconds` is 0.
  do {
    // An empty Due lies infinitely far off, so no transition is taken during a fade or after the
    // fourth in one call.
    const Due due = _next || taken == kMostTransitions ? Due{} : FindDue(parameters);
    const float slice = std::min({seconds, kLongestSlice, _next ? _fadeLeft : due.seconds});
    travel = travel.Then(_next ? Fade(slice, events) : _current.Advance(slice, &events));
    seconds -= slice;
    if (due.seconds <= slice) {
      Take(*due.transition, parameters);
      ++taken;
    }
  } while (seconds > 0);
  return travel;
}

void LayerPlayer::Weigh(std::span<const float> parameters) {
  _current.Weigh(parameters);
  if (_next) _next->Weigh(parameters);
}

LayerPlayer::Due LayerPlayer::FindDue(std::span<const float> parameters) const {
  Due first;
  const auto consider = [&](const MachineTransition& transition) {
    const auto holds = [&](const auto& condition) { return condition.Holds(parameters); };
    if (transition.target < 0 || !std::ranges::all_of(transition.conditions, holds)) return;
    const float seconds = transition.exitTime ? _current.SecondsUntil(*transition.exitTime) : 0;
    // Being strict, this lets the first of equals win, and those from any state are considered
    // before the current state's own.
    if (seconds < first.seconds) first = {&transition, seconds};
  };
  for (const MachineTransition& transition : _layer->fromAny) {
    if (!NamesState(transition.to, _layer->name, _current.State().name)) consider(transition);
  }
  for (const MachineTransition& transition : _current.State().transitions) consider(transition);
  return first;
}

void LayerPlayer::Take(const MachineTransition& transition, std::span<float> parameters) {
  for (const auto& condition : transition.conditions) {
    if (condition.isTrigger) parameters[condition.parameter] = 0;
  }
  Enter(transition.target, transition.offset, transition.duration);
  // The entered state is new since Advance last weighed, so it needs its own weighing, with the
  // triggers already at 0.
  Weigh(parameters);
}

RootTravel LayerPlayer::Fade(float seconds, std::vector<ClipEvent>& events) {
  // The share at the middle of the slice stands for all of it: with 0.2 of 0.2 seconds left, a
  // slice of 0.05 gives 0.875. The outgoing state's events count only while its share is above
  // half.
  const float outgoing = (_fadeLeft - seconds / 2) / _fadeLength;
  RootTravel travel;
  travel.Add(_current.Advance(seconds, outgoing > 0.5f ? &events : nullptr), outgoing);
  travel.Add(_next->Advance(seconds, &events), 1 - outgoing);
  _fadeLeft -= seconds;
  if (_fadeLeft <= 0) {
    _current = std::move(*_next);
    _next.reset();
  }
  return travel;
}

void LayerPlayer::Sample(bool parametersOnly, PoseMix& mix) const {
  const float outgoing = _next ? _fadeLeft / _fadeLength : 1;
  _current.Sample(outgoing, parametersOnly, mix);
  if (_next) _next->Sample(1 - outgoing, parametersOnly, mix);
}

}  // namespace engine
