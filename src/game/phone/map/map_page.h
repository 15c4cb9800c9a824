#pragma once

#include "game/phone/map/world_map.h"
#include "game/phone/page_renderer.h"
#include "game/prelude.h"

namespace game {

class zvSpriteCollection;

/// A tile of the phone's map: blank until its zone is revealed.
struct zvMapGridElement {
  ZV_STRUCT(zvMapGridElement);

  std::string mapId;  ///< The tile's code, "x_z".
  Ref<Sprite> mapDisplaySprite;
  Ref<Sprite> emptyDisplay;
  Ref<Image> mapImage;

  void SetBlank();
  void SetLoaded();
};

/// A thing drawn on the phone's map.
struct zvMapDisplayIcon {
  ZV_STRUCT(zvMapDisplayIcon);

  std::string iconId;
  int id = -1;
  Ref<Sprite> displaySprite;
  Ref<Image> displayImage;
  Vec3 loc;  ///< World position, metres.
  float width = 32;
  float height = 32;
};

/// The phone's map: tiles revealed one by one at a pace set by the signal where the player stands, the icons of the
/// discovered zones, and scrolling with the navigation buttons. The page's "body" holds the "map" description.
class zvOSMapPagePageRenderer : public zvOSWebPagePageRenderer {
  ZV_TYPE(zvOSMapPagePageRenderer, zvOSWebPagePageRenderer);

 public:
  static constexpr std::string_view kIconCollection = "icons/MapSpriteIcons";
  static constexpr float kTileUnits = 256;  ///< Page units of a tile, as the map takes them.
  static constexpr float kStep = 10;        ///< Page units that a held navigation button scrolls a frame.

  float offsetPageScrollX = 0;
  float offsetPageScrollY = 0;
  Ref<zvSpriteCollection> mapGridIconCollection;
  Ref<zvSpriteCollection> mapIconCollection;
  Ref<Sprite> emptyMapSprite;
  OrderedMap<std::string, zvMapGridElement> mapEntries;
  float lastLoad = 0;         ///< Seconds: the last reveal, or the page being shown.
  float defaultInterval = 5;  ///< Seconds between reveals at no signal; at full signal a hundredth of it.
  int loaded = 0;             ///< Entries of the discovered list taken.
  std::optional<OrderedMap<int, zvMapDisplayIcon>> displayIcons;
  float timeOut = 0.5f;  ///< Seconds without signal before the page stops.
  bool outOfRange = false;
  int mapIconWidth = 16;  ///< Tile columns.

  void DrawPage() override;
  void SyncVariables() override;
  void UpdateView(Ref<zvPlayer> player) override;
  void UpdateControls(Ref<zvPlayer> player) override;

  void DrawMap(const Value& map, const Ref<SceneObject>& holder);
  void UpdateMapDisplay();
  void CenterToPlayer(const Ref<zvPlayer>& player);
  void CenterToWorldLocation(const Vec3& position);
  Vec2 GetMap2DLocation(const Vec3& position) const;
  void LoadMapIcons();
  zvMapDisplayIcon plotIcon(const zvMapIcon& mapIcon, const Ref<SceneObject>& holder);

  /// The seconds between two reveals at signal strength `strength`.
  float RevealInterval(float strength) const { return defaultInterval * (1 - 0.99f * strength); }
};

}  // namespace game
