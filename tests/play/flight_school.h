#pragma once

#include "engine/render/camera.h"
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
};

}  // namespace game
