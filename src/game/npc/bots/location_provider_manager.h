#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvAvatarEntity;
class zvDistrict;
class zvLocationPocketZone;
class zvLocationProvider;

/// Knows the places that bots can be sent to, by district, and picks one that a bot may use.
class zvLocationProviderManager : public zvDynamicSingleton<zvLocationProviderManager> {
  ZV_TYPE(zvLocationProviderManager, zvDynamicSingleton<zvLocationProviderManager>);

 public:
  List<Ref<zvLocationProvider>> locationProviders;
  List<Ref<zvLocationProvider>> districtEntranceLocationProviders;
  List<Ref<zvLocationPocketZone>> pocketZones;

  static void AddLocationProvider(const Ref<zvLocationProvider>& provider);
  static void AddDistrictEntranceLocationProvider(const Ref<zvDistrict>& district,
                                                  const Ref<zvLocationProvider>& entrance);
  static void AddPocketZone(const Ref<zvLocationPocketZone>& zone);
  /// For a bot standing there; null when nothing suits it.
  static Ref<zvLocationProvider> GetLocationProvider(const Vec3& from, const Ref<zvAvatarEntity>& entity);
  /// Any registered one.
  static Ref<zvLocationProvider> GetLocationProvider();
  /// Its providers, or else its default one.
  static List<Ref<zvLocationProvider>> GetLocationProviderByDistrict(const Ref<zvDistrict>& district);
  static List<Ref<zvLocationProvider>> GetLocationProviderByDistrictId(std::string_view districtId);
  static Ref<zvLocationProvider> ChooseRandomLocationProvider(List<Ref<zvLocationProvider>> candidates,
                                                              const Ref<zvAvatarEntity>& entity);
  static List<Ref<zvLocationPocketZone>> GetTargetZonesByDistrictId(std::string_view districtId);

 private:
  int _nextLocationId = 0;
  int _nextZoneId = 0;
};

}  // namespace game
