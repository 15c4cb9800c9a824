/*
 * Registers the fields of the shell, magazine and display data under "zvWeapons"; guns read the
 * first two when they fire and reload.
 */
#include "game/weapons/guns/ammunition_data.h"

#include "engine/render/sprite.h"
#include "game/core/counters/nads_object.h"

namespace game {

ZV_DESCRIBE(zvShellData, "zvWeapons") { ZV_FIELDS(shell, muzzleFlash, bullet, pelletCount, isInfinite, ammoNADS); }
ZV_DESCRIBE(zvAmmunitionData, "zvWeapons") { ZV_FIELDS(useShell, shell, magLimit, reloadTime, useEmitters, emitters); }
ZV_DESCRIBE(zvUIAmmoInfo, "zvWeapons") { ZV_FIELDS(gunName, sprite); }

}  // namespace game
