/*
 * Runs collectables through their receptacles: which ones are accepted, how they are stored or
 * disposed of, and what they unlock. The fixture writes its templates and two small libraries as
 * content, then spawns a manager that reads them, so items can be made by asset id. Some tests let
 * pieces fall through a real trigger, while others call ProcessTrigger directly to leave physics
 * out. Restart separates what is saved, such as unlocked items, from what lasts only for a
 * session.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/save/collectables/collectable_behaviours.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/save/collectables/collectable_repository.h"
#include "game/save/collectables/collectable_spawner.h"
#include "game/save/collectables/unlockable_content.h"
#include "game/save/saved_information.h"
#include "play/world_object_test.h"

namespace game {
namespace {

// The id of the outfit that the fiftieth piece of rubbish unlocks.
constexpr std::string_view kOnesie = "617c85df-4bbb-4cfc-a9c7-4f274ec00e87";

/// Counts a receptacle's collections.
class CollectionCounter : public zvRepositoryComponent {
  ZV_TYPE(CollectionCounter, zvRepositoryComponent);

 public:
  int collections = 0;

  // Sits on the same object as a receptacle and is called for each collection, so a piece counted
  // twice for one entry would show here.
  void NewCollection() override { ++collections; }
};
ZV_DESCRIBE(CollectionCounter, "test") {}

class Collectables : public WorldObjectTest {
 protected:
  Collectables() {
    WriteContent("templates/litter.json", R"({"components": {"zvObject": {"objectType": "Body"},
        "RigidBody": {"mass": 0.2}, "BoxCollider": {"size": 0.2}, "zvCollectableIdentity": {"assetId": "litter",
        "collectableType": "RUBBISH", "collectionParams": ["Rubbish"]}, "zvCollectableRemoveAtPlacement": {}}})");
    WriteContent("templates/teddy.json", R"({"components": {"zvObject": {"objectType": "Body"},
        "RigidBody": {}, "BoxCollider": {"size": 0.2}, "zvCollectableIdentity": {"assetId": "teddy",
        "collectionParams": ["Toy"]}, "zvCollectableSavedItem": {}, "zvCollectableSetToPlacement": {}}})");
    WriteContent("data/collectables/rubbish.json", R"({"type": "zvCollectableLibrary", "fileList": [
        {"id": "litter", "assetId": "litter", "filePrefab": "litter"}]})");
    WriteContent("data/collectables/toys.json", R"({"type": "zvCollectableLibrary", "fileList": [
        {"id": "teddy", "assetId": "teddy", "filePrefab": "teddy"}]})");
    WriteContent("data/collectables/litter_options.json",
                 R"({"type": "zvCollectableOptions", "requiredItems": ["litter"]})");
    // The manager names both libraries, so it comes after the files have been written.
    AddManager();
  }

  // Kept apart from the constructor because a test that restarts has to add the manager again.
  // Rubbish comes first and toys last, an order that the catalogue's fallback answers depend on.
  void AddManager() {
    Spawn(R"({"components": {"zvCollectableManager": {"collectableSets": [
        {"type": "RUBBISH", "library": "collectables/rubbish"}, {"type": "TOY", "library": "collectables/toys"}]}}})");
  }

  Ref<SceneObject> Make(const std::string& assetId, const Vec3& position = {0, 5, 0}) {
    return zvCollectableManager::InstantiateById(assetId, position, kIdentity);
  }
  /// A bin with its trigger on its own object, ready to take deliveries.
  Ref<SceneObject> AddBin(const Vec3& position) {
    const auto bin = Spawn(R"({"components": {"BoxCollider": {"isTrigger": true, "size": 1},
        "zvCollectableRepositoryDisposal": {"collectionMask": ["Rubbish"], "targetDisposal": "./inside"},
        "CollectionCounter": {}}, "children": [{"name": "inside", "position": [0, -0.3, 0]}]})");
    bin->SetPosition(position);
    return bin;
  }
  /// Drops a new piece of rubbish through the trigger at `position`.
  void Throw(const Vec3& position) {
    // The piece starts 1.5 above the bin's centre, clear of the trigger, whose top is 0.5 above
    // it, so it has to enter by falling.
    Make("litter", position + Vec3(0, 1.5f, 0));
    RunSeconds(1);
  }
};

TEST_F(Collectables, AReceptacleTakesOnlyWhatItsKindMaskAndParameterAllow) {
  // The helpers take only the fields that matter to a case. The doubled braces are literal ones
  // for the formatter, and the single pair in the middle receives the fields.
  const auto identity = [&](std::string_view fields) {
    return Spawn(fmt::format(R"({{"components": {{"zvCollectableIdentity": {{{}}}}}}})", fields))
        ->Get<zvCollectableIdentity>();
  };
  const auto receptacle = [&](std::string_view fields) {
    return Spawn(fmt::format(R"({{"components": {{"zvCollectableRepository": {{{}}}}}}})", fields))
        ->Get<zvCollectableRepository>();
  };
  // A key card reader accepts an item of the key kind; the kinds of item and receptacle are
  // paired, not equal by name.
  const auto reader = receptacle(R"("repositoryType": "KEY_CARD", "collectionMask": ["Key"])");
  EXPECT_TRUE(zvCollectableIdentity::IsCollectableObject(
      identity(R"("collectableType": "KEY", "collectionParams": ["Key"])"), reader));
  // The mask matches here but the item has no matching kind, so the refusal is logged under the
  // receptacle's kind.
  EXPECT_FALSE(zvCollectableIdentity::IsCollectableObject(identity(R"("collectionParams": ["Key"])"), reader));
  EXPECT_EQ(CountLogged("repo not valid KEY_CARD"), 1);
  // Now the kind fits but the item carries no collection parameter, so the mask is what refuses
  // it.
  EXPECT_FALSE(zvCollectableIdentity::IsCollectableObject(identity(R"("collectableType": "KEY")"), reader));
  EXPECT_EQ(CountLogged("repo not valid mask"), 1);

  const auto postbox = receptacle(R"("collectionMask": ["Post"], "extraParamter": "north")");
  EXPECT_FALSE(zvCollectableIdentity::IsCollectableObject(
      identity(R"("collectionParams": ["Post"], "checkExtraParamater": true, "extraParamater": "south")"), postbox));
  // An item that asks for the check but has no parameter of its own is refused as well, not waved
  // through.
  EXPECT_FALSE(zvCollectableIdentity::IsCollectableObject(
      identity(R"("collectionParams": ["Post"], "checkExtraParamater": true)"), postbox));
  // South still differs from north, but this item does not ask for the check, so the difference
  // does not count.
  EXPECT_TRUE(zvCollectableIdentity::IsCollectableObject(
      identity(R"("collectionParams": ["Post"], "extraParamater": "south")"), postbox));
  // The two messages are the ones from the key card reader; the postbox's refusals have added
  // none.
  EXPECT_EQ(CountLogged("repo not valid"), 2) << "a wrong parameter is refused silently";
}

TEST_F(Collectables, TheContentCheckCatchesAnIdThatNoLibraryHolds) {
  expectContentProblems = true;
  WriteContent("data/collectables/prizes.json",
               R"({"type": "zvCollectableOptions", "requiredItems": ["teddy", "unicorn", "litter"]})");
  // Loading succeeds in spite of the unknown id, which is reported as a content problem instead.
  ASSERT_TRUE(Load<zvCollectableOptions>("collectables/prizes"));
  const auto& problems = Content::Get().Problems();
  ASSERT_EQ(problems.size(), 1u);
  // Index 1 is the unicorn. Teddy and litter are each held by one of the fixture's libraries, so
  // only one problem is listed.
  EXPECT_THAT(problems[0], testing::HasSubstr("requiredItems[1]: no collectable library holds this asset id"));
}

TEST_F(Collectables, TheCatalogueFindsAnIdInAnyLibraryAndElseAnswersTheLastOnesFirstFile) {
  EXPECT_EQ(zvCollectableManager::GetFileByAssetId("teddy")->id, "teddy");
  // The search is limited to the rubbish library, which has no teddy, so its first file answers
  // instead of null.
  EXPECT_EQ(zvCollectableManager::GetFileByAssetId(zvCollectableType::RUBBISH, "teddy")->id, "litter");
  // No library holds this id, so the answer is the first file of the last library searched, the
  // toys. A caller cannot take a non-null answer as proof that the id exists.
  EXPECT_EQ(zvCollectableManager::GetFileByAssetId("nothing")->id, "teddy");
  // Null comes back only because the manager has no set of this type at all.
  EXPECT_FALSE(zvCollectableManager::GetFileByAssetId(zvCollectableType::CAT, "teddy"));
  EXPECT_EQ(zvCollectableManager::GetAllCollectableFiles().Count(), 2);
  EXPECT_TRUE(zvCollectableManager::GetRepositoriesByType(zvRepositoryType::BIN).IsEmpty());
  // No frame has run since the toy was made, so its object must have been initialised during the
  // call.
  EXPECT_TRUE(Make("teddy")->Get<zvObject>()->initialized) << "registered at once";
}

TEST_F(Collectables, RubbishGlidesIntoTheBinOnceAndTheFiftiethPieceWinsTheOutfit) {
  AddGround();
  FinishLoading();
  const auto bin = AddBin({2, 0.5f, 0});
  const auto other = AddBin({-2, 0.5f, 0});
  // A new bin waits before it takes deliveries; these frames let that pass, as the next check
  // confirms.
  RunFrames(12);
  ASSERT_FALSE(bin->Get<zvCollectableRepository>()->isWaiting);
  ASSERT_TRUE(bin->Get<zvRepositoryDropZone>()) << "its own trigger is wired too";

  // Two metres up is above the trigger, which spans heights 0 to 1, so the piece enters it once by
  // falling.
  const auto piece = Make("litter", {2, 2, 0});
  const auto identity = piece->Get<zvCollectableIdentity>();
  ASSERT_TRUE(RunUntil([&] { return identity->collected(); }, 2));
  EXPECT_EQ(bin->Get<CollectionCounter>()->collections, 1) << "one delivery for one entry";
  RunSeconds(0.2);
  // Collection and removal are separate moments: the piece already counts as collected while it is
  // still on its way to the disposal point.
  EXPECT_TRUE(piece->IsActive()) << "still gliding";
  RunSeconds(0.4);
  // Either ending is accepted, switched off or marked as destroyed; only a piece that is active
  // and not destroyed fails.
  EXPECT_FALSE(piece->IsActive() && !piece->Get<zvObject>()->destroyed);

  // The first piece is already in, so 48 more make 49. Odd numbers go to the other bin and even
  // ones to the first, leaving 24 and 25, and the fiftieth evens them out.
  for (int i = 2; i <= 49; ++i) Throw(i % 2 ? other->Position() : bin->Position());
  EXPECT_EQ(*zvCollectableRepositoryDisposal::rubbishCollected, 49);
  EXPECT_FALSE(zvSavedInformation::IsItemUnlocked(std::string(kOnesie)));
  Throw(other->Position());
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked(std::string(kOnesie))) << "bins count together";
  EXPECT_EQ(
      bin->Get<zvCollectableRepositoryDisposal>()->disposed + other->Get<zvCollectableRepositoryDisposal>()->disposed,
      50);

  Restart();
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked(std::string(kOnesie)));
  // The unlock is saved and survives the restart, but the running count is not, so it is back at
  // 0.
  EXPECT_EQ(*zvCollectableRepositoryDisposal::rubbishCollected, 0) << "the count starts again";
}

TEST_F(Collectables, ACabinetFillsItsSlotsInOrderThenTurnsAwayAndItsContentUnlocks) {
  FinishLoading();
  const auto cabinet = Spawn(R"({"components": {"zvCollectableRepositoryItems": {"repositoryType": "TOY_CABINET",
      "collectionMask": ["Toy"], "placements": ["./a", "./b", "./c"]},
      "zvRepositoryUnlockableContent": {"unlockableObjects": ["./prize"]}},
      "children": [{"name": "a", "position": [1, 0, 0]}, {"name": "b", "position": [2, 0, 0]},
                   {"name": "c", "position": [3, 0, 0]}, {"name": "prize"}]})");
  const auto repository = cabinet->Get<zvCollectableRepository>();
  // The cabinet passes its waiting time here. Its placements and the prize must be hidden before
  // anything is delivered.
  RunFrames(12);
  EXPECT_FALSE(cabinet->Find("a")->IsActive());
  EXPECT_FALSE(cabinet->Find("prize")->IsActive());
  for (int slot = 1; slot <= 3; ++slot) {
    const auto toy = Make("teddy");
    // Called directly with the toy's collider, so the order of deliveries does not depend on
    // physics.
    repository->ProcessTrigger(toy->Get<Collider>());
    // The slots lie at x 1, 2 and 3, so the toy's x shows which one it was given.
    EXPECT_NEAR(toy->Position().x, slot, 1e-4f);
    // The prize must stay hidden after the first and second toy and show only with the third, when
    // every slot is filled.
    EXPECT_EQ(cabinet->Find("prize")->IsActive(), slot == 3);
  }
  // A fourth toy fits the mask but finds no free slot, which is logged as a different refusal from
  // a wrong mask.
  repository->ProcessTrigger(Make("teddy")->Get<Collider>());
  EXPECT_EQ(CountLogged("repo not available"), 1);
}

TEST_F(Collectables, ASavedToyGoesBackIntoItsCabinetAfterARestart) {
  // The same entry is spawned before and after the restart, so the shelf and its slot at (4, 1, 0)
  // are identical in both sessions.
  const std::string cabinetEntry = R"({"name": "shelf", "components": {"zvCollectableRepositoryItems": {
      "collectionMask": ["Toy"], "placements": ["./a"]}}, "children": [{"name": "a", "position": [4, 1, 0]}]})";
  FinishLoading();
  Spawn(cabinetEntry);
  RunFrames(12);
  const auto toy = Make("teddy");
  // The receptacle is looked up from the toy's identity rather than taken from the spawned object,
  // so the search is tested along with the delivery.
  zvCollectableManager::SeekRepository(toy->Get<zvCollectableIdentity>())->ProcessTrigger(toy->Get<Collider>());
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked("teddy"));

  Restart();
  AddManager();
  Spawn(cabinetEntry);
  // The toy starts at the origin and is never delivered by the test, so it can only reach the slot
  // by being restored from the saved unlock.
  const auto again = Make("teddy", {0, 0, 0});
  FinishLoading();
  RunSeconds(2);
  EXPECT_TRUE(again->Get<zvCollectableIdentity>()->collected());
  EXPECT_NEAR(Distance(again->Position(), {4, 1, 0}), 0, 1e-4f);
}

TEST_F(Collectables, ABinNeverTakesASavedToy) {
  FinishLoading();
  const auto bin = AddBin({0, 0, 0});
  RunFrames(12);
  const auto toy = Make("teddy");
  // The toy's only parameter is Toy and the bin's mask lists only Rubbish, so it must be refused
  // even when handed straight to the trigger.
  bin->Get<zvCollectableRepository>()->ProcessTrigger(toy->Get<Collider>());
  EXPECT_FALSE(toy->Get<zvCollectableIdentity>()->collected());
}

TEST_F(Collectables, ContentShowsOnceAllItsItemsAreUnlocked) {
  const auto content = Spawn(R"({"components": {"zvItemUnlockableContent": {"requiredItems": ["a", "b"],
      "showOnUnlock": ["./shown"], "hideOnUnlock": ["./hidden"]}}, "children": [{"name": "shown"}, {"name": "hidden"}]})");
  EXPECT_FALSE(content->Find("shown")->IsActive());
  // One of the two required items is not enough. No frame runs between unlock and check, so the
  // content has to respond to the unlock itself.
  zvSavedInformation::UnlockItemById("a");
  EXPECT_FALSE(content->Find("shown")->IsActive());
  zvSavedInformation::UnlockItemById("b");
  EXPECT_TRUE(content->Find("shown")->IsActive());
  EXPECT_FALSE(content->Find("hidden")->IsActive());
}

TEST_F(Collectables, ADispenserThrowsABurstOfTwoOrThreeThenRests) {
  // The avatar detection on the same object is what sets the dispenser off. The options name
  // litter as the only item, so each thing thrown is a piece of litter.
  const auto dispenser = Spawn(R"({"components": {"zvAvatarDetection": {},
      "zvCollectableDispenser": {"collectableOptions": "collectables/litter_options", "spawnLocation": "."}}})");
  const auto visitor = Spawn(R"({"components": {"zvAvatar": {}, "zvAvatarControllerManager": {}}})");
  const auto spawner = dispenser->Get<zvCollectableSpawner>();
  spawner->Init();
  ASSERT_TRUE(spawner->spawnAvailable);
  int ready = 0;
  spawner->onSpawnReady.Add([&] { ++ready; });
  std::set<int> bursts;
  for (int i = 0; i < 12; ++i) {
    // Pieces from earlier bursts may still be in the scene, so a burst is measured as the
    // difference in count.
    const int before = FindAllInScenes<zvCollectableIdentity>().Count();
    dispenser->Get<zvAvatarDetection>()->onAvatarEnter(visitor->Get<zvAvatarControllerManager>());
    RunSeconds(1);
    // A second arrival while the dispenser rests must throw nothing; if it did, the difference
    // could exceed 3.
    dispenser->Get<zvAvatarDetection>()->onAvatarEnter(visitor->Get<zvAvatarControllerManager>());
    RunSeconds(1);
    bursts.insert(FindAllInScenes<zvCollectableIdentity>().Count() - before);
    // Each earlier round ended with one ready signal, so before this round's rest is over the
    // total equals the round's index.
    EXPECT_EQ(ready, i) << "not yet rested";
    ASSERT_TRUE(RunUntil([&] { return spawner->spawnAvailable; }));
  }
  // The set keeps each size once, so over the 12 rounds both 2 and 3 must have come up and no
  // other size.
  EXPECT_EQ(bursts, (std::set<int>{2, 3}));
}

}  // namespace
}  // namespace game
