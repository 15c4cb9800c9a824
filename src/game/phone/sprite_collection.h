#pragma once

#include "game/prelude.h"

namespace game {

/// A sprite and the name that it is found by.
struct zvSpriteIcon {
  ZV_STRUCT(zvSpriteIcon);

  std::string name;
  Ref<Sprite> sprite;
};

/// A named list of sprites, such as a page's icons.
class zvSpriteCollection : public Component {
  ZV_TYPE(zvSpriteCollection, Component);

 public:
  List<zvSpriteIcon> spriteIcons;
  bool isInited = false;
  std::optional<OrderedMap<std::string, int>> iconSet;

  void init();
  void BuildHash();
  bool HasIcon(std::string_view name);
  /// The first sprite for a name that it does not hold.
  Ref<Sprite> GetSprite(std::string_view name);
  List<Ref<Sprite>> MakeSpriteList(const Ref<Texture>& /*texture*/) { return {}; }
  /// Filling a collection from a sheet is authoring work, done outside the game.
  void GenerateSpriteCollection(const Ref<Texture>& /*texture*/, const List<std::string>& /*names*/) {}
};

/// Fills a sprite collection from a sheet of icons of one size.
class zvSpriteCollectionGenerator : public Component {
  ZV_TYPE(zvSpriteCollectionGenerator, Component);

 public:
  Ref<zvSpriteCollection> spriteCollection;
  Ref<Texture> texture;
  std::string icons;  ///< One name a line.
  int iconWidth = 64;
  int iconHeight = 64;
  int textureWidth = 4096;
  int textureHeight = 4096;

  void GenerateSpriteList();
  /// Names the tiles of a map sheet, column "_" row, row by row.
  std::string GenerateSpriteListMapGrid();
};

/// One icon collection that the phone has asked for, also when it was missing.
struct zvvOSIconCollectionProfile {
  std::string id = "homePage";
  Ref<zvSpriteCollection> iconCollection;

  void CollectIcons();
};

}  // namespace game
