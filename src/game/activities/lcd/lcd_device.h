#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {
class zvObjectLOD;
class zvPhysicalButtonPropController;
class zvPlayer;
}  // namespace game

namespace game::zvArcade::LCD {

class zvLCDController;
class zvLCDElement;
class zvLCDProgram;

/// A handheld game with a liquid-crystal screen: it gathers the programs, controllers and segments under its parent,
/// drives them each frame while it runs, and resets itself when the Time button is held for more than 3 s.
class zvLCDDevice : public Component {
  ZV_TYPE(zvLCDDevice, Component);

 public:
  static constexpr float kLongPress = 3;  ///< Seconds of Time held, strictly more, for a reset.

  List<Ref<zvLCDProgram>> programs;
  List<Ref<zvLCDController>> controllers;
  List<Ref<zvLCDElement>> elements;
  Ref<SceneObject> deviceParent;  ///< Where they are gathered from.
  bool inited = false;
  bool activateOnStart = false;
  bool activateOnLOD = false;  ///< On at level 0, off at any other.
  Ref<zvPhysicalButtonPropController> Time_Button;
  zvLazyStopWatch resetTime;  ///< Since Time was last pressed.
  bool checkReset = false;    ///< A Time press is watched for a long press.
  bool activated = false;

  /// Sets it up once, and puts every game on its time screen.
  virtual void Init();
  /// Lights the whole screen and puts every game in RESET; also what releasing the carried device does.
  virtual void ResetDevice();
  void Activate();
  void Deactivate();
  void TimePress();
  void InitLOD();
  void GatherPrograms();
  void GatherElements();
  void GatherControllers();

  virtual void OnCull(const Ref<zvObjectLOD>& lod);
  virtual void OnUpdateLODStatus(const Ref<zvObjectLOD>& lod);
  virtual void ProcessLODChange(int level);
  virtual void Initialize();
  virtual void UpdateDevice();
  virtual void UpdateSystems();
  virtual void ProcessInput(const Ref<zvPlayer>& player);

 protected:
  void Started() override;
  void Frame() override;

 private:
  /// Whether the Time button is held now.
  bool TimeHeld() const;
};

}  // namespace game::zvArcade::LCD

namespace game {
using zvArcade::LCD::zvLCDDevice;
}  // namespace game
