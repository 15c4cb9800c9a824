/*
 * Drives the menus with simulated touches, mouse, keys and pad, and judges them by the text that
 * can be seen and by the state of the layers. The tests open a scene or spawn a layer, wait for a
 * known text or layer where a scene has to load, then fetch the layer by name from the system UI
 * camera and compare its fields with the screen. The wait has to come before the fetch, since the
 * layer is used without a null check. Several waits add up along one timeline, so changing one
 * shifts the moment at which later lines look.
 */
#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player_management.h"
#include "game/ui/menus/game_menu_panels.h"
#include "game/ui/menus/menu_layers.h"
#include "game/ui/menus/title_screen.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "play/play_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

bool SystemShows(std::string_view layer) { return zvUICameraManager::SystemUICamera()->IsRenderingLayer(layer); }

TEST_F(Play, TheTitleWaitsASecondThenFadesAsItLeaves) {
  OpenScene("ZQ_Title_Screen");
  ASSERT_TRUE(RunUntil([] { return SystemShows("title"); }));
  const auto title = zvUICameraManager::SystemUICamera()->GetUILayer("title").As<zvUIStartScreenLayer>();
  const auto fade = title->loadingScreens[0].im;
  // At 0.4 s the touch falls inside the first second, so neither the menu nor the prompt may show
  // yet.
  RunSeconds(0.4);
  Tap({300, 300});
  EXPECT_FALSE(SystemShows("start_game_menu")) << "a touch in the first second is ignored";
  EXPECT_FALSE(Sees("Press any button or tap to start"));

  RunSeconds(1);
  EXPECT_TRUE(Sees("Press any button or tap to start"));
  const Vec2 overSettings(474, 283);  // Where the start menu's "Settings" will lie.
  MoveMouseTo(overSettings);
  // With no frame between press and release, a title that sampled only whether the button is held
  // would miss this click.
  MouseDown();
  MouseUp();  // A click quicker than a frame.
  RunSeconds(0.4);
  EXPECT_TRUE(SystemShows("start_game_menu"));
  // Half faded 0.4 s after the click; by 1.1 s it must have stopped at exactly 1 rather than run
  // past it.
  EXPECT_NEAR(fade->color.a, 0.5f, 0.05f);
  RunSeconds(0.7);
  EXPECT_FALSE(Sees("AUDIO SETTINGS")) << "the finger that left the title presses nothing of the menu";
  EXPECT_EQ(fade->color.a, 1);
  EXPECT_TRUE(title->hasLeft);

  // The menu is taken away by hand, since while it showed a second leaving could not be told from
  // the first.
  zvUICameraManager::HideSystemScreen("start_game_menu");
  Tap({300, 300});
  Press(Key::Return);
  EXPECT_FALSE(SystemShows("start_game_menu")) << "the title is left only once";
}

TEST_F(Play, TheMainMenuCutsToEachPagesShotAndFadesOutOnce) {
  OpenScene("V2_MainMenu");
  WaitUntilLoaded();
  ASSERT_TRUE(WaitForText("WHERE TO?"));
  const auto layer = zvUICameraManager::SystemUICamera()->GetUILayer("V2_MainMenu").As<zvUIMainMenuLayer>();
  // One grip is held for the whole test and its owner is expected at the position of the page's
  // own object, so going to a page must move this grip and not swap in another.
  const auto grip = zvCameraManager::GetPrimaryCamera()->GetCurrentGrip();
  TapText("ABOUT");
  ASSERT_TRUE(WaitForText("ABOUT VOVERIZ"));
  EXPECT_EQ(grip->Owner()->Position(), Find("about")->Position());
  // Comparing both ways catches a button left lit as well as the right one left dark.
  for (const auto& button : layer->barElements)
    EXPECT_EQ(button->IsSelected(), button->panel->panelID == "aboutgame_panel");

  Press(Key::C);
  EXPECT_TRUE(WaitForText("WHERE TO?")) << "Stand returns to the first page";
  EXPECT_EQ(grip->Owner()->Position(), Find("play")->Position());
  layer->GoDestination("first");
  RunSeconds(0.5);
  EXPECT_FALSE(Sees("SETTINGS")) << "the bar goes";
  // Sent about half a second into leaving; if these keys were taken, another destination could
  // replace "first".
  Press(Key::DownArrow);
  Press(Key::Return);
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "V2_MainMenu") << "input is refused while it fades";
  RunSeconds(0.8);
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "StartUp") << "the first scene goes straight on";
}

TEST_F(Play, OnATallScreenTheMainMenusBarAndPagesShowWhole) {
  OpenScene("V2_MainMenu");
  WaitUntilLoaded();
  Screen::SetResolution(720, 1280, false);
  ASSERT_TRUE(WaitForText("WHERE TO?"));
  RunFrames(3);
  const auto layer = zvUICameraManager::SystemUICamera()->GetUILayer("V2_MainMenu").As<zvUIMainMenuLayer>();
  ASSERT_EQ(layer->barElements.Count(), 5);
  for (const auto& button : layer->barElements) {
    const auto rectangle = button->Owner()->Get<Rectangle>();
    // Settled first so that the rectangle measured is the one for the new resolution.
    rectangle->SettleLayout();
    const Rect drawn = button->Owner()->GetInParents<Canvas>()->ScreenRect(*button->Owner(), rectangle->LocalRect());
    EXPECT_GE(drawn.x, 0) << button->panel->displayName << " runs off the left";
    EXPECT_LE(drawn.Max().x, 720) << button->panel->displayName << " runs off the right";
    EXPECT_TRUE(FindText(button->panel->displayName)) << button->panel->displayName;
  }
  TapText("QUIT");
  EXPECT_TRUE(WaitForText("LEAVING?")) << "the last page is reached by a tap";
  Picture{"main_menu_720x1280"};
  TapText("ALL SETTINGS");
  ASSERT_TRUE(WaitForText("Show Stats (like fps)"));
  RunFrames(2);
  // The page of every switch stands its rows two to a line here, all of them on the screen.
  const auto page = layer->Owner()->Find("pages/all_settings")->Get<zvUIPanel>();
  const auto canvas = page->Owner()->GetInParents<Canvas>();
  // Counted because an empty page would pass the loop without a single check.
  int rows = 0;
  for (const auto& row : page->contentParent->Owner()->Children()) {
    const auto rectangle = row->Get<Rectangle>();
    rectangle->SettleLayout();
    const Rect drawn = canvas->ScreenRect(*row, rectangle->LocalRect());
    EXPECT_GE(drawn.x, 0) << row->Name();
    EXPECT_LE(drawn.Max().x, 720) << row->Name();
    EXPECT_GE(drawn.y, 0) << row->Name();
    EXPECT_LE(drawn.Max().y, 1280) << row->Name();
    ++rows;
  }
  EXPECT_GT(rows, 20);
  // And its button back, above the rows.
  const auto back = page->Owner()->Find("back");
  ASSERT_TRUE(back && back->IsActive());
  back->Get<Rectangle>()->SettleLayout();
  const Rect button = canvas->ScreenRect(*back, back->Get<Rectangle>()->LocalRect());
  EXPECT_GE(button.x, 0) << "the button back";
  EXPECT_LE(button.Max().x, 720) << "the button back";
  EXPECT_GE(button.y, 0) << "the button back";
  EXPECT_LE(button.Max().y, 1280) << "the button back";
  EXPECT_TRUE(FindText("Look Sensitivity")) << "the last row";
  Picture{"all_settings_720x1280"};
}

TEST_F(Play, MenuLayersPageWhateverTheirNavigationSays) {
  Spawn(R"({"template": "managers/common", "children": [{"components": {"Camera": {}}}]})");
  const auto object = Spawn(R"({"layer": "UI", "components": {"LayoutElement": {"preferredWidth": 800},
      "zvUIMenuPanelLayer": {"panels": ["./one", "./two"], "navigationEnabled": false, "joltBug": "."}},
      "children": [{"name": "one", "template": "ui/panel", "components": {"zvUIPanel": {"panelID": "one"}}},
                   {"name": "two", "template": "ui/panel", "components": {"zvUIGamePanel": {"panelID": "two",
                     "hButton": "ui/rows/button", "hTitle": "ui/rows/title"}}}]})");
  zvUICameraManager::Instance()->uiCameraLayerData->cameraLayerInfo.Add({"menu", object->Get<zvUIMenuPanelLayer>()});
  Destroy(object);
  zvUICameraManager::OpenSystemScreen("menu");
  const auto layer = zvUICameraManager::SystemUICamera()->GetUILayer("menu").As<zvUIMenuPanelLayer>();
  // joltBug points at the layer's own object, whose width is 800. Opening adds one and the second
  // opening below takes it back, so the width alternates between 800 and 801 instead of growing.
  EXPECT_EQ(layer->joltBug->PreferredWidth(), 801);
  RunFrames(2);
  Press(Key::L);
  EXPECT_TRUE(WaitForText("GAME MENU")) << "paged though navigation is off";

  // The same two steps leave the clock stopped after the first pass and running after the second,
  // so the test goes on with time moving.
  for (const float scale : {0.0f, 1.0f}) {
    TapText("Resume ...");
    layer->panels[1].As<zvUIGamePanel>()->PauseGame("");
    EXPECT_EQ(Clock::Scale(), scale);
  }
  zvUICameraManager::HideSystemScreen("menu");
  zvUICameraManager::OpenSystemScreen("menu");
  EXPECT_EQ(layer->joltBug->PreferredWidth(), 800);
  RunFrames(2);
  EXPECT_FALSE(Sees("GAME MENU")) << "each opening starts at the first page";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Play, TheStartMenuGridFollowsTheStick) {
  OpenScene("ZQ_Title_Screen");
  ASSERT_TRUE(WaitForText("Press any button or tap to start"));
  TestPad pad;
  Press(pad, Control::Action2);
  ASSERT_TRUE(WaitForText("Play Game"));
  const auto grid = zvUICameraManager::SystemUICamera()->GetUILayer("start_game_menu")->GetInChildren<zvUIPanel>();
  // Holds the stick 0.3 s for a single step, then centres it so that the next push counts as a new
  // one; returns the index then selected.
  const auto push = [&](Vec2 direction) {
    pad.PushLeftStick(direction);
    RunSeconds(0.3);
    pad.PushLeftStick({0, 0});
    RunFrames(2);
    return grid->selectedElement;
  };
  EXPECT_EQ(grid->selectedElement, 0) << "the menu opens on Play Game";
  // The indices lie as 0 and 1 above, 2 and 3 below, and a positive y is up. The pushes walk 0, 3,
  // 1, 0, 2, 1, so two diagonals are tried and the test ends on Party Mode, which the press after
  // them chooses.
  EXPECT_EQ(push({0.7f, -0.7f}), 3) << "down and right from Play Game is About";
  EXPECT_EQ(push({0, 1}), 1) << "up from About is Party Mode";
  EXPECT_EQ(push({-1, 0}), 0);
  EXPECT_EQ(push({0, -1}), 2);
  EXPECT_EQ(push({0.7f, 0.7f}), 1) << "right and up from Settings is Party Mode";
  Press(pad, Control::Action1);
  EXPECT_TRUE(WaitForText("Connect 2 controllers to play!"));
}

}  // namespace
}  // namespace game
