/*
 * Chooses how floating parts are simulated from the level of detail and from whether the object is
 * in water. Level events and a check in each late frame lead through `ProcessLODChange` to
 * `SetWaterState`, which applies the choice to the gathered physics components; culling goes there
 * directly. Levels are applied only in water, so the last LOD is remembered and its level applied
 * on entry.
 */
#include "game/core/objects/lod_water.h"

#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/environment/water/water_manager.h"
#include "game/mechanics/physics/simple_water_physics.h"

namespace game {

ZV_DESCRIBE(zvLODWaterAction, "zvSystem") { ZV_FIELDS(level, state); }

ZV_DESCRIBE(zvLODWater, "zvSystem") { ZV_FIELDS(actions, dynamic, simpleWaterPhysics); }

void zvLODWater::InitLOD() {
  Base::InitLOD();
  // This has to follow the base call, which finds `obj`; without `obj` the state is recorded but
  // no physics component is touched.
  SetWaterState(zvLODWaterState::FULL_WATER_PHYSICS);
}

void zvLODWater::LateFrame() {
  if (!obj) return;
  const bool wasInWater = std::exchange(_inWater, zvWaterManager::InWaterZone(obj->GetCenterPosition()));
  if (_inWater && !wasInWater && _LOD) ProcessLODChange(_LOD->currentLODLevel);
}

void zvLODWater::OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) {
  _LOD = lod;
  if (_inWater) ProcessLODChange(lod->currentLODLevel);
}

void zvLODWater::OnCull(const Ref<zvObjectLOD>& lod) {
  _LOD = lod;
  if (_inWater && _currentWaterLODState != zvLODWaterState::NO_WATER_PHYSICS) {
    SetWaterState(zvLODWaterState::NO_WATER_PHYSICS);
  }
}

void zvLODWater::ProcessLODChange(int level) {
  // A level that has no action keeps the current state, and an unchanged state is not applied
  // again.
  zvLODWaterState state = _currentWaterLODState;
  for (const zvLODWaterAction& action : actions) {
    if (action.level == level) state = action.state;
  }
  if (state != _currentWaterLODState) SetWaterState(state);
}

void zvLODWater::SetWaterState(zvLODWaterState state) {
  _currentWaterLODState = state;
  if (!obj) return;
  GatherSimpleWaterPhysics();
  for (const Ref<zvSimpleWaterPhysics>& physics : simpleWaterPhysics) {
    if (physics) ApplyWaterState(*physics);
  }
}

void zvLODWater::GatherSimpleWaterPhysics() {
  // Without `dynamic`, a list that was authored or found earlier is kept, so components added
  // later are missed.
  if (dynamic || simpleWaterPhysics.IsEmpty()) simpleWaterPhysics = GetAllInChildren<zvSimpleWaterPhysics>();
}

void zvLODWater::ApplyWaterState(zvSimpleWaterPhysics& physics) const {
  switch (_currentWaterLODState) {
    case zvLODWaterState::FULL_WATER_PHYSICS:
      physics.Init();
      physics.Deactivate();
      break;
    case zvLODWaterState::SIMPLE_WATER_PHYSICS:
    case zvLODWaterState::KINEMATIC_WATER_PHYSICS: physics.Activate(_currentWaterLODState); break;
    case zvLODWaterState::NO_WATER_PHYSICS: physics.Freeze(); break;
  }
}

}  // namespace game
