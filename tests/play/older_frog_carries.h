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
    pad->PushLeftStick(StickFor(point - Where(), 0.3f));
    RunSeconds(0.2);
    pad->PushLeftStick({0, 0});
    RunSeconds(0.5);
  }

  /// Walks up to the thing of that name, stopping `reach` metres short of it on the way from where the frog stands,
  /// and turns to it.
  void WalkUpTo(const Ref<SceneObject>& thing, float reach = 1.1f) {
    ASSERT_TRUE(thing);
    const Vec3 at = thing->Position();
    WalkTo(*pad, frog, at - Level(at - Where()) * reach, 0.35f);
    Face(at);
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
