#pragma once

#include "game/prelude.h"
#include "game/vehicles/airplane/airplane_parts.h"

namespace game {

class PM_BaseAirplane_Input;

/// Where the airplane is: at rest on its wheels, rolling, or in the air. `CRASHED` is never entered.
ZV_ENUM(AirplaneState, LANDED, GROUNDED, FLYING, CRASHED);

/// The flight numbers of one kind of airplane, which its controller hands to its characteristics.
class PM_Airplane_Preset : public DataAsset {
  ZV_TYPE(PM_Airplane_Preset, DataAsset);

 public:
  Vec3 cogPosition{0};       ///< Metres, in the airplane's space.
  float airplaneWeight = 0;  ///< Pounds.
  float maxMPH = 0;
  float rbLerpSpeed = 0;
  float maxLiftPower = 0;  ///< Newtons.
  Curve liftCurve = Curve::EaseInOut(0, 0, 1, 1);
  float dragFactor = 0;
  float flapDragFactor = 0;
  float pitchSpeed = 0;
  float rollSpeed = 0;
  float yawSpeed = 0;
};

/// How the airplane meets the air: lift with speed and alignment, drag, control torques and the nose's pull on the
/// velocity.
class PM_Airplane_Characteristics : public Component {
  ZV_TYPE(PM_Airplane_Characteristics, Component);

 public:
  static constexpr float kMpsToMph = 2.23694f;

  float maxMPH = 110;
  float rbLerpSpeed = 0.01f;  ///< Per second: how fast the velocity follows the nose.
  float maxLiftPower = 800;   ///< Newtons at full speed.
  Curve liftCurve = Curve::EaseInOut(0, 0, 1, 1);
  float flapLiftPower = 100;      ///< Newtons with the flaps all the way down.
  float dragFactor = 0.01f;       ///< Drag per metre per second ahead.
  float flapDragFactor = 0.005f;  ///< Drag per flap step.
  float pitchSpeed = 1000;        ///< Newton metres at full control.
  float rollSpeed = 1000;
  float yawSpeed = 1000;
  Curve controlSurfaceEfficiency = Curve::EaseInOut(0, 0, 1, 1);
  // Working values.
  float forwardSpeed = 0;  ///< Metres per second ahead, never below 0.
  float mph = 0;
  Ref<PM_BaseAirplane_Input> input;
  Ref<RigidBody> rb;
  float startDrag = 0;
  float startAngularDrag = 0;
  float maxMPS = 0;
  float normalizeMPH = 0;   ///< 0..1.
  float angleOfAttack = 0;  ///< The square of how straight it flies into the air, 0..1.
  float pitchAngle = 0;     ///< Degrees.
  float rollAngle = 0;      ///< Degrees.
  float csEfficiencyValue = 0;
  float mpsToMph = kMpsToMph;  ///< Held; not read.

  float ForwardSpeed() const { return forwardSpeed; }
  float MPH() const { return mph; }

  void InitCharacteristics(const Ref<RigidBody>& body, const Ref<PM_BaseAirplane_Input>& airplaneInput);
  void UpdateCharacteristics();

  void CalculateForwardSpeed();
  void CalculateLift();
  void CalculateDrag();
  void HandleControlSurfaceEfficiency();
  void HandleYaw();
  void HandlePitch();
  void HandleRoll();
  void HandleBanking();
  void HandleRigidbodyTransform();
};

/// The base of controllers that push their own body each physics step.
class PM_BaseRigidbody_Controller : public Component {
  ZV_TYPE(PM_BaseRigidbody_Controller, Component);

 public:
  Ref<RigidBody> rb;
  Ref<AudioSource> aSource;

 protected:
  void Created() override;
  void PhysicsStep() override {
    if (rb) HandlePhysics();
  }
  virtual void HandlePhysics() {}
};

/// Flies an airplane: its engines push, its characteristics lift and turn it, its surfaces and wheels follow the
/// controls, and it measures its height and whether it stands on the ground.
class PM_Airplane_Controller : public PM_BaseRigidbody_Controller {
  ZV_TYPE(PM_Airplane_Controller, PM_BaseRigidbody_Controller);

 public:
  static constexpr float kPoundsToKilos = 0.453592f;
  static constexpr float kMetersToFeet = 3.28084f;
  static constexpr float kLandedSpeed = 1;  ///< Metres per second below which an airplane on all wheels has landed.

  Ref<PM_Airplane_Preset> airplanePreset;
  Ref<PM_BaseAirplane_Input> input;
  Ref<PM_Airplane_Characteristics> charactistics;
  Ref<SceneObject> centerOfGravity;
  float airplaneWeight = 800;  ///< Pounds.
  List<Ref<PM_Airplane_Engine>> engines;
  List<Ref<PM_Airplane_Wheel>> wheels;
  List<Ref<PM_Airplane_ControlSurface>> controlSurfaces;
  float currentMSL = 0;  ///< Feet above sea level.
  float currentAGL = 0;  ///< Feet above the ground below.
  AirplaneState airplaneState = AirplaneState::LANDED;
  bool isGrounded = true;
  bool isLanded = true;
  bool isFlying = false;
  float poundsToKilos = kPoundsToKilos;  ///< Held; not read.
  float metersToFeet = kMetersToFeet;    ///< Held; not read.

  float CurrentMSL() const { return currentMSL; }
  float CurrentAGL() const { return currentAGL; }
  AirplaneState State() const { return airplaneState; }
  bool IsGrounded() const { return isGrounded; }
  bool IsLanded() const { return isLanded; }
  bool IsFlying() const { return isFlying; }

  void GetPresetInfo();
  void HandleEngines();
  void HandleCharacteristics();
  void HandleControlSurfaces();
  void HandleWheel();
  void HandleAltitude();
  void CheckGrounded();

 protected:
  void Created() override;
  void HandlePhysics() override;
};

}  // namespace game
