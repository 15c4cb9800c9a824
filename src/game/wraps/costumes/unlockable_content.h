#pragma once

#include "game/prelude.h"

namespace game {

class zvWRAPSCostumeDisplay;

namespace zvWRAPS {

/// World content that shows only once the costume of the display on its object is unlocked. Without a display, or
/// with one that has no costume, the content stays as authored. Once unlocked it stays so.
class zvUnlockableContent : public Component {
  ZV_TYPE(zvUnlockableContent, Component);

 public:
  List<Ref<SceneObject>> content;  ///< Shown only when unlocked.
  bool unlocked = false;
  List<std::string> requiredItems;  ///< Costume asset ids, rebuilt when enabled.

  /// The costume display on its own object, found once.
  Ref<zvWRAPSCostumeDisplay> display();

  void CheckUnlocked();
  void LockContent();
  void UnLockContent();

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  Ref<zvWRAPSCostumeDisplay> _display;
  bool _displaySought = false;
};

/// A costume booth that stands, with the volume that gives its costume, only once that costume is unlocked.
class zvUnlockableCostumeDisplay : public Component {
  ZV_TYPE(zvUnlockableCostumeDisplay, Component);

 public:
  Ref<SceneObject> visuals;
  Ref<SceneObject> trigger;  ///< The volume that gives the costume.
  bool unlocked = false;
  List<std::string> requiredItems;  ///< Costume asset ids, rebuilt when enabled.

  Ref<zvWRAPSCostumeDisplay> display();

  void CheckUnlocked();
  void LockContent();
  void UnLockContent();

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  Ref<zvWRAPSCostumeDisplay> _display;
  bool _displaySought = false;
};

}  // namespace zvWRAPS
}  // namespace game
