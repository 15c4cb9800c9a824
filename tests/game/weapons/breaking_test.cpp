/*
 * Spawns breakable things from JSON, from crates and barrels to cars and helicopters, hits them by
 * direct calls or simulated physics, and checks what follows. The crate tests share a spawner that
 * puts an event counter beside the breakable, so a break can be told from a forced break; the
 * others build what they need themselves. Breaks asked for directly show at once, while blasts,
 * falls and clean-up need simulated time to be run before the check. Several tests also count log
 * lines, so the wording of those messages, odd spelling included, is part of what is held fixed.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/core/objects/vehicle_system.h"
#include "game/core/tools/tool_library.h"
#include "game/legacy/removal_behaviours.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/vehicles/aircraft/rotor_zones.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/car/vehicle_damage.h"
#include "game/vehicles/systems/helicopter_system.h"
#include "game/vehicles/systems/vehicle_audio_player.h"
#include "game/vehicles/twowheeler/bmx_system.h"
#include "game/weapons/ballistics/explosion_manager.h"
#include "game/weapons/damage/break_reactions.h"
#include "game/weapons/damage/breakable_kinds.h"
#include "game/weapons/damage/debris.h"
#include "game/weapons/damage/mesh_exploder.h"
#include "play/world_object_test.h"

namespace game {
namespace {

/// Counts the events of the breakable that it sits beside.
class BreakCounter : public zvBreakableComponent {
  ZV_TYPE(BreakCounter, zvBreakableComponent);

 public:
  // Ordinary and forced breaks are counted apart, so a test can tell not only that the object
  // broke but which of the two events it raised.
  int breaks = 0;
  int forcedBreaks = 0;

  void OnBreakObject() override { ++breaks; }
  void OnForceBreakObject() override { ++forcedBreaks; }
};
ZV_DESCRIBE(BreakCounter, "test") {}

class Breakables : public WorldObjectTest {
 protected:
  // The text in `extra` is pasted straight after the BreakCounter entry, so it has to begin with a
  // comma, as in `, "RigidBody": {}`. Its own braces stay single because it is an argument; only
  // those in the format string are doubled.
  Ref<SceneObject> SpawnBreakable(std::string_view extra = "") {
    return Spawn(fmt::format(R"({{"components": {{"zvCrateBreakableObject": {{"BreakOnExplosion": true}},
        "BreakCounter": {{}} {}}}}})",
                             extra));
  }
};

// Whichever kind of break comes first wins: the later calls raise no event of either kind. The
// first crate is broken and then forced, the second forced and then broken.
TEST_F(Breakables, BreaksOnceAndAForcedBreakRestoresWithoutItsEffects) {
  const auto crate = SpawnBreakable();
  const auto breakable = crate->Get<zvBreakableObject>();
  const auto counter = crate->Get<BreakCounter>();
  breakable->BreakObject();
  breakable->BreakObject();
  breakable->ForceBroken();
  EXPECT_EQ(counter->breaks, 1);
  EXPECT_EQ(counter->forcedBreaks, 0);
  // ForceBroken writes its line even on a crate that is already broken. The count is taken before
  // the second crate is forced, so one line is expected here.
  EXPECT_EQ(CountLogged("FORCVE BROKEN CALLED True"), 1);

  const auto egg = SpawnBreakable();
  egg->Get<zvBreakableObject>()->ForceBroken();
  egg->Get<zvBreakableObject>()->BreakObject();
  EXPECT_EQ(egg->Get<BreakCounter>()->forcedBreaks, 1);
  EXPECT_EQ(egg->Get<BreakCounter>()->breaks, 0);

  // Disabling the counter must also end its listening, or a switched-off component would go on
  // answering breaks.
  counter->SetEnabled(false);
  EXPECT_FALSE(counter->listening);
  // The JSON gives no impact name, so "wood" is what this type of crate answers by itself.
  EXPECT_EQ(crate->Get<zvCrateBreakableObject>()->GetImpactName(), "wood");
}

// One impact of 14.5 breaks the crate and one of 14 does not, so the limit for a single hit lies
// between them. Weaker hits add up but fade: two of 10 half a second apart are enough, while two
// of 8 a second and a half apart are not.
TEST_F(Breakables, ForceBreaksOnAStrongImpactOrAFadingSumOfWeakerOnes) {
  struct Case {
    std::vector<float> speeds;
    float secondsApart;
    int breaksAtReport;  ///< From 1; 0 for never.
  };
  // In the row of three 8s, the second report brings the plain sum to 16 and must not break the
  // crate; the third brings it to 24, which still suffices after a quarter second of fading
  // between reports.
  const Case cases[] = {
      {{15.5f}, 0, 1}, {{14.5f}, 0, 1}, {{14}, 0, 0}, {{10, 10}, 0.5f, 2}, {{8, 8, 8}, 0.25f, 3}, {{8, 8}, 1.5f, 0},
  };
  for (const Case& c : cases) {
    const auto crate = SpawnBreakable(R"(, "RigidBody": {}, "zvPhysicalImpactDetection": {}, "zvBreakByForce": {})");
    const auto detection = crate->Get<zvPhysicalImpactDetection>();
    // The JSON does not ask for contact processing, so the flag shows that a component beside the
    // detector has turned it on.
    EXPECT_TRUE(detection->processContacts) << "woken by its listener";
    int brokeAt = 0;
    for (size_t i = 0; i < c.speeds.size() && brokeAt == 0; ++i) {
      // The wait falls between reports and not before the first, so neighbouring impacts are
      // exactly one interval apart. The loop ends at the first break, which leaves `brokeAt` at
      // the report that caused it.
      if (i > 0) RunSeconds(c.secondsApart);
      // Setting the summed velocity and raising the event by hand takes the place of a real
      // collision, so the exact speed is known and no solver can change it.
      detection->m_sumImpactVelocity = {0, 0, c.speeds[i]};
      detection->onImpact();
      if (crate->Get<zvBreakableObject>()->broken) brokeAt = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(brokeAt, c.breaksAtReport) << c.speeds.front() << " x" << c.speeds.size();
  }
}

TEST_F(Breakables, ACrateDroppedHardBreaksAndOneSetDownGentlyDoesNot) {
  AddGround();
  // Position and rotation are set before any step is run, so the crate starts its fall from rest
  // at the height given.
  const auto drop = [&](const Vec3& at, float yaw) {
    const auto crate = SpawnBreakable(
        R"(, "RigidBody": {"mass": 10}, "BoxCollider": {"size": 0.8}, "zvPhysicalImpactDetection": {},
            "zvBreakByForce": {})");
    crate->SetPosition(at);
    crate->SetRotation(FromEuler(0, yaw, 0));
    return crate->Get<zvBreakableObject>();
  };
  // However far into a step each one meets the ground, it strikes at about 19 m/s: the solver has stopped it by the
  // time the contact is told, so the speed it struck at is the one from before.
  struct Case {
    float height;  // Metres.
    float yaw;     // Degrees.
  };
  // The heights differ by a few centimetres so that the crates meet the ground at different points
  // within a physics step, and the yaws vary how the boxes are turned when they land.
  static constexpr Case kHigh[] = {{20, 0}, {20.07f, 20}, {20.13f, -10}, {20.21f, 35}, {20.29f, 0}, {20.36f, 45}};
  List<Ref<zvBreakableObject>> high;
  // Spacing of 4 m keeps boxes 0.8 m wide from touching one another, so what breaks a crate is its
  // own landing.
  for (size_t i = 0; i < std::size(kHigh); ++i) high.Add(drop({4.0f * i, kHigh[i].height, 0}, kHigh[i].yaw));
  // A fall of 20 m takes about 2 s under Earth's gravity, so 3 s leaves time for the landing.
  RunSeconds(3);
  for (size_t i = 0; i < std::size(kHigh); ++i) EXPECT_TRUE(high[i]->broken) << "from " << kHigh[i].height << " m";
  // With its centre at 0.5 m and half its size 0.4 m, the crate starts 0.1 m above height zero and
  // would land at roughly 1.4 m/s. It stands at z = 8, clear of the others.
  const auto low = drop({0, 0.5f, 8}, 0);
  RunSeconds(3);
  EXPECT_FALSE(low->broken);
}

// A blast only schedules the break. The second blast arrives while that break is still pending and
// must not add another, so the count ends at 1.
TEST_F(Breakables, ExplosionsBreakAContainerOnceAndALittleLater) {
  const auto crate = SpawnBreakable(R"(, "BoxCollider": {})");
  crate->SetPosition({0, 2, 0});
  const auto data = Ref<zvExplosionData>(new zvExplosionData);
  // Taking in every layer means the crate is reached whatever layer it was spawned on.
  data->explosiveLayer = LayerMask::All();
  zvExplosionManager::Explode(data, {1, 2, 0}, kIdentity, -1);
  RunSeconds(0.05);
  zvExplosionManager::Explode(data, {1, 2, 0}, kIdentity, -1);
  EXPECT_EQ(crate->Get<BreakCounter>()->breaks, 0);
  RunSeconds(0.06);
  // By now 0.11 s have run since the first blast and 0.06 s since the second. The count is kept
  // here and judged after the longer wait.
  const float firstLook = crate->Get<BreakCounter>()->breaks;
  RunSeconds(0.5);
  EXPECT_EQ(firstLook, 0) << "not before 0.1 s";
  EXPECT_EQ(crate->Get<BreakCounter>()->breaks, 1);
}

// Breaking hides the crate, detaches and activates the group of pieces, gives them a timed
// clean-up and pushes them apart with a small explosion.
TEST_F(Breakables, ASmashFreesThePiecesWhichClearThemselvesAway) {
  AddGround();
  const auto crate = Spawn(R"({"position": [0, 0.5, 0], "components": {"zvObject": {"objectType": "Body"},
      "zvCrateBreakableObject": {}, "zvSmashCrate": {"smashEntity": "./pieces",
      "explosionData": {"type": "zvExplosionData", "explosionForce": 2, "explosionRange": 2}}},
      "children": [{"name": "pieces", "active": false, "children": [
        {"name": "a", "position": [0.2, 0, 0], "components": {"RigidBody": {}, "BoxCollider": {"size": 0.3}}},
        {"name": "b", "position": [-0.2, 0, 0], "components": {"RigidBody": {}, "BoxCollider": {"size": 0.3}}}]}]})");
  // No frame has run since the spawn, so the world object's setup is asked for by hand before the
  // break.
  crate->Get<zvObject>()->ForceInit();
  // The group is looked up before the break because it leaves the crate then, and a search below
  // the crate would no longer find it.
  const auto pieces = crate->Find("pieces");
  crate->Get<zvBreakableObject>()->BreakObject();
  EXPECT_FALSE(crate->IsActive());
  EXPECT_TRUE(pieces->IsActive());
  EXPECT_FALSE(pieces->Parent());
  // The pieces' JSON has no clean-up component, so the smash must have added it along with the
  // delay of 10.
  EXPECT_EQ(pieces->Find("a")->Get<zvAutoDestroyObject>()->delayTime, 10);
  RunSteps(1);
  // Piece a lies at x = 0.2 and b at x = -0.2, so a push from the middle sends them opposite ways,
  // and the explosion also has to lift them.
  EXPECT_GT(pieces->Find("a")->Get<RigidBody>()->Velocity().x, 0.05f) << "thrown apart";
  EXPECT_GT(pieces->Find("a")->Get<RigidBody>()->Velocity().y, 0.5f);
  EXPECT_LT(pieces->Find("b")->Get<RigidBody>()->Velocity().x, -0.05f);
  // The limit of 60 s has to cover the time until the pieces come to rest, the delay and the
  // sinking.
  EXPECT_TRUE(RunUntil([&] { return !pieces->Find("a") && !pieces->Find("b"); }, 60)) << "asleep, then sunk";

  // Without a smash entity there are no pieces to free. The crate reports that once and is hidden
  // all the same.
  const auto bare = Spawn(R"({"components": {"zvCrateBreakableObject": {}, "zvSmashCrate": {}}})");
  bare->Get<zvBreakableObject>()->BreakObject();
  EXPECT_EQ(CountLogged("Smash Entity missing on zvSmashBreakableComponent"), 1);
  EXPECT_FALSE(bare->IsActive());
}

TEST_F(Breakables, APileOfRestingPiecesGoesAllAtOnce) {
  // The box is 1 m high with its centre at -0.5, which puts the top of the ground at height zero.
  Spawn(R"({"components": {"BoxCollider": {"size": [20, 1, 20], "center": [0, -0.5, 0]}}})");
  // Side by side on the ground, each near enough to be woken as another sinks.
  List<Ref<SceneObject>> pile;
  // Pieces 0.3 m wide stand every 0.32 m, leaving gaps of 0.02 m. They are 0.2 m high with centres
  // at 0.1 m, so they rest on the ground from the start.
  for (int index = 0; index < 4; ++index) {
    pile.Add(Spawn(fmt::format(R"({{"position": [{}, 0.1, 0], "components": {{"RigidBody": {{"mass": 2}},
        "BoxCollider": {{"size": [0.3, 0.2, 0.8]}}, "zvAutoDestroyObject": {{}}}}}})",
                               index * 0.32f)));
  }
  // A Ref to a destroyed object tests false, so empty entries in the list are the pieces that have
  // gone.
  const auto gone = [&] {
    int count = 0;
    for (const auto& piece : pile) count += piece ? 0 : 1;
    return count;
  };
  // The first wait only finds when the clean-up begins. It is asserted because the shorter limit
  // that follows measures how far the rest may lag behind the first.
  ASSERT_TRUE(RunUntil([&] { return gone() > 0; }, 30));
  EXPECT_TRUE(RunUntil([&] { return gone() == 4; }, 6)) << "the last of them in the same pass as the first";
}

TEST_F(Breakables, APileOfPiecesFromBreaksAMomentApartGoesAllAtOnce) {
  Spawn(R"({"components": {"BoxCollider": {"size": [20, 1, 20], "center": [0, -0.5, 0]}}})");
  List<Ref<SceneObject>> pile;
  const auto piece = [&](float x, float y) {
    pile.Add(Spawn(fmt::format(R"({{"position": [{}, {}, 0], "components": {{"RigidBody": {{"mass": 2}},
        "BoxCollider": {{"size": [0.3, 0.2, 0.8]}}, "zvAutoDestroyObject": {{}}}}}})",
                               x, y)));
  };
  // Two lie on the ground from one break; a second break a moment later drops two more on them.
  piece(0, 0.1f);
  piece(0.32f, 0.1f);
  // The pause gives the two pairs different ages, so timers running separately for the pieces
  // would not end together.
  RunSeconds(0.1);
  // At x = 0.16 the upper pieces straddle both lower ones. The lower tops are at 0.2 m and this
  // underside at 0.22 m, so it drops only 0.02 m, and the last piece starts the same distance
  // above it.
  piece(0.16f, 0.32f);
  piece(0.16f, 0.54f);
  const auto gone = [&] {
    int count = 0;
    for (const auto& one : pile) count += one ? 0 : 1;
    return count;
  };
  ASSERT_TRUE(RunUntil([&] { return gone() > 0; }, 30));
  EXPECT_TRUE(RunUntil([&] { return gone() == 4; }, 6)) << "those on top went with those below";
}

// The blast comes from the barrel's own place, since its spawn location is the path ".". A free
// body 2 m away along x is inside the range of 5 and must be pushed outwards.
TEST_F(Breakables, ABarrelExplodesAtItsBreakAndTakesItselfAway) {
  const auto barrel = Spawn(R"({"position": [0, 2, 0], "components": {"zvObject": {"objectType": "Body"},
      "zvBarrelBreakableObject": {}, "zvSpawnExplosionOnBreak": {"spawnLocation": ".",
      "explosionData": {"type": "zvExplosionData", "explosionForce": 10, "explosionRange": 5,
      "explosionMask": "all", "explosiveLayer": "all"}}}})");
  barrel->Get<zvObject>()->ForceInit();
  const auto loose = AddFreeBody({2, 2, 0});
  barrel->Get<zvBreakableObject>()->BreakObject();
  RunSteps(1);
  EXPECT_GT(loose->Velocity().x, 0.5f);
  // Either way of going counts: the world object is marked destroyed or the barrel is inactive.
  EXPECT_TRUE(barrel->Get<zvObject>()->destroyed || !barrel->IsActive());

  // This barrel has neither a world object nor explosion data, yet its break must still log the
  // missing object once and hide it. The two spaces in the message matter to the match.
  const auto loner = Spawn(R"({"components": {"zvBarrelBreakableObject": {}, "zvSpawnExplosionOnBreak": {}}})");
  loner->Get<zvBreakableObject>()->BreakObject();
  EXPECT_FALSE(loner->IsActive()) << "without a world object it hides itself";
  EXPECT_EQ(CountLogged("object not  found"), 1);
}

TEST_F(Breakables, SpawnsAsManyItemsAsDrawnAndOnlyByItsChance) {
  // The coin carries a tool identity, which is what the test counts. The library entry below ties
  // asset id "c" to this template.
  WriteContent("templates/coin.json", R"({"components": {"zvToolIdentity": {"assetId": "c"}}})");
  Spawn(R"({"components": {"zvToolManager": {"toolsLibraryEntries": [{"library": {"type": "zvToolLibrary",
      "fileList": [{"id": "coin", "assetId": "c", "filePrefab": "coin"}]}}]}}})");
  // Items from earlier calls stay in the scene, so the result is the difference between the counts
  // before and after the break.
  const auto spawn = [&](std::string_view fields) {
    const int before = FindAllInScenes<zvToolIdentity>().Count();
    Spawn(fmt::format(R"({{"components": {{"zvCrateBreakableObject": {{}}, "zvSpawnToolsOnBreak": {{{}}}}}}})", fields))
        ->Get<zvBreakableObject>()
        ->BreakObject();
    return FindAllInScenes<zvToolIdentity>().Count() - before;
  };
  // Equal minimum and maximum leave nothing to the draw, so the number is exact.
  EXPECT_EQ(spawn(R"("requiredItems": ["c"], "minSpawnItems": 2, "maxSpawnItems": 2)"), 2);
  EXPECT_EQ(CountLogged("SPAWN LOCATION NOT DEFINED ON spawner"), 1);
  EXPECT_EQ(spawn(R"("requiredItems": ["c"], "useSpawnChance": true, "spawnChance": 0)"), 0);
  EXPECT_EQ(spawn(R"("requiredItems": ["c"], "useSpawnChance": true, "spawnChance": 1, "minSpawnItems": 1,
      "maxSpawnItems": 1)"),
            1);
  // With no limits given the draw runs from 1 to 5, both ends included. If the five counts are
  // equally likely, 40 draws miss a given one with a chance of 0.8 to the 40th power, about
  // 0.00013.
  std::set<int> counts;
  for (int i = 0; i < 40; ++i) counts.insert(spawn(R"("requiredItems": ["c"])"));
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4, 5}));
  // An empty list spawns nothing, although the draw by itself would ask for at least one item.
  EXPECT_EQ(spawn(R"("requiredItems": [])"), 0);
}

// A bare collider and an explosion both leave the token standing; BreakObject then hides it and
// raises the break event once.
TEST_F(Breakables, ATokenBreaksForAPlayersTouchAndVanishes) {
  const auto token = Spawn(R"({"components": {"zvCollectableTokenBreakableObject": {}, "BreakCounter": {},
      "SphereCollider": {"radius": 0.5, "isTrigger": true}}})");
  const auto stranger = Spawn(R"({"components": {"SphereCollider": {}}})");
  // The trigger hook is called directly, so no physics step or real overlap is needed.
  token->Get<zvCollectableTokenBreakableObject>()->Call<Hook::TriggerBegan>(stranger->Get<Collider>());
  EXPECT_TRUE(token->IsActive());
  token->Get<zvCollectableTokenBreakableObject>()->ExplosiveImpact({});
  EXPECT_TRUE(token->IsActive()) << "not set to break on explosions";
  token->Get<zvCollectableTokenBreakableObject>()->BreakObject();
  EXPECT_FALSE(token->IsActive());
  EXPECT_EQ(token->Get<BreakCounter>()->breaks, 1);
}

TEST_F(Breakables, DebrisKeepsItsMassAndPopsCountToTheirFiftieth) {
  // The blade has no rigid body, so activating it as debris must add one, with a mass of 10. The
  // heavy piece brings its own body and keeps its mass of 3.
  const auto blade = Spawn(R"({"position": [0, 5, 0], "components": {"zvDebrisObject": {}, "BoxCollider": {}}})");
  blade->Get<zvDebrisObject>()->ActivateDebris();
  EXPECT_EQ(blade->Get<RigidBody>()->Mass(), 10);
  const auto heavy = Spawn(R"({"components": {"zvDebrisObject": {}, "RigidBody": {"mass": 3}, "BoxCollider": {}}})");
  heavy->Get<zvDebrisObject>()->ActivateDebris();
  EXPECT_EQ(heavy->Get<RigidBody>()->Mass(), 3);

  Spawn(R"({"components": {"zvCollectableManager": {}}})");
  const auto prize = Spawn(R"({"components": {"zvCollectableIdentity": {}}})")->Get<zvCollectableIdentity>();
  const auto body = AddFreeBody();
  // Each round pops a new mushroom, so the count has to live outside the single object. The prize
  // is offered from the 49th on and must be collected by the 50th; at the 51st it simply stays
  // collected.
  for (int i = 1; i <= 51; ++i) {
    const auto mushroom = Spawn(R"({"components": {"zvPopDestruction": {}}})");
    if (i >= 49) mushroom->Get<zvPopDestruction>()->collectable = prize;
    // A contact without a body must neither pop the mushroom nor count. If it counted, the
    // fiftieth would be reached at i = 25, before any mushroom holds the prize.
    mushroom->Get<zvPopDestruction>()->ProcessCollision(nullptr);
    EXPECT_TRUE(mushroom->IsActive()) << "no body, no pop";
    mushroom->Get<zvPopDestruction>()->ProcessCollision(body);
    EXPECT_FALSE(mushroom->IsActive());
    EXPECT_EQ(prize->collected(), i >= 50) << "the 49th has one too, but pops too soon: " << i;
  }
}

TEST_F(Breakables, AnExplosionHitIsPassedUpOnlyToAnotherObject) {
  const auto crate = Spawn(R"({"components": {"RigidBody": {}, "zvDestructablePhysicsObject": {"useExplosion": true,
      "useMeshExplosion": false}}, "children": [{"name": "side", "components": {"BoxCollider": {},
      "zvExplosionPassUpwards": {}}}]})");
  // The message goes to the child that holds the collider, and the parent with the destructable
  // component has to receive it.
  crate->Find("side")->Send("HitExplosion");
  EXPECT_TRUE(crate->Get<zvDestructablePhysicsObject>()->isDestroyed);

  // Here the body is on the same object as the forwarder. Passing the message on would send it
  // back to where it came from, again and again.
  const auto alone = Spawn(R"({"components": {"RigidBody": {}, "BoxCollider": {}, "zvExplosionPassUpwards": {}}})");
  alone->Send("HitExplosion");
  RunFrames(1);
  EXPECT_EQ(CountLogged("no receiver of HitExplosion"), 0) << "and it does not hear itself again";
}

TEST_F(Breakables, ADestructablePropBreaksOnceItsKnocksAddUp) {
  // The effect template is inactive and carries a box collider, which serves as the mark by which
  // copies are counted.
  const auto spark = Spawn(R"({"active": false, "components": {"BoxCollider": {}}})");
  const auto prop = Spawn(R"({"components": {"zvDestructablePhysicsObject": {"useMeshExplosion": false}}})");
  prop->Get<zvDestructablePhysicsObject>()->myParticleDisplay = spark;
  RunFrames(1);
  const auto destructable = prop->Get<zvDestructablePhysicsObject>();
  // A knock of 60 holds, and 50 more without any time between them brings the sum to 110 and
  // breaks the prop.
  destructable->JoltMe(60);
  EXPECT_FALSE(destructable->isDestroyed);
  destructable->JoltMe(50);
  EXPECT_TRUE(destructable->isDestroyed);
  // Exploding a prop that is already destroyed must not produce a second effect. The count
  // includes inactive objects, since the template is one.
  destructable->ExplodeObject();
  EXPECT_EQ(FindAllInScenes<BoxCollider>(Inactive::Include).Count(), 2) << "the template and one effect";
}

TEST_F(Breakables, AShatteredModelFliesApartInItsParts) {
  const auto model = Spawn(R"({"components": {"zvMeshExploder": {}}, "children": [
      {"name": "left", "position": [-0.3, 1, 0], "components": {"MeshRenderer": {"mesh": "cube"}}},
      {"name": "right", "position": [0.3, 1, 0], "components": {"MeshRenderer": {"mesh": "cube"}}}]})");
  const auto left = model->Find("left");
  model->Get<zvMeshExploder>()->Explode();
  EXPECT_FALSE(model->IsActive());
  ASSERT_TRUE(left->Get<RigidBody>());
  RunSteps(2);
  EXPECT_LT(left->Get<RigidBody>()->Velocity().x, -1);
}

TEST_F(Breakables, ACarIsWreckedByEnoughGunfireOrAFastCrashFromAbove) {
  const auto car = Spawn(R"({"components": {"zvObject": {"objectType": "Vehicle"}, "zvVehicleSystem": {},
      "VehicleController": {}, "zvVehicleBreakableObject": {"vehicleSystem": ".", "vehicleController": "."}},
      "children": [{"name": "door", "components": {"RigidBody": {}, "HingeJoint": {}}}]})");
  const auto wreck = car->Get<zvVehicleBreakableObject>();
  struct Crash {
    Vec3 velocity;
    float minVelocity;
    bool wrecks;
  };
  // Passing minVelocity is not enough: 17 straight down and 30 sideways both exceed 10 and wreck
  // nothing, while 19 down with 4 sideways does. The minimum still counts, as 20 down fails
  // against 25.
  for (const Crash& crash : {Crash{{0, -20, 0}, 10, true}, Crash{{0, -17, 0}, 10, false}, Crash{{30, 0, 0}, 10, false},
                             Crash{{0, -20, 0}, 25, false}, Crash{{4, -19, 0}, 10, true}}) {
    wreck->minVelocity = crash.minVelocity;
    EXPECT_EQ(wreck->IsWreckingCrash(crash.velocity), crash.wrecks) << crash.velocity.x << " " << crash.velocity.y;
  }

  zvBallisticImpact hit;
  hit.impactForce = {0, 0, 1000};
  // Damage is force times the second argument, summed over hits: 1000 x 3 gives 3000, which the
  // car bears, and the next hit adds 1000 x 0.001 = 1 and tips it over.
  wreck->BallisticImpact(hit, 3);
  EXPECT_FALSE(wreck->broken) << "exactly 3000 holds";
  wreck->BallisticImpact(hit, 0.001f);
  EXPECT_TRUE(wreck->broken);
  EXPECT_EQ(car->Get<zvVehicleSystem>()->activeState(), zvVehicleActiveState::DESTROYED);
  EXPECT_FALSE(car->Find("door")) << "the door came off";

  // For this vehicle a threshold of 0 switches wrecking by gunfire off, so even 100000 does
  // nothing.
  const auto tough = Spawn(R"({"components": {"zvVehicleBreakableObject": {"ballisticBreakThreshold": 0}}})");
  tough->Get<zvVehicleBreakableObject>()->BallisticImpact(hit, 100);
  EXPECT_FALSE(tough->Get<zvVehicleBreakableObject>()->broken) << "no threshold, no wreck by gunfire";

  const auto bike = Spawn(R"({"components": {"zvBMXSystem": {}, "zvBMXBreakableObject": {"vehicleController": "."}}})");
  // The landing is fed in by hand as 25 straight down, then reported through the same event that a
  // contact would raise.
  bike->Get<zvBMXSystem>()->m_sumImpactVelocity = {0, -25, 0};
  bike->Get<zvBMXSystem>()->onImpact();
  EXPECT_TRUE(bike->Get<zvBMXBreakableObject>()->broken) << "a bike lands as hard as a car";

  const auto van = Spawn(R"({"components": {"zvVehicleBreakableObject": {}, "zvVehicleDamageOnBreak": {},
      "zvStopVehicleAudioOnBreak": {}}, "children": [{"name": "engine", "components": {"zvVehicleAudioPlayer": {}}}]})");
  van->Get<zvBreakableObject>()->BreakObject();
  EXPECT_TRUE(van->Find("engine")->Get<zvVehicleAudioPlayer>()->ended) << "found below it, and silenced";

  const auto controller = car->Get<VehicleController>();
  // Enabling the component again must leave the controller's impact event with a listener, or
  // later crashes would go unnoticed.
  car->Get<zvVehicleBreakableObject>()->SetEnabled(false);
  car->Get<zvVehicleBreakableObject>()->SetEnabled(true);
  EXPECT_EQ(controller->onImpact.HasSubscribers(), true) << "one subscription after a disable and enable";
}

TEST_F(Breakables, AHelicopterComesDownSixSecondsAfterItsMainRotorBreaks) {
  const auto heli = Spawn(
      R"({"components": {"zvHeliMainRotor": {}, "zvHeliRotorZone": {"rotor": "."}, "zvHelicopterSystem": {"mainRotor": "."},
      "zvHeliBreakableObject": {"helicopterController": ".", "rotors": ["."], "ballisticBreakThreshold": 0}}})");
  const auto wreck = heli->Get<zvHeliBreakableObject>();
  heli->Get<zvHeliRotorZone>()->BreakBlades();
  // Looking at 5 s and again at 6.5 s brackets the delay of six seconds without depending on the
  // exact frame.
  RunSeconds(5);
  EXPECT_FALSE(wreck->broken);
  RunSeconds(1.5);
  EXPECT_TRUE(wreck->broken);

  // The drone reads the same threshold of 0 the other way round from the car: a force of 0.01 is
  // enough to break it.
  const auto drone = Spawn(R"({"components": {"zvDroneBreakableObject": {"ballisticBreakThreshold": 0}}})");
  zvBallisticImpact graze;
  graze.impactForce = {0, 0.01f, 0};
  drone->Get<zvDroneBreakableObject>()->BallisticImpact(graze, 1);
  EXPECT_TRUE(drone->Get<zvDroneBreakableObject>()->broken) << "a threshold of 0 gives way to any damage";
  EXPECT_EQ(CountLogged("total drone damage"), 1);
}

}  // namespace
}  // namespace game
