#pragma once

#include <functional>

#include "engine/object/clock.h"
#include "play/older_frog.h"

namespace game {

/// Metres between two points across the ground.
inline float Across(const Vec3& a, const Vec3& b) { return Length(Vec3(a.x - b.x, 0, a.z - b.z)); }

/// A pad player's frog on its feet beside its bed in the Balance Room, walked about by the stick.
class OlderFrogSteered : public OlderFrogPlay {
 protected:
  void SetUp() override {
    OlderFrogPlay::SetUp();
    WakeByPad();
  }

  /// Walks to within `near` of `target`, or until `stop`, as a player would: a frog that topples on the way is let lie
  /// a second and stood up with Stand. Answers whether it got there or stopped.
  [[nodiscard]] bool GoTo(
      const Vec3& target, float near, double mostSeconds, const std::function<bool()>& stop = [] { return false; }) {
    const double until = Clock::Now() + mostSeconds;
    const auto there = [&] { return Across(target, Where()) < near || stop(); };
    while (Clock::Now() < until && !there()) {
      WalkUntil(
          target, [&] { return there() || Limp(); }, until - Clock::Now());
      if (!Limp()) continue;
      RunSeconds(1.2);
      Press(*pad, Control::Action2);
      (void)RunUntil([&] { return !Limp(); }, 2);
      RunSeconds(0.9);
    }
    pad->PushLeftStick({0, 0});
    RunSeconds(0.3);
    return there();
  }
  /// Pushes the stick towards `target`, as the camera shows it, until `done`; answers whether it was.
  bool WalkUntil(const Vec3& target, const std::function<bool()>& done, double mostSeconds) {
    const double until = Clock::Now() + mostSeconds;
    bool reached = false;
    while (Clock::Now() < until && !(reached = done())) {
      const Vec3 way = Level(target - Where());
      pad->PushLeftStick({Dot(way, Level(Camera()->Right())), Dot(way, CameraForward())});
      RunFrames(1);
    }
    pad->PushLeftStick({0, 0});
    return reached;
  }
};

}  // namespace game
