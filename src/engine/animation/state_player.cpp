/*
 * Keeps the time of one state of a machine and samples its blend of clips. Weigh has to run first,
 * as it fills in the shares, speed and length that the other calls read. Two clocks run side by
 * side: the phase, counted in passes, drives the synced clips, and the seconds drive the others.
 */
#include "engine/animation/state_player.h"

#include <algorithm>

namespace engine {

void StatePlayer::Weigh(std::span<const float> parameters) {
  _speed = _state->speed * (_state->speedIndex >= 0 ? parameters[_state->speedIndex] : 1);
  _cycleOffset = _state->cycleOffset + (_state->cycleOffsetIndex >= 0 ? parameters[_state->cycleOffsetIndex] : 0);
  _shares.clear();
  _state->motion.CollectShares(parameters, 1, _shares);

  const bool anySynced = std::ranges::any_of(_shares, [](const auto& share) { return share.leaf->synced; });
  float lengths = 0;
  float weights = 0;
  _loops = false;
  for (const auto& [leaf, weight] : _shares) {
    _loops |= leaf->clip->loop;
    if (anySynced && !leaf->synced) continue;
    lengths += weight * leaf->clip->length / leaf->speed;
    weights += weight;
  }
  // The average length of a pass, over the synced clips alone if there are any. A clip of 1 s at
  // weight 0.25 and one of 0.6 s at 0.75 give 0.25 + 0.45 = 0.7 s.
  _length = lengths > 0 ? lengths / weights : 1;
}

float StatePlayer::SecondsUntil(float exitTime) const {
  constexpr double kRounding = 1e-5;
  if (_speed == 0) return kInfinity;
  const double progress = std::abs(_phase);
  double exit = exitTime;
  // In a loop, an exit time up to 1 comes round in every pass: at phase 2.3, an exit at 0.75 moves
  // to 2.75. The rounding keeps a phase that is a hair past the exit from waiting a whole pass.
  if (_loops && exitTime <= 1) exit += std::max(0.0, std::ceil(progress - exit - kRounding));
  return static_cast<float>(std::max(0.0, exit - progress)) * _length / std::abs(_speed);
}

double StatePlayer::PhaseOf(const BlendTree& leaf, double phase, double seconds) const {
  const double own = leaf.synced ? phase : seconds * leaf.speed / leaf.clip->length;
  if (leaf.clip->loop) return own + _cycleOffset;
  // When the state plays backwards, its own phase runs down from 0, so -0.25 becomes 0.75, counted
  // from the clip's end.
  return _state->speed < 0 ? 1 + own : own;
}

RootTravel StatePlayer::Advance(float seconds, std::vector<ClipEvent>* events) {
  const double oldPhase = std::exchange(_phase, _phase + static_cast<double>(seconds) * _speed / _length);
  const double oldSeconds = std::exchange(_seconds, _seconds + static_cast<double>(seconds) * _speed);
  const auto weightiest = std::ranges::max_element(_shares, {}, &BlendTree::Share::weight);

  RootTravel travel;
  for (const BlendTree::Share& share : _shares) {
    const double from = PhaseOf(*share.leaf, oldPhase, oldSeconds);
    const double to = PhaseOf(*share.leaf, _phase, _seconds);
    travel.Add(share.leaf->clip->TravelBetween(from, to), share.weight);
    if (events && &share == &*weightiest) share.leaf->clip->CollectEvents(from, to, *events);
  }
  return travel;
}

void StatePlayer::Sample(float weight, bool parametersOnly, PoseMix& mix) const {
  using Kind = ClipChannel::Kind;
  for (const BlendTree::Share& share : _shares) {
    const AnimationClip& clip = *share.leaf->clip;
    const float time = clip.TimeAt(PhaseOf(*share.leaf, _phase, _seconds));
    int index = 0;
    for (const int channel : share.leaf->channelOfTrack) {
      // The index moves on before the skip below, to stay in step with channelOfTrack.
      const ClipTrack& track = clip.tracks[index++];
      if (parametersOnly && track.channel.kind != Kind::Parameter) continue;
      mix.Add(channel, track.Sample(time), weight * share.weight, track.channel.kind == Kind::Rotation);
    }
  }
}

}  // namespace engine
