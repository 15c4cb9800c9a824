/*
 * Drives the arcade cabinet's tile board as a player would, with keys and mouse, and checks both
 * the board and what the cabinet's glass shows of it. The fixture enters the town and stands a
 * frog behind the stool; sitting down is a separate step, because one test must see the glass
 * before it. Sitting brings the organizer into being, and the tests keep it in a shared reference.
 * Cells and palette buttons are turned into screen points through the main camera, so clicks land
 * where the seated player sees them.
 */
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/players/touch/sprite_strip.h"
#include "game/ui/pixels/pixel_organizor.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys whose frog sits down at the high street's arcade cabinet.
class PixelBoard : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    const Ref<SceneObject> stool = Find("arcade cabinet/stool");
    ASSERT_TRUE(stool);
    // A step behind the stool, on the street's side, facing the cabinet.
    const Vec3 facing = ProjectOnPlane(stool->Forward(), kUp);
    // Subtracting the facing vector puts the frog on the far side of the stool from the cabinet,
    // and the same vector turns it to look back at both.
    frog = PickTheGreenFrogByKeys(stool->Position() - facing + Vec3(0, 0.05f, 0), LookRotation(facing, kUp));
    ASSERT_TRUE(frog);
    RunSeconds(1.5);
  }

  // Needs the frog in reach of the stool. A failed ASSERT returns from this helper alone, so
  // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void SitDown() {
    Press(Key::E);
    RunSeconds(2);
    ASSERT_TRUE(frog->controllerManager()->activeController.Is<zvSeatedViewedAvatarController>())
        << frog->controllerManager()->activeControllerName;
    board = Find("board/pixel board/organizer")->Get<zvPixelOrganizor>();
    ASSERT_TRUE(board);
  }
  void SetUpSeated() {
    Picture("pixel_board_cabinet");  // What the frog walks up to.
    ASSERT_NO_FATAL_FAILURE(SitDown());
  }

  /// Where the seated player sees the middle of a board cell.
  Vec2 CellOnScreen(int x, int y) const {
    // A cell is one unit wide and is named by its lower corner, so the half reaches its middle:
    // cell (-4, 1) lies at (-3.5, 1.5) from the organizer.
    const Vec3 middle =
        board->Owner()->Position() + Vec3(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 5);
    return Vec2(Camera::Main()->WorldToScreen(middle));
  }
  Vec2 ButtonOnScreen(int id) const {
    const auto button = Find(fmt::format("board/view/interface/BottomCenter/palette/buttons/button {}", id));
    // An ASSERT cannot be used in a function that returns a value; a missing button is reported
    // here and the world's origin stands in for its middle.
    EXPECT_TRUE(button) << id;
    const Vec3 middle = button ? button->Position() + button->WorldScale() * Vec3(0.5f, 0.5f, 0) : Vec3(0);
    return Vec2(Camera::Main()->WorldToScreen(middle));
  }
  // The frames between the steps let the game see the move, the press and the release one after
  // another.
  void ClickAt(Vec2 point) {
    MoveMouseTo(point);
    RunFrames(1);
    MouseDown();
    RunFrames(2);
    MouseUp();
    RunFrames(1);
  }
  /// (sprite id, tool) at that cell, or nothing.
  std::optional<std::pair<int, int>> TileAt(int x, int y) const {
    const auto found = board->Tiles().find({x, y});
    if (found == board->Tiles().end()) return std::nullopt;
    return std::pair{found->second.id, found->second.blockType};
  }

  Ref<zvAvatar> frog;
  // Null until SitDown finds it, so CellOnScreen and TileAt may be called only after that.
  Ref<zvPixelOrganizor> board;
};

/// What the cabinet's glass shows: the board's picture, its ground and the tiles of the level on it.
testing::AssertionResult ShowsTheBoard(const Ref<SceneObject>& glass) {
  const Ref<RenderTexture> board = glass->Get<MeshRenderer>()->SharedMaterial()->texture.As<RenderTexture>();
  if (!board) return testing::AssertionFailure() << "the glass shows no picture";
  const Picture seen(board->Read());
  const float ground = seen.ShareOf(ColorFromBytes(0x1b, 0x24, 0x50), 0.04f);
  const float black = seen.ShareOf(kBlack, 0.04f);
  // The upper bound on the ground demands that something is drawn over it: a share of 0.99 with no
  // black fails as an empty board, while 0.6 with 0.01 black passes.
  if (black < 0.05f && ground > 0.3f && ground < 0.98f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "black " << black << ", the board's ground " << ground;
}

TEST_F(PixelBoard, BeforeAnybodySitsAndWhileTheFrogSitsTheCabinetsGlassShowsTheBoardWithItsLevel) {
  const Ref<SceneObject> glass = Find("arcade cabinet/glass");
  ASSERT_TRUE(glass);
  Picture("pixel_board_cabinet");  // The glass is first seen, and pictured as the next screen is drawn.
  const Picture before("pixel_board_glass");
  const Vec3 middle = glass->Get<MeshRenderer>()->WorldBounds().center;
  PictureFrom("pixel_board_glass_front", middle + Vec3(-1.2f, 0.1f, 0), middle);
  EXPECT_TRUE(ShowsTheBoard(glass)) << "as the frog walks up, before anybody has sat down";
  EXPECT_GT(Brightness(before.At(*Camera::Main(), glass->Position())), 0.08f) << "the glass is not black";
  EXPECT_FALSE(Find("board/pixel board/organizer")) << "and the board is put away again";
  ASSERT_NO_FATAL_FAILURE(SitDown());
  Picture("pixel_board_seated");
  EXPECT_TRUE(ShowsTheBoard(glass)) << "while the frog sits";
}

TEST_F(PixelBoard, SeatedAtTheCabinetTheMousePaintsTilesInThePaletteSpriteChosen) {
  ASSERT_NO_FATAL_FAILURE(SetUpSeated());
  ContactSheet sheet(1, 1, 0);
  EXPECT_GT(board->Tiles().size(), 40U) << "sitting down draws the saved level";
  EXPECT_EQ(TileAt(-1, -4), std::pair(7, 1)) << "the frog of the level, a body tile";
  EXPECT_FALSE(Input::IsPointerCaptured()) << "the pointer is free to paint";
  sheet.Add();

  // The cell must start empty, or the tile found after the click would not prove that the click
  // painted it.
  ASSERT_FALSE(TileAt(2, 2));
  ClickAt(ButtonOnScreen(4));
  EXPECT_EQ(board->selectedId, 4);
  ClickAt(CellOnScreen(2, 2));
  EXPECT_EQ(TileAt(2, 2), std::pair(4, 0)) << "a tile of the sprite chosen, by the tool of the level's last tile";

  ClickAt(ButtonOnScreen(9));
  EXPECT_EQ(board->selectedId, 9);
  EXPECT_EQ(Find("board/view/interface/BottomCenter/palette/chosen")->Get<SpriteRenderer>()->sprite,
            board->spriteList[9]);
  // A drag paints a row of cells.
  MoveMouseTo(CellOnScreen(-4, 1));
  RunFrames(1);
  MouseDown();
  // Five cells, -4 to 0, with the button held throughout and two frames spent on each.
  for (int x = -4; x <= 0; ++x) {
    MoveMouseTo(CellOnScreen(x, 1));
    RunFrames(2);
  }
  MouseUp();
  RunFrames(2);
  for (int x = -4; x <= 0; ++x) EXPECT_EQ(TileAt(x, 1), std::pair(9, 0)) << x;
  ClickAt(CellOnScreen(2, 2));
  EXPECT_EQ(TileAt(2, 2), std::pair(9, 0)) << "painting over a tile changes its sprite";
  RunFrames(2);
  sheet.Add();
  Picture("pixel_board_painted");

  // Getting up puts the board away.
  Press(Key::E);
  RunSeconds(2);
  EXPECT_EQ(frog->controllerManager()->activeControllerName, "walking_controller");
  EXPECT_FALSE(Find("board/pixel board/organizer"));
  EXPECT_TRUE(Input::IsPointerCaptured());
  sheet.Add();
  sheet.Write("pixel_board");
}

TEST_F(PixelBoard, ThePaletteKeepsToTheBottomEdgeInBothShapesOfScreen) {
  ASSERT_NO_FATAL_FAILURE(SetUpSeated());
  for (const auto& [width, height] : {std::pair{1280, 720}, {720, 1280}}) {
    Screen::SetResolution(width, height, false);
    RunFrames(3);
    for (const int id : {0, 15}) {
      const Vec2 button = ButtonOnScreen(id);
      EXPECT_GT(button.x, 0) << width << " " << id;
      EXPECT_LT(button.x, static_cast<float>(width)) << width << " " << id;
      // Screen y counts up from the bottom edge, so the limit is 86.4 pixels at a height of 720
      // and 153.6 at 1280.
      EXPECT_LT(button.y, 0.12f * static_cast<float>(height)) << width << " " << id;
      EXPECT_GT(button.y, 0) << width << " " << id;
    }
    Picture(fmt::format("pixel_board_{}x{}", width, height));
    ClickAt(ButtonOnScreen(15));
    EXPECT_EQ(board->selectedId, 15) << width;
    // Choosing 3 last means that the second shape starts with 15 unselected, so its click on 15
    // has to work to pass.
    ClickAt(ButtonOnScreen(3));
    EXPECT_EQ(board->selectedId, 3) << width;
  }
}

}  // namespace
}  // namespace game
