#pragma once

#include "game/core/counters/nads_behaviour.h"
#include "game/prelude.h"

namespace game {

class zvAchievementObject;
class zvNotificationObject;

/// What happens, once, when a counter reaches a value.
struct zvNADSTheshold {
  ZV_STRUCT(zvNADSTheshold);

  std::string name;
  int threshold = 0;
  bool triggerAchievement = false;
  Ref<zvAchievementObject> achievement;
  bool triggerNotification = false;
  Ref<zvNotificationObject> notification;
  bool isTriggered = false;

  void SetTriggered();
};

/// Looks at the world's value of a counter every two seconds, and fires the targets that it has reached.
class zvNADSThresholdTargets : public zvNADSBehaviour {
  ZV_TYPE(zvNADSThresholdTargets, zvNADSBehaviour);

 public:
  List<zvNADSTheshold> targets;
  float checkPlayersInRange = 0;  ///< Metres within which a player must be; 0 for anywhere.

  void UpdateDisplay() override;

 protected:
  /// It polls, and so does not listen as the base does.
  void Enabled() override { _lastCheck = Clock::Now(); }
  void LateFrame() override;

 private:
  bool IsPlayerPresent() const;

  float _lastCheck = 0;
};

}  // namespace game
