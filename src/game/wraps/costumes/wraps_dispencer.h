#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarControllerManager;
class zvAvatarDetection;
class zvWRAPSCostumeDisplay;

/// Puts the costume that it shows on every avatar that walks into it.
class zvWRAPSDispencer : public Component {
  ZV_TYPE(zvWRAPSDispencer, Component);

 public:
  Ref<zvWRAPSCostumeDisplay> costumeDisplay;
  Ref<zvAvatarDetection> avatarDetection;
  bool inited = false;
  bool isLoading = true;  ///< Until the scene and the managers that it needs are there.

  /// Connects the detection and the display, once.
  void Init();
  void OnAvatarEnter(Ref<zvAvatarControllerManager> manager);
  void ApplyToAvatar(const Ref<zvAvatar>& avatar);

 protected:
  void LateFrame() override;
};

}  // namespace game
