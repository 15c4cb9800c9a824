#pragma once

#include "game/prelude.h"

namespace game {

/// The kinds of ammunition, each saved under its own key.
ZV_ENUM(AmmunitionType, PISTOL = 0, MACHINEGUN = 1, RIFLE = 2, SHOTGUN = 3, FVOLTS = 4, ARROWS = 5, ROCKETS = 6,
        NERF = 7, NERFARROWS = 8, WATER = 9, GRAPPLE = 10, GRAPPLEBALLOON = 11);

/// A gun as the weapon stack knows it.
struct zvGunProfile {
  ZV_STRUCT(zvGunProfile);

  std::string name = "ak";
  std::string gunTitle = "AK | Machine Gun";
  AmmunitionType ammoType = AmmunitionType::MACHINEGUN;
  int magLimit = 30;
  int singleRound = 1;
  Ref<SceneObject> gunPrefab;  ///< The model the interface shows.
};

/// The guns of the game by name, and the save keys of their ammunition.
class zvGunManager : public Component {
  ZV_TYPE(zvGunManager, Component);

 public:
  static constexpr std::string_view kObjectName = "zvGunManager_PRE";
  static constexpr std::string_view kTemplate = "hud/ammo/zvGunManager_PRE";
  static constexpr std::string_view kDisplayFolder = "hud/ammo/weapons/";
  static constexpr std::string_view kDisplaySuffix = "_display";
  static constexpr std::string_view kEmpty = "empty";  ///< The profile of any unknown name.

  List<zvGunProfile> guns;
  OrderedMap<std::string, zvGunProfile> gunProfiles;
  bool isInited = false;

  /// Found, or made from its template, and initialised.
  static Ref<zvGunManager> GetInstance();
  /// Anything beyond the known kinds is "infinite".
  static std::string GetAmmoString(AmmunitionType ammunitionType);
  static std::string GetAmmoString(int ammunitionType) {
    return GetAmmoString(static_cast<AmmunitionType>(ammunitionType));
  }
  static std::string GetAmmoString(const zvGunProfile& profile) { return GetAmmoString(profile.ammoType); }
  static bool IsDangerous(AmmunitionType ammunitionType);
  static bool IsDangerous(const zvGunProfile& profile) { return IsDangerous(profile.ammoType); }

  void init();
  /// The "empty" profile for an unknown name.
  zvGunProfile GetGunProfileByName(std::string_view name);

 private:
  static inline Static<Ref<zvGunManager>> s_instance;
};

}  // namespace game
