#pragma once

#include "game/prelude.h"

namespace engine {
class MeshCollider;
class RigidBody;
}  // namespace engine

namespace game {

/// Floats a body: its collider is sliced into a few voxels, and each one under water lifts its share.
class zvBuoyancy : public Component {
  ZV_TYPE(zvBuoyancy, Component);

 public:
  /// How far a point of the surface is moved by a Gerstner wave just now.
  static Vec3 GerstnerOffsets(Vec2 xzVtx, float steepness, float amp, float freq, float speed, Vec2 dir);

  float density = 500;  ///< Kilograms per cubic metre, against water's 1000. The volume follows from the mass.
  int slicesPerAxis = 2;
  int voxelsLimit = 16;
  bool isConcave = false;        ///< Drops the voxels outside the mesh, when it had to add a mesh collider.
  Ref<Collider> targetCollider;  ///< Without one, the first at or below the object.
  /// Metres from the body's origin up to the point that must be under water for it to be lifted at all.
  float submergeOffset = 0;
  float minSubmergeOffset = 0;
  bool freezeAtCurrentHeight = false;  ///< Takes `submergeOffset` from where it starts.
  bool setCenterOfMass = true;
  Ref<SceneObject> centerOfMassTransform;
  float sinkFactor = 1;             ///< Scales all forces; below zero there are none.
  float platformFactor = 1;         ///< Scales all forces too.
  bool useRemoveForce = true;       ///< Slows the body as it leaves the water.
  bool useBaseWaterTarget = false;  ///< Follows the water's height, and out of water the terrain's.

  bool isFloating = false;
  bool isSinking = false;
  float startSinkTime = 0;
  float sinkTime = 1;
  float baseWaterLevel = -10000;
  float baseWaterLevelTarget = 0;
  Ref<RigidBody> body;

  float GetBaseWaterLevel() const { return baseWaterLevel; }
  /// Metres below the base water level plus the offset; never negative.
  float GetDepth() const { return _wDepth; }
  void UpdateBaseWaterLevel(float level) { baseWaterLevel = baseWaterLevelTarget = level; }
  /// As `UpdateBaseWaterLevel`, from the ground under the body: from then on, over the terrain the body floats on the
  /// higher of that level and the water's, as on water (a thing that swims in the sand).
  void FloatOnGroundLevel(float level);
  void UpdateBaseWaterTarget();
  /// Moves `submergeOffset` at `ud` metres per second for this frame.
  void ChangeOffset(float ud);
  /// Marks it as sinking, which only stops `RemoveForce`. The first call counts.
  void Sink(float seconds);
  void RemoveForce();

 protected:
  void Frame() override;
  void LateFrame() override;
  void PhysicsStep() override;

 private:
  void SetUp();
  void AdaptToMoon();
  void FindBaseWaterLevel();
  void SliceCollider(bool testsConcave);
  void DropVoxelsOutside(const Ref<MeshCollider>& mesh);
  /// The surface at `point`: the water's, else the ground's once it floats on the ground, else `kNoWater`.
  float SurfaceAt(const Vec3& point) const;

  List<Vec3> _voxels;  ///< In the object's space.
  float _voxelHalfHeight = 0;
  Vec3 _localArchimedesForce;  ///< On one voxel that is wholly under water.
  float _wDepth = 0;
  bool _isMoon = false;
  bool _isSetUp = false;
  bool _floatsOnGround = false;
};

}  // namespace game
