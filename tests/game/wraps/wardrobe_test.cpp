/*
 * Checks how a wardrobe turns outfits and chances into a list of WRAPS ids. The fixed kind returns
 * its default outfit, while the frog's draws from a collection by type and uses the default when
 * nothing is drawn. Collections are shared by id, so the tests give their wardrobes different
 * ones, apart from the test of that sharing.
 */
#include "game/wraps/wardrobes/wardrobe.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_definition_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Ids = List<std::string>;

class Wardrobes : public EngineTest {
 protected:
  Wardrobes() { Spawn(R"({"template": "managers/wraps"})"); }

  static Ref<zvWRAPSDefinition> Outfit(Ids anatomy, Ids garments, Ids accessories = {}) {
    const auto outfit = MakeAsset<zvWRAPSDefinition>();
    outfit->anatomy = std::move(anatomy);
    outfit->garments = std::move(garments);
    outfit->accessories = std::move(accessories);
    return outfit;
  }

  /// A frog wardrobe over one outfit that has one of everything.
  Ref<zvFrogWRAPSWardrobe> Frog(std::string_view collection) {
    const auto wardrobe = Spawn("{}")->Add<zvFrogWRAPSWardrobe>();
    wardrobe->collectionId = collection;
    wardrobe->defaultWRAPSDefinition = Outfit({"skin_green", "eyes"}, {"t_shirt_red"});
    zvWRAPSCollectionEntry entry;
    // Its skin differs from the default outfit's, so the first id in an answer tells which of the
    // two it came from.
    entry.collection = {Outfit({"skin_blue", "eyes"},
                               {"onesie_pink", "striped_jumper_white", "jacket_teal", "socks_white"}, {"top_hat"})};
    wardrobe->WRAPSCollection = {entry};
    return wardrobe;
  }

  static zvGarmentProbability Garment(zvGarmentType type, float chance) {
    zvGarmentProbability probability;
    probability.type = type;
    probability.probability = chance;
    return probability;
  }
};

TEST_F(Wardrobes, TheFixedOneGivesItsOutfitInOrder) {
  const auto wardrobe = Spawn("{}")->Add<zvWRAPSWardrobe>();
  EXPECT_TRUE(wardrobe->GetWRAPS().IsEmpty());
  // The answer lists anatomy first, then garments, then accessories.
  wardrobe->defaultWRAPSDefinition = Outfit({"frog_skin", "frog_eyes"}, {"t_shirt"}, {"crown"});
  EXPECT_EQ(wardrobe->GetWRAPS(), (Ids{"frog_skin", "frog_eyes", "t_shirt", "crown"}));
}

TEST_F(Wardrobes, ASuitStandsForTopAndJacketAndOnlyTheFirstChanceOfATypeCounts) {
  const auto wardrobe = Frog("town");
  // Chances of 1 and 0 make the draw certain. Socks are listed twice, and the 0 that comes first
  // wins over the 1.
  wardrobe->garmentPropabilities = {Garment(zvGarmentType::suit, 1), Garment(zvGarmentType::top, 1),
                                    Garment(zvGarmentType::jacket, 1), Garment(zvGarmentType::socks, 0),
                                    Garment(zvGarmentType::socks, 1)};
  EXPECT_EQ(wardrobe->GetWRAPS(), (Ids{"skin_blue", "eyes", "onesie_pink"}));
  // Without the suit, top and jacket get their turn. The answer puts socks before the jacket,
  // which is the order neither of the chances nor of the outfit.
  wardrobe->garmentPropabilities[0].probability = 0;
  wardrobe->garmentPropabilities[3].probability = 1;
  EXPECT_EQ(wardrobe->GetWRAPS(), (Ids{"skin_blue", "eyes", "striped_jumper_white", "socks_white", "jacket_teal"}));
  zvAccessoryProbability hat;
  hat.type = zvAccessoryType::hat;
  wardrobe->accessoryPropabilities = {hat};
  EXPECT_EQ(wardrobe->GetWRAPS().Last(), "top_hat");
}

TEST_F(Wardrobes, NothingDrawnFallsBackOnTheDefaultOutfit) {
  const auto wardrobe = Frog("bare");
  zvAnatomyProbability never;
  never.probability = 0;
  // Anatomy is drawn when no chances are given for it, so a chance of 0 is needed to end up with
  // nothing.
  wardrobe->anatomyPropabilities = {never};
  EXPECT_EQ(wardrobe->GetWRAPS(), (Ids{"skin_green", "eyes", "t_shirt_red"}));
}

TEST_F(Wardrobes, ACollectionIsRegisteredByWhicheverWardrobeAsksFirst) {
  // Asking for the WRAPS registers the collection; after that, "shared" means the frog's outfits
  // to the other wardrobe too.
  Frog("shared")->GetWRAPS();
  const auto late = Spawn("{}")->Add<zvCreatureWRAPSWardrobe>();
  late->collectionId = "shared";
  zvWRAPSCollectionEntry entry;
  entry.collection = {Outfit({"skin_pink"}, {})};
  late->WRAPSCollection = {entry};
  EXPECT_EQ(late->GetWRAPS(), (Ids{"skin_blue", "eyes"})) << "its own collection is passed over";
}

}  // namespace
}  // namespace game
