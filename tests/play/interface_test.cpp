/*
 * Puts up menus, messages and full-screen layers and checks them by the texts in sight and by what
 * keys, taps and drags set off. The fixture's scene is bare, with managers, a sky and a camera,
 * while the loading-screen test goes to the town itself and so uses Play alone. Layers are opened,
 * changed and hidden by their ids through the camera manager. LookAt leaves the screen at its last
 * shape, 1280 by 720, so a point on the screen has to be worked out again after it.
 */
#include "engine/app/screen.h"
#include "game/core/counters/nads_object.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/elements/ui_panel.h"
#include "game/ui/menus/ui_panel_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "play/play_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {

namespace {

class Interface : public Play {
 protected:
  void SetUp() override {
    Spawn(
        R"({"template": "managers/common", "children": [{"template": "sky/daylight"}, {"components": {"Camera": {}}}]})");
    RunSeconds(2.5);
  }

  /// Photographs the screen in three shapes, in none of which a text may be cut.
  void LookAt(std::string_view name) {
    for (const auto& [width, height] : {std::pair(800, 480), {480, 800}, {1280, 720}}) {
      Screen::SetResolution(width, height, false);
      // Gives the layout frames to follow the new resolution before it is photographed.
      RunFrames(2);
      const Picture picture(fmt::format("ui_{}_{}", name, width));
      // Without this, a screen showing no text at all would pass the loop below.
      EXPECT_FALSE(VisibleTexts().empty()) << name << " at " << width;
      for (const VisibleText& text : VisibleTexts()) EXPECT_FALSE(text.isCut) << text.text << " at " << width;
    }
  }
};

TEST_F(Play, TheLoadingScreenCoversTheTownUntilItIsReady) {
  zvSceneNavigator::GoToScene(zvSceneNavigator::voveriz());
  ASSERT_TRUE(WaitForText("100%"));
  // The text alone could stand over a visible town; the share of one colour shows that the cover
  // fills more than four fifths of the screen.
  EXPECT_GT(Picture().ShareOf(ColorFromBytes(0x2b, 0x45, 0x80)), 0.8f);
  WaitUntilLoaded();
  EXPECT_FALSE(Sees("100%"));
}

TEST_F(Interface, RowsAnswerToKeysAndFingers) {
  const auto layer = Spawn(R"({"layer": "UI", "components": {"zvUIPanelLayer": {"panels": ["./page"]}},
      "children": [{"name": "page", "template": "ui/panel", "components": {"zvUIPanel": {}}}]})");
  // The order matters: the layer is registered under an id, opened by that id and only then
  // destroyed. From here on the test works with the panel under the system camera's layer, not
  // with the spawned one.
  zvUICameraManager::Instance()->uiCameraLayerData->cameraLayerInfo.Add({"rows", layer->Get<zvUIPanelLayer>()});
  zvUICameraManager::OpenSystemScreen("rows");
  Destroy(layer);
  const auto panel = zvUICameraManager::SystemUICamera()->GetUILayer("rows")->GetInChildren<zvUIPanel>();
  panel->DressTitle(Load<zvUIHorizontalTitle>("ui/rows/title"), "Settings");
  const auto quality = panel->DressSelector(Load<zvUIHorizontalSelection>("ui/rows/selector"), "Quality",
                                            {{"Low"}, {"Medium"}, {"High"}}, "quality");
  const auto volume = panel->DressSlider(Load<zvUIHorizontalSlider>("ui/rows/slider"), "Music Volume", "music");
  const auto invert = panel->DressToggle(Load<zvUIHorizontalToggle>("ui/rows/toggle"), "Invert Y", "invert");
  const auto apply = panel->DressButton(Load<zvUIHorizontalButton>("ui/rows/button"), "Apply", "apply");
  const auto hidden = panel->DressButton(Load<zvUIHorizontalButton>("ui/rows/button"), "Hidden", "hidden");
  Instantiate(Load<zvUIHoldButton>("ui/rows/hold_button"), panel->Owner())->SetLabel("Hold to leave");
  // The order of this list is the order in which the Down key walks the rows. The hold button is
  // left out, so it is no stop on that walk.
  for (const auto& row : List<Ref<zvUISelectableElement>>{quality, volume, invert, apply, hidden})
    panel->AddSelectableElement(row);
  panel->HideSelectableElement(hidden);
  List<std::string> heard;
  apply->OnPress.Add([&](std::string id) { heard.Add(id); });
  invert->OnUpdateSelection.Add([&](bool on, Ref<zvUISelectableElement>) { heard.Add(on ? "on" : "off"); });

  // The first Down puts the focus on the quality row, and Left wraps its choice from Low round to
  // High.
  Press(Key::DownArrow);
  Press(Key::LeftArrow);
  EXPECT_TRUE(Sees("High"));
  // Three presses lead from quality over volume and invert to apply. The other two must leave the
  // focus there, neither on the hidden row nor back at the top, or Return would not be heard as
  // "apply".
  for (int presses = 0; presses < 5; ++presses) Press(Key::DownArrow);
  Press(Key::Return);
  TapText("Invert Y");
  EXPECT_EQ(heard, (List<std::string>{"apply", "on"})) << "the focus never rests on the hidden row";
  // The selector wraps this way too, from High on to Low.
  Tap(ScreenPointOf(quality->selector->rightButton->Owner()));
  EXPECT_TRUE(Sees("Low"));

  const Vec2 handle = ScreenPointOf(volume->slider->mainSlider->handle->Owner());
  // The finger ends 150 off to the side of the row as well as 60 along it, so it lifts away from
  // the slider. The wait then shows that the value has come to rest.
  Drag(handle, handle + Vec2(60, 150), 0.3);
  RunSeconds(0.5);
  EXPECT_NEAR(volume->slider->GetValue(), 77, 6) << "it stops when the finger lifts beside the row";
  LookAt("rows");

  zvUICameraManager::HideSystemScreen("rows");
  // With the screen hidden, a tap where the button was must reach nobody, so the list keeps its
  // two entries.
  Tap(ScreenPointOf(apply->Owner()));
  EXPECT_FALSE(Sees("Apply"));
  EXPECT_EQ(heard.Count(), 2);
}

TEST_F(Interface, MessagesAndPopupsLeaveByThemselves) {
  const auto player = zvPlayerManagement::GetUniversalPlayer();
  zvUIDisplay::WarnControllerDisconnected(player);
  const auto challenge = MakeLayerData<zvUITimeLayerData>(player);
  challenge->title = "Gem Smash";
  challenge->units = "gems";
  challenge->total = 5;
  // Shown as 1:15: 75 whole seconds are 1 minute 15, and the remaining 0.9 is dropped, not rounded
  // up to 1:16.
  challenge->timeElapsed = 75.9f;
  zvUIDisplay::UpdateUIData(player, "challenge", challenge);
  const auto points = MakeAsset<zvNADSObject>();
  points->name = "Points";
  points->localOnly = true;
  // One counter raises three alerts, its template changed before each. The texts looked for are
  // the signed amounts added, +4 and -3, not the sum.
  for (const auto& [kind, amount] : {std::pair("nads", 4), {"nads_center", -3}, {"notification", 1}}) {
    points->alertTemplate = kind;
    points->AddToValue(amount, nullptr);
  }
  RunSeconds(1);
  for (const char* text : {"WARNING", "1:15", "0/5", "+4", "-3"}) EXPECT_TRUE(Sees(text));
  EXPECT_EQ(zvUICameraManager::PlayerUICamera(player)->Owner()->Position().x +
                zvUICameraManager::SystemUICamera()->Owner()->Position().x,
            100);
  LookAt("messages");
  // About 7 s after they appeared the amounts are gone and the warning still stands; 3.5 s later
  // it has left too.
  RunSeconds(6);
  EXPECT_FALSE(Sees("+4"));
  EXPECT_TRUE(Sees("WARNING"));
  RunSeconds(3.5);
  EXPECT_FALSE(Sees("WARNING"));
}

TEST_F(Interface, FullScreenLayersFitEveryScreen) {
  const auto loading = std::make_shared<zvUILoadingLayerData>();
  // Shown as 62%: the share is rounded up, where the nearest whole number would be 61.
  loading->Set("Loading...", 61.1f);
  const auto hat = std::make_shared<zvUIRewardCostumeItemLayerData>();
  hat->item = "top_hat";
  const auto award = std::make_shared<zvUIPopupAlertLayerData>();
  award->templateId = "awardscp";
  award->data = std::make_shared<zvUIPopupData>();
  award->data->message = "Well done";
  const std::tuple<std::string, std::shared_ptr<zvUILayerData>, std::string> cases[] = {
      {"loading", loading, "Loading... - 62%"},
      {"wasted", nullptr, "WASTED"},
      {"winner_vsmode", nullptr, "WINNER!"},
      {"reward", nullptr, "UNLOCKED!"},
      {"reward_onesie", std::make_shared<zvUIRewardOnesieLayerData>(), "UNLOCKED!"},
      {"reward_costume_item", hat, "UNLOCKED!"},
      {"popup", award, "Well done"}};
  // The id opens the layer, names its pictures and hides it again. Layers that need no data are
  // given null.
  for (const auto& [id, data, text] : cases) {
    zvUICameraManager::SystemUICamera()->UpdateUILayer(id, data);
    RunSeconds(1);
    EXPECT_TRUE(Sees(text));
    LookAt(id);
    zvUICameraManager::HideSystemScreen(id);
    // Three cases in a row look for "UNLOCKED!", so one left standing would let the next pass
    // without showing its own.
    EXPECT_FALSE(Sees(text));
  }
}

}  // namespace

}  // namespace game
