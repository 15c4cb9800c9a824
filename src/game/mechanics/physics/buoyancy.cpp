/*
 * Floats a rigid body by Archimedes lift spread over voxels cut from its collider. The first
 * LateFrame runs SetUp, which finds the body and water level, builds the voxels and works out the
 * lift of one; until then the voxel list is empty and PhysicsStep adds no force. After that, Frame
 * decides whether the body floats, and PhysicsStep reads that decision to push at each voxel.
 */
#include "game/mechanics/physics/buoyancy.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/terrain.h"
#include "game/environment/water/water_manager.h"
#include "game/mechanics/physics/voxels.h"

namespace game {
namespace {

constexpr float kWaterDensity = 1000;
constexpr float kDamping = 0.1f;  ///< Per second, for each voxel under water.

// Six rays start 1000 out along the axes and end at the point, and it counts as inside only if
// each meets the collider on the way. A point in a notch that opens upwards is reached from above
// without a hit, so it is outside.
bool IsInside(const Ref<Collider>& collider, const Vec3& point) {
  constexpr float kFarAway = 1000;
  return std::ranges::all_of(std::array{kUp, kDown, kLeft, kRight, kForward, kBack}, [&](const Vec3& direction) {
    return CastRayAt(collider, point - direction * kFarAway, direction, kFarAway).has_value();
  });
}

}  // namespace

ZV_DESCRIBE(zvBuoyancy, "zvPhysics") {
  ZV_FIELDS(density, slicesPerAxis, voxelsLimit, isConcave, targetCollider, submergeOffset, minSubmergeOffset,
            freezeAtCurrentHeight, setCenterOfMass, centerOfMassTransform, sinkFactor, platformFactor, useRemoveForce,
            useBaseWaterTarget);
  ZV_OPERATIONS(Sink, UpdateBaseWaterLevel);
}

Vec3 zvBuoyancy::GerstnerOffsets(Vec2 xzVtx, float steepness, float amp, float freq, float speed, Vec2 dir) {
  const float phase = Dot(xzVtx, dir) * freq + Clock::Now() * speed;
  const Vec2 sideways = dir * (steepness * amp * std::cos(phase));
  return {sideways.x, amp * std::sin(phase), sideways.y};
}

void zvBuoyancy::LateFrame() {
  // The flag is set before SetUp runs, so a setup that ends by disabling the component is not
  // tried again when it is enabled later.
  if (!std::exchange(_isSetUp, true)) SetUp();
}

void zvBuoyancy::SetUp() {
  body = Get<RigidBody>();
  // Must come before the rest: the halved density doubles the volume computed below, and a frozen
  // height may still replace the offset set for the moon.
  if (World::Get().ActiveScene()->Name().find("Moon") != std::string::npos) AdaptToMoon();
  FindBaseWaterLevel();

  if (!targetCollider) targetCollider = GetInChildren<Collider>();
  const bool addsMeshCollider = !targetCollider;
  if (addsMeshCollider) targetCollider = Owner()->Add<MeshCollider>();
  if (!body || (addsMeshCollider && !targetCollider.As<MeshCollider>()->GetMesh())) {
    SetEnabled(false);
    return;
  }

  // Without a transform there is no point to read, and the next line would follow an empty
  // reference.
  if (!centerOfMassTransform) setCenterOfMass = false;
  if (setCenterOfMass) body->SetCenterOfMass(Owner()->PointToLocal(centerOfMassTransform->Position()));
  SliceCollider(addsMeshCollider && isConcave);
  WeldVoxels(_voxels, voxelsLimit);
  // A body of 100 kg at density 500 has 0.2 cubic metres; at gravity 9.81 that lifts 1962 N, or
  // about 245 N for each of 8 voxels. A density of zero or less gives no lift, only damping.
  // Gravity and mass are read just this once.
  const float volume = density > 0 ? body->Mass() / density : 0;
  _localArchimedesForce = kUp * (volume * kWaterDensity * std::abs(Physics::Gravity().y) / _voxels.Count());
}

void zvBuoyancy::AdaptToMoon() {
  _isMoon = true;
  sinkFactor = 0.2f;
  minSubmergeOffset = 0.1f;
  submergeOffset = 0.2f;
  density /= 2;
}

void zvBuoyancy::FindBaseWaterLevel() {
  if (body && zvWaterManager::GetNearestWaterMass(body->Position())) UpdateBaseWaterTarget();
  const List<Ref<Terrain>> terrains = useBaseWaterTarget ? Terrain::All() : List<Ref<Terrain>>();
  if (!terrains.IsEmpty()) UpdateBaseWaterLevel(terrains.First()->HeightAt(Owner()->Position()));
  // Runs after the level is known, because the offset is measured from it.
  if (freezeAtCurrentHeight) {
    submergeOffset = (centerOfMassTransform ? centerOfMassTransform : Owner())->Position().y - baseWaterLevel;
  }
}

void zvBuoyancy::SliceCollider(bool testsConcave) {
  // At the origin and unturned, the collider's bounds lie along the object's own axes.
  const Vec3 position = Owner()->LocalPosition();
  const Quat rotation = Owner()->LocalRotation();
  Owner()->SetPose(kZero, kIdentity);

  const Bounds bounds = targetCollider->WorldBounds();
  const int slices = std::max(slicesPerAxis, 1);
  // Half of a slice along the thinnest axis: extents of 1, 0.5 and 2 in 2 slices give 0.25.
  _voxelHalfHeight = std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z}) / slices;
  _voxels = SliceIntoVoxels(bounds, slices);
  if (testsConcave) DropVoxelsOutside(targetCollider.As<MeshCollider>());
  // At least one voxel must remain, since SetUp divides the lift by their count.
  if (_voxels.IsEmpty()) _voxels.Add(bounds.center);
  // Has to happen before the pose is restored, as the voxels are world points taken at the origin.
  // It also divides out the scale, which PointToWorld puts back in PhysicsStep.
  for (Vec3& voxel : _voxels) voxel = Owner()->PointToLocal(voxel);

  Owner()->SetLocalPose(position, rotation);
}

void zvBuoyancy::DropVoxelsOutside(const Ref<MeshCollider>& mesh) {
  // Only on a kinematic body is a mesh more than its hull, and the switch costs the body its motion.
  const bool wasKinematic = body->IsKinematic();
  const Vec3 velocity = body->Velocity();
  const Vec3 spin = body->AngularVelocity();
  body->SetKinematic(true);
  _voxels.RemoveWhere([&](const Vec3& voxel) { return !IsInside(mesh, voxel); });
  body->SetKinematic(wasKinematic);
  body->SetVelocity(velocity);
  body->SetAngularVelocity(spin);
}

void zvBuoyancy::Frame() {
  if (!body) body = Get<RigidBody>();
  if (!body || body->IsKinematic()) return;
  if (useBaseWaterTarget) UpdateBaseWaterTarget();
  const Vec3 position = body->Position();
  _wDepth = std::max(0.0f, baseWaterLevel + submergeOffset - position.y);
  const Vec3 probe = position + kUp * submergeOffset;
  const bool onGround = _floatsOnGround && probe.y < SurfaceAt(probe);
  // The previous state is kept for the comparison below, so RemoveForce runs once on leaving the
  // water and not in each frame spent out of it.
  const bool wasFloating = std::exchange(isFloating, zvWaterManager::IsUnderWater(probe) || onGround);
  if (wasFloating && !isFloating && useRemoveForce) RemoveForce();
}

void zvBuoyancy::PhysicsStep() {
  if (!isFloating || !body || body->IsKinematic() || sinkFactor < 0) return;
  for (const Vec3& voxel : _voxels) {
    const Vec3 point = Owner()->PointToWorld(voxel);
    const float depth = SurfaceAt(point) - point.y;
    // Skips voxels that are wholly above the surface, which also keeps the square root's argument
    // above zero.
    if (depth <= -_voxelHalfHeight) continue;
    // Goes from 0 to 1 as the voxel dips under: with a half height of 0.25, depth 0 gives 0.5,
    // whose root lifts with about 0.71 of the full force.
    const float submerged = depth >= _voxelHalfHeight ? 1 : InverseLerp(-_voxelHalfHeight, _voxelHalfHeight, depth);
    const Vec3 force =
        _localArchimedesForce * std::sqrt(submerged) - body->PointVelocity(point) * (kDamping * body->Mass());
    body->AddForceAtPosition(force * (sinkFactor * platformFactor), point);
  }
}

void zvBuoyancy::FloatOnGroundLevel(float level) {
  UpdateBaseWaterLevel(level);
  _floatsOnGround = true;
}

float zvBuoyancy::SurfaceAt(const Vec3& point) const {
  const float water = zvWaterManager::GetWaterLevelAtPosition(point);
  if (!_floatsOnGround) return water;
  // The ground's level holds only over the terrain it was read from; beyond it the body meets what lies there.
  const List<Ref<Terrain>> terrains = Terrain::All();
  if (terrains.IsEmpty()) return water;
  const Ref<Terrain>& terrain = terrains.First();
  const Bounds area = terrain->WorldBounds();
  const bool over =
      std::abs(point.x - area.center.x) <= area.extents.x && std::abs(point.z - area.center.z) <= area.extents.z;
  // The higher level wins, so water standing over the ground still carries the body.
  return over ? std::max(water, baseWaterLevel) : water;
}

void zvBuoyancy::UpdateBaseWaterTarget() {
  constexpr float kBelowSurface = 0.3f;
  const Ref<SceneObject> water = body ? zvWaterManager::GetNearestWaterMass(body->Position()) : nullptr;
  UpdateBaseWaterLevel(water ? water->Position().y - kBelowSurface : baseWaterLevelTarget);
}

void zvBuoyancy::ChangeOffset(float ud) {
  constexpr float kMaxSubmergeOffset = 15000;
  // A zero input skips the clamp too, so an offset set outside the limits stays until the first
  // real change.
  if (ud != 0) submergeOffset = Clamp(submergeOffset + ud * Clock::Delta(), minSubmergeOffset, kMaxSubmergeOffset);
}

void zvBuoyancy::Sink(float seconds) {
  if (std::exchange(isSinking, true)) return;
  startSinkTime = Clock::Now();
  sinkTime = seconds;
}

void zvBuoyancy::RemoveForce() {
  constexpr Vec3 kVelocityKept{0.3f, 0.7f, 0.3f};
  constexpr Vec3 kVelocityKeptOnMoon{0.2f, 0.8f, 0.2f};
  constexpr float kSpinKept = 0.8f;
  if (!body || body->IsKinematic() || isSinking) return;
  // Sideways motion is cut harder than vertical: a velocity of (10, 10, 10) becomes (3, 7, 3), or
  // (2, 8, 2) on the moon.
  body->SetVelocity(body->Velocity() * (_isMoon ? kVelocityKeptOnMoon : kVelocityKept));
  body->SetAngularVelocity(body->AngularVelocity() * kSpinKept);
}

}  // namespace game
