/*
 * Tests how frogs get, wear, lose and save costume accessories, outfits and skins.
 * zvCostumeManager turns an id into a profile and answers unlock questions from the per-player
 * save arrays, while zvAccessoriesManager puts a profile's prefab on the child slot that its
 * target names. Cases that need a small frog build one with AddWearer, which makes just the slots
 * asked for, and read the result back through Worn or the save data. The last two cases use a full
 * frog, whose packs must be saved as owned before they can be put on. Cases that replace catalogue
 * text write it before the manager is first asked for.
 */
#include "engine/physics/collider.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/costume/frog_customizer.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_player.h"
#include "game/mechanics/physics/balloons.h"
#include "game/npc/town/npc_detatchable_accesory.h"
#include "game/weapons/packs/back_packs.h"

namespace game {

namespace {

using Saves = zvSaveDataManager;

// Reads the save array directly instead of asking zvCostumeManager, so a test can tell an
// accessory stored for this user from one that merely counts as unlocked.
bool OwnsAccessory(std::string_view id, int user) {
  return Saves::ItemExistsInArray(id, Saves::COSTUME, "accessories", user);
}

}  // namespace

class Costumes : public FrogTest {
 protected:
  static Ref<zvCostumeManager> Manager() { return zvCostumeManager::GetInstance(); }

  /// A frog body with the three slots of the shipped frog, or those given.
  Ref<zvAccessoriesManager> AddWearer(std::string_view slots = R"("hatTarget", "faceTarget", "backTarget")") {
    // The slots come as the inside of a JSON list and get their brackets here. The parse result is
    // dereferenced at once, so the argument must be valid JSON, with the quotes around each name
    // included.
    const Value names = *Value::ParseJson(fmt::format("[{}]", slots));
    std::string children;
    for (const Value& name : names.Items()) {
      // Doubled braces are fmt's escape for single ones. The separator is empty for the first
      // child, since the string is still empty then, so two slots give two objects with one comma
      // between them.
      children += fmt::format(R"({}{{"name": "{}", "components": {{"zvAccessoryTarget": {{}}}}}})",
                              children.empty() ? "" : ", ", name.AsText());
    }
    const auto manager =
        Spawn(fmt::format(R"({{"name": "wearer", "components": {{"zvAccessoriesManager": {{}}}}, "children": [{}]}})",
                          children))
            ->Get<zvAccessoriesManager>();
    manager->init(1);
    return manager;
  }

  // Lists names in the slot's own order, so tests can compare order as well as content. The slot
  // must exist, because the target is dereferenced; an entry whose object no longer exists shows
  // up as "gone" instead of stopping the test.
  static List<std::string> Worn(const Ref<zvAccessoriesManager>& manager, std::string_view slot) {
    List<std::string> names;
    for (const auto& worn : manager->GetTargetByName(slot)->GetAccessories()) names.Add(worn ? worn->Name() : "gone");
    return names;
  }
};

TEST_F(Costumes, TheShippedCataloguesHoldTheFrogsAccessoriesOutfitsAndSkins) {
  const auto manager = Manager();
  for (const auto* id : {"nypdhat", "sunglasses", "beret", "spacehelmet", "pilothat", "facemask_pig", "bobajetpac",
                         "balloonjetpac", "flypac"}) {
    const auto profile = zvCostumeManager::GetAccessoryProfileByName(id);
    // Fatal, unlike the checks after it, because the following lines dereference the profile.
    ASSERT_TRUE(profile) << id;
    EXPECT_TRUE(profile->GetPrefab()) << id;
    EXPECT_EQ(profile->GetPrefab()->Name(), id);
  }
  EXPECT_EQ(zvCostumeManager::GetAccessoryProfileByName("nypdhat")->target, "hatTarget");
  // An unknown accessory gives null, but an unknown outfit gives the profile "none". A caller
  // therefore can't detect a bad outfit id from the profile lookup and has to ask IsValidOutfit.
  EXPECT_FALSE(zvCostumeManager::GetAccessoryProfileByName("nosuchhat"));
  EXPECT_EQ(zvCostumeManager::GetOutfitProfileByName("nosuchoutfit")->id, "none");
  EXPECT_TRUE(zvCostumeManager::IsValidOutfit("disco"));
  EXPECT_FALSE(zvCostumeManager::IsValidOutfit("nosuchoutfit"));
  for (const auto& [id, material] : manager->staticMaterials) EXPECT_TRUE(material) << id;
  for (int number = 1; number <= 4; ++number) EXPECT_TRUE(manager->playerMaterials.Get(number)) << number;
  EXPECT_EQ(manager->playerCostumes.Count(), 8);
  EXPECT_EQ(CountLogged("looking for costume failed"), 0);
}

TEST_F(Costumes, BrokenAndNamelessEntriesAreLeftOutAndAMissingSkinFallsBackToNone) {
  // Four entries for four outcomes: "none" is complete, "plaid" has a title of the wrong type and
  // no skin of its own, "rags" is marked broken, and the last has no id. The text has to be in
  // place before Manager() is called below.
  WriteContent("text/costume/outfits.json", R"({"outfits": [
      {"id": "none"}, {"id": "plaid", "accessories": ["kilt"], "title": 7},
      {"id": "rags", "broken": true, "accessories": ["tophat"]}, {"title": "No id"}]})");
  const auto manager = Manager();
  EXPECT_EQ(manager->outfits.Keys(), (List<std::string>{"none", "plaid"}));
  // The list keeps the entries as they were read, all four of them; the map by id is where the
  // broken and nameless ones are left out.
  EXPECT_EQ(manager->outfitsList.Count(), 4);
  EXPECT_EQ(manager->outfits.Get("plaid")->title, "");  // Not a text, so not taken.
  // The entry gives no availability, so this is the default: an outfit is locked unless its text
  // says otherwise.
  EXPECT_EQ(manager->outfits.Get("plaid")->availability, "locked");
  EXPECT_EQ(CountLogged("PIM:: looking for costume failed :: costume/materials/plaid"), 1);
  EXPECT_EQ(manager->staticMaterials.Get("plaid"), Load<Material>("costume/materials/none"));
  // The broken outfit brings nothing with it.
  Saves::AddToArrayList("rags", Saves::COSTUME, "outfits", 1);
  // Owning an outfit normally unlocks the accessories it lists. Here "rags" is saved as owned by
  // the same player who is asked about, so its being broken is what keeps "tophat" locked.
  EXPECT_FALSE(zvCostumeManager::CheckAccessoryUnlocked("tophat", 1));
}

TEST_F(Costumes, UnlocksFollowTheFreeListsTheWithheldListsTheSavesAndTheMessages) {
  // One row is one question to the manager. The message and the saved unlock go to players 2 and
  // 3, neither of whom is the one asked about, so a row that expects true through them also shows
  // that unlocks are shared between players.
  struct Case {
    std::string_view id;
    bool outfit;
    std::string_view message;  ///< Received by player 2.
    std::string_view saved;    ///< Unlocked for player 3.
    bool unlocked;
  };
  // Rows with the same id differ in one input, which isolates the rule being tested: "nypdhat" is
  // locked until saved, and "capbunny" reacts to its own message but not to another. "pim" stays
  // locked even though it is saved, so a withheld outfit outranks the saves.
  const Case cases[] = {
      {"fedora", false, "", "", true},
      {"capbunny", false, "capbunnymessage", "", true},
      {"capbunny", false, "othermessage", "", false},
      {"nypdhat", false, "", "", false},
      {"nypdhat", false, "", "nypdhat", true},
      {"saturnhead", false, "satunmessage", "", true},  // It comes with the outfit that the message unlocks.
      {"disco", true, "", "", true},
      {"pim", true, "", "pim", false},
      {"satan", true, "satanmessage", "", true},
      {"major2", true, "", "major2", true},
      {"major2", true, "", "", false},
  };
  for (const Case& test : cases) {
    Saves::GetInstance()->RemoveAllFiles();
    // Users 0 to 4 all start each row with empty arrays, so an unlock written while answering one
    // row can't decide the next.
    for (int user = 0; user <= 4; ++user) {
      Saves::SetArrayList(Value::MakeArray(), Saves::MESSAGES, "messages", user);
      Saves::SetArrayList(Value::MakeArray(), Saves::COSTUME, "outfits", user);
      Saves::SetArrayList(Value::MakeArray(), Saves::COSTUME, "accessories", user);
    }
    if (!test.message.empty()) Saves::AddToArrayList(test.message, Saves::MESSAGES, "messages", 2);
    if (!test.saved.empty())
      Saves::AddToArrayList(test.saved, Saves::COSTUME, test.outfit ? "outfits" : "accessories", 3);
    // Outfits are asked for player 1, accessories for all players together.
    const bool unlocked = test.outfit ? zvCostumeManager::CheckOutfitUnlocked(test.id, 1)
                                      : zvCostumeManager::CheckAccessoryUnlockedAll(test.id);
    EXPECT_EQ(unlocked, test.unlocked) << test.id << " " << test.message << " " << test.saved;
  }
  // The last row left the arrays empty, so this message is the only source of an unlock here.
  // Asking for user 0 succeeds, yet the accessory is stored for player 2, who received the
  // message, and not for the user who asked.
  Saves::AddToArrayList("capbunnymessage", Saves::MESSAGES, "messages", 2);
  EXPECT_TRUE(zvCostumeManager::CheckAccessoryUnlocked("capbunny", 0));
  EXPECT_TRUE(OwnsAccessory("capbunny", 2));
  EXPECT_FALSE(OwnsAccessory("capbunny", 0));
}

TEST_F(Costumes, UnlockingTwiceAnswersFalseAndSavingAnOutfitWearsAndUnlocksIt) {
  EXPECT_TRUE(zvCostumeManager::UnlockOutfit("major2", 1));
  // The answer tells whether something was newly added, not whether the outfit is owned. The count
  // below confirms that the repeated call leaves no duplicate in the save.
  EXPECT_FALSE(zvCostumeManager::UnlockOutfit("major2", 1));
  EXPECT_EQ(Saves::GetArrayList(Saves::COSTUME, "outfits", 1).Count(), 1);
  EXPECT_TRUE(zvCostumeManager::UnlockAccessory("tophat", 1));
  EXPECT_FALSE(zvCostumeManager::UnlockAccessory("tophat", 1));

  // "disco" counts as unlocked without any save, as the table in the test above shows, yet the
  // first save for player 2 still answers true. The second finds it already stored and answers
  // false.
  EXPECT_TRUE(zvCostumeManager::SaveOutfitToProfile("disco", 2));
  EXPECT_EQ(Saves::GetString(Saves::COSTUME, "outfit", 2), "disco");
  EXPECT_FALSE(zvCostumeManager::SaveOutfitToProfile("disco", 2));
}

TEST_F(Costumes, ThePlayersMaterialIsTheirSkinWithoutAnOutfitAndTheOutfitsOtherwise) {
  SetOutfit("none", 1);
  EXPECT_EQ(zvCostumeManager::GetMaterial(1), Load<Material>("costume/player/materials/player_skin_1"));
  SetOutfit("disco", 1);
  EXPECT_EQ(zvCostumeManager::GetMaterial(1), Load<Material>("costume/materials/disco"));
  SetOutfit("none", 6);  // No default skin for a sixth player: the outfit "none" serves.
  EXPECT_EQ(zvCostumeManager::GetMaterial(6), Load<Material>("costume/materials/none"));
  EXPECT_EQ(CountLogged("FAILED to get Default frog material player :: 6"), 1);
  // An unknown outfit id gives no material at all; the step back to "none" seen for player 6
  // covers a missing player skin, not a bad outfit.
  SetOutfit("nosuchoutfit", 1);
  EXPECT_FALSE(zvCostumeManager::GetMaterial(1));
}

TEST_F(Costumes, SubstanceSettingsListAnEntryForEachWholeValueOrOneForASwitch) {
  const auto manager = Manager();
  // The settings are not loaded along with the manager. Until LoadSubstanceData runs, the
  // properties are null and a query gives an empty list instead of failing.
  EXPECT_FALSE(manager->substanceProperties);
  EXPECT_TRUE(zvCostumeManager::GetSubstanceDataList("glow", 1).IsEmpty());
  manager->LoadSubstanceData();
  const auto glow = zvCostumeManager::GetSubstanceDataList("glow", 1);
  // A ranged setting gives one entry per whole value from 0 to 3, so an entry's index equals its
  // value: glow[3] carries 3. The outer actionData holds that value, and the actionData nested in
  // it names the setting to change.
  ASSERT_EQ(glow.Count(), 4);
  EXPECT_EQ(glow[0]["title"].AsText(), "Glow 0");
  EXPECT_EQ(glow[3]["actionData"]["value"].AsInt(), 3);
  EXPECT_EQ(glow[3]["actionData"]["actionData"].AsText(), "glow");
  EXPECT_EQ(glow[3]["action"].AsText(), "substanceproperty");
  const auto sparkle = zvCostumeManager::GetSubstanceDataList("sparkle", 1);
  ASSERT_EQ(sparkle.Count(), 1);
  EXPECT_EQ(sparkle[0]["title"].AsText(), "Sparkle");
  // The argument is the answer for a value that is absent or not a bool, so this passes only if
  // false is really stored in the entry.
  EXPECT_FALSE(sparkle[0]["actionData"]["value"].AsBool(true));
  EXPECT_TRUE(zvCostumeManager::GetSubstanceDataList("nosuch", 1).IsEmpty());
}

TEST_F(Costumes, ASlotTogglesOneAccessoryAndAddsAnyNumber) {
  const auto wearer = AddWearer();
  auto& beret = *zvCostumeManager::GetAccessoryProfileByName("beret");
  auto& cap = *zvCostumeManager::GetAccessoryProfileByName("nypdhat");
  // AddAccessory leaves at most one accessory in the slot: the beret goes on, the cap replaces it,
  // and the same cap a second time takes itself off and leaves the slot empty.
  wearer->AddAccessory(beret);
  EXPECT_EQ(Worn(wearer, "hatTarget"), (List<std::string>{"beret"}));
  const auto worn = wearer->GetTargetByName("hatTarget")->GetAccessories()[0];
  EXPECT_EQ(worn->Parent(), wearer->GetTargetByName("hatTarget")->Owner());
  wearer->AddAccessory(cap);
  EXPECT_EQ(Worn(wearer, "hatTarget"), (List<std::string>{"nypdhat"}));
  wearer->AddAccessory(cap);
  EXPECT_TRUE(Worn(wearer, "hatTarget").IsEmpty());

  // AddAccessories does not replace or toggle: both hats share one slot, in the order given. The
  // save data then runs slot by slot, hats before glasses.
  wearer->AddAccessories({zvCostumeManager::GetAccessoryProfileByName("beret"),
                          zvCostumeManager::GetAccessoryProfileByName("nypdhat"),
                          zvCostumeManager::GetAccessoryProfileByName("sunglasses")});
  EXPECT_EQ(Worn(wearer, "hatTarget"), (List<std::string>{"beret", "nypdhat"}));
  EXPECT_TRUE(wearer->HasAccessory("faceTarget", "sunglasses"));
  EXPECT_EQ(wearer->GetAccessoriesSaveData(), (List<std::string>{"beret", "nypdhat", "sunglasses"}));
  EXPECT_EQ(CountLogged("save nypdhat"), 1);

  // Hiding deactivates the worn objects but leaves them in the slot's list, which is why index 0
  // is still valid after both calls.
  wearer->HideObjects();
  EXPECT_FALSE(wearer->GetTargetByName("faceTarget")->GetAccessories()[0]->IsActive());
  wearer->ShowObjects();
  EXPECT_TRUE(wearer->GetTargetByName("faceTarget")->GetAccessories()[0]->IsActive());

  wearer->RemoveAccessory("hatTarget", "beret");
  EXPECT_EQ(Worn(wearer, "hatTarget"), (List<std::string>{"nypdhat"}));
  wearer->RemoveAccessories();
  // One frame passes before the slot's children are counted, which leaves room for removed objects
  // to be destroyed at the end of the frame.
  RunFrames(1);
  EXPECT_TRUE(wearer->GetAccessoriesSaveData().IsEmpty());
  EXPECT_EQ(wearer->GetTargetByName("hatTarget")->Owner()->ChildCount(), 0);
}

TEST_F(Costumes, AnAccessoryForASlotTheFrogLacksChangesNothing) {
  // The beret belongs on "hatTarget", which this frog doesn't have. The three calls cover a
  // missing slot, an unknown id and the removal of something not worn, and none of them may fail
  // or leave a trace.
  const auto wearer = AddWearer(R"("faceTarget")");
  wearer->AddAccessory(*zvCostumeManager::GetAccessoryProfileByName("beret"));
  zvCostumeManager::SetNPCAccessory("nosuchhat", wearer);
  zvCostumeManager::RemoveNPCAccessory("beret", wearer);
  EXPECT_TRUE(wearer->GetAccessoriesSaveData().IsEmpty());
  EXPECT_FALSE(wearer->HasAccessory("hatTarget", "beret"));
}

TEST_F(Costumes, ACloneWearsCopiesOnTheSlotsItShares) {
  const auto original = AddWearer();
  zvCostumeManager::SetNPCAccessory("beret", original);
  zvCostumeManager::SetNPCAccessory("sunglasses", original);
  // The changed scale marks this particular hat, so the check on the clone can tell a copy of the
  // worn object from a fresh one made from the template.
  original->GetTargetByName("hatTarget")->GetAccessories()[0]->SetLocalScale(Vec3(2));
  // Without a "faceTarget" the clone has nowhere to put the sunglasses, so just the beret carries
  // over.
  const auto clone = AddWearer(R"("hatTarget", "backTarget")");
  clone->CloneFrom(*original);
  EXPECT_EQ(clone->GetAccessoriesSaveData(), (List<std::string>{"beret"}));
  const auto copy = clone->GetTargetByName("hatTarget")->GetAccessories()[0];
  EXPECT_NE(copy, original->GetTargetByName("hatTarget")->GetAccessories()[0]);
  EXPECT_EQ(copy->LocalScale(), Vec3(2));  // A copy of the worn hat, not of its template.
  zvCostumeManager::RemoveNPCAccessory("beret", clone);
  EXPECT_TRUE(clone->GetAccessoriesSaveData().IsEmpty());
  EXPECT_TRUE(original->HasAccessory("hatTarget", "beret"));
}

TEST_F(Costumes, DroppingLetsGoOfTheDetachableAccessoriesOnly) {
  // The detachable component sits on a child and not on the root of the hat, so dropping has to
  // search below the worn object to find it.
  WriteContent("templates/costume/accessories/loosehat.json",
               R"({"children": [{"name": "brim", "components": {"zvNPCDetatchableAccesory": {}}}]})");
  WriteContent("text/costume/accessories.json", R"({"accessories": [
      {"id": "loosehat", "target": "hatTarget"}, {"id": "sunglasses", "target": "faceTarget"}]})");
  const auto wearer = AddWearer();
  zvCostumeManager::SetNPCAccessory("loosehat", wearer);
  zvCostumeManager::SetNPCAccessory("sunglasses", wearer);
  wearer->DropAccessories();
  EXPECT_FALSE(wearer->HasAccessory("hatTarget", "loosehat"));
  EXPECT_TRUE(wearer->HasAccessory("faceTarget", "sunglasses"));
}

TEST_F(Costumes, ACopFrogWearsItsCapAndGlassesAndAMimeItsBeret) {
  const auto cop = AddNPC(R"({"isCop": true})");
  const auto manager = cop->GetAccessoriesManager();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->HasAccessory("hatTarget", "nypdhat"));
  EXPECT_TRUE(manager->HasAccessory("faceTarget", "sunglasses"));
  const auto mime = AddNPC(R"({"isMime": true})");
  EXPECT_TRUE(mime->GetAccessoriesManager()->HasAccessory("hatTarget", "beret"));
}

TEST_F(Costumes, TheCustomizerScalesWhatDiffersAndKeepsItsSkinWithoutANewOne) {
  // Only headScale is given, so the torso must keep scale 1. The customizer's paths are relative
  // to its own object "body", and its field body points at "torso", not at that object.
  const auto frog = Spawn(R"({"name": "frog", "components": {"zvFrogData": {"scales": {"headScale": 1.3}}},
      "children": [{"name": "body", "components": {"SkinnedMeshRenderer": {}, "zvFrogCustomizer": {
          "frogRenderer": ".", "head": "./head", "body": "./torso"}},
        "children": [{"name": "head"}, {"name": "torso"}]}]})");
  const auto data = frog->Get<zvFrogData>();
  const auto own = Load<Material>("cloth/red");
  // Set before Init, which is what puts the frog's own material on the renderer.
  data->SetFrogMaterial(own);
  const auto customizer = frog->GetInChildren<zvFrogCustomizer>();
  const auto renderer = customizer->Owner()->Get<SkinnedMeshRenderer>();
  customizer->Init();
  EXPECT_EQ(customizer->frogPlayer, data);
  EXPECT_EQ(renderer->SharedMaterial(), own);
  EXPECT_EQ(customizer->head->LocalScale(), Vec3(1.3f));
  EXPECT_EQ(customizer->body->LocalScale(), Vec3(1));

  const auto disco = Load<Material>("costume/materials/disco");
  customizer->SetUniqueMaterial(disco);
  EXPECT_EQ(renderer->SharedMaterial(), disco);
  // Null means no new skin: the renderer keeps "disco". Going back to the frog's own material
  // takes an explicit SetDefaultMaterial.
  customizer->SetUniqueMaterial(nullptr);
  EXPECT_EQ(renderer->SharedMaterial(), disco);
  customizer->SetDefaultMaterial();
  EXPECT_EQ(renderer->SharedMaterial(), own);
}

TEST_F(Costumes, AnOlderFrogsBalloonPackTiesItsBalloonsToTheLimbItIsWornOn) {
  const auto frog = AddFrog(AddPlayer(1));
  frog->AddBalloonPack();
  EXPECT_FALSE(frog->HasBalloonPack()) << "locked until saved as bought";
  Saves::AddToArrayList("balloonjetpac", Saves::COSTUME, "accessories", 1);
  frog->AddBalloonPack();
  ASSERT_TRUE(frog->HasBalloonPack());
  const auto pack = frog->GetInChildren<zvBalloonPack>();
  ASSERT_TRUE(pack && pack->targetCollider);
  // The slot hangs two levels below the limb, so the collider's owner is found by going up twice
  // from "backTarget".
  const auto spine = frog->Owner()->Find("**/backTarget")->Parent()->Parent();
  EXPECT_EQ(spine->Name(), "frogBone_Spine");
  EXPECT_EQ(pack->targetCollider->Owner(), spine) << "the limb of the copy it is worn on";

  // What the limp frog's Jump and Stand call.
  frog->BalloonPackAddBalloon();
  frog->BalloonPackAddBalloon();
  // Fatal because two nulls would also compare equal on the next line, and the test would pass
  // with no body to tie the balloons to.
  ASSERT_TRUE(spine->Get<RigidBody>());
  EXPECT_EQ(pack->rb, spine->Get<RigidBody>());
  ASSERT_EQ(pack->balloons.Count(), 2);
  for (const auto& balloon : pack->balloons) EXPECT_EQ(balloon->rb, pack->rb) << "tied to the frog, not to the world";
  frog->BalloonPackRemoveBalloon();
  EXPECT_EQ(pack->balloons.Count(), 1);
}

TEST_F(Costumes, AnOlderFrogWearsOneBackPackAndOneTakenOffLetsItsBalloonsGo) {
  const auto frog = AddFrog(AddPlayer(1));
  // Both packs have to be owned first, since a locked one is not put on.
  for (const char* pack : {"bobajetpac", "balloonjetpac"})
    Saves::AddToArrayList(pack, Saves::COSTUME, "accessories", 1);
  frog->AddJetPack();
  ASSERT_TRUE(frog->HasJetPack());
  frog->AddBalloonPack();
  EXPECT_TRUE(frog->HasBalloonPack());
  EXPECT_FALSE(frog->HasJetPack()) << "the back holds one pack";
  // Adding up both kinds of pack shows that the jet pack's component has really left the frog, not
  // just that HasJetPack answers false.
  EXPECT_EQ(frog->GetAllInChildren<zvJetPack>().Count() + frog->GetAllInChildren<zvBalloonPack>().Count(), 1);

  const auto pack = frog->GetInChildren<zvBalloonPack>();
  ASSERT_TRUE(pack);
  frog->BalloonPackAddBalloon();
  frog->BalloonPackAddBalloon();
  // A copy of the list, taken before the swap, because the pack and its own list go when it is
  // taken off. The copied references are what let the test look at the balloons afterwards.
  const List<Ref<zvBalloonAttachment>> tied = pack->balloons;
  ASSERT_EQ(tied.Count(), 2);
  frog->AddJetPack();
  RunSeconds(0.1);
  EXPECT_TRUE(frog->HasJetPack() && !frog->HasBalloonPack()) << "swapped";
  for (const auto& balloon : tied) {
    ASSERT_TRUE(balloon) << "let go, not popped";
    EXPECT_FALSE(balloon->IsConnected()) << "no longer tied to the frog";
  }
  frog->AddJetPack();
  EXPECT_FALSE(frog->HasJetPack()) << "putting it on again takes it off";
}

}  // namespace game
