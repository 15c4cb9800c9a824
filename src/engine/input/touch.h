#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/list.h"

namespace engine {

enum class TouchPhase { None, Began, Moved, Ended, Canceled, Stationary };

/// A finger on the screen. Positions are in pixels from the bottom left.
struct Touch {
  bool IsInProgress() const {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
  }

  int finger = 0;  ///< The lowest number that was free when it came down.
  TouchPhase phase = TouchPhase::None;
  Vec2 position;
  Vec2 start;
  Vec2 delta;
  bool isTap = false;  ///< It has just ended, soon after and near where it began.
};

/// Turns the reports of fingers into touches that show each of Began and Ended exactly once.
class TouchTracker {
 public:
  static constexpr int kFingerCount = 10;

  /// What a finger did: Began, Moved, Ended or Canceled.
  struct Report {
    int64_t id;
    TouchPhase phase;
    Vec2 position;
  };

  void Add(const Report& report) { _reports.push_back(report); }
  /// Takes in what was reported since the last call.
  void Advance();
  /// In the order of their fingers.
  const List<Touch>& Touches() const { return _touches; }

 private:
  struct Finger {
    int64_t id;
    double startTime;
    Touch touch;
    Vec2 latest;
    std::optional<TouchPhase> ending;
  };

  void Apply(const Report& report);
  static void Advance(Finger& finger);

  std::vector<Report> _reports;
  std::array<std::optional<Finger>, kFingerCount> _fingers;
  List<Touch> _touches;
};

}  // namespace engine
