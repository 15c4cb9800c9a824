#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <unordered_set>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/shape.h"

struct btDbvtNode;

namespace engine {

Pose PoseOf(const SceneObject& object);

/// The simulated side of a `Collider`.
///
/// Each is an entry of its own in the broadphase, not a part of a compound, which is what lets one body's colliders
/// differ in layer, material and trigger flag, and come and go cheaply.
class Fixture {
 public:
  explicit Fixture(Collider& collider);
  ~Fixture();

  static Fixture& Of(const Collider& collider) { return *collider._fixture; }
  static Fixture& Of(const btCollisionObject& native) { return *static_cast<Fixture*>(native.getUserPointer()); }
  static Fixture& Of(const btBroadphaseProxy& proxy) { return *static_cast<Fixture*>(proxy.m_clientObject); }

  // Keeping up with the collider. Changes are noted, and worked off by `Sync`.

  void Enter();
  void Leave();
  /// Its object's pose, scale or layer may differ.
  void MarkStale();
  void Reshape();
  /// Its body may be another, or treat it differently.
  void Regroup();
  void LoseBody();
  void Sync();
  bool IsStale() const { return _isStale; }

  /// Whether it has a shape and a pose. Only those that are also `IsListed` meet anything.
  bool IsPlaced() const { return _object && shape; }
  bool IsListed() const { return listing != 0; }
  SceneObject& Object() const { return *_object; }
  bool IsDynamic() const { return body && body->IsDynamic(); }
  bool IsMoving() const { return carrier && carrier->IsMoving(); }
  Vec3 PointVelocity(const Vec3& point) const { return carrier ? carrier->PointVelocity(point) : kZero; }
  /// By layers, bodies, joints and ignored pairs.
  bool MayMeet(const Fixture& other) const;
  /// False while its body has collision detection switched off.
  bool DetectsCollisions() const;
  void SetIgnored(Fixture& other, bool ignore);
  bool Ignores(const Fixture& other) const { return !_ignored.empty() && _ignored.contains(&other); }

  void Follow(const Pose& carrierPose);
  /// Tells the broadphase where it is, and where `motion` will take it.
  void UpdateBounds(const Vec3& motion = kZero);
  /// Wakes whatever may rest on it, and has its contacts looked at in the next step.
  void Disturb();

  // In world space.

  Bounds WorldBounds() const;
  std::optional<SurfaceHit> Cast(const Sweep& sweep) const;
  Vec3 ClosestPoint(const Vec3& point) const;

  Collider& collider;
  btCollisionObject native;
  std::shared_ptr<const Shape> shape;
  Body* body = nullptr;
  Carrier* carrier = nullptr;  ///< The body, or one of its own for scenery that has moved.
  Pose local;                  ///< Of the shape's middle, in the carrier's space.
  Pose pose;                   ///< The same in the world.
  int layer = 0;
  bool isTrigger = false;
  uint32_t listing = 0;             ///< Another each time that it is listed; 0 while it is not.
  btDbvtNode* queryLeaf = nullptr;  ///< Its entry while it is listed for queries only.
  int changedAtStep = 0;            ///< The last step that found it moved or changed in any way.
  int disturbedAtStep = 0;
  int reshapedAtStep = 0;

 private:
  void JoinBody(Body* newBody);
  void LeaveCarrier();
  bool SyncShape();
  void SyncInBody(bool reshaped);
  void SyncScenery(bool reshaped);
  void Unlist();

  SceneObject* _object = nullptr;  ///< Null while the collider is not live.
  std::unique_ptr<Carrier> _ownCarrier;
  std::unordered_set<const Fixture*> _ignored;
  Vec3 _scale;
  int _enteredAtStep = 0;
  bool _isStale = false;
  bool _shapeIsStale = true;
  bool _groupIsStale = false;
  bool _hasVolume = false;
};

}  // namespace engine
