#pragma once

#include "game/core/scenes/post_load_behaviour.h"
#include "game/prelude.h"

namespace game {

class zvAchievementObject;
class zvAvatarControllerManager;
class zvAvatarDetection;

/// The base of a component that hears of an achievement's unlocking while it is enabled.
class zvAchievementBehaviour : public Component {
  ZV_TYPE(zvAchievementBehaviour, Component);

 public:
  Ref<zvAchievementObject> achievement;

  virtual void OnTriggerAchievement();

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// Shows some objects and hides others once an achievement is earned.
class zvUnlockOnAchievement : public zvAchievementBehaviour {
  ZV_TYPE(zvUnlockOnAchievement, zvAchievementBehaviour);

 public:
  bool isLocked = true;
  List<Ref<SceneObject>> showOnUnLock;
  List<Ref<SceneObject>> hideOnUnLock;

  void Lock(bool forceLock);
  void Unlock() { Show(false); }
  void OnTriggerAchievement() override;

 protected:
  void Created() override { Lock(/*forceLock=*/true); }
  void LateFrame() override;

 private:
  void Show(bool locked);

  bool _ready = false;
};

/// Awards an achievement to whoever comes to a place.
class zvAchievementTriggerZone : public zvPostLoadBehaviour {
  ZV_TYPE(zvAchievementTriggerZone, zvPostLoadBehaviour);

 public:
  Ref<zvAchievementObject> achievement;
  Ref<zvAvatarDetection> avatarDetection;  ///< The first below this object, when left empty.
  bool playerOnly = true;

 protected:
  void Initialize() override;

 private:
  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& visitor);
};

}  // namespace game
