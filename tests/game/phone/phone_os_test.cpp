/*
 * Drives a phone that has no player through its pages, alerts, inbox, rows and lists, and checks
 * what it shows, logs or asks for. The fixture spawns the phone's layer and starts it before each
 * test, so a home page is already there. A launch makes or wakes an application or raises an
 * alert, whose texts are then read back from the alert's holder. The widget tests instead spawn
 * single rows or a page renderer, feed them JSON and look at the resulting fields or children.
 * Where an action has no visible result, its log line is counted.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/phone/home_screen.h"
#include "game/phone/notification_center.h"
#include "game/phone/os_notification.h"
#include "game/phone/page_renderer.h"
#include "game/phone/v_os.h"
#include "game/phone/widgets/action_rows.h"
#include "game/phone/widgets/grid_buttons.h"
#include "game/phone/widgets/radio_groups.h"
#include "game/phone/widgets/titles.h"
#include "game/phone/widgets/toggles.h"
#include "game/phone/widgets/variable_displays.h"
#include "game/players/touch/touch_instance.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/save/saved_information.h"
#include "game/save/unlockable_costume_archive.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/costumes/wraps_costume_library.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A phone by itself, as the phone layer carries it, with no player.
class PhoneOS : public EngineTest {
 protected:
  void SetUp() override {
    phone = Spawn(R"({"template": "ui/layers/phone"})")->Get<zvvOS>();
    phone->StartUp(nullptr);
    RunFrames(1);
  }

  /// The texts that the alert shows now, in order.
  List<std::string> AlertTexts() const {
    List<std::string> texts;
    for (const auto& text : phone->vNotification->notificationHolder->Owner()->GetAllInChildren<Text>()) {
      // Destroyed objects can stay among the children until they are really removed, so the doomed
      // ones are skipped; otherwise texts of a wiped alert would still be listed.
      if (!text->Owner()->IsDoomed()) texts.Add(text->GetText());
    }
    return texts;
  }

  Ref<zvvOS> phone;
};

TEST_F(PhoneOS, AnUnknownApplicationShowsTheNotFoundAlertOverTheHomePage) {
  phone->LaunchApplication("no_such_application");
  RunFrames(1);
  EXPECT_TRUE(phone->vNotification->IsActive());
  EXPECT_TRUE(AlertTexts().Contains("That application is not on this phone."));
  // The failed launch must not leave an entry behind, or a later launch of that name would find
  // it.
  EXPECT_EQ(phone->activeApplications->Count(), 1) << "only the home page was made";
}

TEST_F(PhoneOS, NamesFromOutsideNeverLeaveTheirFolders) {
  // Steps upward, an absolute path, the empty name, a separator and a space are each refused.
  for (const std::string_view name : {"../applications/homepage", "/etc/passwd", "", "..", "a/b", "home page"}) {
    EXPECT_FALSE(zvOSNotification::IsSafeCode(name)) << name;
  }
  EXPECT_TRUE(zvOSNotification::IsSafeCode("stuck_tip"));
  // A refused name ends in the same alert as an unknown one, so the caller needs no separate case
  // for it.
  phone->LaunchApplication("../messages/systemok");
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("That application is not on this phone."));
}

TEST_F(PhoneOS, AMalformedPageGivesTheNotFoundAlert) {
  // This is valid JSON, so it is the shape of the page that gets refused and not its parsing.
  WriteContent("text/vPhone/applications/broken.json", R"({"body": {"elements": []}})");
  // Must be set before the launch, which is what logs the problem.
  expectContentProblems = true;
  phone->LaunchApplication("broken");
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("That application is not on this phone."));
  EXPECT_EQ(CountLogged("is not a page"), 1);
}

TEST_F(PhoneOS, AnApplicationIsMadeOnceAndWokenAfter) {
  phone->LaunchApplication("mainmenu");
  phone->LaunchApplication("homepage");
  phone->LaunchApplication("mainmenu");
  RunFrames(1);
  // The start-up had already made the home page, so three launches add only the main menu: two
  // entries, not four.
  EXPECT_EQ(phone->activeApplications->Count(), 2);
}

TEST_F(PhoneOS, WithoutTheSystemTemplateAnUnknownAlertShowsNothing) {
  // With this folder even the fallback alert cannot be found, so the phone has nothing left to
  // show.
  phone->messagesFolder = "vPhone/nowhere/";
  phone->LaunchNotification("no_such_alert", "404");
  phone->LaunchNotification("no_such_alert");
  RunFrames(1);
  EXPECT_FALSE(phone->vNotification->IsActive());
  // A fallback that kept launching itself for its own missing template would log more than one
  // line per request.
  EXPECT_EQ(CountLogged("The alert template systemok is missing"), 2) << "once for each request, with no loop";
}

TEST_F(PhoneOS, AnAlertWhoseContentIsMissingKeepsNothingOfThePreviousOne) {
  phone->LaunchNotification("systemok", "welcome");
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("Welcome to town"));
  // Both alerts use one template, so the earlier subject could only still be there if the old
  // elements or their filled texts were kept.
  phone->LaunchNotification("systemok", "no_such_message");
  RunFrames(1);
  const List<std::string> texts = AlertTexts();
  EXPECT_FALSE(texts.Contains("Welcome to town"));
  EXPECT_TRUE(texts.Contains("OS#subject")) << "an unfilled placeholder stays as it is written";
  EXPECT_EQ(texts.Count(), 3) << "the earlier alert's elements were wiped first";
}

TEST_F(PhoneOS, PendingMessagesComeOnePerStartUp) {
  const auto centre = zvOSNotificationCenter::GetInstance();
  // Both are queued while the phone is already open, so neither can appear before the next
  // start-up. They come in the order queued: welcome at the first, stuck_tip at the second, which
  // leaves none waiting.
  centre->SetMessagePending({.id = "welcome"}, 0);
  centre->SetMessagePending({.id = "stuck_tip"}, 0);
  phone->ShutDown();
  phone->StartUp(nullptr);
  phone->LaunchApplication("mainmenu");  // What the phone's opener asks for.
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("Welcome to town")) << "the opener's launch does not close it unseen";
  phone->LaunchApplication("homepage");
  // Checked without running a frame, so the launch itself has to close the alert.
  EXPECT_FALSE(phone->vNotification->IsActive()) << "any other launch closes it";
  phone->ShutDown();
  phone->StartUp(nullptr);
  phone->UpdateView();  // An opener that launches nothing: the alert comes with the first view.
  RunFrames(1);
  EXPECT_TRUE(AlertTexts().Contains("Stuck?"));
  EXPECT_EQ(centre->GetMessageWaitingCount(0), 0);
}

TEST_F(PhoneOS, TheInboxTakesEachCodeOnce) {
  // The inbox is kept in the save data, so that has to be active before the first code arrives.
  zvSaveDataManager::GetInstance()->ActivateSaveData();
  const auto centre = zvOSNotificationCenter::GetInstance();
  centre->TriggerNotification("welcome", 1);
  centre->TriggerNotification("welcome", 1);
  centre->TriggerNotification("spaceworld", 1);
  centre->TriggerNotification("spaceworld", 1);
  EXPECT_EQ(zvOSNotificationCenter::GetSavedMessages(1), (List<std::string>{"welcome", "spaceworld"}));
  // Both repeats are dropped, but only the one of welcome leaves a log line.
  EXPECT_EQ(CountLogged("MESSAGE canceled welcome"), 1);
  EXPECT_EQ(CountLogged("MESSAGE canceled spaceworld"), 0);
  EXPECT_EQ(centre->GetMessageWaitingCount(1), 0) << "the inbox raises no alert";
}

TEST_F(PhoneOS, CountsAndDistancesAreWrittenShort) {
  const auto display = Spawn(R"({"layer": "UI", "components": {"zvOSProgressiveVariableDisplay": {}}})")
                           ->Get<zvOSProgressiveVariableDisplay>();
  // Plain counts stay whole up to 99999, and from 100000 are given in millions: 1234567 / 1000000
  // becomes 1.23, with at most two decimals and no trailing zeros. Metres turn into kilometres
  // from 1000 on, so 1234 gives 1.23km. Any other unit, such as x, leaves the number as it is,
  // without a suffix.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"n", 99999, "99999"}, {"n", 100000, "0.1mil"}, {"n", 1234567, "1.23mil"}, {"n", 50, "50"},
      {"m", 999, "999m"},    {"m", 1000, "1km"},      {"m", 1234, "1.23km"},     {"x", 5000, "5000"}};
  for (const auto& [unit, value, written] : cases) {
    display->unit = unit;
    EXPECT_EQ(display->ConvertedVariable(value), written) << unit << " " << value;
  }
}

TEST_F(PhoneOS, TheHomeScreenFillsPagesRowByRowAndStepsToTheDock) {
  zvUIvAppDefinition shown{.allowOnMobile = true};
  // The list has to be replaced before the start-up below, which builds the home page from it.
  phone->page.Clear();
  for (int index = 0; index < 12; ++index) {
    shown.id = shown.name = fmt::format("app{}", index);
    shown.hideOnHomeScreen = index == 3;  // Takes no cell: the next one moves up.
    phone->page.Add(shown);
  }
  // An application already made is only woken, so the old home page must be forgotten, in both the
  // list and the flag, before the start-up will draw a new one.
  phone->ShutDown();
  phone->activeApplications->Clear();
  phone->hasApp = false;
  phone->StartUp(nullptr);
  RunFrames(1);
  const auto home = phone->activeApplications->Last()->appObject->Get<zvOSAppPageRenderer>();
  ASSERT_TRUE(home);
  // Twelve applications less the hidden one leave eleven. Three rows of three fill the first page,
  // and 11 - 9 = 2 go to a single row on the second.
  ASSERT_EQ(home->pageList.Count(), 2);
  EXPECT_EQ(home->pageList[0].Count(), 3);
  EXPECT_EQ(home->pageList[1].Count(), 1);
  EXPECT_EQ(home->pageList[1][0].Count(), 2);
  // The first row holds app0 to app2; app3 is hidden, so app4 opens the second row.
  EXPECT_EQ(home->pageList[0][1][0]->appId, "app4");
  // The canvas has y pointing up, so each lower row has a smaller y and the step is negative.
  EXPECT_TRUE(NearlyEqual(home->pageList[0][1][0]->GetPos().y - home->pageList[0][0][0]->GetPos().y,
                          -(home->iconWidth + home->yGap)))
      << "rows step by the icon's width";
  EXPECT_EQ(home->currentRow, home->dockRow) << "the highlight starts on the dock";
  // A negative second argument moves up, here from the dock to row 2, the last of the three on
  // this page.
  home->MoveHilite(0, -1);
  EXPECT_EQ(home->currentRow, 2);
  // Three icons fill the row, so from its first one the third step to the right runs past the end.
  home->MoveHilite(1, 0);
  home->MoveHilite(1, 0);
  home->MoveHilite(1, 0);
  EXPECT_EQ(home->currentPage, 1) << "right past a full row turns the page";
  EXPECT_EQ(home->currentRow, 0);
  home->MoveHilite(0, 1);
  EXPECT_EQ(home->currentRow, home->dockRow);
  home->MoveHilite(0, -1);
  // This page has one row, so its last is row 0, where the same move on the first page gave row 2.
  EXPECT_EQ(home->currentRow, 0) << "up from the dock lands on this page's last row";
}

TEST_F(PhoneOS, ACommandToggleFiresOncePerChangeAndAPlainOneNever) {
  const auto made = [&](std::string_view element) {
    const auto toggle =
        Spawn(R"({"layer": "UI", "components": {"zvOSVariableToggle": {}}})")->Get<zvOSVariableToggle>();
    // The phone is set before the data, so it is already known when the element is read.
    toggle->SetTargetOS(phone);
    // The parse result is dereferenced unchecked, so the text passed in has to be valid JSON.
    toggle->SetData(*Value::ParseJson(element));
    return toggle;
  };
  const auto command =
      made(R"({"title": "Sound", "action": "os:mute", "actionData": {"actionData": "mute", "value": true}})");
  // The starting state comes from the value inside actionData.
  EXPECT_TRUE(command->isOn);
  // Only this call changes the state. The second SetOff and the refresh find it off already and
  // must not fire the command again.
  command->SetOff();
  command->SetOff();
  command->SyncVariable();
  EXPECT_EQ(CountLogged("phone action os:mute"), 1);
  // The new state is written back into the action's data, so the command carries the current value
  // and not the one from the page.
  EXPECT_FALSE(command->actionData["value"].AsBool());

  const auto plain = made(R"({"title": "Sound", "action": "os:mute"})");
  plain->SetOn();
  plain->SyncVariable();
  EXPECT_FALSE(plain->isOn) << "the page's refresh turns a plain toggle off";
  // Still the one line of the toggle above: neither turning the plain one on nor its refresh added
  // another.
  EXPECT_EQ(CountLogged("phone action os:mute"), 1);
}

TEST_F(PhoneOS, EveryRowColoursItsTextsAndBackgroundBySelectionAndASwitchShowsItsSprite) {
  const Ref<Sprite> on = Load<Sprite>("touch/fart"), off = Load<Sprite>("touch/aim");
  const auto row = [&](std::string_view kind) {
    const auto made = Spawn(fmt::format(R"({{"layer": "UI", "components": {{"{}": {{}}}}, "children": [
        {{"name": "title", "components": {{"Text": {{}}}}}}, {{"name": "description", "components": {{"Text": {{}}}}}},
        {{"name": "bg", "components": {{"Image": {{}}}}}}, {{"name": "switch", "components": {{"Image": {{}}}}}}]}})",
                                        kind))
                          ->Get<zvOSRow>();
    made->titleDisplay = made->Owner()->Find("title")->Get<Text>();
    made->descriptionDisplay = made->Owner()->Find("description")->Get<Text>();
    made->bg = made->Owner()->Find("bg")->Get<Image>();
    // Each colour set here is different, so a row that mixes up title, description and background
    // fails.
    made->selectedTextColor = kRed;
    made->selectedDescriptionColor = kGreen;
    made->unSelectedBgColor = kBlue;
    // The cast gives an empty reference for a row that has no switch, so those fields are set only
    // where they exist.
    if (const auto switchRow = made.As<zvOSSwitchRow>()) {
      switchRow->toggle = made->Owner()->Find("switch")->Get<Image>();
      switchRow->onSprite = on;
      switchRow->offSprite = off;
    }
    return made;
  };
  for (const std::string_view kind : {"zvOSVariableToggle", "zvOSRadioElement", "zvOSVariableSlider"}) {
    SCOPED_TRACE(kind);
    const auto made = row(kind);
    const auto selectable = made.As<IOSSelectable>();
    ASSERT_TRUE(selectable);
    selectable->SetSelected();
    EXPECT_EQ(made->titleDisplay->color, kRed);
    EXPECT_EQ(made->descriptionDisplay->color, kGreen);
    // White here and the black title below are never set by the test: they are the row's own
    // defaults.
    EXPECT_EQ(made->bg->color, kWhite);
    selectable->SetUnselected();
    EXPECT_EQ(made->titleDisplay->color, kBlack);
    EXPECT_EQ(made->bg->color, kBlue);
  }
  const auto toggle = row("zvOSVariableToggle").As<zvOSVariableToggle>();
  toggle->SetOn();
  EXPECT_EQ(toggle->toggle->GetSprite(), on);
  toggle->SetOff();
  EXPECT_EQ(toggle->toggle->GetSprite(), off);
  const auto element = row("zvOSRadioElement").As<zvOSRadioElement>();
  element->SetOn();
  EXPECT_EQ(element->toggle->GetSprite(), on);
}

TEST_F(PhoneOS, EveryButtonRowColoursItsTextsAndBackgroundWhenSelectedOrOn) {
  for (const std::string_view kind : {"zvOSCLButton", "zvOSBestTimeDisplay", "zvOSMenuItemDisplay"}) {
    SCOPED_TRACE(kind);
    const auto object = Spawn(fmt::format(R"({{"layer": "UI", "components": {{"{}": {{}}, "Image": {{}}}}, "children": [
        {{"name": "title", "components": {{"Text": {{}}}}}}, {{"name": "description", "components": {{"Text": {{}}}}}}]}})",
                                          kind));
    const auto row = object->Get<zvOSButtonRow>();
    row->titleDisplay = object->Find("title")->Get<Text>();
    row->descriptionDisplay = object->Find("description")->Get<Text>();
    row->bgImage = object->Get<Image>();
    // Despite its name, this colour lands on the background image while the row is selected or on;
    // the texts take the element's own selected colour.
    row->bgSelectedTextColor = kBlue;
    // Given after the displays are assigned, since the colours are applied to them as the data is
    // read. Channels run from 0 to 255, so g = 255 alone equals kGreen.
    row->SetData(*Value::ParseJson(R"({"title": "Go", "color": {"r": 0, "g": 255, "b": 0, "a": 255},
                                         "selectedcolor": {"r": 255, "g": 0, "b": 0, "a": 255}})"));
    EXPECT_EQ(row->titleDisplay->color, kGreen) << "the element's colour, unselected";
    row.As<IOSSelectable>()->SetSelected();
    EXPECT_EQ(row->titleDisplay->color, kRed);
    EXPECT_EQ(row->descriptionDisplay->color, kRed);
    EXPECT_EQ(row->bgImage->color, kBlue);
    row.As<IOSSelectable>()->SetUnselected();
    // The row was unselected just before, so the blue background can come only from its being on.
    row->SetOn();
    EXPECT_EQ(row->bgImage->color, kBlue) << "a row that is on looks selected";
    row->SetOff();
    EXPECT_EQ(row->bgImage->color, kWhite);
  }
}

TEST_F(PhoneOS, EachTripLeadsToItsScene) {
  expectContentProblems = true;  // Some trips name scenes that this build lacks.
  // An empty scene means that the trip asks for none. Scenes that depend on the navigator are
  // asked of it instead of being written out, so the table follows it when they change.
  const std::pair<std::string, std::string> trips[] = {
      {"navigation", "ZQ_Title_Screen"},
      {"quit", "LastScene"},
      {"hideout_multiplayerIOS", zvSceneNavigator::voveriz()},
      {"hideout_touch", zvSceneNavigator::voveriz()},
      {"hideout", zvSceneNavigator::voveriz()},
      {"voverizshire", zvSceneNavigator::voveriz()},
      {"sewer", "Sewer_Core"},
      {"restart", zvSceneNavigator::ActiveSceneName()},
      {"fartgym", ""},
      {"bail", ""},
      {"V2_MainMenu", "V2_MainMenu"},
  };
  for (const auto& [trip, scene] : trips) {
    // Cleared for each trip, so a scene left by the one before cannot pass for this one's, and an
    // empty result really means that nothing was asked for.
    zvSceneNavigator::Instance()->targetScene.clear();
    phone->ProcessAction("nav", trip);
    EXPECT_EQ(zvSceneNavigator::Instance()->targetScene, scene) << trip;
  }
}

TEST_F(PhoneOS, ARadioGroupKeepsOneOptionOn) {
  const auto group = Spawn(R"({"template": "vPhone/prefabsRAY/radiogroup"})")->Get<zvOSRadioGroup>();
  group->SetTargetOS(phone);
  group->SetData(*Value::ParseJson(R"({"title": "Sync", "systemdata": "vsync"})"));
  // The page names no options itself; the three radios come from its system data, with ids counted
  // from 0.
  ASSERT_EQ(group->radios.Count(), 3);
  EXPECT_EQ(group->radios[2]->radioId, 2);
  // The refresh turns on the option that matches the current setting, here the first.
  group->SyncVariable();
  EXPECT_TRUE(group->radios[0]->isOn);
  // Turning on one radio must make the group turn off the one before it, though that radio is not
  // called itself.
  group->radios[1]->SetOn();
  EXPECT_FALSE(group->radios[0]->isOn);
  EXPECT_TRUE(group->radios[1]->isOn);
  // Selecting only highlights a radio; it is a separate state from being on.
  group->radios[2]->SetSelected();
  EXPECT_EQ(group->titleText->color, group->selectedTextColor) << "the group's title follows its chosen element";

  const auto empty = Spawn(R"({"template": "vPhone/prefabsRAY/radiogroup"})")->Get<zvOSRadioGroup>();
  // This system data yields no options here, and the group has to take that as an empty list.
  empty->SetData(*Value::ParseJson(R"({"title": "Outfit", "systemdata": "outfit"})"));
  EXPECT_TRUE(empty->radios.IsEmpty());
}

TEST_F(PhoneOS, GridRowsMakeTheirSlotsAndChooseOneItemInTheWholeGrid) {
  const auto row = [&](std::string_view element) {
    const auto made = Spawn(R"({"template": "vPhone/prefabsRAY/gridbutton"})")->Get<zvOSGridButton>();
    made->SetTargetOS(phone);
    made->SetData(*Value::ParseJson(element));
    return made;
  };
  const auto first = row(R"({"buttonlist": [{"title": "Wave", "id": "a", "action": "expression:1"},
                                            {"title": "Shrug", "id": "b", "action": "expression:2"}]})");
  // Slots the template already has are reused and kept even when empty, so gridItems can be longer
  // than the number of buttons; activeButtons counts the filled ones.
  EXPECT_EQ(first->gridItems.Count(), 4) << "the template's slots, two of them empty";
  EXPECT_EQ(first->activeButtons, 2);
  const auto second = row(R"({"buttonlist": [{"title": "a"}, {"title": "b"}, {"title": "c"}, {"title": "d"},
                                             {"title": "e"}, {"title": "f"}, {"title": "g"}]})");
  // Seven buttons are more than the template's four slots, so three more are made.
  EXPECT_EQ(second->gridItems.Count(), 7);
  // Each row gets the whole list, itself included, and through it can clear a choice made in
  // another row.
  const List<Ref<zvOSPrefab>> grid{first, second};
  first->SetRelatives(grid);
  second->SetRelatives(grid);

  // Item 1 is the second in the list, so the row's title becomes Shrug and its action is
  // expression:2.
  first->gridItems[1]->ButtonBegin({});
  EXPECT_EQ(first->selectedItem, 1);
  EXPECT_EQ(first->titleDisplay->GetText(), "Shrug");
  EXPECT_EQ(CountLogged("phone action expression:2"), 1) << "a finger fires the item at once";
  second->gridItems[3]->Choose();
  EXPECT_EQ(first->gridItems[1]->bgImage->color, first->gridItems[1]->unSelectedColor)
      << "choosing in one row clears the others";
}

TEST_F(PhoneOS, HeadingsTakeTheirTextsFromIdsAndTheDate) {
  // A fixed clock makes the expected text independent of the day on which the test runs.
  Clock::SetDate(DateTime{.year = 2026, .month = 3, .day = 5});
  const auto date = Spawn(R"({"template": "vPhone/prefabsRAY/title", "components": {"zvOSCLDisplayDate": {
      "titleDisplay": "./title", "descriptionDisplay": "./description"}}})")
                        ->Get<zvOSCLDisplayDate>();
  date->SetData(*Value::ParseJson(R"({"id": "a|b"})"));
  // Of the id, the title shows only the part before the bar, with a bracket in front; the part
  // after it is not seen, as the date takes the description's place.
  EXPECT_EQ(date->titleDisplay->GetText(), "[a");
  // The day is padded to two digits, so 5 is written 05.
  EXPECT_EQ(date->descriptionDisplay->GetText(), "05 March, 2026") << "the date always replaces the description";

  const auto title = Spawn(R"({"template": "vPhone/prefabsRAY/title"})")->Get<zvOSCLTitle>();
  title->SetData(*Value::ParseJson(R"({"text": "Own", "description": ""})"));
  EXPECT_EQ(title->titleDisplay->GetText(), "Own");
  // The line's object must stay active even with no text in it.
  EXPECT_TRUE(title->descriptionDisplay->Owner()->IsActiveSelf()) << "an empty description keeps its line";
}

TEST_F(PhoneOS, TheCostumeListShowsUnlockedOlderCostumesThenAccessoriesFourToARow) {
  // The save manager has to exist before the unlocking below, which records each id through the
  // saved information.
  Spawn(R"({"template": "managers/saves"})");
  const auto library = MakeAsset<zvWRAPSCostumeLibrary>();
  // Two of each older kind and one newer costume, each unlocked, and one older costume still locked.
  const auto add = [&](const std::string& id, const Ref<zvWRAPSCostumeEntry>& costume, bool unlocked) {
    // The costume and its file get the same id, which is also the one unlocked, so all three match
    // when the list looks them up.
    costume->assetId = id;
    const auto file = std::make_shared<zvWRAPSCostumeFile>();
    file->assetId = id;
    file->costume = costume;
    library->fileList.Add(file);
    if (unlocked) zvSavedInformation::UnlockCostumeItemByIdSoft(id);
  };
  add("suit_a", MakeAsset<zvWRAPSLegacyCostume>(), true);
  add("hat_a", MakeAsset<zvWRAPSLegacyAccessory>(), true);
  add("suit_b", MakeAsset<zvWRAPSLegacyCostume>(), true);
  add("hat_b", MakeAsset<zvWRAPSLegacyAccessory>(), true);
  add("suit_c", MakeAsset<zvWRAPSLegacyCostume>(), true);
  add("onesie", MakeAsset<zvWRAPSLegacyOnsieCostume>(), true);
  add("suit_locked", MakeAsset<zvWRAPSLegacyCostume>(), false);
  // Replaces the archive's libraries with this one alone, so no other costume can add to the
  // counts.
  zvUnlockableCostumeArchive::Instance()->libraryEntries = {{.label = "older", .library = library}};

  const auto page = Spawn(R"({"components": {"zvOSPageRenderer": {}}})");
  const auto target = Spawn("{}");
  page->Get<zvOSPageRenderer>()->DrawElements(
      *Value::ParseJson(R"([{"type": "trophylist", "systemdata": "costumes"}])"), target);
  List<int> rows;
  // Each child of the target is one row, and its images are counted as the icons in it.
  for (const auto& row : target->Children()) rows.Add(row->GetAllInChildren<Image>().Count());
  // Of the seven entries the onesie and the locked suit drop out; the other five, at four to a
  // row, give rows of 4 and 1.
  EXPECT_EQ(rows, (List<int>{4, 1})) << "three costumes and two accessories; neither the onesie nor a locked one";
}

TEST_F(PhoneOS, TheTrophyListStartsARowAtSixOrWhereThePageEnds) {
  zvSaveDataManager::GetInstance()->ActivateSaveData();
  for (int number = 0; number < 5; ++number)
    zvSaveDataManager::AddToArrayList(fmt::format("default_{}", number), zvSaveDataManager::KEYS, "trophies");
  // A key with another prefix, which the count of five trophies below leaves out.
  zvSaveDataManager::AddToArrayList("museum_0", zvSaveDataManager::KEYS, "trophies");
  // A width of 0 sets no limit, and 600 holds all five in one row. At 418 they need two rows, and
  // at 200 only two fit side by side, so five make three rows. The last case loses its padding on
  // both sides: 560 - 2 * 60 = 440, which again gives two rows.
  struct Case {
    float width;
    float padding;  ///< Each side, of a vertical layout on the page.
    int rows;
  } const cases[] = {{0, 0, 1}, {600, 0, 1}, {418, 0, 2}, {200, 0, 3}, {560, 60, 2}};
  for (const Case& each : cases) {
    const auto page = Spawn(R"({"components": {"zvOSPageRenderer": {}}})");
    const auto target = Spawn(R"({"components": {"Rectangle": {}}})");
    // The size and any padding must be set before the drawing, which decides there where each row
    // ends.
    target->Get<Rectangle>()->SetSizeDelta({each.width, 400});
    if (each.padding > 0) target->Add<VerticalLayout>()->SetPadding({.left = each.padding, .right = each.padding});
    page->Get<zvOSPageRenderer>()->DrawElements(
        *Value::ParseJson(R"([{"type": "trophylist", "systemdata": "trophies"}])"), target);
    EXPECT_EQ(target->Children().Count(), each.rows)
        << "five trophies, on a page " << each.width << " wide, padded " << each.padding;
  }
}

}  // namespace
}  // namespace game
