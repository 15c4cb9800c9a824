/*
 * Builds a small item catalogue from JSON content, spawns the manager that reads it, and queries
 * it through the manager's static calls. The first test covers lookups that hit, miss or meet
 * duplicates; the second spawns two items and follows their ids and their removal. The fixture's
 * constructor runs anew for each test, so both start from the same content.
 */
#include "game/props/faps/faps_file.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A catalogue of two categories, the second of which names the first item again.
class FAPS : public EngineTest {
 protected:
  FAPS() {
    WriteContent("templates/crate.json", R"({"components": {"zvObject": {}, "zvFAPSSpawnInfo": {}}})");
    WriteContent("data/faps/boxes.json", R"({"type": "zvFAPSLibrary", "fileList": [
        {"assetId": "crate", "id": "Crate", "filePrefab": "crate"},
        {"assetId": "barrel", "id": "Barrel", "filePrefab": "crate"}]})");
    WriteContent("data/faps/more.json", R"({"type": "zvFAPSLibrary", "fileList": [
        {"assetId": "crate", "id": "Another Crate", "filePrefab": "crate"}]})");
    // The library files are written before this spawn so that they exist when the manager looks
    // for them. The middle entry has a label but no library, and it must add no items.
    Spawn(R"({"components": {"zvFAPSManager": {"FAPSLibraryEntries": [
        {"label": "boxes", "displayLabel": "Boxes", "library": "faps/boxes"},
        {"label": "empty"},
        {"label": "boxes", "displayLabel": "More Boxes", "library": "faps/more"}]}}})");
  }
};

TEST_F(FAPS, TheCatalogueKeepsTheFirstOfEachAssetId) {
  EXPECT_EQ(zvFAPSManager::defaultAssetId(), "crate");
  EXPECT_EQ(zvFAPSManager::GetFileByAssetId("crate")->id, "Crate");
  // Three entries are listed: crate, barrel and crate again. The repeat is dropped, which leaves
  // 2.
  EXPECT_EQ(zvFAPSManager::GetAllFAPSFiles().Count(), 2);
  EXPECT_EQ(zvFAPSManager::GetFileByAssetId("boat"), nullptr);
  EXPECT_EQ(zvFAPSManager::GetDisplayLabel("boxes"), "More Boxes") << "the later of two";
  EXPECT_EQ(zvFAPSManager::GetDisplayLabel("cars"), "Category Label...");
  EXPECT_EQ(zvFAPSManager::InstantiateById("boat", kZero, kIdentity), nullptr);
}

TEST_F(FAPS, SpawnIdsGoByFirstReadingAndRemovalStartsAtTheRoot) {
  const auto first = zvFAPSManager::InstantiateById("crate", kZero, kIdentity);
  const auto second = zvFAPSManager::InstantiateById("barrel", {2, 0, 0}, kIdentity);
  ASSERT_TRUE(first && second);
  const auto firstInfo = first->Get<zvFAPSSpawnInfo>();
  const auto secondInfo = second->Get<zvFAPSSpawnInfo>();
  // The order of these reads matters. The barrel was spawned second but is read first, so it gets
  // the lower id.
  const int read = secondInfo->spawnId();
  EXPECT_EQ(firstInfo->spawnId(), read + 1) << "by the order of reading";
  EXPECT_EQ(secondInfo->spawnId(), read);

  secondInfo->SetParentSpawnInfo(firstInfo);
  const auto left = Spawn(R"({"name": "left behind"})");
  firstInfo->AddSpawnedChild(left);
  EXPECT_TRUE(secondInfo->isChildSpawn());
  EXPECT_TRUE(firstInfo->IsValid()) << "it spawned no bots";
  // Removal is asked of the child, yet it climbs to the parent and takes the parent's recorded
  // children along.
  secondInfo->RemoveItem();
  RunFrames(1);
  EXPECT_FALSE(first) << "the root went";
  EXPECT_FALSE(left) << "and what it recorded";
}

}  // namespace
}  // namespace game
