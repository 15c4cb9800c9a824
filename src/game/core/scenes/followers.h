#pragma once

#include "game/prelude.h"

namespace game {

/// Swings a logo round to face the front as its scene opens.
class zvRotateLogo : public Component {
  ZV_TYPE(zvRotateLogo, Component);

 public:
  Ref<SceneObject> targetTrans;  ///< Its own object when empty.

 protected:
  void Started() override;
  void Frame() override;

 private:
  float _startTime = 0;
};

/// Slides one object as another turns about its vertical axis, like a rack on a pinion.
class zvYAxisToTranslation : public Component {
  ZV_TYPE(zvYAxisToTranslation, Component);

 public:
  Ref<SceneObject> targetRotator;
  Ref<SceneObject> translationTransform;
  Vec3 translationAxis;  ///< The local offset at a turn of `maxAngle`. Nothing stops it there.
  float maxAngle = 30;

 protected:
  void Started() override;
  void Frame() override;

 private:
  Vec3 _homeLocation;
};

/// Turns its object from the rotation of `home` to that of `dest` as a door begins to open.
class zvTweenBasedOnRot : public Component {
  ZV_TYPE(zvTweenBasedOnRot, Component);

 public:
  Ref<SceneObject> home;
  Ref<SceneObject> dest;
  Ref<SceneObject> door;

 protected:
  void Frame() override;

 private:
  float _lastAnimFact = -1;
};

/// Keeps its object on the layer of another.
class zvMatchLayer : public Component {
  ZV_TYPE(zvMatchLayer, Component);

 public:
  Ref<SceneObject> targetGO;

 protected:
  void LateFrame() override;
};

}  // namespace game
