#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/launch_prop_item_controller.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {

/// A player at the keys whose green frog starts somewhere in the town to try its things out.
class PropsInTown : public virtual Play {
 protected:
  /// Starts the green frog at `at`, facing `yaw` degrees from north, and waits for it to stand.
  void StartAt(const Vec3& at, float yaw = 0, std::string_view world = {}) {
    frog = PickTheGreenFrogByKeys(at, AngleAxis(yaw, kUp), world);
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1.5);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }
  Ref<zvAvatarPropManager> Hands() const { return frog->propManager(); }
  bool Holds(const Ref<zvPropItem>& prop) const {
    return prop && prop->IsHeld() && prop->fixing && prop->fixing->avatar() == frog;
  }
  /// Walks toward what lies ahead and picks it up with Collect, as a player does.
  bool PickUp(const Ref<zvPropItem>& prop) {
    for (int attempt = 0; attempt < 4 && !Holds(prop); ++attempt) {
      Press(Key::E);
      RunSeconds(0.8);
    }
    return Holds(prop);
  }
  /// Walks by the keys through each point in turn, each reached within half a metre.
  bool WalkBy(std::initializer_list<Vec3> points) {
    for (const Vec3& point : points) {
      const auto reached = [&] { return Distance(Where() * Vec3(1, 0, 1), point * Vec3(1, 0, 1)) < 0.5f; };
      if (!WalkTheKeysToward([&] { return Where(); }, point, reached, 8)) return false;
    }
    return true;
  }
  /// Turns the view with the mouse until it looks toward `target`, as a player does; answers whether it does.
  bool TurnTheViewToward(const Vec3& target) {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    for (int frame = 0; frame < 300; ++frame) {
      // Degrees to the right of the view, along the ground.
      const float off =
          SignedAngle(camera->Forward() * Vec3(1, 0, 1), (target - camera->Position()) * Vec3(1, 0, 1), kUp);
      if (std::abs(off) < 5) return true;
      MoveMouseBy({std::clamp(off * 0.2f, -10.0f, 10.0f), 0});
      RunFrames(1);
    }
    return false;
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

  /// Takes up a prop of that template laid just ahead of the frog, by Collect.
  Ref<zvPropItem> TakeUp(std::string_view name) {
    const Ref<SceneObject> body = frog->targetTransform();
    const Vec3 at = body->Position() + ProjectOnPlane(body->Forward(), kUp) * 0.9f;
    const auto prop =
        Spawn(fmt::format(R"({{"template": "{}", "position": [{}, 0.3, {}]}})", name, at.x, at.z))->Get<zvPropItem>();
    RunSeconds(1);
    EXPECT_TRUE(PickUp(prop)) << name;
    return prop;
  }
  /// Degrees to the right (x) and up (y) from where the player's view looks to `point`.
  static Vec2 Sighting(const Vec3& point) {
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const Vec3 way = camera->DirectionToLocal(point - camera->Position());
    return {Degrees(std::atan2(way.x, way.z)), Degrees(std::atan2(way.y, Length(Vec2(way.x, way.z))))};
  }
  /// The mouse turns the view onto `point`, as a player looks at something.
  void LookAt(const Vec3& point) {
    for (int frame = 0; frame < 120 && Length(Sighting(point)) > 1; ++frame) {
      MoveMouseBy(Sighting(point) * 3.0f);
      RunFrames(1);
    }
  }
  /// With the aim held, the mouse brings the crosshair and the held gun's muzzle onto `target`; then one click. A
  /// target that stays out of the sights fails the test, unless `mayMiss`; either way nothing is shot.
  bool ShootAt(const Ref<zvPropItem>& gun, const std::function<Vec3()>& target, bool mayMiss = false) {
    const Ref<SceneObject> muzzle = gun->Owner()->Find("muzzle");
    const auto inTheSights = [&] {
      const Vec3 aim = frog->propManager()->targetingSystem().targetPosition();
      return Length(Sighting(target())) < 0.6f && Distance(aim, target()) < 0.4f &&
             Angle(muzzle->Forward(), target() - muzzle->Position()) < 2;
    };
    KeyDown(Key::LeftControl);
    RunSeconds(1);
    for (int frame = 0; frame < 240 && !inTheSights(); ++frame) {
      MoveMouseBy(Sighting(target()) * 3.0f);
      RunFrames(1);
    }
    if (!inTheSights()) {
      if (!mayMiss)
        ADD_FAILURE() << "sighting " << Sighting(target()).x << ", " << Sighting(target()).y << " aim off by "
                      << Distance(frog->propManager()->targetingSystem().targetPosition(), target())
                      << " muzzle off by " << Angle(muzzle->Forward(), target() - muzzle->Position());
      KeyUp(Key::LeftControl);
      return false;
    }
    MouseDown();
    RunFrames(1);
    MouseUp();
    RunSeconds(0.3);
    KeyUp(Key::LeftControl);
    return true;
  }
  /// The component of that class nearest to `at`.
  template <class T>
  static Ref<T> Nearest(const Vec3& at) {
    Ref<T> best;
    float nearest = kInfinity;
    for (const Ref<T>& found : FindAllInScenes<T>()) {
      if (Distance(found->Owner()->Position(), at) < nearest) {
        nearest = Distance(found->Owner()->Position(), at);
        best = found;
      }
    }
    return best;
  }

  Ref<zvAvatar> frog;
};

}  // namespace game
