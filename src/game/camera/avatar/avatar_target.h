#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvPlayer;

/// The point that a camera follows. It sits on the avatar, and glides over when the avatar offers another transform.
class zvAvatarTarget : public Component {
  ZV_TYPE(zvAvatarTarget, Component);

 public:
  virtual Vec3 location() { return Owner()->Position(); }

  virtual void ProcessInput(const Ref<zvPlayer>& player);
  void ProcessLateUpdate();

 protected:
  void Track(const Ref<SceneObject>& transform);

 private:
  Ref<SceneObject> _trackingTransform;
  Vec3 _offset;  ///< From the tracked transform to where the one before it was; zero when there is no glide.
  zvStopWatch _changeTime;
};

/// A camera's target that follows a transform of its own choosing.
class zvOverrideAvatarTarget : public zvAvatarTarget {
  ZV_TYPE(zvOverrideAvatarTarget, zvAvatarTarget);

 public:
  Ref<SceneObject> overrideTargetTransform;  ///< The avatar's when empty.

  void ProcessInput(const Ref<zvPlayer>& player) override;
};

}  // namespace game
