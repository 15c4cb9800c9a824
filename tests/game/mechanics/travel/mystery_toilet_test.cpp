/*
 * Sends crates, prepared objects and a player's frog through a toilet and follows them to a pipe
 * 20 m away. A body that enters the bowl gets a zvMysteryToiletObject, and about a second later it
 * is at the pipe in its magic form; the toilet spaces such flushes in time and shows its water
 * while one runs. ToiletBowlFrog uses the same scene, but switches the bowl's collider off and
 * calls ProcessEntry itself. Other tests call the object, the launchers and the gift spawner
 * directly and count the marked copies they make.
 */
#include "game/mechanics/travel/mystery_toilet.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/core/scenes/toilet_set_pieces.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/frog_test.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"

namespace game {
namespace {

/// A bowl with its toilet, the pipe 20 m away along x, and crates to drop in.
class ToiletBowl : public FrogTest {
 protected:
  static constexpr Vec3 kPipe{20, 1, 0};

  void SetUp() override {
    FrogTest::SetUp();
    // The trigger covers x and z from -1 to 1 and y from 0 to 1, right above the floor's top at y
    // 0. The -90° turn about z points the up axis of "throw" along +x, which is the way the frog
    // is expected to fly out.
    toilet = Spawn(R"({"name": "toilet", "components": {"zvMysteryToiletController": {
        "pipeSpawnLocation": "./pipe", "pipeExitParticleLocation": "./pipe", "bowlThrow": "./throw",
        "flushRenderer": "./water:MeshRenderer"}},
      "children": [
        {"name": "pipe", "position": [20, 1, 0]},
        {"name": "throw", "rotation": [0, 0, -90]},
        {"name": "water", "components": {"MeshRenderer": {}}},
        {"name": "bowl", "position": [0, 0.5, 0], "static": true, "components": {
          "BoxCollider": {"size": [2, 1, 2], "isTrigger": true}, "zvMysteryToiletTrigger": {"toilet": ".."}}},
        {"name": "floor", "position": [0, -0.5, 0], "static": true, "components": {"BoxCollider": {"size": [60, 1, 60]}}}
      ]})")
                 ->Get<zvMysteryToiletController>();
    RunSeconds(0.6);  // nothing is flushed in the toilet's first half second
  }

  /// A crate of `mass` kg with a small part on "MovableSmall", dropped into the bowl at `x`.
  Ref<RigidBody> Crate(float x = 0, float mass = 2, std::string_view toiletFields = "") {
    // Empty fields leave the component out altogether, so that the toilet has to add it. Passing
    // "{}" gives the crate the component with its default values, and the crate can then be
    // flushed by hand.
    const std::string prepared =
        toiletFields.empty() ? "" : fmt::format(R"(, "zvMysteryToiletObject": {})", toiletFields);
    const auto crate = Spawn(fmt::format(R"({{"name": "crate", "tag": "Crate", "position": [{}, 1.5, 0],
        "components": {{"RigidBody": {{"mass": {}}}, "BoxCollider": {{"size": 0.4}}{}}},
        "children": [{{"name": "handle", "layer": "MovableSmall"}}]}})",
                                         x, mass, prepared));
    return crate->Get<RigidBody>();
  }

  // Null until the toilet has taken the body in, so for a crate without prepared fields it tells
  // whether that crate was flushed.
  static Ref<zvMysteryToiletObject> Flushed(const Ref<RigidBody>& body) {
    return body->Owner()->Get<zvMysteryToiletObject>();
  }
  static bool AtThePipe(const Ref<RigidBody>& body) { return Distance(body->Position(), kPipe) < 0.5f; }
  static Ref<SceneObject> Find(std::string_view name) { return World::Get().FindByName(name); }
  /// Of the copies made from the test's templates, which each carry a marker.
  static int CountNamed(std::string_view name) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise. Going through the marker component finds
    // all copies, where a search by name hands back a single object.
    for (const auto& marker : FindAllInScenes<zvMysteryToiletDetection>()) count += marker->Owner()->Name() == name;
    return count;
  }

  Ref<zvMysteryToiletController> toilet;
};

TEST_F(ToiletBowl, ACrateComesOutOfThePipeMagicAfterASecondAndTheFlushRunsThreeSeconds) {
  const auto crate = Crate();
  ASSERT_TRUE(RunUntil([&] { return toilet->isFlushing; }, 2)) << "the crate falls into the bowl";
  const float flushed = Clock::Now();
  EXPECT_TRUE(toilet->flushRenderer->IsEnabled()) << "the water swirls";
  // The two waits bracket the delay: after 0.9 s the crate must still be away from the pipe, after
  // 1.1 s it must be there.
  RunSeconds(0.9);
  EXPECT_FALSE(AtThePipe(crate));
  RunSeconds(0.2);
  EXPECT_TRUE(AtThePipe(crate)) << "out of the pipe after 1 s";
  EXPECT_NEAR(crate->Owner()->LocalScale().x, 5, 1e-4f);
  EXPECT_NEAR(crate->Mass(), 20, 1e-3f) << "ten times as heavy";
  EXPECT_EQ(crate->Owner()->Tag(), "nopickup");
  // The child's layer moves up one size together with the crate, from small to medium.
  EXPECT_EQ(crate->Owner()->Find("handle")->Layer(), LayerByName("MovableMedium"));
  EXPECT_TRUE(RunUntil([&] { return !toilet->isFlushing; }, 3));
  EXPECT_NEAR(Clock::Now() - flushed, 3, 0.1f);
  EXPECT_FALSE(toilet->flushRenderer->IsEnabled());
}

TEST_F(ToiletBowl, TheSecondOfTwoCratesBobsUntilHalfASecondHasPassed) {
  // With a width of 0.4 m the crates face each other at x -0.2 and 0.2, so both fit in the bowl
  // with a gap between them.
  const auto first = Crate(-0.4f);
  const auto second = Crate(0.4f);
  ASSERT_TRUE(RunUntil([&] { return Flushed(first) || Flushed(second); }, 2));
  const float start = Clock::Now();
  // Which crate goes first is left open; the one without the component is taken as the waiting
  // one.
  const auto waiting = Flushed(first) ? second : first;
  EXPECT_FALSE(Flushed(waiting)) << "one at a time";
  float highest = waiting->Position().y;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The height is sampled inside the condition because the condition is evaluated again and
        // again while the time runs, and a peak between start and end would otherwise be missed.
        highest = std::max(highest, waiting->Position().y);
        return static_cast<bool>(Flushed(waiting));
      },
      2));
  EXPECT_GE(Clock::Now() - start, 0.5f);
  EXPECT_LT(Clock::Now() - start, 2) << "it bobs back into the bowl's water";
  EXPECT_GT(highest, 0.6f) << "it bobs in the bowl rather than resting on the floor";
}

TEST_F(ToiletBowl, AWaitingBodyOfSeveralCollidersBobsAsOneOfOne) {
  // The bowl hands over each collider of a body; the body is still lifted once in a step.
  const auto rise = [&](int colliders) {
    std::string parts;
    for (int i = 1; i < colliders; ++i) {
      // The small boxes sit 0.05, 0.1 and 0.15 m above the centre. The highest ends at 0.15 + 0.05
      // = 0.2 m, level with the top of the main box, so the extra colliders do not change the
      // body's outline.
      parts += fmt::format(
          R"(, {{"name": "part", "position": [0, {}, 0], "components": {{"BoxCollider": {{"size": 0.1}}}}}})",
          0.05f * static_cast<float>(i));
    }
    // The mass is fixed at 2 kg whatever the number of colliders, so a difference in height can
    // come only from how often the body is lifted. The "core" child lets each added part begin
    // with a comma and keeps the JSON valid when there are none.
    const auto body = Spawn(fmt::format(R"({{"name": "lump", "position": [0, 0.5, 0],
        "components": {{"RigidBody": {{"mass": 2}}, "BoxCollider": {{"size": 0.4}}}},
        "children": [{{"name": "core"}}{}]}})",
                                        parts))
                          ->Get<RigidBody>();
    float highest = body->Position().y;
    for (int step = 0; step < 25; ++step) {
      toilet->lastFlushObjectTime = Clock::Now();  // a flush has just gone: everything in the bowl waits
      RunSteps(1);
      highest = std::max(highest, body->Position().y);
    }
    // The body is removed before the next run, so that two lumps do not meet in the bowl.
    Destroy(body->Owner());
    RunSteps(1);
    return highest;
  };
  const float one = rise(1);
  const float four = rise(4);
  // The body starts at y 0.5, so this asks for a rise of more than 0.2 m.
  EXPECT_GT(one, 0.7f) << "a waiting body bobs up out of the water";
  EXPECT_NEAR(four, one, 0.05f) << "four colliders lift it no more than one";
}

TEST_F(ToiletBowl, AFlushTwoSecondsOrMoreLaterRestoresTheCrateAndSoonerDoesNothing) {
  const auto crate = Crate();
  // The tag changes when the magic form takes hold, about a second after the flush. That moment is
  // the base for the times below.
  ASSERT_TRUE(RunUntil([&] { return crate->Owner()->Tag() == "nopickup"; }, 3));
  const auto object = Flushed(crate);
  object->OnFlush();  // within 2 s of the first
  RunSeconds(1.2);
  EXPECT_TRUE(object->isMagic);
  RunSeconds(1);
  // Roughly 1 + 1.2 + 1 = 3.2 s have gone by since the first flush, so this one is accepted. The
  // 1.1 s after it cover the second that the change back takes.
  object->OnFlush();
  RunSeconds(1.1);
  EXPECT_FALSE(object->isMagic);
  // The object puts back what it replaced: scale, mass, the crate's tag and the child's layer.
  EXPECT_NEAR(crate->Owner()->LocalScale().x, 1, 1e-4f);
  EXPECT_NEAR(crate->Mass(), 2, 1e-4f);
  EXPECT_EQ(crate->Owner()->Tag(), "Crate");
  EXPECT_EQ(crate->Owner()->Find("handle")->Layer(), LayerByName("MovableSmall"));
}

TEST_F(ToiletBowl, TheMagicFormTakesItsScaleAndMassFromThePreparedObject) {
  struct Case {
    std::string_view fields;
    float scale, mass;  // of a 3 kg crate
  };
  // Without a target mass, the results fit the mass times twice the scale: 3 x 2 x 5 = 30 and 3 x
  // 2 x 2 = 12. A given targetMass of 7 replaces that product, and retainMass keeps the 3 kg
  // although the crate still grows to 5.
  for (const auto& [fields, scale, mass] :
       {Case{"{}", 5, 30}, Case{R"({"targetScale": 2})", 2, 12}, Case{R"({"targetScale": 2, "targetMass": 7})", 2, 7},
        Case{R"({"retainMass": true})", 5, 3}}) {
    const auto crate = Crate(30, 3, fields);  // beside the bowl
    Flushed(crate)->OnFlush();
    RunSeconds(1.1);
    EXPECT_NEAR(crate->Owner()->LocalScale().x, scale, 1e-4f) << fields;
    EXPECT_NEAR(crate->Mass(), mass, 1e-3f) << fields;
    // The next crate is spawned at the same place, so this one has to go first.
    Destroy(crate->Owner());
  }
}

TEST_F(ToiletBowl, HeldJointedAndBodilessThingsStayInTheBowl) {
  // Without gravity the jointed body stays at y 0.5, in the middle of the bowl, for the whole
  // second. It is refused because of its joint and not because it missed the trigger.
  const auto jointed = Spawn(R"({"position": [0, 0.5, 0], "components": {"RigidBody": {"useGravity": false},
      "BoxCollider": {"size": 0.3}, "FixedJoint": {}}})");
  // The box touches the trigger but has no RigidBody, so there is nothing the toilet could move or
  // make heavier.
  const auto bodiless = Spawn(R"({"position": [0.5, 0.5, 0], "components": {"BoxCollider": {"size": 0.3}}})");
  RunSeconds(1);
  EXPECT_FALSE(toilet->isFlushing);
  EXPECT_FALSE(jointed->Get<zvMysteryToiletObject>());
  EXPECT_FALSE(bodiless->Get<zvMysteryToiletObject>());
}

TEST_F(ToiletBowl, PreparedObjectsComeOutReplacedOrPassTheirFlushOn) {
  const auto receiver = Spawn(R"({"name": "receiver", "children": [{"name": "locked object"}],
      "components": {"zvMysteryToiletUnlockableObject": {"lockedObject": "./locked object"}}})");
  const auto locked = receiver->Find("locked object");
  // The receiver hides its locked object when it starts, which needs a frame.
  RunFrames(1);
  EXPECT_FALSE(locked->IsActiveSelf()) << "hidden until something passes through";

  const auto passer = Crate(30, 1, "{}");
  // With passTo set, the flush is handed to the receiver at once: the locked object appears
  // without any time passing, and the crate itself stays where it is.
  Flushed(passer)->passTo = receiver;
  Flushed(passer)->OnFlush();
  EXPECT_TRUE(locked->IsActiveSelf());
  RunSeconds(1.1);
  EXPECT_FALSE(AtThePipe(passer)) << "the receiver does its own pass-through";

  // Content is looked up below "templates" and without its extension, so this file is the
  // "test/duck" that replacePrefab names.
  WriteContent("templates/test/duck.json", R"({"name": "duck"})");
  const auto replaced = Crate(30, 1, R"({"replacePrefab": "test/duck"})");
  Flushed(replaced)->OnFlush();
  RunFrames(1);
  const auto duck = Find("duck_MysterySpawn");
  ASSERT_TRUE(duck);
  EXPECT_LT(Distance(duck->Position(), kPipe), 1e-3f);
  // The reference turns false once its object is destroyed, so the crate can be tested without
  // being kept alive by the test.
  EXPECT_FALSE(replaced) << "the original is gone";

  // A child flushes its root; a chain that loops ends without fault.
  const auto root = Crate(30, 1, "{}");
  // This object has no parent in the scene; parentMystery alone links it to the root, and its
  // flush goes up along that link.
  const auto child = Spawn(R"({"components": {"zvMysteryToiletObject": {}}})")->Get<zvMysteryToiletObject>();
  child->parentMystery = Flushed(root);
  child->OnFlush();
  RunSeconds(1.1);
  EXPECT_TRUE(Flushed(root)->isMagic);
  // Now the root points to the child and the child to the root. The test passes if the flush
  // returns, so a walk up the parents has to end on such a ring.
  Flushed(root)->parentMystery = child;
  child->OnFlush();
}

TEST_F(ToiletBowl, SevenDeadPigsLaunchSixTinyPigsThenSteaksAndNoMoreThanTwentySteaks) {
  // The pig launcher loads its template from this path, so it must exist before the first launch.
  // The copies are named after the file and not after the "tiny" inside it. The marker component
  // is what CountNamed searches for.
  WriteContent("templates/frogs/prefabs/zvPigObjectTiny.json",
               R"({"name": "tiny", "components": {"zvMysteryToiletDetection": {}}})");
  WriteContent("templates/test/steak.json", R"({"name": "steak", "components": {"zvMysteryToiletDetection": {}}})");
  toilet->zombieSteak = Load<SceneObject>("test/steak");
  // Six launches make pigs and use up their number; the seventh makes a steak instead, which is
  // why one steak is already counted.
  for (int launch = 0; launch < 7; ++launch) toilet->LaunchTinyPig();
  RunFrames(1);
  EXPECT_EQ(toilet->createdPigs, 6);
  EXPECT_EQ(CountNamed("zvPigObjectTiny_mystery"), 6);
  EXPECT_EQ(toilet->steaksLaunched, 1);
  // With one steak out, 19 of these 25 calls still launch something and the last six do nothing.
  for (int launch = 0; launch < 25; ++launch) toilet->LaunchSteaks();
  RunFrames(1);
  EXPECT_EQ(toilet->steaksLaunched, 20);
  EXPECT_EQ(CountNamed("steaktoilet spawn"), 20);
}

TEST_F(ToiletBowl, OnlyASaveHoldingTheKeyShowsTheMysteryToilet) {
  for (const bool key : {false, true}) {
    // The key is saved before the toilets are spawned, because they choose which of the two to
    // show as they start.
    zvSaveDataManager::SetBoolean(key, zvSaveDataManager::KEYS, "magicplunger");
    const auto toilets = Spawn(R"({"children": [{"name": "big"}, {"name": "little"}],
        "components": {"zvMysteryToiletUnlock": {"mysteryToilet": "./big", "littleToilet": "./little"}}})");
    const auto big = toilets->Find("big");
    const auto little = toilets->Find("little");
    RunFrames(2);
    EXPECT_EQ(big->IsActiveSelf(), key);
    EXPECT_EQ(little->IsActiveSelf(), !key);
    Destroy(toilets);
  }
}

TEST_F(ToiletBowl, AGiftIsSpawnedByItsTypeAndASuperfanOnlyByASpawnIdWithinTheList) {
  WriteContent("templates/test/gift.json", R"({"name": "gift", "components": {"zvMysteryToiletDetection": {}}})");
  const auto spawner = Spawn(R"({"components": {"zvMysteryGiftSpawner": {
      "frogTypeSpawns": [{"frogType": "MIME", "prefab": "test/gift", "amount": 3}, {"frogType": "SUPERFAN"}],
      "gunSpawns": ["test/gift"]}}})")
                           ->Get<zvMysteryGiftSpawner>();
  // There is no record for this type in frogTypeSpawns, so nothing is spawned and the call still
  // returns normally.
  spawner->SpawnGift(zvNPCFrogType::POLICE);
  // The list gunSpawns has one entry, so 0 is its last valid index and 1 is refused.
  spawner->SpawnGift(zvNPCFrogType::SUPERFAN, 1);
  RunFrames(1);
  EXPECT_EQ(CountNamed("gift_MysterySpawn"), 0) << "no record, and a spawn id past the list";
  // Three copies come from the amount in this record, and the superfan's id 0 adds one from
  // gunSpawns: 3 + 1 = 4.
  spawner->SpawnGift(zvNPCFrogType::MIME);
  spawner->SpawnGift(zvNPCFrogType::SUPERFAN, 0);
  RunFrames(1);
  EXPECT_EQ(CountNamed("gift_MysterySpawn"), 4);
}

// The player's frog.

class ToiletBowlFrog : public ToiletBowl {
 protected:
  void SetUp() override {
    ToiletBowl::SetUp();
    // The frog stands where it is made, in the bowl: the test hands the toilet its limb instead of the bowl.
    World::Get().FindByName("bowl")->Get<Collider>()->SetEnabled(false);
    frog = AddFrog(AddPlayer(1));
    RunSteps(2);
  }
  /// The frog's root limb, the one body of it without a joint, as the bowl sees it.
  Ref<Collider> RootLimb() const {
    // The root limb can be missing, so the test asserts that this is not null before handing it to
    // the toilet.
    const auto root = frog->ragdollController()->rootLimb;
    return root ? root->Owner()->Get<Collider>() : nullptr;
  }
  Ref<zvFrogData> frog;
};

TEST_F(ToiletBowlFrog, AFrogGoesLimpFirstThenThroughAndIsThrownOutWithoutAPlacement) {
  ASSERT_TRUE(RootLimb());
  // Entering takes two calls: the first turns the walking frog into a ragdoll and leaves it in
  // place, and the one after a step moves it to the pipe.
  toilet->ProcessEntry(RootLimb());
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::RAGDOLL);
  EXPECT_FALSE(AtThePipe(frog->ragdollController()->rootLimb->Get<RigidBody>()));
  RunSteps(1);
  toilet->ProcessEntry(RootLimb());
  const auto body = frog->ragdollController()->rootLimb->Get<RigidBody>();
  EXPECT_LT(Distance(body->Position(), kPipe), 1) << "through to the pipe";
  EXPECT_FALSE(toilet->isFlushing) << "without a placement a frog starts no flush";
  RunSteps(2);
  RunSeconds(0.5);
  EXPECT_GT(body->Position().x, kPipe.x + 0.05f) << "nudged along the bowl's throw, here toward +x";
}

TEST_F(ToiletBowlFrog, TheToiletSwapsThePacksAndAFrogThatMayNotWearTheOtherKeepsItsOwn) {
  struct Case {
    std::string_view wearing, unlocked;  // the other pack is unlocked only when named
    bool jet, balloon;                   // worn after
  };
  for (const auto& [wearing, unlocked, jet, balloon] :
       {Case{"balloon", "jet", true, false}, Case{"jet", "balloon", false, true}, Case{"balloon", "", false, true},
        Case{"jet", "", true, false}}) {
    const auto fresh = AddFrog(AddPlayer(2));
    RunSteps(2);
    // The accessories of all users are emptied first. Otherwise the first case, which unlocks both
    // packs, would let the third case swap although nothing but the balloon is meant to be
    // unlocked there.
    for (int user = 0; user <= zvCostumeManager::kLastPlayerNum; ++user) {
      zvSaveDataManager::SetArrayList(Value::MakeArray(), zvSaveDataManager::COSTUME, "accessories", user);
    }
    // The pack worn is unlocked in all four cases; the other one just where the case names it, and
    // that alone decides whether a swap is possible.
    zvCostumeManager::UnlockAccessory(wearing == "jet" ? "bobajetpac" : "balloonjetpac", 2);
    if (!unlocked.empty()) zvCostumeManager::UnlockAccessory(unlocked == "jet" ? "bobajetpac" : "balloonjetpac", 2);
    wearing == "jet" ? fresh->AddJetPack() : fresh->AddBalloonPack();
    ASSERT_TRUE(wearing == "jet" ? fresh->HasJetPack() : fresh->HasBalloonPack()) << wearing;
    // The frog is made limp beforehand, so a single ProcessEntry takes it through.
    fresh->GoLimp();
    RunSteps(1);
    toilet->ProcessEntry(fresh->ragdollController()->rootLimb->Get<Collider>());
    RunFrames(1);
    EXPECT_EQ(fresh->HasJetPack(), jet) << wearing << " with " << unlocked << " unlocked";
    EXPECT_EQ(fresh->HasBalloonPack(), balloon) << wearing << " with " << unlocked << " unlocked";
    Destroy(fresh->Owner());
    RunSeconds(0.6);
  }
}

}  // namespace
}  // namespace game
