#pragma once

#include "engine/render/camera.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "play/props_in_town.h"
#include "support/input_events.h"

namespace game {

/// A player at the keys whose green frog starts at the flight school, to fly what stands there.
class FlightSchoolVisit : public PropsInTown {
 protected:
  static constexpr std::string_view kWorld = "FlightSchool_Core";

  void StartAtTheSchool(const Vec3& at, float yaw) { StartAt(at, yaw, kWorld); }
  /// Walks by the keys into a seat's trigger at `trigger`, until the frog sits there.
  bool Board(const Ref<zvAvatarController>& seat, const Vec3& trigger) {
    return WalkTheKeysToward([&] { return Where(); }, trigger, [&] { return Sits(seat); }, 10) &&
           RunUntil([&] { return Sits(seat); }, 2);
  }
  bool Sits(const Ref<zvAvatarController>& seat) const {
    return seat && frog->controllerManager()->activeController == seat;
  }
  Ref<SceneObject> Bone(std::string_view bone) const {
    return frog->Owner()->Find(fmt::format("rigParent/frog_animated/**/frogBone_{}", bone));
  }
  /// How far one of the frog's bones lies from a point of a vehicle.
  float Apart(std::string_view bone, const Ref<SceneObject>& vehicle, std::string_view target) const {
    return Distance(Bone(bone)->Position(), vehicle->Find(target)->Position());
  }
  static Vec3 Eye() { return Camera::Main()->Owner()->Position(); }
  /// Waits while the pilot, killed below the world, lies on the floor there until it is taken away; answers the
  /// lowest that the frog came.
  float TakenAway() {
    float lowest = Where().y;
    EXPECT_TRUE(RunUntil(
        [&] {
          lowest = std::min(lowest, Where().y);
          return Controller() == "hidden_controller";
        },
        20))
        << "taken away from the floor below the world, as " << Controller() << " at " << fmt::to_string(Where());
    return lowest;
  }
  /// Once its dead frog has been taken away and has gone back to its home, the player picks a frog again as on
  /// arriving, by Space to join and Space on the plinths. Answers whether it walks again.
  bool BackOnItsFeet() {
    const auto player = [] {
      const auto& players = zvPlayerManagement::Instance()->players;
      return players.Count() == 1 ? players[0] : nullptr;
    };
    const auto walks = [&] {
      const Ref<zvPlayer> one = player();
      return one && one->avatar && !one->inSelection &&
             one->avatar->controllerManager()->activeControllerName == "walking_controller";
    };
    if (!RunUntil([&] { return !player() || !player()->avatar || player()->inSelection || walks(); }, 10)) {
      return false;
    }
    for (int press = 0; press < 2 && !walks(); ++press) {
      Press(Key::Space);
      RunSeconds(1);
    }
    if (!RunUntil(walks, 5)) return false;
    frog = player()->avatar;
    return true;
  }
};

}  // namespace game
