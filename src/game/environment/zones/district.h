#pragma once

#include "game/environment/zones/zone.h"
#include "game/prelude.h"

namespace game {

class zvLocationProvider;
class zvRenderZone;
class zvSector;

/// A named part of a world, at the top of a tree of zones.
class zvDistrict : public zvZone {
  ZV_TYPE(zvDistrict, zvZone);

 public:
  std::string districtID = "default";
  Ref<zvLocationProvider> defaultLocationProvider;  ///< The entrance when there are no `entrances`.
  List<Ref<zvLocationProvider>> entrances;
  bool audioOnly = false;  ///< Never the district of a position.
  bool isLoaded = false;

  void AddSector(const Ref<zvSector>& sector);
  void AddRenderZone(const Ref<zvRenderZone>& renderZone);
  const List<Ref<zvRenderZone>>& GetRenderZones() const { return _renderZones; }
  /// Tells the bots where they may enter.
  void SetDistrictEntrance();

 protected:
  void LateFrame() override;

 private:
  List<Ref<zvRenderZone>> _renderZones;
};

/// A part of a district that gathers areas, and things to switch, from objects of its own scene.
class zvSector : public zvZone {
  ZV_TYPE(zvSector, zvZone);

 public:
  std::string targetDistrict = "default";
  List<Ref<SceneObject>> areaParents;
  List<Ref<zvArea>> assignedAreas;
  bool districtFound = false;
  bool isLoaded = false;

 protected:
  void LateFrame() override;

 private:
  void CollectAreas();
  Routine FindDistrict();
};

}  // namespace game
