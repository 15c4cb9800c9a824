/*
 * Checks the rewards that are unlocked by counts: smashed bulbs, snow kills and lunar tokens,
 * together with the content that stays hidden until its costume is won. The tests set a count or
 * save an unlock, run frames or call CheckItem, and then look at the component's flags, the saved
 * information and the reward layer. What is saved within a test stays saved, so the order of steps
 * matters: locked cases come before unlocked ones, and earlier progress is written before the
 * component that should find it.
 */
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/trigger_collect_lunar_fortune.h"
#include "game/save/collectables/collectable_faps_disk.h"
#include "game/save/saved_information.h"
#include "game/save/saved_world.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "game/wraps/costumes/unlockable_content.h"
#include "game/wraps/costumes/unlockable_lunar_new_year_content.h"
#include "game/wraps/costumes/unlockable_xmas_content.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A loaded world with the interface, and costumes written for the test.
class SeasonalContent : public EngineTest {
 protected:
  // The bulb count is static, shared by all instances of the content, so each test begins by
  // setting it to zero once loading is over.
  SeasonalContent() {
    Spawn(R"({"template": "managers/common"})");
    Spawn(R"({"template": "managers/interface"})");
    EXPECT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
    *zvUnlockableXmasContent::smashedBulbs = 0;
  }

  // One id serves as file name, asset id and the single required item: "lantern_a" gives
  // data/lantern_a.json, which requires "lantern_a". Unlocking that id is therefore enough to win
  // the costume.
  void WriteCostume(std::string_view id) {
    WriteContent(fmt::format("data/{}.json", id),
                 fmt::format(R"({{"type": "zvWRAPSCostumeItem", "assetId": "{}", "requiredItems": ["{}"]}})", id, id));
  }
  /// Whether the reward layer shows; it is taken down for the next one.
  static bool TakeReward(std::string_view layerId) {
    const auto camera = zvUICameraManager::SystemUICamera();
    // A layer that was not raised may be null, which counts as not shown.
    const auto layer = camera->GetUILayer(layerId);
    const bool shown = layer && layer->IsEnabled();
    // Without the removal, a later call would find the old layer and take it for a second
    // announcement.
    if (shown) camera->RemoveUILayer(layerId);
    return shown;
  }
};

TEST_F(SeasonalContent, TheFiftiethBulbUnlocksTheOnesieOnce) {
  WriteCostume("xmas_onesie");
  const auto xmas = Spawn(R"({"components": {"zvUnlockableXmasContent": {"xmasOnsie": "xmas_onesie"}}})")
                        ->Get<zvUnlockableXmasContent>();
  *zvUnlockableXmasContent::smashedBulbs = 49;
  RunFrames(2);
  EXPECT_FALSE(xmas->onesieUnlocked) << "49 bulbs";
  EXPECT_FALSE(TakeReward("reward_onesie"));
  // From 49 to 50, the count that unlocks; a single frame is enough for the content to notice.
  ++*zvUnlockableXmasContent::smashedBulbs;
  RunFrames(1);
  EXPECT_TRUE(xmas->onesieUnlocked);
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("xmas_onesie"));
  EXPECT_TRUE(TakeReward("reward_onesie"));
  // The 51st bulb is past the threshold as well, and three frames give a repeated announcement
  // time to appear.
  ++*zvUnlockableXmasContent::smashedBulbs;
  RunFrames(3);
  EXPECT_FALSE(TakeReward("reward_onesie")) << "announced once";
}

TEST_F(SeasonalContent, FiftySavedSnowKillsCollectTheSnowmanUnlessItsDiskIsUnlocked) {
  Spawn(R"({"components": {"zvSavedWorld": {"world": "snowfield"}}})");
  zvSavedWorld::SetSnowKills(50);
  // The locked disk has to come first, because the unlock saved in the second round is not taken
  // back.
  for (const bool diskUnlocked : {false, true}) {
    SCOPED_TRACE(diskUnlocked ? "disk unlocked" : "disk locked");
    if (diskUnlocked) zvSavedInformation::UnlockFAPSDiskById("snowman");
    const auto disk = Spawn(R"({"components": {"zvCollectableFAPSDisk": {"requiredItems": ["snowman"]}}})")
                          ->Get<zvCollectableFAPSDisk>();
    EXPECT_EQ(disk->unlocked(), diskUnlocked);
    const auto xmas = Spawn(R"({"components": {"zvUnlockableXmasContent": {}}})")->Get<zvUnlockableXmasContent>();
    // The disk is attached before the first frame, in which the content looks at the saved kills.
    xmas->snowmanCollectableFAPS = disk;
    RunFrames(1);
    EXPECT_TRUE(xmas->snowmanUnlocked) << "unlocked on the first late step, or already";
  }
  // A new instance is needed, since the two before it have their flag set already. The kills drop
  // to 49 before it has run a frame.
  const auto few = Spawn(R"({"components": {"zvUnlockableXmasContent": {}}})")->Get<zvUnlockableXmasContent>();
  zvSavedWorld::SetSnowKills(49);
  RunFrames(1);
  EXPECT_FALSE(few->snowmanUnlocked) << "49 kills";
}

TEST_F(SeasonalContent, ADiskWithoutItemsOrWithAnEmptyIdIsLocked) {
  zvSavedInformation::UnlockFAPSDiskById("sled");
  struct Case {
    List<std::string> items;
    bool locked;
  };
  // With just "sled" unlocked, a disk opens when it lists at least one item and each of them is
  // unlocked. "kart" and the empty id both fail that, and so does the empty list.
  for (const Case& each :
       {Case{{}, true}, Case{{"sled", ""}, true}, Case{{"sled", "kart"}, true}, Case{{"sled"}, false}}) {
    const auto disk = Spawn(R"({"components": {"zvCollectableFAPSDisk": {}}})")->Get<zvCollectableFAPSDisk>();
    disk->requiredItems = each.items;
    EXPECT_EQ(disk->IsLocked(), each.locked) << each.items.Count();
  }
}

/// Three lunar rewards, at 1, 3 and 3 tokens, and five tokens.
class LunarTokens : public SeasonalContent {
 protected:
  // Kept out of the constructor so that a test can save tokens or costumes first. The costume
  // files are written before the content that names them is spawned.
  void Place() {
    for (const char* id : {"lantern_a", "lantern_b", "lantern_c"}) WriteCostume(id);
    lunar = Spawn(R"({"components": {"zvUnlockableLunarNewYearContent": {"unlockableItems": [
        {"name": "a", "costumeItem": "lantern_a", "requiredFortuneTokens": 1},
        {"name": "b", "costumeItem": "lantern_b", "requiredFortuneTokens": 3},
        {"name": "c", "costumeItem": "lantern_c", "requiredFortuneTokens": 3}]}}})")
                ->Get<zvUnlockableLunarNewYearContent>();
    for (int id = 0; id < 5; ++id) {
      const auto token = Spawn(R"({"components": {"zvTriggerCollectLunarFortune": {"parentObject": "."}}})")
                             ->Get<zvTriggerCollectLunarFortune>();
      // Ids run from 0 to 4 in the order of adding, so a token's index in the list is also its
      // fortuneId.
      token->fortuneId = id;
      lunar->fortureTokens.Add(token);
    }
    RunFrames(2);
  }

  Ref<zvUnlockableLunarNewYearContent> lunar;
};

TEST_F(LunarTokens, TheThirdTokenAnnouncesBothRewardsThatNeedThree) {
  Place();
  ASSERT_TRUE(lunar->isLoaded);
  // The count goes 1, 2, 3 over these calls. At 1 the first reward comes, at 2 none does, and at 3
  // both of the others do.
  zvUnlockableLunarNewYearContent::CheckItem(0);
  EXPECT_TRUE(TakeReward("reward_costume_item")) << "the first reward, at 1";
  zvUnlockableLunarNewYearContent::CheckItem(1);
  EXPECT_FALSE(TakeReward("reward_costume_item"));
  zvUnlockableLunarNewYearContent::CheckItem(2);
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("lantern_b"));
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("lantern_c"));
  EXPECT_TRUE(lunar->unlockableItems[1].unlocked && lunar->unlockableItems[2].unlocked);
  // The saved key is a fixed prefix followed by the token's id, here 2.
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked("lunartoken22_2")) << "the token's smash is saved";
  EXPECT_EQ(lunar->totalUnlocked, 3);
}

TEST_F(LunarTokens, TokensTakenBeforeAreHiddenAndCountedAndTheirRewardsComeQuietly) {
  // Saved before Place, so the content finds one token at its start. That meets the first reward's
  // need of 1, while the third is unlocked through its costume and the second still waits for 3.
  zvSavedInformation::UnlockItemById("lunartoken22_3");
  zvSavedInformation::UnlockCostumeItemById("lantern_c");  // Unlocked elsewhere.
  Place();
  EXPECT_EQ(lunar->totalUnlocked, 1);
  EXPECT_FALSE(lunar->fortureTokens[3]->Owner()->IsActive()) << "taken in an earlier run";
  EXPECT_TRUE(lunar->fortureTokens[0]->Owner()->IsActive());
  EXPECT_TRUE(lunar->unlockableItems[0].unlocked) << "earned by the saved token";
  EXPECT_TRUE(lunar->unlockableItems[2].unlocked);
  EXPECT_FALSE(TakeReward("reward_costume_item")) << "nothing announced at start";
  // With the saved token, these two bring the count from 1 to 3. Repeating token 3 here would not
  // show that old and new tokens add up.
  zvUnlockableLunarNewYearContent::CheckItem(0);
  zvUnlockableLunarNewYearContent::CheckItem(1);
  EXPECT_TRUE(TakeReward("reward_costume_item")) << "the second reward";
  EXPECT_TRUE(lunar->unlockableItems[1].unlocked);
}

TEST_F(SeasonalContent, WithoutALunarInstanceASmashOnlyLogs) {
  // With no instance in the scene the static call must return without a crash, and it doesn't save
  // the token either.
  zvUnlockableLunarNewYearContent::CheckItem(7);
  EXPECT_FALSE(zvSavedInformation::IsItemUnlocked("lunartoken22_7"));
}

TEST_F(SeasonalContent, GatedContentShowsOnceItsCostumeIsUnlockedEvenInPlay) {
  WriteCostume("xmas_onesie");
  // Two kinds of gate sit on one object beside the costume display: one switches the star, the
  // other the visuals and the trigger.
  const auto booth = Spawn(R"({"components": {
      "zvWRAPSCostumeDisplay": {"costume": "xmas_onesie"},
      "zvWRAPS.zvUnlockableContent": {"content": ["./star"]},
      "zvUnlockableCostumeDisplay": {"visuals": "./visuals", "trigger": "./trigger"}},
      "children": [{"name": "star"}, {"name": "visuals"}, {"name": "trigger"}]})");
  RunFrames(1);
  for (const char* part : {"star", "visuals", "trigger"}) {
    EXPECT_FALSE(booth->Find(part)->IsActive()) << part << " while locked";
  }
  zvSavedInformation::UnlockCostumeItemById("xmas_onesie");
  // No frame is run after the unlock, so the parts must be switched on within that call and not by
  // a later update.
  for (const char* part : {"star", "visuals", "trigger"}) EXPECT_TRUE(booth->Find(part)->IsActive()) << part;
  EXPECT_TRUE(booth->Get<zvWRAPS::zvUnlockableContent>()->unlocked);

  const auto bare = Spawn(R"({"components": {"zvWRAPS.zvUnlockableContent": {"content": ["./thing"]}},
      "children": [{"name": "thing"}]})");
  RunFrames(1);
  EXPECT_TRUE(bare->Find("thing")->IsActive()) << "no costume: left as authored";
}

}  // namespace
}  // namespace game
