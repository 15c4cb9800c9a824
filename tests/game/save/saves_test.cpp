/*
 * Exercises the saves on real files: worlds, unlocked items, profiles, matches, achievements and
 * checklists. Static calls change the state in memory, and a test then looks at the file or at
 * what a reopened scene or a Restart brings back. Tests that use zvSavedWorld open the pond scene
 * first, since its one object names the world to act on. Profile values count only after
 * ActivateSaveData, which the progress test calls again after its Restart.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/storage/file.h"
#include "game/save/achievements/achievement_behaviours.h"
#include "game/save/achievements/achievement_object.h"
#include "game/save/achievements/check_list_definition.h"
#include "game/save/achievements/jams_manager.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/save/save_system.h"
#include "game/save/saved_game_mode.h"
#include "game/save/saved_information.h"
#include "game/save/saved_world.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/hazardous_files.h"

namespace game {
namespace {

using Profiles = zvSaveDataManager;

class Saves : public EngineTest {
 protected:
  Saves() { WriteContent("scenes/pond.json", R"({"objects": [{"components": {"zvSavedWorld": {"world": "pond"}}}]})"); }

  static zvWorldData OnDisk() { return zvSaveSystem::LoadWorldFromCloud("pond"); }
  static std::filesystem::path File() { return Application::Get().DataFolder() / "ZQ_CLOUD_WORLD_pond.frog"; }
};

TEST_F(Saves, AKillWhileSavingLeavesTheOldOrTheNew) {
  zvWorldData world;
  const std::string farAway(200'000, 'x');  // A save that takes a while to write.
  Ensure(world.locations).Add(farAway);
  ASSERT_TRUE(zvSaveSystem::SaveWorldToCloud(world, "pond"));
  std::mt19937 random(1);
  // In each round a child process saves the same record over and over until it is killed after 0
  // to 7.999 ms, so the kill can fall anywhere in a write or even before the first one.
  for (int round = 1; round <= 200; ++round) {
    // Read from the disk and not taken as round - 1: if the child of round 4 died before it
    // finished a save, round 5 still starts from an older count.
    const int64_t old = OnDisk().snowkills;
    world.snowkills = round;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    while (child == 0) zvSaveSystem::SaveWorldToCloud(world, "pond");
    usleep(random() % 8000);
    kill(child, SIGKILL);
    // The child must be gone before the file is read, or it could still be replacing it.
    waitpid(child, nullptr, 0);
    const zvWorldData left = OnDisk();
    // The long text is the same in every round, so a difference here means a torn file, while the
    // count below tells which whole save was left.
    ASSERT_TRUE(left.locations && *left.locations == *world.locations);
    ASSERT_TRUE(left.snowkills == old || left.snowkills == round);
  }
  // What the killed writes left behind goes with the next one.
  ASSERT_TRUE(zvSaveSystem::SaveWorldToCloud(world, "pond"));
  for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
}

TEST_F(Saves, AFullDiskKeepsTheOldFilesAndIsRetried) {
  // Keeps the long wait below cheap: 61 seconds are about 610 frames.
  framesPerSecond = 10;
  OpenScene("pond");
  // This save succeeds before the disk fills, so there is an old file to keep.
  zvSavedWorld::SaveCollectedItems("cats", 1);
  {
    const FullDisk full;
    zvSavedWorld::SaveCollectedItems("cats", 2);
    zvSavedInformation::UnlockItemById("kite");
    Profiles::SetInteger(3, "default", "eggs");
    Profiles::GetInstance()->SaveAllProfiles();
  }
  EXPECT_EQ(OnDisk().collectedItemData->At("cats"), 1);
  EXPECT_EQ(CountLogged("Saved the world in"), 1);
  const auto profiles = File().parent_path() / "profiles/zq_lsysl.dat";
  EXPECT_FALSE(ReadFile(profiles));
  // No save is asked for once the disk has room again, so what appears now comes from the retry.
  RunSeconds(61);
  EXPECT_EQ(OnDisk().collectedItemData->At("cats"), 2);
  EXPECT_TRUE(zvSaveSystem::LoadFromCloud().GetToys().Contains("kite"));
  EXPECT_TRUE(ReadFile(profiles));
}

TEST_F(Saves, BadFilesAndBadNamesDestroyNothing) {
  // False means success here: the call gives back an error if there is one.
  ASSERT_FALSE(WriteFileAtomically(File(), "rubbish"));
  EXPECT_EQ(OnDisk().timestamp, 0);
  EXPECT_EQ(ReadFile(File().string() + ".bad").bytes, "rubbish");

  // create_symlink throws if the name is taken, so the load above must have moved the rubbish
  // aside. A link to itself cannot be opened, and a save must then be refused instead of replacing
  // it.
  std::filesystem::create_symlink(File(), File());  // It is there, and cannot be opened.
  OnDisk();
  EXPECT_FALSE(zvSaveSystem::SaveWorldToCloud({}, "pond"));
  for (const Hazard hazard : kHazards) {
    MakeHazard(hazard, File());
    EXPECT_EQ(OnDisk().timestamp, 0) << NameOf(hazard);
    EXPECT_FALSE(zvSaveSystem::SaveWorldToCloud({}, "pond"));
    EXPECT_TRUE(IsUntouched(hazard, File())) << NameOf(hazard);
  }
  EXPECT_FALSE(zvSaveSystem::SaveWorldToFile({}, "/../../outside"));
}

TEST_F(Saves, LeavingSavesChangesButNotPositions) {
  OpenScene("pond");
  zvSerializableAvatarData frog{.pos = Vec3(1, 0, 0)};
  // The same record is stored again after coins is set, and the 7 must outlive that.
  Ensure(frog.nads);
  zvSavedWorld::SaveAvatarData("frog", frog);
  zvSavedWorld::SaveWorld();
  zvSavedWorld::SaveNADSValue("coins", 7, "frog");
  frog.pos = Vec3(9, 0, 0);
  zvSavedWorld::SaveAvatarData("frog", frog);
  // Opening the scene again leaves the old one, which writes the coins but keeps the position of
  // the last SaveWorld, 1 and not 9.
  OpenScene("pond");
  EXPECT_EQ(zvSavedWorld::GetAvatarData("frog").pos.x, 1);
  EXPECT_EQ(zvSavedWorld::GetNADSValue("coins", 0, "frog"), 7);

  zvSavedWorld::SetSnowKills(4);
  Restart();
  EXPECT_EQ(OnDisk().snowkills, 4);
}

TEST_F(Saves, AMatchCarriesItsWinsToThePodium) {
  WriteContent("scenes/lab_podiumRoom_A_Core.json", R"({"objects": []})");
  zvSavedGameMode::SetRounds(2);
  zvSavedGameMode::SetMap("random");
  // Of these names only pond is a level, so the random map is pond in both rounds.
  zvSavedGameMode::StartMatch({"random", "pond"});
  for (const char* winner : {"a", "b"}) {
    RunFrames(1);
    EXPECT_EQ(World::Get().ActiveScene()->Name(), "pond");
    zvSavedGameMode::AddDeathMatchWinner(winner);
    zvSavedGameMode::StartNextRound();
  }
  RunFrames(1);
  EXPECT_EQ(World::Get().ActiveScene()->Name(), "lab_podiumRoom_A_Core");
  // Both winners have one win. The later one places 0, and a name without a win comes after the
  // two of them, at 2.
  EXPECT_EQ(zvSavedGameMode::GetPlacement("b"), 0);
  EXPECT_EQ(zvSavedGameMode::GetPlacement("loser"), 2);
}

TEST_F(Saves, ProgressWaitsForActivationAndKeepsToItsRules) {
  Profiles::SetInteger(5, Profiles::SCP, "SCPPoints");
  EXPECT_EQ(Profiles::GetInteger(Profiles::SCP, "SCPPoints"), 0);
  Profiles::GetInstance()->ActivateSaveData();
  // The points stop at 1500: 2000 are added, a spend of 1501 is refused and takes nothing, and
  // 1500 are there after the restart.
  Profiles::AddValueInteger(2000, Profiles::SCP, "SCPPoints", 1);
  EXPECT_FALSE(Profiles::SpendValue(1501, Profiles::SCP, "SCPPoints", 1));
  Profiles::SetInteger(5, Profiles::CONTROLS, "easycamintensity");
  Profiles::SetFloat(0.1f, Profiles::TIMES, "lap");
  EXPECT_TRUE(Profiles::AddToArrayList("gold", Profiles::KEYS, "trophies"));
  Profiles::AddValueInteger(10, Profiles::SPORT, "steps", 1);

  Restart();
  Profiles::GetInstance()->ActivateSaveData();
  EXPECT_EQ(Profiles::GetInteger(Profiles::SCP, "SCPPoints", 1), 1500);
  EXPECT_EQ(Profiles::GetInteger(Profiles::CONTROLS, "easycamintensity"), 10);
  EXPECT_EQ(Profiles::GetFloat(Profiles::TIMES, "lap"), 0.1f);
  EXPECT_FALSE(Profiles::AddToArrayList("gold", Profiles::KEYS, "trophies"));
  EXPECT_EQ(Profiles::GetInteger(Profiles::SPORT, "stepsToday", 1), 10);
  // A new day starts stepsToday afresh at 3, while steps goes on from 10 to 13.
  Clock::SetDate({2040, 1, 2});
  Profiles::AddValueInteger(3, Profiles::SPORT, "steps", 1);
  EXPECT_EQ(Profiles::GetInteger(Profiles::SPORT, "stepsToday", 1), 3);
  EXPECT_EQ(Profiles::GetInteger(Profiles::SPORT, "steps", 1), 13);
  EXPECT_EQ(CountLogged("w4ll0p"), 0);
}

TEST_F(Saves, AnAchievementOpensItsDoorNowAndNextTime) {
  WriteContent("data/brave.json", R"({"type": "zvAchievementObject", "assetId": "brave"})");
  const char* door = R"({"components": {"zvUnlockOnAchievement": {"achievement": "brave"}}})";
  const auto first = Spawn(door)->Get<zvUnlockOnAchievement>();
  RunFrames(1);
  EXPECT_TRUE(first->isLocked);
  // No frame runs before the next check, so the door must open within this call.
  first->achievement->UnlockAchievement(nullptr);
  EXPECT_FALSE(first->isLocked);

  Restart();
  const auto second = Spawn(door)->Get<zvUnlockOnAchievement>();
  // Nothing unlocks the achievement in this run, so the door can open only from what was saved.
  EXPECT_TRUE(RunUntil([&] { return !second->isLocked; }));
}

TEST_F(Saves, OnlyPersistentTicksCountInTheNextRun) {
  WriteContent("data/hat.json", R"({"type": "zvWRAPSCostumeEntry", "assetId": "hat"})");
  WriteContent("data/gnomes.json", R"({"type": "zvCheckListDefinition",
    "fileList": [{"id": "red", "assetId": "red", "itemType": "Persistent"}, {"id": "blue"}, {"id": "green"}],
    "unlockableCostumeItems": [{"costumeItem": "hat", "requiredChecklistItems": 3, "useAlert": false}]})");
  const auto tick = [](std::initializer_list<const char*> names) {
    for (const char* name : names) zvJAMSManager::CompleteChecklistItem(Load<zvCheckListDefinition>("gnomes"), name);
    return zvSavedInformation::IsCostumeItemUnlocked("hat");
  };
  // Three ticks are needed. Red and blue make two; after the restart only red is left, so green
  // makes two again and the unknown name adds nothing. Had blue been kept, green would already
  // have unlocked the hat.
  EXPECT_FALSE(tick({"red", "blue"}));
  Restart();
  EXPECT_FALSE(tick({"green", "unknown"}));
  EXPECT_TRUE(tick({"blue"}));
}

}  // namespace
}  // namespace game
