/*
 * Follows rocket fuel from a falling canister to its effects. The hopper's trigger takes in a
 * matching canister, adds its award to a shared counter and refreshes the gauge, which scales a
 * bar and triggers an achievement when full. An exit portaloo reacts to the same counter. The cat
 * box and the remote controllers are tested beside them and do not touch the fuel.
 */
#include "game/mechanics/doors/rocket_fuel.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/avatar/controllers/portaloo_avatar_controller.h"
#include "game/core/counters/nads_object.h"
#include "game/environment/effects/points_awarded.h"
#include "game/mechanics/doors/remote_controller.h"
#include "game/players/player.h"
#include "game/save/achievements/achievement_object.h"
#include "game/save/saved_world.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "support/engine_test.h"

namespace game {
namespace {

using zvInteraction::zvCollectable;

/// A flying vehicle that counts the input it is handed.
class CountingFlyer : public zvFlyingVehicle {
  ZV_TYPE(CountingFlyer, zvFlyingVehicle);

 public:
  List<Ref<zvPlayer>> handed;

  // Keeps the player it was given and does nothing else, so a test can see who was handed over and
  // how often.
  void ProcessInput(const Ref<zvPlayer>& player) override { handed.Add(player); }
};
ZV_DESCRIBE(CountingFlyer, "test") {}

/// The rocket's counter, of 500 at most, its gauge over a bar, and a hopper that pays into it.
class RocketFuel : public EngineTest {
 protected:
  // Content files come first, since the spawns and loads below refer to them by name. The counter
  // loaded here is the one the gauge and hopper use, so tests can set and read it directly.
  RocketFuel() {
    WriteContent("data/rocketfuel.json",
                 R"({"type": "zvNADSObject", "id": "rocketfuel", "useMaximum": true, "maximumValue": 500})");
    WriteContent("data/fuelled.json",
                 R"({"type": "zvAchievementObject", "assetId": "fuelled", "singleUnlock": false})");
    Spawn(R"({"components": {"zvSavedWorld": {}, "zvNADSManager": {"nadsLibraryEntries": [{"library":
        {"type": "zvNADSLibrary", "fileList": [{"assetId": "rocketfuel", "nadsObject": "rocketfuel"}]}}]}}})");
    WriteContent("templates/test/points.json", R"({"name": "points", "children": [
        {"name": "text", "components": {"zvPointsAwarded": {}}}]})");
    WriteContent("templates/test/puff.json", R"({"name": "puff"})");
    fuel = Load<zvNADSObject>("rocketfuel");
    achievement = Load<zvAchievementObject>("fuelled");
    achievement->OnTriggerAchievement.Add([this] { ++unlocks; });
    gauge = Spawn(R"({"name": "gauge", "children": [{"name": "bar"}], "components": {
        "zvRocketFuelTotalizerDisplay": {"nads": "rocketfuel", "totalBar": "./bar", "completionAchievement": "fuelled"}}})")
                ->Get<zvRocketFuelTotalizerDisplay>();
    hopper = Spawn(R"({"name": "hopper", "position": [0, 1, 0], "children": [{"name": "award", "position": [0, 3, 0]}],
        "components": {"BoxCollider": {"isTrigger": true, "size": [2, 2, 2]},
        "zvRocketFuelCollectionPoint": {"collectionType": "FUEL", "awardDisplay": "test/points", "awardLocation": "./award", "objectParticle": "test/puff"}}})")
                 ->Get<zvRocketFuelCollectionPoint>();
    // The gauge is an object of its own outside the hopper's children, so it is linked here in
    // code.
    hopper->rocketFuelDisplay = gauge;
    RunFrames(2);
  }

  /// A canister of the given kind falling into the hopper from above it, as a frog drops one.
  Ref<zvCollectable> Canister(std::string_view type = "FUEL", bool body = true, std::string_view tag = "Special") {
    // The body's text brings its own trailing comma, so leaving it out still gives valid JSON. The
    // hopper's trigger spans heights 0 to 2, and a canister from 4 needs about 0.6 s to fall into
    // it.
    const auto canister = Spawn(fmt::format(R"({{"name": "canister", "position": [0, 4, 0], "components": {{
        {}"BoxCollider": {{"size": [0.3, 0.5, 0.3]}},
        "zvInteraction.zvCollectable": {{"collectableType": "{}", "awardValue": 100}}}}}})",
                                            body ? R"("RigidBody": {"mass": 5},)" : "", type));
    RunFrames(1);
    canister->SetTag(std::string(tag));
    return canister->Get<zvCollectable>();
  }
  float Bar() const { return gauge->totalBar->LocalScale().y; }
  // Looks at the scene's root objects alone and compares whole names.
  static int Count(std::string_view name) {
    int count = 0;
    for (const auto& root : World::Get().ActiveScene()->Roots()) count += root->Name() == name ? 1 : 0;
    return count;
  }

  Ref<zvNADSObject> fuel;
  Ref<zvAchievementObject> achievement;
  Ref<zvRocketFuelTotalizerDisplay> gauge;
  Ref<zvRocketFuelCollectionPoint> hopper;
  int unlocks = 0;
};

TEST_F(RocketFuel, TheGaugeShowsTheFullShareAndUnlocksOnlyOnANewFullValue) {
  fuel->maximumValue = 1500;
  struct Case {
    int value;
    float bar;
    int unlocks;
  };
  // The bar shows value over maximum, from 0.03 for an empty counter up to 1: 750 of 1500 gives
  // 0.5. 2000 is over the maximum and shows as full, which unlocks once; the repeated 2000 and the
  // 1500 show the same full gauge and unlock nothing more.
  const Case cases[] = {{0, 0.03f, 0}, {750, 0.5f, 0}, {2000, 1, 1}, {2000, 1, 1}, {1500, 1, 1}};
  for (const Case& c : cases) {
    fuel->SetValue(c.value, "");
    gauge->UpdateDisplay();
    EXPECT_NEAR(Bar(), c.bar, 1e-5f) << c.value;
    EXPECT_EQ(unlocks, c.unlocks) << c.value << ": the same shown value changes nothing";
  }
  // A scale the gauge would not produce itself, so any write to the bar would show.
  gauge->totalBar->SetLocalScale({2, 0.7f, 3});
  gauge->UpdateDisplay();
  EXPECT_EQ(gauge->totalBar->LocalScale(), Vec3(2, 0.7f, 3)) << "a repeated value leaves the bar alone";
}

TEST_F(RocketFuel, ACanisterInTheHopperIsRewardedRemovedAndFillsAFifthOfTheGauge) {
  EXPECT_NEAR(Bar(), 0.03f, 1e-5f) << "the gauge shows itself once loading is over";
  const auto canister = Canister();
  const auto object = canister->Owner();
  // The reference turns false once the canister is destroyed, which marks the end of the
  // collection. The award of 100 out of 500 then gives the 0.2 below.
  ASSERT_TRUE(RunUntil([&] { return !object; }, 3));
  EXPECT_EQ(fuel->GetValue(""), 100);
  EXPECT_NEAR(Bar(), 0.2f, 1e-5f);
  EXPECT_EQ(Count("points"), 1);
  // The spawned particle carries the template's name with a suffix, so it would not be counted as
  // plain "puff".
  EXPECT_EQ(Count("puffrocketpuff"), 1);
  // Four more awards of 100 bring the counter from 100 to its maximum of 500.
  for (int more = 0; more < 4; ++more) {
    const auto next = Canister()->Owner();
    ASSERT_TRUE(RunUntil([&] { return !next; }, 3));
  }
  EXPECT_NEAR(Bar(), 1, 1e-5f);
  EXPECT_EQ(unlocks, 1) << "the fifth canister fills the rocket";
}

TEST_F(RocketFuel, TheHopperIgnoresWhatIsNotACarriedCanisterOfItsKind) {
  struct Case {
    std::string_view type;
    bool body;
    std::string_view tag;
  };
  // Each case fails one condition alone: the wrong kind, no rigid body, or the wrong tag.
  for (const Case& c : {Case{"CAT", true, "Special"}, Case{"FUEL", false, "Special"}, Case{"FUEL", true, "Untagged"}}) {
    const auto canister = Canister(c.type, c.body, c.tag);
    const auto object = canister->Owner();
    // Without a body it would not fall, so it is put in the middle of the trigger by hand.
    if (!c.body) object->SetPosition({0, 1, 0});
    RunSeconds(1.5);
    ASSERT_TRUE(static_cast<bool>(object)) << c.type << " " << c.body << " " << c.tag;
    EXPECT_FALSE(canister->isCollected);
    Destroy(object);
  }
  const auto spent = Canister();
  spent->isCollected = true;
  const auto object = spent->Owner();
  // Called directly, without waiting for the trigger, so the refusal rests on the collected flag.
  // The zero below also confirms that none of the earlier cases paid in.
  hopper->CollectObject(spent);
  EXPECT_TRUE(static_cast<bool>(object)) << "one already collected";
  EXPECT_EQ(fuel->GetValue(""), 0);
}

TEST_F(RocketFuel, TheExitPortalooKeepsItsVisitorOnlyOnceTheCounterIsFull) {
  const auto loo = Spawn(R"({"name": "loo", "components": {"zvPortalooAvatarController": {"autoExit": true},
      "zvRocketExitPortaloo": {"nads": "rocketfuel"}}})");
  const auto exit = loo->Get<zvRocketExitPortaloo>();
  const auto controller = loo->Get<zvPortalooAvatarController>();
  RunFrames(2);
  EXPECT_TRUE(exit->hasAvatarController());
  fuel->SetValue(499, "");
  EXPECT_TRUE(controller->autoExit) << "one short of full";
  exit->PlayerEnter(nullptr);
  // Nothing is called on the exit itself after this, so the change in autoExit has to come from
  // its listening to the counter.
  fuel->SetValue(500, "");
  EXPECT_FALSE(controller->autoExit) << "the counter's change refreshes it";
}

TEST_F(RocketFuel, TheCatBoxShowsOneCatAndLeavesTheSecondAlone) {
  // The box stands 10 m from the hopper, so cats dropped over it do not pass through the hopper's
  // trigger.
  const auto box = Spawn(R"({"name": "cat box", "position": [10, 0, 0], "components": {
      "BoxCollider": {"isTrigger": true, "size": [1, 1, 1]}, "zvPussyBoxController": {"catRenderer": "./cat:SkinnedMeshRenderer",
      "door": "./door:MeshRenderer"}}, "children": [{"name": "cat", "components": {"SkinnedMeshRenderer": {}}},
      {"name": "door", "components": {"MeshRenderer": {"mesh": "cube"}}}]})")
                       ->Get<zvPussyBoxController>();
  RunFrames(1);
  EXPECT_FALSE(box->door->IsEnabled());
  const auto Cat = [&] {
    const auto cat = Canister("CAT");
    // Canister places its object above the hopper, so it is moved over the cat box. The box's
    // trigger ends at 0.5, and the fall from 2 takes about half a second.
    cat->Owner()->SetPosition({10, 2, 0});
    RunSeconds(1);
    return cat;
  };
  const auto first = Cat();
  EXPECT_TRUE(box->hasCat);
  EXPECT_TRUE(box->door->IsEnabled());
  EXPECT_TRUE(first->isCollected);
  EXPECT_TRUE(static_cast<bool>(first)) << "the cat stays";
  // Falls the same way as the first, so what keeps it uncollected is that the box already has its
  // cat.
  const auto second = Cat();
  EXPECT_FALSE(second->isCollected);
}

TEST_F(RocketFuel, TheDroneRemoteHandsItsHoldersInputToItsDroneAndThePlainRemoteToNobody) {
  const auto player = SceneObject::Create("player")->Add<zvPlayer>();
  const auto drone = SceneObject::Create("drone")->Add<CountingFlyer>();
  const auto remote = SceneObject::Create("remote")->Add<zvDroneFantomRemoteController>();
  // No drone is set yet, so this call must pass without effect; the single entry counted below
  // comes from the next one.
  remote->ProcessInput(player);
  remote->flyingVehicle = drone;
  remote->ProcessInput(player);
  ASSERT_EQ(drone->handed.Count(), 1) << "without a drone the input goes nowhere";
  EXPECT_EQ(drone->handed[0], player);
  // Given the same player but no link to the drone, so the drone's count has to stay at one.
  const Ref<zvRemoteController> plain = SceneObject::Create("plain")->Add<zvRemoteController>();
  plain->ProcessInput(player);
  EXPECT_EQ(drone->handed.Count(), 1);
}

}  // namespace
}  // namespace game
