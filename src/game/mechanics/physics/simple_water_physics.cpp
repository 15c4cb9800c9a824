/*
 * Holds a floating body and its children to the water level without full buoyancy, in one of two
 * ways chosen by `waterState`. In the simple state the physics step steers non-kinematic bodies
 * through `MoveTo`; in the kinematic state the frame slides their objects along at a fixed speed.
 * Both read the water through `WaterSample`, which remembers the last level. `Init` has to come
 * before `Activate`, since it records the children's offsets and ends by disabling the component.
 */
#include "game/mechanics/physics/simple_water_physics.h"

#include "game/environment/water/water_manager.h"
#include "game/mechanics/physics/floating_body.h"

namespace game {
namespace {

void Glide(zvFloatingBody& floating, const Vec3& target, float metresPerSecond) {
  if (!floating.body()) return;
  const Ref<SceneObject> object = floating.body()->Owner();
  object->SetPosition(MoveTowards(object->Position(), target, metresPerSecond * Clock::Delta()));
}

}  // namespace

void WaterSample::Take(const Vec3& position) {
  lastWaterH = zvWaterManager::GetWaterLevelAtPosition(position);
  underwater = position.y < lastWaterH;
}

// The gap is measured to the old level, before any new sample. With a last level of 0, a body at
// 1.5 samples again and counts as at the surface, one at 10 samples but counts only if the new
// level lies above it, and one at 30 keeps the old level and answers false.
bool WaterSample::Update(const Vec3& position) {
  constexpr float kSamplingGap = 20;
  constexpr float kSurfaceGap = 2;
  const float gap = std::abs(position.y - lastWaterH);
  if (gap < kSamplingGap) Take(position);
  underwater = position.y < lastWaterH;
  return gap < kSurfaceGap || underwater;
}

ZV_DESCRIBE(zvChildFloatingBody, "zvPhysics") { ZV_FIELDS(floatingBody); }

ZV_DESCRIBE(zvSimpleWaterPhysics, "zvPhysics") { ZV_FIELDS(floatingBody, childBodys, initOnStart); }

void zvSimpleWaterPhysics::Started() {
  if (initOnStart) Init();
}

void zvSimpleWaterPhysics::Init() {
  // A second run would record offsets from wherever the children have moved to, and disable the
  // component again.
  if (std::exchange(_inited, true)) return;
  if (!floatingBody) floatingBody = GetInChildren<zvFloatingBody>();
  for (zvChildFloatingBody& child : childBodys) {
    if (!floatingBody || !child.floatingBody) continue;
    child.localDisplacement = floatingBody->Owner()->PointToLocal(child.floatingBody->position());
    child.relativeFwd = floatingBody->Owner()->DirectionToLocal(child.floatingBody->forward());
  }
  SetEnabled(false);
}

void zvSimpleWaterPhysics::Activate(zvLODWaterState newWaterState) {
  SetEnabled(true);
  waterState = newWaterState;
  if (!floatingBody) {
    if (waterState == zvLODWaterState::SIMPLE_WATER_PHYSICS) waterState = zvLODWaterState::KINEMATIC_WATER_PHYSICS;
    return;
  }
  _lastFwd = Normalized(ProjectOnPlane(floatingBody->forward(), kUp));
  // `Update` samples only within 20 of the last level, so the first sample must be unconditional:
  // starting from level 0, a body on a lake at height 100 would never find its water.
  _water.Take(floatingBody->position());
  for (zvChildFloatingBody& child : childBodys) {
    if (child.floatingBody) child.water.Take(child.floatingBody->position());
  }
}

void zvSimpleWaterPhysics::Deactivate() {
  SetEnabled(false);
  waterState = zvLODWaterState::FULL_WATER_PHYSICS;
  SetAllKinematic(false);
}

void zvSimpleWaterPhysics::Freeze() {
  // Neither `PhysicsStep` nor `Frame` acts in this state, so the kinematic bodies stay where they
  // are.
  waterState = zvLODWaterState::NO_WATER_PHYSICS;
  SetEnabled(true);
  SetAllKinematic(true);
}

void zvSimpleWaterPhysics::SetAllKinematic(bool kinematic) {
  if (floatingBody) floatingBody->SetKinematic(kinematic);
  for (const zvChildFloatingBody& child : childBodys) {
    if (child.floatingBody) child.floatingBody->SetKinematic(kinematic);
  }
}

void zvSimpleWaterPhysics::PhysicsStep() {
  if (waterState != zvLODWaterState::SIMPLE_WATER_PHYSICS || !floatingBody) return;
  SetAllKinematic(false);
  const Vec3 position = floatingBody->position();
  if (_water.Update(position)) floatingBody->MoveTo({position.x, _water.lastWaterH, position.z}, _lastFwd, kUp);
  for (zvChildFloatingBody& child : childBodys) {
    if (!child.floatingBody || !child.water.Update(child.floatingBody->position())) continue;
    const Vec3 forward = floatingBody->Owner()->DirectionToWorld(child.relativeFwd);
    // The target is the child's own position, so only its heading and up axis are steered.
    child.floatingBody->MoveTo(child.floatingBody->position(), forward, kUp);
  }
}

void zvSimpleWaterPhysics::Frame() {
  constexpr float kRisingSpeed = 1;
  constexpr float kFallingSpeed = 2;
  constexpr float kChildSpeed = 2;
  if (waterState != zvLODWaterState::KINEMATIC_WATER_PHYSICS || !floatingBody) return;
  SetAllKinematic(true);
  const Vec3 position = floatingBody->position();
  _water.Update(position);
  Glide(*floatingBody, {position.x, _water.lastWaterH, position.z}, _water.underwater ? kRisingSpeed : kFallingSpeed);
  for (const zvChildFloatingBody& child : childBodys) {
    if (child.floatingBody)
      Glide(*child.floatingBody, floatingBody->Owner()->PointToWorld(child.localDisplacement), kChildSpeed);
  }
}

}  // namespace game
