#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/npc/bots/location_data.h"
#include "game/npc/bots/location_provider.h"
#include "game/players/player.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/vehicles/seats/car_seat_avatar_controllers.h"
#include "game/weapons/damage/breakable_object.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// The town as a visitor sees it, district by district.
class Town : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    // As a new installation has it: the townsfolk about, and the frogs waiting at home and on the plinths.
    zvSaveSystem::SetPlatformDefaults();
    EnterScene(zvSceneNavigator::voveriz());
  }
};

TEST_F(Town, EveryDistrictLooksLikeATownWithinTheBudgetOfAView) {
  ASSERT_EQ(Quality::Level(), Quality::kMiddle) << "the quality of a new installation";
  const Viewpoint views[] = {{"square", {-4, 3, -94}, 235},  {"high_street", {2, 3, -68}, 180},
                             {"shore", {24, 4, -184}, 205},  {"park", {-74, 4, 6}, 315},
                             {"gardens", {46, 3, -66}, 185}, {"ring_and_ramp", {63, 3, 6}, 0},
                             {"car_park", {0, 4, 76}, 0},    {"tower_roof", {13, 24, 4}, 200},
                             {"spawn", {0, 3, -2}, 180},     {"from_the_beach", {-20, 3, -212}, 20}};
  LookWithinTheBudget("town", views);
}

/// A player at the keys, with the green frog set down somewhere in town.
class TownOnFoot : public Play {
 protected:
  void Start(const Vec3& at, float yaw) {
    frog = PickTheGreenFrogByKeys(at, FromEuler(0, yaw, 0));
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }

  Ref<zvAvatar> frog;
};

TEST_F(TownOnFoot, AFrogWalksUpTheFireEscapeOfTheTowerAndJumpsOffItsRoof) {
  // At the foot of the stairs on the tower's east side. The camera looks north, and the first flight climbs south.
  Start({18.4f, 0.05f, 18}, 180);
  KeyDown(Key::S);
  const bool climbed = RunUntil([&] { return Where().y > 2.6f; }, 12);
  KeyUp(Key::S);
  ASSERT_TRUE(climbed) << "up a storey at " << fmt::format("{}", Where());
  EXPECT_EQ(Controller(), "walking_controller") << "on its feet all the way";
  RunSeconds(0.5);
  EXPECT_NEAR(Where().y, 2.8f, 0.5f) << "standing on the first landing";
  Picture("town_fire_escape");

  // The roof is twenty metres up; the teal board at its front hangs over the street.
  Start({13, 19.65f, 12}, 180);
  ASSERT_GT(Where().y, 19) << "on the roof";
  Hold(Key::W, 4);
  EXPECT_TRUE(frog->isLimp()) << "off the edge";
  EXPECT_TRUE(RunUntil([&] { return Where().y < 2; }, 6)) << "down in the street";
}

TEST_F(TownOnFoot, AFrogThatFallsThroughTheWorldDiesAndIsTakenAwayToComeBack) {
  // As if it had slipped through the ground: its home is under the world.
  Start({0, -55, -8}, 180);
  EXPECT_TRUE(RunUntil([&] { return frog->isDead(); }, 3)) << "what lies below the world kills it";
  EXPECT_TRUE(RunUntil([&] { return Controller() == "hidden_controller"; }, 15)) << "and takes it away";
  EXPECT_TRUE(frog->requiresRespawn);
}

TEST_F(TownOnFoot, TheSeaEndsAtAWallThatNobodySees) {
  Start({0, 0.05f, -8}, 180);
  for (const Vec3 way : {Vec3(0, 0, -1), Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
    const auto hit = CastRay(way * 230.f + kUp * 0.5f, way, 40);
    ASSERT_TRUE(hit) << fmt::format("{}", way);
    EXPECT_NEAR(hit->distance, 19, 0.5f) << fmt::format("{}", way);
  }
}

TEST_F(TownOnFoot, TwentyTownsfolkLiveInTownAtFullDensity) {
  zvSaveSystem::SetPlatformDefaults();
  zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 100);
  EnterScene(zvSceneNavigator::voveriz());
  EXPECT_TRUE(RunUntil([] { return Population().Count() == 20; }, 20)) << Population().Count();
}

TEST_F(Town, TheTownsfolkCanWalkToEveryPlaceTheyAreSentTo) {
  auto beacons = FindAllInScenes<zvLocationBeacon>();
  // The sea's places are the sharks', out in the water.
  beacons.RemoveWhere(
      [](const auto& beacon) { return beacon->data && !beacon->data->validCreatures.Contains(zvCreatureType::FROG); });
  ASSERT_GE(beacons.Count(), 20);
  for (const auto& beacon : beacons) {
    const Vec3 at = beacon->Owner()->Position();
    const auto walkable = Navigation::Get().NearestPoint(at, 3);
    EXPECT_TRUE(walkable) << beacon->Owner()->Name() << fmt::format(" at {}", at);
  }
}

TEST_F(Town, WithinTenSecondsRunFromHomeThereIsSomethingToThrowToBreakAndToDrive) {
  constexpr float kTenSecondsRun = 38;
  const Vec3 home = Find("green frog's home")->Position();
  const auto near = [&](const auto& components) {
    int count = 0;
    for (const auto& component : components) count += Distance(component->Owner()->Position(), home) < kTenSecondsRun;
    return count;
  };
  EXPECT_GE(near(FindAllInScenes<zvPropItem>()), 10) << "to pick up and throw";
  EXPECT_GE(near(FindAllInScenes<zvBreakableObject>()), 3) << "to break";
  EXPECT_GE(near(FindAllInScenes<zvCarDriverAvatarController>()), 1) << "to drive";
}

}  // namespace
}  // namespace game
