#pragma once

#include "game/prelude.h"

namespace game {

/// Where a browsing camera stands: `viewDist` behind its target, turned the same way.
struct zvPlinthCameraData {
  ZV_STRUCT(zvPlinthCameraData);

  Ref<SceneObject> cameraTarget;
  float viewDist = 5;
  float targetFOV = 55;
};

/// One stand in the character selection.
// TODO(entities): only declared.
class zvViewableAvatarPlinth : public Component {
  ZV_TYPE(zvViewableAvatarPlinth, Component);

 public:
  zvPlinthCameraData cameraData;

  bool isViewed() const { return _isViewed; }
  void SetIsViewed(bool viewed) { _isViewed = viewed; }

 private:
  bool _isViewed = false;
};

}  // namespace game
