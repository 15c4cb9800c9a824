#pragma once

#include "game/frog/character/character_bumper.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/props/carried/frog_carried_item.h"
#include "play/older_frog.h"

namespace game {

/// A frog out of bed in the Balance Room, which walks up to the room's carried things and tools and takes them.
class OlderFrogCarries : public OlderFrogPlay {
 protected:
  OlderFrogCarries() { pad.emplace(); }

  /// Walks up to the thing, stopping `reach` metres short of it, and turns to it. The room's carried things stand in a
  /// row, so the frog comes up to each square on from its own side of the row, without knocking another.
  void WalkUpTo(const Ref<SceneObject>& thing, float reach = 1.1f) {
    ASSERT_TRUE(thing);
    const Vec3 at = thing->Position();
    ASSERT_TRUE(StandUp());
    const Vec3 across = Heading(thing->Forward());
    const Vec3 stop = at + across * (Dot(Location() - at, across) > 0 ? reach : -reach);
    const auto away = [&] {
      const Vec3 d = stop - Location();
      return Length(Vec3(d.x, 0, d.z));
    };
    // A knock on the way may topple it: it stands and goes on.
    for (int tries = 0; tries < 3 && away() > 0.5f; ++tries) {
      ASSERT_TRUE(StandUp());
      (void)WalkTo(stop, 0.3f);
    }
    ASSERT_LT(away(), 0.6f) << "to the " << thing->Name();
    TurnTo(at);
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

  /// How far above the frog's bumper the thing rides, in metres.
  float AboveBumper(const Ref<SceneObject>& thing) const {
    return thing->Position().y - frog->character()->GetBumper()->Owner()->Position().y;
  }

  /// Walks up to the tool of that name and takes it with Collect; answers the tool.
  Ref<SceneObject> TakeTool(std::string_view name) {
    const auto tool = Find(name);
    EXPECT_TRUE(tool) << name;
    if (!tool) return nullptr;
    EXPECT_TRUE(StandUp());
    // The table's tools lie in a row along x; the frog comes from the north, facing south.
    // From straight north of it, so that it faces the tool and not its neighbours.
    EXPECT_TRUE(WalkTo(tool->Position() + Vec3(0, 0, 3), 0.4f)) << "to the " << name;
    EXPECT_TRUE(WalkTo(tool->Position() + Vec3(0, 0, 1.1f), 0.3f)) << "to the " << name;
    EXPECT_TRUE(StandUp()) << "by the " << name;
    TurnTo(tool->Position());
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
    const Vec3 from = Location();
    RunSeconds(seconds);
    const Vec3 to = Location();
    pad->PushLeftStick({0, 0});
    return Length(Vec3(to.x - from.x, 0, to.z - from.z)) / static_cast<float>(seconds);
  }
};

}  // namespace game
