/*
 * Describes the marker components, which have no behaviour of their own. Each one that the header
 * declares has its line here, and only the last, the tank's gun, has fields to fill in.
 */
#include "game/core/scenes/markers.h"

namespace game {

ZV_DESCRIBE(zvSceneLoadTrigger, "zvScene") {}
ZV_DESCRIBE(zvGetDisplayUserName, "zvSteamV2") {}
ZV_DESCRIBE(zvStartControls, "zvSteamV2") {}
ZV_DESCRIBE(zvSteamCallbacks, "zvSteamV2") {}
ZV_DESCRIBE(zvFrogControlledObject, "zvUserControl") {}
ZV_DESCRIBE(zvBotAnimationProfile, "") {}
ZV_DESCRIBE(zvPopupAwardRenderer, "") {}
ZV_DESCRIBE(zvUIHoldButtonVisual, "") {}
ZV_DESCRIBE(zvTriggerAvatarDeath, "") {}
ZV_DESCRIBE(zvSavedTotals, "") {}
ZV_DESCRIBE(zvIPACSPlacement, "") {}
ZV_DESCRIBE(zvListableBehaiour, "") {}
ZV_DESCRIBE(zvDestinationSelector, "") {}
// Unlike zvDectivateOnIOS, this does not switch its object off.
ZV_DESCRIBE(zvOnlyOnIOS, "") {}
ZV_DESCRIBE(zvBodyPacification, "") {}
ZV_DESCRIBE(zvCreateServer, "") {}
ZV_DESCRIBE(zvVehicleEntrySystem, "") {}
ZV_DESCRIBE(zvToolUnlockableContent, "") {}
ZV_DESCRIBE(zvMeleePhysicalProjectile, "") {}
ZV_DESCRIBE(zvFrogDirectory, "") {}
ZV_DESCRIBE(zvStickDisplay, "") {}
ZV_DESCRIBE(zvPlayerIdentity, "") {}
ZV_DESCRIBE(zvHeadTracker, "") {}
ZV_DESCRIBE(zvFearBeacon, "") {}
ZV_DESCRIBE(zvZombieManager, "") {}
ZV_DESCRIBE(zvToiletRoll, "") {}
ZV_DESCRIBE(zvListDevices, "") {}
// Both references are plain data: nothing in the class reads them or fires.
ZV_DESCRIBE(TankWeaponController, "") { ZV_FIELDS(ProjectilePrefab, Nozzle); }

}  // namespace game
