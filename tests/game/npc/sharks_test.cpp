/*
 * Drives sharks and their spawners through a physics world without gravity, where a loose body
 * stays put unless something moves it. The sharks come from a template written in the setup: a
 * root with the controller, and a child body that has the collider and passes hits up to it. Many
 * tests call the controller or a spawner directly, then run steps, frames or seconds to just short
 * of a limit and just past it, and check both sides. Shark spawners get a check interval of 1000,
 * so that their own rounds stay out of the way of the spawning a test does itself.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/core/zone_detection.h"
#include "game/environment/effects/fire_starter.h"
#include "game/frog/frog_test.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/mechanics/physics/buoyancy.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/npc/wildlife/creature.h"
#include "game/npc/wildlife/creature_spawner.h"
#include "game/npc/wildlife/seek_target.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/npc/wildlife/shark_events.h"
#include "game/npc/wildlife/shark_jaws_trigger.h"
#include "game/npc/wildlife/shark_spawner.h"
#include "game/players/players_test.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game {
namespace {

/// A weightless pool: a floor 10 m down, and a shark template whose body floats where it is put.
class Sharks : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    Physics::SetGravity(kZero);
    // The paths are relative to the object with the component: "./body" is its child, and ".."
    // leads from the body back to the controller. The body's box ends at x = 1.5, so the jaw point
    // at 1.6 lies just outside it.
    WriteContent("templates/test_shark.json", R"({"components": {"zvSharkController": {"controlBody": "./body",
        "jawFix": "./body/fix", "alwaysUnderwater": true}},
      "children": [{"name": "body", "components": {"RigidBody": {"mass": 50, "useGravity": false},
          "BoxCollider": {"size": [3, 1, 1]}, "zvSharkEvents": {"target": ".."}},
        "children": [{"name": "fix", "position": [1.6, 0, 0]}]}]})");
    Spawn(R"({"name": "floor", "position": [0, -10.5, 0], "components": {"BoxCollider": {"size": [800, 1, 800]}}})");
  }

  // The fields are a JSON object set on the controller over the template's values; an empty one
  // changes nothing.
  Ref<zvSharkController> MakeShark(const Vec3& at, std::string_view fields = "{}") {
    return Spawn(fmt::format(R"({{"template": "test_shark", "position": [{}, {}, {}],
        "set": {{"zvSharkController": {}}}}})",
                             at.x, at.y, at.z, fields))
        ->Get<zvSharkController>();
  }
  Ref<RigidBody> Crate(const Vec3& at, float mass = 2) {
    const auto crate = Spawn(fmt::format(
        R"({{"position": [{}, {}, {}], "components": {{"RigidBody": {{"mass": {}, "useGravity": false}},
            "BoxCollider": {{"size": [0.4, 0.4, 0.4]}}}}}})",
        at.x, at.y, at.z, mass));
    return crate->Get<RigidBody>();
  }
  // Looks only at fixed joints on the shark's own body, so a joint held by the other body would
  // not count.
  static int JointsBetween(const Ref<zvSharkController>& shark, const Ref<RigidBody>& body) {
    int count = 0;
    for (const auto& joint : shark->controlBody->Owner()->GetAll<FixedJoint>())
      if (joint->ConnectedBody() == body) ++count;
    return count;
  }
};

TEST_F(Sharks, KillPowerAboveThirtyKillsAndAZombieSharkTakesNinety) {
  struct Case {
    bool zombie;
    int power;
    bool dies;
  };
  // Both limits are exclusive: 30 and 90 are survived, 31 and 91 kill.
  const Case cases[] = {{false, 30, false}, {false, 31, true}, {true, 90, false}, {true, 91, true}};
  for (float x = 0; const Case& c : cases) {
    const auto shark = MakeShark({x += 10, 0, 0}, c.zombie ? R"({"isZombie": true})" : "{}");
    // Through one of its parts, in two shots.
    const auto part = shark->controlBody->Owner()->Get<zvSharkEvents>();
    // Split so that neither shot suffices alone: 31 comes as 30 and 1, and the shark dies only if
    // the powers add up.
    part->HitByBullet({.killPower = c.power - 1});
    part->HitByBullet({.killPower = 1});
    EXPECT_EQ(shark->isDestroyed, c.dies) << c.power;
  }
  const auto beast = MakeShark({0, 0, 20}, R"({"invincible": true})");
  beast->HitByBullet({.killPower = 1000});
  beast->HitExplosion();
  beast->KillShark();
  EXPECT_FALSE(beast->isDestroyed) << "bullets, blasts and kills do nothing to the beast";
  beast->KillMegaBeast();
  EXPECT_TRUE(beast->isDestroyed);
}

TEST_F(Sharks, AKilledSharkIsGoneThreeStepsLater) {
  const auto shark = MakeShark(kZero);
  const auto object = shark->Owner();
  shark->KillShark();
  EXPECT_FALSE(shark->controlBody->Owner()->IsActive());
  // Two steps in, the object still exists; five steps in, it must be gone. The third step lies
  // between.
  RunSteps(2);
  EXPECT_TRUE(object);
  RunSteps(3);
  EXPECT_FALSE(object);
}

TEST_F(Sharks, AFrogInTheJawsIsShakenThreeHundredAndSixtyStepsAndVaporisedUnlessItEscapes) {
  for (const bool escapes : {false, true}) {
    SCOPED_TRACE(escapes ? "escapes" : "eaten");
    const auto frog = AddFrog(AddPlayer(escapes ? 2 : 1));
    RunSteps(5);
    // The second round has its own player and puts its shark 20 m off, not 10, clear of what the
    // first round leaves behind.
    const auto shark = MakeShark(frog->GetLocation() + Vec3(0, 0, escapes ? 20.f : 10.f));
    const auto limb = frog->ragdollController()->rootLimb->GetBody();
    shark->StartKill(limb, frog);
    EXPECT_TRUE(shark->isKilling);
    RunSteps(2);
    EXPECT_EQ(JointsBetween(shark, limb), 1) << "the meal hangs on a joint while it is shaken";
    if (escapes) {
      RunSteps(100);
      frog->EscapeShark();
      RunSteps(3);
      EXPECT_FALSE(shark->isKilling);
      EXPECT_EQ(JointsBetween(shark, limb), 0) << "an escaped frog swims free";
      // About 505 steps after the start, well past 360, so a shake that had carried on would have
      // killed by now.
      RunSteps(400);
      EXPECT_FALSE(frog->HasBeenKilled());
      continue;
    }
    // With the 2 steps above this makes 355; the 10 that follow make 365, so the end falls between
    // the two.
    RunSteps(353);
    EXPECT_TRUE(shark->isKilling) << "still shaking at 355 steps";
    RunSteps(10);
    EXPECT_FALSE(shark->isKilling);
    EXPECT_TRUE(frog->HasBeenKilled());
  }
}

TEST_F(Sharks, TheJawsFixOneObjectInALifeAndPassTheHeavyAndThePlayerlessBy) {
  const auto shark = MakeShark(kZero);
  const auto trigger = shark->controlBody->Owner()->Find("fix");
  const auto jaws = trigger->Add<zvSharkJawsTrigger>();
  jaws->shark = shark;
  trigger->Add<SphereCollider>()->SetTrigger(true);

  // At x = 1.9 a crate spans 1.7 to 2.1: clear of the shark's nose at 1.5, but within reach of the
  // trigger round the jaw point.
  const auto heavy = Crate({1.9f, 0, 0}, 150);
  RunSteps(3);
  EXPECT_FALSE(shark->hasFixedObject) << "bodies over 100 kg pass";
  Destroy(heavy->Owner());
  const auto playerless = Crate({1.9f, 0, 0});
  playerless->Owner()->SetTag("PlayerController");
  RunSteps(3);
  EXPECT_FALSE(shark->hasFixedObject) << "a player's body with no older frog behind it";
  Destroy(playerless->Owner());

  const auto first = Crate({1.9f, 0, 0});
  RunSteps(3);
  EXPECT_TRUE(shark->hasFixedObject);
  EXPECT_EQ(JointsBetween(shark, first), 1);
  EXPECT_EQ(shark->GetFix()->breakForce, shark->breakForceJaw);
  // The joint goes too, so the jaws are empty again and a refusal of the second crate comes from
  // the shark having fixed one before.
  Destroy(shark->GetFix());
  Destroy(first->Owner());
  const auto second = Crate({1.9f, 0, 0});
  RunSteps(3);
  EXPECT_EQ(JointsBetween(shark, second), 0) << "a second object never sticks";
}

TEST_F(Sharks, GasInTheBeastsJawsKillsItWhenItGoesOffButNotInAnOrdinarySharks) {
  for (const bool beast : {true, false}) {
    SCOPED_TRACE(beast ? "beast" : "shark");
    const auto shark = MakeShark({beast ? 0.f : 20.f, 0, 0}, beast ? R"({"invincible": true})" : "{}");
    const auto gas = Crate(shark->jawFix->Position());
    gas->Owner()->Add<zvCheckKillMegladon>();
    shark->AttachToMouth(gas);
    EXPECT_EQ(shark->hasGas, beast);
    EXPECT_EQ(shark->GetFix()->breakForce, beast ? kInfinity : shark->breakForceJaw) << "gas holds unbreakably";
    // The message goes to the crate, and the kill must find its way to the shark that holds it. An
    // invincible shark dies of this although bullets and blasts leave it unharmed.
    gas->Owner()->Broadcast("Explode");
    EXPECT_EQ(shark->isDestroyed, beast);
  }
}

TEST_F(Sharks, WanderingTheTargetSwingsTwentyMetresAheadWithinItsAngles) {
  const auto shark = MakeShark(kZero);
  float widestYaw = 0, widestPitch = 0;
  for (int frame = 0; frame < 400; ++frame) {
    RunFrames(1);
    // In the body's own frame, whichever way it has come to lie: nose +x, side +z.
    const Ref<SceneObject> body = shark->controlBody->Owner();
    const Vec3 d = shark->seekDisplace;
    ASSERT_NEAR(Length(d), 20, 0.01f);
    // The angle off the nose within the body's level plane, with both sides folded into one: 18.79
    // ahead and 6.84 to the side give 20 degrees.
    widestYaw = std::max(widestYaw, Degrees(std::atan2(std::abs(Dot(d, body->Forward())), Dot(d, body->Right()))));
    widestPitch = std::max(widestPitch, Degrees(std::asin(std::abs(Dot(d, body->Up())) / 20)));
  }
  // Near, not merely below: within the 400 frames the swing must also reach its limits.
  EXPECT_NEAR(widestYaw, 20, 1.5f);
  EXPECT_NEAR(widestPitch, 15, 1.5f);
}

TEST_F(Sharks, APursuingSharkWhoseSeekerHasNothingGoesForTheAvatarThatKeepsItInPursuit) {
  const auto management =
      Spawn(R"({"template": "managers/players", "set": {"zvPlayerManagement": {"canSpawnPlayers": false}}})")
          ->GetInChildren<zvPlayerManagement>();
  const auto player = AddPlayer(1);
  management->players.Add(player);
  const auto avatar = SceneObject::Create("avatar");
  avatar->SetPosition({0, 0, 40});  // Square to the shark's nose, which points along +x.
  player->avatar = avatar->Add<PuppetAvatar>();
  const auto shark = MakeShark({0, 0, 0});
  float closest = kInfinity;
  for (int frame = 0; frame < 10 * 60; ++frame) {
    RunFrames(1);
    // The least distance is kept, as the shark may swim past and be farther off at the end.
    closest = std::min(closest, Distance(shark->controlBody->Position(), avatar->Position()));
  }
  EXPECT_TRUE(shark->hasTarget) << "an avatar within its range";
  // The avatar starts 40 m away, so this asks for at least 15 m of approach.
  EXPECT_LT(closest, 25) << "on its way to the avatar, not about where it started";
}

TEST_F(Sharks, SuctionDrawsLooseBodiesToTheMouthAndLetsThemRestThere) {
  const auto mouth = Spawn(R"({"name": "mouth", "position": [0, 0, 0]})");
  const auto zone = Spawn(R"({"name": "zone", "components": {"SphereCollider": {"radius": 4, "isTrigger": true},
      "zvSuckController": {}}})");
  zone->Get<zvSuckController>()->suckTarget = mouth;
  const auto crate = Crate({3, 0, 0});
  // In a weightless pool drag takes the crate's speed off, so that it can settle instead of
  // shooting through the mouth.
  crate->SetDrag(2);
  // As far from the centre as the loose crate and inside the same 4 m zone, so being kinematic is
  // what tells them apart.
  const auto fixedCrate = Crate({0, 0, 3});
  fixedCrate->SetKinematic(true);
  RunSeconds(4);
  EXPECT_LT(Length(crate->Position()), 1) << "drawn in";
  EXPECT_EQ(fixedCrate->Position(), Vec3(0, 0, 3)) << "kinematic bodies are left";
}

TEST_F(Sharks, FireKillsASharkFiveSecondsAfterItCatches) {
  const auto shark = MakeShark(kZero);
  shark->controlBody->Owner()->Get<zvSharkEvents>()->HitByFire();
  EXPECT_TRUE(shark->IsBurning());
  EXPECT_TRUE(shark->fireStarter) << "it spreads the flames over its parts";
  // 4.8 s and then 0.4 more bracket the 5 s of burning.
  RunSeconds(4.8);
  EXPECT_FALSE(shark->isDestroyed);
  RunSeconds(0.4);
  EXPECT_TRUE(!shark || shark->isDestroyed) << "killed, and gone three steps later";
}

TEST_F(Sharks, ThroughTheMysteryToiletAndBackItsFloatsThinkTheWaterHighAndThenAsItWas) {
  const auto shark = MakeShark(kZero);
  const auto body = shark->controlBody->Owner();
  const auto float_ = body->Add<zvBuoyancy>();
  float_->UpdateBaseWaterLevel(-0.3f);
  shark->AddMystery();
  const auto flushed = body->Get<zvMysteryToiletObject>();
  ASSERT_TRUE(flushed) << "each part passes its flushes on";
  EXPECT_EQ(flushed->passTo, shark->Owner());
  shark->MysteryToiletPassthrough();
  EXPECT_TRUE(shark->isMystery);
  EXPECT_TRUE(shark->alwaysUnderwater);
  EXPECT_EQ(float_->GetBaseWaterLevel(), 600);
  EXPECT_FALSE(shark->controlBody->IsKinematic());
  shark->MysteryToiletPassthrough();
  EXPECT_FALSE(shark->isMystery);
  EXPECT_FALSE(shark->alwaysUnderwater);
  // The exact level from before the first passage, so it has to be remembered while the float
  // stands at 600.
  EXPECT_EQ(float_->GetBaseWaterLevel(), -0.3f);
}

TEST_F(Sharks, ASpawnedSharkFarFromEveryPlayerRemovesItselfAfterFifteenSecondsAndAPlacedOneStays) {
  const auto spawner = Spawn(R"({"components": {"zvSharkSpawner": {"sharkPrefab": "test_shark",
      "checkInterval": 1000}}})")
                           ->Get<zvSharkSpawner>();
  const auto spawned = spawner->SpawnShark({0, 0, 30}, kIdentity, nullptr);
  const auto placed = MakeShark({0, 0, -30});
  ASSERT_TRUE(spawned);
  // Still there at 14 s with the countdown on; at 19 s, past the 15, it is gone.
  RunSeconds(14);
  EXPECT_TRUE(spawned);
  EXPECT_TRUE(spawned->deleteState) << "counting down";
  RunSeconds(5);
  EXPECT_FALSE(spawned) << "gone through its spawner";
  EXPECT_TRUE(spawner->sharks.IsEmpty());
  EXPECT_TRUE(placed);
  EXPECT_FALSE(placed->deleteState);
}

// Spawners.

TEST_F(Sharks, ASharkSpawnerSpawnsWithinItsCapsAndRenumbersItsRosterOnEachRemoval) {
  const auto spawner = Spawn(R"({"components": {"zvSharkSpawner": {"sharkPrefab": "test_shark",
      "maxSharks": 6, "checkInterval": 1000}}})")
                           ->Get<zvSharkSpawner>();
  const auto one = AddFrog(AddPlayer(1));
  const auto other = AddFrog(AddPlayer(2));
  // Seven tries for one frog stop at 5; three more for the other would make 8 but stop at the 6 of
  // maxSharks.
  for (int made = 0; made < 7; ++made) spawner->SpawnShark({made * 10.f, 0, 30}, kIdentity, one);
  EXPECT_EQ(spawner->sharks.Count(), 5) << "five for one frog";
  for (int made = 0; made < 3; ++made) spawner->SpawnShark({made * 10.f, 0, -30}, kIdentity, other);
  EXPECT_EQ(spawner->sharks.Count(), 6) << "six in all";
  for (const auto& shark : spawner->sharks) {
    const float scale = shark->Owner()->LocalScale().x;
    EXPECT_TRUE(scale >= 0.8f && scale <= 1.2f) << scale;
    EXPECT_EQ(shark->sharkSpawner, spawner);
  }

  // Taken before the removal, as their indices change with it: 1 becomes 0 and 2 becomes 1.
  const auto second = spawner->sharks[1];
  const auto third = spawner->sharks[2];
  spawner->DeleteShark(0);
  RunFrames(1);
  EXPECT_EQ(spawner->sharks.Count(), 5);
  EXPECT_EQ(second->id, 0);
  EXPECT_EQ(third->id, 1);
  spawner->DeleteShark(5);
  EXPECT_EQ(spawner->sharks.Count(), 5) << "an index past the end removes nothing";
  // Destroyed without the spawner, so its entry stays in the roster at index 1 and refers to
  // nothing.
  Destroy(third->Owner());
  RunFrames(1);
  spawner->DeleteShark(1);
  EXPECT_EQ(spawner->sharks.Count(), 5) << "an entry already gone removes nothing";
}

TEST_F(Sharks, TheRingSearchTakesOnlyDeepGroundOutsideTheZoneAndCoversTheCircleOnce) {
  // At -10 the common floor would count as deep ground all round, and each search would find a
  // place.
  Destroy(World::Get().FindByName("floor"));
  struct Case {
    const char* what;
    float floorY;  ///< Of the one patch of ground, 25 m out along one bearing.
    bool inZone;
    bool found;
  };
  const Case cases[] = {
      {"deep ground", -8, false, true},
      {"only 3 m down", -3, false, false},
      {"in the no-shark zone", -8, true, false},
  };
  for (float bearing = 0; const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bearing += 115;
    // The bearings are 115, 230 and 345 degrees, each 25 m out, the distance at which the spawner
    // looks.
    const Vec3 out = AngleAxis(bearing, kUp) * kRight * 25.f;
    // Wider than the 4.4 m between two tries, so that whatever the start angle one of them finds it.
    const auto patch = Spawn(fmt::format(R"({{"position": [{}, {}, {}], "rotation": [0, {}, 0],
        "components": {{"BoxCollider": {{"size": [1, 1, 6]}}}}}})",
                                         out.x, c.floorY - 0.5f, out.z, bearing));
    // A radius of 12 m covers the whole patch; 1 cm leaves it practically free while the spawner
    // still has a zone to ask.
    const auto zone = Spawn(fmt::format(R"({{"position": [{}, 0, {}], "components": {{"zvZoneDetection":
        {{"checkAbove": false, "checkBelow": false, "radius": {}}}}}}})",
                                        out.x, out.z, c.inZone ? 12 : 0.01f));
    const auto spawner = Spawn(R"({"components": {"zvSharkSpawner": {"sharkPrefab": "test_shark",
        "useFixedLoc": true, "sharkSpawnDistance": 25, "checkInterval": 1000}}})")
                             ->Get<zvSharkSpawner>();
    spawner->noSharkZone = zone->Get<zvZoneDetection>();
    const RoutineHandle search = spawner->Start(spawner->PlaceShark(nullptr));
    // 36 tries of 10 degrees go once round; one frame more lets the routine finish.
    RunFrames(37);
    EXPECT_FALSE(search.IsRunning()) << "36 tries, one a frame";
    ASSERT_EQ(spawner->sharks.Count(), c.found ? 1 : 0);
    if (c.found) {
      const auto shark = spawner->sharks[0]->Owner();
      // The distance from the origin to a point 1 m above the hit: with the floor at -8 that is
      // the root of 625 + 49, about 25.96, so the shark stands 22.96 out.
      const float lifted = std::sqrt(25.f * 25.f + (c.floorY + 1) * (c.floorY + 1));
      EXPECT_NEAR(Length(shark->Position()), lifted - 3, 0.05f) << "3 m in from a metre above the hit";
      EXPECT_GT(Dot(shark->Forward(), -shark->Position()), 0) << "facing the centre";
      Destroy(shark);
    }
    // Cleared for the next case, whose search could otherwise come upon this ground; the frame at
    // the end lets the removals take effect.
    Destroy(patch);
    Destroy(zone);
    Destroy(spawner->Owner());
    RunFrames(1);
  }
}

TEST_F(Sharks, TheBeastZoneIsInsideASphereAndLowOverTheGround) {
  const auto spawner = Spawn(R"({"components": {"zvBeastSpawner": {"beastPrefab": "test_shark",
      "checkInterval": 1000}}, "children": [{"name": "zone", "position": [100, 0, 0],
      "components": {"SphereCollider": {"radius": 50, "isTrigger": true}}}]})");
  RunFrames(2);
  const auto beasts = spawner->Get<zvBeastSpawner>();
  ASSERT_EQ(beasts->spawnLocations.Count(), 1);
  EXPECT_FALSE(beasts->IsInBeastZone({0, 0, 0})) << "outside";
  EXPECT_TRUE(beasts->IsInBeastZone({100, 19, 0})) << "19 m over ground that is not there, so at height 0";
  // This point and the last are both well inside the 50 m sphere, so height alone decides, and 20
  // itself is already too high.
  EXPECT_FALSE(beasts->IsInBeastZone({100, 20, 0})) << "20 m over it";
}

TEST_F(Sharks, ACreatureSpawnerSpawnsForAnOlderFrogUntilItsPlayerHasItsShare) {
  WriteContent("templates/test_creature.json", R"({"components": {"zvCreature": {}}})");
  const auto spawner = Spawn(R"({"components": {"zvCreatureSpawner": {"creaturePrefab": "test_creature",
      "maxPerPlayer": 2, "minSpawnRange": 20, "maxSpawnRange": 30, "spawnLayers": ["Default"]}},
      "children": [{"name": "area", "components": {"zvZoneDetection": {"checkAbove": false, "checkBelow": false,
        "radius": 100}}}]})")
                           ->Get<zvCreatureSpawner>();
  spawner->spawnAreas.Add(spawner->Owner()->Find("area")->Get<zvZoneDetection>());
  const auto frog = AddFrog(AddPlayer(1));
  RunSeconds(6);
  EXPECT_EQ(spawner->creatures.Count(), 2);
  EXPECT_EQ(spawner->SpawnedByPlayerCount(frog), 2);
  for (const auto& creature : spawner->creatures) {
    EXPECT_EQ(creature->spawnedByPlayer, frog->playerNum());
    const float range = Length(Vec2(creature->Owner()->Position().x - frog->GetLocation().x,
                                    creature->Owner()->Position().z - frog->GetLocation().z));
    EXPECT_TRUE(range >= 19.9f && range <= 30.1f) << range;
  }
  spawner->creatures.Clear();
  spawner->creatures.Add(Instantiate(Load<zvCreature>("test_creature")));
  // This creature was made without the spawner and its spawnedByPlayer is left at its default, so
  // it counts for a frog only if that frog's player number is 0.
  EXPECT_EQ(spawner->SpawnedByPlayerCount(frog), frog->playerNum() == 0 ? 1 : 0) << "player 0 counts as its own";
}

}  // namespace
}  // namespace game
