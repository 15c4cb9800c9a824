#pragma once

#include "game/prelude.h"

namespace game {

/// Puts flames on every other body of a creature, the first among them.
class zvFireStarter : public Component {
  ZV_TYPE(zvFireStarter, Component);

 public:
  Ref<SceneObject> firePrefab;  ///< The flame template.

  /// With `firePrefab`, over this object's bodies.
  void SpreadFire();
  void SpreadFire(const Ref<SceneObject>& fire, const Ref<SceneObject>& fireParent);
};

}  // namespace game
