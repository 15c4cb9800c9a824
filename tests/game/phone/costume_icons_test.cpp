/*
 * Loads both numbered icon sets of each kind and checks that every listed outfit is in exactly one
 * of them and has a sprite there.
 */
#include "engine/render/sprite.h"
#include "game/phone/sprite_collection.h"
#include "support/engine_test.h"

namespace game {
namespace {

using CostumeIcons = EngineTest;

TEST_F(CostumeIcons, EveryOutfitHasAFaceAndAWholeIconInOneOfTheTwoSetsAndTheFirstHoldsTheStar) {
  const auto outfits = {"none", "disco", "heart", "major", "biscuit", "hawaiian", "fly",
                        "star", "bond",  "satun", "satan", "pim",     "quorvy",   "tov"};
  for (const char* kind : {"FrogFacesIcons_", "FrogOutfitIcons_"}) {
    const auto first = Load<zvSpriteCollection>(fmt::format("icons/{}1", kind));
    const auto second = Load<zvSpriteCollection>(fmt::format("icons/{}2", kind));
    ASSERT_TRUE(first && second) << kind;
    EXPECT_TRUE(first->HasIcon("star")) << kind;
    for (const char* outfit : outfits) {
      const auto set = first->HasIcon(outfit) ? first : second;
      // Comparing two booleans for inequality works as an exclusive or: an outfit in both sets
      // fails, and so does one in neither, for which the line above falls back to the second set.
      EXPECT_NE(first->HasIcon(outfit), second->HasIcon(outfit)) << kind << outfit << " in one set";
      EXPECT_TRUE(set->GetSprite(outfit)) << kind << outfit;
    }
  }
}

}  // namespace
}  // namespace game
