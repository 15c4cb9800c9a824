#pragma once

#include "game/props/carried/frog_carried_item.h"
#include "play/older_frog_room.h"

namespace game {

/// A frog out of bed in the Balance Room, which walks up to the room's carried things and tools and takes them.
class OlderFrogCarries : public OlderFrogInTheRoom {
 protected:
  /// Walks up to the thing of that name, stopping `reach` metres short of it on the way from where the frog stands,
  /// and turns to it.
  void WalkUpTo(const Ref<SceneObject>& thing, float reach = 1.1f) {
    ASSERT_TRUE(thing);
    const Vec3 at = thing->Position();
    const Vec3 approach = Heading(at - Where());
    ASSERT_TRUE(WalkTo(at - approach * reach, 0.35f)) << "to the " << thing->Name();
    Face(at);
  }

  /// Walks up to the tool of that name and takes it with Collect; answers the tool.
  Ref<SceneObject> TakeTool(std::string_view name) {
    const auto tool = Find(name);
    EXPECT_TRUE(tool) << name;
    if (!tool) return nullptr;
    // The table's tools lie in a row along x; the frog comes from the north, facing south.
    EXPECT_TRUE(WalkTo(tool->Position() + Vec3(0, 0, 1.2f), 0.4f)) << "to the " << name;
    Face(tool->Position());
    Press(pad, Control::Action4);
    RunSeconds(1);
    const auto item = tool->Get<zvFrogCarriedItem>();
    EXPECT_TRUE(item && item->IsHeld()) << "the " << name << " is carried";
    return tool;
  }

  /// Metres a second over `seconds` of running with a full stick along `direction`.
  float RunSpeed(const Vec3& direction, double seconds) {
    pad.PushLeftStick(StickFor(direction));
    RunSeconds(0.5);
    const Vec3 from = Where();
    RunSeconds(seconds);
    const Vec3 to = Where();
    pad.PushLeftStick({0, 0});
    return Length(Vec3(to.x - from.x, 0, to.z - from.z)) / static_cast<float>(seconds);
  }
};

}  // namespace game
