#pragma once

#include "game/core/objects/lod.h"
#include "game/prelude.h"

namespace game {

class zvSimpleWaterPhysics;

/// How much work goes into keeping something afloat.
ZV_ENUM(zvLODWaterState, FULL_WATER_PHYSICS, SIMPLE_WATER_PHYSICS, KINEMATIC_WATER_PHYSICS, NO_WATER_PHYSICS);

/// The water physics of one level of detail.
struct zvLODWaterAction {
  ZV_STRUCT(zvLODWaterAction);

  int level = 0;
  zvLODWaterState state = zvLODWaterState::FULL_WATER_PHYSICS;
};

/// Gives a floating thing cheaper water physics with distance, and freezes it when it is culled.
class zvLODWater : public zvLOD {
  ZV_TYPE(zvLODWater, zvLOD);

 public:
  List<zvLODWaterAction> actions;  ///< Of several for one level, the last counts.
  bool dynamic = false;            ///< Looks for `simpleWaterPhysics` anew at every change.
  List<Ref<zvSimpleWaterPhysics>> simpleWaterPhysics;

  zvLODWaterState GetCurrentWaterLODState() const { return _currentWaterLODState; }
  void SetWaterState(zvLODWaterState state);

 protected:
  void InitLOD() override;
  void OnCull(const Ref<zvObjectLOD>& lod) override;
  void OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) override;
  void ProcessLODChange(int level) override;

  void LateFrame() override;

 private:
  void GatherSimpleWaterPhysics();
  void ApplyWaterState(zvSimpleWaterPhysics& physics) const;

  zvLODWaterState _currentWaterLODState = zvLODWaterState::FULL_WATER_PHYSICS;
  Ref<zvObjectLOD> _LOD;  ///< Empty until it has raised an event.
  bool _inWater = false;
};

}  // namespace game
