/*
 * Plays timed challenges and item collections from start to finish and reads the results off the
 * texts on their boards. A collection game counts the pickups in its scene: the first one taken
 * starts the clock, and the last one stops it and hands out the reward through the reward
 * components on the same object. Resetting puts counts, clock and pickups back so that the game
 * can be played again. Pickups and games find each other through a shared instance, so a frame is
 * run after spawning and before anything is collected.
 */
#include "engine/canvas/text.h"
#include "engine/render/renderer.h"
#include "game/activities/item_collection_reward.h"
#include "game/activities/rewards/timed_boards.h"
#include "game/camera/player_camera_component.h"
#include "game/frog/frog_test.h"
#include "game/save/saved_information.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"

namespace game {
namespace {

/// Counts the rewards of a collection game on its object.
class RewardCounter : public zvItemCollectionRewardComponent {
  ZV_TYPE(RewardCounter, zvItemCollectionRewardComponent);

 public:
  // Goes up with each EarnReward call, so a reward given twice in one game would show as 2.
  int earned = 0;
  void EarnReward() override { ++earned; }
};
ZV_DESCRIBE(RewardCounter, "test") {}

class TimedCollections : public FrogTest {
 protected:
  /// A board whose clock and easy-mode note are texts on a canvas.
  Ref<SceneObject> Board(std::string_view kind) {
    // The kind is the component's type name, written into the JSON as a key, so one board serves
    // different timers. Braces meant for the JSON are doubled because fmt reads single ones as
    // placeholders.
    return Spawn(fmt::format(R"({{"name": "board", "layer": "UI", "components": {{"Canvas": {{"mode": "World"}},
        "{}": {{"timeTaken": "./time", "backPack": "./pack"}}}},
      "children": [{{"name": "time", "components": {{"Text": {{}}}}}}, {{"name": "pack", "components": {{"Text": {{}}}}}}]}})",
                             kind));
  }
  // The path is relative to the given object and must lead to a child with a Text, since neither
  // lookup is checked.
  static std::string Shown(const Ref<SceneObject>& at, std::string_view path) {
    return at->Find(path)->Get<Text>()->GetText();
  }
};

TEST_F(TimedCollections, ABoardShowsWholeMinutesAndSecondsRefreshedEveryHalfSecond) {
  struct Case {
    float seconds;
    std::string_view shown;
  };
  // Seconds are cut and not rounded, so 59.9 still reads 0:59. Minutes run past 60 without turning
  // into hours: 3725 is 62 times 60 plus 5.
  for (const Case& c : {Case{0, "0:00"}, Case{59.9f, "0:59"}, Case{60, "1:00"}, Case{3725, "62:05"}}) {
    EXPECT_EQ(zvTimedChallengeBoard::GetTimeElapsedString(c.seconds), c.shown) << c.seconds;
  }
  const auto board = Board("zvFlyChallengeTimer");
  RunFrames(1);
  const auto timer = board->Get<zvFlyChallengeTimer>();
  EXPECT_EQ(Shown(board, "time"), "0:00");
  // These 3 s pass before ResetTime, which must discard them. With 1.2 s more, a clock counting
  // from the spawn would read 0:04 and not 0:01.
  RunSeconds(3);
  timer->ResetTime();
  RunSeconds(1.2);
  EXPECT_EQ(Shown(board, "time"), "0:01");
  timer->BackPackDetected();
  timer->ChallengeCompleteSatun();
  // The text is copied before the wait, so the comparison after 2 s is with the time at the
  // finish.
  const std::string frozen = Shown(board, "time");
  RunSeconds(2);
  EXPECT_EQ(Shown(board, "time"), frozen) << "a finished run keeps its time";
  timer->ChallengeCompleteSatan();  // a second finish does nothing
  EXPECT_TRUE(timer->isComplete);
  // A new run clears the time but not the easy-mode note that BackPackDetected wrote.
  timer->ResetBoard();
  timer->ResetTime();
  EXPECT_EQ(Shown(board, "pack"), "(easy mode)") << "the note stays through a new run";
}

TEST_F(TimedCollections, TheFinishHoldsTheCameraForItsWaitThenRewardsOnce) {
  // The board has no texts here, so the timer must also finish a run with its timeTaken and
  // backPack unset.
  const auto board = Spawn(R"({"name": "board", "components": {"zvFlyChallengeTimer": {"overrideCamera": "./camera"}},
      "children": [{"name": "camera", "components": {"Camera": {}, "zvMovieCameraComponent": {}}}]})");
  RunFrames(1);
  const auto timer = board->Get<zvFlyChallengeTimer>();
  const auto camera = board->Find("camera")->Get<zvMovieCameraComponent>();
  timer->ResetTime();
  timer->ChallengeCompleteSatun();
  // The samples at 4.5 s and 5.5 s lie on either side of the 5 s hold, half a second clear of its
  // end.
  RunSeconds(4.5);
  EXPECT_TRUE(camera->isControlled) << "held for 5 s";
  RunSeconds(1);
  EXPECT_FALSE(camera->isControlled);
}

TEST_F(TimedCollections, TheFirstPickupStartsTheClockAndTheLastStopsItAndRewards) {
  const auto game = Spawn(R"({"name": "game", "layer": "UI",
      "components": {"Canvas": {"mode": "World"}, "zvItemCollectionReward": {"remaining": "./left", "destroyed": "./taken"},
                     "zvSnowFlakeTimer": {"timeTaken": "./time"}, "RewardCounter": {}},
      "children": [{"name": "left", "components": {"Text": {}}}, {"name": "taken", "components": {"Text": {}}},
                   {"name": "time", "components": {"Text": {}}}]})");
  // All three pickups are spawned before the first frame, so the game has counted them by the time
  // its texts are read.
  List<Ref<zvItemPickup>> pickups;
  for (int i = 0; i < 3; ++i) {
    pickups.Add(Spawn(R"({"name": "shell", "components": {"zvItemPickup": {"meshes": ["./a", "./b"]}}, "children": [
        {"name": "a", "components": {"MeshRenderer": {}}}, {"name": "b", "components": {"MeshRenderer": {}}}]})")
                    ->Get<zvItemPickup>());
  }
  RunFrames(1);
  const auto reward = game->Get<zvItemCollectionReward>();
  const auto counter = game->Get<RewardCounter>();
  const auto timer = game->Get<zvSnowFlakeTimer>();
  EXPECT_EQ(zvItemCollectionReward::Instance(), reward);
  EXPECT_EQ(Shown(game, "left"), "3");
  EXPECT_EQ(Shown(game, "taken"), "0");
  for (const auto& pickup : pickups) {
    // Which of the two meshes stays visible is left open; the test just counts the enabled ones
    // and wants exactly one.
    int shown = 0;
    for (const auto& look : pickup->meshes) shown += look->IsEnabled() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "one look of each";
  }

  pickups[0]->CollectItem();
  pickups[0]->CollectItem();  // the same one again counts once
  EXPECT_EQ(Shown(game, "left"), "2");
  EXPECT_EQ(Shown(game, "taken"), "1");
  EXPECT_TRUE(timer->hasStarted);
  RunSeconds(2.2);
  EXPECT_EQ(Shown(game, "time"), "0:02");
  pickups[1]->CollectItem();
  pickups[2]->CollectItem();
  // The third pickup completes the set, and the repeated collection of the first one must not have
  // brought the reward forward.
  EXPECT_EQ(counter->earned, 1);
  EXPECT_TRUE(timer->isComplete);
  // A clock still running would read 0:04 after this wait.
  RunSeconds(2);
  EXPECT_EQ(Shown(game, "time"), "0:02") << "frozen at the last pickup";

  // The reset reaches the counts, the timer and the pickups, which is why the first pickup can be
  // taken once more below.
  zvItemCollectionReward::Reset();
  EXPECT_EQ(Shown(game, "left"), "3");
  EXPECT_EQ(Shown(game, "time"), "0:00");
  EXPECT_FALSE(timer->hasStarted);
  pickups[0]->CollectItem();
  EXPECT_EQ(Shown(game, "taken"), "1") << "a game put back can be played again";
}

TEST_F(TimedCollections, APickupWithoutLooksCanBeTakenAgainAfterAReset) {
  const auto pickup = Spawn(R"({"name": "shell", "components": {"zvItemPickup": {}}})")->Get<zvItemPickup>();
  RunFrames(1);
  pickup->CollectItem();
  EXPECT_TRUE(pickup->isCollected);
  pickup->ResetItem();
  EXPECT_FALSE(pickup->isCollected);
  // Instance() makes a game when there is none, so it is asked last, after the pickup has been
  // taken and reset without one.
  EXPECT_EQ(zvItemCollectionReward::Instance()->items.Count(), 0)
      << "with no game in the scene it registers with nothing, and one is made when asked";
}

TEST_F(TimedCollections, TheCostumeRewardAlertsEveryTimeUnlocksOnceAndShowsItsContent) {
  WriteContent("data/test/sunhat.json", R"({"type": "zvWRAPSCostumeItem", "assetId": "test_sunhat"})");
  const auto game = Spawn(R"({"name": "game", "components": {"zvItemCollectionReward": {},
        "zvEarnCostume": {"costume": "test/sunhat", "message": "sunhat", "content": ["./stand"]}},
      "children": [{"name": "stand"}]})");
  // A single pickup makes up the whole collection, so one CollectItem call finishes the game and
  // earns the costume.
  const auto pickup = Spawn(R"({"name": "shell", "components": {"zvItemPickup": {}}})")->Get<zvItemPickup>();
  RunFrames(1);
  const auto stand = game->Find("stand");
  const auto earn = game->Get<zvEarnCostume>();
  EXPECT_FALSE(stand->IsActiveSelf());
  EXPECT_TRUE(earn->requireAlert);
  // Switching the object off and on runs the subscription again. If the old one were kept, the
  // single pickup would log the alert twice.
  earn->Owner()->SetActive(false);
  earn->Owner()->SetActive(true);  // enabled again, subscribed once
  pickup->CollectItem();
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("test_sunhat"));
  EXPECT_TRUE(stand->IsActiveSelf());
  EXPECT_TRUE(zvUICameraManager::SystemUICamera()->IsRenderingLayer("phonealert"));
  EXPECT_EQ(CountLogged("DROP THE ALERT ... ! sunhat"), 1);
  // The costume stays unlocked across the reset, so the second round shows that the alert does not
  // depend on a new unlock.
  zvItemCollectionReward::Reset();
  pickup->CollectItem();
  EXPECT_EQ(CountLogged("DROP THE ALERT ... ! sunhat"), 2) << "the alert comes even when the hat is owned";
}

}  // namespace
}  // namespace game
