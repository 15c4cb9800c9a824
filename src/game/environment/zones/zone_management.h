#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvDistrict;
class zvRenderZone;
class zvWaterZone;

/// Wakes the zones that the cameras are in, and finds zones by name or position.
class zvZoneManagement : public zvDynamicSingleton<zvZoneManagement> {
  ZV_TYPE(zvZoneManagement, zvDynamicSingleton<zvZoneManagement>);

 public:
  bool isLoaded = false;  ///< Nothing is validated before the scene has loaded.

  static bool IsReady() { return Instance()->isInited; }

  /// Of the districts that hold the position, the one of the highest priority that was registered first.
  static Ref<zvDistrict> GetDistrictByWorldPosition(const Vec3& position);
  // The name "default" falls back to the zone that was registered first.
  static Ref<zvDistrict> GetDistrictByName(std::string_view name);
  static Ref<zvRenderZone> GetRenderZoneByName(std::string_view name);
  static Ref<zvWaterZone> GetWaterZoneByName(std::string_view name);

  // Of two zones with one name the first stays. Each answers whether the manager was ready.
  static bool AddDistrict(const Ref<zvDistrict>& district);
  static bool AddWaterZone(const Ref<zvWaterZone>& waterZone);
  static bool AddRenderZone(const Ref<zvRenderZone>& renderZone);

 protected:
  void Frame() override;
  void LateFrame() override;

 private:
  OrderedMap<std::string, Ref<zvDistrict>> _districtsByName;
  OrderedMap<std::string, Ref<zvWaterZone>> _waterZonesByName;
  OrderedMap<std::string, Ref<zvRenderZone>> _renderZonesByName;
};

}  // namespace game
