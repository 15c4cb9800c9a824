/*
 * Spawns small scenes from inline JSON, presses a test pad or drops bodies, and reads back the
 * state of horns, rotor blades and vehicle definitions. A horn test runs from a press through the
 * controller to an event in the shared manager, which the fixture keeps from draining, so counts
 * add up within a test. The blade tests let physics deliver the contact, so they depend on drop
 * height and time stepped. The definition tests read a car's driver through its seat, and what a
 * wreck gains on creation.
 */
#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/mechanics/physics/auto_destroy.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_event_manager.h"
#include "game/vehicles/placement/blades.h"
#include "game/vehicles/placement/horn_controller.h"
#include "game/vehicles/placement/vehicle_definition.h"
#include "game/vehicles/systems/horn_manager.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A horn in a seat that a pad player's frog sits in, the townsfolk's event queue kept for the test to read.
class HornController : public FrogTest {
 protected:
  // Height is left out of the distance, so an event raised above or below the frog's origin still
  // counts as being at the frog.
  static float Across(const Vec3& a, const Vec3& b) { return Length(Vec3(a.x - b.x, 0, a.z - b.z)); }
  void SetUp() override {
    FrogTest::SetUp();
    frog = AddFrog(AddPlayer(1));
    frog->Owner()->SetPosition({3, 0, 4});
    const auto manager = zvHornManager::GetInstance();
    manager->profiles.Add({.name = "toot", .primarySound = Load<AudioClip>("vehicles/horn_1")});
    manager->profiles.Add({.name = "mute"});
    manager->init();
    zvNPCEventManager::GetInstance()->maxToProcessPerFrame = 0;
    RunSteps(2);
  }
  Ref<zvHornController> Horn(std::string_view profile) {
    const auto horn =
        Spawn(fmt::format(R"({{"components": {{"zvHornController": {{"hornProfile": "{}"}}}}}})", profile))
            ->Get<zvHornController>();
    horn->ActivatePlayerControl(frog, nullptr);
    return horn;
  }
  static const List<zvNPCEvent>& Events() { return zvNPCEventManager::GetInstance()->events; }
  /// Attack, held for `frames`.
  void Honk(int frames = 2) {
    // The release gets a frame of its own, so two Honk() calls in a row are two presses and not
    // one long one.
    pad.Down(Control::Action3);
    RunFrames(frames);
    pad.Up(Control::Action3);
    RunFrames(1);
  }

  TestPad pad;
  Ref<zvFrogData> frog;
};

TEST_F(HornController, AttackHonksAtTheDriverAndFrightensTheTownsfolkNear) {
  const auto horn = Horn("toot");
  ASSERT_FALSE(horn->hostFrog) << "a horn that a car adds to itself has no host in the scene";
  Honk();
  ASSERT_EQ(Events().Count(), 1) << "it sounds where the frog that took control is";
  const zvNPCEvent& event = Events()[0];
  EXPECT_EQ(event.eventSource, zvNPCEventSource::GUNIMPACT);
  // The frog was put at {3, 0, 4}, 5 m across from the origin, so an event placed at the origin
  // would fail here.
  EXPECT_LT(Across(event.pos, frog->GetLocation()), 0.01f);
  EXPECT_EQ(event.radius, 5);
  EXPECT_EQ(event.exitdistance, 10);
  EXPECT_EQ(event.timeLimit, 10);
  EXPECT_NEAR(event.timeStamp, Clock::Now(), 0.1f);
}

TEST_F(HornController, TheStickPitchesItAndPressesCloserThanTheIntervalSoundOnce) {
  const auto horn = Horn("toot");
  struct Case {
    float stick;
    float pitch;
  };
  // The three rows lie on 1 + 0.2 x stick: fully forward gives 1.2, centred 1, fully back 0.8.
  for (const Case& c : {Case{1, 1.2f}, Case{0, 1}, Case{-1, 0.8f}}) {
    pad.PushLeftStick({0, c.stick});
    Honk();
    EXPECT_NEAR(horn->pit, c.pitch, 0.001f) << c.stick;
    RunSeconds(0.1);
  }
  pad.PushLeftStick({0, 0});
  horn->hornInterval = 0.2f;
  // Longer than the new interval, so the last honk of the loop cannot swallow the first press
  // counted below.
  RunSeconds(0.3);
  const int honks = Events().Count();
  Honk(1);
  // Honk(1) takes two frames, so this press follows the one before by about 0.03 s, well inside
  // 0.2 s.
  Honk(1);
  EXPECT_EQ(Events().Count(), honks + 1) << "the second press came within the interval";
  RunSeconds(0.2);
  Honk(1);
  EXPECT_EQ(Events().Count(), honks + 2);
}

TEST_F(HornController, AProfileWithoutClipsStillFrightensAndAHornNobodyDroveIsSilent) {
  const auto mute = Horn("mute");
  mute->SoundHorn();
  EXPECT_EQ(Events().Count(), 1) << "nothing to hear, and yet the townsfolk run";
  const auto unused = Spawn(R"({"components": {"zvHornController": {}}})")->Get<zvHornController>();
  unused->SoundHorn();
  EXPECT_EQ(Events().Count(), 1) << "no frog to sound at";
  mute->DeactivatePlayerControl(frog, nullptr);
  Honk();
  EXPECT_EQ(Events().Count(), 1) << "not while nobody drives";
}

/// A rotor of 100 kg whose blade collider a loose body drops onto.
class RotorBlades : public FrogTest {
 protected:
  Ref<SceneObject> Rotor(std::string_view component, std::string_view fields = "") {
    // `fields` follows targetBody inside the component's entry, so it must bring its own leading
    // comma. The kinematic body holds the rotor at a height of 1 whatever lands on it.
    return Spawn(fmt::format(R"({{"name": "rotor", "position": [0, 1, 0],
        "components": {{"RigidBody": {{"isKinematic": true, "mass": 100}}, "{}": {{"targetBody": ".:RigidBody" {}}}}},
        "children": [{{"name": "colliders", "children": [{{"name": "blade", "scale": [4, 0.1, 0.4],
                        "components": {{"BoxCollider": {{}}, "zvBladeTrigger": {{}}}}}}]}},
                     {{"name": "visual"}}, {{"name": "trail"}},
                     {{"name": "broken", "active": false, "components": {{"RigidBody": {{}}, "SphereCollider": {{}}}}}}]}})",
                             component, fields));
  }
  /// A body of `mass` kg dropped from 1 m onto the blade, and taken away again; `extra` adds to its entry.
  Ref<SceneObject> Drop(float mass, std::string_view extra = "") {
    // The box is 0.3 high, so its underside starts at 2.05 over a blade top at 1.05. Falling that
    // 1 m takes about 0.45 s, and 0.65 s leaves time for the contact. `extra` needs a leading
    // comma, as it is spliced in after the position.
    const auto body = Spawn(fmt::format(R"({{"position": [0, 2.2, 0] {},
        "components": {{"RigidBody": {{"mass": {}}}, "BoxCollider": {{"size": 0.3}} }}}})",
                                        extra, mass));
    RunSeconds(0.65);
    Destroy(body);
    RunFrames(1);
    return body;
  }
};

TEST_F(RotorBlades, TheyWearWithEveryKnockAndBreakOncePastThirtyThousand) {
  const auto rotor = Rotor("zvBladeDestruction", R"(, "colliderParent": "./colliders", "visualBlades": ["./visual"],
      "trails": ["./trail"], "physicalBlades": ["./broken"])");
  const auto wear = rotor->Get<zvBladeDestruction>();
  // Found before the break, because afterwards the blade is no longer under the rotor for Find()
  // to reach.
  const auto broken = rotor->Find("broken");
  RunFrames(1);
  EXPECT_FALSE(rotor->Find("trail")->IsActive()) << "the trails hide until the blades break";

  Drop(10);
  // The box lands at about 4.4 m/s, so one contact is worth about 4.4 x 10 x 0.5 = 22. The bounds
  // leave room for several contacts, yet the rotor's own 100 kg would give over 220 from just one.
  const float knock = wear->accumulatedImpact;
  EXPECT_GT(knock, 10) << "speed x mass x 0.5 for each contact";
  EXPECT_LT(knock, 200);
  EXPECT_FALSE(wear->destroyed) << "a light knock";
  // One short of the limit, so the next knock, worth more than 10, is sure to cross it.
  wear->accumulatedImpact = zvBladeDestruction::kBreakingWear - 1;
  Drop(10);
  EXPECT_TRUE(wear->destroyed);
  EXPECT_FALSE(rotor->Find("colliders")->IsActive());
  EXPECT_FALSE(rotor->Find("visual")->IsActive());
  EXPECT_TRUE(rotor->Find("trail")->IsActive());
  EXPECT_TRUE(broken->IsActive());
  EXPECT_FALSE(broken->IsWithin(rotor)) << "the blade flies off on its own";
}

TEST_F(RotorBlades, AKillerBladeKillsTheTownsfolksLimbsAndSparesAnimals) {
  Rotor("zvBladeKiller");
  struct Case {
    std::string_view tag;
    bool killed;
  };
  for (const Case& c : {Case{"NPCLimb", true}, Case{"Animal", false}, Case{"Untagged", true}}) {
    const auto limb = Spawn(fmt::format(R"({{"tag": "{}", "position": [0, 2.2, 0],
        "components": {{"RigidBody": {{"mass": 5}}, "BoxCollider": {{"size": 0.3}}, "zvDummyReceiver": {{}}}}}})",
                                        c.tag))
                          ->Get<zvDummyReceiver>();
    limb->dummy = Spawn(R"({"components": {"zvDummyFrog": {"autoActivate": false}}})")->Get<zvDummyFrog>();
    RunSeconds(0.65);
    EXPECT_EQ(limb->IsDead(), c.killed) << c.tag;
    Destroy(limb->Owner());
    RunFrames(1);
  }
}

/// The vehicle tags of the older frog's machines.
class VehicleDefinition : public FrogTest {};

TEST_F(VehicleDefinition, ItsDriverIsTheFrogInTheDrivingSeat) {
  const auto frog = AddFrog(AddPlayer(1));
  const auto car = Spawn(R"({"components": {"zvVehicleDefinition": {"drivingSeat": "./seat:zvFrogPlacement"}},
                             "children": [{"name": "seat", "components": {"zvFrogPlacement": {}}}]})");
  RunSteps(2);
  const auto definition = car->Get<zvVehicleDefinition>();
  EXPECT_EQ(definition->category, "derazuveve");
  EXPECT_FALSE(definition->IsDriven());
  EXPECT_FALSE(definition->GetDriver());
  // Nothing is told to the definition itself: holding the seat is enough to change both of its
  // answers.
  definition->drivingSeat->StartHold(frog, true);
  EXPECT_TRUE(definition->IsDriven());
  EXPECT_EQ(definition->GetDriver(), frog);
}

TEST_F(VehicleDefinition, AnExplodingCarGoesOffAsItIsMadeAndItsPartsFallAway) {
  const auto wreck = Spawn(R"({"components": {"RigidBody": {}, "zvExplodingCar": {"body": ".:RigidBody",
      "wheels": ["./wheel:RigidBody"], "explosion": "yard/toilet_splash", "explosionPos": "./at"}},
      "children": [{"name": "wheel", "components": {"RigidBody": {}}}, {"name": "at", "position": [0, 2, 0]}]})");
  // The spawn entry lists no zvAutoDestroy and no frame has been run since, so it was added while
  // the wreck was being created.
  EXPECT_TRUE(wreck->Get<zvAutoDestroy>());
  EXPECT_TRUE(wreck->Find("wheel")->Get<zvAutoDestroy>());
}

}  // namespace
}  // namespace game
