#pragma once

#include "engine/input/touch_device.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvTouchControl;
class zvTouchPanelManager;

/// Makes the one virtual pad that all on-screen controls write to.
class zvTouchDeviceManager : public zvDynamicSingleton<zvTouchDeviceManager> {
  ZV_TYPE(zvTouchDeviceManager, zvDynamicSingleton<zvTouchDeviceManager>);

 public:
  static Ref<TouchDevice> GetTouchDevice();

 protected:
  void Init() override { World::Get().KeepAcrossLoads(Owner()); }

 private:
  void CreateDevice();

  Ref<TouchDevice> _device;
};

/// Has a player's visible on-screen controls write to the virtual pad at the start of each frame.
class zvTouchDevice : public Component {
  ZV_TYPE(zvTouchDevice, Component);

 public:
  Ref<TouchDevice> GetDevice() const { return _device; }
  void StartTouchDevice();
  void AssignControlsToDevice(const Ref<zvTouchPanelManager>& panelManager);

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void Connect();
  void Setup();
  void SubmitControlStates();
  void CommitControlStates();
  List<Ref<zvTouchControl>> VisibleControls() const;

  Ref<TouchDevice> _device;  ///< Empty until started.
  Ref<zvTouchPanelManager> _touchPanelManager;
};

}  // namespace game
