/*
 * Tests the things that hand out weapons and objects: gun profiles, random spawners, the trigger
 * that sets a spawner off, weapon stands, and items that send a message while carried. Spawners
 * and stands make a plain tagged toy from a template written by the fixture, so results can be
 * counted by tag or by the spawner's own list. Time is run in set amounts around the waits of 2, 3
 * and 30 s, to show what happens on either side of them.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/props/carried/carry_item.h"
#include "game/weapons/guns/gun_manager.h"
#include "game/weapons/guns/hold_item_animation_controller.h"
#include "game/weapons/guns/object_spawners.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Counts the messages it hears.
class Transitions : public Component {
  // The carrying test hands the trigger only the object this sits on, so the call has to find its
  // way here through the listed operation.
  ZV_TYPE(Transitions, Component);

 public:
  int heard = 0;
  void ActivateTransition() { ++heard; }
};
ZV_DESCRIBE(Transitions, "") { ZV_OPERATIONS(ActivateTransition); }

class Stands : public WorldObjectTest {
 protected:
  Stands() { WriteContent("templates/test/toy.json", R"({"name": "toy", "tag": "Toy"})"); }

  Ref<zvSpawnObjects> Spawner(std::string_view fields) {
    // The parent exists so that a test can see toys placed beside the spawner, under the same
    // parent, and not beneath the spawner itself. It is set before a frame runs, and so before a
    // spawn on start.
    const auto parent = SceneObject::Create("yard");
    const auto object =
        Spawn(fmt::format(R"({{"components": {{"zvSpawnObjects": {{"spawnObjects": ["test/toy"] {}}}}}}})", fields));
    object->SetParent(parent);
    return object->Get<zvSpawnObjects>();
  }
  static int Toys() {
    int count = 0;
    // A destroyed object can still be found by its tag while it is doomed, so those are left out
    // of the count.
    for (const Ref<SceneObject>& root : World::Get().FindAllByTag("Toy")) count += !root->IsDoomed();
    return count;
  }
};

TEST_F(Stands, GunProfilesAndTheirAmmunitionKeys) {
  struct Case {
    int type;
    const char* key;
    bool dangerous;
  };
  // The first seven types have a key of their own and are dangerous. The other numbers tried,
  // above, between and below the known ones, fall back to "infinite" and are not.
  const Case cases[] = {{0, "pistolshells", true},  {1, "machinegunshells", true}, {2, "rifleshells", true},
                        {3, "shotgunshells", true}, {4, "fvolts", true},           {5, "arrows", true},
                        {6, "rockets", true},       {7, "infinite", false},        {10, "infinite", false},
                        {11, "infinite", false},    {42, "infinite", false},       {-1, "infinite", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(zvGunManager::GetAmmoString(c.type), c.key) << c.type;
    EXPECT_EQ(zvGunManager::IsDangerous(static_cast<AmmunitionType>(c.type)), c.dangerous) << c.type;
  }

  const auto manager = zvGunManager::GetInstance();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->Owner()->Name(), "zvGunManager_PRE") << "made from its template";
  EXPECT_EQ(zvGunManager::GetInstance(), manager);
  EXPECT_EQ(FindAllInScenes<zvGunManager>().Count(), 1);
  // An unknown name gives a profile called "empty", so a caller checks the name and not for a
  // null.
  EXPECT_EQ(manager->GetGunProfileByName("no such gun").name, "empty");
  const zvGunProfile crossbow = manager->GetGunProfileByName("crossbow");
  EXPECT_EQ(crossbow.ammoType, AmmunitionType::ARROWS);
  EXPECT_TRUE(crossbow.gunPrefab) << "its display model, loaded by its name";
}

TEST_F(Stands, ASpawnerMakesNoughtToThreeAndGoesUnlessItMadeNone) {
  int made = 0;
  int stayed = 0;
  // The number made is random, so twenty spawners are tried to see both outcomes. Toys from
  // earlier rounds stay in the world, which is why the count before each round is taken off.
  for (int i = 0; i < 20; ++i) {
    const int before = Toys();
    const auto spawner = Spawner("");
    RunFrames(2);
    const int count = Toys() - before;
    EXPECT_GE(count, 0);
    EXPECT_LE(count, 3);
    // The reference turns false once the spawner has destroyed itself, which by default it does
    // after making something.
    EXPECT_EQ(static_cast<bool>(spawner), count == 0) << "it goes after a spawning that made something";
    made += count > 0;
    stayed += count == 0;
  }
  EXPECT_GT(made, 0);
  EXPECT_GT(stayed, 0);
}

TEST_F(Stands, ASpawnerKeepsToItsMostAliveAndItsChance) {
  const auto spawner = Spawner(R"(, "spawnOnStart": false, "destroyAfterSpawn": false, "minSpawn": 3, "maxSpawn": 3,
                                   "spawnAngleLimit": 30, "minSpawnRadius": 2, "maxSpawnRadius": 2)");
  RunFrames(1);
  spawner->SpawnObjects();
  spawner->SpawnObjects();
  // Two calls of exactly 3 stay below the limit on live toys, so both are made in full.
  EXPECT_EQ(spawner->trackedObjects.Count(), 6);
  for (const Ref<SceneObject>& toy : spawner->trackedObjects) {
    EXPECT_NEAR(Length(toy->Position()), 2, 1e-4f);
    // At 2 m out, a toy 30 degrees off the axis has z = 1.73. Using 30.5 degrees lowers the bound
    // to 1.72, so that rounding at the very edge can't fail the check.
    EXPECT_GT(toy->Position().z, 2 * std::cos(Radians(30.5f))) << "within its angle of the forward axis";
    EXPECT_NEAR(Dot(toy->Forward(), Normalized(toy->Position())), 1, 1e-4f) << "facing outward";
    EXPECT_EQ(toy->Parent(), spawner->Owner()->Parent());
  }
  Destroy(spawner->trackedObjects[0]);
  Destroy(spawner->trackedObjects[1]);
  RunFrames(1);
  // Four toys are left of the six, and three new ones make 7. The two dead entries have gone from
  // the list by then, since clearing out empty references right after still leaves 7.
  spawner->SpawnObjects();
  EXPECT_EQ(spawner->trackedObjects.Count(), 7) << "8 alive, and room for 2 more of the 3 drawn";
  spawner->trackedObjects.RemoveWhere([](const Ref<SceneObject>& toy) { return !toy; });
  EXPECT_EQ(spawner->trackedObjects.Count(), 7);
  // From 7 the first call reaches 10, and the second adds nothing: the default limit on live toys
  // is 10.
  spawner->SpawnObjects();
  spawner->SpawnObjects();
  EXPECT_EQ(spawner->trackedObjects.Count(), 10);

  const auto chancy = Spawner(R"(, "spawnOnStart": false, "destroyAfterSpawn": false, "minSpawn": 1, "maxSpawn": 1,
                                  "maxActive": 1000, "useRandomSpawn": true)");
  const auto sure = Spawner(R"(, "spawnOnStart": false, "destroyAfterSpawn": false, "minSpawn": 1, "maxSpawn": 1,
                                "maxActive": 1000, "useRandomSpawn": true, "likelyhood": 1)");
  // Both spawners may have 1000 alive, so the limit plays no part in 200 calls. At one in five
  // about 40 are expected, with a spread of under 6, so bounds of 20 and 65 make a chance failure
  // very unlikely.
  for (int i = 0; i < 200; ++i) {
    chancy->SpawnObjects();
    sure->SpawnObjects();
  }
  EXPECT_EQ(sure->trackedObjects.Count(), 200);
  EXPECT_GT(chancy->trackedObjects.Count(), 20) << "about one in five";
  EXPECT_LT(chancy->trackedObjects.Count(), 65);
}

TEST_F(Stands, ASpawnTriggerAnswersOnlyAPlayersAvatarAndAtMostOnceInThreeSeconds) {
  Spawn(R"({"template": "managers/wraps"})");
  const auto spawner = Spawner(R"(, "spawnOnStart": false, "destroyAfterSpawn": false, "minSpawn": 1, "maxSpawn": 1)");
  const auto trigger = Spawn(R"({"position": [0, 0, 5], "components": {
      "BoxCollider": {"size": [2, 2, 2], "isTrigger": true}, "zvTriggerSpawn": {}}})");
  trigger->Get<zvTriggerSpawn>()->targetSpawner = spawner;
  const auto walker = [&](bool player) {
    const auto avatar = Instantiate(Load<zvAvatar>("avatar/frog"), Vec3(0, 0, -5), kIdentity);
    avatar->Init();
    avatar->isControlledByPlayer = player;
    // The body and collider sit on a child, so the trigger has to look up from what touched it to
    // find the avatar.
    const auto limb =
        Spawn(R"({"components": {"RigidBody": {"useGravity": false}, "SphereCollider": {"radius": 0.2}}})");
    limb->SetParent(avatar->Owner());
    limb->SetPosition({0, 0, -5});
    return limb->Get<RigidBody>();
  };
  const auto through = [&](const Ref<RigidBody>& limb) {
    // The trigger spans z from 4 to 6, and the limb is set straight into it and back out. Physics
    // steps after each move let the entry and the exit register, and without the exit a second
    // pass would be no new entry.
    limb->SetPosition({0, 0, 5});
    RunSteps(3);
    limb->SetPosition({0, 0, -5});
    RunSteps(3);
  };
  const auto bot = walker(false);
  const auto player = walker(true);
  // More than 3 s pass first, so a wait counted from the start can't be the reason the bot gets
  // nothing.
  RunSeconds(3.1);
  through(bot);
  EXPECT_EQ(spawner->trackedObjects.Count(), 0) << "not for a bot";
  // The player follows the bot at once and is answered, so a refused visitor does not start the 3
  // s wait.
  through(player);
  EXPECT_EQ(spawner->trackedObjects.Count(), 1);
  through(player);
  EXPECT_EQ(spawner->trackedObjects.Count(), 1) << "not again within 3 s";
  RunSeconds(3);
  through(player);
  EXPECT_EQ(spawner->trackedObjects.Count(), 2);
}

TEST_F(Stands, AWeaponStandHandsOutItsCountThenStaysDarkOrRefillsForEver) {
  // A limit of -1 means no limit. With 2, the loop ends after the second round, when the stand no
  // longer refills; with -1 all four rounds hand something out.
  for (const int most : {2, -1}) {
    const auto stand = Spawn(fmt::format(R"({{"children": [{{"name": "beam", "components": {{"MeshRenderer": {{}}}}}}],
        "components": {{"zvWeaponSpawner": {{"weapons": ["test/toy"], "beams": "./beam:MeshRenderer",
          "maximumSpawn": {}}}}}}})",
                                         most))
                           ->Get<zvWeaponSpawner>();
    RunFrames(1);
    EXPECT_TRUE(stand->isReady);
    EXPECT_TRUE(stand->beams->IsEnabled());
    for (int round = 0; round < 4; ++round) {
      stand->TakeAvailableWeapon(nullptr);
      const int given = stand->totalSpawned;
      // The second call comes with no time between, so the stand is still empty and the total must
      // not move.
      stand->TakeAvailableWeapon(nullptr);
      EXPECT_EQ(stand->totalSpawned, given) << "nothing while the stand is empty";
      EXPECT_FALSE(stand->beams->IsEnabled());
      // A stand with something left refills within 30 s.
      RunSeconds(30.1);
      const bool refilled = most == -1 || stand->totalSpawned < most;
      EXPECT_EQ(stand->isReady, refilled) << most << " " << round;
      if (!refilled) break;
    }
    EXPECT_EQ(stand->totalSpawned, most == -1 ? 4 : most);
  }
}

TEST_F(Stands, AStandOrSpawnerWithNothingToMakeMakesNothing) {
  const auto stand = Spawn(R"({"components": {"zvWeaponSpawner": {}}})")->Get<zvWeaponSpawner>();
  RunFrames(1);
  // The index lies outside an empty list of weapons, and the call has to cope with that. It still
  // counts as a turn although nothing is made.
  stand->nextId = 3;
  stand->TakeAvailableWeapon(nullptr);
  EXPECT_EQ(stand->totalSpawned, 1) << "the turn is taken";
  // The spawner is told to make 2 but has no templates. Making nothing also keeps it from
  // destroying itself, as a draw of zero does.
  const auto spawner = Spawn(R"({"components": {"zvSpawnObjects": {"minSpawn": 2, "maxSpawn": 2}}})");
  RunFrames(2);
  EXPECT_TRUE(spawner) << "with no templates it made nothing, and stays";
  EXPECT_TRUE(spawner->Get<zvSpawnObjects>()->trackedObjects.IsEmpty());
}

TEST_F(Stands, CarryingSendsItsMessageAfterTwoSecondsOnceOrAgainAndAgain) {
  for (const bool oneShot : {true, false}) {
    const auto receiver = SceneObject::Create("door")->Add<Transitions>();
    const auto item = Spawn(fmt::format(R"({{"components": {{"zvCarryItem": {{}},
        "zvTriggerOnCarry": {{"isOneShot": {}}}}}}})",
                                        oneShot));
    item->Get<zvTriggerOnCarry>()->target = receiver->Owner();
    const auto carry = item->Get<zvCarryItem>();
    RunFrames(1);
    carry->OnActivateItem(nullptr);
    RunSeconds(1.5);
    // Dropping the item at 1.5 s cancels the wait: the 3 s that follow would be plenty for a
    // message if it went on counting.
    carry->OnDeactivateItem(nullptr);
    RunSeconds(3);
    EXPECT_EQ(receiver->heard, 0) << "dropped before 2 s";
    carry->OnActivateItem(nullptr);
    RunSeconds(2.1);
    EXPECT_EQ(receiver->heard, 1);
    RunSeconds(2);
    // The repeating item sends again after a further 2 s in hand, so it has sent twice at about
    // 4.1 s.
    EXPECT_EQ(receiver->heard, oneShot ? 1 : 2);
    carry->OnDeactivateItem(nullptr);
    carry->OnActivateItem(nullptr);
    RunSeconds(4.1);
    // A fresh 4.1 s in hand adds messages at 2 and 4 s, taking the repeating item from 2 to 4. The
    // one-shot stays at 1 even though it was dropped and picked up again.
    EXPECT_EQ(receiver->heard, oneShot ? 1 : 4) << "a one-shot never sends again";
  }
}

}  // namespace
}  // namespace game
