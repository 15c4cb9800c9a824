#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/renderer.h"
#include "game/activities/town/scp_collection.h"
#include "game/activities/town/skip_sensor.h"
#include "game/activities/town/voza_roza.h"
#include "game/activities/trophy_manager.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/effects/points_awarded.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/sound/play_sound_random.h"
#include "game/phone/map/map_page.h"
#include "game/phone/map/world_map.h"
#include "game/phone/sprite_collection.h"
#include "game/phone/v_os.h"
#include "game/phone/widgets/variable_displays.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/carried/carried_tools.h"
#include "game/props/carried/collectable.h"
#include "game/props/prop_item.h"
#include "game/save/collectables/collectable_cats.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/save/collectables/collectable_repository_count.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/save/saved_information.h"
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
  static constexpr Vec3 kLane{-3.5f, 0.05f, -157.6f};  ///< Across the street from Voza Roza's door.
  static constexpr Vec3 kCounter{-7.4f, 0, -157.6f};   ///< Where the counter's trigger opens the phone.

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
  /// Back out of the phone by Escape, a page at a time, until it is put away.
  void LeaveThePhone() {
    for (int press = 0; press < 3 && PhoneOpen(); ++press) {
      Press(Key::Escape);
      RunSeconds(0.6);
    }
  }
  /// The trophy icons that the phone's inbox lists, opened from the home screen and closed again.
  int TrophiesListed() {
    Press(Key::Escape);
    RunSeconds(0.8);
    ClickText("Inbox");
    RunSeconds(0.8);
    Picture("phone_inbox_trophies");
    const auto icons = Load<zvSpriteCollection>("icons/TrophiesIcons");
    int listed = 0;
    if (Phone() && icons) {
      for (const auto& image : Phone()->Owner()->GetAllInChildren<Image>())
        if (image->GetSprite() && image->GetSprite() == icons->GetSprite("trophy_1")) ++listed;
    }
    LeaveThePhone();
    return listed;
  }
  /// The width of the inbox's points bar as a share of the full bar, opened from the home screen and closed again.
  float PointsBarShown() {
    Press(Key::Escape);
    RunSeconds(0.8);
    ClickText("Inbox");
    RunSeconds(0.8);
    float shown = -1;
    if (Phone()) {
      for (const auto& bar : Phone()->Owner()->GetAllInChildren<zvOSVariableBar>())
        if (bar->displayRect) shown = bar->displayRect->Owner()->LocalScale().x;
    }
    LeaveThePhone();
    return shown;
  }
  /// The tiles that the map page shows revealed.
  static int Revealed(const Ref<zvOSMapPagePageRenderer>& page) {
    int shown = 0;
    for (const auto& [code, tile] : page->mapEntries)
      if (tile.mapImage && tile.mapImage->GetSprite() && tile.mapImage->GetSprite() != page->emptyMapSprite) ++shown;
    return shown;
  }
  /// Walks to the thing and lifts it by E. A frog that has come so close that the thing lies at its feet rather than
  /// before it steps back two metres and comes up to it again.
  bool Lift(const Ref<SceneObject>& thing) {
    for (int approach = 0; approach < 2; ++approach) {
      if (approach > 0) {
        const Vec3 away = ProjectOnPlane(FrogAt() - thing->Position(), kUp);
        const Vec3 back = thing->Position() + (LengthSquared(away) > 0.01f ? Normalized(away) : kRight) * 2.5f;
        if (!WalkTo(back, 0.5f)) return false;
      }
      if (!WalkTo(thing->Position(), 0.9f)) return false;
      for (int attempt = 0; attempt < 4 && !Holding(thing); ++attempt) {
        Press(Key::E);
        RunSeconds(0.8);
      }
      if (Holding(thing)) return true;
    }
    return false;
  }
  /// Walks up to the first of those lying close together and lifts by E whichever of them the frog reaches for; from
  /// two metres off once more if the frog came so close that none lies before it.
  Ref<SceneObject> LiftOneOf(const List<Ref<zvInteraction::zvCollectable>>& things) {
    if (things.IsEmpty()) return nullptr;
    const Vec3 first = things[0]->Owner()->Position();
    for (int approach = 0; approach < 2; ++approach) {
      if (approach > 0) {
        const Vec3 away = ProjectOnPlane(FrogAt() - first, kUp);
        if (!WalkTo(first + (LengthSquared(away) > 0.01f ? Normalized(away) : kRight) * 2.5f, 0.5f)) return nullptr;
      }
      // A walking frog runs on some way after it lets go of the keys.
      if (!WalkTo(first, approach == 0 ? 1.6f : 2)) return nullptr;
      Press(Key::E);
      Ref<SceneObject> held;
      static_cast<void>(RunUntil(
          [&] {
            for (const auto& thing : things)
              if (thing && Holding(thing->Owner())) held = thing->Owner();
            return static_cast<bool>(held);
          },
          2.5));
      if (held) return held;
    }
    return nullptr;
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
      kLane, 270);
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
  StartOn([] { Profiles::SetInteger(150, Profiles::VOZAROZA, "vozarozarewardpoints"); }, kLane, 0,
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
  // The sounds that have been played, each kept by the sound manager once it has played.
  const auto played = [](std::string_view clip) {
    int count = 0;
    for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>(Inactive::Include))
      count += source->clip && source->clip->Name() == clip;
    return count;
  };
  ASSERT_EQ(played("confirm"), 0);

  // Carried to the case, into its trigger.
  ASSERT_TRUE(CarryBy({{-67, 0, -117}, {-64, 0, -122}}));
  ASSERT_TRUE(RunUntil([&] { return cabinet->displaySlots[3]->IsEnabled(); }, 2)) << "slot 3 lights";
  const Ref<SceneObject> shown = Find("awardedpoints_obj");
  EXPECT_TRUE(shown) << "the trophy's text floats";
  EXPECT_TRUE(Find("object_particle")) << "a puff";
  EXPECT_EQ(played("confirm"), 1) << "and the cabinet's sound";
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
  EXPECT_EQ(TrophiesListed(), 5) << "the phone lists the five recorded, the one brought in among them";
  ASSERT_FALSE(PhoneOpen());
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
  const auto shows = [&](std::string_view icon) {
    if (!page->displayIcons) return false;
    for (const auto& [id, drawn] : *page->displayIcons)
      if (drawn.iconId == icon && drawn.displayImage && drawn.displayImage->Owner()->IsActive()) return true;
    return false;
  };
  EXPECT_TRUE(shows("frog")) << "the frog's own icon";
  EXPECT_TRUE(shows("car")) << "the cars parked in the middle of town";
  EXPECT_TRUE(shows("mast"));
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
  // The map left at once for the tips raises no alert over them.
  Press(Key::Escape);
  RunSeconds(0.8);
  ClickText("Map");
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MapPage()); }, 0.3));
  Press(Key::Escape);
  RunSeconds(0.2);
  ASSERT_FALSE(PhoneOpen());
  Press(Key::Escape);
  RunSeconds(0.8);
  ClickText("Tips");
  RunSeconds(1.5);
  EXPECT_TRUE(Showing("What to do next")) << DescribeScreen();
  EXPECT_TRUE(MapPage()) << "the map is kept";
  EXPECT_FALSE(Showing("There is no signal here.")) << "asleep behind the tips";
  LeaveThePhone();
  ASSERT_FALSE(PhoneOpen());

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

TEST_F(TownLife, Skip) {
  StartOn([] {}, {-36, 0.05f, -17}, 0);
  const auto skip = FindInScenes<zvSkipTriggerSensor>();
  ASSERT_TRUE(skip) << "the skip comes into the world with the frog beside it";
  EXPECT_EQ(skip->totalTvs, 8);
  for (const auto& tv : skip->tvs) EXPECT_FALSE(tv->IsActiveSelf()) << "hidden until the pad";
  EXPECT_EQ(skip->inGameAmount->GetText(), "...");
  ASSERT_EQ(skip->revealObject.Count(), 1);
  const Ref<SceneObject> sofa = skip->revealObject[0];
  EXPECT_FALSE(sofa->IsActiveSelf()) << "the reward waits";
  ASSERT_TRUE(WalkTo({-36, 0, -13.2f}, 0.4f));
  ASSERT_TRUE(RunUntil([&] { return skip->activated; }, 2)) << "the pad starts the game";
  for (const auto& tv : skip->tvs) EXPECT_TRUE(tv->IsActiveSelf());
  EXPECT_EQ(skip->inGameAmount->GetText(), "0 / 8");
  Picture("skip_started");

  // Each TV is carried up the skip's let-down door and thrown in, toward its far end; the first is taken out once.
  int delivered = 0;
  for (const auto& tv : skip->tvs) {
    ASSERT_TRUE(Lift(tv)) << "E lifts a TV";
    const float lane = delivered % 2 == 0 ? -9.7f : -10.3f;
    ASSERT_TRUE(CarryBy({{-42, 0, -12}, {-40.5f, 0, lane}, {-37.8f, 0, lane}})) << "up the door";
    if (delivered == 0) {
      // The first is carried in, counted, and carried out again, which takes it off the count.
      EXPECT_TRUE(RunUntil([&] { return skip->tvsCollected == 1; }, 2)) << "counted in while carried";
      EXPECT_EQ(skip->inGameAmount->GetText(), "1 / 8");
      ASSERT_TRUE(CarryBy({{-40.5f, 0, lane}, {-42, 0, -12}})) << "back down the door";
      ASSERT_TRUE(Holding(tv));
      EXPECT_TRUE(RunUntil([&] { return skip->tvsCollected == 0; }, 2)) << "counted out";
      EXPECT_EQ(skip->inGameAmount->GetText(), "0 / 8");
      ASSERT_TRUE(CarryBy({{-40.5f, 0, lane}, {-37.8f, 0, lane}})) << "and up again";
    }
    Press(Key::R);
    RunSeconds(0.5);
    EXPECT_FALSE(Holding(tv));
    ++delivered;
    EXPECT_TRUE(RunUntil([&] { return skip->tvsCollected == delivered || skip->objectiveComplete; }, 3))
        << "counted in once: " << skip->tvsCollected << " for " << delivered;
    if (!skip->objectiveComplete) {
      EXPECT_EQ(skip->inGameAmount->GetText(), fmt::format("{} / 8", delivered));
    }
    ASSERT_TRUE(WalkTo({-40.5f, 0, lane}, 0.5f)) << "back down";
    ASSERT_TRUE(WalkTo({-42, 0, -14}, 0.6f));
  }
  ASSERT_TRUE(RunUntil([&] { return skip->objectiveComplete; }, 5)) << "all at rest";
  EXPECT_EQ(skip->endTitle->GetText(), "Time Taken");
  EXPECT_THAT(skip->endDisplay->GetText(), testing::MatchesRegex("[0-9]+:[0-5][0-9]:[0-5][0-9]"));
  EXPECT_TRUE(skip->signC->IsEnabled() && !skip->signA->IsEnabled());
  EXPECT_TRUE(sofa->IsActiveSelf()) << "the reward";
  EXPECT_TRUE(zvTrophyManager::IsTrophyCollected("tvs"));
  PictureFrom("skip_won", {-36, 5, -13.5f}, {-36, 0, -10});
}

TEST_F(TownLife, CatsAndGifts) {
  StartOn([] {}, {-124, 0.05f, -80}, 0);
  const auto chain = FindInScenes<zvCollectableCatManager>();
  ASSERT_TRUE(chain) << "the cats come into the world with the frog beside them";
  ASSERT_EQ(chain->cats.Count(), 3);
  RunSeconds(0.5);
  const auto out = [&](int cat) { return chain->cats[cat].cat->Owner()->IsActive(); };
  const auto purring = [&](int cat) {
    const auto purr = chain->cats[cat].pussyBox->Owner()->GetInChildren<zvPlaySoundRandom>(Inactive::Include);
    return purr && purr->IsEnabled();
  };
  EXPECT_TRUE(out(0));
  EXPECT_FALSE(out(1) || out(2)) << "only the first cat is out";
  EXPECT_FALSE(chain->cats[1].pussyBox->Owner()->IsActive()) << "and only its box";

  // Each cat is carried to the door of its box.
  for (int cat = 0; cat < 3; ++cat) {
    SCOPED_TRACE(fmt::format("cat {}", cat));
    const auto box = chain->cats[cat].pussyBox;
    const Ref<SceneObject> lost = chain->cats[cat].cat->Owner();
    ASSERT_TRUE(Lift(lost)) << "E lifts the cat at " << fmt::format("{}", lost->Position()) << " from "
                            << fmt::format("{}", FrogAt());
    const Vec3 door = box->Owner()->Position();
    ASSERT_TRUE(CarryBy({door + Vec3(0, 0, -3.5f), door + Vec3(0, 0, -1.5f)}));
    ASSERT_TRUE(RunUntil([&] { return box->containsCat; }, 3)) << "delivered, it sits in its box";
    EXPECT_TRUE(box->cat->IsEnabled() && box->door->IsEnabled());
    EXPECT_TRUE(purring(cat)) << "and purrs";
    if (cat < 2) {
      EXPECT_TRUE(RunUntil([&] { return out(cat + 1); }, 2)) << "the next cat comes out";
    }
    ASSERT_TRUE(WalkTo(door + Vec3(0, 0, -4), 0.8f));
  }
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("cat_hat")) << "the third home gives the cat's costume";
  Picture("cats_home");

  // After a restart the boxes still hold their cats, and no cat is out.
  StartOn([] {}, {-132, 0.05f, -78}, 0);
  const auto again = FindInScenes<zvCollectableCatManager>();
  ASSERT_TRUE(again);
  RunSeconds(0.5);
  for (const auto& entry : again->cats) {
    EXPECT_TRUE(entry.pussyBox->containsCat && entry.pussyBox->cat->IsEnabled());
    EXPECT_FALSE(entry.cat->Owner()->IsActive());
  }
}

TEST_F(TownLife, GiftsForTheHeartBox) {
  StartOn([] {}, {-33, 0.05f, -111}, 270);
  const auto box = FindInScenes<zvCollectableRepositoryCount>();
  ASSERT_TRUE(box);
  const auto good = box->collectionTargets[0].displayRemainingText;
  const auto bad = box->collectionTargets[1].displayRemainingText;
  ASSERT_TRUE(good && bad);
  EXPECT_EQ(good->GetText(), "10");
  EXPECT_EQ(bad->GetText(), "5");
  Picture("heart_box");

  // A gift found at the frog's feet is carried into the box: the good label counts down, and the tenth is the last.
  const auto gift = [&] {
    const Vec3 facing = Normalized(frog->targetTransform()->Forward() * Vec3(1, 0, 1));
    const Vec3 ahead = FrogAt() * Vec3(1, 0, 1) + facing * 0.9f + Vec3(0, 0.15f, 0);
    const auto made =
        Spawn(fmt::format(R"({{"template": "townlife/gift", "position": [{}, {}, {}]}})", ahead.x, ahead.y, ahead.z));
    RunSeconds(0.3);
    Press(Key::E);
    EXPECT_TRUE(RunUntil([&] { return Holding(made); }, 1)) << "the frog picks up the gift";
    return made->Get<zvCollectableIdentity>();
  };
  const auto backOff = [&] {
    KeyDown(Key::S);
    RunSeconds(0.8);
    KeyUp(Key::S);
    RunSeconds(0.4);
  };
  for (int given = 1; given <= 10; ++given) {
    SCOPED_TRACE(fmt::format("gift {}", given));
    const auto identity = gift();
    ASSERT_TRUE(
        WalkTheKeysToward([&] { return FrogAt(); }, box->Owner()->Position(), [&] { return identity->collected(); }, 6))
        << "the box takes the gift carried into it";
    RunSeconds(0.2);
    EXPECT_EQ(good->GetText(), given < 10 ? std::to_string(10 - given) : "-");
    if (given == 9) {
      EXPECT_FALSE(zvSavedInformation::IsCostumeItemUnlocked("heart_jumper")) << "nine win nothing";
    }
    backOff();
  }
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("heart_jumper")) << "the tenth unlocks the heart jumper";
  EXPECT_EQ(bad->GetText(), "5");

  // A gift put in the street bin by the square counts the other way.
  Ref<zvCollectableRepositoryDisposal> bin;
  for (const auto& each : FindAllInScenes<zvCollectableRepositoryDisposal>())
    if (Distance(each->Owner()->Position(), Vec3(-39, 0.14f, -121)) < 0.5f) bin = each;
  ASSERT_TRUE(bin);
  ASSERT_TRUE(WalkTo({-39, 0, -118}, 0.5f));
  const auto binned = gift();
  ASSERT_TRUE(
      WalkTheKeysToward([&] { return FrogAt(); }, bin->Owner()->Position(), [&] { return binned->collected(); }, 6))
      << "the bin takes a gift too";
  RunSeconds(0.2);
  EXPECT_EQ(bad->GetText(), "4");
  Picture("gift_binned");

  // 10 s after that deposit, the townsfolk with empty hands and no player within 50 m take up gifts; those near the
  // frog do not.
  const auto carrying = [&](bool far) {
    List<Ref<zvAvatar>> found;
    for (const auto& folk : FindAllInScenes<zvAvatar>()) {
      if (folk == frog || !folk->propManager()) continue;
      if ((Distance(folk->location(), FrogAt()) > 50) != far) continue;
      for (const auto& held : folk->propManager()->carriedItems()) {
        const auto identity = held ? held->Owner()->Get<zvCollectableIdentity>() : nullptr;
        if (identity && identity->assetId == "gift") found.Add(folk);
      }
    }
    return found;
  };
  const auto farAndFree = [&] {
    int count = 0;
    for (const auto& folk : FindAllInScenes<zvAvatar>())
      if (folk != frog && folk->propManager() && folk->propManager()->handsEmpty() &&
          Distance(folk->location(), FrogAt()) > 50)
        ++count;
    return count;
  };
  ASSERT_GT(farAndFree(), 0) << "townsfolk about the town, far from the frog";
  RunSeconds(9.5);
  EXPECT_TRUE(carrying(true).IsEmpty()) << "not before 10 s";
  ASSERT_TRUE(RunUntil([&] { return !carrying(true).IsEmpty(); }, 1.5)) << "townsfolk far off take up gifts";
  EXPECT_TRUE(carrying(false).IsEmpty()) << "none near the frog";
  const auto carrier = carrying(true)[0];
  const Vec3 seen = carrier->location();
  const Vec3 heading = Normalized(carrier->targetTransform()->Forward() * Vec3(1, 0, 1));
  PictureFrom("townsperson_with_a_gift", seen + heading * 3.0f + Vec3(0, 1.6f, 0), seen + Vec3(0, 0.8f, 0));
}

TEST_F(TownLife, PointsAndGates) {
  // On 7 January the Christmas lights are dark; by the rubbish yard the totalizer rises with a can put in a bin.
  // Three of the town's trophies recorded: the Christmas trophy gate's tree shows only at Christmas.
  const auto threeTrophies = [] {
    for (const char* id : {"default_0", "default_1", "default_2"})
      Profiles::AddToArrayList(id, Profiles::KEYS, "trophies");
  };
  const auto tree = [] { return World::Get().FindByName("christmas trophy gate")->Child(0)->IsActiveSelf(); };
  StartOn(threeTrophies, {-21, 0.05f, -25}, 0, DateTime{2042, 1, 7});
  EXPECT_FALSE(World::Get().FindByName("christmas lights")->Child(0)->IsActiveSelf()) << "dark on 7 January";
  EXPECT_FALSE(tree()) << "no tree after Christmas";
  const auto totalizer = FindInScenes<zvActivities::zvSCPTotalizerDisplay>();
  ASSERT_TRUE(totalizer && totalizer->totalTextDisplay);
  RunSeconds(0.5);
  const std::string before = totalizer->totalTextDisplay->GetText();
  const float markerBefore = totalizer->totalBar->Position().y;
  const Vec3 facing = Normalized(frog->targetTransform()->Forward() * Vec3(1, 0, 1));
  const Vec3 ahead = FrogAt() * Vec3(1, 0, 1) + facing * 0.9f + Vec3(0, 0.1f, 0);
  const auto can = Spawn(
      fmt::format(R"({{"template": "collectables/litter", "position": [{}, {}, {}]}})", ahead.x, ahead.y, ahead.z));
  const auto identity = can->Get<zvCollectableIdentity>();
  RunSeconds(0.3);
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return Holding(can); }, 1)) << "the frog picks up the can";
  ASSERT_TRUE(WalkTheKeysToward([&] { return FrogAt(); }, {-18, 0, -24}, [&] { return identity->collected(); }, 6))
      << "the bin takes it; the frog at " << fmt::format("{}", FrogAt()) << ", the can at "
      << fmt::format("{}", can->Position()) << ", held " << Holding(can);
  RunSeconds(0.5);
  ASSERT_FALSE(before.empty()) << "the totalizer shows its figure";
  EXPECT_EQ(std::stoi(totalizer->totalTextDisplay->GetText()), std::stoi(before) + 1) << "the totalizer counts the can";
  EXPECT_GT(totalizer->totalBar->Position().y, markerBefore) << "and its marker rises";
  PictureFrom("totalizer", totalizer->Owner()->Position() + Vec3(0, 1.8f, -4),
              totalizer->Owner()->Position() + Vec3(0, 1.6f, 0));

  StartOn(
      [&] {
        Profiles::SetInteger(90, Profiles::SCP, "SCPPoints");
        threeTrophies();
      },
      {-79, 0.05f, -97}, 270, DateTime{2041, 12, 24});
  EXPECT_TRUE(tree()) << "three trophies show the tree on 24 December";
  const auto points = [] { return Profiles::GetInteger(Profiles::SCP, "SCPPoints"); };
  const auto lying = [](zvInteraction::zvCollectableType type) {
    List<Ref<zvInteraction::zvCollectable>> found;
    for (const auto& each : FindAllInScenes<zvInteraction::zvCollectable>())
      if (each->collectableType == type && !each->Owner()->IsDoomed()) found.Add(each);
    return found;
  };
  RunSeconds(1.5);
  const auto parcels = lying(zvInteraction::zvCollectableType::POST);
  const auto apples = lying(zvInteraction::zvCollectableType::FRUIT);
  EXPECT_EQ(parcels.Count(), 10) << "ten parcels about the post office";
  EXPECT_EQ(apples.Count(), 10) << "and ten apples";
  ASSERT_FALSE(parcels.IsEmpty() || apples.IsEmpty());
  List<Ref<zvInteraction::zvCollectable>> strewn = parcels;
  strewn.AddAll(apples);
  for (const auto& each : strewn) {
    const Vec3 at = each->Owner()->Position();
    EXPECT_TRUE(at.y > -0.1f && at.y < 1 && Distance(at * Vec3(1, 0, 1), Vec3(-84, 0, -101)) < 7.5f)
        << "on the lawn: " << fmt::format("{}", at);
  }
  float widest = 0;
  for (const auto& one : strewn)
    for (const auto& other : strewn)
      widest = std::max(widest,
                        Distance(one->Owner()->Position() * Vec3(1, 0, 1), other->Owner()->Position() * Vec3(1, 0, 1)));
  EXPECT_GT(widest, 6) << "strewn over the lawn, not heaped";
  PictureFrom("parcels_and_apples", {-84, 5, -113}, {-84, 0, -101});
  EXPECT_NEAR(PointsBarShown(), 90.0f / 1500, 0.001f) << "the phone's points bar";
  ASSERT_FALSE(PhoneOpen());
  const Ref<SceneObject> timetable = World::Get().FindByName("timetable gate")->Child(0);
  EXPECT_FALSE(timetable->IsActiveSelf()) << "90 points open no timetable";
  EXPECT_TRUE(World::Get().FindByName("christmas lights")->Child(0)->IsActiveSelf()) << "lit on 24 December";

  // A parcel carried to the post office's counter: its award of 10 floats over it, and at 100 the timetable shows.
  // Round the counter to its east side, where it takes what is brought.
  const Ref<SceneObject> office = World::Get().FindByName("post office");
  ASSERT_TRUE(office && office->Find("drop"));
  const Vec3 drop = office->Find("drop")->Position() * Vec3(1, 0, 1);
  const Vec3 side = Normalized((drop - office->Position()) * Vec3(1, 0, 1));
  const auto toTheCounter = [&] {
    return CarryBy({{-74, 0, -90}, drop + side * 2.5f + Vec3(0, 0, 3.5f), drop + side * 2.2f, drop + side * 0.9f});
  };
  ASSERT_TRUE(LiftOneOf(parcels)) << "E lifts a parcel";
  ASSERT_TRUE(toTheCounter());
  ASSERT_TRUE(RunUntil([&] { return points() == 100; }, 3)) << "the parcel earns 10";
  EXPECT_TRUE(RunUntil([] { return !FindAllInScenes<zvPointsAwarded>().IsEmpty(); }, 0.5)) << "its award floats";
  EXPECT_TRUE(RunUntil([&] { return timetable->IsActiveSelf(); }, 0.2)) << "the timetable at once";
  Picture("parcel_at_the_post_office");
  RunSeconds(1);
  EXPECT_NEAR(PointsBarShown(), 100.0f / 1500, 0.001f) << "the points bar grows";
  ASSERT_FALSE(PhoneOpen());

  // An apple there costs 10, and the gate stays open.
  ASSERT_TRUE(WalkTo(drop + side * 2.5f + Vec3(0, 0, 3.5f), 0.8f) && WalkTo({-74, 0, -90}, 0.8f)) << "back round";
  // The apple that lies farthest from any parcel, so that the frog reaches for that.
  List<Ref<zvInteraction::zvCollectable>> lone;
  float clearest = 0;
  for (const auto& apple : apples) {
    float clear = kInfinity;
    for (const auto& parcel : lying(zvInteraction::zvCollectableType::POST))
      clear = std::min(clear, Distance(apple->Owner()->Position(), parcel->Owner()->Position()));
    if (clear > clearest) {
      clearest = clear;
      lone = {apple};
    }
  }
  ASSERT_TRUE(LiftOneOf(lone)) << "E lifts an apple";
  ASSERT_TRUE(toTheCounter());
  ASSERT_TRUE(RunUntil([&] { return points() == 90; }, 3)) << "the apple costs 10";
  EXPECT_TRUE(timetable->IsActiveSelf()) << "a points gate never closes";
}

TEST_F(TownLife, TheLotHoldsTheLargestDrawOfEachKindATaskCanAskFor) {
  using zvActivities::zvDestructableParam;
  using zvActivities::zvDestructableType;
  const auto count = [](zvDestructableType type, std::optional<zvDestructableParam> colour = {}) {
    int found = 0;
    for (const auto& each : FindAllInScenes<zvActivities::zvLogDestruction>())
      if (each->destructableType == type && (!colour || each->destructableParam == *colour)) ++found;
    return found;
  };
  StartOn([] {}, {-30, 0.05f, -118}, 270);
  EXPECT_EQ(count(zvDestructableType::CARDBOARDBOX), 0) << "not made while nobody is near";
  StartOn([] {}, {-148, 0.05f, -120}, 235);
  RunSeconds(1);
  EXPECT_EQ(count(zvDestructableType::CARDBOARDBOX), 42) << "boxes for a task of 14 of any print, times three";
  for (const auto print :
       {zvDestructableParam::FLYS, zvDestructableParam::SSP, zvDestructableParam::DEV, zvDestructableParam::ORANGE})
    EXPECT_GE(count(zvDestructableType::CARDBOARDBOX, print), 10);
  EXPECT_GE(count(zvDestructableType::BARREL, zvDestructableParam::RED), 14);
  EXPECT_EQ(count(zvDestructableType::BARREL, zvDestructableParam::ORANGE), 14);
  EXPECT_EQ(count(zvDestructableType::BALLOON), 30);
  EXPECT_EQ(count(zvDestructableType::CRATE), 11);
  PictureFrom("the_lot", {-150, 9, -110}, {-168, 0, -134});
}

}  // namespace
}  // namespace game
