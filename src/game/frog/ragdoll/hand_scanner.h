#pragma once

#include "engine/physics/queries.h"
#include "game/frog/character/exo_skeleton.h"
#include "game/prelude.h"

namespace game {

namespace zvCharacterV2 {
class zvRagdollLimbUnit;
}

/// One hand of a frog: it sweeps a sphere from the shoulders to where the hand would go and puts its hand target on
/// the surface found there (or on a grip point of an interactive body), palm down on it.
struct zvHandSensor {
  ZV_STRUCT(zvHandSensor);

  zvHand hand = zvHand::LEFT;
  Ref<SceneObject> sourceTransform;  ///< The hand target that the sensor moves.
  float sphereCastRadius = 0.5f;     ///< Metres.
  float sphereCastDistance = 1;      ///< Metres, of every sweep.
  LayerMask touchLayers;
  float LRFact = 1;  ///< +1 or -1: mirrors the side offsets of this hand.
  /// Lets go of a grabbed object's fixed joint on release.
  Ref<zvCharacterV2::zvRagdollLimbUnit> targetLimb;
  bool debugHands = false;  ///< Rest mode: no sweeping, the target sits at the hand's rest point.
  bool hasTouchTarget = false;
  Ref<RigidBody> touchTarget;  ///< A moving object that the hands reach for.
  bool isContactingJumpLayer = false;
  Ref<SceneObject> sensorTransform;
  Vec3 localDirection = kZero;  ///< The hand target's rest offset, also the sweep's direction, in the sensor's frame.
  bool enabled = true;
  RayHit hit;
  bool found = false;
  Vec3 targetPosition = kZero;
  Quat targetRotation = kIdentity;
  Ref<SceneObject> hostTransform;  ///< What the hand holds on to.
  Vec3 localHitPosition = kZero;   ///< In the host's frame.
  Vec3 localHitNormal = kZero;     ///< In the host's frame.
  bool isAttached = false;
  bool hasChanged = true;  ///< The found state changed in the last update.
  float grabSize = 1;      ///< Metres.
  float grabMass = 0;      ///< Kilograms.
  Vec3 handUpVector = kUp;
  Vec3 wallNormal = kZero;
  LayerMask jumpLayers;
  float largeGrabSize = 1.5f;  ///< Metres; from here a touch target counts as large.
  float scaleTouch = 1;
  float surfaceDisplacement = 0.05f;  ///< Metres off the surface.
  float palmDisplacement = 0.1f;      ///< Metres back along the hand's up.
  float sideAngleDisplace = 0;        ///< Degrees of roll, computed.
  float yawAngleDisplace = 0;         ///< Degrees, computed.
  float flexAngleDisplace = 0;        ///< Degrees, authored.

  void Initialize(const Ref<SceneObject>& sensor);
  void UpdateSensor();
  bool FindTouchPlacements();
  void PlaceOnSurface();
  void SetTouchTarget(const Ref<RigidBody>& body, float size, float mass);
  void ReleaseObject();
  void ReleaseFromTouchTarget();
  bool CheckStillAttached();
  /// Whether the grip point is within reach and not behind its own surface.
  bool CheckArmStretchAngle() const;
  bool HasTarget() const { return found || isAttached || debugHands; }
  bool HasChanged() const { return hasChanged; }
  bool GetWallLayerContact() const { return isContactingJumpLayer; }
  Vec3 GetWallNormal() const { return wallNormal; }
  void SetJumpLayers(LayerMask mask) { jumpLayers = mask; }

  static constexpr float kReach = 1.5f;  ///< Metres from the sensor to a grip point that is still held.

 private:
  Quat _restRotation = kIdentity;  ///< The hand target's rotation at start, in the sensor's frame.
};

/// The hand sensors on a frog's character: element 0 is the left hand, element 1 the right.
class zvFrogHandScanner : public Component {
  ZV_TYPE(zvFrogHandScanner, Component);

 public:
  LayerMask jumpLayers;  ///< Walls that count for wall jumps.
  List<zvHandSensor> sensors;
  Vec3 wallNormal = kZero;

  void UpdateHandScanners();
  void UpdateLeftHandScanner() { Update(kLeft); }
  void UpdateRightHandScanner() { Update(kRight); }
  Ref<SceneObject> GetLeftHandTarget() const { return Target(kLeft); }
  Ref<SceneObject> GetRightHandTarget() const { return Target(kRight); }
  bool LeftHandHasTouch() const { return sensors.Count() > kLeft && sensors[kLeft].HasTarget(); }
  bool RightHandHasTouch() const { return sensors.Count() > kRight && sensors[kRight].HasTarget(); }
  bool LeftHandChanged() const { return sensors.Count() > kLeft && sensors[kLeft].hasChanged; }
  bool RightHandChanged() const { return sensors.Count() > kRight && sensors[kRight].hasChanged; }
  void ReleaseLeftHand() { Release(kLeft); }
  void ReleaseRightHand() { Release(kRight); }
  void ReleaseObject();
  void EnterRagdoll() { ReleaseObject(); }
  void ExitRagdoll() { ReleaseObject(); }
  void ReleaseFromObject();
  /// Points both hands at a carried body `size` metres wide.
  void TargetDynamicObject(const Ref<RigidBody>& body, float size, float mass);
  void ResetSphereCastRadius();
  bool IsContactingWall();

 protected:
  void Started() override;

 private:
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;
  static constexpr float kResetRadius = 0.6f;

  void Update(int index);
  void Release(int index);
  Ref<SceneObject> Target(int index) const {
    return sensors.Count() > index ? sensors[index].sourceTransform : nullptr;
  }
};

}  // namespace game
