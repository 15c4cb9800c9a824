#pragma once

#include "game/prelude.h"
#include "game/weapons/guns/gun_manager.h"

namespace game {

class zvFrogPlayer;
class zvUIAmmoLayerData;

/// Remembers which gun a frog picked up and the counts shown, and shows or hides the frog's ammunition layer.
class zvAmmoManager : public Component {
  ZV_TYPE(zvAmmoManager, Component);

 public:
  std::optional<zvGunProfile> currentProfile;
  std::shared_ptr<zvUIAmmoLayerData> ammoData;
  int heldAmmo = -1;
  int fullAmmo = -1;
  Ref<zvFrogPlayer> frog;

  void init(const Ref<zvFrogPlayer>& owner) { frog = owner; }
  void PickUpWeapon(std::string_view profileName);
  void SetInfinite() { ShowAmmo(); }
  void DropWeapon();
  bool IsAmmoType(AmmunitionType type) const { return currentProfile && currentProfile->ammoType == type; }
  void UpdateAmmoDisplay(int held);
  void UpdateAllAmmoDisplay(int held, int full);
  void UpdateHelpAmmoDisplay(int full);

 private:
  void ShowAmmo();
};

}  // namespace game
