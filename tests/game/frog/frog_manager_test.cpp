/*
 * Checks the registry that lists frogs by driver, species and player number, and the scan helpers
 * that find a frog from a part of its body or from a position. Frogs enter the lists when they are
 * added and leave the living ones when they are killed, so the tests read the lists before and
 * after a death. The scan tests build bare objects with the tags, names and components that the
 * scan looks for, which lets them check near misses too.
 */
#include "game/frog/player/frog_manager.h"

#include "game/frog/character/character_bumper.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_scan.h"
#include "game/props/carried/frog_carried_item.h"

namespace game {
namespace {

using zvDepreciated::zvScan;
using FrogManager = FrogTest;

TEST_F(FrogManager, AFrogIsListedByWhoDrivesItAndBySpecies) {
  struct Case {
    const char* fields;
    bool asPlayer;
    bool asPig;
  };
  // Two independent splits are tested: player or NPC, and pig or frog. A pig is listed apart from
  // the frogs, and the last case shows that isNPC overrides a valid player number.
  for (const Case& c : {Case{R"({"playerNum": 3})", true, false}, Case{R"({"playerNum": 0})", false, false},
                        Case{R"({"playerNum": 5, "loadSystem": "pigs/PigSystemTiny"})", false, true},
                        Case{R"({"playerNum": 2, "isNPC": true, "loadSystem": "pigs/PigSystem"})", false, true}}) {
    SCOPED_TRACE(c.fields);
    // No player is passed, so the number comes from the JSON fields alone.
    const auto frog = AddFrog(nullptr, c.fields);
    EXPECT_EQ(Registry()->playerFrogs.Contains(frog), c.asPlayer);
    EXPECT_EQ(Registry()->NPCFrogs.Contains(frog), !c.asPlayer);
    EXPECT_EQ(Registry()->pigs.Contains(frog), c.asPig);
    EXPECT_EQ(Registry()->frogs.Contains(frog), !c.asPig);
    frog->KillFrog(false);
    // The living lists and the dead list ask different questions: number 0 puts a frog among the
    // NPCs, but the dead list looks at isNPC.
    EXPECT_EQ(Registry()->deadPlayers.Contains(frog), !frog->isNPC) << "the number does not make an NPC";
  }
}

TEST_F(FrogManager, TheFirstFrogOfANumberKeepsTheEntryUntilEitherGoes) {
  const auto first = AddFrog(nullptr, R"({"playerNum": 1})");
  const auto second = AddFrog(nullptr, R"({"playerNum": 1})");
  EXPECT_EQ(Registry()->frogPlayers.Get(1), first);
  // The entry for number 1 belongs to the first frog, yet the death of the second removes it. The
  // first stays in the player lists but can no longer be looked up by its number.
  second->KillFrog(false);
  EXPECT_FALSE(Registry()->frogPlayers.Contains(1));
  EXPECT_EQ(Registry()->playerFrogs, (List<Ref<zvFrogData>>{first}));
  EXPECT_EQ(Registry()->GetPlayerFrogs(), (List<Ref<zvFrogData>>{first}));
  EXPECT_EQ(Registry()->GetDeadFrogs().Count(), 0) << "the dead are off the player list";
  EXPECT_FALSE(Registry()->GetFrogByPlayerNum(1)) << "a lookup by number finds nobody";
}

TEST_F(FrogManager, RangesAreStrictAndPigsComeFirst) {
  const auto frog = AddNPC();
  const auto pig = AddNPC(R"({"loadSystem": "pigs/PigSystem"})");
  const auto far = AddNPC();
  frog->Owner()->SetPosition({1, 0, 0});
  pig->Owner()->SetPosition({0, 0, 1.5f});
  far->Owner()->SetPosition({2, 0, 0});
  // The frogs stand at 1 m, 1.5 m and exactly 2 m, so a range of 2 leaves the last one out. The
  // same two come back in different orders: pigs first here, the order of adding in the NPC query.
  EXPECT_EQ(Registry()->GetBodiesInRange(kZero, 2), (List<Ref<zvFrogData>>{pig, frog}));
  EXPECT_EQ(Registry()->GetNPCsInRange(kZero, 2), (List<Ref<zvFrogData>>{frog, pig}));
  // At 2.1 m all three are near enough. The overload with a direction still counts the frog that
  // has not started, while the one without it drops that frog and gives 2.
  far->frogStarted = false;
  EXPECT_EQ(Registry()->GetBodiesInRange(kZero, 2.1f, kForward).Count(), 3) << "an NPC counts before it has started";
  EXPECT_EQ(Registry()->GetBodiesInRange(kZero, 2.1f).Count(), 2);
  EXPECT_TRUE(Registry()->GetPlayersInRange(kZero, 100).IsEmpty());
}

TEST_F(FrogManager, OnlyTheSettingDecidesWhetherPlayersMayBeKilled) {
  SetPvp(false);
  Registry()->SetCanKillPlayers(true);
  EXPECT_FALSE(Registry()->CanKillPlayers());
  SetPvp(true);
  Registry()->SetCanKillPlayers(false);
  EXPECT_TRUE(Registry()->CanKillPlayers());
}

TEST_F(FrogManager, TheRegistryIsMadeWhenTheSceneHasNone) {
  const auto registry = Registry();
  ASSERT_TRUE(registry);
  EXPECT_EQ(registry->Owner()->Name(), "_zvFrogManager");
  // A second call has to find the registry that the first one made and not make another.
  EXPECT_EQ(Registry(), registry);
}

TEST_F(FrogManager, TheScanTellsAFrogByTheTagsOfItsPartsAndTheNameOfItsBumper) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto body = frog->frog->Owner()->Find("character");
  const auto limb = frog->frog->Owner()->Find("ragdoll/body/**/frogBone_Head");
  const auto bumper = SceneObject::Create("CharacterBumper", frog->Owner());
  // The bumper is known by its name and leads to the frog through this field, so it has to be set
  // by hand.
  bumper->Add<zvCharacterBumper>()->frogPlayer = frog;
  const auto stray = SceneObject::Create("stray");
  stray->SetTag("PlayerLimb");
  for (const auto& part : {body, limb, bumper}) {
    SCOPED_TRACE(part->Name());
    EXPECT_EQ(zvScan::GetFrogData(part), frog);
    EXPECT_TRUE(zvScan::IsFrog(part));
  }
  EXPECT_TRUE(zvScan::IsPlayerFrog(body) && zvScan::IsPlayerFrog(limb));
  // A bumper does lead to a frog, but it lacks the tags by which a player's frog is told.
  EXPECT_FALSE(zvScan::IsPlayerFrog(bumper));
  EXPECT_FALSE(zvScan::GetFrogData(stray)) << "a tag without its part";
  EXPECT_EQ(zvScan::GetPlayerFrogs(), (List<Ref<zvFrogData>>{frog}));
  EXPECT_EQ(zvScan::GetActivePlayers(), 1);

  const auto item = SceneObject::Create("item")->Add<zvFrogCarriedItem>();
  EXPECT_FALSE(zvScan::IsHeldObject(item->Owner()));
  item->isHeld = true;
  EXPECT_TRUE(zvScan::IsHeldObject(item->Owner()));
}

TEST_F(FrogManager, TheNearestPlayerIsTheNearestWithinTheScanDistance) {
  const auto searcher = SceneObject::Create("searcher");
  const auto placeBody = [](Vec3 position) {
    const auto body = SceneObject::Create("body");
    body->SetTag("PlayerController");
    body->SetPosition(position);
    return body;
  };
  EXPECT_FALSE(zvScan::GetNearestPlayer(searcher, 10, 180).inRange) << "nobody at all";
  // 12 m is beyond the scan distance of 10 m, so this body stays out of both scans.
  placeBody({0, 0, 12});
  const auto none = zvScan::GetNearestPlayer(searcher, 10, 180);
  EXPECT_FALSE(none.inRange || none.target);

  const auto farther = placeBody({0, 0, 8});
  const auto nearer = placeBody({-3, 0, -4});
  const auto found = zvScan::GetNearestPlayer(searcher, 10, 180);
  EXPECT_TRUE(found.inRange);
  EXPECT_EQ(found.target, nearer);
  // The body at (-3, 0, -4) lies behind the searcher: the cosine to its forward axis is -4/5,
  // which is 143.13 degrees. The limit of 180 lets it through.
  EXPECT_NEAR(found.angle, 143.13f, 0.01f);
  // 64 is the square of the farther body's 8 m, the bound that the nearer one had to beat; its own
  // square would be 25.
  EXPECT_EQ(found.distance, 64) << "the bound when it was taken";
  EXPECT_NE(found.target, farther);
}

TEST_F(FrogManager, ARandomUnitVectorHasUnitLength) {
  for (int draw = 0; draw < 20; ++draw) EXPECT_NEAR(Length(zvScan::RandomUnitVector()), 1, 1e-5f);
}

}  // namespace
}  // namespace game
