#pragma once

#include "game/prelude.h"

namespace game {

class zvPaintTrailRenderer;

/// A falling dropping that leaves a splat of paint where it first lands on the ground, and goes. It falls on through
/// anything that moves, and off whatever is not on `depositLayerMask`.
class zvDropSplat : public Component {
  ZV_TYPE(zvDropSplat, Component);

 public:
  LayerMask depositLayerMask;
  Ref<zvPaintTrailRenderer> fuelRendererPrefab;   ///< Made when no shared renderer is found.
  Ref<zvPaintTrailRenderer> fuelRenderer;         ///< The one that takes the splat.
  std::string shareRendererName = "zvBirdDrops";  ///< The scene object whose renderer all droppings share.
  int lastMark = -1;
  bool shareRenderer = true;
  Ref<RigidBody> rb;
  bool hasSplat = false;

  static constexpr float kCastLength = 2;    ///< Metres, from a metre above the contact down through it.
  static constexpr float kBaseWidth = 0.5f;  ///< Metres across a splat, times 0.8..1.3.

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;

 private:
  void Splat(const Vec3& point, Vec3 normal);

  Random _chance{0x73706c74};  ///< Its own, so that droppings change nothing else that chance decides.
};

}  // namespace game
