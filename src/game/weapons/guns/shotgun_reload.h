#pragma once

#include "game/prelude.h"
#include "game/weapons/guns/gun_system.h"

namespace game {

/// Breaks a shotgun open at each reload, throws out the spent shells and shows fresh ones.
class zvShotgunReload : public zvGunSystemComponent {
  ZV_TYPE(zvShotgunReload, zvGunSystemComponent);

 public:
  Ref<SceneObject> barrel;  ///< The part that tilts open.
  List<Ref<SceneObject>> cartridgeVisuals;

  void Initialize() override;
  void OnReload();
  Routine ReloadProcess();

 private:
  void TiltBarrel(float degrees);
};

}  // namespace game
