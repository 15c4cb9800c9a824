/*
 * Dresses one town NPC over and over and checks which skin and accessories come out for each frog
 * type and date. The fixture supplies an organizer with a profile for each type and the frog
 * itself; Dress strips the frog, dresses it again and returns what it wears, while Skin reads back
 * the material's name. Since the choices are drawn at random, the tests count hundreds of
 * dressings and compare the totals with an expected share within a margin. SetDay has to come
 * before the dressings, because the date decides which seasonal skins and masks can be drawn. The
 * last test passes an outfit on to a ragdoll.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_light_customizer.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum zvNPCFrogType;

/// An NPC frog and an organizer of a few trades, each skin a tint of its own, and no hats or other things by chance.
class NPCCustomizer : public EngineTest {
 protected:
  NPCCustomizer() {
    WriteContent("materials/test/casual.json", R"({"color": "#808080"})");
    WriteContent("materials/test/police.json", R"({"color": "#2040ff"})");
    WriteContent("materials/test/santa.json", R"({"color": "#ff2020"})");
    WriteContent("materials/test/halloween.json", R"({"color": "#ff8000"})");
    // Each file's own name becomes the material's name, so fan_3.json can later be matched against
    // skin index 3.
    for (int fan = 0; fan < 9; ++fan)
      WriteContent(fmt::format("materials/test/fan_{}.json", fan), R"({"color": "#ffff00"})");
    Spawn(R"({"name": "organizer", "components": {"zvNPCCostumeOrganizor": {"costumeProfiles": [
      {"frogType": "CASUAL", "MaterialSlots": ["test/casual"], "hatProbability": 0, "otherProbability": 0},
      {"frogType": "POLICE", "MaterialSlots": ["test/police"], "hatProbability": 0, "otherProbability": 0},
      {"frogType": "JOKE", "MaterialSlots": ["test/casual"], "hatProbability": 0, "otherProbability": 0},
      {"frogType": "SANTA", "MaterialSlots": ["test/santa"], "hatProbability": 0, "otherProbability": 0},
      {"frogType": "HALLOWEEN", "MaterialSlots": ["test/halloween"], "hatProbability": 0, "otherProbability": 0},
      {"frogType": "SUPERFAN", "MaterialSlots": ["test/fan_0", "test/fan_1", "test/fan_2", "test/fan_3", "test/fan_4",
        "test/fan_5", "test/fan_6", "test/fan_7", "test/fan_8"], "hatProbability": 0, "otherProbability": 0}]}}})");
    npc = Spawn(R"({"template": "characters/npc_frog"})")->Get<zvNPCLightCustomizer>();
    // The first of October lies outside the seasons tested below, so a test that sets no date gets
    // the ordinary odds.
    SetDay(2025, 10, 1);
  }

  static void SetDay(int year, int month, int day) {
    Clock::SetDate({.year = year, .month = month, .day = day, .hour = 12});
  }

  /// Dresses it afresh, with nothing on, and answers what it then wears.
  List<std::string> Dress(zvNPCFrogType type, int costume = zvNPCLightCustomizer::kRandomSkin) {
    // SetCostume is tried on a bare frog each time; a mask left from the last dressing would be
    // counted again. The pumpkin is a flag on the NPC, apart from the accessories, so it is
    // cleared on its own.
    npc->GetAccessoriesManager()->RemoveAccessories();
    npc->hasPumpkin = false;
    npc->SetCostume(type, costume);
    return npc->GetAccessoriesManager()->GetAccessoriesSaveData();
  }
  std::string Skin() const { return npc->skin->SharedMaterial()->Name(); }

  Ref<zvNPCLightCustomizer> npc;
};

TEST_F(NPCCustomizer, ASuperfanTakesANewSkinEachTimeAndKeepsItsIndex) {
  ASSERT_TRUE(npc->skin);
  std::set<int> drawn;
  // If the nine skins are equally likely, 40 draws miss a given one with a chance of (8/9)^40,
  // under 1 in 100, so more than five different skins is a very loose bound.
  for (int dressing = 0; dressing < 40; ++dressing) {
    Dress(SUPERFAN);
    drawn.insert(npc->skinId);
    EXPECT_EQ(Skin(), fmt::format("fan_{}", npc->skinId));
  }
  EXPECT_GT(drawn.size(), 5u);
  // Index 8 is the last of the nine skins, so this also tries the upper end of the range.
  Dress(SUPERFAN, 8);
  EXPECT_EQ(Skin(), "fan_8") << "an index asked for";
  Dress(POLICE);
  EXPECT_EQ(Skin(), "police");
  EXPECT_EQ(npc->GetNPCController()->NPCType, POLICE);
}

TEST_F(NPCCustomizer, OutsideTheSeasonsAboutOneInTenIsMaskedTheWhiteMaskTwiceAsOftenAndNeverAPoliceman) {
  struct Case {
    zvNPCFrogType type;
    bool masked;
  };
  for (const Case c : {Case{CASUAL, true}, Case{JOKE, true}, Case{POLICE, false}}) {
    std::map<std::string, int> masks;
    int masked = 0;
    // At one in ten, 2000 dressings give about 200 masks with a standard deviation near 13, so the
    // margin of 40 is about three deviations.
    constexpr int kDressings = 2000;
    for (int dressing = 0; dressing < kDressings; ++dressing) {
      const List<std::string> worn = Dress(c.type);
      // Anything worn counts as a mask. That holds because the profiles set the hat and other
      // probabilities to 0.
      masked += !worn.IsEmpty();
      for (const std::string& id : worn) ++masks[id];
    }
    if (!c.masked) {
      EXPECT_EQ(masked, 0) << EnumName(c.type);
      continue;
    }
    EXPECT_NEAR(masked, kDressings / 10, 40) << EnumName(c.type);
    // The shares are taken from the masks really drawn, not from the 2000 dressings. With 200
    // masked, the white one is due 50 times and the pig 25 times: two parts in eight against one,
    // which leaves one part for each of the other five of the seven.
    EXPECT_NEAR(masks["facemask"], masked / 4, 25) << EnumName(c.type);
    EXPECT_NEAR(masks["facemask_pig"], masked / 8, 20) << EnumName(c.type);
    EXPECT_EQ(masks.size(), 7u) << EnumName(c.type);
  }
}

TEST_F(NPCCustomizer, SeasonsDressTheTownsfolkButNeitherPoliceNorJokers) {
  const auto skinsOf = [&](zvNPCFrogType type) {
    std::map<std::string, int> skins;
    for (int dressing = 0; dressing < 600; ++dressing) {
      Dress(type);
      ++skins[Skin()];
    }
    return skins;
  };
  // One in three of 600 dressings is 200.
  SetDay(2025, 12, 24);
  EXPECT_NEAR(skinsOf(CASUAL)["santa"], 200, 40) << "one in three";
  // Indexing the returned map yields 0 for a skin that never came up, so its absence compares
  // equal to 0.
  for (const auto type : {POLICE, JOKE}) EXPECT_EQ(skinsOf(type)["santa"], 0) << EnumName(type);
  SetDay(2025, 10, 31);
  // Worked in whole numbers: 600 * 7 / 8 leaves 525 frogs without a pumpkin, and an eighth of
  // those is 65.
  EXPECT_NEAR(skinsOf(CASUAL)["halloween"], 600 * 7 / 8 / 8, 25) << "one in eight of those without a pumpkin";
  EXPECT_EQ(skinsOf(SUPERFAN)["halloween"], 0);
  SetDay(2021, 5, 1);
  int masked = 0;
  // In this season a mask is certain rather than likely, so the count is exact and 100 dressings
  // are enough.
  for (int dressing = 0; dressing < 100; ++dressing) masked += !Dress(CASUAL).IsEmpty();
  EXPECT_EQ(masked, 100) << "the mask season";
}

TEST_F(NPCCustomizer, TheRagdollTakesTheSkinAndWhatIsWornAndTheFrogHidesAndShows) {
  Dress(POLICE);
  npc->GetAccessoriesManager()->RemoveAccessories();
  // One known mask on a stripped frog makes the list expected on the ragdoll exact.
  zvCostumeManager::SetNPCAccessory("facemask_green", npc->GetAccessoriesManager());
  const Ref<zvDummyFrog> ragdoll = Spawn(R"({"components": {"zvDummyFrog": {}},
    "children": [{"name": "faceTarget", "components": {"zvAccessoryTarget": {}}}]})")
                                       ->Get<zvDummyFrog>();
  ASSERT_TRUE(ragdoll);
  npc->SetCostumeToRagdoll(*ragdoll);
  EXPECT_EQ(ragdoll->mat, npc->skin->SharedMaterial());
  // The ragdoll was spawned without an accessories manager of its own, so the one found here came
  // later.
  const Ref<zvAccessoriesManager> worn = ragdoll->GetInChildren<zvAccessoriesManager>();
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->GetAccessoriesSaveData(), (List<std::string>{"facemask_green"}));

  npc->HideFrog();
  EXPECT_FALSE(npc->skin->IsEnabled());
  npc->ShowFrog();
  EXPECT_TRUE(npc->skin->IsEnabled());
}

}  // namespace
}  // namespace game
