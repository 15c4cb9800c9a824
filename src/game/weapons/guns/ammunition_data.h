#pragma once

#include "game/environment/effects/emitter_ref.h"
#include "game/prelude.h"

namespace game {

class zvNADSObject;

/// What a gun fires and throws out, and where its stock is counted.
class zvShellData : public DataAsset {
  ZV_TYPE(zvShellData, DataAsset);

 public:
  Ref<SceneObject> shell;        ///< The spent casing.
  Ref<SceneObject> muzzleFlash;  ///< Made at the muzzle when the barrel asks for it.
  Ref<SceneObject> bullet;       ///< The projectile, with a `zvBulletFlight`.
  int pelletCount = 1;           ///< Projectiles a barrel shot.
  bool isInfinite = false;       ///< Reloads always fill the magazine.
  Ref<zvNADSObject> ammoNADS;    ///< Every avatar's stock of this ammunition.
};

/// A gun's magazine, reload and muzzle effects.
class zvAmmunitionData : public DataAsset {
  ZV_TYPE(zvAmmunitionData, DataAsset);

 public:
  bool useShell = true;  ///< Without it a shot launches nothing and throws out nothing.
  Ref<zvShellData> shell;
  int magLimit = 35;        ///< Capacity, and the most one reload takes.
  float reloadTime = 1.0f;  ///< Seconds a reload blocks shooting.
  bool useEmitters = false;
  List<zvEmitterRef> emitters;  ///< Emitted at the muzzle at each barrel shot, in order.
};

/// What the ammunition layer shows for a gun.
struct zvUIAmmoInfo {
  ZV_STRUCT(zvUIAmmoInfo);

  std::string gunName;
  Ref<Sprite> sprite;
};

}  // namespace game
