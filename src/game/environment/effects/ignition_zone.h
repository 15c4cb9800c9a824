#pragma once

#include <functional>

#include "game/core/objects/object_component.h"

namespace game {

/// One flammable piece of a trail of fuel, from `A` to `B`: the trail that owns it lays it and hears when it lights.
// TODO(fire): the zone lights what touches it, and its burning facet, once fire has them.
class zvIgnitionZone : public zvObjectComponent {
  ZV_TYPE(zvIgnitionZone, zvObjectComponent);

 public:
  using IgniteDelegate = std::function<void(int segmentIndex)>;

  Vec3 A;
  Vec3 B;
  Ref<BoxCollider> bc;
  float igniteLength = 0;  ///< Metres from `A` to `B`.
  bool isFlammable = false;
  bool ignited = false;
  int segmentIndex = 0;  ///< The first vertex of the trail's quad that this zone stands for.
  IgniteDelegate igniteDelegate;

  /// Lays the zone from `a` to `b` and makes it flammable again.
  void PlaceZone(const Vec3& a, const Vec3& b);
  bool IsFlammable() const { return isFlammable; }
  /// Lights the zone once, telling its trail.
  void Ignite();
  /// Makes it neither flammable nor lit, and shrinks its box to nothing.
  void Diffuse();
};

}  // namespace game
