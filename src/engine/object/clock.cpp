/*
 * Turns real frame lengths into scaled game time, fixed physics steps and a calendar. BeginFrame
 * adds one frame to both real and game time; NextStep must then be called until it answers false,
 * since Now and Delta report step values for as long as its last answer was true. The calendar
 * follows real time, so neither the scale nor the limit on steps slows it.
 */
#include "engine/object/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// A double beside the float kStep, whose rounding error would grow with the step count that
// multiplies it.
constexpr double kExactStep = 0.02;

std::chrono::sys_days DaysOf(const DateTime& date) { return std::chrono::year(date.year) / date.month / date.day; }

}  // namespace

// Rounding down to midnight keeps the time of day positive before 1970: -1 becomes 23:59:59 on 31
// December 1969.
DateTime DateTime::FromUnixTime(int64_t seconds) {
  const std::chrono::sys_seconds moment{std::chrono::seconds(seconds)};
  const auto midnight = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(midnight);
  const int ofDay = static_cast<int>((moment - midnight).count());
  return {int{date.year()}, int(unsigned{date.month()}), int(unsigned{date.day()}), ofDay / 3600, ofDay / 60 % 60,
          ofDay % 60};
}

int64_t DateTime::ToUnixTime() const {
  return std::chrono::sys_seconds(DaysOf(*this)).time_since_epoch().count() + hour * 3600 + minute * 60 + second;
}

int DateTime::DayOfWeek() const { return static_cast<int>(std::chrono::weekday(DaysOf(*this)).c_encoding()); }

int DateTime::DayOfYear() const { return static_cast<int>((DaysOf(*this) - DaysOf({.year = year})).count()) + 1; }

float Clock::Now() {
  const Clock& clock = Get();
  return static_cast<float>(clock._inStep ? clock.SteppedTime() : clock._time);
}

float Clock::Delta() { return InPhysicsStep() ? kStep : static_cast<float>(Get()._delta); }

float Clock::StepFraction() {
  return static_cast<float>(std::clamp((Get()._time - Get().SteppedTime()) / kExactStep, 0.0, 1.0));
}

void Clock::SetScale(float scale) {
  constexpr float kGreatestScale = 100;
  if (std::isnan(scale)) RaiseFault("the time scale is not a number");
  Get()._scale = std::clamp(scale, 0.0f, kGreatestScale);
}

DateTime Clock::UniversalDate() { return DateTime::FromUnixTime(std::llround(Get()._unixTimeAtStart + RealTime())); }

DateTime Clock::LocalDate() { return DateTime::FromUnixTime(UniversalDate().ToUnixTime() + Get()._localOffset); }

void Clock::SetDate(const DateTime& universal, int localOffsetSeconds) {
  // Set to 1000 at real time 30, this holds 970; ten seconds later UniversalDate reads 970 + 40 =
  // 1010.
  Get()._unixTimeAtStart = static_cast<double>(universal.ToUnixTime()) - RealTime();
  Get()._localOffset = localOffsetSeconds;
}

void Clock::SetDateFromSystem() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  SetDate(DateTime::FromUnixTime(now), static_cast<int>(local.tm_gmtoff));
}

void Clock::BeginFrame(double realSeconds) {
  // On a machine that cannot keep up, the game slows down instead of owing ever more steps.
  constexpr int kMostStepsPerFrame = 5;
  ++_frameCount;
  _realDelta = realSeconds;
  _realTime += realSeconds;
  _delta = std::min(realSeconds * _scale, kMostStepsPerFrame * kExactStep);
  _time += _delta;
}

bool Clock::NextStep() {
  constexpr double kRoundingSlack = 1e-7;
  // With _time at 0.05 the steps for 0.02 and 0.04 run and 0.06 waits. The slack lets a step run
  // when rounding leaves _time a hair short of it.
  _inStep = SteppedTime() + kExactStep <= _time + kRoundingSlack;
  if (_inStep) ++_stepCount;
  return _inStep;
}

double Clock::SteppedTime() const { return _stepCount * kExactStep; }

}  // namespace engine
