#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/render/renderer.h"
#include "game/activities/town/voza_roza.h"
#include "game/activities/trophy_manager.h"
#include "game/phone/map/map_page.h"
#include "game/phone/map/world_map.h"
#include "game/phone/v_os.h"
#include "game/players/player_management.h"
#include "game/props/carried/carried_tools.h"
#include "game/props/prop_item.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "play/on_foot_in_town.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

using Profiles = zvSaveDataManager;

/// A player at the keys with the green frog in the town, on a save that the test prepares before the game starts.
class TownLife : public OnFootInTown {
 protected:
  static constexpr Vec3 kLane{-34, 0.05f, -137};    ///< North of Voza Roza's door.
  static constexpr Vec3 kCounter{-34, 0, -140.6f};  ///< Where the counter's trigger opens the phone.

  /// Enters the town once, lets `prepare` write the save, and starts the game again on it with the frog at `at`.
  void StartOn(const std::function<void()>& prepare, const Vec3& at, float yaw = 0, std::optional<DateTime> date = {}) {
    EnterTown();
    prepare();
    Restart();
    if (date) Clock::SetDate(*date);
    Join(at, AngleAxis(yaw, kUp));
  }
  static Ref<zvPlayer> Player() { return zvPlayerManagement::GetPlayers()[0]; }
  static bool PhoneOpen() { return zvUIDisplay::IsPhoneOpen(Player()); }
  static int Credits() { return Profiles::GetInteger(Profiles::VOZAROZA, "vozarozarewardpoints"); }
  static bool Showing(std::string_view text) {
    for (const auto& shown : VisibleTexts())
      if (shown.text.find(text) != std::string::npos) return true;
    return false;
  }
  /// Steps the phone's selection down `rows` and presses Return.
  void ChooseRow(int rows) {
    for (int row = 0; row < rows; ++row) {
      Press(Key::DownArrow);
      RunSeconds(0.35);
    }
    Press(Key::Return);
    RunSeconds(0.6);
  }
  static List<Ref<zvInteraction::zvPowerUpObject>> Cups() { return FindAllInScenes<zvInteraction::zvPowerUpObject>(); }
  /// The trophy of that cabinet and number that still lies in the world.
  static Ref<zvTrophyCollectable> Trophy(std::string_view cabinet, int number) {
    for (const auto& trophy : FindAllInScenes<zvTrophyCollectable>())
      if (trophy->cabinet == cabinet && trophy->trophyId == number && !trophy->Owner()->IsDoomed()) return trophy;
    return nullptr;
  }
  static Ref<zvTrophyCollection> Cabinet(std::string_view cabinet) {
    for (const auto& each : FindAllInScenes<zvTrophyCollection>())
      if (each->cabinet == cabinet) return each;
    return nullptr;
  }
  bool Holding(const Ref<SceneObject>& thing) const {
    const auto prop = thing ? thing->Get<zvPropItem>() : nullptr;
    return prop && prop->IsHeld();
  }
  static Ref<zvvOS> Phone() {
    const auto layer = zvUICameraManager::PlayerUICamera(Player())->GetUILayer("phone");
    return layer ? layer->Get<zvvOS>() : nullptr;
  }
  static Ref<zvOSMapPagePageRenderer> MapPage() {
    const auto phone = Phone();
    if (!phone || !phone->activeApplications) return nullptr;
    for (const auto& profile : *phone->activeApplications)
      if (profile->id == "vmaps" && profile->appObject) return profile->appObject->Get<zvOSMapPagePageRenderer>();
    return nullptr;
  }
  /// The tiles that the map page shows revealed.
  static int Revealed(const Ref<zvOSMapPagePageRenderer>& page) {
    int shown = 0;
    for (const auto& [code, tile] : page->mapEntries)
      if (tile.mapImage && tile.mapImage->GetSprite() && tile.mapImage->GetSprite() != page->emptyMapSprite) ++shown;
    return shown;
  }
  /// Walks to the thing and lifts it by E.
  bool Lift(const Ref<SceneObject>& thing) {
    if (!WalkTo(thing->Position(), 0.9f)) return false;
    for (int attempt = 0; attempt < 4 && !Holding(thing); ++attempt) {
      Press(Key::E);
      RunSeconds(0.8);
    }
    return Holding(thing);
  }
  /// Carries what it holds by the keys along the points, into the cabinet's trigger at the last.
  bool CarryBy(std::initializer_list<Vec3> points) {
    for (const Vec3& point : points)
      if (!WalkTo(point, 0.5f)) return false;
    return true;
  }
};

TEST_F(TownLife, CoffeeShop) {
  StartOn(
      [] {
        Profiles::SetInteger(18, Profiles::VOZAROZA, "vozarozarewardpoints");
        Profiles::SetString("BARREL", Profiles::VOZAROZA, "fmactivitytype");
        Profiles::SetString("RED", Profiles::VOZAROZA, "fmactivityparam");
        Profiles::SetInteger(12, Profiles::VOZAROZA, "fmactivitycollectionTarget");
        Profiles::SetInteger(11, Profiles::VOZAROZA, "fmactivitycollected");
        Profiles::SetInteger(12, Profiles::VOZAROZA, "fmactivityreward");
      },
      kLane, 180);
  const int cupsBefore = Cups().Count();

  // At the counter the phone opens on the drinks.
  ASSERT_TRUE(WalkTo(kCounter, 0.5f));
  ASSERT_TRUE(RunUntil([] { return PhoneOpen(); }, 3)) << "the counter opens the phone";
  ASSERT_TRUE(WaitForText("Darur"));
  Picture("coffee_store_page");
  for (int row = 0; row < 8; ++row) {  // Down to the ninth drink, which scrolls into view.
    Press(Key::DownArrow);
    RunSeconds(0.35);
  }
  ASSERT_TRUE(WaitForText("Frog Mocha"));
  Press(Key::Return);
  RunSeconds(0.6);
  EXPECT_EQ(Credits(), 0) << "18 credits buy the mocha exactly";
  ASSERT_TRUE(RunUntil([&] { return Cups().Count() == cupsBefore + 1; }, 2)) << "a cup on the counter";

  Press(Key::Return);
  RunSeconds(0.6);
  EXPECT_TRUE(WaitForText("Not enough credits for that drink.")) << DescribeScreen();
  EXPECT_EQ(Cups().Count(), cupsBefore + 1);
  Press(Key::Return);  // OK
  RunSeconds(0.5);
  Press(Key::Escape);
  RunSeconds(0.8);
  ASSERT_FALSE(PhoneOpen());

  // The task's own page, from the home screen.
  Press(Key::Escape);
  RunSeconds(0.8);
  ASSERT_TRUE(PhoneOpen());
  ClickText("Voza Roza");
  RunSeconds(0.8);
  ASSERT_TRUE(WaitForText("92% Complete")) << DescribeScreen();
  Picture("coffee_task_page");
  ClickText("Collect Reward");
  RunSeconds(0.6);
  EXPECT_TRUE(WaitForText("The challenge is not complete yet.")) << DescribeScreen();
  Press(Key::Return);
  RunSeconds(0.4);
  Press(Key::Escape);
  RunSeconds(0.4);
  Press(Key::Escape);
  RunSeconds(0.8);

  // One red barrel short: a shot barrel, west of the skip, completes the task.
  StartOn([] {}, {-44, 0.05f, -1.2f}, 270);
  EXPECT_EQ(Credits(), 0);
  const Ref<SceneObject> barrel = World::Get().FindByName("red barrels")->Child(1);
  const Vec3 ahead = FrogAt() + ProjectOnPlane(frog->targetTransform()->Forward(), kUp) * 0.9f;
  const auto rifle =
      Spawn(fmt::format(R"({{"template": "weapons/rifle", "position": [{}, 0.2, {}]}})", ahead.x, ahead.z))
          ->Get<zvPropItem>();
  RunSeconds(1);
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(rifle->fixing) << "the rifle in the hands";
  for (int round = 0; round < 4 && barrel && barrel->IsActive(); ++round) {
    ASSERT_TRUE(AimAt(barrel->Position()));
    Fire();
    RunSeconds(0.5);
  }
  StopAiming();
  ASSERT_FALSE(barrel && barrel->IsActive()) << "the barrel went off";
  EXPECT_EQ(zvVozaRozaRewardActivity::GetActivityString(), "100% Complete|Destroy red Barrels!");

  Press(Key::Escape);
  RunSeconds(0.8);
  ClickText("Voza Roza");
  RunSeconds(0.8);
  ASSERT_TRUE(WaitForText("100% Complete")) << DescribeScreen();
  ClickText("Collect Reward");
  RunSeconds(0.8);
  EXPECT_TRUE(WaitForText("Your credits are in.")) << DescribeScreen();
  EXPECT_GE(Credits(), 10);
  EXPECT_LE(Credits(), 14);
  EXPECT_EQ(Profiles::GetInteger(Profiles::VOZAROZA, "fmactivitycollected"), 0) << "a new task is drawn";
}

TEST_F(TownLife, TheCastleStandsThreeDaysFromItsHire) {
  StartOn([] { Profiles::SetInteger(150, Profiles::VOZAROZA, "vozarozarewardpoints"); }, kLane, 180,
          DateTime{2041, 3, 15});
  const Ref<SceneObject> castle = World::Get().FindByName("voza roza castle");
  ASSERT_TRUE(castle);
  EXPECT_FALSE(castle->Child(0)->IsActiveSelf()) << "not hired";
  Press(Key::Escape);
  RunSeconds(0.8);
  ClickText("Voza Roza");
  RunSeconds(0.8);
  ClickText("Bouncy Castle");
  RunSeconds(0.6);
  EXPECT_EQ(Credits(), 0);
  EXPECT_TRUE(castle->Child(0)->IsActiveSelf()) << "up at once";
  for (const auto& [day, up] : {std::pair{17, true}, std::pair{18, false}}) {
    Restart();
    Clock::SetDate({2041, 3, day});
    EnterTown();
    const Ref<SceneObject> again = World::Get().FindByName("voza roza castle");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Child(0)->IsActiveSelf(), up) << day << " March";
  }
}

TEST_F(TownLife, Trophies) {
  StartOn([] {}, {-74, 0.05f, -103.5f}, 180);
  const auto cabinet = Cabinet("default");
  ASSERT_TRUE(cabinet);
  for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(cabinet->displaySlots[slot]->IsEnabled()) << slot;
  const auto fountain = Trophy("default", 3);
  ASSERT_TRUE(fountain);
  const auto copy = Spawn(R"({"template": "townlife/trophy", "position": [-70, 0.3, -119],
      "set": {"zvActivities.zvTrophyCollectable": {"trophyId": 3}}})");
  RunSeconds(0.5);
  ASSERT_TRUE(Lift(fountain->Owner())) << "E lifts the trophy";

  // Carried to the case, into its trigger.
  ASSERT_TRUE(CarryBy({{-67, 0, -117}, {-64, 0, -122}}));
  ASSERT_TRUE(RunUntil([&] { return cabinet->displaySlots[3]->IsEnabled(); }, 2)) << "slot 3 lights";
  const Ref<SceneObject> shown = Find("awardedpoints_obj");
  EXPECT_TRUE(shown) << "the trophy's text floats";
  EXPECT_TRUE(Find("object_particle")) << "a puff";
  Picture("trophy_cabinet");
  RunSeconds(1);
  EXPECT_FALSE(fountain) << "the trophy is taken";
  EXPECT_TRUE(zvTrophyManager::IsTrophyCollected("default_3"));

  // A second trophy of the same number, found before the first was brought, changes nothing when it is carried in.
  ASSERT_TRUE(Lift(copy));
  ASSERT_TRUE(CarryBy({{-67, 0, -119.5f}, {-64, 0, -122}}));
  RunSeconds(1.5);
  EXPECT_TRUE(copy && copy->IsActive() && Holding(copy)) << "it stays in the frog's hands";
  EXPECT_FALSE(Find("awardedpoints_obj") && Find("awardedpoints_obj") != shown) << "no second award";
  EXPECT_EQ(zvTrophyManager::ReadSavedTrophies().Count(), 1);

  // After a restart the slot is lit and the trophy gone; five recorded, the sixth opens the back room.
  StartOn(
      [] {
        for (const char* id : {"default_0", "default_1", "default_2", "default_4"})
          Profiles::AddToArrayList(id, Profiles::KEYS, "trophies");
      },
      {-76, 0.05f, -115.5f}, 180);
  const auto again = Cabinet("default");
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->displaySlots[3]->IsEnabled());
  EXPECT_FALSE(Trophy("default", 3));
  EXPECT_FALSE(Find("back room")) << "the golden frog waits for the sixth";
  const auto last = Trophy("default", 5);
  ASSERT_TRUE(last);
  ASSERT_TRUE(Lift(last->Owner()));
  ASSERT_TRUE(CarryBy({{-70, 0, -120}, {-64, 0, -122}}));
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Find("back room")); }, 2))
      << "the sixth brings out the golden frog";
}

TEST_F(TownLife, MapPage) {
  // Ten zones of the town discovered on an earlier visit; the frog stands at the foot of the north mast.
  StartOn(
      [] {
        for (int column = 5; column < 10; ++column)
          for (int row = 7; row < 9; ++row)
            Profiles::AddToArrayList(fmt::format("{}_{}", column, row), Profiles::MAP, "activeZones");
      },
      {26.5f, 0.05f, 110}, 0);
  const auto map = zvWorldMapObject::GetInstance();
  ASSERT_TRUE(map);
  const std::string here = map->GetMapCode(FrogAt());
  EXPECT_TRUE(map->GetActiveZones()->Contains(here)) << "the zone the frog stands in is discovered at once";
  EXPECT_NEAR(map->GetSignalStrength(FrogAt()), 1, 0.01f);

  Press(Key::Escape);
  RunSeconds(0.8);
  ClickText("Map");
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MapPage()); }, 2));
  const auto page = MapPage();
  EXPECT_EQ(page->mapEntries.Count(), 256) << "16 by 16 tiles";
  // Tiles come one every 0.05 s at full signal.
  const int first = Revealed(page);
  RunSeconds(0.3);
  const int later = Revealed(page);
  EXPECT_GE(later - first, 4);
  EXPECT_LE(later - first, 7);
  RunSeconds(0.5);
  EXPECT_EQ(Revealed(page), 11) << "the ten zones and the mast's own";
  Picture("map_page");

  // The arrows scroll ten a frame, within the map.
  const float width = Phone()->GetScreenWidth();
  const float height = Phone()->GetScreenHeight();
  const float startX = page->offsetPageScrollX;
  KeyDown(Key::RightArrow);
  RunFrames(3);
  EXPECT_NEAR(page->offsetPageScrollX, std::max(startX - 30, width - 4096), 10.5f);
  RunSeconds(8);
  KeyUp(Key::RightArrow);
  EXPECT_EQ(page->offsetPageScrollX, width - 4096);
  KeyDown(Key::DownArrow);
  RunSeconds(8);
  KeyUp(Key::DownArrow);
  EXPECT_EQ(page->offsetPageScrollY, 4096 - (height - 80));
  KeyDown(Key::UpArrow);
  RunSeconds(8);
  KeyUp(Key::UpArrow);
  EXPECT_EQ(page->offsetPageScrollY, 90);
  // Submit centres on the frog again.
  Press(Key::Return);
  RunFrames(2);
  const Vec2 unit = map->GetUnitLocation(FrogAt());
  EXPECT_NEAR(page->offsetPageScrollX, width * 0.5f - unit.x * 4096, 12);
  EXPECT_NEAR(page->offsetPageScrollY, unit.y * 4096 - height * 0.5f - 150, 12);
  Press(Key::Escape);
  RunSeconds(0.5);
  Press(Key::Escape);
  RunSeconds(0.8);

  // After a restart the zone is still known; in the far woods no mast reaches.
  StartOn([] {}, {100, 0.05f, 45}, 0);
  EXPECT_TRUE(zvWorldMapObject::GetInstance()->GetActiveZones()->Contains(here));
  Press(Key::Escape);
  RunSeconds(0.8);
  ClickText("Map");
  RunSeconds(0.3);
  EXPECT_FALSE(Showing("There is no signal here.")) << "not before half a second";
  ASSERT_TRUE(WaitForText("There is no signal here.", 2));
  const auto lost = MapPage();
  ASSERT_TRUE(lost && lost->outOfRange);
  Press(Key::Return);  // OK
  RunSeconds(0.4);
  const float x = lost->offsetPageScrollX;
  KeyDown(Key::LeftArrow);
  RunSeconds(0.5);
  KeyUp(Key::LeftArrow);
  EXPECT_EQ(lost->offsetPageScrollX, x) << "the keys do nothing without signal";
}

}  // namespace
}  // namespace game
