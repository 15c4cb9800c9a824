#pragma once

#include <array>
#include <optional>

#include "engine/physics/wheel_collider.h"
#include "game/prelude.h"

namespace game::Trelvane {

class CarAntiRollBar;

/// A tyre's friction figures, as forces in newtons at 50 steps a second over slips in metres per second.
struct CarFrictionCurve {
  ZV_STRUCT(CarFrictionCurve);
  float grip = 800;      ///< Newtons at the peak.
  float gripRange = 5;   ///< Slip factors from the peak to the slide.
  float drift = 150;     ///< Newtons in a full slide.
  float driftSlope = 0;  ///< Newtons for each metre per second of slip beyond the slide.
};

/// The fixed friction spline: the tables, and the curve through a peak and a slide.
class CarWheelFriction {
 public:
  static constexpr int kEntries = 50;
  static constexpr float kStep = 50;  ///< Friction parameter between entries.
  static constexpr float MCt0 = 0.9f;
  static constexpr float MCt1 = 1.3f;
  using Table = std::array<float, kEntries>;

  static const Table MCforward;
  static const Table MCsideways;

  /// The table's value at friction parameter `parameter`, times `slip`.
  static float GetValue(const Table& table, float parameter, float slip);
  /// The friction parameter at which `slip` gives `force`; the inverse of `GetValue`.
  static float GetSlope(const Table& table, float slip, float force);
  /// The peak of the curve through the grip and the slide: slip factor x, force y.
  static Vec2 GetPeakValue(const Table& table, float grip, float gripRange, float drift);
  static Vec2 GetSpLineMax(float x0, float y0, float x1, float y1);
};

/// One wheel of an older car: turns the controller's slips into torques on its wheel collider and rebuilds the
/// collider's friction curves every step.
class CarWheel : public Component {
  ZV_TYPE(CarWheel, Component);

 public:
  float motorInput = 0;  ///< Metres per second of slip, from the controller.
  float brakeInput = 0;
  // Overwritten by the controller every step.
  float motorForceFactor = 1;
  float brakeForceFactor = 1;
  float sidewaysForceFactor = 1;
  float sidewaysDriftFriction = 0.35f;
  float performancePeak = 2.8f;
  float staticFrictionMax = 1500;  ///< Newtons.
  CarFrictionCurve ForwardWheelFriction;
  CarFrictionCurve SidewaysWheelFriction;
  bool optimized = false;
  bool serviceMode = false;

  Vec2 m_forwardFrictionPeak{1, 1};  ///< Slip factor x, force y.
  Vec2 m_sidewaysFrictionPeak{1, 1};
  float m_forwardSlipRatio = 0;
  float m_sidewaysSlipRatio = 0;
  float m_driftFactor = 1;
  bool m_grounded = false;
  float m_DeltaTimeFactor = 1;  ///< 1 at 50 steps a second.

  void RecalculateStuff();
  float getForwardPeakSlip() const;
  float getSidewaysPeakSlip() const;
  float getForwardMaxSlip() const;
  float getSidewaysMaxSlip() const;
  Vec2 getSidewaysPeak() const { return m_sidewaysFrictionPeak; }
  Vec2 getSidewaysMax() const;
  float GetFixedSlope(float slip, float referenceSlip, float referenceValue, float slope) const;
  float getForwardSlipRatio() const { return m_forwardSlipRatio; }
  float getSidewaysSlipRatio() const { return m_sidewaysSlipRatio; }
  float getDriftFactor() const { return m_driftFactor; }
  Ref<WheelCollider> getWheelCollider() const { return _collider; }
  const std::optional<WheelHit>& groundHit() const { return _hit; }

 protected:
  void Started() override;
  void PhysicsStep() override;

 private:
  Ref<WheelCollider> _collider;
  Ref<RigidBody> _body;
  std::optional<WheelHit> _hit;
};

/// The controller of an older car: turns the driver's inputs into motor and brake slips for each wheel, limits them
/// by the wheels' grip and the steering by the speed, and adds air and friction drag.
class CarControl : public Component {
  ZV_TYPE(CarControl, Component);

 public:
  Ref<CarWheel> WheelFL, WheelFR, WheelRL, WheelRR;
  bool useSix = false;
  Ref<CarWheel> WheelML, WheelMR;  ///< Driven as the rear.
  bool useEight = false;
  Ref<CarWheel> WheelEL, WheelER;
  Ref<CarAntiRollBar> AntiRollFront, AntiRollRear;
  Ref<SceneObject> CenterOfMass;
  CarFrictionCurve ForwardWheelFriction;
  CarFrictionCurve SidewaysWheelFriction;
  bool optimized = false;
  bool readUserInput = false;  ///< Not read.
  bool reverseRequiresStop = false;

  float steerInput = 0;  ///< -1 to 1.
  float motorInput = 0;  ///< 0 to 1.
  float brakeInput = 0;
  float handbrakeInput = 0;
  int gearInput = 1;  ///< 1 or more drive, 0 neutral, negative reverse.

  float steerMax = 45;  ///< Degrees.
  float motorMax = 1;   ///< Metres per second of slip at full throttle.
  float brakeMax = 1;
  float autoSteerLevel = 1;
  bool autoMotorMax = true;
  bool autoBrakeMax = true;
  float antiRollLevel = 1;
  float motorPerformancePeak = 5;
  float motorForceFactor = 1;
  float brakeForceFactor = 1.5f;
  float motorBalance = 0.5f;  ///< Towards the rear: 0 front only, 1 rear only.
  float brakeBalance = 0.5f;
  float sidewaysDriftFriction = 0.35f;
  float staticFrictionMax = 1500;  ///< Newtons.
  float frontSidewaysGrip = 1;
  float rearSidewaysGrip = 1;
  bool serviceMode = false;
  float airDrag = 6.6f;
  float frictionDrag = 30;
  float rollingFrictionSlip = 0.075f;  ///< Metres per second of brake slip while coasting.
  bool tractionV3 = false;
  float maxSpeed = 40;  ///< Metres per second at which the faded motor slip is gone.
  bool carStarted = false;

  float m_motorSlip = 0, m_brakeSlip = 0;
  float m_frontMotorSlip = 0, m_frontBrakeSlip = 0;
  float m_rearMotorSlip = 0, m_rearBrakeSlip = 0;
  float m_steerL = 0, m_steerR = 0;  ///< Degrees.
  float m_steerAngleMax = 45;        ///< Degrees.
  float m_maxRollAngle = 45;         ///< Degrees.

  std::string getGear() const;
  float getMotor() const { return motorInput; }
  float getBrake() const { return brakeInput; }
  float getHandBrake() const { return handbrakeInput; }
  float getSteerL() const { return m_steerL; }
  float getSteerR() const { return m_steerR; }
  float getMaxRollAngle() const { return m_maxRollAngle; }

  void StartCar();
  void Recalculate();
  void ApplyCommonParameters(CarWheel& wheel) const;
  void ApplyFrontParameters(CarWheel& wheel) const;
  void ApplyRearParameters(CarWheel& wheel) const;
  void ApplyTraction(CarWheel& wheel, float motorSlip, float brakeSlip, float handbrake) const;
  /// Ackermann steering: the inner wheel turns more.
  void CalculateSteerAngles();
  /// The wheels in use: the front pair first, then the rear, middle and extra pairs.
  List<Ref<CarWheel>> Wheels() const;

 protected:
  void Started() override { StartCar(); }
  void Enabled() override { EnableWheels(true); }
  void Disabled() override { EnableWheels(false); }
  void PhysicsStep() override;
  /// Whether the step sets the front steer angles; a cart's does not.
  virtual bool Steers() const { return true; }

 private:
  void EnableWheels(bool enabled);
  Ref<RigidBody> Body() const;
};

/// The cart's variant: no steer angles, no extra pair.
class CartControl : public CarControl {
  ZV_TYPE(CartControl, CarControl);

 protected:
  bool Steers() const override { return false; }
};

/// What the visuals keep of each wheel.
struct WheelVisualData {
  ZV_STRUCT(WheelVisualData);
  Vec3 colliderOffset;
  float skidmarkOffset = 0;
  Vec3 wheelVelocity;
  Vec3 groundSpeed;
  float angularVelocity = 0;  ///< Radians per second.
  float lastSuspensionForce = 0;
  float suspensionStress = 0;  ///< Newtons.
  int lastSkidmark = -1;
  float skidmarkTime = 0;
  float skidSmokeTime = 0;
  Vec3 skidSmokePos;
  float skidSmokeIntensity = 0;
  float skidValue = 0;
};

/// Finds the car's controller; another component writes its inputs.
class CarExternalInput : public Component {
  ZV_TYPE(CarExternalInput, Component);

 public:
  Ref<CarControl> m_CarControl;

 protected:
  void Created() override;
};

}  // namespace game::Trelvane
