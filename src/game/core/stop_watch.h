#pragma once

#include "game/prelude.h"

namespace game {

/// Measures real time, which a pause or slow motion does not affect. It runs from its construction.
class zvStopWatch {
 public:
  /// Restarts `watch`, making it first if there is none.
  static zvStopWatch& StartWatch(std::optional<zvStopWatch>& watch) { return watch.emplace(); }

  void Restart() { _startedAt = Clock::RealTime(); }

  // All in steps of a whole millisecond.
  float Milliseconds() const { return static_cast<float>(WholeMilliseconds()); }
  float Seconds() const { return Milliseconds() / 1000; }
  float Minutes() const { return Milliseconds() / 60000; }
  /// Minutes and seconds, as in "1:05".
  std::string GetTimeElapsedString() const;

 private:
  int64_t WholeMilliseconds() const;

  double _startedAt = Clock::RealTime();
};

/// A stop watch that starts when it is first used, as in `_spawnTime->Seconds()`.
class zvLazyStopWatch {
 public:
  zvStopWatch& operator*() const { return _watch ? *_watch : _watch.emplace(); }
  zvStopWatch* operator->() const { return &**this; }

 private:
  mutable std::optional<zvStopWatch> _watch;
};

}  // namespace game
