/*
 * Keeps the table of gun profiles that is looked up by name, and maps ammunition kinds to their
 * save keys. GetInstance finds or builds the one manager and initialises it; init fills the map
 * from the guns list, and name lookups run it first as well.
 */
#include "game/weapons/guns/gun_manager.h"

namespace game {

ZV_DESCRIBE(zvGunProfile, "zvWeapons") { ZV_FIELDS(name, gunTitle, ammoType, magLimit, singleRound, gunPrefab); }
ZV_DESCRIBE(zvGunManager, "zvWeapons") { ZV_FIELDS(guns); }

Ref<zvGunManager> zvGunManager::GetInstance() {
  Ref<zvGunManager>& instance = *s_instance;
  if (!instance) {
    instance = FindInScenes<zvGunManager>();
    if (!instance) {
      Ref<SceneObject> holder = World::Get().FindByName(kObjectName);
      if (!holder) {
        if (const Ref<SceneObject> made = Load<SceneObject>(kTemplate)) {
          holder = Instantiate(made, kZero, kIdentity);
          holder->SetName(std::string(kObjectName));
        }
      }
      // A holder without the component, or a template that fails to load, leaves the instance
      // null, so callers must expect null.
      if (holder) instance = holder->Get<zvGunManager>();
    }
  }
  if (instance) instance->init();
  return instance;
}

// These strings are save keys, so changing one parts players from the count stored under it.
std::string zvGunManager::GetAmmoString(AmmunitionType ammunitionType) {
  switch (ammunitionType) {
    case AmmunitionType::PISTOL: return "pistolshells";
    case AmmunitionType::MACHINEGUN: return "machinegunshells";
    case AmmunitionType::RIFLE: return "rifleshells";
    case AmmunitionType::SHOTGUN: return "shotgunshells";
    case AmmunitionType::FVOLTS: return "fvolts";
    case AmmunitionType::ARROWS: return "arrows";
    case AmmunitionType::ROCKETS: return "rockets";
    default: return "infinite";
  }
}

bool zvGunManager::IsDangerous(AmmunitionType ammunitionType) {
  const int kind = static_cast<int>(ammunitionType);
  // Relies on the enum's order: PISTOL 0 to ROCKETS 6 count, NERF 7 and above do not.
  return kind >= static_cast<int>(AmmunitionType::PISTOL) && kind <= static_cast<int>(AmmunitionType::ROCKETS);
}

void zvGunManager::init() {
  if (std::exchange(isInited, true)) return;
  gunProfiles = {};
  for (zvGunProfile& profile : guns) {
    if (!profile.gunPrefab) {
      // A profile "ak" without a prefab loads "hud/ammo/weapons/ak_display". This comes before the
      // copy into the map, which would otherwise miss the model.
      profile.gunPrefab = Load<SceneObject>(fmt::format("{}{}{}", kDisplayFolder, profile.name, kDisplaySuffix));
    }
    gunProfiles.Set(profile.name, profile);
  }
}

zvGunProfile zvGunManager::GetGunProfileByName(std::string_view name) {
  init();
  if (const zvGunProfile* found = gunProfiles.Find(std::string(name))) return *found;
  return gunProfiles.Get(std::string(kEmpty));
}

}  // namespace game
