/*
 * Drives the world map through spawned JSON scenes: masts feed a signal, icons appear in
 * discovered zones, a tracked frog discovers zones, and a phone page reacts to the signal. The
 * cases share one grid rule, in which a zone code is a column counted from the high X edge and a
 * row counted up from Z zero. Discovered zones are kept in the save data, so SetUp activates it
 * before a map is added. Three cases shrink the map to 512 units a side, which makes a zone 32
 * units wide.
 */
#include "game/phone/map/world_map.h"
#include "game/phone/map/frog_tracking_manager.h"
#include "game/phone/map/map_page.h"
#include "game/phone/os_notification.h"
#include "game/phone/v_os.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Profiles = zvSaveDataManager;

/// A world map over the origin, with masts whose strength falls from 1 to 0 over their reach.
class WorldMap : public EngineTest {
 protected:
  void SetUp() override { Profiles::GetInstance()->ActivateSaveData(); }

  // The fields are pasted as raw JSON members without outer braces, and an empty string leaves the
  // map's defaults in place.
  Ref<zvWorldMapObject> AddMap(std::string_view fields = "") {
    Spawn(fmt::format(R"({{"name": "map", "components": {{"zvUtilitiesV2.zvWorldMapObject": {{{}}}}}}})", fields));
    return zvWorldMapObject::GetInstance();
  }
  // Equal near and far values make the strength flat over the whole reach, so a case can tell
  // masts apart without working out distances.
  Ref<zvPhoneSignalMast> AddMast(const Vec3& at, float range, float near = 1, float far = 0) {
    const auto mast = Spawn(fmt::format(R"({{"components": {{"zvUtilitiesV2.zvPhoneSignalMast": {{
        "signalRange": {}, "strengthCurve": [[0, {}], [1, {}]]}}}}}})",
                                        range, near, far));
    // The frame has to follow the move, because the zone code the mast reports is expected to
    // match this place.
    mast->SetPosition(at);
    RunFrames(1);
    return mast->Get<zvPhoneSignalMast>();
  }
};

TEST_F(WorldMap, ZonesCountColumnsFromThePlusXEdgeAndRowsFromTheMapsZ) {
  const auto map = AddMap();
  struct Case {
    Vec3 at;
    std::string_view code;
    bool inside;
  };
  // The default map measures 19998 units a side, or 1249.875 for each of 16 zones. X 1 gives 19997
  // / 1249.875 = 15.99, column 15, while X 0 gives exactly 16, one past the grid. Z 1300 gives
  // 1.04, row 1, and Z -1 rounds down to row -1, not to 0.
  const Case cases[] = {
      {{19998, 0, 0}, "0_0", true},   {{0, 0, 0}, "16_0", false},      {{19997, 50, 1300}, "0_1", true},
      {{1, 0, 19997}, "15_15", true}, {{19998, 0, -1}, "0_-1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(map->GetMapCode(c.at), c.code);
    // A place off the map still gets a code, but no zone answers to it.
    EXPECT_EQ(map->GetMapZoneByCode(c.code) != nullptr, c.inside) << c.code;
  }
  // X is mirrored, so 0.75 becomes 1 - 0.75 = 0.25, while Z keeps its share.
  EXPECT_EQ(map->GetUnitLocation({19998 * 0.75f, 0, 19998 * 0.25f}), Vec2(0.25f, 0.25f));
}

TEST_F(WorldMap, TheBestMastWithinTwoZonesGivesTheSignal) {
  const auto map = AddMap(R"("totalX": 512, "totalZ": 512)");
  EXPECT_EQ(map->GetSignalStrength({500, 0, 10}), 0) << "no mast yet";
  AddMast({500, 0, 10}, 200, 0.4f, 0.4f);
  const auto strong = AddMast({500, 0, 70}, 200, 0.7f, 0.7f);
  EXPECT_EQ(strong->mapCode, "0_2");
  // Both masts reach this spot. The answer is the stronger one's 0.7, neither the nearer mast's
  // 0.4 nor the sum of the two.
  EXPECT_FLOAT_EQ(map->GetSignalStrength({500, 0, 10}), 0.7f);
  // X 430 gives (512 - 430) / 32 = 2.56, column 2, and Z 130 gives 4.06, row 4. Zone 2_4 is thus
  // exactly two from 0_2 on both axes.
  EXPECT_FLOAT_EQ(map->GetSignalStrength({430, 0, 130}), 0.7f) << "two zones away each way";
  // Z 170 is row 5 against the mast's row 2. The distance is 100 of a reach of 200, so only the
  // zone limit can make this 0.
  EXPECT_EQ(map->GetSignalStrength({500, 0, 170}), 0) << "three rows from the strong mast, within its reach";
  EXPECT_EQ(map->GetSignalStrength({600, 0, 10}), 0) << "outside the grid";
  AddMast({480, 0, 30}, 200, 1.5f, 1.5f);
  EXPECT_EQ(map->GetSignalStrength({490, 0, 20}), 1) << "capped";
  const auto lonely = Spawn(R"({"components": {"zvUtilitiesV2.zvPhoneSignalMast": {"signalRange": 10,
      "strengthCurve": [[0, 1], [1, 0]]}}})")
                          ->Get<zvPhoneSignalMast>();
  RunFrames(1);
  // 25 / 100 = 0.25 along a falling line gives 0.75, where plain distance would give 0.5. The mast
  // is asked directly, so no zone limit takes part.
  EXPECT_FLOAT_EQ(lonely->GetSignalStrength({0, 0, 5}), 0.75f) << "squared distance over squared reach";
}

TEST_F(WorldMap, IconsShowInDiscoveredZonesAndMovingOnesFollow) {
  const auto map = AddMap(R"("totalX": 512, "totalZ": 512)");
  const auto shop = Spawn(R"({"position": [500, 0, 10], "components": {"zvUtilitiesV2.zvMapItem": {
      "itemType": "shop", "isStaticItem": true}}})");
  const auto frog = Spawn(R"({"position": [500, 0, 12], "components": {"zvUtilitiesV2.zvMapItem": {
      "itemType": "frog"}}})");
  RunFrames(2);
  EXPECT_TRUE(map->GetMapIcons().IsEmpty()) << "nothing is discovered";
  map->CheckNewZone("0_0");
  EXPECT_EQ(map->GetMapIcons().Count(), 2);
  // No frame runs before the count, so the zone must come from the object's present place. Z 40 /
  // 32 = 1.25 is row 1.
  frog->SetPosition({500, 0, 40});
  EXPECT_EQ(map->GetMapIcons().Count(), 1) << "the frog walked into a zone not yet seen";
  map->CheckNewZone("0_1");
  shop->SetPosition({100, 0, 100});
  const auto icons = map->GetMapIcons();
  ASSERT_EQ(icons.Count(), 2);
  EXPECT_EQ(icons[0].loc, Vec3(500, 0, 10)) << "a static icon keeps its first place";
  EXPECT_EQ(icons[1].loc, Vec3(500, 0, 40));
  frog->SetActive(false);
  EXPECT_EQ(map->GetMapIcons().Count(), 1);
  frog->SetActive(true);
  EXPECT_EQ(map->GetMapIcons().Count(), 2);
  Destroy(frog);
  RunFrames(1);
  EXPECT_FALSE(map->MapIconExists(1));
  EXPECT_EQ(map->GetMapIcons().Count(), 1);
}

TEST_F(WorldMap, ATrackedFrogDiscoversTheZonesItWalksIntoForGood) {
  AddMap(R"("totalX": 512, "totalZ": 512)");
  const auto frog = Spawn(R"({"position": [500, 0, 10], "components": {"zvUtilitiesV2.zvFrogTrackingManager": {}}})");
  RunFrames(1);
  EXPECT_EQ(Profiles::GetArrayList(Profiles::MAP, "activeZones").Count(), 0) << "only once it is bound";
  frog->Get<zvFrogTrackingManager>()->init(1);
  RunFrames(2);
  frog->SetPosition({400, 0, 100});
  RunFrames(1);
  // The step before gave column 3.5 and row 3.1, zone 3_3. Z 600 is row 18, off the 16 rows, so
  // this step must add nothing to the list.
  frog->SetPosition({400, 0, 600});
  RunFrames(1);
  EXPECT_EQ(zvWorldMapObject::GetInstance()->GetActiveZones(), List<std::string>({"0_0", "3_3"}));
  Restart();
  // The save data has to be active again before a new map can read the zones back.
  Profiles::GetInstance()->ActivateSaveData();
  EXPECT_EQ(AddMap(R"("totalX": 512, "totalZ": 512)")->GetActiveZones(), List<std::string>({"0_0", "3_3"}));
}

TEST_F(WorldMap, AMapPageRevealsAtTheSignalsPaceAndASleepingOneRaisesNoAlert) {
  const auto page = Spawn(R"({"components": {"zvOSMapPagePageRenderer": {}}})")->Get<zvOSMapPagePageRenderer>();
  EXPECT_NEAR(page->RevealInterval(1), 0.05f, 1e-6f);
  // 2.525 is midway between 0.05 and 5, so a weaker signal reveals the map more slowly.
  EXPECT_NEAR(page->RevealInterval(0.5f), 2.525f, 1e-6f);

  const auto phone = Spawn(R"({"template": "ui/layers/phone"})")->Get<zvvOS>();
  phone->StartUp(nullptr);
  RunFrames(1);
  page->OS = phone;
  page->SyncVariables();
  // UpdateView is called by hand both frozen and awake, so the only difference between the two
  // outcomes is the frozen state.
  page->SetFrozen(true);
  RunSeconds(1);
  page->UpdateView(nullptr);
  EXPECT_FALSE(page->outOfRange);
  EXPECT_FALSE(phone->vNotification->IsActive()) << "no alert over another application";
  page->SetFrozen(false);
  page->UpdateView(nullptr);
  EXPECT_TRUE(page->outOfRange) << "no map, so no signal";
  RunFrames(1);
  EXPECT_TRUE(phone->vNotification->IsActive());
}

}  // namespace
}  // namespace game
