#pragma once

#include "game/props/carried/frog_carried_item.h"
#include "play/older_frog.h"

namespace game {

/// A frog in the Balance Room, which walks up to the room's carried things and tools and takes them. Each test wakes
/// it: by the beds, or by the tool table.
class OlderFrogCarries : public OlderFrogPlay {
 protected:
  /// Wakes the frog in its bed where the beds stand.
  void WakeByTheBeds() { WakeByPad(); }
  /// Wakes the frog in a bed moved to a few steps north of the tool table, facing it.
  void WakeByTheTools() {
    bedsAt = {{30, 0, -21}, 180};
    WakeByPad();
  }

  void Stage() override {
    if (bedsAt) Find("start")->SetPose(bedsAt->first, AngleAxis(bedsAt->second, kUp));
  }

  /// The stick that walks the frog along `direction` as the player sees it, at `strength` of a full push.
  Vec2 StickFor(const Vec3& direction, float strength = 1) const {
    const Vec3 way = Level(direction);
    return Vec2(Dot(way, Level(Camera()->Right())), Dot(way, CameraForward())) * strength;
  }

  /// Turns the frog toward `point` with a short push of the stick.
  void Face(const Vec3& point) {
    // Short pushes, past the stick's dead zone, turn it with hardly a step; it takes a moment to come round.
    for (int i = 0; i < 12 && Dot(Level(Body()->Owner()->Forward()), Level(point - Where())) < 0.95f; ++i) {
      pad->PushLeftStick(StickFor(point - Where(), 0.5f));
      RunSeconds(0.1);
      pad->PushLeftStick({0, 0});
      RunSeconds(0.1);
    }
    pad->PushLeftStick({0, 0});
    RunSeconds(0.5);
  }

  /// Walks up to the thing, stopping `reach` metres short of it, and turns to it. The room's carried things stand in a
  /// row, so the frog comes up to each square on from its own side of the row, without knocking another.
  void WalkUpTo(const Ref<SceneObject>& thing, float reach = 1.1f) {
    ASSERT_TRUE(thing);
    const Vec3 at = thing->Position();
    const Vec3 across = Level(thing->Forward());
    const Vec3 stop = at + across * (Dot(Where() - at, across) > 0 ? reach : -reach);
    const auto away = [&] {
      const Vec3 d = stop - Where();
      return Length(Vec3(d.x, 0, d.z));
    };
    // A knock on the way may topple it: it stands and goes on.
    for (int tries = 0; tries < 3 && away() > 0.5f; ++tries) {
      ASSERT_TRUE(StandUp());
      WalkTo(*pad, frog, stop, 0.3f);
    }
    Face(at);
  }

  /// Whether the frog holds the thing.
  static bool Held(const Ref<SceneObject>& thing) {
    const auto item = thing ? thing->Get<zvFrogCarriedItem>() : nullptr;
    return item && item->IsHeld();
  }

  /// Walks up to the thing and presses Collect; whether the frog holds it then.
  bool Take(const Ref<SceneObject>& thing) {
    WalkUpTo(thing);
    Press(*pad, Control::Action4);
    RunSeconds(0.3);
    return Held(thing);
  }

  /// Stand, pressed until the frog is on its feet again, the stick dragging it on a little where it cannot stand;
  /// whether it stands.
  bool StandUp() {
    for (int i = 0; i < 6 && Limp(); ++i) {
      if (i > 0) {
        pad->PushLeftStick({0, 1});
        RunSeconds(0.3);
        pad->PushLeftStick({0, 0});
      }
      Press(*pad, Control::Action2);
      RunSeconds(1.1);
    }
    return !Limp();
  }

  /// Walks up to the tool of that name from the north and takes it with Collect; answers the tool.
  Ref<SceneObject> TakeTool(std::string_view name) {
    const auto tool = Find(name);
    EXPECT_TRUE(tool) << name;
    if (!tool) return nullptr;
    WalkTo(*pad, frog, tool->Position() + Vec3(0, 0, 1.1f), 0.3f);
    Face(tool->Position());
    Press(*pad, Control::Action4);
    RunSeconds(1);
    const auto item = tool->Get<zvFrogCarriedItem>();
    EXPECT_TRUE(item && item->IsHeld()) << "the " << name << " is carried";
    return tool;
  }

  /// Metres a second over `seconds` of running with a full stick along `direction`.
  float RunSpeed(const Vec3& direction, double seconds) {
    pad->PushLeftStick(StickFor(direction));
    RunSeconds(0.5);
    const Vec3 from = Where();
    RunSeconds(seconds);
    const Vec3 to = Where();
    pad->PushLeftStick({0, 0});
    return Length(Vec3(to.x - from.x, 0, to.z - from.z)) / static_cast<float>(seconds);
  }

  std::optional<std::pair<Vec3, float>> bedsAt;  ///< Where `Stage` puts the beds, and their bearing in degrees.
};

}  // namespace game
