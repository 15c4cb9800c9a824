#pragma once

#include "game/prelude.h"
#include "game/save/collectables/collectable_identity.h"

namespace game {

class zvWRAPSCostumeEntry;

/// The base of world content that switches on once all its listed items are unlocked. Once unlocked, it stays so.
class zvUnlockableContent : public Component {
  ZV_TYPE(zvUnlockableContent, Component);

 public:
  int currentTabIndex = 0;
  List<std::string> requiredItems;  ///< Asset ids, all needed.
  zvCollectableType collectableType = zvCollectableType::TOY;
  bool unlocked = false;

  void CheckAllUnlocked();
  virtual void LockContent() {}
  virtual void UnLockContent() {}

 protected:
  void Enabled() override;
};

/// Shows some objects and hides others once its items are unlocked.
class zvItemUnlockableContent : public zvUnlockableContent {
  ZV_TYPE(zvItemUnlockableContent, zvUnlockableContent);

 public:
  List<Ref<SceneObject>> showOnUnlock;
  List<Ref<SceneObject>> hideOnUnlock;

  void LockContent() override;
  void UnLockContent() override;
};

/// Shows a reward in the world once won, and pops up its reward if that happens in play.
class zvCollectableUnlockableContent : public zvUnlockableContent {
  ZV_TYPE(zvCollectableUnlockableContent, zvUnlockableContent);

 public:
  List<Ref<SceneObject>> unlockableObjects;
  bool requireAlert = false;  ///< Show the reward pop-up on unlocking.
  Ref<Renderer> openHoodRenderer;
  Ref<Renderer> closedHoodRenderer;

  void LockContent() override;
  void UnLockContent() override;

 protected:
  void Enabled() override;
};

/// Shows some objects and hides others once a costume item is unlocked.
class zvCostumeUnlockableContent : public Component {
  ZV_TYPE(zvCostumeUnlockableContent, Component);

 public:
  Ref<zvWRAPSCostumeEntry> costume;
  List<Ref<SceneObject>> showOnUnlock;
  List<Ref<SceneObject>> hideOnUnlock;
  bool unlocked = false;

  void CheckCostumeUnlocked();
  virtual void LockContent();
  virtual void UnLockContent();

 protected:
  void Enabled() override;
};

/// Shows some objects and hides others once its receptacle is full.
class zvRepositoryUnlockableContent : public Component {
  ZV_TYPE(zvRepositoryUnlockableContent, Component);

 public:
  List<Ref<SceneObject>> unlockableObjects;
  List<Ref<SceneObject>> hideOnUnlockObjects;
  bool unlocked = false;
  Ref<zvCollectableRepository> repository;  ///< The one on its own object when empty.

  void CheckRepository();
  void NewCollectable();

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// Names the costume that a receptacle's content stands for.
class zvRepositoryUnlockCostumeItem : public Component {
  ZV_TYPE(zvRepositoryUnlockCostumeItem, Component);

 public:
  Ref<zvWRAPSCostumeEntry> costume;
};

}  // namespace game
