/*
 * Tests collectables that pay into saved counters, and a floor pad that reveals crates when a
 * player's limb lands on it. SetCollected and SetDisposed write to the save data, so its manager
 * has to be spawned and activated before a collectable is used. The pad and the crate spawner
 * refer to each other: a press makes the spawner show or make crates, and the pad springs back
 * once none are left. A phone alert trigger with no avatar detection is checked at the end.
 */
#include "game/props/carried/switch_pad.h"

#include "engine/physics/rigid_body.h"
#include "game/core/scenes/scene_loading.h"
#include "game/props/carried/collectable.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carried/interaction_triggers.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using zvInteraction::zvCollectable;
using zvInteraction::zvCollectableType;
using zvInteraction::zvOSNotifcationTrigger;
using zvInteraction::zvSpawnBySwitch;
using zvInteraction::zvSwitchPadDetection;

/// A scene with the saves.
class FrogCollectables : public EngineTest {
 protected:
  // The order matters: the manager is spawned and given a frame before GetInstance is used, and
  // only then is the save data activated.
  void SetUp() override {
    Spawn(R"({"template": "managers/saves"})");
    RunFrames(1);
    zvSaveDataManager::GetInstance()->ActivateSaveData();
  }

  static int Saved(zvSaveDataManager::Name profile, zvSaveDataManager::Name key) {
    return zvSaveDataManager::GetInteger(profile, key, 0, 0);
  }
};

TEST_F(FrogCollectables, CollectingAndDisposingPayIntoTheirCounters) {
  struct Case {
    std::string_view name;
    zvCollectableType type;
    int award;
    bool dispose;
    zvSaveDataManager::Name profile;  ///< Where the score and the counter change.
    std::string_view counter;
    int score;  ///< The change of "SCPPoints".
    int count;  ///< The change of `counter`.
  };
  // Fuel pays into CURRENCY and the other types here into SCP. With an award of 0 the counter
  // stays put as well, so the "no award" cat is not counted.
  const std::array cases{
      Case{"rubbish", zvCollectableType::RUBBISH, 10, false, zvSaveDataManager::SCP, "rubbishDeposited", 10, 1},
      Case{"fuel", zvCollectableType::FUEL, 10, false, zvSaveDataManager::CURRENCY, "rocketfuel", 10, 1},
      Case{"a trophy counts nothing", zvCollectableType::TROPHY, 10, false, zvSaveDataManager::SCP, "trophiesDeposited",
           10, 0},
      Case{"no award", zvCollectableType::CAT, 0, false, zvSaveDataManager::SCP, "catsDeposited", 0, 0},
      Case{"a disposed cat", zvCollectableType::CAT, 10, true, zvSaveDataManager::SCP, "catsDeposited", -10, -1},
      // Fuel has no disposal counter of its own.
      Case{"disposed fuel", zvCollectableType::FUEL, 10, true, zvSaveDataManager::SCP, "rubbishDeposited", -10, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from 50 leaves room to go down: a disposed cat takes the score to 40 and its
    // counter to 49.
    zvSaveDataManager::SetInteger(50, c.profile, "SCPPoints");
    zvSaveDataManager::SetInteger(50, c.profile, c.counter);
    // Read back before the collectable acts, so the checks below compare changes and not totals.
    const int score = Saved(c.profile, "SCPPoints");
    const int count = Saved(c.profile, c.counter);
    const auto collectable = SceneObject::Create("thing")->Add<zvCollectable>();
    collectable->collectableType = c.type;
    // Award and penalty get the same value, so one column of the table serves both collecting and
    // disposing.
    collectable->awardValue = collectable->penaltyValue = c.award;
    ASSERT_TRUE(collectable->CanCollect());
    c.dispose ? collectable->SetDisposed() : collectable->SetCollected();
    EXPECT_FALSE(collectable->CanCollect());
    EXPECT_EQ(Saved(c.profile, "SCPPoints") - score, c.score);
    EXPECT_EQ(Saved(c.profile, c.counter) - count, c.count);

    // Once collected, nothing more.
    collectable->SetCollected();
    collectable->SetDisposed();
    EXPECT_EQ(Saved(c.profile, "SCPPoints") - score, c.score);
    EXPECT_EQ(Saved(c.profile, c.counter) - count, c.count);
  }
}

TEST_F(FrogCollectables, EachHasItsOwnIdAndRemovalDestroysItsParent) {
  const auto crate = SceneObject::Create("crate");
  const auto first = SceneObject::Create("first", crate)->Add<zvCollectable>();
  const auto second = SceneObject::Create("second")->Add<zvCollectable>();
  // The ids are consecutive because no other collectable is made between these two.
  EXPECT_EQ(second->GetUniqueId(), first->GetUniqueId() + 1);
  RunFrames(1);
  EXPECT_EQ(first->Owner()->Tag(), "Special");
  first->parentGameObject = crate;
  // This collectable is a child of the crate and goes with it, so `first` must not be used after
  // the next frame.
  first->RemoveCollectable();
  RunFrames(1);
  EXPECT_FALSE(crate);
  EXPECT_TRUE(second);
}

/// A pad that a player's limb steps on, and a container of crates that it reveals.
class SwitchPads : public EngineTest {
 protected:
  void SetUp() override {
    // Has to exist before the room is spawned, because the room uses it both for the placed crates
    // and in usedPrefabs.
    WriteContent("templates/test_crate.json", R"({"components": {"RigidBody": {}, "BoxCollider": {}}})");
    // The paths are relative to each object, so the pad reaches the spawner by "../crates" and the
    // spawner finds the pad by "../pad". The two placed crates end up at x 5 and 7.
    const auto room = Spawn(R"({"name": "room", "children": [
      {"name": "pad", "position": [0, 0.1, 0], "components": {"BoxCollider": {"isTrigger": true, "size": [1, 0.2, 1]},
        "zvSwitchPadDetection": {"movableComponent": "./top", "switchTargets": ["../crates"]}},
        "children": [{"name": "top"}]},
      {"name": "crates", "position": [5, 0, 0], "components": {"zvSpawnBySwitch": {"container": "./box",
        "usedPrefabs": ["test_crate"], "switchController": "../pad"}},
        "children": [{"name": "box", "children": [
          {"template": "test_crate", "position": [0, 0.5, 0]}, {"template": "test_crate", "position": [2, 0.5, 0]}]}]}
    ]})");
    RunFrames(1);
    pad = room->Find("pad")->Get<zvSwitchPadDetection>();
    spawner = room->Find("crates")->Get<zvSpawnBySwitch>();
    box = room->Find("crates/box");
  }

  /// A kinematic limb with `tag`, put onto the pad.
  Ref<SceneObject> StepOn(std::string_view tag) {
    // Being kinematic, the limb stays where it is put and neither falls nor gets pushed off the
    // pad.
    const auto limb = Spawn(fmt::format(R"({{"name": "limb", "tag": "{}", "position": [0, 3, 0], "components":
        {{"RigidBody": {{"isKinematic": true}}, "SphereCollider": {{"radius": 0.2}}}}}})",
                                        tag));
    // A step well above the pad first, so that the move down is a fresh contact. At y 0.2 with a
    // radius of 0.2 the limb spans 0 to 0.4 and overlaps the pad's volume, which spans 0 to 0.2.
    RunSteps(1);
    limb->SetPosition({0, 0.2f, 0});
    RunSteps(2);
    return limb;
  }

  Ref<zvSwitchPadDetection> pad;
  Ref<zvSpawnBySwitch> spawner;
  Ref<SceneObject> box;
};

TEST_F(SwitchPads, APlayerSinksThePadWhichRevealsTheCratesAndSpringsBackOnceTheyAreGone) {
  EXPECT_FALSE(box->IsActiveSelf()) << "hidden until the pad is pressed";
  const float rest = pad->movableComponent->Position().y;
  // The limb is destroyed straight away, so the pad is empty for the next one. The pad does not
  // need the limb to stay on it to remain pressed.
  Destroy(StepOn("NPCLimb"));
  EXPECT_FALSE(pad->switchActivated) << "only a player's frog presses it";

  // Taken before the limb lands, so the time measured from here is slightly longer than the pad's
  // own.
  const float pressedAt = Clock::Now();
  Destroy(StepOn("PlayerLimb"));
  EXPECT_TRUE(pad->switchActivated);
  EXPECT_NEAR(pad->movableComponent->Position().y, rest - 0.18f, 1e-4f);
  EXPECT_TRUE(box->IsActiveSelf());
  EXPECT_EQ(box->ChildCount(), 2) << "the first press shows what was placed";
  pad->ActivateSwitch();
  EXPECT_NEAR(pad->movableComponent->Position().y, rest - 0.18f, 1e-4f) << "a second press moves nothing";

  // Keeps the second crate within reach after the first is destroyed, for the check that it stays
  // broken.
  const auto crates = box->Children();
  Destroy(crates[0]);
  // One crate is destroyed and the other only switched off, because both have to count as gone
  // before the pad springs back.
  crates[1]->SetActive(false);  // as a broken crate is
  RunFrames(1);
  EXPECT_TRUE(pad->switchActivated) << "not within 2 s of the press";
  // The pad has to be up again here, since the next press would otherwise do nothing.
  ASSERT_TRUE(RunUntil([&] { return !pad->switchActivated; }));
  EXPECT_GE(Clock::Now() - pressedAt, 2);
  EXPECT_NEAR(pad->movableComponent->Position().y, rest, 1e-4f);

  Destroy(StepOn("PlayerLimb"));
  // The broken crate is still a child, and two new ones join it: 1 + 2 = 3.
  ASSERT_EQ(box->ChildCount(), 3) << "the next press makes new ones";
  EXPECT_FALSE(crates[1]->IsActiveSelf()) << "the broken one stays broken";
  // The new crates follow the broken one in the list and stand where the placed ones were, at x 5
  // and 7.
  EXPECT_NEAR(box->Child(1)->Position().x, 5, 1e-4f);
  EXPECT_NEAR(box->Child(2)->Position().x, 7, 1e-4f);
}

TEST_F(SwitchPads, APhoneAlertTriggerWithoutAnAvatarDetectionStaysOff) {
  Spawn(R"({"template": "managers/scene_loading"})");
  const auto trigger = SceneObject::Create("alert")->Add<zvOSNotifcationTrigger>();
  // Set to true by hand, so that finding it false at the end proves the trigger switched itself
  // off.
  trigger->triggerActive = true;
  // The trigger is checked only after loading has ended and one more frame has run, by which time
  // it has set itself up.
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
  RunFrames(1);
  EXPECT_TRUE(trigger->inited);
  EXPECT_FALSE(trigger->triggerActive);
}

}  // namespace
}  // namespace game
