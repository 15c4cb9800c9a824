#pragma once

#include "game/prelude.h"

namespace game::zvActivities {

/// Gives every player the gingerbread outfit when the snowman that is marked for it breaks.
class zvNotifyGinger : public Component {
  ZV_TYPE(zvNotifyGinger, Component);

 public:
  void NotifyGinger();
};

/// Gives every player the crowd's outfits as more and more of the snowmen are destroyed.
class zvXmasNotification : public Component {
  ZV_TYPE(zvXmasNotification, Component);

 public:
  void NotifyCatInTheHat();
  void NotifyGrinch();
};

/// Gives every player the alligator hat when a fire-proof alligator is killed.
class zvUnlockAlligatorHat : public Component {
  ZV_TYPE(zvUnlockAlligatorHat, Component);

 public:
  void NotifyAlligator();
};

/// The bloody pilot's hat: touching it gives the hat to every player, puts it on the one who touched it, and hides it.
class zvCollectPilothat : public Component {
  ZV_TYPE(zvCollectPilothat, Component);

 public:
  void ActivateHat(int playerNum);
};

/// Told when the drone course is complete: the first time, it gives the pilot's hat, or shows the course's board to
/// those who have it.
class zvHelicopterChallengeNotification : public Component {
  ZV_TYPE(zvHelicopterChallengeNotification, Component);

 public:
  bool isComplete = false;

  void ChallengeCompleteHelicopter();
  void NotifyPilot();
};

/// Shown only to those who own the pilot's hat, such as the wall of aces.
class zvHelicopterDetection : public Component {
  ZV_TYPE(zvHelicopterDetection, Component);

 protected:
  void Started() override;
};

/// Whether any player number owns the accessory.
bool AnyPlayerOwnsAccessory(std::string_view accessoryId);

}  // namespace game::zvActivities
