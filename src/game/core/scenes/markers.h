#pragma once

#include "game/prelude.h"

// Components that do nothing themselves: they only mark an object for whoever looks.

#define ZV_MARKER(Class)           \
  class Class : public Component { \
    ZV_TYPE(Class, Component);     \
  }

namespace game {

ZV_MARKER(zvSceneLoadTrigger);
ZV_MARKER(zvGetDisplayUserName);
ZV_MARKER(zvStartControls);
ZV_MARKER(zvSteamCallbacks);
ZV_MARKER(zvFrogControlledObject);
ZV_MARKER(zvBotAnimationProfile);
ZV_MARKER(zvPopupAwardRenderer);
ZV_MARKER(zvUIHoldButtonVisual);
ZV_MARKER(zvTriggerAvatarDeath);
ZV_MARKER(zvSavedTotals);
ZV_MARKER(zvIPACSPlacement);
ZV_MARKER(zvListableBehaiour);
ZV_MARKER(zvDestinationSelector);
ZV_MARKER(zvOnlyOnIOS);
ZV_MARKER(zvBodyPacification);
ZV_MARKER(zvCreateServer);
ZV_MARKER(zvVehicleEntrySystem);
ZV_MARKER(zvToolUnlockableContent);
ZV_MARKER(zvMeleePhysicalProjectile);
ZV_MARKER(zvFrogDirectory);
ZV_MARKER(zvStickDisplay);
ZV_MARKER(zvPlayerIdentity);
ZV_MARKER(zvHeadTracker);
ZV_MARKER(zvFearBeacon);
ZV_MARKER(zvZombieManager);
ZV_MARKER(zvToiletRoll);
ZV_MARKER(zvListDevices);

/// Marks a tank's gun: what it would fire, and from where.
class TankWeaponController : public Component {
  ZV_TYPE(TankWeaponController, Component);

 public:
  Ref<SceneObject> ProjectilePrefab;
  Ref<SceneObject> Nozzle;
};

}  // namespace game

#undef ZV_MARKER
