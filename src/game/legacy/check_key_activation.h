#pragma once

#include "game/prelude.h"

namespace game {

/// Swaps one set of objects for another once the player's points reach those of an unlock code.
class zvCheckKeyActivation : public Component {
  ZV_TYPE(zvCheckKeyActivation, Component);

 public:
  std::string activationSCPCode = "tier_1";
  int activationSCP = 50;           ///< The points needed, for a code that has no price of its own.
  List<Ref<SceneObject>> targetGO;  ///< Shown when unlocked.
  List<Ref<SceneObject>> hideGO;    ///< Shown while locked.
  int delayDeactivation = 0;        ///< From 1, the objects get four frames to start before they are locked away.

  void ActivateObject();
  void DeActivateObject();
  /// Begins to watch the points, once a second, unless it is doing so.
  void CheckSCP();

 protected:
  void Started() override;
  void Disabled() override { _checkSPC = false; }

 private:
  Routine ActivateProcess();
  Routine CheckSCPProcess();
  void ShowUnlocked(bool unlocked);

  int _lastSCP = 0;  ///< The points at the start.
  bool _checkSPC = false;
};

}  // namespace game
