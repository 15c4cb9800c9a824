#pragma once

#include "game/core/objects/interaction_focus.h"
#include "game/prelude.h"

namespace game {

class zvAvatarController;
class zvAvatarDetection;
class zvAvatarPropManager;
class zvCollectableSpawner;
class zvWRAPSSaddleController;

/// Selecting it is as good as walking into its detection.
class zvAvatarInteractionFocus : public zvInteractionFocus {
  ZV_TYPE(zvAvatarInteractionFocus, zvInteractionFocus);

 public:
  Ref<zvAvatarDetection> avatarDetection;

  bool IsAvailable() override { return static_cast<bool>(avatarDetection); }
  /// Raises the detection's event without its repeat filter.
  void SelectObject(const Ref<zvAvatar>& avatar) override;
};

/// A collectable spawner that can be chosen, as if walked into, while it has something to give.
class zvCollectableInteractionFocus : public zvAvatarInteractionFocus {
  ZV_TYPE(zvCollectableInteractionFocus, zvAvatarInteractionFocus);

 public:
  Ref<zvCollectableSpawner> spawner;  ///< The one on the detection's object when empty.

  bool IsAvailable() override;

 protected:
  void Init() override;
};

/// Selecting it hands the avatar to a controller of the scene, such as a seat.
class zvSelectAvatarController : public zvInteractionFocus {
  ZV_TYPE(zvSelectAvatarController, zvInteractionFocus);

 public:
  Ref<zvAvatarController> targetController;

  bool IsAvailable() override;
  void SelectObject(const Ref<zvAvatar>& avatar) override;
};

/// The saddle on a creature, which can be reached only from behind it while it stands.
class zvSelectSaddleAvatarController : public zvSelectAvatarController {
  ZV_TYPE(zvSelectSaddleAvatarController, zvSelectAvatarController);

 public:
  Ref<zvAvatar> avatar;  ///< The creature that wears the saddle.

  /// Told by the saddle once it is worn.
  void InitSaddleSelector(const Ref<zvWRAPSSaddleController>& saddleController);
  bool IsReachable(const Vec3& position, const Vec3& direction) override;
};

/// Holds the prop manager of whoever interacts; it does nothing of its own.
class zvInteractionManager : public Component {
  ZV_TYPE(zvInteractionManager, Component);

 public:
  Ref<zvAvatarPropManager> propManager;
};

}  // namespace game
