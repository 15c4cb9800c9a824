#pragma once

#include "game/prelude.h"

namespace game {
namespace zvUtilitiesV2 {

/// A volume of the moon in which a frog is not in open space, such as the inside of the base. It answers only on the
/// moon scenes of the older frog ("Zubrel_Moon" and "Zubrel_Moon_pocket"); elsewhere nothing is safe by it.
class zvMoonSafeZone : public Component {
  ZV_TYPE(zvMoonSafeZone, Component);

 public:
  bool isEnabled = true;
  Bounds bounds;            ///< World volume, metres, used without the collider.
  bool useCollider = true;  ///< The box collider on its object is the volume.
  Ref<BoxCollider> bc;      ///< Taken from its object when it first runs.

  /// Strictly inside the collider's box, or within `bounds`; false while disabled or on any other scene.
  bool IsSafe(const Vec3& position);
  void MakeZoneSafe() { isEnabled = true; }
  void MakeZoneUnSafe() { isEnabled = false; }

 protected:
  void Started() override;
};

}  // namespace zvUtilitiesV2

using zvUtilitiesV2::zvMoonSafeZone;

}  // namespace game
