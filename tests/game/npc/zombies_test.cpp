/*
 * Puts zombies on a wide static floor and checks how they seek meat, grab frogs, take shots,
 * blasts and fire, and how spawners and path finders answer. The fixture lays the floor before
 * each test, and its helpers wake a zombie, place meat and read the hips or a limb. Grabs do not
 * wait for physics to bring two bodies together: a made-up collision is handed straight to the
 * controller. Rest, grabbing and burning all depend on elapsed time, so the runs of frames, steps
 * or seconds between the calls are part of what each test states.
 */
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/environment/effects/fire_object.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/npc/creatures/zombie_controller.h"
#include "game/npc/creatures/zombie_parts.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {
namespace {

/// The zombie of the worlds on a wide floor, with a player's older frog to grab.
class Zombie : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    Spawn(R"({"name": "floor", "static": true, "layer": "Terrain", "position": [0, -0.5, 0], "scale": [80, 1, 80],
              "components": {"BoxCollider": {}}})");
  }

  /// About to wake at the end of a rest of thirty seconds, so at full aggression at once.
  Ref<zvZombieController> Wakened(const Vec3& at) {
    // The doubled braces are the JSON's own, which fmt writes as single ones; only the three inner
    // pairs take the coordinates.
    const auto zombie =
        Spawn(fmt::format(R"({{"template": "characters/zombie", "position": [{}, {}, {}]}})", at.x, at.y, at.z))
            ->Get<zvZombieController>();
    // The start-up frames must pass first, so that nothing they set replaces the rest prepared
    // below.
    RunFrames(2);
    zombie->SleepZombie();
    // Written after SleepZombie so that these values win over its own: a rest begun kWarmUp ago
    // with an interval of 0 is already over.
    zombie->sleepTime = Clock::Now() - zvZombieController::kWarmUp;
    zombie->sleepInterval = 0;
    return zombie;
  }

  // The steak has a tag and a place but no components, so it neither falls nor blocks, and
  // distances to it change only as the zombie moves.
  Ref<SceneObject> Meat(const Vec3& at) {
    return Spawn(fmt::format(R"({{"name": "steak", "tag": "Meat", "position": [{}, {}, {}]}})", at.x, at.y, at.z));
  }

  // Distances are measured from the body that physics moves, not from the owner object.
  static Vec3 Hips(const Ref<zvZombieController>& zombie) { return zombie->parentBody->Position(); }

  // The pattern finds the limb at any depth below the owner. The name must exist, since the result
  // is used unchecked.
  static Ref<RigidBody> Limb(const Ref<zvZombieController>& zombie, std::string_view name) {
    return zombie->Owner()->Find(fmt::format("**/{}", name))->Get<RigidBody>();
  }

  /// A touch of the other body on that limb, as its receiver hears it.
  static void Touch(const Ref<zvZombieController>& zombie, std::string_view limb, const Ref<RigidBody>& other) {
    // The single contact lies at the other body's own position, so the two need not really
    // overlap.
    Collision collision;
    collision.body = other;
    collision.object = other->Owner();
    collision.contacts.Add(ContactPoint{.point = other->Position()});
    zombie->ProcessCollision(collision, Limb(zombie, limb));
  }

  static int Score(std::string_view key) { return zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, key, 0, 0); }
};

TEST_F(Zombie, ItDragsItselfTowardMeatNearItAndKeepsGoingBetweenItsChecks) {
  const Vec3 start(10, 0.3f, 10);
  const auto meat = Meat(start + Vec3(3.8f, 0, 0));
  const auto zombie = Wakened(start);
  RunSeconds(0.5);
  ASSERT_TRUE(zombie->hasMeatTarget);
  EXPECT_FALSE(zombie->isSleeping);
  EXPECT_GT(zombie->agression, 0.99f);

  // Past a check of its targets it is still on its way, about half a metre a second or more.
  const float before = Distance(Hips(zombie), meat->Position());
  // From 3.5 m away, for example, it must now be nearer than 2 m, so a zombie that stops at the
  // check fails here.
  RunSeconds(zombie->checkInterval + 0.5);
  EXPECT_FALSE(zombie->isSleeping);
  EXPECT_TRUE(zombie->hasMeatTarget);
  EXPECT_LT(Distance(Hips(zombie), meat->Position()), before - 1.5f);
}

TEST_F(Zombie, TakenAwayItsMeatLeavesItRestingAtOnceNotHeadingForTheOrigin) {
  const Vec3 start(20, 0.3f, 20);
  const auto meat = Meat(start + Vec3(3.8f, 0, 0));
  const auto zombie = Wakened(start);
  RunSeconds(1);
  ASSERT_TRUE(zombie->hasMeatTarget);
  Destroy(meat);
  RunSteps(2);
  EXPECT_TRUE(zombie->isSleeping);
  EXPECT_FALSE(zombie->hasMeatTarget);
  EXPECT_EQ(zombie->agression, 0);
  const Vec3 resting = Hips(zombie);
  RunSeconds(2);
  // The dot product keeps only the movement toward the origin: half a metre straight at it gives
  // 0.5 and fails, while a sideways slide gives about 0.
  EXPECT_LT(Dot(Hips(zombie) - resting, Normalized(-resting)), 0.1f) << "it crept on toward the origin";
}

TEST_F(Zombie, WithoutMeatInRangeItRests) {
  // The range is read from a default controller, so the meat stays 2 m too far even if that
  // default changes.
  Meat({zvZombieController().meatRange + 2, 0.3f, 0});
  const auto zombie = Wakened({0, 0.3f, 0});
  RunFrames(2);
  EXPECT_TRUE(zombie->isSleeping);
  EXPECT_FALSE(zombie->hasMeatTarget);
  EXPECT_GE(zombie->sleepInterval, zombie->minSleepTime);
  EXPECT_LE(zombie->sleepInterval, zombie->maxSleepTime);
}

TEST_F(Zombie, OnlyItsHeadAndHandsGrabAPlayersBodyAndOnlyASecondAfterItLetGo) {
  const auto zombie = Wakened({6, 0.3f, 0});
  const auto frog = AddFrog(AddPlayer(1));
  const Ref<RigidBody> body = frog->character()->GetBody();
  const auto crate = Spawn(R"({"name": "crate", "components": {"RigidBody": {}}})")->Get<RigidBody>();
  // The wait outlasts the regrab delay, which also counts from the zombie's start, so a refusal
  // below is due to the limb or the body touched.
  RunSeconds(1.5);

  Touch(zombie, "Character2_LeftLeg", body);
  EXPECT_FALSE(zombie->isFixed) << "a leg";
  Touch(zombie, "Character2_LeftHand", crate);
  EXPECT_FALSE(zombie->isFixed) << "no player's";
  Touch(zombie, "Character2_RightHand", body);
  ASSERT_TRUE(zombie->isFixed);
  EXPECT_EQ(zombie->targetRb, body);
  EXPECT_EQ(zombie->trackRB, Limb(zombie, "Character2_RightHand"));

  // More than 2 m between them, it lets go; and within a second it cannot take hold again.
  body->SetPosition(Hips(zombie) + Vec3(0, 0, 4));
  // The body is now 4 m from the hips, twice the distance at which the hold breaks.
  RunSteps(2);
  EXPECT_FALSE(zombie->isFixed);
  Touch(zombie, "Character2_Head", body);
  EXPECT_FALSE(zombie->isFixed);
  RunSeconds(1.1);
  // The same touch as the refused one, so only the time that has passed can make the difference.
  Touch(zombie, "Character2_Head", body);
  EXPECT_TRUE(zombie->isFixed);
}

TEST_F(Zombie, AFrogHeldForItsKillTimeDiesAndIsLetGo) {
  const auto frog = AddFrog(AddPlayer(1));
  const Ref<RigidBody> body = frog->character()->GetBody();
  RunSeconds(1.5);
  // Made after the frog has settled, and 1.2 m away, so the hold does not break by distance before
  // the kill time is up.
  const auto zombie = Wakened(body->Position() + Vec3(1.2f, 0, 0));
  zombie->killTime = 1;
  RunSeconds(zvZombieController::kRegrabDelay + 0.1);  // since it started
  Touch(zombie, "Character2_LeftHand", body);
  ASSERT_TRUE(zombie->isFixed);
  // With a kill time of 1 second the frog must live at 0.8 and be dead at 0.8 + 0.4 = 1.2.
  RunSeconds(0.8);
  EXPECT_FALSE(frog->isKilled);
  EXPECT_TRUE(zombie->isFixed) << Distance(Hips(zombie), body->Position()) << " " << frog->isKilled;
  RunSeconds(0.4);
  EXPECT_TRUE(frog->isKilled);
  EXPECT_FALSE(zombie->isFixed);
}

TEST_F(Zombie, AShotWoundsItByItsPowerOrTwentyTimesThatAndStunsItEitherWay) {
  int plain = 0;
  int critical = 0;
  for (int shot = 0; shot < 40; ++shot) {
    // Eight zombies to a row, 3 m apart: shot 13 gives x = 5 * 3 - 12 = 3 and z = 1 * 3 = 3.
    const auto zombie = Wakened({static_cast<float>(shot % 8) * 3 - 12, 0.3f, static_cast<float>(shot / 8) * 3});
    zombie->HitByBullet(10, "Character2_LeftArm");
    EXPECT_TRUE(zombie->isSleeping);
    // From a health of 50, a plain shot of 10 leaves 40; a critical one takes 10 * 20 = 200, and
    // health stops at 0.
    if (zombie->health == 40) {
      ++plain;
    } else {
      EXPECT_EQ(zombie->health, 0) << "200 takes it all";
      EXPECT_TRUE(zombie->isKilled);
      ++critical;
    }
    Destroy(zombie->Owner());
  }
  EXPECT_GT(plain, critical) << "one in ten is critical";
  EXPECT_GT(critical, 0);
}

TEST_F(Zombie, ABlastNeverHurtsItButMakesItLetGoAndRest) {
  const auto zombie = Wakened({6, 0.3f, 0});
  const auto frog = AddFrog(AddPlayer(1));
  RunSeconds(1.5);
  Touch(zombie, "Character2_Head", frog->character()->GetBody());
  ASSERT_TRUE(zombie->isFixed);
  // Sent through the receiver on a limb, so the way from there to the controller is covered too.
  Limb(zombie, "Character2_Spine")->Owner()->Get<zvZombieReceiver>()->HitExplosion();
  EXPECT_FALSE(zombie->isFixed);
  EXPECT_TRUE(zombie->isSleeping);
  EXPECT_EQ(zombie->health, 50);
  EXPECT_FALSE(zombie->isKilled);
}

TEST_F(Zombie, TheFirstFireLeavesItWalkingAsBareBonesAndTheSecondKillsItAndScoresIt) {
  const auto zombie = Wakened({0, 0.3f, 0});
  // Both scores are read beforehand and compared by difference, so earlier points in the save data
  // do not matter.
  const int killed = Score("zombiesKilled");
  const int points = Score("SCPPoints");
  zombie->HitByFire();
  ASSERT_TRUE(zombie->onFire);
  RunFrames(2);
  EXPECT_GT(zombie->GetAllInChildren<zvFireObject>().Count(), 0) << "flames on its limbs";
  RunSeconds(zvZombieController::kBurnSeconds + 0.2);
  EXPECT_FALSE(zombie->onFire);
  EXPECT_TRUE(zombie->isCrispy);
  EXPECT_FALSE(zombie->isKilled);
  EXPECT_FALSE(zombie->skin->IsEnabled());
  for (const auto& bone : zombie->skeleton) EXPECT_TRUE(bone->IsEnabled()) << bone->Owner()->Path();
  // Its flames went out with the burn, so they do not light it again.
  EXPECT_EQ(zombie->GetAllInChildren<zvFireObject>().Count(), 0);
  RunSeconds(2);
  EXPECT_FALSE(zombie->onFire) << "bare bones, it walks on";
  EXPECT_FALSE(zombie->isKilled);

  zombie->HitByFire();
  RunSeconds(zvZombieController::kBurnSeconds + 0.2);
  EXPECT_TRUE(zombie->isKilled);
  // Taken while the zombie still exists; the reference tests false once the object has been
  // destroyed.
  const Ref<SceneObject> object = zombie->Owner();
  RunSeconds(3);
  EXPECT_FALSE(object) << "fallen apart and gone";
  // Both fires together count as one kill and three points.
  EXPECT_EQ(Score("zombiesKilled"), killed + 1);
  EXPECT_EQ(Score("SCPPoints"), points + 3);
}

TEST_F(Zombie, ASpawnerMakesOneAtItsSpotWhenTold) {
  const auto spawner = Spawn(R"({"name": "crypt", "position": [4, 0.5, 4],
      "components": {"zvZombieSpawner": {"zombiePrefab": "characters/zombie", "spawnLocation": "."}}})")
                           ->Get<zvZombieSpawner>();
  RunFrames(1);
  EXPECT_TRUE(spawner->isSpawning);
  spawner->SpawnZombie();
  RunFrames(2);
  const auto zombies = FindAllInScenes<zvZombieController>();
  ASSERT_EQ(zombies.Count(), 1);
  EXPECT_TRUE(zombies[0]->Owner()->Name().ends_with("zombieSPawner"));
  // The spawn location "." stands for the spawner's own object, hence its position.
  EXPECT_LT(Distance(zombies[0]->Owner()->Position(), {4, 0.5f, 4}), 0.01f);
}

TEST_F(Zombie, ThePathFinderWalksTheRouteItIsGivenAndStandsStillWithoutOne) {
  const auto finder =
      Spawn(R"({"name": "finder", "components": {"zvZombiePathfinder": {}}})")->Get<zvZombiePathfinder>();
  const Vec3 here(1, 0, 1);
  EXPECT_EQ(finder->GetNextPosition(here), here);
  finder->GetJSPath({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  // The finder remembers which point it is heading for, so the order of these calls matters. At
  // 0.5 from the first point it moves on to 5; at 9.9 it still answers 5, although 10 is nearer,
  // and only at 4.5 does it go on to 10.
  EXPECT_EQ(finder->GetNextPosition({-3, 0, 0}), Vec3(0, 0, 0));
  EXPECT_EQ(finder->GetNextPosition({0.5f, 0, 0}), Vec3(5, 0, 0));
  EXPECT_EQ(finder->GetNextPosition({9.9f, 0, 0}), Vec3(5, 0, 0)) << "one point at a time";
  EXPECT_EQ(finder->GetNextPosition({4.5f, 0, 0}), Vec3(10, 0, 0));
  EXPECT_EQ(finder->GetNextPosition({10, 0, 0}), Vec3(10, 0, 0)) << "never past the last";
}

}  // namespace
}  // namespace game
