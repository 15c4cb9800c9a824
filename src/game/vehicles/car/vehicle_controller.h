#pragma once

#include "engine/object/layer_guard.h"
#include "engine/physics/wheel_collider.h"
#include "game/environment/effects/surface_type.h"
#include "game/prelude.h"
#include "game/vehicles/car/common_tools.h"

namespace game {

class zvEmitterManager;
class zvEmitterMaterial;

ZV_ENUM(CenterOfMassMode, Transform = 0, Parametric = 1);
ZV_ENUM(BrakeMode, Slip = 0, Ratio = 1);
ZV_ENUM(UpdateRate, OnUpdate = 0, OnFixedUpdate = 1, Disabled = 2);
ZV_ENUM(PositionMode, Accurate = 0, Fast = 1);

/// One wheel of a car, as authored.
struct Wheel {
  ZV_STRUCT(Wheel);

  Ref<WheelCollider> wheelCollider;
  Ref<SceneObject> wheelTransform;    ///< What is seen turning; may be absent.
  Ref<SceneObject> caliperTransform;  ///< What is seen steering but not turning; may be absent.
  bool steer = false;
  bool drive = false;
  bool brake = true;
  bool handbrake = false;
};

/// Where the axles lie, in the car's own space.
struct VehicleFrame {
  float frontPosition = 0;
  float rearPosition = 0;
  float baseHeight = 0;
  float frontWidth = 0;
  float rearWidth = 0;
  float middlePoint = 0;
};

/// What a car knows of one of its wheels in this step. Forces and slips are x sideways, y forward.
struct WheelData {
  Wheel wheel;
  Ref<WheelCollider> collider;
  Ref<SceneObject> transform;
  Vec3 origin{0};
  float forceDistance = 0;  ///< Metres from the contact up to the centre of mass.
  float steerAngle = 0;
  bool grounded = false;
  WheelHit hit;
  std::shared_ptr<zvEmitterMaterial> groundMaterial;
  float suspensionCompression = 0;  ///< 0 extended, 1 fully compressed.
  float downforce = 0;
  Vec3 velocity{0};
  Vec2 localVelocity{0};
  Vec2 localRigForce{0};
  bool isBraking = false;
  float finalInput = 0;
  Vec2 tireSlip{0};
  Vec2 tireForce{0};
  Vec2 dragForce{0};
  Vec2 rawTireForce{0};
  float angularVelocity = 0;  ///< Radians a second.
  float angularPosition = 0;  ///< Radians, for what is seen.
  zvSurfaceType lastSurfaceType = zvSurfaceType::TRACK;
  Vec3 rayHitPoint{0};
  Vec3 rayHitNormal = kUp;
  float positionRatio = 0;  ///< 1 in front, 0 behind.
  bool isWheelChildOfCaliper = false;
  float combinedTireSlip = 0;
  float downforceRatio = 0;
};

/// The physics of a four-wheeled car: the wheel colliders carry it, and it works out every tyre force itself.
class VehicleController : public Component {
  ZV_TYPE(VehicleController, Component);

 public:
  static constexpr float RpmToW = 0.10471976f;
  static constexpr float WToRpm = 9.5492966f;
  /// The car whose `onImpact` is being raised.
  static Ref<VehicleController> current();

  List<Wheel> wheels;
  CenterOfMassMode centerOfMassMode = CenterOfMassMode::Parametric;
  float centerOfMassPosition = 0.5f;  ///< 0 at the rear axle, 1 at the front.
  float centerOfMassHeightOffset = 0;
  Ref<SceneObject> centerOfMassTransform;
  float maxSpeedForward = 27.78f;  ///< Metres a second.
  float maxSpeedReverse = 12;
  float tireFriction = 1;
  float rollingResistance = 0.05f;
  float antiRoll = 0.2f;
  float maxSteerAngle = 35;
  float aeroDrag = 0;
  float aeroDownforce = 1;
  float driveBalance = 0.5f;  ///< Shares at the front axle.
  float brakeBalance = 0.5f;
  float tireFrictionBalance = 0.5f;
  float aeroBalance = 0.5f;
  float handlingBias = 0.5f;
  float maxDriveForce = 2000;  ///< Newtons.
  float forceCurveShape = 0.5f;
  float maxDriveSlip = 4;
  float driveForceToMaxSlip = 1000;
  float maxBrakeForce = 3000;
  float brakeForceToMaxSlip = 1000;
  BrakeMode brakeMode = BrakeMode::Slip;
  float maxBrakeSlip = 2;
  float maxBrakeRatio = 0.5f;
  BrakeMode handbrakeMode = BrakeMode::Slip;
  float maxHandbrakeSlip = 10;
  float maxHandbrakeRatio = 1;
  bool tractionControl = false;
  float tractionControlRatio = 1;
  bool brakeAssist = false;
  float brakeAssistRatio = 1;
  bool steeringLimit = false;
  float steeringLimitRatio = 0.5f;
  bool steeringAssist = true;
  float steeringAssistRatio = 0.5f;

  // Written by whoever drives, each frame.
  float steerInput = 0;     ///< -1 full left to 1 full right; not clamped.
  float throttleInput = 0;  ///< Negative drives backwards.
  float brakeInput = 0;
  float handbrakeInput = 0;

  UpdateRate wheelUpdateRate = UpdateRate::OnUpdate;
  PositionMode wheelPositionMode = PositionMode::Accurate;
  float sleepVelocity = 0.2f;
  float defaultGroundGrip = 1;
  float defaultGroundDrag = 0;
  bool disallowRuntimeChanges = false;
  bool disableSteerAngleCorrection = false;
  bool processContacts = false;  ///< Damage and sound switch it on.
  float impactThreeshold = 0.6f;
  float impactInterval = 0.2f;
  float impactIntervalRandom = 0.4f;
  float impactMinSpeed = 2;
  bool computeExtendedTireData = false;
  Event<> onImpact;  ///< Listeners read the impact sums during the call.

  bool invertVisualWheelSpinDirection = false;

  // What it found on its last step.
  float m_speed = 0;       ///< Forward, relative to what it stands on.
  float m_speedAngle = 0;  ///< Degrees between the motion and the heading, positive to the right.
  float m_steerAngle = 0;
  // The impacts gathered since the last report: vehicle-local, and averaged while `onImpact` runs.
  Vec3 m_sumImpactPosition{0};
  Vec3 m_sumImpactVelocity{0};

  const List<WheelData>& wheelData() const { return m_wheelData; }
  float speed() const { return m_speed; }
  float speedAngle() const { return m_speedAngle; }
  float steerAngle() const { return m_steerAngle; }
  Ref<SceneObject> cachedTransform() const { return Owner(); }
  Ref<RigidBody> cachedRigidbody() const { return m_rigidbody; }
  Vec3 localImpactPosition() const { return m_sumImpactPosition; }
  Vec3 localImpactVelocity() const { return m_sumImpactVelocity; }
  bool isHardImpact() const { return m_sumImpactHardness >= 0; }
  Vec3 localDragPosition() const { return m_localDragPosition; }
  Vec3 localDragVelocity() const { return m_localDragVelocity; }
  bool isHardDrag() const { return m_localDragHardness >= 0; }
  static Ref<zvEmitterManager> m_groundMaterialManager();

  bool paused() const { return m_paused; }
  void SetPaused(bool paused);
  void SingleStep();
  /// Puts the car back on its wheels, a little above where it was.
  void ResetVehicle();
  Vec3 RaycastOthers(const Vec3& origin, const Vec3& end, LayerMask layers);
  float SphereRaycastOthers(const Vec3& origin, const Vec3& direction, float radius, float maxDistance,
                            LayerMask layers);

  static float GetBalancedValue(float value, float bias, float positionRatio);
  static float GetRampBalancedValue(float value, float bias, float positionRatio);
  static float ComputeSlipAngle(const Vec2& localVelocity);
  static float ComputeCombinedSlip(const Vec2& localVelocity, const Vec2& tireSlip);

 protected:
  /// Where another kind of wheeled vehicle departs from the car's wheel model. A car keeps these as they are.
  struct WheelModel {
    bool relativeSpeeds = true;  ///< Speeds against the body that most wheels stand on.
    bool placeCenterOfMassEachStep = true;
    bool readWheelUpdateRate = true;      ///< Without it the visible wheels move in the frame only.
    bool driveOnlyOnGround = false;       ///< A wheel in the air takes no drive.
    float rigForceStillSquared = 0.75f;   ///< Squared m/s of contact speed over which the holding force fades out.
    bool springForZeroTravel = false;     ///< A wheel without travel gets a stiff spring instead of a division by 0.
    bool spinVisualWheelsOnly = false;    ///< The visible wheels turn where they are authored, and never move.
    bool alwaysHideOwnColliders = false;  ///< From the visible wheels' rays.
    bool readContacts = true;             ///< Without it no impact is ever gathered, so none is reported.
    bool leaveOutNoPickup = false;        ///< Colliders tagged "nopickup" are not the vehicle's own.
    bool warnOfSetUp = true;              ///< About an empty wheel list, and calipers under their wheels.
    bool handbrakeLetsWheelsRest = true;  ///< A wheel with a hand brake may rest while it is pulled.
  };
  WheelModel model;

  void Enabled() override;
  void PhysicsStep() override;
  void Frame() override;
  void CollisionBegan(const Collision& collision) override;
  void CollisionStayed(const Collision& collision) override;

  /// The sideways force that a grounded wheel may put down; the car's is its share of the grip.
  virtual float SidewaysTireForceLimit(const WheelData& wheel) const { return wheel.rawTireForce.x; }

  void SetUp();
  /// One physics step of every wheel, with drag, downforce and the impact report.
  void StepWheels();
  void ComputeVehicleFrame();
  void UpdateCenterOfMass();
  void TuneSuspension(const Ref<WheelCollider>& collider) const;
  float ForceDistance(const WheelData& wheel) const;
  void ComputeSteerAngle();
  void UpdateSteering(WheelData& wheel);
  void UpdateSuspension(WheelData& wheel);
  void UpdateLocalFrame(WheelData& wheel);
  void UpdateGroundMaterial(WheelData& wheel);
  void ComputeTireForces(WheelData& wheel);
  float DriveForce(float demanded, float most);
  void ApplyTireForces(WheelData& wheel);
  void UpdateWheelSleep(WheelData& wheel);
  void UpdateVisualWheels(float deltaTime);
  void UpdateVisualWheel(WheelData& wheel, float deltaTime);
  void ApplyAerodynamics(int grounded);
  void ProcessCollision(const Collision& collision, bool forceImpact);
  void UpdateDrag(const Vec3& position, const Vec3& velocity, int hardness, float deltaTime);
  void HandleImpacts();
  /// Moves this car's own colliders out of the casts' way until the guard ends.
  LayerGuard HideOwnColliders();
  void SpinVisualWheel(WheelData& wheel, float deltaTime);

  Ref<RigidBody> m_rigidbody;
  Ref<RigidBody> m_referenceBody;
  Ref<RigidBody> m_referenceCandidate;
  int m_referenceCandidateCount = 0;
  List<WheelData> m_wheelData;
  bool m_usesHandbrake = false;
  CommonTools::BiasLerpContext m_forceBiasCtx;
  VehicleFrame m_vehicleFrame;
  bool hasBeenEnabled = false;
  bool m_paused = false;
  bool m_singleFixedStep = false;
  bool m_singleUpdateStep = false;
  List<Ref<Collider>> m_colliders;
  float m_referenceDownforce = 1;
  int m_sumImpactCount = 0;
  int m_sumImpactHardness = 0;
  float m_lastImpactTime = 0;
  Vec3 m_localDragPosition{0};
  Vec3 m_localDragVelocity{0};
  int m_localDragHardness = 0;
  float m_lastStrongImpactTime = -1;
  zvSurfaceType m_lastImpactedMaterial = zvSurfaceType::TRACK;
  std::shared_ptr<zvEmitterMaterial> m_impactedGroundMaterial;
};

}  // namespace game
