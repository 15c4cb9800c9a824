#pragma once

#include "game/prelude.h"

namespace game {
namespace zvUtilitiesV2 {

class zvPhoneSignalMast;

/// A square of the world map's grid, by column and row.
struct zvMapZone {
  ZV_STRUCT(zvMapZone);

  int x = 0;  ///< Column, from the +x edge.
  int z = 0;  ///< Row, from the map object's z.

  /// Whether this zone lies within `reachX` columns and `reachZ` rows of `zone`.
  bool InRange(const zvMapZone& zone, int reachX, int reachZ) const;
};

/// A thing drawn on the phone's map.
struct zvMapIcon {
  ZV_STRUCT(zvMapIcon);

  bool isStatic = true;
  std::string mapCode;          ///< The zone of `loc`.
  std::string iconId = "none";  ///< The sprite's name.
  Vec3 loc;                     ///< World position, metres.
  Ref<SceneObject> parentTrans;
  int id = -1;
};

/// Lays a grid of square zones over the world: it names the zone of a position ("x_z"), keeps the map's icons and the
/// phone masts, answers the signal at a position and holds the saved list of discovered zones.
class zvWorldMapObject : public Component {
  ZV_TYPE(zvWorldMapObject, Component);

 public:
  static constexpr std::string_view kSavedList = "activeZones";

  static inline Static<Ref<zvWorldMapObject>> instance;

  int gridX = 16;
  int gridZ = 16;
  float totalX = 19998;  ///< World units covered along x.
  float totalZ = 19998;  ///< World units covered along z.
  float gridWidth = 0;   ///< `totalX` / `gridX`.
  float gridHeight = 0;  ///< `totalZ` / `gridZ`.
  OrderedMap<std::string, zvMapZone> mapZones;
  bool inited = false;
  std::optional<List<Ref<zvPhoneSignalMast>>> phoneMasts;  ///< Made at the first registration.
  std::optional<List<std::string>> activeZones;            ///< The discovered zones.
  OrderedMap<int, zvMapIcon> mapIcons;
  int iconsId = 0;

  /// Finds one in the loaded scenes when none is kept.
  static bool MapAvailable();
  /// Initialised on first use; none in a world without one.
  static Ref<zvWorldMapObject> GetInstance();

  std::string GetMapCode(const Vec3& position) const;
  /// None for a code outside the grid.
  const zvMapZone* GetMapZoneByCode(std::string_view code) const;
  /// Where the position lies across the covered square, from 0 to 1 each way.
  Vec2 GetUnitLocation(const Vec3& position) const;

  void AddStaticMapIcon(std::string_view iconId, const Ref<SceneObject>& transform);
  int AddMovingMapIcon(std::string_view iconId, const Ref<SceneObject>& transform);
  void UpdateMapIconLocation(int id, const Vec3& position);
  bool MapIconExists(int id) const;
  /// The icons of live, active objects in discovered zones; moving ones where their objects are now.
  List<zvMapIcon> GetMapIcons();

  void AddPhoneMast(const Ref<zvPhoneSignalMast>& mast);
  /// From 0 to 1: the best mast whose influence reaches the position's zone.
  float GetSignalStrength(const Vec3& position) const;

  /// Adds the code to the saved discovered list, and to the list in memory.
  void CheckNewZone(std::string_view code);
  const std::optional<List<std::string>>& GetActiveZones() const { return activeZones; }

  void init();

 protected:
  void Destroyed() override;

 private:
  int AddMapIcon(std::string_view iconId, const Ref<SceneObject>& transform, bool isStatic);
};

/// Puts its object on the phone's map.
class zvMapItem : public Component {
  ZV_TYPE(zvMapItem, Component);

 public:
  std::string itemType = "bluetoilet";  ///< The icon's sprite.
  bool isStaticItem = false;

 protected:
  void Started() override;

 private:
  Routine Register();
};

/// A phone mast: the signal near it, by a curve of the squared distance over the squared range.
class zvPhoneSignalMast : public Component {
  ZV_TYPE(zvPhoneSignalMast, Component);

 public:
  float signalRange = 2500;  ///< World units.
  float sqrRange = 0;        ///< `signalRange` squared, set at registration.
  Curve strengthCurve;       ///< Strength by squared-distance ratio, 0 at the mast to 1 at the edge.
  std::string mapCode;
  int influenceX = 2;  ///< Zones of reach around its own.
  int influenceZ = 2;
  std::optional<zvMapZone> phoneZone;

  float GetSignalStrength(const Vec3& position) const;
  bool InPollRange(const zvMapZone* zone) const;

 protected:
  void Started() override;

 private:
  Routine Register();
};

}  // namespace zvUtilitiesV2

using zvUtilitiesV2::zvMapIcon;
using zvUtilitiesV2::zvMapItem;
using zvUtilitiesV2::zvMapZone;
using zvUtilitiesV2::zvPhoneSignalMast;
using zvUtilitiesV2::zvWorldMapObject;

}  // namespace game
