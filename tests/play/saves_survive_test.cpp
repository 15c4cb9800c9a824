/*
 * Checks that progress and settings outlast a restart of the game. One test makes two passes
 * through the same steps: enter the town, store values through the save classes, restart, enter
 * again and read them back. Most values are worked out from the pass number, so what the first
 * pass left on disk cannot satisfy the second. The two passes also differ in how the town is left
 * before the restart.
 */
#include "game/activities/town/voza_roza.h"
#include "game/core/counters/nads_object.h"
#include "game/phone/map/world_map.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "play/play_test.h"

namespace game {
namespace {

using Coffee = zvVozaRozaRewardActivity;

TEST_F(Play, SavesSurvive) {
  // The id has to match the nadsObject named in the library entry below, and the same name is
  // loaded in the loop.
  WriteContent("data/flies.json", R"({"type": "zvNADSObject", "id": "flies"})");
  WriteContent("templates/managers/counters.json", R"({"components": {"zvNADSManager": {"nadsLibraryEntries": [
    {"library": {"type": "zvNADSLibrary", "fileList": [{"assetId": "flies", "nadsObject": "flies"}]}}]}}})");
  EnterTown();
  // Counting from 1 keeps a stored number apart from the 0 given as fallback when the music volume
  // is read back.
  for (const int visit : {1, 2}) {
    const std::string toy = fmt::format("toy{}", visit);
    zvSavedInformation::UnlockItemById(toy);
    Load<zvNADSObject>("flies")->SetValue(visit, "");
    zvSaveSystem::SetSettingInteger(zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, visit);
    zvSaveDataManager::SetInteger(visit, zvSaveDataManager::SCP, "SCPPoints");
    // The town's and the challenges' own: a best time, a trophy and the plunger, the coffee credits, task and hire
    // date, and a zone of the map.
    zvSaveDataManager::SetHashtable(Value::MakeTable({{"garden_gems", 10.0 + visit}}), zvSaveDataManager::TIMES,
                                    "gemsmashTimes");
    zvSaveDataManager::AddToArrayList(fmt::format("default_{}", visit), zvSaveDataManager::KEYS, "trophies");
    // True on the first pass and false on the second, so the later save has to replace a stored
    // true.
    zvSaveDataManager::SetBoolean(visit == 1, zvSaveDataManager::KEYS, "magicplunger");
    zvSaveDataManager::SetInteger(18 + visit, zvSaveDataManager::VOZAROZA, Coffee::kPoints);
    zvSaveDataManager::SetString(visit == 1 ? "BARREL" : "BOX", zvSaveDataManager::VOZAROZA, Coffee::kType);
    // Only the last element changes, 2041 and then 2042, and it is the one read back, at index 2.
    zvSaveDataManager::SetArrayList(Value::MakeArray({15, 3, 2040 + visit}), zvSaveDataManager::VOZAROZA,
                                    Coffee::kHireDate);
    zvSaveDataManager::AddToArrayList(fmt::format("{}_8", visit), zvSaveDataManager::MAP, zvWorldMapObject::kSavedList);
    // The first visit ends by quitting, the second by leaving the world at once.
    if (visit == 2) OpenScene("first");

    Restart();
    EnterTown();
    EXPECT_TRUE(zvSavedInformation::IsItemUnlocked(toy));
    EXPECT_EQ(Load<zvNADSObject>("flies")->GetValue(std::string_view()), visit);
    EXPECT_EQ(zvSaveSystem::GetSettingInteger(zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, 0), visit);
    EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "SCPPoints"), visit);
    // A missing time would read as the fallback -1, far from the expected 11 or 12.
    EXPECT_NEAR(zvSaveDataManager::GetHashtable(zvSaveDataManager::TIMES, "gemsmashTimes")["garden_gems"].AsFloat(-1),
                10.0f + visit, 1e-4f);
    EXPECT_TRUE(
        zvSaveDataManager::ItemExistsInArray(fmt::format("default_{}", visit), zvSaveDataManager::KEYS, "trophies"));
    EXPECT_EQ(zvSaveDataManager::GetBoolean(zvSaveDataManager::KEYS, "magicplunger"), visit == 1);
    EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::VOZAROZA, Coffee::kPoints), 18 + visit);
    EXPECT_EQ(zvSaveDataManager::GetString(zvSaveDataManager::VOZAROZA, Coffee::kType), visit == 1 ? "BARREL" : "BOX");
    EXPECT_EQ(zvSaveDataManager::GetArrayList(zvSaveDataManager::VOZAROZA, Coffee::kHireDate)[2].AsInt(), 2040 + visit);
    EXPECT_TRUE(zvSaveDataManager::ItemExistsInArray(fmt::format("{}_8", visit), zvSaveDataManager::MAP,
                                                     zvWorldMapObject::kSavedList));
  }
}

}  // namespace
}  // namespace game
