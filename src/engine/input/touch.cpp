/*
 * Plays queued finger reports into numbered slots and builds the list of touches from them. An
 * ended touch is shown for one advance, and its slot is freed at the start of the next, before new
 * reports are applied.
 */
#include "engine/input/touch.h"

#include "engine/object/clock.h"

namespace engine {

void TouchTracker::Advance() {
  for (auto& finger : _fingers) {
    if (finger && !finger->touch.IsInProgress()) finger.reset();
  }
  for (const Report& report : _reports) Apply(report);
  _reports.clear();

  _touches.Clear();
  for (auto& finger : _fingers) {
    if (!finger) continue;
    Advance(*finger);
    _touches.Add(finger->touch);
  }
}

void TouchTracker::Apply(const Report& report) {
  for (int index = 0; index < kFingerCount; ++index) {
    auto& finger = _fingers[index];
    if (report.phase == TouchPhase::Began) {
      // Looks on for a free slot; if all are taken, the finger is ignored.
      if (finger) continue;
      const Touch touch{.finger = index, .position = report.position, .start = report.position};
      finger = Finger{report.id, Clock::RealTime(), touch, report.position};
      return;
    }
    // A finger that is ending takes no more reports, so its id can be used again at once.
    if (!finger || finger->id != report.id || finger->ending) continue;
    finger->latest = report.position;
    if (report.phase != TouchPhase::Moved) finger->ending = report.phase;
    return;
  }
}

void TouchTracker::Advance(Finger& finger) {
  constexpr double kLongestTap = 0.25;
  constexpr float kTapRadius = 12;
  Touch& touch = finger.touch;
  // A new touch shows Began first, even if it has already moved or lifted; that follows in the
  // next advance.
  if (touch.phase == TouchPhase::None) {
    touch.phase = TouchPhase::Began;
    return;
  }
  touch.delta = finger.latest - touch.position;
  touch.position = finger.latest;
  touch.phase = finger.ending.value_or(touch.delta == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved);
  touch.isTap = touch.phase == TouchPhase::Ended && Clock::RealTime() - finger.startTime <= kLongestTap &&
                Distance(touch.position, touch.start) <= kTapRadius;
}

}  // namespace engine
