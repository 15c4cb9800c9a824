#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/list.h"
#include "engine/object/ref.h"

namespace engine {

class RigidBody;

/// One engine of a ship, pushing along the hull at its own place while that place is under water.
struct ShipEngine {
  ZV_STRUCT(ShipEngine);

  Vec3 position;               ///< Metres, in the ship's space: where the screw or the jet is.
  float maxThrust = 0;         ///< Newtons ahead at full throttle.
  float reverseThrust = 0.5f;  ///< Share of `maxThrust` that it gives astern.
  float responseRate = 1.5f;   ///< Share of full thrust that `currentThrust` moves a second.
  float currentThrust = 0;     ///< -1 (full astern) to 1 (full ahead).
  bool isSubmerged = false;    ///< Its place was under water in the last step.
};

/// One rudder, which turns the hull the more the faster it goes through the water.
struct ShipRudder {
  ZV_STRUCT(ShipRudder);

  float turnRate = 2;      ///< Share of full lock that the rudder moves a second.
  float AnglePercent = 0;  ///< -1 (hard to port) to 1 (hard to starboard).
};

/// Drives a hull through water with its rudders and engines. Steering and throttle are asked for each step, from -1
/// to 1; the rudders and engines follow them at their own rates. Water drags the hull lightly ahead and strongly
/// sideways while its keel is under the surface, and the rudders turn it in proportion to its speed through it.
///
/// The engine layer does not know where water is: whoever floats the hull tells it through `waterHeight`. Without it
/// the ship is always out of the water, and neither pushes nor steers.
class ShipController final : public Component {
  ZV_TYPE(ShipController, Component);

 public:
  Ref<RigidBody> body;  ///< The hull; the one on its object when empty.
  List<ShipEngine> engines;
  List<ShipRudder> rudders;
  float keelDepth = 0.4f;     ///< Metres below the ship's origin that the hull reaches.
  float wetDepth = 0.1f;      ///< Metres of keel under the surface at which the water holds it fully.
  float forwardDrag = 0.25f;  ///< Per second: the share of its speed ahead that water takes away.
  float sidewaysDrag = 3;     ///< Per second: the same across the hull.
  float turnPower = 0.12f;    ///< Radians per second squared, for each metre per second, at full rudder.
  float yawDrag = 2;          ///< Per second: the share of its turning that water takes away.
  /// The height of the water's surface straight above or below a point; lower than anything there when dry.
  std::function<float(const Vec3&)> waterHeight;

  /// -1 to 1, positive to starboard.
  float Steering() const { return _steering; }
  void SetSteering(float steering);
  /// -1 (full astern) to 1 (full ahead).
  float Throttle() const { return _throttle; }
  void SetThrottle(float throttle);
  /// Metres per second ahead along the hull, negative astern.
  float Speed() const;
  /// How far the water holds the hull, from 0 (its keel is dry) to 1 (`wetDepth` under or deeper).
  float Wetness() const;

 protected:
  void Started() override;
  void PhysicsStep() override;

 private:
  float WaterAt(const Vec3& position) const;

  float _steering = 0;
  float _throttle = 0;
};

}  // namespace engine
