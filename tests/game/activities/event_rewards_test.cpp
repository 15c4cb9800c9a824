/*
 * Sends reward messages to receiver objects and checks what reaches the saved costume lists.
 * Receiver spawns one component beside a ScoreBoardListener, a test sends it a message by name,
 * and the outcome is read per player with Saved and Holds or from the listener's count. Saved
 * unlocks outlast the receiver that made them, so within a test the order of cases matters.
 */
#include "game/activities/rewards/event_rewards.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/frog_test.h"

namespace game {
namespace {

using namespace zvActivities;

/// Counts the score board's message that the drone course's receiver sends to its own object.
class ScoreBoardListener : public Component {
  ZV_TYPE(ScoreBoardListener, Component);

 public:
  int shown = 0;

  void JSViewScoreBoard() { ++shown; }
};
// The description makes the type known by name to the JSON in Receiver, and the method to messages
// sent by name.
ZV_DESCRIBE(ScoreBoardListener, "test") { ZV_OPERATIONS(JSViewScoreBoard); }

/// The receivers, in a scene whose frog registry yields no frog for any player number.
class EventRewards : public FrogTest {
 protected:
  // A player without a saved list gets an empty array, so that Count gives 0 and Holds finds
  // nothing.
  static Value Saved(std::string_view list, int playerNum) {
    return zvSaveDataManager::GetArrayList(zvSaveDataManager::COSTUME, std::string(list), playerNum,
                                           Value::MakeArray());
  }
  static bool Holds(const Value& list, std::string_view id) {
    for (int i = 0; i < list.Count(); ++i) {
      if (list[i].AsText() == id) return true;
    }
    return false;
  }
  // Doubled braces come out as single ones, and the one plain pair takes the component:
  // "zvNotifyGinger" becomes the key "zvActivities.zvNotifyGinger".
  Ref<SceneObject> Receiver(std::string_view component) {
    return Spawn(fmt::format(
        R"({{"name": "receiver", "components": {{"zvActivities.{}": {{}}, "ScoreBoardListener": {{}}}}}})", component));
  }
};

TEST_F(EventRewards, EachNamedMessageReachesItsReceiverAndOnlyGingerUnlocksWithoutAFrog) {
  struct Case {
    std::string_view component, message, outfit;
    // What player 4's list must show; players 1 to 3 must gain nothing in any case.
    bool unlocksForPlayerFour;
  };
  const Case cases[] = {
      {"zvNotifyGinger", "NotifyGinger", "gingerbreadman", true},
      {"zvXmasNotification", "NotifyGrinch", "grinch", false},
      {"zvXmasNotification", "NotifyCatInTheHat", "cat", false},
  };
  for (const Case& c : cases) {
    const auto receiver = Receiver(c.component);
    receiver->Send(c.message, {}, IfUnheard::Ignore);
    receiver->Send(c.message, {}, IfUnheard::Ignore);  // the crowd tells it again and again
    EXPECT_EQ(Holds(Saved("outfits", 4), c.outfit), c.unlocksForPlayerFour) << c.message;
    for (int playerNum = 1; playerNum <= 3; ++playerNum) EXPECT_FALSE(Holds(Saved("outfits", playerNum), c.outfit));
  }
  // Six messages were sent, two of them for the gingerbread outfit, yet the list holds a single
  // entry.
  EXPECT_EQ(Saved("outfits", 4).Count(), 1) << "an unlock is made once";
}

TEST_F(EventRewards, TheHatAndTheAlligatorAskForUnlocksThatChangeNoSavedList) {
  Receiver("zvUnlockAlligatorHat")->Send("NotifyAlligator", {}, IfUnheard::Ignore);
  const auto hat = Receiver("zvCollectPilothat");
  // The hat is activated directly for player 1, who has no frog in this scene; it still switches
  // itself off.
  hat->Get<zvCollectPilothat>()->ActivateHat(1);
  EXPECT_FALSE(hat->IsActive()) << "the touched hat is gone";
  for (int playerNum = 0; playerNum <= 4; ++playerNum) EXPECT_EQ(Saved("accessories", playerNum).Count(), 0);
}

TEST_F(EventRewards, TheDroneCourseGivesThePilotHatOnceOrShowsTheBoardToItsOwners) {
  struct Case {
    bool hatOwned;
    int boards;
  };
  // The case without the hat has to run first, because the unlock made for the second case stays
  // in the saved data.
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    // One owner, here player 3, is enough for the board to be shown.
    if (c.hatOwned) zvCostumeManager::UnlockAccessory("pilothat", 3);
    // Each case needs a new receiver, since isComplete stays set on the old one and would swallow
    // the message.
    const auto receiver = Receiver("zvHelicopterChallengeNotification");
    const auto challenge = receiver->Get<zvHelicopterChallengeNotification>();
    receiver->Send("ChallengeCompleteHelicopter", {}, IfUnheard::Ignore);
    EXPECT_TRUE(challenge->isComplete);
    receiver->Send("ChallengeCompleteHelicopter", {}, IfUnheard::Ignore);
    EXPECT_EQ(receiver->Get<ScoreBoardListener>()->shown, c.boards) << c.hatOwned << ": the second call does nothing";
  }
}

TEST_F(EventRewards, TheWallOfAcesStaysOnlyForThoseWhoOwnThePilotHat) {
  const auto bare = Spawn(R"({"name": "aces", "components": {"zvActivities.zvHelicopterDetection": {}}})");
  // The detector makes its check once it runs, so it gets a frame before its object is looked at.
  RunFrames(1);
  EXPECT_FALSE(bare->IsActive());
  zvCostumeManager::UnlockAccessory("pilothat", 0);
  // A second object is spawned after the unlock, because the first has already switched itself
  // off.
  const auto owned = Spawn(R"({"name": "aces", "components": {"zvActivities.zvHelicopterDetection": {}}})");
  RunFrames(1);
  EXPECT_TRUE(owned->IsActive());
}

}  // namespace
}  // namespace game
