/*
 * Turns phases, which count passes through a clip, into seconds, root travel and events.
 */
#include "engine/animation/animation_clip.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(ClipEvent, "engine") {
  ZV_FIELDS_IN(kDurations, time);
  ZV_FIELDS(name, argument);
}

ZV_DESCRIBE(AnimationClip, "engine") {
  ZV_FIELDS_IN(kDurations, length);
  ZV_FIELDS(loop, tracks, events);
  describe.LoadedFrom("clips");
}

void AnimationClip::Loaded(Reader& reader) { FitLength(); }

void AnimationClip::FitLength() {
  constexpr float kShortest = 1.0f / 60;
  length = std::max(length, kShortest);
  // Keeps the length above zero, which CollectEvents needs because it divides by it.
  if (!rootPath.times.empty()) length = std::max(length, rootPath.times.back());
  for (const ClipTrack& track : tracks) length = std::max(length, track.times.back());
  for (const ClipEvent& event : events) length = std::max(length, event.time);
}

float AnimationClip::TimeAt(double phase) const {
  return static_cast<float>(loop ? phase - std::floor(phase) : Clamp(phase, 0, 1)) * length;
}

RootTravel AnimationClip::RootAt(float time) const {
  const Vec4 value = rootPath.Sample(time);
  return {Vec3(value), value.w};
}

RootTravel AnimationClip::TravelBetween(double fromPhase, double toPhase) const {
  if (rootPath.times.empty()) return {};
  if (toPhase < fromPhase) return TravelBetween(toPhase, fromPhase).Reversed();

  RootTravel travel = RootAt(TimeAt(fromPhase)).Reversed();
  const int wraps = loop ? static_cast<int>(std::floor(toPhase) - std::floor(fromPhase)) : 0;
  // Crossing the end adds the way to the last key and takes off the start. From phase 0.75 to 2.25
  // of a loop there are 2 wraps: a quarter, a whole pass and a quarter.
  for (int wrap = 0; wrap < wraps; ++wrap) travel = travel.Then(RootAt(length)).Then(RootAt(0).Reversed());
  return travel.Then(RootAt(TimeAt(toPhase)));
}

void AnimationClip::CollectEvents(double fromPhase, double toPhase, std::vector<ClipEvent>& passed) const {
  const auto [low, high] = std::minmax(fromPhase, toPhase);
  for (const ClipEvent& event : events) {
    const double phase = event.time / length;
    // Both cases count `low` in and `high` out, so updates that meet at an event send it once. For
    // a loop and an event at 0.25, going from 0.25 to 0.5 gives ceil(0.25) > ceil(0), which
    // passes.
    const bool isPassed = loop ? std::ceil(high - phase) > std::ceil(low - phase) : low <= phase && phase < high;
    if (isPassed) passed.push_back(event);
  }
}

}  // namespace engine
