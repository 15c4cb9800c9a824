/*
 * Dresses frogs and checks the whole way from asset ids to drawn pieces. MakeFrog names a starting
 * outfit, initialises the rigs and keeps the rig manager and the assembler; tests then change the
 * items, assign them to a rig and look at which renderers are live. Other tests cover the parts
 * beneath: identities, collections, definitions and the generators of random outfits. The last
 * tests of the frog render it, for pictures and for triangle counts, and Catalogues builds small
 * managers of its own.
 */
#include "engine/animation/animator.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/ipacs_avatar_wraps_generator.h"
#include "game/props/prop_fixing_asset.h"
#include "game/wraps/outfit_assets.h"
#include "game/wraps/physiology_asset.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_scale_modifier.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_definition_manager.h"
#include "game/wraps/wraps_directory.h"
#include "game/wraps/wraps_file.h"
#include "game/wraps/wraps_identity.h"
#include "game/wraps/wraps_kind_files.h"
#include "game/wraps/wraps_manager.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace game {
namespace {

using Ids = List<std::string>;
constexpr zvCreatureType kFrog = zvCreatureType::FROG;

// The rig manager and assembler are null until MakeFrog is called, and a second call points them
// at the new frog. Tests of files and collections do without a frog.
class Dressing : public EngineTest {
 protected:
  Dressing() { Spawn(R"({"template": "managers/wraps"})"); }

  /// A frog on its animated rig, with nobody driving it.
  void MakeFrog(const Ids& outfit, const Vec3& position = kZero) {
    const auto avatar = Instantiate(Load<zvAvatar>("avatar/frog"), position, kIdentity);
    rigs = avatar->rigManager();
    assembler = avatar->WRAPSAssembler();
    // The list is read during Init, so it has to be in place before that call.
    rigs->startWRAPSList = outfit;
    rigs->Init();
    rigs->SetRigByName("frog_animated");
    rigs->UpdateActiveRigList({"frog_animated"});
  }

  /// The names of the pieces that are drawn.
  Ids Shown() const {
    // These are ids of pieces, not of assets: "striped_jumper_white" is drawn by the piece
    // "striped_jumper". An id counts once however many pieces carry it, and sorting makes the
    // answer independent of the tree's order.
    Ids names;
    for (const auto& piece : rigs->GetAllInChildren<zvWRAPSAsset>()) {
      const auto renderer = piece->GetInChildren<Renderer>();
      if (renderer && renderer->IsLive()) names.AddUnique(piece->id);
    }
    names.Sort();
    return names;
  }

  void Wear(const Ids& assetIds) {
    // Adding changes the assembler's list; assigning then puts the result on the rig in use. Tests
    // need both before they look at what is drawn.
    assembler->AddItems(assetIds);
    assembler->AssignToRig(rigs->activeRig);
  }

  Ref<zvCharacterRigManager> rigs;
  Ref<zvWRAPSAssembler> assembler;
};

TEST_F(Dressing, ItemsReplaceToggleAndCoverEachOther) {
  // An outfit in which no id can be found is replaced by the default one.
  MakeFrog({"no_such_thing"});
  EXPECT_EQ(assembler->GetCurrentCostume(), (Ids{"t_shirt_red", "skin_green", "eyes"})) << "the default outfit";

  // Each row gives the item put on, the clothes then listed and the pieces then drawn. The jumper
  // replaces the T-shirt, and the onesie replaces the jacket but merely hides the jumper, which
  // stays listed. Putting the onesie on again takes it off, so the jumper is seen again; the top
  // hat then replaces the crown.
  const std::tuple<std::string, Ids, Ids> steps[] = {
      {"striped_jumper_white", {"striped_jumper_white"}, {"striped_jumper"}},
      {"jacket_teal", {"striped_jumper_white", "jacket_teal"}, {"jacket", "striped_jumper"}},
      {"onesie_pink", {"striped_jumper_white", "onesie_pink"}, {"onesie"}},
      {"crown", {"striped_jumper_white", "onesie_pink", "crown"}, {"crown", "onesie"}},
      {"onesie_pink", {"striped_jumper_white", "crown"}, {"crown", "striped_jumper"}},
      {"top_hat", {"striped_jumper_white", "top_hat"}, {"striped_jumper", "top_hat"}},
  };
  // The rows are taken by value because the body's own pieces, expected after every step, are
  // added to the list here.
  for (auto [added, clothes, shown] : steps) {
    Wear({added});
    shown.AddAll(Ids{"frog_eyes", "frog_skin"});
    shown.Sort();
    EXPECT_EQ(assembler->GetCurrentClothes(), clothes) << added;
    EXPECT_EQ(Shown(), shown) << added;
  }
}

TEST_F(Dressing, TakingOffWhatHidTheBodyShowsItAgain) {
  // Added to the identity's other flags before the frog is dressed, so that wearing this onesie
  // leaves neither skin nor eyes drawn.
  Load<zvGarmentIdentity>("wraps/onesie")->garmentParameters |= zvGarmentParameters::HideAnatomy;
  MakeFrog({"skin_blue", "eyes"});
  // The onesie can be taken off as a suit or along with all garments. It is put on again for each
  // way, and both must bring the body back.
  for (const auto remove : {&zvWRAPSAssembler::RemoveSuits, &zvWRAPSAssembler::RemoveGarments}) {
    Wear({"onesie_blue"});
    EXPECT_EQ(Shown(), Ids{"onesie"});
    ((*assembler).*remove)();
    EXPECT_EQ(Shown(), (Ids{"frog_eyes", "frog_skin"}));
  }
}

TEST_F(Dressing, ADeathReleasesWhatStuckButPermanentPiecesStillFollowTheRig) {
  MakeFrog({});
  // A piece added this way is permanent, unlike the arrow below, which is only stuck to a bone
  // until it is released.
  const auto fixing = assembler->AddDynamicAsset(Spawn(R"({"components": {"zvWRAPSAsset": {}}})")->Get<zvWRAPSAsset>());
  const auto arrow = Spawn(R"({"position": [0, 1, 0.3], "components": {
    "zvDynamicWorldWRAPSAsset": {"placement": {"useParentName": true}}}})")
                         ->Get<zvDynamicWorldWRAPSAsset>();
  arrow->SetPlacementData(rigs->activeRig->GetBoneByName("frogBone_Chest"));
  assembler->AddWorldDynamicAsset(arrow);
  EXPECT_EQ(arrow->Owner()->Parent()->Name(), "frogBone_Chest");
  // Becoming a child of the chest bone must not move the arrow in the world.
  EXPECT_LT(Distance(arrow->Owner()->Position(), Vec3(0, 1, 0.3f)), 1e-4);

  // Released before the change of rig. The other order would carry the arrow along to the new rig
  // with the permanent piece.
  assembler->ReleaseDynamicItems();
  rigs->SetRigByName("frog_main");
  EXPECT_TRUE(fixing->Owner()->IsWithin(rigs->homeRig->Owner()));
  // Released means left in the world, not destroyed.
  EXPECT_FALSE(arrow->Owner()->IsWithin(rigs->homeRig->Owner()) || arrow->IsDoomed());
}

TEST_F(Dressing, SmallPiecesGoFirstWithDistance) {
  // Set on the templates before MakeFrog, as the frog's pieces are made from them.
  Load<zvWRAPSAsset>("wraps/crown|**/crown")->LODCulling = zvLODCulling::SMALL;
  Load<zvWRAPSAsset>("wraps/gloves|cloth")->LODCulling = zvLODCulling::MEDIUM;
  MakeFrog({"eyes", "gloves_white", "crown"});
  // Level 1 drops the small crown and leaves 2 pieces, level 3 drops the medium gloves too and
  // leaves the eyes. Going back to 0 last shows that culled pieces return.
  for (const auto& [level, count] : {std::pair{1, 2}, {3, 1}, {0, 3}}) {
    assembler->UpdateLODStatus(level);
    EXPECT_EQ(Shown().Count(), count) << level;
  }
}

TEST_F(Dressing, ATransitionCarriesTheSkinFromOnePoseToTheOther) {
  MakeFrog({});
  const auto skin = assembler->anatomy[0].assets[0]->skin.skin;
  // The animated rig is moved 4 units from the home rig, so the skin has a distance to travel and
  // a jump would show.
  rigs->activeRig->Owner()->SetPosition({4, 0, 0});
  rigs->StartRigTransition("frog_main", 0.75f);
  EXPECT_NEAR(skin->bones[0]->Position().x, 4, 1e-3) << "no jump at the start";

  float x = 4;
  for (int frame = 1; frame <= 46; ++frame) {
    RunFrames(1);
    // The active list is refreshed before the skin is checked, and the late update afterwards
    // moves the bones that the next line reads.
    rigs->UpdateActiveRigList({"frog_main"});
    EXPECT_TRUE(skin->IsLive()) << frame;
    rigs->ProcessLateUpdate();
    // The exchange hands over the last frame's x and stores this one's, so each frame is compared
    // with the one before it: the skin may pause but not go back.
    EXPECT_LE(skin->bones[0]->Position().x, std::exchange(x, skin->bones[0]->Position().x));
    // The flag drops at frame 34, while the loop runs on to 46 to see the transition out to its
    // end.
    EXPECT_EQ(rigs->RDInTransition(), frame < 34) << frame;
  }
  EXPECT_EQ(rigs->activeRig, rigs->homeRig);
  // At the end the skin must hang on the home rig's own bones.
  EXPECT_EQ(skin->bones, rigs->homeRig->bones);
}

TEST_F(Dressing, ASkinTakesItsOwnBoundsAlongToEachRig) {
  MakeFrog({});
  const auto piece = assembler->anatomy[0].assets[0];
  const auto skin = piece->skin.skin;
  const Bounds own{{0, 0.4f, 0}, {0.5f, 0.6f, 0.4f}};
  skin->localBounds = own;
  // Stores the box with the piece. The renderer's copy is then cleared, so the box found after the
  // change of rig can't be a leftover.
  piece->CollectData();
  skin->localBounds = {};
  rigs->SetRigByName("frog_main");
  assembler->AssignToRig(rigs->activeRig);
  EXPECT_EQ(skin->localBounds, own);
  // The box is local to the root bone, or to the renderer's own object if there is none.
  const auto space = skin->rootBone ? skin->rootBone : skin->Owner();
  EXPECT_EQ(skin->WorldBounds(), own.Transformed(space->LocalToWorld())) << "culled by that box";
}

TEST_F(Dressing, AHeadPopsOnEveryRigUnlessItIsReplaced) {
  MakeFrog({});
  int pops = 0;
  // Two pops are aimed at the same head; the count below shows that just one of them reports its
  // completion.
  for (int twice = 0; twice < 2; ++twice) {
    const auto pop = std::make_shared<zvLimbPop>();
    pop->target = rigs->headScaleTarget;
    pop->timed = true;
    pop->scaleTime->Restart();
    pop->OnCompleteModifier.Add([&] { ++pops; });
    rigs->AddScaleModifier(pop);
  }
  RunSeconds(2.1);
  // Called twice so that a finished pop gets the chance to report itself again, which it must not
  // do.
  rigs->ProcessLateUpdate();
  rigs->ProcessLateUpdate();
  // Read from the home rig although the animated one is active, since the scale has to reach both.
  const auto neck = rigs->homeRig->GetBoneByName("frogBone_Neck");
  EXPECT_EQ(pops, 1);
  EXPECT_NEAR(neck->LocalScale().y, 2, 0.01);
  // A finished pop leaves the neck at about twice its height; clearing the modifiers is what
  // restores it.
  rigs->ClearModifiers();
  EXPECT_EQ(neck->LocalScale(), kOne);
}

TEST_F(Dressing, LookUpsTellAMissAndRandomOutfitsKeepToTheirType) {
  // One id is unknown, the other exists but belongs to the frog and is asked for as a pig's.
  EXPECT_FALSE(zvWRAPSManager::GetFileByAssetId(kFrog, "cape") ||
               zvWRAPSManager::GetFileByAssetId(zvCreatureType::PIG, "eyes"));
  const auto outfit = MakeAsset<zvWRAPSDefinition>();
  // Boots listed under anatomy must not turn up as a garment, nor answer for flesh. That leaves
  // the yellow pair as the one possible draw for shoes, so a random pick has a certain result.
  outfit->anatomy = {"boots_red"};
  outfit->garments = {"boots_yellow", "jacket_teal", "cape"};
  zvWRAPSDefinitionManager::AddToCollectionCache("rainy", outfit, kFrog);
  EXPECT_EQ(zvWRAPSDefinitionManager::GetRandomGarment(zvGarmentType::shoes, "rainy"), "boots_yellow");
  EXPECT_EQ(zvWRAPSDefinitionManager::GetRandomAnatomy(zvAnatomyType::FLESH, "rainy"), "");
  // A collection that was never added gives an empty id, just like a type without a match.
  EXPECT_EQ(zvWRAPSDefinitionManager::GetRandomGarment(zvGarmentType::shoes, "sunny"), "");
}

TEST_F(Dressing, AnIdentityFindsItsFirstPieceAndTellsItsFlags) {
  const auto boots = Load<zvGarmentIdentity>("wraps/boots");
  ASSERT_TRUE(boots->GetAsset());
  EXPECT_EQ(boots->GetAsset()->id, "boots");
  const auto crown = Load<zvAccessoryIdentity>("wraps/crown");
  ASSERT_TRUE(crown->GetAsset());
  EXPECT_EQ(crown->GetAsset()->id, "crown");

  const auto onesie = Load<zvGarmentIdentity>("wraps/onesie");
  // Replaces the flags outright, so those not named here must read as unset. The authored value is
  // kept and put back at the end, because the edit is made on the loaded identity itself.
  const auto authored =
      std::exchange(onesie->garmentParameters, zvGarmentParameters::HideAnatomy | zvGarmentParameters::HideHats);
  EXPECT_TRUE(onesie->HideAnatomy() && onesie->HideHat());
  EXPECT_FALSE(onesie->FullBody() || onesie->IsLegacy() || onesie->HideAccessories());
  onesie->garmentParameters = authored;
}

TEST_F(Dressing, ACollectionAnswersFromItsStoredListUntilItIsCollectedAgain) {
  // The stored list names "gone" but not "late", and "off" is inactive. These differences tell an
  // answer from the stored list apart from one gathered from the tree.
  const auto tree = Spawn(R"({"components": {"zvGarmentCollection": {"collection": ["./a", "./gone", "./b"]}},
    "children": [{"name": "a", "components": {"zvGarmentAsset": {"id": "top"}}},
                 {"name": "gone", "components": {"zvGarmentAsset": {"id": "top"}}},
                 {"name": "b", "components": {"zvGarmentAsset": {"id": "top"}}},
                 {"name": "late", "components": {"zvGarmentAsset": {"id": "top"}}},
                 {"name": "off", "active": false, "components": {"zvGarmentAsset": {"id": "top"}}}]})");
  const auto pieces = tree->Get<zvGarmentCollection>();
  const auto names = [](const List<Ref<zvGarmentAsset>>& found) {
    Ids named;
    for (const auto& piece : found) named.Add(piece->Owner()->Name());
    return named;
  };
  // The destroyed piece leaves an empty place between the two others, which the look-ups have to
  // step over.
  Destroy(tree->Find("gone"));
  RunFrames(1);

  // What was authored, without the piece that has gone, and with a warning for its empty place.
  EXPECT_EQ(names(pieces->GetAssetsById("top")), (Ids{"a", "b"}));
  EXPECT_EQ(CountLogged("WARN of null collection WRAPS assets [zvAssetCollection]"), 1);
  // Among pieces that share an id, the first in stored order is returned.
  EXPECT_EQ(pieces->GetAssetById("top")->Owner()->Name(), "a");
  EXPECT_FALSE(pieces->GetAssetById("cap"));

  // Collecting stores what the tree has switched on, and files it by id.
  pieces->CollectAnatomy();
  // Now "late" is found although it wasn't authored, while "off" is left out for being inactive.
  EXPECT_EQ(names(pieces->collection), (Ids{"a", "b", "late"}));
  EXPECT_EQ(names(pieces->GetAssetsById("top")), (Ids{"a", "b", "late"}));
  EXPECT_TRUE(pieces->GetAssetsById("cap").IsEmpty());
  // A caller's change to an answer leaves the collection as it was.
  pieces->GetAssetsById("top").Clear();
  // Answers are copies: the list emptied by the caller above still has its three pieces here.
  EXPECT_EQ(pieces->GetAssetsById("top").Count(), 3);
}

TEST_F(Dressing, PhysiologyIsFiledByItsExactType) {
  const auto tree = Spawn(R"({"components": {"zvPhysiologyCollection": {}},
    "children": [{"name": "eye", "components": {"zvPhysiologyAsset": {"id": "e", "physiologyType": "Vision"}}},
                 {"name": "both", "components": {"zvPhysiologyAsset": {"id": "b", "physiologyType": ["Vision", "Mouth"]}}},
                 {"name": "eye2", "components": {"zvPhysiologyAsset": {"id": "e2", "physiologyType": "Vision"}}}]})");
  const auto body = tree->Get<zvPhysiologyCollection>();
  // A piece is filed under its whole combination of flags. "both" answers for Vision and Mouth
  // together, but not for Mouth alone, nor does it count among the two Vision pieces.
  EXPECT_TRUE(body->HasPhysiologyType(zvPhysiologyType::Vision | zvPhysiologyType::Mouth));
  EXPECT_FALSE(body->HasPhysiologyType(zvPhysiologyType::Mouth));
  EXPECT_EQ(body->GetPhysiologyAssetsByType(zvPhysiologyType::Vision).Count(), 2);
  EXPECT_EQ(body->collection.Count(), 3);  // Filing stores the tree's pieces.
  body->CollectPhysiology();
  EXPECT_EQ(body->GetAssetsById("e2").Count(), 1);
}

/// Each template's stored pieces are those of its tree, in its order, as if it had been collected.
TEST_F(Dressing, EveryCollectionListsThePiecesOfItsTree) {
  int checked = 0;
  // The collection type appears in no argument that could settle it, so the calls below have to
  // name it through operator().
  const auto check = [&]<class Collection>(const Ref<SceneObject>& root, const std::string& file) {
    for (const Ref<Collection>& pieces : root->GetAll<Collection>()) {
      // Taken before GetAssets is asked, so the comparison is with the list that the template
      // brought along.
      const auto stored = pieces->collection;
      EXPECT_FALSE(stored.IsEmpty()) << file;
      EXPECT_TRUE(stored == pieces->GetAssets()) << file;
      ++checked;
    }
  };
  for (const std::string& file : Content::Get().ListFiles("templates/wraps", ".json")) {
    const auto root = Load<SceneObject>("wraps/" + file);
    ASSERT_TRUE(root) << file;
    check.operator()<zvAnatomy>(root, file);
    check.operator()<zvGarmentCollection>(root, file);
    check.operator()<zvAccessoryCollection>(root, file);
    check.operator()<zvPhysiologyCollection>(root, file);
    check.operator()<zvPropFixingCollection>(root, file);
  }
  // Guards against a pass in which no collection was found and nothing was compared.
  EXPECT_GE(checked, 14);
}

TEST_F(Dressing, RandomOutfitsDrawEachKindByItsChance) {
  const auto wardrobe = MakeAsset<zvWRAPSDefinition>();
  wardrobe->anatomy = {"skin_green", "skin_blue", "eyes"};
  wardrobe->garments = {"onesie_pink", "t_shirt_red", "jacket_teal", "boots_red"};
  wardrobe->accessories = {"crown", "top_hat"};
  const auto generator = MakeAsset<zvIPACSAvatarWRAPSGenerator>();
  generator->collectionId = "generated";
  generator->WRAPSCollection = {{"town", {wardrobe}}};
  // With chances of 1 and 0, which kinds appear is certain and just the pick within a kind is left
  // to chance. Top and jacket are at 1 and still absent, because the suit takes their place.
  generator->garmentPropabilities = {
      {zvGarmentType::suit, 1}, {zvGarmentType::top, 1}, {zvGarmentType::jacket, 1}, {zvGarmentType::shoes, 0}};
  generator->accessoryPropabilities = {{zvAccessoryType::hat, 1}};
  const Ids skins{"skin_green", "skin_blue"};
  const Ids hats{"crown", "top_hat"};

  for (int draw = 0; draw < 10; ++draw) {
    const Ids drawn = generator->GetWRAPS();
    ASSERT_EQ(drawn.Count(), 4) << "a skin, eyes, a suit and a hat";
    EXPECT_TRUE(skins.Contains(drawn[0]));
    EXPECT_EQ(drawn[1], "eyes");
    EXPECT_EQ(drawn[2], "onesie_pink") << "a suit leaves no room for a top or a jacket";
    EXPECT_TRUE(hats.Contains(drawn[3]));
  }
  // Anatomy now needs chances of its own and has none, so the four ids shrink to the suit and the
  // hat.
  generator->forceAnatomy = false;
  const Ids bare = generator->GetWRAPS();
  ASSERT_EQ(bare.Count(), 2) << "no anatomy without its chances";
  EXPECT_EQ(bare[0], "onesie_pink");

  // A dynamic uniform draws its own part each time that it is asked.
  zvIPACSAvatarUniform uniform;
  // The fixed outfit leads, and the generator's two follow: socks, then the suit, then a hat at
  // index 2.
  uniform.outfit = {"socks_white"};
  uniform.uniformGenerator = generator;
  uniform.isDynamic = true;
  Ids seenHats;
  // If both hats are equally likely, 40 draws miss one of them about once in 2 to the 39th runs,
  // so a failure here points at a draw that is not repeated.
  for (int draw = 0; draw < 40; ++draw) {
    const Ids items = uniform.GetWRAPSItems();
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items[0], "socks_white");
    seenHats.AddUnique(items[2]);
  }
  seenHats.Sort();
  EXPECT_EQ(seenHats, hats);
}

TEST_F(Dressing, GeneratedCharactersAreEachTheirOwn) {
  const auto wardrobe = MakeAsset<zvWRAPSDefinition>();
  wardrobe->anatomy = {"skin_green", "eyes"};
  wardrobe->garments = {"t_shirt_red"};
  const auto body = MakeAsset<zvIPACSAvatarWRAPSGenerator>();
  body->WRAPSCollection = {{"town", {wardrobe}}};
  const auto clothes = MakeAsset<zvIPACSAvatarWRAPSGenerator>();
  // With anatomy left on, this generator could add a skin and eyes of its own to those that the
  // body generator supplies.
  clothes->forceAnatomy = false;
  clothes->garmentPropabilities = {{zvGarmentType::top, 1}};
  const auto generator = MakeAsset<zvIPACSAvatarProfileGenerator>();
  generator->anatomyGenerator = body;
  generator->outfitGenerators = {{"casual", clothes}};

  const auto first = generator->CreateAvatarProfileInstance();
  const auto second = generator->CreateAvatarProfileInstance();
  EXPECT_NE(first->avatarid, second->avatarid);
  EXPECT_EQ(first->avatarid.size(), 36u);
  EXPECT_EQ(first->firstname, "Pim");
  EXPECT_EQ(first->anatomy, (Ids{"skin_green", "eyes"}));
  EXPECT_TRUE(first->wardrobe.IsEmpty()) << "no wardrobe generator";
  // The profile's anatomy comes first, followed by the outfit filed under the name asked for.
  EXPECT_EQ(first->GetFullWRAPSList("casual"), (Ids{"skin_green", "eyes", "t_shirt_red"}));
  ASSERT_TRUE(first->characteristics);
  EXPECT_EQ(first->characteristics->curiosity, 0);

  zvIPACSAvatarProfile named;
  // A profile filled under a given id keeps that id, where CreateAvatarProfileInstance makes a new
  // one each time.
  generator->PopulateProfile(named, "frog_green");
  EXPECT_EQ(named.avatarid, "frog_green");
}

TEST_F(Dressing, EverythingInTheWardrobeIsSeenOnAWalkingFrog) {
  const Ids outfits[] = {
      {"skin_green", "eyes", "t_shirt_red", "party_hat"},
      {"skin_blue", "eyes", "striped_jumper_yellow", "socks_white", "gloves_white"},
      {"skin_orange", "eyes", "t_shirt_yellow", "jacket_purple", "boots_red", "top_hat"},
      {"skin_yellow", "eyes", "onesie_pink", "crown"},
  };
  // The exchange hands over the old x and stores the next, which places the four frogs at -1.8,
  // -0.6, 0.6 and 1.8, evenly about the middle.
  for (float x = -1.8f; const Ids& outfit : outfits) {
    MakeFrog(outfit, {std::exchange(x, x + 1.2f), 0, 0});
    // Set on the frog just made, as the next round points the rig manager at another one.
    rigs->activeRig->Get<Animator>()->SetFloat("Forward", 1);
    // Nothing in these outfits hides another item completely, so there must be as many drawn ids
    // as items.
    EXPECT_EQ(Shown().Count(), outfit.Count());
  }
  // Covers the files that none of the four outfits wears: each must at least lead to an identity
  // with a piece.
  for (const auto& file : zvWRAPSManager::GetAllWRAPSFiles(kFrog)) {
    EXPECT_FALSE(file->libraryIdentity().As<zvWRAPSIdentity>()->GetAssets().IsEmpty()) << file->assetId;
  }
  Spawn(R"({"template": "sky/daylight"})");
  Spawn(R"({"position": [0.6, 1.2, 3.4], "rotation": [6, 190, 0], "components": {"Camera": {"fieldOfView": 45}}})");
  RunSeconds(0.4);
  Picture("wardrobe");
}

TEST_F(Dressing, WhatAGarmentCoversWholeIsNotDrawnBeneathIt) {
  MakeFrog(
      {"skin_green", "eyes", "striped_jumper_yellow", "jacket_purple", "socks_white", "boots_red", "gloves_white"});
  const auto skinOf = [&](std::string_view id) {
    // Gives the renderer of the first piece with that id, or null. The checks below use the result
    // unguarded, so they may ask just for pieces that are worn.
    for (const auto& piece : rigs->GetAllInChildren<zvWRAPSAsset>()) {
      if (piece->id == id) return piece->GetInChildren<SkinnedMeshRenderer>();
    }
    return Ref<SkinnedMeshRenderer>();
  };
  const auto hides = [&](std::string_view id, std::string_view garment) {
    // A part's name contains the garment that covers it, so a part of the name is enough for a
    // match.
    return skinOf(id)->hiddenParts.IndexWhere(
               [&](const std::string& part) { return part.find(garment) != std::string::npos; }) >= 0;
  };
  EXPECT_TRUE(hides("frog_skin", "jacket") && hides("frog_skin", "boots") && hides("frog_skin", "gloves"));
  EXPECT_TRUE(hides("striped_jumper", "jacket") && hides("socks", "boots"));
  // Nothing is worn over the jacket or the boots, so they must keep all their parts.
  EXPECT_TRUE(skinOf("jacket")->hiddenParts.IsEmpty() && skinOf("boots")->hiddenParts.IsEmpty());

  Spawn(R"({"template": "sky/daylight"})");
  const auto camera = Spawn(R"({"components": {"Camera": {"fieldOfView": 45}}})");
  rigs->activeRig->Get<Animator>()->SetFloat("Forward", 1);
  // From the front and behind at eye height, and from low in front, looking up under the hem and the sleeves.
  struct View {
    const char* name;
    Vec3 position;
    Vec3 angles;
  };
  const View views[] = {{"front", {0.3f, 1.0f, 2.4f}, {8, 186, 0}},
                        {"back", {-0.3f, 1.0f, -2.4f}, {8, 6, 0}},
                        {"below", {0.7f, 0.25f, 1.5f}, {-20, 205, 0}}};
  const auto trianglesSeen = [&](const std::string& name) {
    int most = 0;
    for (const View& view : views) {
      camera->SetPosition(view.position);
      camera->SetRotation(FromEuler(view.angles.x, view.angles.y, view.angles.z));
      RunSeconds(0.3f);
      Picture(name + "_" + view.name);
      // Keeps the dearest of the three views, since what is in sight changes with the angle.
      most = std::max(most, Graphics::Get().LastCost().triangles);
    }
    return most;
  };
  const int dressed = trianglesSeen("dressed_close");
  // Asked again after the walk and the pictures, to see that the parts are still hidden.
  EXPECT_TRUE(hides("frog_skin", "jacket"));

  // Taking garments off has to give the skin its parts back, or the bare frog would be drawn with
  // holes.
  assembler->RemoveGarments();
  EXPECT_TRUE(skinOf("frog_skin")->hiddenParts.IsEmpty()) << "bare again";
  Wear({"striped_jumper_yellow"});
  EXPECT_TRUE(skinOf("striped_jumper")->hiddenParts.IsEmpty()) << "with nothing over it";
  EXPECT_TRUE(hides("frog_skin", "striped_jumper"));
  // More skin shows under a jumper alone, yet it must cost fewer triangles than the full set of
  // clothes.
  EXPECT_LT(trianglesSeen("jumper_close"), dressed);
}

TEST_F(Dressing, EveryOutfitUpCloseKeepsToTheFrogsBudget) {
  // The art's budget of one frog, counting body, face, eyes and all that it wears.
  constexpr int kFrogTriangles = 5000;
  // The heaviest outfits of each kind that a wardrobe can put together: the most layers under and over a jacket or a
  // onesie, each hat, and the bare frog.
  const Ids outfits[] = {
      {"skin_green", "eyes"},
      {"skin_green", "eyes", "crown"},
      {"skin_blue", "eyes", "t_shirt_red", "socks_white", "boots_red", "gloves_white", "top_hat"},
      {"skin_pink", "eyes", "striped_jumper_yellow", "socks_white", "boots_red", "gloves_white", "crown"},
      {"skin_orange", "eyes", "t_shirt_blue", "jacket_teal", "socks_white", "boots_yellow", "gloves_white",
       "party_hat"},
      {"skin_green", "eyes", "striped_jumper_white", "jacket_purple", "socks_white", "boots_red", "gloves_white",
       "crown"},
      {"skin_yellow", "eyes", "onesie_pink", "boots_yellow", "crown"},
  };
  Spawn(R"({"template": "sky/daylight"})");
  const auto camera = Spawn(R"({"components": {"Camera": {"fieldOfView": 45}}})");
  // The triangles drawn from in front of the walking frog and from behind it, with pictures to look at.
  const auto look = [&](const std::string& name) {
    int most = 0;
    for (const auto& [side, offset] :
         {std::pair{"front", Vec3(0.4f, 0.3f, 2.6f)}, {"back", Vec3(-0.4f, 0.3f, -2.6f)}}) {
      // The first look is taken before there is a frog, when the rig manager is null; the camera
      // then aims at a fixed point at about the frog's height.
      const auto skins = rigs ? rigs->GetAllInChildren<SkinnedMeshRenderer>() : List<Ref<SkinnedMeshRenderer>>();
      // The aim is taken afresh for each side from the skin's box, so the view stays on the
      // walking frog.
      const Vec3 at = skins.IsEmpty() ? Vec3(0, 0.9f, 0) : skins[0]->WorldBounds().center;
      camera->SetPosition(at + offset);
      camera->LookAt(at);
      RunSeconds(0.1f);
      Picture(name.empty() ? std::string() : fmt::format("{}_{}", name, side));
      most = std::max(most, Graphics::Get().LastCost().triangles);
    }
    return most;
  };
  // The cost of the scene without a frog, taken off each count below. If the sky cost 1000 and a
  // view 5400, the frog would count as 4400, which lies within the limits of 2500 and 5000.
  const int sky = look({});

  MakeFrog({});
  rigs->activeRig->Get<Animator>()->SetFloat("Forward", 1);
  for (const Ids& outfit : outfits) {
    // The same frog is dressed again for each outfit, so what it wore before must go completely or
    // it would be counted too.
    assembler->ReplaceAllItems(outfit);
    assembler->AssignToRig(rigs->activeRig);
    // Pictures are named after the third item, which differs between the outfits; the one with
    // just two items is "bare".
    const std::string name = fmt::format("outfit_{}", outfit.Count() > 2 ? outfit[2] : "bare");
    const int seen = look(name) - sky;
    // An upper limit alone would also be met by an empty view.
    EXPECT_GT(seen, kFrogTriangles / 2) << name << ": the frog is in the view";
    EXPECT_LE(seen, kFrogTriangles) << name;
  }
}

using Catalogues = EngineTest;

TEST_F(Catalogues, TheFirstDefinitionOfACreatureWins) {
  // The scene brings its own manager, with two entries for the frog and one for the pig that has a
  // directory but no creature system.
  const auto scene = Spawn(R"({"components": {"zvWRAPSManager": {"WRAPSDefinitions": [
      {"type": "FROG", "creatureSystem": "./frogs", "directory": {"type": "zvWRAPSDirectory", "id": "first",
                                                                 "rigLibrary": {"type": "zvRigLibrary"}}},
      {"type": "FROG", "creatureSystem": "./others", "directory": {"type": "zvWRAPSDirectory", "id": "second"}},
      {"type": "PIG", "directory": {"type": "zvWRAPSDirectory", "id": "pigs"}}]}},
    "children": [{"name": "frogs"}, {"name": "others"}]})");
  const auto manager = zvWRAPSManager::instance();
  ASSERT_TRUE(manager);
  EXPECT_EQ(CountLogged("zvWRAPSManager:: Duplicate Directory ??"), 1);
  EXPECT_EQ(manager->directoryByType.Get(kFrog)->id, "first");
  // The system comes from the first entry as well, so the second frog entry is dropped whole and
  // not merged in.
  EXPECT_EQ(zvWRAPSManager::GetCreatureSystem(kFrog), scene->Find("frogs"));
  EXPECT_TRUE(zvWRAPSManager::GetRigLibrary(kFrog));
  // A missing system gives null and one line in the log. The shark has no entry at all, and its
  // look-ups give null and an empty list.
  EXPECT_FALSE(zvWRAPSManager::GetCreatureSystem(zvCreatureType::PIG));
  EXPECT_EQ(CountLogged("creature Asset not found PIG"), 1);
  EXPECT_FALSE(zvWRAPSManager::GetRigLibrary(zvCreatureType::SHARK));
  EXPECT_TRUE(zvWRAPSManager::GetAllWRAPSFiles(zvCreatureType::SHARK).IsEmpty());
}

TEST_F(Catalogues, AKindsFileGivesItsTemplateThatKindsIdentityAndItsPreviewRenderer) {
  const auto bare = Spawn(R"({"name": "bare"})");
  zvAccessoryFile file;
  EXPECT_FALSE(file.libraryIdentity()) << "without a template";
  file.filePrefab = bare;
  // The template has no identity, so the file adds one, and the kind of file decides its type. The
  // second call must find that same one and not add another.
  EXPECT_TRUE(file.libraryIdentity().As<zvAccessoryIdentity>());
  EXPECT_EQ(file.libraryIdentity(), bare->Get<zvLibraryIdentity>()) << "made once";

  // The identity names "plain" as its renderer, but the child with a garment display should be
  // preferred to it.
  const auto shirt = Spawn(R"({"components": {"zvGarmentIdentity": {"identityRenderer": "./plain"}},
    "children": [{"name": "plain", "components": {"MeshRenderer": {"mesh": "cube"}}},
                 {"name": "preview", "components": {"zvGarmentUIDisplay": {}, "MeshRenderer": {"mesh": "cube"}}}]})");
  const auto identity = shirt->Get<zvGarmentIdentity>();
  EXPECT_EQ(identity->garmentRenderer(), shirt->Find("preview")->Get<Renderer>());
  EXPECT_EQ(identity->garmentUIDisplay, shirt->Find("preview")->Get<zvGarmentUIDisplay>()) << "remembered";
  // Just the renderer goes and the display stays, so the remembered display has nothing to offer
  // and the authored renderer must be used.
  Destroy(shirt->Find("preview")->Get<Renderer>());
  RunFrames(1);
  EXPECT_EQ(identity->garmentRenderer(), shirt->Find("plain")->Get<Renderer>()) << "a display without a renderer";
}

}  // namespace
}  // namespace game
