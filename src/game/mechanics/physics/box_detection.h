#pragma once

#include "game/prelude.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace game {

/// Tests points against a box collider.
class zvBoxDetection : public Component {
  ZV_TYPE(zvBoxDetection, Component);

 public:
  /// Whether the world point lies inside the turned and scaled box. Its faces are outside.
  static bool PointInOABB(const Vec3& point, const Ref<BoxCollider>& box);
};

}  // namespace game
