#pragma once

#include "game/prelude.h"

namespace engine {
class RigidBody;
class ShipController;
}  // namespace engine

namespace game {

/// Floats a boat's hull on the waves. Its world object enables it only while it is in a water zone.
///
/// Each of its points lifts its share of the hull's weight as it sinks below the surface, so that the hull rides level
/// at `draft` and rights itself when it heels; the water also damps each point's rise and fall. It tells the ship
/// controller on its object where the surface is.
class FloatingHull : public Component {
  ZV_TYPE(FloatingHull, Component);

 public:
  Ref<RigidBody> body;        ///< The one on its object when empty.
  List<Vec3> floatPoints;     ///< Metres, in the hull's space; its middle alone when empty.
  float draft = 0.3f;         ///< Metres that the points sink below the surface to carry the hull's weight.
  float maxDepthFactor = 3;   ///< A point lifts no more than at this many drafts deep.
  float heaveDamping = 0.6f;  ///< Share of the critical damping of a point's rise and fall.
  float angularDrag = 1.5f;   ///< Per second: the share of its roll and pitch that water takes away.

  /// The height of the water's surface, waves and all, straight above or below a point; `kNoWater` out of water.
  static float WaterHeightAt(const Vec3& position);
  /// How many of the points were under the surface in the last step.
  int SubmergedPoints() const { return _submerged; }

 protected:
  /// Also while disabled, so that the ship knows where the water is before it first floats.
  void Created() override;
  void PhysicsStep() override;

 private:
  int _submerged = 0;
};

}  // namespace game
