#include "game/core/counters/nads_object.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "play/play_test.h"

namespace game {
namespace {

TEST_F(Play, SavesSurvive) {
  WriteContent("data/flies.json", R"({"type": "zvNADSObject", "id": "flies"})");
  WriteContent("templates/managers/counters.json", R"({"components": {"zvNADSManager": {"nadsLibraryEntries": [
    {"library": {"type": "zvNADSLibrary", "fileList": [{"assetId": "flies", "nadsObject": "flies"}]}}]}}})");
  EnterTown();
  for (const int visit : {1, 2}) {
    const std::string toy = fmt::format("toy{}", visit);
    zvSavedInformation::UnlockItemById(toy);
    Load<zvNADSObject>("flies")->SetValue(visit, "");
    zvSaveSystem::SetSettingInteger(zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, visit);
    zvSaveDataManager::SetInteger(visit, zvSaveDataManager::SCP, "SCPPoints");
    // The first visit ends by quitting, the second by leaving the world at once.
    if (visit == 2) OpenScene("first");

    Restart();
    EnterTown();
    EXPECT_TRUE(zvSavedInformation::IsItemUnlocked(toy));
    EXPECT_EQ(Load<zvNADSObject>("flies")->GetValue(std::string_view()), visit);
    EXPECT_EQ(zvSaveSystem::GetSettingInteger(zvSaveSystem::AUDIOSETTINGS_MUSIC_VOLUME, 0), visit);
    EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "SCPPoints"), visit);
  }
}

}  // namespace
}  // namespace game
