/*
 * Drives the tile board through its two ways of loading, a table of sprite ids and a level with a
 * grid, and through placing, repainting, erasing and saving single tiles. The fixture writes the
 * tile templates and level texts first and then spawns a board that refers to them. Tiles are
 * keyed by whole cells, and toolType and selectedId are state on the board that PlaceNewPixel
 * reads, so a test sets them before each placement. The last test builds a separate palette to
 * check the row of sprite buttons.
 */
#include "game/ui/pixels/pixel_organizor.h"

#include "engine/render/sprite_renderer.h"
#include "game/players/touch/sprite_strip.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A board at the origin with a palette of 140 sprites and a tile template for each tool type.
struct PixelOrganizor : EngineTest {
  PixelOrganizor() {
    std::string palette;
    // Even entries are circles and odd ones rings, so neighbouring ids carry different sprites and
    // an index that is off by one shows up.
    for (int i = 0; i < 140; ++i)
      palette += fmt::format("{}\"interface/{}\"", i ? ", " : "", i % 2 ? "ring" : "circle");
    std::string tiles;
    // A template's position in the list is the tool type it serves, and its name repeats that
    // number so that a test can see which template a tile came from.
    for (int type = 0; type < 6; ++type) {
      WriteContent(
          fmt::format("templates/test_tiles/{}.json", type),
          fmt::format(R"({{"name": "tile {}", "components": {{"SpriteRenderer": {{}}, "zvSpriteDisplay": {{}}}}}})",
                      type));
      tiles += fmt::format("{}\"test_tiles/{}\"", type ? ", " : "", type);
    }
    // In this table -1 marks an empty place: the 5 in the first row lands in column 1 and nothing
    // is put in column 0.
    WriteContent("text/_retro_profiles/spritesomething/small.json", "[[-1, 5], [105], [106]]");
    WriteContent("text/_retro_profiles/levels/bare.json", R"({"grid": [{"x": 2.7, "y": -1.2}]})");
    WriteContent("text/_retro_profiles/levels/nogrid.json", R"({"tiles": []})");
    board =
        Spawn(fmt::format(R"({{"components": {{"zvPixelOrganizor": {{"spriteList": [{}], "spriteDisplay": [{}]}}}}}})",
                          palette, tiles))
            ->Get<zvPixelOrganizor>();
  }

  /// (sprite id, tool) of the tile at that cell, or nothing.
  std::optional<std::pair<int, int>> TileAt(int x, int y) const {
    const auto found = board->Tiles().find({x, y});
    if (found == board->Tiles().end()) return std::nullopt;
    return std::pair{found->second.id, found->second.blockType};
  }

  Ref<zvPixelOrganizor> board;
};

TEST_F(PixelOrganizor, ASpriteTablePlacesRowsDownwardsFromRowTwoHundredWithTheirTools) {
  board->LoadSpriteSomething("small");
  EXPECT_EQ(board->Tiles().size(), 3U);
  // Row r of the table lands at y = 200 - r, so the three rows stand at 200, 199 and 198.
  EXPECT_EQ(TileAt(1, 200), std::pair(5, 0));
  EXPECT_EQ(TileAt(0, 199), std::pair(105, 1));
  // Id 106 gets tool 2, while ToolForId below gives 1 for 106 and 2 for 107: its argument runs one
  // ahead of the sprite id.
  EXPECT_EQ(TileAt(0, 198), std::pair(106, 2));
  const auto tile = board->Tiles().at({1, 200}).spriteDisplay;
  EXPECT_EQ(tile->Owner()->Name(), "tile 0");
  EXPECT_EQ(tile->Owner()->Position(), Vec3(1, 200, 5));
  EXPECT_EQ(tile->Owner()->LocalScale(), Vec3(1.01f));
  EXPECT_EQ(tile->Get<SpriteRenderer>()->sprite, board->spriteList[5]);
}

TEST_F(PixelOrganizor, TheToolOfASpriteIdFollowsItsTable) {
  // Several pairs sit on either side of a change, such as 45 and 46 or 86 and 87, to pin down
  // where one tool's range ends.
  for (const auto& [n, tool] : {std::pair{1, 0},
                                {43, 2},
                                {45, 2},
                                {46, 0},
                                {86, 2},
                                {87, 5},
                                {93, 0},
                                {106, 1},
                                {107, 2},
                                {108, 5},
                                {112, 2},
                                {116, 0},
                                {129, 1},
                                {133, 1},
                                {134, 0}}) {
    EXPECT_EQ(zvPixelOrganizor::ToolForId(n), tool) << n;
  }
}

TEST_F(PixelOrganizor, ALevelsTileWithoutToolOrSpriteIsSolidSpriteNought) {
  board->Render("bare");
  // Coordinates are rounded down, not towards zero: 2.7 gives 2 and -1.2 gives -2.
  EXPECT_EQ(TileAt(2, -2), std::pair(0, 0));
  // Neither a level without a grid nor a missing one adds tiles or clears those already there, so
  // the single tile remains.
  board->Render("nogrid");
  board->Render("missing");
  EXPECT_EQ(board->Tiles().size(), 1U);
}

TEST_F(PixelOrganizor, ASavedLevelDrawsTheSameTilesAgain) {
  board->selectedId = 7;
  // The position is rounded down to cell (3, 4). The tool is still the default 0, which the check
  // after reloading relies on.
  board->PlaceNewPixel(3.5f, 4.2f, -5);
  board->toolType = 3;
  board->selectedId = 9;
  board->PlaceNewPixel(-1, 0, -5);
  const std::string saved = board->SaveLevel();
  const auto level = Value::ParseJson(saved);
  ASSERT_TRUE(level);
  EXPECT_EQ((*level)["grid"].Count(), 2);

  // The board is emptied first, so the tiles found afterwards can only come from the saved text.
  board->WipeLevel();
  EXPECT_TRUE(board->Tiles().empty());
  WriteContent("text/_retro_profiles/levels/saved.json", saved);
  board->Render("saved");
  EXPECT_EQ(TileAt(3, 4), std::pair(7, 0));
  EXPECT_EQ(TileAt(-1, 0), std::pair(9, 3));
}

TEST_F(PixelOrganizor, TheSameToolRepaintsATileAndAnotherReplacesIt) {
  board->PlaceNewPixel(0, 0, -5);
  const auto first = board->Tiles().at({0, 0}).spriteDisplay;
  board->selectedId = 3;
  // Still cell (0, 0), as 0.4 and 0.6 both round down. With the tool unchanged, the existing tile
  // object is kept and only its sprite changes.
  board->PlaceNewPixel(0.4f, 0.6f, -5);
  EXPECT_EQ(board->Tiles().at({0, 0}).spriteDisplay, first);
  EXPECT_EQ(first->Get<SpriteRenderer>()->sprite, board->spriteList[3]);

  // Each tool has its own template, so a change of tool needs a new object, even though the sprite
  // id stays 3.
  board->toolType = 1;
  board->PlaceNewPixel(0, 0, -5);
  EXPECT_NE(board->Tiles().at({0, 0}).spriteDisplay, first);
  EXPECT_EQ(TileAt(0, 0), std::pair(3, 1));
}

TEST_F(PixelOrganizor, ErasingRemovesATileAndLeavesAnEmptyCellAlone) {
  board->PlaceNewPixel(2, 2, -5);
  board->toolType = zvPixelOrganizor::kEraseTool;
  // Erasing where nothing stands must neither fail nor touch the tile at (2, 2).
  board->PlaceNewPixel(5, 5, -5);
  EXPECT_EQ(board->Tiles().size(), 1U);
  board->PlaceNewPixel(2, 2, -5);
  EXPECT_TRUE(board->Tiles().empty());
  // The saved text must follow the erasure as well: the grid is still written, but with no
  // entries.
  EXPECT_EQ(Value::ParseJson(board->SaveLevel()).value()["grid"].Count(), 0);
}

TEST_F(PixelOrganizor, ASpriteOrToolWithoutATemplateIsNotPlaced) {
  // Beyond the 140 sprites of the palette.
  board->selectedId = 500;
  board->PlaceNewPixel(0, 0, -5);
  // A valid sprite again, so that only the missing template for tool 5 can stop the second
  // placement.
  board->selectedId = 0;
  board->spriteDisplay.RemoveAt(5);
  board->toolType = 5;
  board->PlaceNewPixel(0, 0, -5);
  EXPECT_TRUE(board->Tiles().empty());
}

TEST_F(PixelOrganizor, ThePaletteHasAButtonForEachSpriteThatIsThere) {
  // The empty entry in the middle must give no button and leave no gap, so the ring stands at x =
  // 1 right after the circle.
  const auto palette = Spawn(R"({"name": "strip", "children": [
      {"name": "organizer", "components": {"zvPixelOrganizor": {"spriteList": ["interface/circle", null, "interface/ring"],
                                           "spriteButton": "../holder/button:SpriteRenderer", "dragger": "../handle:zvDragSprites"}}},
      {"name": "handle", "components": {"zvDragSprites": {}}},
      {"name": "holder", "position": [0, -2, 0], "children": [
        {"name": "button", "components": {"SpriteRenderer": {}, "zvSpriteSelector": {}}}]}]})");
  const auto organizer = palette->Find("organizer")->Get<zvPixelOrganizor>();
  organizer->SetForEditing();
  const auto buttons = palette->Find("holder")->Children();
  ASSERT_EQ(buttons.Count(), 2) << "the template moves out of the row";
  EXPECT_EQ(buttons[1]->Get<zvSpriteSelector>()->selectedId, 1);
  EXPECT_EQ(buttons[1]->Get<SpriteRenderer>()->sprite, organizer->spriteList[2]);
  EXPECT_EQ(buttons[1]->LocalPosition(), Vec3(1, 0, 0));
  // The holder is at y = -2, and one unit above it gives -1.
  EXPECT_EQ(palette->Position(), Vec3(0, -1, 0)) << "the board stands a metre over the row";
  EXPECT_EQ(palette->Find("button")->Parent(), palette);
  EXPECT_EQ(palette->Find("handle")->LocalScale(), Vec3(2, 0.5f, 1));

  // The chosen sprite is shown on the template button, which is why that button is moved out of
  // the row and not destroyed.
  organizer->SetSelected(2);
  EXPECT_EQ(organizer->spriteButton->sprite, organizer->spriteList[2]);
}

}  // namespace
}  // namespace game
