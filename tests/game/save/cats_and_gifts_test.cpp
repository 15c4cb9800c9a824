/*
 * Checks a chain of collectable cats in which only the first missing one and its box are out, and
 * a gift box that counts deposits in the saved world. The cat manager holds pairs of cat and box
 * in order, and its visibility rules work from what is unlocked in the saved information. A
 * delivery through a box unlocks its cat, which moves the chain on. The gift box shows for each
 * target how many deposits are still missing.
 */
#include <gmock/gmock.h>

#include "engine/canvas/text_renderer.h"
#include "engine/render/renderer.h"
#include "game/save/collectables/collectable_cats.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/save/collectables/collectable_repository_count.h"
#include "game/save/saved_information.h"
#include "game/save/saved_world.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Three cats and their boxes, strung into a chain.
class CatsAndGifts : public WorldObjectTest {
 protected:
  void SetUp() override {
    // The collectable manager and the saved world exist before the cats and boxes that are spawned
    // into them.
    Spawn(R"({"components": {"zvCollectableManager": {}, "zvSavedWorld": {"world": "town"}}})");
    for (int number = 0; number < 3; ++number) {
      cats.Add(Spawn(fmt::format(R"({{"name": "cat{0}", "position": [{0}, 0, 0], "components": {{
          "zvObject": {{"objectType": "Body"}}, "zvCollectableIdentity": {{"assetId": "cat{0}",
          "collectableType": "CAT", "collectionParams": ["Cat"]}}, "zvCollectableSavedCat": {{}}}},
          "children": [{{"name": "fur", "components": {{"SkinnedMeshRenderer": {{
          "materials": [{{"shading": "Unlit", "color": "#ffa500"}}]}}}}}}]}})",
                                 number)));
      boxes.Add(Spawn(fmt::format(R"({{"name": "box{0}", "position": [{0}, 0, 5], "components": {{
          "zvObject": {{}}, "zvCollectableRepositoryCat": {{"repositoryType": "CAT", "collectionMask": ["Cat"],
          "cat": "./figure:MeshRenderer", "door": "./door:MeshRenderer"}}}},
          "children": [{{"name": "figure", "components": {{"MeshRenderer": {{"mesh": "cube"}}}}}},
                       {{"name": "door", "components": {{"MeshRenderer": {{"mesh": "cube"}}}}}}]}})",
                                  number)));
    }
    manager = Spawn(R"({"components": {"zvCollectableCatManager": {}}})")->Get<zvCollectableCatManager>();
    // The order of these entries is the order of the chain, and it can only be filled once all
    // cats and boxes exist.
    for (int number = 0; number < 3; ++number)
      manager->cats.Add({cats[number]->Get<zvCollectableSavedCat>(), Box(number)});
  }

  bool Out(int number) { return cats[number]->IsActiveSelf(); }
  bool BoxOut(int number) { return boxes[number]->IsActiveSelf(); }
  Ref<zvCollectableRepositoryCat> Box(int number) { return boxes[number]->Get<zvCollectableRepositoryCat>(); }
  // Hands the cat to its box directly, without physics or a trigger, then runs one frame so that
  // the change shows.
  void Deliver(int number) {
    Box(number)->CollectObject(cats[number]->Get<zvCollectableIdentity>());
    RunFrames(1);
  }

  List<Ref<SceneObject>> cats;
  List<Ref<SceneObject>> boxes;
  Ref<zvCollectableCatManager> manager;
};

TEST_F(CatsAndGifts, OnlyTheFirstMissingCatIsOutAndEachDeliveryBringsTheNext) {
  FinishLoading();
  RunFrames(2);
  EXPECT_TRUE(Out(0) && BoxOut(0));
  EXPECT_FALSE(Out(1) || BoxOut(1) || Out(2) || BoxOut(2));

  Deliver(0);
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked("cat0"));
  EXPECT_TRUE(Box(0)->containsCat);
  EXPECT_TRUE(Box(0)->cat->IsEnabled());
  ASSERT_TRUE(Box(0)->cat->SharedMaterial());
  // The figure in the box must use the very material of the delivered cat's fur, not just one of
  // the same colour.
  EXPECT_EQ(Box(0)->cat->SharedMaterial(), cats[0]->Find("fur")->Get<Renderer>()->SharedMaterial());
  EXPECT_FALSE(Out(0));
  EXPECT_TRUE(Out(1) && BoxOut(1));
  EXPECT_FALSE(Out(2));
  // The report has one line for each entry in chain order: cat 0 is collected, cat 1 is the first
  // missing one, and cat 2 waits behind it.
  EXPECT_EQ(manager->CheckCatSystem(),
            "ENTRY IS COLLECTED \nENTRY NOT COLLECTED - SHOW \n"
            "ENTRY HIDE as PREVIOUS NOT COLLECTED \n");
}

TEST_F(CatsAndGifts, ACatUnlockedOutOfTurnWaitsBehindTheFirstMissingOne) {
  // Unlocked before loading ends, as if it came from an earlier session, and ahead of cat 0 in the
  // chain.
  zvSavedInformation::UnlockItemById("cat1");
  FinishLoading();
  RunFrames(2);
  EXPECT_TRUE(Out(0));
  EXPECT_FALSE(Out(1) || BoxOut(1));
  zvSavedInformation::UnlockItemById("cat0");
  zvSavedInformation::UnlockItemById("cat2");
  // The check works from the current unlocks, so the chain is complete without another frame
  // having run.
  EXPECT_THAT(manager->CheckCatSystem(), testing::EndsWith("CAT CHALLENGE COMPLETE \n"));
  EXPECT_TRUE(Box(1)->containsCat) << "its box holds it";
  EXPECT_FALSE(BoxOut(1)) << "but stays hidden, as nothing shows a box that holds its cat";
}

TEST_F(CatsAndGifts, TheGiftBoxCountsGoodAndBadInTheSavedWorld) {
  const auto box = Spawn(R"({"components": {"zvCollectableRepositoryCount": {"repositoryType": "VALENTINE_GIFT",
      "collectionMask": ["Gift"], "collectionTargets": [
        {"collectionId": "good", "requiredDeposits": 3, "displayRemainingText": "./good"},
        {"collectionId": "bad", "requiredDeposits": 2, "displayRemainingText": "./bad"}]}},
      "children": [{"name": "good", "components": {"TextRenderer": {}}},
                   {"name": "bad", "components": {"TextRenderer": {}}}]})");
  const auto gifts = box->Get<zvCollectableRepositoryCount>();
  const auto label = [&](std::string_view name) { return box->Find(name)->Get<TextRenderer>()->GetText(); };
  // Saved before the repository starts: 5 deposits against 2 required would leave -3, which the
  // label shows as a dash.
  zvSavedWorld::SaveCollectedItems("bad", 5);
  gifts->StartRepository();
  EXPECT_EQ(label("good"), "3");
  EXPECT_EQ(label("bad"), "-") << "a counter past its mark";
  EXPECT_FALSE(gifts->checkHearts) << "nothing is handed before a deposit";

  // A deposit without an identity counts as good: the saved count goes from 0 to 1 and the label
  // from 3 to 2.
  gifts->CheckAward(nullptr);
  EXPECT_EQ(zvSavedWorld::GetCollectedItems("good"), 1);
  EXPECT_EQ(label("good"), "2");
  EXPECT_TRUE(gifts->checkHearts);
  // An id that is not among the collection targets is ignored, so nothing is saved for it.
  gifts->IncreaseCount("ugly");
  EXPECT_EQ(zvSavedWorld::GetCollectedItems("ugly"), 0);
  gifts->IncreaseCount("good");
  // This brings the good count to 3 of 3. Nothing remains, so the label turns to a dash, just as
  // it does for a counter past its mark.
  gifts->IncreaseCount("good");
  EXPECT_EQ(label("good"), "-");
  EXPECT_FALSE(gifts->checkHearts) << "no counter is short";
}

}  // namespace
}  // namespace game
