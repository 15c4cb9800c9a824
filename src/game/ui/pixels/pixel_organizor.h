#pragma once

#include <map>

#include "game/prelude.h"

namespace engine {
class Camera;
class MeshCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class zvDragSprites;
class zvSpriteDisplay;

/// One placed tile of a pixel board.
struct zvSpriteDefine {
  ZV_STRUCT(zvSpriteDefine);

  int id = 0;         ///< The palette index of its sprite.
  int blockType = 0;  ///< The tool that placed it.
  Ref<zvSpriteDisplay> spriteDisplay;

  /// {"id", "x", "y", "b"} for the tile at that cell.
  Value GetHash(const Vec2& cell) const;
};

/// A board of square sprite tiles on a grid: painted with the mouse through a drawing surface, loaded from a saved
/// level or a table of sprite ids, and written back out as a level.
///
/// Tool types: 0 "solid", 1 "body", 2 "pass_front", 3 "pass_back", 4 "erase", 5 a kind that only sprite ids reach.
class zvPixelOrganizor : public Component {
  ZV_TYPE(zvPixelOrganizor, Component);

 public:
  static constexpr int kEraseTool = 4;

  float worldScale = 1;              ///< The edge of a cell, in metres.
  Ref<SpriteRenderer> spriteButton;  ///< The palette's button template; then shows the chosen sprite.
  Ref<SceneObject> spriteContainer;  ///< Holds the tiles; made with the first.
  int selectedId = 0;
  List<Ref<Sprite>> spriteList;    ///< The palette.
  Ref<zvDragSprites> dragger;      ///< The palette's strip.
  Ref<Camera> pickCamera;          ///< The mouse picks through it.
  Ref<Camera> renderCam;           ///< Shows the board on the drawing surface.
  Ref<MeshCollider> pickCollider;  ///< The drawing surface.
  int toolType = 0;
  List<Ref<zvSpriteDisplay>> spriteDisplay;  ///< A tile template for each tool type.
  std::string saveFolder = "_retro_profiles/levels/";
  std::string spriteSomethingFolder = "_retro_profiles/spritesomething/";
  std::string saveName = "level";  ///< What `LoadSelected` draws.
  bool isEditing = true;

  /// Whether a board anywhere is picking with the mouse, which then must be free to point.
  static bool AnyPicking();

  void PlaceNewPixel(float x, float y, float z);
  /// `n` is a sprite id plus one, from which the tool follows.
  void PlaceNewPixelFromId(int column, int row, int n);
  void PlaceNewPixelFromHash(const Value& tile);
  void Render(std::string_view name);
  void LoadSelected() { Render(saveName); }
  void LoadSpriteSomething(std::string_view name);
  /// The level's JSON text: {"grid": [{"id", "x", "y", "b"}, ...]}.
  std::string SaveLevel() const;
  void WipeLevel();
  void WipeLevelImmediate();
  void SetSelected(int id);
  void SetForEditing();
  void DrawSpriteSelection() { DrawSpriteList(); }
  /// The tool names that a tool window offers, in its order.
  static List<std::string> ToolWindowGUI();
  void GetSprites() {}
  void MakeSpriteList() {}
  static Vec3 RoundVector(const Vec3& vector);
  /// The tool that places sprite id `n` - 1.
  static int ToolForId(int n);

  const std::map<std::pair<int, int>, zvSpriteDefine>& Tiles() const { return _sprites; }

 protected:
  void Frame() override;

 private:
  void DrawSpriteList();
  Vec3 ConvertToPixel(const Vec2& uv) const;
  Vec3 ScaleToUnit(const Vec3& point) const;
  Ref<Sprite> PaletteSprite(int id) const;

  std::map<std::pair<int, int>, zvSpriteDefine> _sprites;  ///< By cell.
};

/// A palette button: a click on it chooses its sprite.
class zvSpriteSelector : public Component {
  ZV_TYPE(zvSpriteSelector, Component);

 public:
  Ref<SpriteRenderer> spriteRenderer;  ///< Its own object's when empty.
  int selectedId = 0;
  Ref<zvPixelOrganizor> pixelOrganizor;

 protected:
  void Started() override;
  void Frame() override;
};

}  // namespace game
