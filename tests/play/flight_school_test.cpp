/*
 * Plays through the flight school world in several ways. Two tests begin in the town and reach it
 * by the travel page with key presses, so loading, joining and picking a frog happen as for a
 * player. Others load the scene directly and examine its water, ground and views without pressing
 * a key. The last one starts with the frog already placed and walks it by the keys.
 */
#include "play/flight_school.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/water/water_manager.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// The flight school as a visitor sees it.
class FlightSchool : public Play {
 protected:
  void Arrive() {
    // The defaults go in before the scene is entered, so it loads under them; the budget test
    // relies on this when it expects the middle quality.
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("FlightSchool_Core");
  }
};

TEST_F(FlightSchool, TheTravelPageTakesTheFrogFromTheTownToTheAirfieldWithItsTitle) {
  ASSERT_TRUE(PickTheGreenFrogByKeys({0, 0.05f, -8}, kIdentity));
  RunSeconds(1);
  OpenTheTravelPage();
  ASSERT_TRUE(WaitForText("Flight School")) << "every world is open from a new install";
  EXPECT_TRUE(Sees("The Moon"));
  Picture("travel_page_with_the_flight_school");
  // The town it is in comes first, then the Balance Room and the Race Tracks.
  GoDownTheTravelPage(3);
  ASSERT_TRUE(RunUntil([] { return zvSceneNavigator::GetWorldID() == "flightschool"; }, 20));
  WaitUntilLoaded();
  EXPECT_TRUE(WaitForText("Join", 5)) << "a player joins the airfield anew";
  Picture("flight_school_arrival");
  // The first Space joins and the second picks a frog, with a second between them for the plinths
  // to come up.
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(1.5);
  OpenTheTravelPage();
  EXPECT_TRUE(WaitForText("Voveriz Flight School", 5)) << "the page's title is the world's";
  EXPECT_TRUE(Sees("Earn your wings"));
  Picture("flight_school_travel_page");
}

TEST_F(FlightSchool, ArrivingByTheTravelPageTheViewFollowsTheWalkingFrogAndDoesSoAgainAfterATripHome) {
  ASSERT_TRUE(PickTheGreenFrogByKeys({0, 0.05f, -8}, kIdentity));
  RunSeconds(1);
  // Looked up anew at each call, since each arrival joins again and gets another avatar; null
  // unless exactly one player is there.
  const auto frog = [] {
    const auto players = zvPlayerManagement::GetPlayers();
    return players.Count() == 1 ? players[0]->avatar : nullptr;
  };
  // Each arrival: the player joins and picks a frog, and walks off by W; the view goes along from the first steps.
  const auto arriveAndWalk = [&](std::string_view world) {
    // The world's id is awaited first, so that the waits below are not met by the world being
    // left.
    ASSERT_TRUE(RunUntil([&] { return zvSceneNavigator::GetWorldID() == world; }, 20)) << world;
    WaitUntilLoaded();
    ASSERT_TRUE(WaitForText("Join", 5)) << world;
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    // A seated or limp frog would not walk off by W, so both must be over before the start points
    // are taken.
    ASSERT_TRUE(RunUntil([&] { return frog() && !frog()->isSeated() && !frog()->isLimp(); }, 5)) << world;
    RunSeconds(1);
    const Vec3 eye = Camera::Main()->Owner()->Position();
    const Vec3 from = frog()->controllerManager()->GetCorePosition();
    KeyDown(Key::W);
    RunSeconds(3);
    KeyUp(Key::W);
    const Vec3 walked = (frog()->controllerManager()->GetCorePosition() - from) * Vec3(1, 0, 1);
    const Vec3 followed = (Camera::Main()->Owner()->Position() - eye) * Vec3(1, 0, 1);
    ASSERT_GT(Length(walked), 3) << world << ": the frog walks";
    // The dot product measures how far the view moved along the walk. For a walk of 5, the bound
    // is 0.7 * 25 = 17.5: a view that went 4 the same way gives 20 and passes, one that went 3
    // gives 15 and fails.
    EXPECT_GT(Dot(followed, walked), 0.7f * LengthSquared(walked)) << world << ": the view follows it";
    // Moving in step is not enough, as a view could do so from far off; this bounds the gap
    // itself.
    EXPECT_LT(Distance(Camera::Main()->Owner()->Position(), frog()->controllerManager()->GetCorePosition()), 12)
        << world;
  };
  OpenTheTravelPage();
  ASSERT_TRUE(WaitForText("Flight School"));
  GoDownTheTravelPage(3);
  arriveAndWalk("flightschool");
  Picture("flight_school_walking_after_arrival");
  // Home by the page, where the town comes second, after the airfield; and back to the airfield.
  OpenTheTravelPage();
  ASSERT_TRUE(WaitForText("Flight School"));
  GoDownTheTravelPage(1);
  arriveAndWalk("voveriz");
  OpenTheTravelPage();
  ASSERT_TRUE(WaitForText("Flight School"));
  GoDownTheTravelPage(3);
  arriveAndWalk("flightschool");
}

TEST_F(FlightSchool, TheLakeIsWaterAndBelowTheFieldsLiesTheDeadlyFloor) {
  Arrive();
  // The point at -1 lies under the lake's level of -0.4. The field is probed at the same depth, so
  // the place alone makes the difference.
  EXPECT_TRUE(zvWaterManager::InWaterZone({300, -1, -300})) << "the lake";
  EXPECT_NEAR(zvWaterManager::GetWaterLevelAtPosition({300, -1, -300}), -0.4f, 0.01f);
  EXPECT_FALSE(zvWaterManager::InWaterZone({0, -1, 0})) << "not the field";
  EXPECT_TRUE(Find("below the world"));
  for (const char* name : {"west fields", "east fields", "north of the lake", "south of the lake", "pad"}) {
    ASSERT_TRUE(Find(name)) << name;
    EXPECT_EQ(Find(name)->Tag(), "ground") << name;
  }
}

TEST_F(FlightSchool, EveryCornerOfTheAirfieldLooksLikeAnAirfieldWithinTheBudgetOfAView) {
  Arrive();
  ASSERT_EQ(Quality::Level(), Quality::kMiddle) << "the quality of a new installation";
  const Viewpoint views[] = {{"homes", {0, 3, -20}, 0},      {"pad_and_tower", {-60, 4, 5}, 60},
                             {"mast", {-60, 6, 35}, 320},    {"over_the_field", {0, 40, -90}, 0},
                             {"lake", {240, 12, -240}, 135}, {"from_the_airship", {-80, 20, 40}, 120},
                             {"landmarks", {0, 60, 0}, 300}};
  LookWithinTheBudget("flight_school", views);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using FlightSchoolTower = FlightSchoolVisit;

TEST_F(FlightSchoolTower, TheOldPilotsCapByTheDoorVanishesWhenTouchedAndTheAcesHangOnlyForThoseWhoOwnTheCap) {
  StartAtTheSchool({-22, 0.05f, 9}, 0);
  EXPECT_FALSE(Find("wall of aces")) << "hidden: nobody owns the pilot's cap";
  const auto hat = Find("pilot's hat");
  ASSERT_TRUE(hat);
  Picture("flight_school_pilots_hat");
  // Taken before the walk, together with the reference to the hat, because touching it makes it
  // inactive while the walk still needs its target.
  const Vec3 at = hat->Position();
  EXPECT_TRUE(WalkTheKeysToward([&] { return Where(); }, at, [&] { return !hat->IsActive(); }, 8))
      << "walked into it at " << fmt::to_string(Where());
  EXPECT_FALSE(hat->IsActive()) << "it vanishes";
}

}  // namespace
}  // namespace game
