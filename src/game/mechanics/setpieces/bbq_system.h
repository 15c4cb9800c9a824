#pragma once

#include "game/avatar/detection/interaction_focus_selectors.h"
#include "game/core/scenes/post_load_behaviour.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatarControllerManager;
class zvAvatarDetection;
class zvCHAPSBehaviour;

/// A barbecue whose lid an avatar opens, lighting the grill, and closes again, putting it out.
class zvBBQSystem : public zvPostLoadBehaviour {
  ZV_TYPE(zvBBQSystem, zvPostLoadBehaviour);

 public:
  Ref<zvAvatarDetection> avatarDetection;  ///< Looked for below the grill when empty.
  bool isOpen = false;
  Ref<SceneObject> lidOpen;
  Ref<SceneObject> lidClosed;
  Ref<AudioClip> openSound;
  Ref<AudioClip> closeSound;

  /// The fire on the grill's own object, added there if it has none.
  Ref<zvCHAPSBehaviour> chaps();
  /// Since the lid last moved.
  zvStopWatch& interactionTime() { return *_interactionTime; }

  void OpenLid();
  void CloseLid();
  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& manager);

 protected:
  void Initialize() override;

 private:
  Ref<zvCHAPSBehaviour> _chaps;
  zvLazyStopWatch _interactionTime;
};

/// The barbecue's handle, offered again only once the lid has rested a while.
class zvBBQAvatarInteractionFocus : public zvAvatarInteractionFocus {
  ZV_TYPE(zvBBQAvatarInteractionFocus, zvAvatarInteractionFocus);

 public:
  Ref<zvBBQSystem> bbq;
  float minInteractionInterval = 3;  ///< Seconds.

  bool IsAvailable() override;
};

}  // namespace game
