#pragma once

#include "game/environment/effects/flammable.h"
#include "game/prelude.h"

namespace game {

/// A prop that only needs a flame for a while when fire reaches it, and may burn away.
class zvFlammableObject : public Component, public zvIFlammable {
  ZV_TYPE(zvFlammableObject, Component);

 public:
  bool onFire = false;
  Ref<SceneObject> flamePrefab;  ///< The fire manager's default flame when empty.
  float burnTime = 5;            ///< Seconds alight.
  bool destroyOnBurn = false;
  bool startOnFire = false;
  Ref<SceneObject> firePosition;  ///< Where the flame goes; this object when empty.
  Ref<SceneObject> flame;

  bool IsBurning() override { return onFire; }
  void EndBurning() override;
  void HitByFire() override;

 protected:
  void Started() override;

 private:
  Routine Burn();
};

}  // namespace game
