/*
 * Checks what town NPCs wear and how they react, and the egg hunt that their hats feed. An
 * organizer looks up a costume profile by kind and answers for skins, animations, flags, speeds
 * and accessories; the light manager's mode flags then change its answers about fear, attack and
 * speed. The egg timer counts eggs while a hunt lasts and writes the result to the saves when it
 * ends. Chances are tested by many draws with bounds of about three standard deviations, so a rare
 * failure can be mere luck.
 */
#include "engine/physics/rigid_body.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/npc/town/egg_timer.h"
#include "game/npc/town/npc_body_parts.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_detatchable_accesory.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// An organizer of its own in the scene, which every question finds before the shipped one.
class NPCCostumes : public EngineTest {
 protected:
  // Takes the profiles as comma-separated JSON objects, which are pasted inside the array's
  // brackets. Their order counts, because the first profile of a kind is the one found.
  Ref<zvNPCCostumeOrganizor> Organizer(std::string_view profiles) {
    return Spawn(fmt::format(R"({{"components": {{"zvNPCCostumeOrganizor": {{"costumeProfiles": [{}]}}}}}})", profiles))
        ->Get<zvNPCCostumeOrganizor>();
  }

  /// A manager's answers count once one has been asked for.
  static Ref<zvNPCLightManager> Manager() { return zvNPCLightManager::GetInstance(); }
};

TEST_F(NPCCostumes, TheShippedOrganizerPutsCasualFirstAndGivesEveryKindInTownASkin) {
  const auto organizer = zvNPCCostumeOrganizor::GetInstance();
  ASSERT_TRUE(organizer);
  EXPECT_TRUE(organizer->isInited);
  EXPECT_EQ(organizer->costumeProfiles[0].frogType, zvNPCFrogType::CASUAL);
  for (const zvNPCFrogType kind :
       {zvNPCFrogType::CASUAL, zvNPCFrogType::BUSINESS, zvNPCFrogType::POLICE, zvNPCFrogType::ROBBER,
        zvNPCFrogType::GYM, zvNPCFrogType::MIME, zvNPCFrogType::SANTA, zvNPCFrogType::BEACH, zvNPCFrogType::ZOMBIE,
        zvNPCFrogType::COFFEESHOP, zvNPCFrogType::PROTESTER, zvNPCFrogType::JOKE, zvNPCFrogType::HALLOWEEN}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(organizer->GetCostumeProfileByType(kind).frogType, kind);
    EXPECT_TRUE(organizer->GetSkin(kind));
  }
  EXPECT_EQ(organizer->GetSkinCount(zvNPCFrogType::SUPERFAN), 9) << "special shots pick as far as the 9th";
  // KING has no profile here, and a kind without one is answered with CASUAL's. That is why each
  // kind above is compared with the type it gets back and not just looked up.
  EXPECT_EQ(organizer->GetCostumeProfileByType(zvNPCFrogType::KING).frogType, zvNPCFrogType::CASUAL);
  EXPECT_TRUE(organizer->GetRagdollPrefab(zvNPCFrogType::POLICE));
  EXPECT_TRUE(organizer->GetChangePlacesPrefab(zvNPCFrogType::ZOMBIE));
  EXPECT_TRUE(organizer->GetFlamePrefab());
  EXPECT_NE(organizer->GetRndStandAnimationId(zvNPCFrogType::CASUAL), 0) << "its names are the expression library's";
  // 0 stands for no animation, so a caller must be ready for it from a kind with an empty list.
  EXPECT_EQ(organizer->GetRndStandAnimationId(zvNPCFrogType::ZOMBIE), 0) << "an empty list";
}

TEST_F(NPCCostumes, TheFirstProfileOfAKindWinsAndAMissingIndexCountsAsNone) {
  const auto organizer = Organizer(R"({"frogType": "CASUAL", "title": "first", "MaterialSlots": ["npc/casual_1"]},
                                      {"frogType": "CASUAL", "title": "second"})");
  EXPECT_EQ(organizer->GetCostumeProfileByType(zvNPCFrogType::CASUAL).title, "first");
  // Two fallbacks at once: POLICE has no profile, so CASUAL's is used, and -3 becomes 0, which
  // gives the one skin listed.
  EXPECT_TRUE(organizer->GetSkin(zvNPCFrogType::POLICE, -3)) << "below 0 counts as 0, of CASUAL's";
  // Too high an index is not brought back into range as a negative one is. With a single slot,
  // index 4 gives nothing.
  EXPECT_FALSE(organizer->GetSkin(zvNPCFrogType::CASUAL, 4));
}

TEST_F(NPCCostumes, AChanceOfOnePointTwoSucceedsAboutOneTimeInFive) {
  struct Case {
    float chance;
    int least, most;  ///< Of 1000.
  };
  // At 0.2 about 200 of 1000 draws succeed, with a spread of about 13, so 160 to 240 is wide
  // enough. The ends are exact: 0 never succeeds, and 1 or more always does.
  for (const Case& c : {Case{0.2f, 160, 240}, Case{1, 1000, 1000}, Case{0, 0, 0}, Case{1.5f, 1000, 1000}}) {
    SCOPED_TRACE(c.chance);
    int hits = 0;
    // Adds the yes or no as 1 or 0.
    for (int draw = 0; draw < 1000; ++draw) hits += zvNPCCostumeOrganizor::CheckPosibility(c.chance);
    EXPECT_GE(hits, c.least);
    EXPECT_LE(hits, c.most);
  }
}

TEST_F(NPCCostumes, TheModesOfTheManagerTurnTheFlagsAndTheSpeeds) {
  // Equal least and greatest speeds leave nothing to chance, so the run speeds below can be
  // compared exactly: 0.5 doubled is 1, and four times 0.5 is 2.
  const auto organizer = Organizer(R"({"frogType": "CASUAL", "fearPlayers": true, "minSpeed": 0.5, "maxSpeed": 0.5},
      {"frogType": "ZOMBIE", "attackPeople": true, "minSpeed": 0.5, "maxSpeed": 0.5},
      {"frogType": "POLICE", "seekJustice": true, "canSurviveSpace": true})");
  // These questions have to come before Manager() is called below. Until then the profile's flag
  // is true and the answer still no.
  EXPECT_FALSE(organizer->GetFearPlayers(zvNPCFrogType::CASUAL)) << "no manager has been asked for";
  EXPECT_EQ(organizer->GetReactionToPlayer(zvNPCFrogType::POLICE), 0);
  // This answer comes from the profile alone, so it holds without a manager and in each mode tried
  // here.
  EXPECT_TRUE(organizer->GetCanSurviveSpace(zvNPCFrogType::POLICE));

  const auto manager = Manager();
  EXPECT_TRUE(organizer->GetFearPlayers(zvNPCFrogType::CASUAL));
  EXPECT_TRUE(organizer->GetFearGuns(zvNPCFrogType::CASUAL));
  EXPECT_TRUE(organizer->GetSeekJustice(zvNPCFrogType::POLICE));
  EXPECT_TRUE(organizer->GetAttackPeople(zvNPCFrogType::ZOMBIE));
  EXPECT_FALSE(organizer->GetAttackPlayers(zvNPCFrogType::CASUAL));
  EXPECT_EQ(organizer->GetRunSpeed(zvNPCFrogType::ZOMBIE), 1) << "twice its own";
  EXPECT_EQ(organizer->GetReactionToPlayer(zvNPCFrogType::POLICE), 2);
  EXPECT_EQ(organizer->GetReactionToPlayer(zvNPCFrogType::ZOMBIE), 3);
  EXPECT_EQ(organizer->GetReactionToPlayer(zvNPCFrogType::CASUAL), 0);
  EXPECT_EQ(organizer->GetReactionToNPC(zvNPCFrogType::ROBBER, zvNPCFrogType::POLICE), 1);
  EXPECT_EQ(organizer->GetReactionToNPC(zvNPCFrogType::ZOMBIE, zvNPCFrogType::CASUAL), 3);
  EXPECT_EQ(organizer->GetReactionToNPC(zvNPCFrogType::ZOMBIE, zvNPCFrogType::ANT), 0);

  // The mode reverses the roles: those who feared players now attack them, while justice and
  // attacks on other people stop. The organizer reads the flag at each question, so nothing has to
  // be refreshed.
  manager->sharkAttack = true;
  EXPECT_FALSE(organizer->GetFearPlayers(zvNPCFrogType::CASUAL));
  EXPECT_FALSE(organizer->GetFearGuns(zvNPCFrogType::CASUAL));
  EXPECT_FALSE(organizer->GetSeekJustice(zvNPCFrogType::POLICE));
  EXPECT_FALSE(organizer->GetAttackPeople(zvNPCFrogType::ZOMBIE));
  EXPECT_TRUE(organizer->GetAttackPlayers(zvNPCFrogType::CASUAL));
  EXPECT_EQ(organizer->GetRunSpeed(zvNPCFrogType::ZOMBIE), 2) << "four times its own";
  EXPECT_EQ(organizer->GetReactionToPlayer(zvNPCFrogType::CASUAL), 2);
  EXPECT_TRUE(organizer->GetCanSurviveSpace(zvNPCFrogType::POLICE)) << "no mode changes it";

  // The shark mode goes off first so that the answers below belong to the egg hats alone.
  manager->sharkAttack = false;
  manager->eggHatsActive = true;
  EXPECT_FALSE(organizer->GetAttackPlayers(zvNPCFrogType::ZOMBIE));
  EXPECT_FALSE(organizer->GetAttackPeople(zvNPCFrogType::ZOMBIE));
  EXPECT_EQ(organizer->GetReactionToPlayer(zvNPCFrogType::POLICE), 0);
  EXPECT_EQ(organizer->GetReactionToNPC(zvNPCFrogType::POLICE, zvNPCFrogType::CASUAL), 0);
}

TEST_F(NPCCostumes, AHatChanceDressesAboutOneNPCInFiveAndAKindWithoutAProfileNone) {
  // The chance of other accessories is set to 0 so that only the hat's chance decides whether a
  // CASUAL ends up wearing something.
  const auto organizer = Organizer(R"({"frogType": "CASUAL", "hatProbability": 0.2, "hatAccessories": ["beret"],
                                       "otherProbability": 0},
                                      {"frogType": "POLICE", "hatProbability": 1, "hatAccessories": ["nypdhat"]})");
  const auto body = Spawn(R"({"components": {"zvAccessoriesManager": {}},
                              "children": [{"name": "hatTarget", "components": {"zvAccessoryTarget": {}}}]})");
  const auto worn = body->Get<zvAccessoriesManager>();
  worn->init(-1);
  const auto target = body->Find("hatTarget")->Get<zvAccessoryTarget>();
  const auto dressed = [&](zvNPCFrogType kind) {
    // The last hats must go first. Otherwise one hat would stay on the target and count as a
    // success in each later draw.
    for (const auto& hat : target->accessories) Destroy(hat);
    target->accessories.Clear();
    organizer->GetAccessories(kind, worn);
    return !target->accessories.IsEmpty();
  };
  int hats = 0;
  for (int npc = 0; npc < 300; ++npc) hats += dressed(zvNPCFrogType::CASUAL);
  // 300 draws at 0.2 give 60 on average with a spread of about 7, so 20 either way is nearly three
  // times that.
  EXPECT_NEAR(hats, 60, 20);
  EXPECT_TRUE(dressed(zvNPCFrogType::POLICE));
  EXPECT_FALSE(dressed(zvNPCFrogType::BUSINESS)) << "CASUAL's profile stands in everywhere but here";
}

using EggHunt = EngineTest;

TEST_F(EggHunt, EggsCountWhileTheHuntLastsAndTheBestOfThemIsKept) {
  Spawn(R"({"template": "managers/saves"})");
  RunFrames(1);
  // The save data is activated before the first value is written or read.
  zvSaveDataManager::GetInstance()->ActivateSaveData();
  const auto saved = [](std::string_view key) {
    return zvSaveDataManager::GetInteger(zvSaveDataManager::KNOCKDOWN, key);
  };
  // A best of 5 stands before the hunt begins, so the 3 eggs below can show that a poorer result
  // doesn't replace it.
  zvSaveDataManager::SetInteger(5, zvSaveDataManager::KNOCKDOWN, "eggCount");
  const auto timer = zvEggTimer::GetInstance();
  EXPECT_EQ(timer->Owner()->Name(), "_zvEggTimer");
  timer->StartTimer();
  for (int egg = 0; egg < 3; ++egg) timer->AddEgg();
  RunSeconds(17.5);
  // 17.5 s is half of a hunt of 35 s. The next wait brings the time to 36 s, just past its end.
  EXPECT_NEAR(timer->GetEggPassed(), 0.5f, 0.01f);
  EXPECT_FALSE(timer->CheckFinished());
  RunSeconds(18.5);
  EXPECT_TRUE(timer->CheckFinished());
  timer->AddEgg();
  EXPECT_EQ(timer->eggCount, 3) << "36 s in, an egg is not counted";
  // Read just before the end, because the total runs on from whatever is saved already and only
  // the gain of 3 can be checked.
  const int total = saved("knockDownTotal");
  timer->EndTimer();
  EXPECT_EQ(saved("eggCount"), 5) << "3 is no better than 5";
  // The two keys are kept differently: eggCount holds the best single hunt, while the total adds
  // each hunt's eggs, even those of a poorer one.
  EXPECT_EQ(saved("knockDownTotal"), total + 3);
}

TEST_F(EggHunt, ADroppedHatIsALightBodyThatNothingPicksUpWithinOneAndAHalfSecondsOfItsFall) {
  // A box of height 1 centred at -0.5 puts the floor's top at y = 0, so the hat at 0.3 has a short
  // way to fall.
  Spawn(R"({"name": "floor", "static": true, "position": [0, -0.5, 0], "scale": [20, 1, 20],
            "components": {"BoxCollider": {}}})");
  const auto hat = Instantiate(Load<SceneObject>("costume/accessories/egghat"), Vec3(0, 0.3f, 0), kIdentity);
  const auto detachable = hat->Get<zvNPCDetatchableAccesory>();
  ASSERT_TRUE(detachable);
  EXPECT_TRUE(detachable->isEgg && detachable->canBeCollected);
  // Compared with the earlier count and not with 0, so the check doesn't depend on what the timer
  // held before.
  const int eggsBefore = zvEggTimer::GetInstance()->eggCount;
  detachable->DetatchObject();
  EXPECT_TRUE(detachable->isDetached);
  EXPECT_NEAR(hat->Get<RigidBody>()->Mass(), 0.3f, 1e-4f) << "kilograms";
  EXPECT_EQ(zvEggTimer::GetInstance()->eggCount, eggsBefore) << "no manager, no egg counted";
  RunSeconds(1);
  EXPECT_LT(hat->Position().y, 0.3f) << "it fell";
  const auto walker = Spawn(R"({"position": [0, 0.5, 3], "components": {"RigidBody": {"useGravity": false},
      "SphereCollider": {"radius": 0.3}, "zvNPCLightController": {}}})");
  walker->Get<RigidBody>()->SetVelocity({0, 0, -3});
  RunSeconds(0.3);
  EXPECT_TRUE(hat) << "within 1.5 s of its fall it stays";
}

TEST_F(NPCCostumes, AnNPCNotDrawnForOverASecondIsNotRenderable) {
  const auto probe = Spawn(R"({"components": {"zvCheckRenderState": {}}})")->Get<zvCheckRenderState>();
  RunFrames(1);
  EXPECT_FALSE(probe->IsRenderableObject()) << "never drawn";
  probe->isRenderable = true;
  // Stands in for a drawn frame. From here 0.9 s is still within the limit of one second, and 1.1
  // s is past it.
  probe->lastRenderTime = Clock::Now();
  RunSeconds(0.9);
  EXPECT_TRUE(probe->IsRenderableObject());
  RunSeconds(0.2);
  EXPECT_FALSE(probe->IsRenderableObject());
  // The flag that was raised by hand has gone down too, so it doesn't outlast the time limit.
  EXPECT_FALSE(probe->isRenderable);
}

TEST_F(NPCCostumes, AWornThingWobblesOnlyWhileItsNPCMoves) {
  const auto hat = Spawn(R"({"components": {"zvNPCAnimationComponent": {}}})");
  const auto wobble = hat->Get<zvNPCAnimationComponent>();
  RunFrames(1);
  EXPECT_EQ(wobble->animationTransform, hat);
  // Sets the swing near its peak, where 30 × sin 90° is 30. The sine is flat there, so the small
  // advance in one frame stays well within the tolerance of 3.
  wobble->animPassed = 90;
  wobble->UpdateAnimationSpeed(1);
  RunFrames(1);
  EXPECT_TRUE(wobble->isAnimating);
  EXPECT_NEAR(std::abs(hat->LocalEuler().y), 30, 3) << "30 × sin a, a near 90°";
  wobble->UpdateAnimationSpeed(0);
  EXPECT_FALSE(wobble->isAnimating);
  // Stopping freezes the hat in the pose it had and does not turn it back to rest, so it is
  // compared with itself and not with zero.
  const Vec3 still = hat->LocalEuler();
  RunFrames(3);
  EXPECT_EQ(hat->LocalEuler(), still);
}

}  // namespace
}  // namespace game
