#pragma once

#include "game/prelude.h"

namespace game {

/// A region of the world: all above or below its object, or else a sphere and a box about it.
class zvZoneDetection : public Component {
  ZV_TYPE(zvZoneDetection, Component);

 public:
  int priority = 0;
  Ref<SceneObject> trans;  ///< The centre; its own object when empty.

  // Either of these decides alone, the first before the second.
  bool checkAbove = true;
  bool checkBelow = true;

  bool checkDistance = true;
  float radius = 250;
  bool innerRadius = true;  ///< Off to accept what is outside the sphere.

  bool checkBox = false;
  float w = 540;
  float h = 85;
  float d = 625;
  bool keepTransform = false;  ///< The box turns and scales with `trans`.

  /// A point level with the centre and within the sphere; the centre itself for a zone that is not a sphere.
  virtual Vec3 GetRandomPosition();
  virtual bool IsValid(const Vec3& point);

 protected:
  Ref<SceneObject> Reference() const { return trans ? trans : Owner(); }

 private:
  bool PassesSphere(const Vec3& point) const;
  bool IsInBox(const Vec3& point) const;
};

}  // namespace game
