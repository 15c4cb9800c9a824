#pragma once

#include <array>

#include "engine/physics/simulation/solver.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

class Fixture;

/// The simulated side of a `WheelCollider`: a spring, a stop at the end of its travel, and the tyre's two grips.
class Suspension {
 public:
  explicit Suspension(WheelCollider& wheel) : _wheel(wheel) {}
  ~Suspension();

  void Enter();
  void Leave();
  /// This wheel's part of the body's mass, such that all wheels together balance it.
  float BalancedMass() const;

  // A step, in order.

  void BeginStep();
  void AddRows(Solver& solver, float seconds, bool isFirstSubstep);
  void TakeImpulses(float seconds);

  // Valid from BeginStep until the callbacks.
  Body* body = nullptr;
  Body* groundBody = nullptr;
  /// What the tyre stood on as the step began; none while it is in the air.
  Fixture* standsOn = nullptr;

  std::optional<WheelHit> hit;
  float drop = 0;       ///< Of the hub below its highest place, in metres.
  float spin = 0;       ///< Radians per second.
  float spinAngle = 0;  ///< Radians.

 private:
  enum Slot { kSpring, kStop, kSideways, kForwards, kSlots };

  /// Sets `_ground`, and answers the contact and how far below the hub's highest place it is.
  std::optional<std::pair<WheelHit, float>> FindGround();
  void AddSupport(Solver& solver, const WheelHit& contact, float seconds);
  void AddGrip(Solver& solver, WheelHit& contact, float seconds);
  /// The grip in the older units: see `WheelCollider::slipsAsSpeeds`.
  void AddGripAsForces(Solver& solver, WheelHit& contact, float seconds);
  Row RowAlong(const WheelHit& contact, const Vec3& direction, Slot slot);
  float Inertia() const;
  void Brake(float seconds);

  WheelCollider& _wheel;
  Pose _mount;  ///< The hub's highest place, in the body's space.
  float _radius = 0;
  float _travel = 0;
  float _sprungMass = 0;
  Fixture* _ground = nullptr;
  std::array<float, kSlots> _impulses{};
  bool _rollsOnGround = false;  ///< The forward row trades speed between the body and the wheel's spin.
  float _travelSign = 0;
  bool _isEntered = false;
};

}  // namespace engine
