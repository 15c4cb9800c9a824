#pragma once

#include "game/prelude.h"
#include "game/vehicles/twowheeler/bmx_parts.h"

namespace engine {
class CapsuleCollider;
}  // namespace engine

namespace game {

class zvBMXSystem;
struct zvBMXInput;

/// Which of a bike's wheels touch the ground.
ZV_ENUM(zvBMXGrounding, NONE = 0, FRONT = 1, BACK = 2, BOTH = 3);

/// Makes the two-wheeler physics ride like a bike: pedals, steering and brakes from the rider's input, balance and
/// the lean into turns, the hop, control in the air, and the rider's body, hands and the handlebars each frame.
class zvBMXVehicle : public Component {
  ZV_TYPE(zvBMXVehicle, Component);

 public:
  Ref<zvBMXSystem> bmx;
  Ref<zvBMXStabilization> stabilization;
  Ref<CapsuleCollider> stabilizer;
  float stabilizeRadius = 0.5f;  ///< 0 to 1, between the two radii.
  float maxStabilizeRadius = 1.64f;
  float minStabilizeRadius = 0.06f;
  float offsetStabilizationMax = 3;  ///< Degrees of lean for each unit of steer times the share of top speed.
  Ref<SceneObject> steerAxis;        ///< The handlebars.
  zvBMXGrounding currentGrounding = zvBMXGrounding::BOTH;
  float jumpForce = 1;
  float accumulatedJumpForce = 0;  ///< The hop's charge, 0 to 1.
  Ref<SceneObject> frontJump;
  Ref<SceneObject> backJump;
  float torqueX = 0;
  float torqueY = 0;
  float torqueXForce = 1;
  float torqueYForce = 1;
  bool useTorque = true;
  float torqueXPower = 100;
  float torqueYPower = 100;
  float torqueFactor = 1;  ///< Unused.
  float noTorqueTime = 0;  ///< Unused.
  float steerInput = 0;    ///< -1 to 1.
  bool useLocalTorqueAxis = true;
  Ref<RigidBody> torqueTarget;
  Vec3 torqueXAxis = kUp;
  Vec3 torqueYAxis = kRight;
  Vec3 camForward = kForward;  ///< Written by the seat from the player's camera.
  Vec3 camRight = kRight;
  float moveForce = 1;
  Ref<SceneObject> moveForcePosition;  ///< Unused.
  bool hopActive = false;
  float hopTime = 0;
  float frontHopPower = 0.5f;
  float backHopPower = 0.5f;
  float hopDelay = 0.4f;  ///< Seconds from the front wheel's lift to the back's.
  float duckValue = 0.33f;
  float buttLean = 0.2f;
  bool hop = false;
  bool duck = false;
  float desiredThrottle = 0;  ///< -1 to 1.
  zvBMXPedals pedals;
  bool updateAxisPositions = true;
  Ref<SceneObject> bodyAxis;
  Ref<SceneObject> shoulderAxis;
  Ref<SceneObject> rightHandAxis;
  Ref<SceneObject> leftHandAxis;
  Ref<SceneObject> bodyAxisLocalPosition;
  Ref<SceneObject> shoulderAxisLocalPosition;
  float steerForce = 0;  ///< The steer angle as a share of the most, -1 to 1.
  float steerStrength = 0;
  float leanOffset = 0;
  bool V2_Settings = false;
  bool moveButt = true;
  bool lockView = false;

  void UpdateInput(const zvBMXInput& input);
  /// Lets go of everything: a bike that has lost its rider rolls on alone and does nothing more.
  void ClearInput();
  Vec3 velocity() const;
  bool CanPedal() const;
  void CalculatePedalForce();
  static void SetEularX(const Ref<SceneObject>& transform, float x);

 protected:
  void Frame() override;
  void PhysicsStep() override;

 private:
  void UpdateGrounding();
  Vec3 DesiredRight();
  void AirControl();
  void Pull();
  void Hop();
  void Balance();
  void UpdateCenterOfMass();
  void PoseRider();
};

}  // namespace game
