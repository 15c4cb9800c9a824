/*
 * Checks the parts that hang on world objects: vehicles and seats, creature handlers, damage, and
 * the scanner that finds props and interaction points. Vehicles and benches are driven through
 * seat controllers, whose start and end calls switch groups of child objects on and off. Damage is
 * fed in directly or by a real fall. Scanner results are entries that have to be updated with a
 * viewpoint before their view flags mean anything.
 */
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/core/objects/damage_system.h"
#include "game/core/objects/interaction_focus.h"
#include "game/core/objects/object_lod.h"
#include "game/core/objects/object_scanner.h"
#include "game/core/objects/seated_object_handler.h"
#include "game/core/objects/vehicle_system.h"
#include "game/props/prop_item.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using enum zvVehicleActiveState;

class ObjectFacets : public WorldObjectTest {
 protected:
  // Builds a car whose child objects show its state: the engine is on while active, the shell
  // while parked or wrecked, and the glass is off once destroyed. Level 1 lists ACTIVE and then
  // BODY, and BODY is the state that results when that level is set.
  Ref<zvVehicleSystem> AddCar() {
    const auto car = Spawn(R"({"components": {
        "zvObject": {"objectType": ["Vehicle", "PhysicsSystem"]},
        "zvCarObjectHandler": {"vehicleBody": "./chassis", "activeObjects": ["./engine"], "bodyObjects": ["./shell"],
                               "destroyObjects": ["./glass"]},
        "zvLODParking": {"actions": [{"level": 1, "vehicleActiveState": "ACTIVE"},
                                     {"level": 1, "vehicleActiveState": "BODY"}]}},
      "children": [{"name": "chassis", "components": {"RigidBody": {"useGravity": false}}},
                   {"name": "engine"}, {"name": "shell"}, {"name": "glass"}]})");
    AddSeats(car);
    return car->Get<zvVehicleSystem>();
  }

  void AddSeats(const Ref<SceneObject>& parent) {
    driver = SceneObject::Create("driver", parent)->Add<zvSeatedAvatarController>();
    passenger = SceneObject::Create("passenger", parent)->Add<zvSeatedAvatarController>();
  }
  static void Take(const Ref<zvSeatedAvatarController>& seat) {
    seat->occupied = true;
    seat->OnStartController(nullptr);
  }
  // The seat stays marked as occupied until OnEndController has returned, so whatever reacts to
  // that call still sees the leaving seat as taken.
  static void Leave(const Ref<zvSeatedAvatarController>& seat) {
    seat->OnEndController(nullptr);
    seat->occupied = false;
  }

  Ref<zvSeatedAvatarController> driver;
  Ref<zvSeatedAvatarController> passenger;
};

TEST_F(ObjectFacets, ACarIsParkedUntilSomeoneSitsAndAgainWhenTheLastOneLeaves) {
  const auto car = AddCar();
  const auto isRunning = [&] { return car->Owner()->Find("engine")->IsActive(); };
  RunFrames(2);
  EXPECT_FALSE(isRunning());
  Take(driver);
  Take(passenger);
  // The driver still sits, so one of two leaving must not park the car.
  Leave(passenger);
  EXPECT_TRUE(isRunning());
  EXPECT_FALSE(car->Owner()->Find("shell")->IsActive());
  Leave(driver);
  EXPECT_FALSE(isRunning());
}

TEST_F(ObjectFacets, ACarTakenInItsFirstFrameStaysActiveUntilItsLevelParksIt) {
  const auto car = AddCar();
  // Initialises the object before its first frame, so that the seat is taken ahead of the car's
  // own initial parking. The two frames that follow must not undo this.
  car->Get<zvObject>()->ForceInit();
  Take(driver);
  RunFrames(2);
  EXPECT_EQ(car->activeState(), ACTIVE);
  car->Get<zvObjectLOD>()->SetLODLevel(1);
  EXPECT_EQ(car->activeState(), BODY);
  car->Get<zvObjectLOD>()->Cull();
  // Culling the level component leaves the object itself unculled here, with the driver still
  // seated.
  EXPECT_FALSE(car->Get<zvObject>()->culled);
}

TEST_F(ObjectFacets, AWreckStaysAWreck) {
  const auto car = AddCar();
  // Wrecked before the first frame, so neither the initial parking nor a driver sitting down may
  // replace the state.
  car->SetActiveState(DESTROYED);
  RunFrames(2);
  Take(driver);
  EXPECT_EQ(car->activeState(), DESTROYED);
  EXPECT_TRUE(car->Owner()->Find("shell")->IsActive());
  EXPECT_FALSE(car->Owner()->Find("glass")->IsActive());
}

TEST_F(ObjectFacets, ATurnedCarDrivesOnInItsNewDirection) {
  const auto car = AddCar();
  RunFrames(1);
  car->vehicleBody->SetVelocity(kForward);
  // A quarter turn about the vertical axis takes kForward to kRight. The velocity has to turn
  // along with the object, or the car would slide sideways.
  car->Get<zvObject>()->RotateBy(FromEuler(0, 90, 0));
  EXPECT_TRUE(NearlyEqual(car->vehicleBody->Velocity(), kRight, 0.001f));
  EXPECT_TRUE(NearlyEqual(car->Owner()->Forward(), kRight, 0.001f));
}

TEST_F(ObjectFacets, ASeatedObjectIsParkedByTheFirstToLeave) {
  const auto bench = Spawn(R"({"components": {"zvSeatedObjectHandler": {"parkedOnlyObjects": ["./stand"]}},
                               "children": [{"name": "stand"}]})");
  AddSeats(bench);
  RunFrames(1);
  Take(driver);
  Take(passenger);
  EXPECT_FALSE(bench->Find("stand")->IsActive());
  // The driver is still seated, yet the stand comes back: unlike the car, the bench does not wait
  // for its last sitter.
  Leave(passenger);
  EXPECT_TRUE(bench->Find("stand")->IsActive());
}

TEST_F(ObjectFacets, ACreatureAnswersThroughItsHandlerAndWeighsAllItsBodies) {
  const auto pig = Spawn(R"({"components": {
      "zvObject": {"objectType": ["Creature", "PhysicsSystem"]}, "zvPigObjectHandler": {}},
    "children": [{"position": [1, 2, 3], "components": {"RigidBody": {"mass": 2}}},
                 {"components": {"RigidBody": {"mass": 4}}}]})")
                       ->Get<zvObject>();
  EXPECT_TRUE(pig->isPig());
  EXPECT_FALSE(pig->isValidPrey());
  EXPECT_FLOAT_EQ(pig->mass(), 6);
  // The masses add up, 2 + 4 = 6, but the centre is the position of the first body. The average of
  // the two would be (0.5, 1, 1.5).
  EXPECT_EQ(pig->GetCenterPosition(), Vec3(1, 2, 3));
  EXPECT_TRUE(AddObject()->isValidPrey());
}

TEST_F(ObjectFacets, DamageFadesWithTimeAndBreaksOnlyAboveTheThreshold) {
  const struct {
    float first, pause, second;
    bool breaks;
  } cases[] = {{60, 0, 60, true}, {60, 0.5f, 60, false}, {100, 0, 0, false}, {100, 2, 101, true}};
  for (const auto& each : cases) {
    const auto damage = SceneObject::Create("barrel")->Add<zvDamageSystem>();
    damage->ReceiveDamage(each.first);
    if (each.pause > 0) RunSeconds(each.pause);
    damage->ReceiveDamage(each.second);
    EXPECT_EQ(damage->isDestroyed, each.breaks) << each.first << " then " << each.second;
  }
}

TEST_F(ObjectFacets, AHardLandingLeavesDebrisUnlessTheGroundIsExempt) {
  AddGround();
  WriteContent("templates/shards.json", "{}");
  constexpr std::string_view kVase = R"({"position": [0, 4, 0], "components": {"RigidBody": {}, "SphereCollider": {},
      "zvDamageSystem": {"damageThreshold": 5}, "zvDamageSpawnOnBreak": {"Spawn": "shards"}}})";
  const auto fragile = Spawn(kVase);
  const auto exempt = Spawn(kVase);
  // Both spawn at the same point; moving one aside keeps them from hitting each other instead of
  // the ground.
  exempt->SetPosition({5, 4, 0});
  exempt->Get<zvDamageSystem>()->invalidLayers = LayerMask::Named({"Terrain"});
  // Counted with both vases present. The broken one leaves the scene and its debris joins it, so
  // an equal count afterwards means that exactly one new root replaced it.
  const int rootsBefore = World::Get().ActiveScene()->Roots().Count();
  RunSeconds(1.5);
  EXPECT_FALSE(fragile);
  EXPECT_TRUE(exempt);
  EXPECT_EQ(World::Get().ActiveScene()->Roots().Count(), rootsBefore);
}

TEST_F(ObjectFacets, TheScannerListsAPropOfManyBodiesOnceAndSeesItUnlessAWallIsBetween) {
  // Three bodies within reach belong to one prop, so a scanner that listed bodies would report
  // three entries.
  Spawn(R"({"layer": "MovableSmall", "position": [0, 0, 1.9],
    "components": {"zvObject": {"objectType": ["Portable"]}, "zvPropItem": {}},
    "children": [{"repeat": {"count": 3, "step": [0, 0.3, 0]},
                  "components": {"RigidBody": {"isKinematic": true}, "SphereCollider": {"radius": 0.1}}}]})");
  RunFrames(1);
  const auto result = zvObjectScanner::FindObjectFocus(kZero, kForward, 3);
  ASSERT_EQ(result.found, 1);
  zvObjectFocusEntry& entry = *result.entries[0];
  entry.UpdatePositionalData(kZero, kForward);
  EXPECT_TRUE(entry.inView);
  entry.UpdatePositionalData(kZero, kBack);
  EXPECT_FALSE(entry.isDetected);

  // The wall stands at 1, between the viewer at 0 and the prop at 1.9. It takes away the line of
  // sight but not the detection, and the same entry shows this once it is updated again.
  Spawn(R"({"layer": "Building", "position": [0, 0, 1], "components": {"BoxCollider": {"size": [2, 2, 0.1]}}})");
  entry.UpdatePositionalData(kZero, kForward);
  EXPECT_TRUE(entry.isDetected);
  EXPECT_FALSE(entry.inView);
}

TEST_F(ObjectFacets, AFarSightedFocusIsVisibleWithoutBeingDetectedAndASolidOneIsNotFound) {
  Spawn(R"({"layer": "FrogInteraction", "position": [0, 0, 4], "components": {
      "zvInteractionFocus": {"maximumDetectionDistance": 5}, "SphereCollider": {"isTrigger": true}}})");
  // This one lies at the viewer's own position, well within reach, and is passed over because its
  // collider is not a trigger.
  Spawn(R"({"layer": "FrogInteraction", "components": {"zvInteractionFocus": {}, "SphereCollider": {}}})");
  const auto result = zvObjectScanner::FindInteractionFocus(kZero, kForward, 5);
  ASSERT_EQ(result.found, 1);
  result.entries[0]->UpdatePositionalData(kZero, kForward);
  // At distance 4 the focus is inside its own limit of 5, which IsVisible honours although inView
  // stays false.
  EXPECT_FALSE(result.entries[0]->inView);
  EXPECT_TRUE(result.entries[0]->IsVisible(kZero, kForward));
}

}  // namespace
}  // namespace game
