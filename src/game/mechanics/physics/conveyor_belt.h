#pragma once

#include "game/prelude.h"

namespace game {

/// A belt that pushes whatever touches it along its direction, and scrolls its belt's texture.
class zvConveyorBelt : public Component {
  ZV_TYPE(zvConveyorBelt, Component);

 public:
  /// The belt materials already scrolling, so that a material shared by several belts scrolls once.
  static inline Static<List<Ref<Material>>> materialList;

  float displaceFactor = 0.05f;  ///< Texture lengths a second for each metre a second of `speed`.
  bool useCustomDirection = false;
  Vec3 direction{0, 0, 1};  ///< World space, when `useCustomDirection`.
  Ref<Material> myMaterial;
  float speed = 5;  ///< Metres a second; the push is ten times that, in newtons (per kilogram with the mass factor).
  bool fromSurface = false;
  bool useMassFactor = false;
  bool cloneSettings = true;  ///< Takes speed, `fromSurface` and `useMassFactor` from "conveyorBeltController".

  bool isTurning = false;  ///< While its texture scrolls.

  void StartConveyorBelt();

 protected:
  void Created() override;
  void Disabled() override;
  void Started() override;
  void CollisionBegan(const Collision& collision) override { Push(collision); }
  void CollisionStayed(const Collision& collision) override { Push(collision); }

 private:
  static constexpr float kForcePerSpeed = 10;  ///< Newtons for each metre a second.

  Routine Scroll();
  void Push(const Collision& collision);

  Vec2 _displace{0, 1};
  Vec2 _offset;
};

}  // namespace game
