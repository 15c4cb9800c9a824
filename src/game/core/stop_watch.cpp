#include "game/core/stop_watch.h"

namespace game {

std::string zvStopWatch::GetTimeElapsedString() const {
  const int64_t seconds = WholeMilliseconds() / 1000;
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

int64_t zvStopWatch::WholeMilliseconds() const {
  constexpr double kRoundingSlack = 1e-6;  // Sixty sixtieths of a second must not come to 999 ms.
  return static_cast<int64_t>((Clock::RealTime() - _startedAt) * 1000 + kRoundingSlack);
}

}  // namespace game
