/*
 * Plays party mode with test pads, from the room of plinths over the settings board into an arena,
 * through its rounds to the podium and back to the room. The helpers at the top read the state of
 * the room by player or plinth number, counted from 1, and the three macros carry a test over the
 * stretches that several tests share. StepToward steers a frog through its pad, and WayToTheDrop
 * tells it where a frog of that arena dies. The costume shop in the town has a test of its own,
 * played by the keys. Progress runs through the saved game mode, which the board's rows write and
 * the tests read back.
 */
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/selection/character_selection.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_zone.h"
#include "game/camera/camera_zone_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/save/saved_game_mode.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/ui/menus/character_select_settings.h"
#include "game/ui/ui_display.h"
#include "game/wraps/costumes/character_select_costume_data.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wardrobes/wraps_item_picker.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_manager.h"
#include "play/play_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

using enum zvCharacterSelectionState;

Ref<SceneObject> Find(std::string_view name) { return World::Get().FindByName(name); }

// Null where no plinth of that number is loaded. Beam, CostumeItem and Yaw use the answer
// unchecked, so they need the room to be there. The object is looked up anew at each call, which
// keeps the helper right after the room has been left and loaded again.
Ref<zvCharacterSelectionAvatarController> Seat(int plinth) {
  const auto object = Find(fmt::format("plinth {}", plinth));
  return object ? object->Find("seat")->Get<zvCharacterSelectionAvatarController>() : nullptr;
}
Ref<zvCharacterSelectionCameraController> RoomCamera() {
  const auto object = Find("selection camera");
  return object ? object->Get<zvCharacterSelectionCameraController>() : nullptr;
}
Ref<zvAvatar> FrogOf(int player) {
  // Players are counted from 1 here and from 0 in the list, so player 2 is players[1]. A number
  // beyond the list gives null instead of an index out of range.
  const List<Ref<zvPlayer>> players = zvPlayerManagement::GetPlayers();
  return players.HasIndex(player - 1) ? players[player - 1]->avatar : nullptr;
}
/// Player n's frog sits on plinth n.
bool Seated(int n) {
  // The seat is itself an avatar controller, and sitting means that it has become the frog's
  // active one. A player without a frog counts as not seated, so this can be polled before anyone
  // has joined.
  const auto frog = FrogOf(n);
  return frog && frog->controllerManager()->activeController == Seat(n);
}
std::string Beam(int plinth) { return Seat(plinth)->lightGizmo->currentExpression; }
bool Wears(int player, std::string_view item) { return FrogOf(player)->WRAPSAssembler()->HasItem(item); }
/// The first item of plinth n's costume at that place in its list.
std::string CostumeItem(int plinth, int place) {
  return Seat(plinth)->costumeData->availableCostumes[place]->requiredItems[0];
}
/// The turn of the character on its plinth, in (-180, 180].
float Yaw(int plinth) {
  // Brings an angle counted up to 360 into a signed one: 285 becomes -75, while 180 stays as it
  // is. Without this a small turn to the negative side would read as nearly a full circle, and the
  // checks near 0 would fail.
  const float yaw = Seat(plinth)->seatedAnimatorPosition->LocalEuler().y;
  return yaw > 180 ? yaw - 360 : yaw;
}

Ref<zvUICharacterSelectScenarioPanel> ScenarioPage() {
  const auto board = Find("settings board");
  return board ? board->Find("scenario")->Get<zvUICharacterSelectScenarioPanel>() : nullptr;
}
/// The save ids of the rows that the focus moves among, in order.
List<std::string> FocusableRows() {
  // Reads the panel's live list, which shrinks and grows with the scenario chosen. The panel is
  // used unchecked, so the board must be loaded.
  List<std::string> rows;
  for (const auto& row : ScenarioPage()->selectableElements) rows.Add(row->save_id());
  return rows;
}

// One long story in which each part starts from what the part before it left: the costume chosen,
// who is seated and who is ready. Moving or dropping a part changes what the later checks see.
TEST_F(Play, PartyRoom) {
  TestPad one, two;
  EnterThePartyRoom(one);
  ASSERT_TRUE(WaitForText("2 Players(Controllers only)"));
  Picture("party_room_empty");
  // Pad one joins before pad two, so its frog is the one on plinth 1. The player numbers in the
  // rest of the test rest on this order.
  Press(one, Control::Action1);
  RunSeconds(1.5);
  ASSERT_TRUE(Seated(1)) << "pad 1's A seats the green frog";
  EXPECT_EQ(Beam(1), "choose");
  EXPECT_TRUE(Sees("Jump To Join")) << "the join screen stays while one player is active";
  Press(two, Control::Action1);
  RunSeconds(1.5);
  ASSERT_TRUE(Seated(2));
  EXPECT_EQ(RoomCamera()->currentState, CHOOSE);
  EXPECT_FALSE(Sees("Jump To Join"));
  Picture("party_room_choose");

  const Ref<zvCharacterSelectCostumeData> costumes = Seat(1)->costumeData;
  ASSERT_GE(costumes->availableCostumes.Count(), 2);
  Press(one, Control::DPadRight);
  EXPECT_EQ(costumes->currentCostume, 1);
  EXPECT_TRUE(Wears(1, CostumeItem(1, 1))) << "D-pad right dresses the frog in the second costume";
  Press(one, Control::DPadLeft);
  EXPECT_EQ(costumes->currentCostume, 0);
  EXPECT_TRUE(Wears(1, CostumeItem(1, 0)));
  EXPECT_FALSE(Wears(1, CostumeItem(1, 1)));

  one.PushLeftStick({1, 0});
  RunSeconds(0.5);
  const float spun = Yaw(1);
  // Half a second at 150 degrees a second makes 75, and the stick to the right turns it to the
  // negative side. The 5 degrees allowed are a thirtieth of a second of turning.
  EXPECT_NEAR(spun, -75, 5) << "150 degrees a second";
  one.PushLeftStick({0, 0});
  // Two frames let the release of the stick take effect before the angle is read. The frame after
  // that is then a step of turning back alone, which can be compared with the factor.
  RunFrames(2);
  const float back = Yaw(1);
  RunFrames(1);
  EXPECT_NEAR(Yaw(1), back * 0.98f, 0.01f) << "it turns back, keeping 0.98 of its angle each frame";
  // 75 degrees shrinking by 0.98 a frame take about 214 frames to fall below 1, which is why the
  // wait is so long.
  RunSeconds(4);
  EXPECT_NEAR(Yaw(1), 0, 1);

  Press(one, Control::Action1);
  EXPECT_TRUE(Seat(1)->CharacterIsReady());
  EXPECT_EQ(Heard("plinth_ready"), 1) << "with the ready sound";
  RunSeconds(0.7);
  EXPECT_FLOAT_EQ(Seat(1)->lift(), 1) << "ready lifts the frog a unit within 0.7 s";
  EXPECT_EQ(Beam(1), "ready");
  // The step made here is kept, not lost: the costume stays at 0 until B un-readies the frog and
  // then becomes 1. From there on the frog wears the second costume, which the check after it
  // leaves its seat relies on.
  Press(one, Control::DPadRight);
  RunFrames(2);
  EXPECT_EQ(costumes->currentCostume, 0) << "a costume step while ready waits";
  Press(one, Control::Action2);
  EXPECT_FALSE(Seat(1)->CharacterIsReady());
  EXPECT_EQ(Heard("plinth_unready"), 1) << "B un-readies with the unready sound";
  // The ready sound was counted as 1 above and has to be 0 here, so Heard does not add up over the
  // whole test. Ask it soon after the press that it is about.
  EXPECT_EQ(Heard("plinth_ready"), 0);
  EXPECT_EQ(costumes->currentCostume, 1) << "and is taken on un-readying";
  RunSeconds(0.5);
  EXPECT_EQ(Seat(1)->lift(), 0);
  EXPECT_TRUE(Seated(1)) << "B while ready only un-readies";

  // What B does depends on the state: the first press took back the ready, and this second one
  // gets up. The frog sat in the second costume until now, so finding it gone proves that leaving
  // takes the plinth's clothes off again.
  Press(one, Control::Action2);
  RunSeconds(1);
  EXPECT_FALSE(Seated(1)) << "B again leaves the seat";
  EXPECT_TRUE(Wears(1, "t_shirt_red")) << "in what it wore before it sat";
  EXPECT_FALSE(Wears(1, CostumeItem(1, 1)));

  // A plinth does not take a frog back at once after it has left, so the test waits before it
  // walks away and straight back. The positions left, off and end serve just the failure message,
  // to show how far the frog came.
  RunSeconds(4);
  const Vec3 left = FrogOf(1)->controllerManager()->activeController->GetCorePosition();
  one.PushLeftStick({0, -1});
  RunSeconds(1.2);
  one.PushLeftStick({0, 0});
  const Vec3 off = FrogOf(1)->controllerManager()->activeController->GetCorePosition();
  RunSeconds(0.3);
  one.PushLeftStick({0, 1});
  const bool again = RunUntil([] { return Seated(1); }, 3);
  one.PushLeftStick({0, 0});
  const Vec3 end = FrogOf(1)->controllerManager()->activeController->GetCorePosition();
  ASSERT_TRUE(again) << fmt::format("{} ", end) << "after the entrance interval the frog walks back onto its plinth "
                     << fmt::format("{} {} ", left, off) << FrogOf(1)->controllerManager()->activeControllerName;
  RunSeconds(1);
  EXPECT_EQ(RoomCamera()->currentState, CHOOSE);
  Picture("party_room_walked_back");

  Press(one, Control::Action1);
  EXPECT_EQ(RoomCamera()->currentState, CHOOSE) << "one ready is not yet both";
  // Down and Up are used apart so that RunUntil stops in the very frame in which the state turns
  // to SCENARIOS. The camera's times below are counted from that frame, and a whole press in
  // between would shift them.
  two.Down(Control::Action1);
  ASSERT_TRUE(RunUntil([] { return RoomCamera()->currentState == SCENARIOS; }, 1)) << "both ready";
  two.Up(Control::Action1);
  const Ref<SceneObject> camera = RoomCamera()->Owner();
  const Vec3 chooseView = Find("views/choose")->Position();
  const Vec3 boardView = Find("views/board")->Position();
  // The flight waits 0.3 s and then takes 0.5 s. The looks fall at 0.25 s, still at the start; at
  // 0.55 s, halfway along and far from both ends; and at 0.9 s, just after the arrival at 0.8 s.
  RunSeconds(0.25);
  EXPECT_LT(Distance(camera->Position(), chooseView), 0.01f) << "the camera waits 0.3 s";
  RunSeconds(0.3);
  EXPECT_GT(Distance(camera->Position(), chooseView), 0.1f) << "then flies";
  EXPECT_GT(Distance(camera->Position(), boardView), 0.1f);
  RunSeconds(0.35);
  EXPECT_LT(Distance(camera->Position(), boardView), 0.01f) << "and is at the board 0.5 s later";
  EXPECT_TRUE(WaitForText("Select Scenario", 1));
  Picture("party_room_board");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The costume shop stands at the south end of the high street, its door to the west.
constexpr Vec3 kShop{13, 0, -182};
constexpr float kOutOfTheShop = 270;  ///< The way from the shop to the street, degrees from north.

Ref<SceneObject> ShopPart(std::string_view path) {
  return World::Get().FindByName(fmt::format("costume shop/{}", path));
}

// Goes through the shop in the order that a visitor would: window, mannequin, mirror, picker and
// out again. The frog's start matters, because E is pressed without a step taken first.
TEST_F(Play, CostumeShop) {
  EnterTown();
  // Inside, behind the middle mannequin of the window, facing it.
  const Ref<zvAvatar> frog = PickTheGreenFrogByKeys({9.6f, 0.2f, -183.2f}, FromEuler(0, kOutOfTheShop, 0));
  ASSERT_TRUE(frog);
  RunSeconds(1);
  PictureFrom("costume_shop_street", kShop + Vec3(-12, 2.5f, -3), kShop + Vec3(-4, 1.2f, -1));
  struct Shown {
    std::string_view mannequin;
    std::string_view shirt;
  };
  for (const Shown& shown : {Shown{"mannequin 1", "cloth/yellow"}, Shown{"mannequin 2", "cloth/teal"},
                             Shown{"mannequin 3", "cloth/white"}}) {
    const auto shirt = ShopPart(fmt::format("{}/shirt", shown.mannequin));
    ASSERT_TRUE(shirt) << shown.mannequin;
    EXPECT_EQ(shirt->Get<Renderer>()->SharedMaterial(), Load<Material>(shown.shirt)) << shown.mannequin;
  }
  // The frog still stands where it was put, within reach of the middle mannequin, so E takes that
  // one's costume and not a neighbour's.
  Press(Key::E);
  RunSeconds(0.5);
  EXPECT_TRUE(frog->WRAPSAssembler()->HasItem("jacket_teal")) << "E at the mannequin puts its costume on";
  EXPECT_TRUE(frog->WRAPSAssembler()->HasItem("party_hat"));
  PictureFrom("costume_shop_inside", kShop + Vec3(-2.5f, 2.6f, 3.2f),
              frog->controllerManager()->activeController->GetCorePosition());

  // Before the mirror the frog sees itself, and the item picker lists the shop's outfit.
  const Ref<zvPlayer> player = zvPlayerManagement::GetPlayers()[0];
  const auto at = [&] { return frog->controllerManager()->activeController->GetCorePosition(); };
  const auto pickerOpen = [&] { return zvUIDisplay::IsUILayerOpen(player, "wraps_item_picker"); };
  // The walk ends as soon as the picker opens, wherever on the way that is, or after 6 s. The
  // answer is kept and asserted after the picture, so a failed walk still leaves a picture of
  // where the frog stopped.
  const bool opened = WalkTheKeysToward(at, kShop + Vec3(-0.8f, 0, -2.2f), pickerOpen, 6);
  Picture("costume_shop_at_the_mirror");
  ASSERT_TRUE(opened) << "the mirror's zone opens the picker";
  EXPECT_TRUE(zvCameraZoneManager::InOverrideCameraZone(frog));
  RunSeconds(0.5);
  const Ref<zvCameraZone> zone = ShopPart("before the mirror")->Get<zvCameraZone>();
  // Checks each link of the chain before the next line follows it, so a zone without a controller
  // or grip fails here instead of being read through a null.
  ASSERT_TRUE(zone && zone->cameraController && zone->cameraController->grip());
  const Ref<SceneObject> mirrorView = zone->cameraController->grip()->Owner();
  EXPECT_LT(Distance(Camera::Main()->Owner()->Position(), mirrorView->Position()), 0.05f)
      << "the mirror's camera has the view";
  // Both directions have length 1, so a dot product above 0.8 means that the frog is within about
  // 37 degrees of the middle of the view.
  EXPECT_GT(Dot(Camera::Main()->Owner()->Forward(), Normalized(at() - Camera::Main()->Owner()->Position())), 0.8f)
      << "and looks at the frog";
  // The frog turns to the mirror, which the keys now walk toward from the mirror's side.
  Hold(Key::S, 0.15);
  RunSeconds(0.5);
  // The short step toward the mirror must leave the frog inside the zone, or the picker would have
  // closed and there would be nothing to choose from below.
  EXPECT_TRUE(pickerOpen());
  Picture("costume_shop_before_the_mirror");
  const List<Ref<zvUIWRAPSWardrobeLayer>> pickers = FindAllInScenes<zvUIWRAPSWardrobeLayer>();
  ASSERT_FALSE(pickers.IsEmpty());
  const Ref<zvUIWRAPSWardrobeLayer> picker = pickers[0];
  List<std::string> listed;
  for (const auto& cell : picker->items) listed.Add(cell->assetId());
  // The places in this list matter further down: two steps to the right of 0 reach 2, the yellow
  // shirt, and the colour check looks at 4, the teal jacket.
  EXPECT_EQ(listed, (List<std::string>{"skin_blue", "skin_pink", "t_shirt_yellow", "striped_jumper_white",
                                       "jacket_teal", "boots_red", "top_hat", "cat_hat"}))
      << "the definition's items, in its order";
  ASSERT_EQ(picker->selectedItem, 0);
  Press(Key::RightArrow);
  Press(Key::RightArrow);
  EXPECT_EQ(picker->selectedItem, 2) << "the arrows move the selection";
  RunSeconds(0.7);
  const auto chosen = picker->items[2].As<zvWRAPSUIElement>();
  const auto left = picker->items[0].As<zvWRAPSUIElement>();
  ASSERT_TRUE(chosen && left);
  EXPECT_TRUE(chosen->displaySelected);
  EXPECT_FALSE(chosen->animationActive) << "its move is over after 0.6 s";
  // Compares the chosen cell with an unchosen one rather than with a fixed size. A scale that both
  // cells share drops out of the division, and what is left is the selected scale over the
  // unselected one.
  const float grown = chosen->uiDisplay->pTransform->LocalScale().x / left->uiDisplay->pTransform->LocalScale().x;
  EXPECT_NEAR(grown, chosen->selectedArrangement.scale / left->unSelectedArrangement.scale, 0.01f)
      << "the chosen cell takes its selected size";
  const Picture mirror("costume_shop_mirror");
  // Each cell shows its item in the item's own colour: the yellow shirt's, chosen, is yellow, the teal jacket's next
  // but one is not.
  const auto seen = [&](int cell) {
    // ScreenPointOf answers in the same units as Screen::Size, so dividing gives a share of the
    // width and height from 0 to 1. That is what the picture is asked with, whatever its size in
    // pixels.
    const Vec2 at = ScreenPointOf(picker->items[cell]->Owner()) / Screen::Size();
    return mirror.At(at.x, at.y);
  };
  // Yellow is tested as much red and green with little blue. Teal is tested by comparing the
  // channels with one another, green well above red and blue above red, so a darker or brighter
  // light does not upset it.
  EXPECT_TRUE(seen(2).r > 0.45f && seen(2).g > 0.35f && seen(2).b < 0.25f) << "yellow: " << fmt::format("{}", seen(2));
  EXPECT_TRUE(seen(4).g > seen(4).r + 0.1f && seen(4).b > seen(4).r) << "teal: " << fmt::format("{}", seen(4));
  ASSERT_TRUE(WalkTheKeysToward(
      at, kShop + Vec3(-3.2f, 0, 1.2f), [&] { return !pickerOpen(); }, 6))
      << "leaving the zone closes the picker";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// In the room, both pads seat their frogs, unless seated already, and ready them, so that the camera flies to the
/// board.
#define BOTH_READY_AT_THE_BOARD(one, two)                                                                       \
  if (!Seated(1)) Press(one, Control::Action1);                                                                 \
  if (!Seated(2)) Press(two, Control::Action1);                                                                 \
  ASSERT_TRUE(RunUntil([] { return Seated(1) && Seated(2); }, 5));                                              \
  RunSeconds(0.6);                                                                                              \
  Press(one, Control::Action1);                                                                                 \
  Press(two, Control::Action1);                                                                                 \
  ASSERT_TRUE(RunUntil([] { return RoomCamera()->currentState == SCENARIOS && !RoomCamera()->animating; }, 2)); \
  ASSERT_TRUE(WaitForText("Select Scenario", 1))

/// From the podium by pad 1's party menu, "Exit To Menu (RAGE QUIT)", back to the room with both players seated.
#define BACK_TO_THE_ROOM(one)                                              \
  Press(one, Control::Start);                                              \
  ASSERT_TRUE(WaitForText("Exit To Menu (RAGE QUIT)", 2));                 \
  Press(one, Control::DPadDown);                                           \
  Press(one, Control::Action1);                                            \
  RunSeconds(1);                                                           \
  WaitUntilLoaded();                                                       \
  ASSERT_EQ(zvSceneNavigator::ActiveSceneName(), "Character_Select_Core"); \
  ASSERT_TRUE(RunUntil([] { return Seated(1) && Seated(2); }, 5)) << "back in the room with both players seated"

/// From the room, both ready and the board's defaults kept: GO MATCH, on into the first round with both frogs there.
#define INTO_A_MATCH_OF_THE_DEFAULTS(one, two)                                            \
  BOTH_READY_AT_THE_BOARD(one, two);                                                      \
  for (int row = 0; row < 7; ++row) Press(one, Control::DPadDown); /* down to GO MATCH */ \
  Press(one, Control::Action1);                                                           \
  RunSeconds(1);                                                                          \
  WaitUntilLoaded();                                                                      \
  ASSERT_TRUE(RunUntil([] { return FrogOf(1) && FrogOf(2); }, 5))

TEST_F(Play, PartySettings) {
  zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, 2);
  TestPad one, two;
  EnterThePartyRoom(one);
  // This is a macro and not a function because a failed ASSERT returns from the function that it
  // stands in. Written out here it ends the test, whereas in a helper the test would run on with a
  // room that is not ready.
  BOTH_READY_AT_THE_BOARD(one, two);
  for (std::string_view row : {"SCENARIO", "LEVEL SELECT", "ROUNDS", "ITEM", "WEAPON VARIATIONS", "ONE SHOT KILLS",
                               "INFINITE AMMO", "GO MATCH"}) {
    EXPECT_TRUE(Sees(row)) << row;
  }
  // The order is the order of the focus. SCENARIO is row 0 and submit, the GO MATCH row, is row 7,
  // which is why the tests press down seven times to reach it.
  const List<std::string> all{"scenario", "map", "rounds", "item", "weapons", "instantkill", "infiniteammo", "submit"};
  ASSERT_EQ(FocusableRows(), all);
  // The focus starts on the scenario row, so the first press to the right changes it. The choice
  // is in the saved game mode at once, without GO MATCH, and the board's other rows follow it.
  Press(one, Control::DPadRight);
  EXPECT_EQ(zvSavedGameMode::scenario(), "crown_mode");
  EXPECT_EQ(FocusableRows(), List<std::string>{"scenario"}) << "the crown leaves only the scenario";
  EXPECT_FALSE(Sees("GO MATCH"));
  Picture("party_board_crown");
  Press(one, Control::DPadLeft);
  EXPECT_EQ(zvSavedGameMode::scenario(), "last_frog_standing");
  EXPECT_EQ(FocusableRows(), all) << "last frog standing brings all eight back, in order";

  Press(two, Control::Action2);
  EXPECT_TRUE(Seat(2)->CharacterIsReady()) << "B in a seat does nothing while the board takes input";
  EXPECT_EQ(RoomCamera()->currentState, SCENARIOS);

  // The mouse: a click on the switch's row turns one-shot kills on.
  ASSERT_FALSE(zvSavedGameMode::instantKill());
  Input::SetPointerCaptured(false);
  ClickText("ONE SHOT KILLS");
  RunFrames(2);
  EXPECT_TRUE(zvSavedGameMode::instantKill()) << "a click on the board reaches its rows";
  // The second click tries the switch in the other direction and also leaves one-shot kills off,
  // as they were found.
  ClickText("ONE SHOT KILLS");
  RunFrames(2);
  EXPECT_FALSE(zvSavedGameMode::instantKill());

  Press(one, Control::Start);
  RunSeconds(0.3);
  EXPECT_FALSE(Seated(1)) << "Menu leaves the seat";
  // Both conditions are needed: the state changes before the flight back is over, and a look at
  // the state alone would end the wait too early.
  EXPECT_TRUE(RunUntil([] { return RoomCamera()->currentState != SCENARIOS && !RoomCamera()->animating; }, 2))
      << "and the camera returns";
  EXPECT_FALSE(zvCharacterSelectionManager::SettingsActive());
}

TEST_F(Play, PartySettingsGoMatch) {
  zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, 2);
  TestPad one, two;
  EnterThePartyRoom(one);
  BOTH_READY_AT_THE_BOARD(one, two);
  // From row 0, seven steps reach row 7. The assertion after it makes sure that A presses GO MATCH
  // and does not change some other row.
  for (int row = 0; row < 7; ++row) Press(one, Control::DPadDown);
  ASSERT_EQ(ScenarioPage()->selectedElement, 7);
  Press(one, Control::Action1);
  EXPECT_EQ(Quality::Level(), 3) << "a match plays tier 2 at level 3";
  RunSeconds(1);
  WaitUntilLoaded();
  const std::string arena = zvSceneNavigator::ActiveSceneName();
  // The default level is not a fixed one, so either arena will do, but it must be the name of a
  // real scene.
  EXPECT_TRUE(arena == "Lab_windows95" || arena == "sewer_singleCrossRoom") << arena;
}

TEST_F(Play, PartyAlone) {
  TestPad one;
  EnterThePartyRoom(one);
  Press(one, Control::Action1);
  ASSERT_TRUE(RunUntil([] { return Seated(1); }, 2));
  Press(one, Control::Action1);
  ASSERT_TRUE(Seat(1)->CharacterIsReady());
  // Two seconds are longer than the 0.8 s that the camera needs to wait and fly with two players
  // ready, so a flight begun by mistake would be noticed.
  RunSeconds(2);
  EXPECT_EQ(RoomCamera()->currentState, CHOOSE) << "one player never reaches the board";
  EXPECT_TRUE(Sees("Jump To Join"));
  EXPECT_FALSE(zvCharacterSelectionManager::SettingsActive());
  // A short press of B would just take back the ready, as PartyRoom shows. Leaving for the title
  // takes a long hold, here 3 s.
  Hold(one, Control::Action2, 3);
  RunSeconds(1);
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "ZQ_Title_Screen") << "holding the join screen's back button";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Where a frog of each arena dies: a way in from its home, and the middle of the pit or the channel.
List<Vec3> WayToTheDrop(std::string_view arena) {
  // Each other name gets the sewer's way, so a further arena needs a case of its own here. The
  // points are walked in order: in the lab first to the side at x 11, then to the middle.
  if (arena == "Lab_windows95") return {{11, 0, -2}, {0, 0, 0}};
  return {{1.5f, 0, -4}, {1.5f, 0, 0}};
}

/// Where player n's frog stands, on its feet or limp.
Vec3 At(int player) { return FrogOf(player)->controllerManager()->activeController->GetCorePosition(); }

/// Pushes the pad's stick so that player n's frog walks toward `point` as its own camera shows the ground; answers
/// whether it is there, within `near` metres along the ground, and lets go of the stick then. A frog that is not
/// there (dead, or not yet back) does not move.
bool StepToward(TestPad& pad, int player, const Vec3& point, float near = 0.6f) {
  // Made to be called again each frame inside RunUntil, because the direction on the stick changes
  // as the frog moves and its camera turns. For a dead frog it answers false and leaves the stick
  // as it was, so callers test for death beside it and let the stick go themselves.
  const auto frog = FrogOf(player);
  if (!frog || frog->isDead()) return false;
  // Drops the height, so that a frog on a platform or on a slope is measured by its place on the
  // ground. The test against `near` that follows also keeps a zero length away from Normalized
  // below.
  const Vec3 to = (point - At(player)) * Vec3(1, 0, 1);
  if (Length(to) < near) {
    pad.PushLeftStick({0, 0});
    return true;
  }
  const auto camera = zvCameraManager::GetCameraComponentToPlayer(zvPlayerManagement::GetPlayers()[player - 1]);
  // Without a camera the view is taken to look north. The stick is then the way split into the
  // view's right and ahead: looking north, a point due east gives {1, 0}, and looking east the
  // same point gives {0, 1}. Both vectors have length 1, so the stick is pushed all the way.
  const Vec3 forward = camera ? camera->GetCameraTransform()->Forward() : Vec3(0, 0, 1);
  const Vec3 ahead = Normalized(Vec3(forward.x, 0, forward.z));
  const Vec3 right(ahead.z, 0, -ahead.x);
  const Vec3 way = Normalized(to);
  pad.PushLeftStick({Dot(way, right), Dot(way, ahead)});
  return false;
}

// Plays a full match of three rounds, with player 2 walking into the drop in each. Player 1
// therefore has three wins and player 2 none, which the places on the podium must show.
TEST_F(Play, PartyMatch) {
  TestPad one, two;
  EnterThePartyRoom(one);
  Press(one, Control::Action1);
  Press(two, Control::Action1);
  ASSERT_TRUE(RunUntil([] { return Seated(1) && Seated(2); }, 2));
  RunSeconds(0.6);
  Press(one, Control::DPadRight);
  // Read now because the plinths are gone once the match has loaded, and the first round still has
  // to compare the frog's clothes with it.
  const std::string chosen = CostumeItem(1, Seat(1)->costumeData->currentCostume);
  Press(one, Control::Action1);
  Press(two, Control::Action1);
  ASSERT_TRUE(RunUntil([] { return RoomCamera()->currentState == SCENARIOS && !RoomCamera()->animating; }, 2));
  // ROUNDS 3 stands; ITEM "party_hat", WEAPON VARIATIONS "bats".
  for (int row = 0; row < 3; ++row) Press(one, Control::DPadDown);
  // The focus is on row 3, the item. One more step down is row 4, the weapons, and the three after
  // the assertions lead to row 7, GO MATCH.
  Press(one, Control::DPadRight);
  Press(one, Control::DPadDown);
  Press(one, Control::DPadRight);
  ASSERT_EQ(zvSavedGameMode::item(), "party_hat");
  ASSERT_EQ(zvSavedGameMode::weapons(), "bats");
  ASSERT_EQ(zvSavedGameMode::rounds(), 3);
  for (int row = 0; row < 3; ++row) Press(one, Control::DPadDown);
  Press(one, Control::Action1);

  // Walks player 2's frog along `way` by its pad until it dies.
  const auto walkToTheDrop = [&](const List<Vec3>& way) {
    // A leg ends when the point is reached or the frog is dead, and after a death the remaining
    // legs end at once, since their condition holds already. A leg that takes more than 12 s
    // breaks off, and the wait for a death then decides.
    for (const Vec3& point : way) {
      if (!RunUntil([&] { return StepToward(two, 2, point) || !FrogOf(2) || FrogOf(2)->isDead(); }, 12)) break;
    }
    const bool died = RunUntil([] { return FrogOf(2) && FrogOf(2)->isDead(); }, 3);
    two.PushLeftStick({0, 0});
    return died;
  };

  // Each pass begins with a scene still loading, started by GO MATCH the first time and by the
  // winner's A after that. The press at the end of round 3 leads to the podium instead, so the
  // same wait follows the loop.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    RunSeconds(1);
    WaitUntilLoaded();
    const std::string arena = zvSceneNavigator::ActiveSceneName();
    ASSERT_TRUE(arena == "Lab_windows95" || arena == "sewer_singleCrossRoom") << "never \"random\": " << arena;
    EXPECT_EQ(zvSavedGameMode::currentRound(), round);
    ASSERT_TRUE(RunUntil([] { return FrogOf(1) && FrogOf(2); }, 5)) << "both frogs come back";
    RunSeconds(1);
    for (const auto& player : zvPlayerManagement::GetPlayers()) {
      EXPECT_FALSE(zvUIDisplay::IsUILayerOpen(player, "wasted_vsmode")) << "a new round shows no death of the last";
      EXPECT_FALSE(zvUIDisplay::IsUILayerOpen(player, "winner_vsmode"));
    }
    EXPECT_TRUE(FrogOf(1)->WRAPSAssembler()->HasItem("party_hat")) << "everyone wears the match's item";
    EXPECT_TRUE(FrogOf(2)->WRAPSAssembler()->HasItem("party_hat"));
    if (round == 1) {
      // A hat chosen on the plinth gives way to the match's hat; anything else stays on.
      const auto file = zvWRAPSManager::GetFileByAssetId(zvCreatureType::FROG, chosen);
      if (file && file->fileType != zvWRAPSFileType::Accessory) {
        EXPECT_TRUE(FrogOf(1)->WRAPSAssembler()->HasItem(chosen)) << "and the costume chosen on the plinth: " << chosen;
      }
      const auto weapons = Find("weapons");
      ASSERT_TRUE(weapons);
      EXPECT_TRUE(weapons->Find("bats")->IsActive()) << "bats lie out";
      EXPECT_FALSE(weapons->Find("pistols")->IsActive()) << "and no guns";
      EXPECT_FALSE(weapons->Find("all weapons")->IsActive());
      Picture(fmt::format("party_{}_round", arena));
      EXPECT_EQ(zvCameraManager::ActivePlayerCameraCount(), 2) << "a view for each player";
    }
    ASSERT_TRUE(walkToTheDrop(WayToTheDrop(arena))) << "pad 2 walks its frog in";
    const auto players = zvPlayerManagement::GetPlayers();
    ASSERT_TRUE(RunUntil([&] { return zvUIDisplay::IsUILayerOpen(players[1], "wasted_vsmode"); }, 3));
    ASSERT_TRUE(RunUntil([&] { return zvUIDisplay::IsUILayerOpen(players[0], "winner_vsmode"); }, 4))
        << "the winner is hailed once the last frog stands alone";
    EXPECT_TRUE(Sees("WINNER!"));
    // Both views share one screen, and WASTED rightly stands on the loser's half. Asking whether
    // the words are seen at all would not do, so each text is placed by the middle of its box,
    // left of the screen's centre being player 1's.
    for (const VisibleText& text : VisibleTexts()) {
      // Pad 1's half is the left one.
      if (text.pixels.Center().x < Screen::Size().x / 2) {
        EXPECT_NE(text.text, "WASTED") << "no death on the winner's";
      }
    }
    if (round == 1) Picture("party_round_won");
    Press(two, Control::Action1);
    EXPECT_TRUE(zvUIDisplay::IsUILayerOpen(players[1], "wasted_vsmode")) << "wasted cannot be skipped";
    RunSeconds(3);
    Press(one, Control::Action1);
  }
  RunSeconds(1);
  WaitUntilLoaded();
  ASSERT_EQ(zvSceneNavigator::ActiveSceneName(), "lab_podiumRoom_A_Core");
  ASSERT_TRUE(RunUntil([] { return FrogOf(1) && FrogOf(2); }, 5));
  RunSeconds(1);
  // The height is dropped, and the steps are told apart by x alone, 0 for the top and -1.6 for the
  // second. Since 0.6 is less than half of 1.6, a frog on the wrong step cannot pass.
  EXPECT_LT(Distance(At(1) * Vec3(1, 0, 1), Vec3(0, 0, 2)), 0.6f) << "three wins on the top step";
  EXPECT_LT(Distance(At(2) * Vec3(1, 0, 1), Vec3(-1.6f, 0, 2)), 0.6f) << "none on the second";
  const auto confetti = Find("confetti over the podium");
  ASSERT_TRUE(confetti);
  EXPECT_GT(confetti->Get<ParticleSystem>()->Particles().size(), 50u) << "confetti falls on the podium";
  Picture("party_podium");
  BACK_TO_THE_ROOM(one);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Play, AWinnerWhoFollowsTheLoserInStillGoesOnToTheNextRound) {
  TestPad one, two;
  EnterThePartyRoom(one);
  INTO_A_MATCH_OF_THE_DEFAULTS(one, two);
  RunSeconds(1);
  const std::string arena = zvSceneNavigator::ActiveSceneName();

  // Player n's frog walks by its pad along the way into the drop, until it dies.
  const auto walkIn = [&](TestPad& pad, int player) {
    for (const Vec3& point : WayToTheDrop(arena)) {
      if (!RunUntil([&] { return StepToward(pad, player, point) || !FrogOf(player) || FrogOf(player)->isDead(); },
                    12)) {
        break;
      }
    }
    const bool died = RunUntil([&] { return FrogOf(player) && FrogOf(player)->isDead(); }, 3);
    pad.PushLeftStick({0, 0});
    return died;
  };
  ASSERT_TRUE(walkIn(two, 2)) << "the loser walks in";
  const auto players = zvPlayerManagement::GetPlayers();
  // The winner has to be hailed before it sets off. If it died sooner, the two deaths might be
  // counted together, which is the case that the next test plays.
  ASSERT_TRUE(RunUntil([&] { return zvUIDisplay::IsUILayerOpen(players[0], "winner_vsmode"); }, 4));
  // The winner follows it in, and nobody presses anything: the round won goes on by itself, as it would with the
  // winner standing. A frog that came back into a round already won would take the winner's screen away for good.
  ASSERT_TRUE(walkIn(one, 1)) << "the winner walks in after it";
  // Nobody presses A here, unlike in PartyMatch, so the wait is long enough for the round to move
  // on by itself.
  EXPECT_TRUE(RunUntil([] { return zvSavedGameMode::currentRound() == 2; }, 25)) << "on to round 2";
  RunSeconds(1);
  WaitUntilLoaded();
  EXPECT_TRUE(RunUntil([] { return FrogOf(1) && FrogOf(2); }, 5)) << "both frogs come back for it";
  EXPECT_FALSE(Sees("Jump To Join"));
}

TEST_F(Play, TwoWhoFallTogetherBothComeBackAndTheRoundGoesOn) {
  TestPad one, two;
  EnterThePartyRoom(one);
  INTO_A_MATCH_OF_THE_DEFAULTS(one, two);
  const std::string arena = zvSceneNavigator::ActiveSceneName();
  // At once, both run side by side into the drop, within the first seconds of the round, which are counted together.
  one.Down(Control::LeftStickButton);
  two.Down(Control::LeftStickButton);
  for (const Vec3& point : WayToTheDrop(arena)) {
    // Turns the sewer's way round for player 1, so (1.5, 0, -4) becomes (1.5, 0, 4) and the two
    // come from opposite sides. In the lab player 1 instead takes the same way 0.8 m beside the
    // other, (11, 0, -1.2) next to (11, 0, -2).
    const Vec3 mirrored(point.x, 0, -point.z);
    (void)RunUntil(
        [&] {
          // Both answers are worked out before they are joined. Written as one condition, && would
          // skip the second StepToward while the first is false, and pad two's stick would not be
          // steered in those frames. A frog that arrives first stops and waits, which keeps their
          // falls close together.
          const bool first =
              StepToward(one, 1, arena == "Lab_windows95" ? point + Vec3(0, 0, 0.8f) : mirrored) || FrogOf(1)->isDead();
          const bool second = StepToward(two, 2, point) || FrogOf(2)->isDead();
          return first && second;
        },
        6);
  }
  one.Up(Control::LeftStickButton);
  two.Up(Control::LeftStickButton);
  one.PushLeftStick({0, 0});
  two.PushLeftStick({0, 0});
  const auto players = zvPlayerManagement::GetPlayers();
  ASSERT_TRUE(FrogOf(1)->isDead() && FrogOf(2)->isDead()) << "both fell in";
  ASSERT_FALSE(zvUIDisplay::IsUILayerOpen(players[0], "winner_vsmode") ||
               zvUIDisplay::IsUILayerOpen(players[1], "winner_vsmode"))
      << "counted together, neither is last";

  // Both come back on their feet, and the round goes on: the next to fall leaves the other the winner.
  const auto standing = [](int player) {
    // Asks for more than being alive: the frog must also be visible and on its feet, because
    // player 2 has to walk again straight after this.
    const auto frog = FrogOf(player);
    return frog && !frog->isDead() && !frog->isHidden() && !frog->isLimp();
  };
  ASSERT_TRUE(RunUntil([&] { return standing(1) && standing(2); }, 15)) << "both come back";
  EXPECT_FALSE(Sees("Jump To Join"));
  RunSeconds(1);
  for (const Vec3& point : WayToTheDrop(arena)) {
    if (!RunUntil([&] { return StepToward(two, 2, point) || FrogOf(2)->isDead(); }, 12)) break;
  }
  two.PushLeftStick({0, 0});
  EXPECT_TRUE(RunUntil([&] { return zvUIDisplay::IsUILayerOpen(players[0], "winner_vsmode"); }, 5))
      << "the round goes on to a winner";
}

// Plays the same duel twice, first with one-shot kills and then without. The first pass sets the
// level, rounds and weapons, and the second relies on the board having kept them, which the
// assertions on the saved game mode check.
TEST_F(Play, OneShotKills) {
  TestPad one, two;
  // Walks player n's frog by its pad through each point in turn; answers whether it reached the last.
  const auto walk = [&](TestPad& pad, int player, const List<Vec3>& points) {
    for (const Vec3& point : points) {
      if (!RunUntil([&] { return StepToward(pad, player, point); }, 10)) return false;
    }
    return true;
  };
  EnterThePartyRoom(one);
  for (const bool oneShot : {true, false}) {
    SCOPED_TRACE(oneShot ? "one shot kills" : "several shots");
    BOTH_READY_AT_THE_BOARD(one, two);
    if (oneShot) {
      // One round in the lab, with pistols only.
      Press(one, Control::DPadDown);
      // The presses go down the board row by row: right on row 1 for the level, left on row 2 for
      // the rounds, twice right on row 4 for the weapons. They end on row 5, ONE SHOT KILLS, where
      // the five steps of the other branch end too.
      Press(one, Control::DPadRight);
      Press(one, Control::DPadDown);
      Press(one, Control::DPadLeft);
      Press(one, Control::DPadDown);
      Press(one, Control::DPadDown);
      Press(one, Control::DPadRight);
      Press(one, Control::DPadRight);
      Press(one, Control::DPadDown);
    } else {
      for (int row = 0; row < 5; ++row) Press(one, Control::DPadDown);
    }
    ASSERT_EQ(zvSavedGameMode::map(), "Lab_windows95");
    ASSERT_EQ(zvSavedGameMode::rounds(), 1);
    ASSERT_EQ(zvSavedGameMode::weapons(), "pistols");
    // One press flips the switch. It goes from off to on in the first pass and, having been kept,
    // from on to off in the second, so in both it ends equal to oneShot. Two steps down then lead
    // from row 5 to GO MATCH.
    Press(one, Control::DPadRight);
    ASSERT_EQ(zvSavedGameMode::instantKill(), oneShot) << "ONE SHOT KILLS";
    Press(one, Control::DPadDown);
    Press(one, Control::DPadDown);
    Press(one, Control::Action1);
    RunSeconds(1);
    WaitUntilLoaded();
    ASSERT_EQ(zvSceneNavigator::ActiveSceneName(), "Lab_windows95");
    ASSERT_TRUE(RunUntil([] { return FrogOf(1) && FrogOf(2); }, 5));
    RunSeconds(1.5);

    // Pad 1 takes the pistol below its platform; pad 2 walks over from the far side.
    ASSERT_TRUE(walk(one, 1, {{-11, 0, 4.5f}, {-11, 0, 2.8f}, {-7, 0, 3.2f}, {-7, 0, 7.2f}}));
    // Stops as soon as something is in the hand, because Collect with a prop in the hand puts it
    // down again. The assertion below also guards carriedItems()[0], which the aim uses.
    for (int attempt = 0; attempt < 4 && FrogOf(1)->propManager()->handsEmpty(); ++attempt) {
      Press(one, Control::Action4);
      RunSeconds(0.8);
    }
    ASSERT_FALSE(FrogOf(1)->propManager()->handsEmpty()) << "Collect picks the pistol up";
    ASSERT_TRUE(walk(two, 2, {{11, 0, -5}, {11, 0, -2.5f}, {10.5f, 0, 5.5f}, {-3, 0, 7.5f}}));
    const Vec3 target = At(2);
    // The frogs stand about 4 m apart, so stopping within 3 m means about a metre of walking,
    // enough to turn pad one's frog toward the other without running into it.
    ASSERT_TRUE(RunUntil([&] { return StepToward(one, 1, target, 3); }, 5)) << "pad 1 turns toward the other frog";
    RunSeconds(0.8);

    // Aimed, a shot at a time, until the other frog falls.
    const Ref<zvAvatarEntity> shot = FrogOf(2)->avatarEntity();
    ASSERT_TRUE(shot);
    const float full = shot->health();
    one.Down(Control::LeftBumper);
    RunSeconds(0.6);
    const Ref<SceneObject> muzzle = FrogOf(1)->propManager()->carriedItems()[0]->Owner()->Find("muzzle");
    ASSERT_TRUE(muzzle);
    // Turns the view with the right stick until the barrel points at the other frog, standing or lying, as a player
    // watches it do.
    const auto stick = [](float degrees) {
      // The push grows with the error but stays between 0.25 and 0.6, with the sign of the error:
      // 9 degrees give 0.3, 3 would give 0.1 and are raised to 0.25, and -45 gives -0.6. The floor
      // keeps the view moving near the end, and the cap keeps it from swinging past.
      return std::copysign(std::clamp(std::abs(degrees) / 30, 0.25f, 0.6f), degrees);
    };
    const auto aim = [&] {
      return RunUntil(
          [&] {
            const Vec3 to = Normalized(At(2) - muzzle->Position());
            const Vec3 ahead = muzzle->Forward();
            // The error is split into two angles, one for each axis of the stick. `side` is
            // measured flat on the ground about the up axis, and `up` is the difference of the two
            // slopes. The clamps keep rounding from taking a height beyond 1, where asin has no
            // answer.
            const float side = SignedAngle(ahead * Vec3(1, 0, 1), to * Vec3(1, 0, 1), kUp);
            const float up =
                glm::degrees(std::asin(std::clamp(to.y, -1.0f, 1.0f)) - std::asin(std::clamp(ahead.y, -1.0f, 1.0f)));
            if (std::abs(side) < 3 && std::abs(up) < 3) {
              one.PushRightStick({0, 0});
              return true;
            }
            // An axis that is already within 3 degrees is let go while the other still turns, so
            // the finished one is not pushed off the mark again.
            one.PushRightStick({std::abs(side) < 3 ? 0 : stick(side), std::abs(up) < 3 ? 0 : stick(up)});
            return false;
          },
          4);
    };
    // With one-shot kills a round kills; without, three rounds that strike leave the frog standing, hurt.
    int hits = 0;
    // With one-shot kills up to six shots are allowed, since a miss is no failure, and the count
    // of hits must still be 1. Without them exactly three are fired, and all three have to strike.
    for (int round = 0; round < (oneShot ? 6 : 3) && !FrogOf(2)->isDead(); ++round) {
      ASSERT_TRUE(aim()) << "the pistol points at the other frog";
      const float before = shot->health();
      Press(one, Control::RightTrigger);
      RunSeconds(0.6);
      if (round == 0) Picture(oneShot ? "party_one_shot" : "party_first_shot");
      if (shot->health() < before || FrogOf(2)->isDead()) ++hits;
    }
    one.Up(Control::LeftBumper);
    // This is the last pass and nobody has died, so there is no winner to wait for and the way
    // over the podium is skipped.
    if (!oneShot) {
      EXPECT_EQ(hits, 3) << "each round strikes";
      EXPECT_FALSE(FrogOf(2)->isDead()) << "and it takes more than three";
      EXPECT_LT(shot->health(), full);
      break;
    }
    ASSERT_TRUE(FrogOf(2)->isDead());
    EXPECT_EQ(hits, 1) << "one round kills";

    // Round over: on to the podium, and from its menu back to the room.
    const auto players = zvPlayerManagement::GetPlayers();
    ASSERT_TRUE(RunUntil([&] { return zvUIDisplay::IsUILayerOpen(players[0], "winner_vsmode"); }, 5));
    RunSeconds(3);
    Press(one, Control::Action1);
    RunSeconds(1);
    WaitUntilLoaded();
    ASSERT_EQ(zvSceneNavigator::ActiveSceneName(), "lab_podiumRoom_A_Core");
    ASSERT_TRUE(RunUntil([] { return FrogOf(1) && FrogOf(2); }, 5));
    BACK_TO_THE_ROOM(one);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Play, PartyModeOnAWideAMiddlingAndATallScreen) {
  // Each picture of party mode, in each shape of screen: no text cut by a clip or the screen's edge.
  const auto look = [&](std::string_view name, int width) {
    RunFrames(2);
    const Picture picture(fmt::format("party_screen_{}_{}", name, width));
    for (const VisibleText& text : VisibleTexts()) EXPECT_FALSE(text.isCut) << name << ": " << text.text;
  };
  bool first = true;
  for (const auto& [width, height] : {std::pair(1280, 720), {800, 480}, {720, 1280}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    // std::exchange hands back the old value and stores false, so the first pass skips the restart
    // and the two later ones do it. The pads live inside the loop and are gone by then, and the
    // new size is set before the room is entered.
    if (!std::exchange(first, false)) Restart();  // the room empty again
    Screen::SetResolution(width, height, false);
    TestPad one, two;
    EnterThePartyRoom(one);
    look("room_empty", width);
    if (!Seated(1)) Press(one, Control::Action1);  // the players of the last run may come back seated
    ASSERT_TRUE(RunUntil([] { return Seated(1); }, 5));
    RunSeconds(0.6);
    look("room_one_seated", width);
    if (!Seated(2)) Press(two, Control::Action1);
    ASSERT_TRUE(RunUntil([] { return Seated(2); }, 5));
    RunSeconds(1);
    EXPECT_EQ(RoomCamera()->currentState, CHOOSE);
    look("room_choose", width);
    Press(one, Control::Action1);
    RunSeconds(0.4);
    look("room_one_ready", width);
    Press(two, Control::Action1);
    ASSERT_TRUE(RunUntil([] { return RoomCamera()->currentState == SCENARIOS && !RoomCamera()->animating; }, 3));
    ASSERT_TRUE(WaitForText("Select Scenario", 1));
    look("board", width);
    // One round, so that the podium comes after it.
    Press(one, Control::DPadDown);
    Press(one, Control::DPadDown);
    // The rounds chosen in an earlier pass may still be saved, in which case no step is needed.
    // From row 2, the five steps after the check reach GO MATCH at row 7.
    for (int step = 0; step < 3 && zvSavedGameMode::rounds() != 1; ++step) Press(one, Control::DPadLeft);
    ASSERT_EQ(zvSavedGameMode::rounds(), 1);
    for (int row = 0; row < 5; ++row) Press(one, Control::DPadDown);
    Press(one, Control::Action1);
    RunSeconds(1);
    WaitUntilLoaded();
    ASSERT_TRUE(RunUntil([] { return FrogOf(1) && FrogOf(2); }, 5));
    RunSeconds(1);
    const std::string arena = zvSceneNavigator::ActiveSceneName();
    look(arena, width);
    for (const Vec3& point : WayToTheDrop(arena)) {
      if (!RunUntil([&] { return StepToward(two, 2, point) || FrogOf(2)->isDead(); }, 12)) break;
    }
    two.PushLeftStick({0, 0});
    const auto players = zvPlayerManagement::GetPlayers();
    ASSERT_TRUE(RunUntil([&] { return zvUIDisplay::IsUILayerOpen(players[0], "winner_vsmode"); }, 5));
    look("round_won", width);
    RunSeconds(3);
    Press(one, Control::Action1);
    RunSeconds(1);
    WaitUntilLoaded();
    ASSERT_EQ(zvSceneNavigator::ActiveSceneName(), "lab_podiumRoom_A_Core");
    RunSeconds(2);
    look("podium", width);
    BACK_TO_THE_ROOM(one);
  }
}

TEST_F(Play, EachPartySceneLooksWithinTheBudgetOfAView) {
  // From where the frogs come in, over the middle, and across the arena from its side.
  zvSaveSystem::SetPlatformDefaults();
  // The two views from the starts face each other across the middle: from z 12 turned 180 degrees
  // and from z -12 turned 0, both at 1.7 m. The third has to suit the shape of the arena, so it
  // comes with the name.
  for (const auto& [arena, side] : {std::pair("Lab_windows95", Viewpoint{"from_a_corner", {-10, 3, 10}, 135, 15}),
                                    {"sewer_singleCrossRoom", Viewpoint{"from_the_west_arm", {-10, 2, 0}, 90}}}) {
    SCOPED_TRACE(arena);
    EnterScene(arena);
    const Viewpoint views[] = {
        {"from_the_north_start", {0, 1.7f, 12}, 180}, {"from_the_south_start", {0, 1.7f, -12}, 0}, side};
    LookWithinTheBudget(arena, views);
  }
  EnterScene("Character_Select_Core");
  const Viewpoint room[] = {{"before_the_plinths", {0, 1.7f, 8}, 180}};
  LookWithinTheBudget("party_room", room);
  EnterScene("lab_podiumRoom_A_Core");
  const Viewpoint podium[] = {{"before_the_steps", {0, 1.7f, 8}, 180}};
  LookWithinTheBudget("podium", podium);
}

}  // namespace
}  // namespace game
