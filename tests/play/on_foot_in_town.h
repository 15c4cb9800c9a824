#pragma once

#include <functional>
#include <set>

#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "play/play_test.h"
#include "support/input_events.h"

namespace game {

/// The green frog on its feet in the town, walked by W, A, S and D and aimed by the mouse, as a player does.
class OnFootInTown : public Play {
 protected:
  /// In the home town, or in the core scene of the world named.
  void Join(const Vec3& home, const Quat& facing = kIdentity, std::string_view world = {}) {
    frog = PickTheGreenFrogByKeys(home, facing, world);
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1);
  }

  /// The frog's body, where the world sees it.
  Vec3 FrogAt() const { return frog->targetTransform()->Position(); }

  /// Walks by the keys toward `target`, in the nearest of the eight ways that the keys give as the view turns, until
  /// it is within `near` on the ground or `seconds` have passed.
  bool WalkTo(const Vec3& target, float near = 0.4f, double seconds = 20) {
    const bool reached = WalkTheKeysToward([this] { return FrogAt(); }, target,
                                           [&] { return Length((target - FrogAt()) * Vec3(1, 0, 1)) < near; }, seconds);
    RunSeconds(0.5);
    return reached;
  }

  /// Degrees to the right (x) and up (y) from where the player's view looks to `point`.
  static Vec2 Sighting(const Vec3& point) {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const Vec3 way = camera->DirectionToLocal(point - camera->Position());
    return {Degrees(std::atan2(way.x, way.z)), Degrees(std::atan2(way.y, Length(Vec2(way.x, way.z))))};
  }
  /// Turns the view with the mouse until it looks at `point`, within half a degree; the point may move.
  bool LookAt(const std::function<Vec3()>& point) {
    for (int frame = 0; frame < 400 && Length(Sighting(point())) > kClose; ++frame) {
      const Vec2 off = Sighting(point());
      MoveMouseBy(Vec2(std::clamp(off.x * 4, -40.f, 40.f), std::clamp(off.y * 4, -40.f, 40.f)));
      RunFrames(1);
    }
    return Length(Sighting(point())) <= kClose;
  }
  /// Where the held gun aims now.
  Vec3 AimPoint() { return frog->propManager()->targetingSystem().targetPosition(); }

  /// Holds the aim (the left control key) and brings the view, and with it the aim, onto `point`.
  bool AimAt(const std::function<Vec3()>& point) {
    KeyDown(Key::LeftControl);
    RunSeconds(0.6);
    const bool seen = LookAt(point);
    RunSeconds(0.6);
    return seen && LookAt(point);
  }
  bool AimAt(const Vec3& point) {
    return AimAt([point] { return point; });
  }
  void StopAiming() {
    KeyUp(Key::LeftControl);
    RunSeconds(0.5);
  }
  /// One click of the trigger.
  void Fire() {
    MouseDown();
    RunFrames(2);
    MouseUp();
    RunFrames(1);
  }

  Ref<zvAvatar> frog;

 private:
  static constexpr float kClose = 0.5f;  ///< Degrees.
};

}  // namespace game
