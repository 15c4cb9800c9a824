#pragma once

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/object.h"
#include "game/props/launch_prop_item_controller.h"
#include "play/props_in_town.h"

namespace game {

/// A player at the keys whose green frog starts in the works yard's fire corner, west of the brazier and facing it.
class FireYard : public PropsInTown {
 protected:
  static constexpr Vec3 kBrazier{47, 0, 100};
  static constexpr float kEast = 90;

  /// Whether the world object on the thing of that name burns.
  static bool Burns(std::string_view name) {
    const auto thing = Find(name);
    return thing && ChapsOf(thing) && ChapsOf(thing)->onFire();
  }
  static Ref<zvCHAPSBehaviour> ChapsOf(const Ref<SceneObject>& thing) {
    const auto obj = thing ? thing->Get<zvObject>() : nullptr;
    return obj ? obj->chaps() : nullptr;
  }
  /// Throws the held prop along the aimed arc (R, then the aim let go) and watches it for up to `seconds` until `done`.
  /// Answers whether `done` came, and the prop's fastest speed meanwhile, m/s.
  std::pair<bool, float> ThrowAndWatch(const Ref<zvPropItem>& prop, const std::function<bool()>& done,
                                       double seconds = 3) {
    Press(Key::R);
    KeyUp(Key::LeftControl);
    float fastest = 0;
    const bool came = RunUntil(
        [&] {
          fastest = std::max(fastest, Length(prop->Get<RigidBody>()->Velocity()));
          return done();
        },
        seconds);
    return {came, fastest};
  }
  /// Holds the aim (the left control key) and turns the view with the mouse until the arc that the held prop would
  /// fly along comes down through `target`, as a player watching the arc does. Answers whether it does; the aim is
  /// still held.
  bool AimTheArcAt(const Ref<zvPropItem>& prop, const Vec3& target) {
    constexpr float kClose = 0.12f;  // metres
    KeyDown(Key::LeftControl);
    RunSeconds(0.5);
    const Ref<LineRenderer> arc = prop->Get<zvLaunchPropItemController>()->flightPath();
    for (int frame = 0; frame < 600; ++frame) {
      const std::optional<Vec3> down = ComesDownAt(arc->points, target.y);
      if (!down) {
        MoveMouseBy({0, 4});
      } else {
        const Ref<SceneObject> camera = Camera::Main()->Owner();
        const Vec3 off = camera->DirectionToLocal(target - *down);
        if (Length(target - *down) < kClose) return true;
        // Right and left turn the arc; up and down lengthen and shorten it.
        // A whole pixel at least, or a small error is never put right.
        const auto step = [](float error) { return std::clamp(error * 20, -6.0f, 6.0f); };
        MoveMouseBy({std::abs(off.x) > kClose / 2 ? step(off.x) : 0,
                     std::copysign(std::max(std::abs(step(off.z)), 1.0f), off.z)});
      }
      RunFrames(1);
    }
    return false;
  }
  /// Where the arc comes down through the height, or nothing.
  static std::optional<Vec3> ComesDownAt(const List<Vec3>& points, float height) {
    for (int i = 1; i < points.Count(); ++i) {
      if (points[i - 1].y >= height && points[i].y < height && points[i].y < points[i - 1].y) {
        const float along = (points[i - 1].y - height) / (points[i - 1].y - points[i].y);
        return points[i - 1] + (points[i] - points[i - 1]) * along;
      }
    }
    return std::nullopt;
  }

  /// Runs until the thing of that name burns and answers how long that took, or -1.
  float SecondsUntilItBurns(std::string_view name, double most) {
    const float start = Clock::Now();
    return RunUntil([&] { return Burns(name); }, most) ? Clock::Now() - start : -1;
  }
};

}  // namespace game
