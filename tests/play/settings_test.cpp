/*
 * Drives the settings screens by keys, mouse and taps, then checks what is shown, what
 * zvSaveSystem stores and what the mixer and Quality really play at. The first two tests go
 * through the game's own title and start scenes. Those on SettingsPanels build a single panel from
 * JSON instead, where the fields given to Open decide which rows exist. Stored settings are often
 * read with a fallback opposite to the expected value, so that a setting never written cannot
 * pass.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/canvas/text.h"
#include "engine/render/quality.h"
#include "game/save/save_system.h"
#include "game/ui/elements/ui_panel.h"
#include "game/ui/menus/settings_panels.h"
#include "game/ui/menus/ui_panel_layer.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// The text of the row that has the focus, on the page of the start menu that is shown.
std::string FocusedRow() {
  const auto layer = zvUICameraManager::SystemUICamera()->GetUILayer("start_game_menu");
  for (const auto& panel : layer->Owner()->GetAllInChildren<zvUIPanel>()) {
    if (!panel->inFocus()) continue;
    // The selected index may point at no row, as before the first arrow press; the empty text then
    // matches no row's name.
    if (!panel->selectableElements.HasIndex(panel->selectedElement)) return "";
    return panel->selectableElements[panel->selectedElement]->label->GetText();
  }
  return "";
}

/// The texts of the rows whose frame, the mark of focus, is shown on the page of the start menu that is shown.
std::vector<std::string> FramedRows() {
  std::vector<std::string> framed;
  const auto layer = zvUICameraManager::SystemUICamera()->GetUILayer("start_game_menu");
  for (const auto& panel : layer->Owner()->GetAllInChildren<zvUIPanel>()) {
    if (!panel->inFocus()) continue;
    for (const auto& row : panel->selectableElements) {
      // A row may be null or have no frame, and both are passed over. Returning every framed row
      // lets a test notice a frame left behind on a row that has lost the focus.
      if (row && row->focusMark && row->focusMark->IsActive()) framed.push_back(row->label->GetText());
    }
  }
  return framed;
}

TEST_F(Play, Settings) {
  OpenScene("ZQ_Title_Screen");
  ASSERT_TRUE(WaitForText("Press any button or tap to start"));
  Press(Key::Return);
  ASSERT_TRUE(WaitForText("Settings"));
  Press(Key::DownArrow);
  EXPECT_EQ(FocusedRow(), "Settings");
  Press(Key::Return);
  ASSERT_TRUE(WaitForText("AMBIENT VOLUME"));
  const Picture picture("settings_page");

  // One press, one row: back, the four tiers, then the volumes.
  const std::string rows[] = {"Back to Menu",  "WHOLE TOWN",   "HILLS AND WOODS", "BALANCED",
                              "BATTERY SAVER", "MUSIC VOLUME", "SFX VOLUME",      "AMBIENT VOLUME"};
  // No row has the focus when the page opens, so the first press lands on the first row and not on
  // the second.
  for (const std::string& row : rows) {
    Press(Key::DownArrow);
    EXPECT_EQ(FocusedRow(), row);
    // The chosen tier stays lit wherever the focus is, so the focus has a mark of its own.
    EXPECT_EQ(FramedRows(), std::vector{row}) << "the frame is round the focused row alone";
    if (row == "HILLS AND WOODS") Picture("settings_page_focus");
  }
  Press(Key::DownArrow);
  EXPECT_EQ(FocusedRow(), "AMBIENT VOLUME") << "the last row keeps the focus";

  // The starting value is asserted because the 30 single steps below are counted from it: 80 - 30
  // = 50.
  ASSERT_EQ(zvSaveSystem::GetSettingInteger(zvSaveSystem::AUDIOSETTINGS_AMBIENT_VOLUME, 0), 80);
  for (int press = 0; press < 30; ++press) Press(Key::J);  // One step each; the arrows also push the stick.
  RunFrames(2);
  EXPECT_TRUE(Sees("50"));
  EXPECT_EQ(zvSaveSystem::GetSettingInteger(zvSaveSystem::AUDIOSETTINGS_AMBIENT_VOLUME, 0), 50);
  // The expected levels agree with 0.8 dB for each step short of 100: 50 gives -40 and 80 gives
  // -16. Music, still at 80, shows that the ambient slider moved its own channel alone.
  EXPECT_EQ(Load<AudioMixer>("mixer")->Volume("AmbientVol"), -40);
  EXPECT_EQ(Load<AudioMixer>("mixer")->Volume("MusicVol"), -16) << "80 of 100";

  // A mouse that moves onto a row focuses it.
  MoveMouseTo(FindText("HILLS AND WOODS")->pixels.Center() + Vec2(10, 0));
  RunFrames(2);
  EXPECT_EQ(FocusedRow(), "HILLS AND WOODS");
  EXPECT_EQ(FramedRows(), std::vector<std::string>{"HILLS AND WOODS"});
  Picture("settings_page_mouse");

  Press(Key::C);
  EXPECT_TRUE(WaitForText("Play Game")) << "Stand goes back to the grid";

  // Escape goes back too, from each page that has a way back.
  const std::pair<std::vector<Key>, std::string_view> pages[] = {
      {{}, "Use Touch Controls"}, {{Key::DownArrow}, "AMBIENT VOLUME"}, {{Key::DownArrow, Key::RightArrow}, "ABOUT"}};
  // The keys in `steps` lead from "Play Game" to the page's entry in the grid; the text is one
  // that shows on that page and must be gone after Escape.
  for (const auto& [steps, text] : pages) {
    // Up and then Left undo the longest way taken, Down and Right, so the next round starts from
    // the same entry whichever page came before.
    Press(Key::UpArrow);
    Press(Key::LeftArrow);  // Back to "Play Game".
    for (const Key step : steps) Press(step);
    Press(Key::Return);
    ASSERT_TRUE(WaitForText(text));
    Press(Key::Escape);
    EXPECT_TRUE(WaitForText("Party Mode")) << "Escape goes back to the grid from " << text;
    EXPECT_FALSE(Sees(text));
  }

  Restart();
  // The stored 50 outlives the restart, but the mixer stands at 0 until a scene opens; the -40
  // below then comes from the saved setting.
  EXPECT_EQ(Load<AudioMixer>("mixer")->Volume("AmbientVol"), 0) << "nothing is applied before the first scene";
  OpenScene("first");
  RunFrames(2);
  EXPECT_EQ(Load<AudioMixer>("mixer")->Volume("AmbientVol"), -40);
  EXPECT_EQ(Load<AudioMixer>("mixer")->Volume("SFXVol"), -16);
}

TEST_F(Play, TheDisplaySettingsAfterLaunchNameTheSettingsPagesTiersAndLeftStepsDown) {
  OpenScene("first");
  ASSERT_TRUE(WaitForText("APPLY AND CONTINUE"));
  EXPECT_TRUE(Sees("WHOLE TOWN")) << "the picture the game opens with";
  for (int row = 0; row < 3; ++row) Press(Key::UpArrow);  // From below the rows to the first.
  const std::pair<Key, std::string_view> steps[] = {
      {Key::LeftArrow, "BALANCED"}, {Key::LeftArrow, "BATTERY SAVER"}, {Key::RightArrow, "BALANCED"}};
  // The last step goes back up, which tries Right as well and leaves BALANCED chosen for the check
  // of the level.
  for (const auto& [key, name] : steps) {
    Press(key);
    EXPECT_TRUE(Sees(name));
  }
  EXPECT_EQ(Quality::Level(), 3) << "the level that the BALANCED tier plays at";
  Picture("start_settings_balanced");
}

/// A settings page on the system camera, with the shipped rows.
class SettingsPanels : public Play {
 protected:
  // Builds a layer with one page that holds a `Panel`, opens it on the system camera and returns
  // the panel found there. `fields` is pasted in as the last JSON members, so it needs at least
  // one and no comma at its end. The title and slider templates are given here, hence those rows
  // exist whatever the caller passes.
  template <class Panel>
  Ref<Panel> Open(std::string_view fields) {
    const auto layer = Spawn(fmt::format(
        R"({{"layer": "UI", "components": {{"zvUIPanelLayer": {{"panels": ["./page"]}}}},
            "children": [{{"name": "page", "template": "ui/panel", "components": {{"{}": {{
              "hTitle": "ui/rows/title", "hSlider": "ui/rows/slider", {}}}}}}}]}})",
        Panel::StaticType().name, fields));
    // Has to come before OpenSystemScreen, which is handed nothing but the name "page".
    zvUICameraManager::Instance()->uiCameraLayerData->cameraLayerInfo.Add(
        {"page", layer->template Get<zvUIPanelLayer>()});
    Destroy(layer);
    zvUICameraManager::OpenSystemScreen("page");
    RunFrames(2);
    // The panel is looked up through the camera because `layer`, the one spawned above, has
    // already been destroyed.
    return zvUICameraManager::SystemUICamera()->GetUILayer("page")->template GetInChildren<Panel>();
  }

  void SetUp() override {
    // Open reaches the camera manager through its Instance(), so the managers are spawned, and run
    // for a frame, before a test calls it.
    Spawn(R"({"template": "managers/common", "children": [{"components": {"Camera": {}}}]})");
    RunFrames(1);
  }
};

constexpr std::string_view kRows = R"("qSelection": "ui/rows/selector", "sTitle": "ui/rows/title",
    "hButton": "ui/rows/button", "hToggle": "ui/rows/toggle")";

constexpr std::string_view kQualities = R"("qualityDisplays": [
    {"label": "ULTRON", "dataInfo": {"dataString": "Ultron"}}, {"label": "GREAT", "dataInfo": {"dataString": "Great"}},
    {"label": "POTATO", "dataInfo": {"dataString": "Potato"}}])";

TEST_F(SettingsPanels, TheDisplayPanelAppliesItsOwnChoiceAndIsReachedFromBelow) {
  const auto panel =
      Open<zvUISettingsPanel>(fmt::format(R"({}, {}, "displayApplyAndContinue": false)", kRows, kQualities));
  EXPECT_TRUE(Sees("APPLY QUALITY SETTINGS"));
  EXPECT_FALSE(Sees("APPLY AND CONTINUE"));
  ASSERT_EQ(panel->selectableElements.Count(), 2);

  // Nothing is selected yet, so Up enters from below and picks index 1, the button. The second Up
  // reaches the quality row, where Right changes the choice.
  Press(Key::UpArrow);
  EXPECT_TRUE(panel->selectableElements[1]->selected()) << "up from beyond the two rows reaches the last";
  Press(Key::UpArrow);
  Press(Key::RightArrow);
  EXPECT_TRUE(Sees("POTATO"));
  EXPECT_EQ(Quality::Level(), 4) << "a choice applies as it is made";

  // Sets the level behind the panel's back while its row still says POTATO. The 4 can then come
  // back only if the button applies the row's choice.
  Quality::SetLevel(0);
  Press(Key::DownArrow);
  Press(Key::Return);
  EXPECT_EQ(Quality::Level(), 4) << "APPLY reads the panel's own quality row";
}

TEST_F(SettingsPanels, TheMasterPanelStoresEverySliderAndShowsOneWaterKind) {
  const auto panel = Open<zvUIMasterSettingsPanel>(kRows);
  // Rows are filed under the key of the setting they store, so one key finds both the row and its
  // saved value.
  const auto row = [&](std::string_view key) { return panel->selectablesById.Get(std::string(key)); };
  for (const auto key : {zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, zvSaveSystem::CONTROLSETTINGS_MOUSE_SENSITIVITY,
                         zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME}) {
    row(key).As<zvUIHorizontalSlider>()->SetSliderValue(23);
    RunFrames(2);
    EXPECT_EQ(zvSaveSystem::GetSettingInteger(key, 0), 23) << key;
  }
  EXPECT_EQ(Load<AudioMixer>("mixer")->Volume("MusicVol"), VolumeToDecibels(23));

  // Reads what the toggle shows, apart from what is stored, since switching one water kind on has
  // to change both for the others.
  const auto water = [&](std::string_view key) { return row(key).As<zvUIHorizontalToggle>()->toggle->isOn; };
  ASSERT_TRUE(water(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_FLAT));
  row(zvSaveSystem::GAMESETTINGS_ALLOW_WATER).As<zvUIHorizontalToggle>()->SetToggleState(true);
  EXPECT_TRUE(zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER, false));
  for (const auto other :
       {zvSaveSystem::GAMESETTINGS_ALLOW_WATER_FLAT, zvSaveSystem::GAMESETTINGS_ALLOW_WATER_SIMPLE}) {
    // The fallback is true, so this passes only if false was really written for the other kinds.
    EXPECT_FALSE(zvSaveSystem::GetSettingBool(other, true)) << other;
    EXPECT_FALSE(water(other)) << other << " shows what is stored";
  }
  row(zvSaveSystem::GAMESETTINGS_ALLOW_WATER).As<zvUIHorizontalToggle>()->SetToggleState(false);
  // Flat water was on at the start and was switched off by the other kind; it does not come back
  // when that kind goes off.
  EXPECT_FALSE(water(zvSaveSystem::GAMESETTINGS_ALLOW_WATER_FLAT)) << "switching off changes only itself";
}

TEST_F(SettingsPanels, TheMobileTiersStoreTheirBundleOnce) {
  zvSaveSystem::SetPlatformDefaults();
  const auto panel = Open<zvUIGameSettingsMobilePanel>(R"("qButton": "ui/rows/tier_button", "qualityButtonEntries": [
      {"id": "q2", "tier": 2, "qTitle": "SECOND"}, {"id": "q9", "tier": 1, "qTitle": "ODD"}])");
  // Switched on beforehand, so that the false found below must have been stored by the tier.
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER, true);
  TapText("SECOND");
  EXPECT_EQ(zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, 0), 2);
  EXPECT_EQ(zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 0), 40);
  EXPECT_TRUE(zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_HIGH_TERRAIN, false));
  EXPECT_TRUE(zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_USE_POCKET_MODE, false));
  EXPECT_FALSE(zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER, true));
  EXPECT_TRUE(panel->qualityButtonsById.Get("q2")->selected()) << "the chosen tier stays lit";

  // 77 is a mark that differs from the tier's 40: had either tap stored a bundle, it would be
  // overwritten.
  zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 77);
  TapText("SECOND");
  TapText("ODD");
  EXPECT_EQ(zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 0), 77)
      << "the same tier again, and an unknown id, store nothing";
  // The entry "q9" names tier 1, yet tapping it leaves the current tier at 2.
  EXPECT_EQ(panel->currentTier, 2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(SettingsPanels, RowsWithoutATemplateAreLeftOut) {
  const auto panel = Open<zvUIGameSettingsPanel>(R"("displayApplyAndContinue": true)");
  EXPECT_TRUE(Sees("MUSIC VOLUME"));
  // displayApplyAndContinue is true, but without an "hButton" template there is no button to carry
  // the text.
  EXPECT_FALSE(Sees("APPLY"));
  EXPECT_EQ(panel->selectableElements.Count(), 5) << "the five sliders; no quality, buttons or toggle";
}

}  // namespace
}  // namespace game
