#pragma once

#include <cstdint>

#include "engine/object/service.h"

namespace engine {

/// A moment on the calendar.
struct DateTime {
  static DateTime FromUnixTime(int64_t seconds);
  int64_t ToUnixTime() const;
  int DayOfWeek() const;  ///< 0 is Sunday.
  int DayOfYear() const;  ///< From 1.
  auto operator<=>(const DateTime&) const = default;

  int year = 1970;
  int month = 1;  ///< From 1.
  int day = 1;    ///< From 1.
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// All of the game's time, in seconds. It moves only as the application drives it, so that runs repeat exactly.
class Clock : public Service<Clock> {
 public:
  static constexpr float kStep = 0.02f;  ///< The length of a physics step.

  /// Game time since the engine started. Inside a physics step, the time of that step.
  static float Now();
  /// Game time since the last frame. Inside a physics step or a contact callback, the step's length.
  static float Delta();
  /// Real time since the engine started, as of the start of this frame.
  static double RealTime() { return Get()._realTime; }
  static float RealDelta() { return static_cast<float>(Get()._realDelta); }
  static int FrameCount() { return Get()._frameCount; }
  static int StepCount() { return Get()._stepCount; }
  static bool InPhysicsStep() { return Get()._inStep; }
  /// How far this frame lies between the last physics step and the next, 0 to 1.
  static float StepFraction();

  /// Game seconds for each real second; 0 stops the game.
  static float Scale() { return Get()._scale; }
  static void SetScale(float scale);

  static DateTime LocalDate();
  static DateTime UniversalDate();
  /// Sets the calendar, which then moves with real time.
  static void SetDate(const DateTime& universal, int localOffsetSeconds = 0);
  static void SetDateFromSystem();

  void BeginFrame(double realSeconds);
  /// Ends the running physics step, if any, and answers whether another one is due in this frame.
  bool NextStep();

 private:
  double SteppedTime() const;

  double _time = 0;
  double _delta = 0;
  double _realTime = 0;
  double _realDelta = 0;
  double _unixTimeAtStart = 0;
  float _scale = 1;
  int _localOffset = 0;
  int _frameCount = 0;
  int _stepCount = 0;
  bool _inStep = false;
};

}  // namespace engine
