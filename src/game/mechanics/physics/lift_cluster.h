#pragma once

#include "game/prelude.h"

namespace engine {
class ConfigurableJoint;
}  // namespace engine

namespace game {

class zvBalloonFixing;
class zvClusterForceAttachment;

/// How a lift cluster lays out its fixing points.
ZV_ENUM(zvClusterCastType, GRID = 0, RADIAL = 1);

/// One element of a lift cluster (a balloon): its own light body on a joint to the lifted body.
class zvClusterForceAttachment : public Component {
  ZV_TYPE(zvClusterForceAttachment, Component);

 public:
  Ref<RigidBody> rb;
  Ref<ConfigurableJoint> cf;   ///< Taken from its object when empty.
  Ref<SceneObject> targetTop;  ///< Where forces act.
  Ref<SceneObject> connect;
  float forceFact = 1;
  float currentForce = 0;
  float startForce = 0;
  float connectTime = 0;        ///< Game time of the last attachment, in seconds.
  Ref<zvBalloonFixing> fixing;  // Unused here.
  float fixingHeight = 0;
  float maxRelativeHeight = 1000;

  /// Ties the element to `body` at `position` (world space); its own mass follows the body's.
  void AttachToBody(const Vec3& position, const Ref<RigidBody>& body);
  /// Newtons at `targetTop`, for one step.
  void ApplyForce(const Vec3& force);

 protected:
  void JointBroke(float breakForce) override;

 private:
  static constexpr float kMassShare = 100;  ///< The element weighs this share of the lifted body, at least 1 kg.
};

/// Marks one fixing point of a lift cluster.
class zvClusterForceFixing : public Component {
  ZV_TYPE(zvClusterForceFixing, Component);

 public:
  Ref<RigidBody> targetBody;                 // Unused.
  Ref<zvClusterForceAttachment> attachment;  ///< The one on this object, looked up when empty.

  void AttachToBody(const Ref<RigidBody>& body);
  void ApplyForce(const Vec3& force);

 private:
  Ref<zvClusterForceAttachment> FindAttachment();
};

/// Holds a body at a target height that its pilot raises and lowers, keeps it upright, and carries balloons fixed to
/// points on it, laid out beforehand by `GenerateFixings`.
class zvClusterForceEngine : public Component {
  ZV_TYPE(zvClusterForceEngine, Component);

 public:
  bool alwaysDrawEditor = false;             // Unused.
  Ref<zvClusterForceAttachment> attachment;  ///< Copied for each cast fixing.
  Ref<SceneObject> clusterCenter;            ///< Its local position is the body's centre of mass.
  zvClusterCastType castType = zvClusterCastType::GRID;
  float castWidth = 1;  ///< Metres.
  float castDepth = 1;
  int wSteps = 1;
  int dSteps = 1;
  float castRadius = 1;  // Unused: radial casts make nothing.
  int rSteps = 1;
  bool fixCenter = false;    // Unused.
  bool pickSurface = false;  ///< Drops each grid point onto the body's surface.
  Ref<RigidBody> targetBody;
  LayerMask clusterLayers;
  float castDistance = 10;  ///< Metres.
  List<Ref<zvClusterForceFixing>> fixings;
  float combinedForce = 10;  // Unused, with the next two.
  float minCombinedForce = 9;
  float maxCombinedForce = 16;
  float threshold = 2;     ///< Metres: the height band over which the lift fades.
  float lerpMult = 1;      // Unused.
  float targetHeight = 0;  ///< Metres.
  float currentHeight = 0;
  float ascendForce = 10;   ///< Metres per second of velocity change a step, at full height error.
  float fixStrength = 100;  // Unused.
  float minimumLevel = 0;   ///< The lowest target height, in metres.
  float stability = 0.3f;
  float speed = 2;

  /// The pilot's ascend input, in -1..1, once a physics step.
  void UpdateElevationForce(float input);
  void InitClusterForceEngine();
  /// The lift and the upright torque of one physics step.
  void UpdateClusterForces();

  // Layout tools, run on a scene or template before play.
  void GenerateFixings();
  void ClearFixings();
  void CastFixings();
  /// Empty when no fixing is made there. Offsets are metres across the cluster centre, in the body's space.
  Ref<zvClusterForceFixing> CastFixing(float ox, float oz);
  void CreateFixings();
  void DrawClusterZone();
  void DrawFixings();

 protected:
  void Started() override { InitClusterForceEngine(); }
  void PhysicsStep() override { UpdateClusterForces(); }

 private:
  static constexpr float kDownShare = 0.1f;  ///< Above the target, the push down is this share as strong.
  static constexpr float kDamping = 0.6f;
  static constexpr float kRadToDeg = 57.29578f;
  static constexpr float kCastReach = 1.5f;  ///< Of `castDistance`, straight down from that far above.
};

}  // namespace game
