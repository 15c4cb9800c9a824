#pragma once

#include "game/prelude.h"

namespace game {

class zvShadowCasterGroup;
class zvSwitch;

/// Powers and switches several groups of lights at once.
class zvLightingGroup : public Component {
  ZV_TYPE(zvLightingGroup, Component);

 public:
  Event<> onLightsChanged;
  List<Ref<zvShadowCasterGroup>> shadowCasters;
  Ref<SceneObject> shadowCasterParent;  ///< Its own object when empty.
  bool collectShadowCasters = true;     ///< Takes those on and below that object in place of the list.
  Ref<zvSwitch> controllerSwitch;
  bool initialState = false;  ///< Of the switch.

  bool hasPower() const { return _hasPower; }
  void SetHasPower(bool power) { _isDirty |= std::exchange(_hasPower, power) != power; }
  bool switchedOn() const { return _switchedOn; }
  void SetSwitchedOn(bool on) { _isDirty |= std::exchange(_switchedOn, on) != on; }

  /// Does nothing without power.
  void TurnOn() { SetSwitchedOn(_switchedOn || _hasPower); }
  void TurnOff() { SetSwitchedOn(false); }
  /// Passes on whatever has changed.
  void UpdateStatus();

 protected:
  void Created() override;
  void LateFrame() override { UpdateStatus(); }

 private:
  bool _hasPower = true;
  bool _switchedOn = true;
  bool _isDirty = true;
};

}  // namespace game
