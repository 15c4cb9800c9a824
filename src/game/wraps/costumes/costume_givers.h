#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarControllerManager;
class zvAvatarDetection;
class zvWRAPSCostumeEntry;

/// Unlocks a costume and puts it on whoever steps out of the cubicle that it sits on.
class zvWRAPSAddCostume : public Component {
  ZV_TYPE(zvWRAPSAddCostume, Component);

 public:
  Ref<zvWRAPSCostumeEntry> costume;
  Ref<SpriteRenderer> spriteRenderer;  ///< Shows the costume's picture.
  bool isLoading = true;               ///< Waiting for the world and the manager of worn things.

  /// Unlocks the costume, puts it on the avatar and saves what the avatar wears.
  void AssignToAvatar(const Ref<zvAvatar>& avatar);
  /// Unlocks the costume without putting it on anyone.
  void MakeAvailable();
  /// Shows the costume's full picture on `spriteRenderer`.
  void AssignSprite();

 protected:
  void LateFrame() override;

 private:
  void GetReady();
};

/// Gives a costume to each avatar that comes into its detection volume.
class zvWRAPSUnlockAndNotifyCostumeItem : public Component {
  ZV_TYPE(zvWRAPSUnlockAndNotifyCostumeItem, Component);

 public:
  Ref<zvWRAPSAddCostume> addCostume;
  Ref<zvAvatarDetection> avatarDetection;  ///< The first below it when empty.
  bool inited = false;
  bool isLoading = true;

  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& manager);

 protected:
  void LateFrame() override;

 private:
  void Initialize();
};

}  // namespace game
