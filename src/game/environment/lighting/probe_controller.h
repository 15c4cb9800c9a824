#pragma once

#include "game/prelude.h"

namespace engine {
class ReflectionProbe;
}  // namespace engine

namespace game {

class zvLightingGroup;

/// Has the reflection probe on its object look again when the lights have changed.
class zvProbeController : public Component {
  ZV_TYPE(zvProbeController, Component);

 public:
  Ref<SceneObject> root;  ///< Whose moves count; its own object when empty.
  bool forceUpdate = false;
  bool updateAtStart = true;
  bool subjectToTime = false;
  float moveThreshold = 5;
  bool forceDisable = true;
  List<Ref<zvLightingGroup>> lightingGroups;
  bool probeDirty = false;

  /// Renders the probe if it is dirty.
  void UpdateProbe();
  void OnLightsChanged();
  void CheckTimeChanged();
  /// Only with `forceUpdate`.
  void CheckPositionChanged();

 protected:
  void Frame() override;
  void LateFrame() override;

 private:
  void InitProbe();
  void StartProbe();

  Ref<ReflectionProbe> _probe;
  Vec3 _lastPosition;
  float _lastDayTime = 0;
  bool _isLoading = true;
};

}  // namespace game
