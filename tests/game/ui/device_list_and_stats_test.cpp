/*
 * Watches what small pieces of interface show: the list of input devices, the frame rate counter
 * and the items that depend on the platform. Each test spawns its objects from JSON, feeds them
 * input or a setting, runs frames and then reads texts, colours and which objects are active. The
 * device list keeps a record for each device by GUID, and the record holds the row that displays
 * it. A row's state follows the time since its device was last used.
 */
#include "engine/canvas/frame_rate_counter.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/save/save_system.h"
#include "game/ui/elements/ui_device_list.h"
#include "game/ui/elements/ui_platform_display.h"
#include "game/ui/show_advanced_stats.h"
#include "support/engine_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

class DeviceListAndStats : public EngineTest {
 protected:
  Ref<zvUIDisplayPlayerInfo> AddList() {
    // The state colours are pure blue, green and red, so the colour read from a row tells which
    // state it has faded to.
    return Spawn(R"({"layer": "UI", "components": {"Canvas": {"mode": "Screen"},
        "zvUIDisplayPlayerInfo": {"template": "./rows/row", "status": "./status", "parentRect": "./rows"}},
      "children": [
        {"name": "status", "components": {"Text": {}}},
        {"name": "rows", "components": {"Rectangle": {}}, "children": [{"name": "row", "components": {"Image": {"color": "#808080"},
          "zvUIDisplayController": {"displayName": "./name", "targetGraphic": ".", "idleColor": "#0000ff",
                                    "activeColor": "#00ff00", "forgottonColor": "#ff0000"}},
          "children": [{"name": "name", "components": {"Text": {}}}]}]}]})")
        ->Get<zvUIDisplayPlayerInfo>();
  }
  static std::string Status(const Ref<zvUIDisplayPlayerInfo>& list) { return list->status->GetText(); }
  /// The rows shown, by the names they show.
  static List<std::string> Shown(const Ref<zvUIDisplayPlayerInfo>& list) {
    List<std::string> names;
    // The template row starts under this same parent, so an empty answer also means that the
    // template itself is not found.
    for (const auto& row : list->parentRect->Owner()->GetAllInChildren<zvUIDisplayController>())
      names.Add(row->displayName->GetText());
    return names;
  }
};

TEST_F(DeviceListAndStats, TouchAloneListsNoControllers) {
  const auto list = AddList();
  FingerDown({100, 100});
  RunFrames(2);
  FingerUp({100, 100});
  RunFrames(2);
  EXPECT_EQ(Status(list), "No Controllers Detected");
  EXPECT_TRUE(Shown(list).IsEmpty());
}

TEST_F(DeviceListAndStats, APadsRowFadesFromActiveToIdleToForgottenAndGoesUntilThePadIsUsedAgain) {
  const auto list = AddList();
  TestPad pad("Blue Pad");
  pad.Down(Control::Action1);
  RunFrames(2);
  pad.Up(Control::Action1);
  KeyDown(Key::Space);
  RunFrames(1);
  KeyUp(Key::Space);
  RunFrames(1);
  // The pad was pressed before the space key, and the rows stand in that order.
  EXPECT_EQ(Shown(list), (List<std::string>{"Blue Pad", "Keyboard/Mouse"}));
  EXPECT_EQ(Status(list), "2 Controllers Detected");

  Ref<zvUIDisplayController> row;
  // The map is keyed by GUID, which the test does not know, so the row is found by the device's
  // name.
  for (const auto& [guid, info] : list->devicesByGUID)
    if (info.name == "Blue Pad") row = info.display;
  ASSERT_TRUE(row);
  struct Moment {
    double at;  // seconds since the pad was last used
    zvUIDisplayState state;
    bool shown;
  };
  // The pad was released two frames before this, so its true age is slightly more than the moments
  // below say.
  const double start = Clock::RealTime();
  for (const Moment moment : {Moment{0.5, zvUIDisplayState::ACTIVE, true},
                              {2, zvUIDisplayState::IDLE, true},
                              {12, zvUIDisplayState::FORGOTTON, true},
                              {31, zvUIDisplayState::FORGOTTON, false}}) {
    // Only the rest of the time is run, about 0.5 seconds, then 1.5, 10 and 19, so small overruns
    // do not add up.
    RunSeconds(moment.at - (Clock::RealTime() - start));
    EXPECT_EQ(row->displayState, moment.state) << moment.at;
    // Between 12 and 31 seconds the state stays the same, and only the row's object is switched
    // off.
    EXPECT_EQ(row->Owner()->IsActive(), moment.shown) << moment.at;
  }
  EXPECT_TRUE(LooksLike(row->targetGraphic->color, Color(1, 0, 0)));  // it has faded all the way
  EXPECT_EQ(Status(list), "2 Controllers Detected");                  // still counted, while connected

  // The press must bring back the very row that was hidden, which the test still holds, and not a
  // new one.
  pad.Down(Control::Action1);
  RunFrames(2);
  EXPECT_TRUE(row->Owner()->IsActive());
  EXPECT_EQ(row->displayState, zvUIDisplayState::ACTIVE);

  pad.Unplug();
  RunFrames(2);
  EXPECT_EQ(Status(list), "1 Controllers Detected");
  EXPECT_EQ(list->devicesByGUID.size(), 2u);  // its row and record stay
}

TEST_F(DeviceListAndStats, TheCounterIsShownOnlyWhenTheSettingWasOnAsTheSceneBegan) {
  for (const bool shown : {false, true}) {
    // Stored before the spawn, because the setting is looked at when the component starts.
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_SHOW_STATS, shown);
    const auto stats = Spawn(R"({"layer": "UI", "components": {"Canvas": {"mode": "Screen"},
        "FrameRateCounter": {"label": "./label"}, "zvShowAdvancedStats": {"FPSCounter": "."}},
      "children": [{"name": "label", "components": {"Text": {}}}]})");
    // The counter needs some frames behind it before its rate can be compared.
    RunSeconds(1);
    const auto counter = stats->Get<FrameRateCounter>();
    EXPECT_EQ(counter->Mode(), shown ? FrameRateMode::Shown : FrameRateMode::Off);
    EXPECT_EQ(counter->label->Owner()->IsActive(), shown);
    if (shown) {
      EXPECT_NEAR(counter->FramesPerSecond(), framesPerSecond, 5);
      // The rate is printed without decimals, so 60.0 would read "60 FPS".
      EXPECT_TRUE(counter->label->GetText().starts_with(fmt::format("{:.0f} FPS", framesPerSecond)))
          << counter->label->GetText();
    }
    Destroy(stats);
  }
}

TEST_F(DeviceListAndStats, PlatformTogglesShowOnlyTheTouchItem) {
  // The items start the wrong way round, tap off and press on, so the checks pass only if the
  // component has switched both by itself within the first frame.
  const auto hints = Spawn(R"({"components": {"zvUITogglePlatformInfo": {"displayElements": [
      {"name": "touch", "item": "./tap"}, {"name": "pad", "item": "./press"}]}},
    "children": [{"name": "tap", "active": false}, {"name": "press"}]})");
  // These items start the wrong way round too, but this toggle waits for DisplayPlatformElement,
  // so the frame below must leave them as they are.
  const auto keys = Spawn(R"({"components": {"zvUIPlatformToggle": {"displayElements": [
      {"name": "keys", "item": "./keys"}, {"name": "touch", "item": "./tap"}]}},
    "children": [{"name": "keys"}, {"name": "tap", "active": false}]})");
  RunFrames(1);
  EXPECT_TRUE(hints->Find("tap")->IsActive());
  EXPECT_FALSE(hints->Find("press")->IsActive());
  EXPECT_TRUE(keys->Find("keys")->IsActive()) << "the toggle that acts only when called is not called";
  keys->Get<zvUIPlatformToggle>()->DisplayPlatformElement();
  EXPECT_FALSE(keys->Find("keys")->IsActive());
  EXPECT_TRUE(keys->Find("tap")->IsActive());
}

}  // namespace
}  // namespace game
