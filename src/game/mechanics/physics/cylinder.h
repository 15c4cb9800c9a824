#pragma once

#include "game/prelude.h"

namespace engine {
class PhysicsMaterial;
}  // namespace engine

namespace game {

/// How a ring of boxes stands for a cylinder: solid around or inside the circle, or a wall outside or inside it.
ZV_ENUM(zvCylinderCollisionStyle, EXTERIOR_FULL, INTERIOR_FULL, EXTERIOR_HOLLOW, INTERIOR_HOLLOW);

/// One box of a cylinder, in the cylinder's frame turned by `ang` about its up axis.
struct zvCylinderBox {
  ZV_STRUCT(zvCylinderBox);
  float ang = 0;     ///< Degrees.
  float width = 0;   ///< Metres, along the turned right axis.
  float depth = 0;   ///< Metres, along the turned forward axis.
  float height = 0;  ///< Metres, along the up axis.
  Vec3 center;       ///< Metres, in the turned frame.
};

/// Shapes built of simpler ones.
struct zvShape {
  /// The boxes of a cylinder, in box order; none when `n` ≤ 0.
  static List<zvCylinderBox> CylinderBoxes(int n, float radius, float height, zvCylinderCollisionStyle style,
                                           bool useHalfStep, float thickness);
};

/// Collides as a cylinder through a ring of box colliders under a child object, built by its tool operations.
class zvCylinder : public Component {
  ZV_TYPE(zvCylinder, Component);

 public:
  int n = 0;         ///< Boxes in the ring.
  float height = 0;  ///< Metres.
  float radius = 0;  ///< Metres.
  zvCylinderCollisionStyle style = zvCylinderCollisionStyle::EXTERIOR_FULL;
  float thickness = 0;               ///< Metres; the wall of the hollow styles.
  Ref<SceneObject> collisionParent;  ///< Holds the generated colliders.
  bool useHalfStep = false;          ///< Turns the whole ring by half a step.
  Ref<PhysicsMaterial> material;

  /// Makes a fresh, empty holder for the colliders.
  void ResetCollisionParent();
  /// Builds the colliders anew from the settings.
  void GenerateBoxColliders();
};

}  // namespace game
