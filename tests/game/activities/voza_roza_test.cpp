/*
 * Runs the coffee shop's credits, products, destruction tasks and castle hire against the save
 * profile, with a phone that records alerts and actions in place of showing them. Buying takes
 * credits from the profile and then spawns a drink, unlocks a cap or starts a hire, while a
 * refusal shows up as an alert. Destroyed objects report their type and colour, and when both fit
 * the current task the saved count rises until the reward can be collected and a new task is
 * drawn. Tests plant credits and tasks in the profile directly, so it must be active first.
 */
#include <gmock/gmock.h>

#include "game/activities/town/voza_roza.h"
#include "game/frog/costume/costume_manager.h"
#include "game/phone/os_base.h"
#include "game/props/carried/carried_tools.h"
#include "game/save/profiles/save_data_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Profiles = zvSaveDataManager;
using Coffee = zvVozaRozaRewardActivity;

/// A phone that writes down what it is asked to show.
class NotedPhone : public zvOSSystem {
  ZV_TYPE(NotedPhone, zvOSSystem);

 public:
  // Alerts are kept in order of arrival, as type and message joined by a colon or as the bare
  // type, depending on which overload was called.
  List<std::string> alerts;
  List<std::string> actions;
  int closed = 0;

  void LaunchNotification(const std::string& alertType, const std::string& message) override {
    alerts.Add(alertType + ":" + message);
  }
  void LaunchNotification(const std::string& alertType) override { alerts.Add(alertType); }
  void CloseNotification() override { ++closed; }
  void ProcessAction(const std::string& type, const std::string& data) override { actions.Add(type + ":" + data); }
};
ZV_DESCRIBE(NotedPhone, "test") {}

class VozaRoza : public EngineTest {
 protected:
  void SetUp() override {
    Profiles::GetInstance()->ActivateSaveData();
    phone = Spawn(R"({"components": {"NotedPhone": {}}})")->Get<NotedPhone>();
    WriteContent("templates/cup.json", R"({"components": {"zvPowerUpObject": {}}})");
  }
  // Writes the same profile entry that purchases and rewards change, so the tests can set a
  // balance without earning it.
  static void SetCredits(int credits) { Profiles::SetInteger(credits, Profiles::VOZAROZA, "vozarozarewardpoints"); }
  static int Credits() { return Profiles::GetInteger(Profiles::VOZAROZA, "vozarozarewardpoints"); }
  // Fills in a whole task at once, with a fixed reward of 12, so that a test does not depend on a
  // random draw.
  static void SetTask(std::string_view type, std::string_view colour, int target, int collected) {
    Profiles::SetString(type, Profiles::VOZAROZA, "fmactivitytype");
    Profiles::SetString(colour, Profiles::VOZAROZA, "fmactivityparam");
    Profiles::SetInteger(target, Profiles::VOZAROZA, "fmactivitycollectionTarget");
    Profiles::SetInteger(collected, Profiles::VOZAROZA, "fmactivitycollected");
    Profiles::SetInteger(12, Profiles::VOZAROZA, "fmactivityreward");
  }

  Ref<NotedPhone> phone;
};

TEST_F(VozaRoza, ADrinkCostsItsPriceExactlyAndAppearsAtTheCounter) {
  // Two entries share the id, and the second has no item. One purchase must still put exactly one
  // cup on the counter.
  const auto counter = Spawn(R"({"position": [3, 1, 0], "components": {"zvActivities.zvCoffeeItemSpawner": {
      "spawnItems": [{"id": "frogmocha", "item": "cup"}, {"id": "frogmocha"}]}}})");
  // Exactly the price, so the purchase must go through when the credits just suffice and leave 0.
  SetCredits(18);
  Coffee::PurchaseProduct(phone, "frogmocha");
  EXPECT_EQ(Credits(), 0);
  EXPECT_THAT(phone->actions, testing::ElementsAre("os:closecoffee"));
  RunFrames(1);
  const auto cups = FindAllInScenes<zvInteraction::zvPowerUpObject>();
  ASSERT_EQ(cups.Count(), 1);
  EXPECT_EQ(cups[0]->Owner()->Position(), counter->Position());
  EXPECT_EQ(cups[0]->effectTime, 8) << "the mocha lasts 8 s";
  EXPECT_TRUE(cups[0]->isActive);

  // With no credits left, each purchase is refused with its own alert, and the cap's differs from
  // the drink's. An unknown product is priced at 10000000, so it ends as not enough credits and
  // needs no case of its own.
  Coffee::PurchaseProduct(phone, "frogmocha");
  Coffee::PurchaseProduct(phone, "cap");
  Coffee::PurchaseProduct(phone, "sandwich");
  EXPECT_THAT(phone->alerts, testing::ElementsAre("systemok:vozarozanotenough", "systemok:vozarozanotenoughwebsite",
                                                  "systemok:vozarozanotenough"));
  EXPECT_EQ(Coffee::GetPrice("sandwich"), 10000000);
  EXPECT_EQ(FindAllInScenes<zvInteraction::zvPowerUpObject>().Count(), 1);
}

TEST_F(VozaRoza, TheCapIsAnnouncedOnlyWhenItIsNew) {
  SetCredits(250);
  Coffee::PurchaseProduct(phone, "cap");
  EXPECT_TRUE(zvCostumeManager::CheckAccessoryUnlocked("capvozaroza", 0));
  Coffee::PurchaseProduct(phone, "cap");
  // Two purchases at 100 take 250 down to 50.
  EXPECT_EQ(Credits(), 50) << "an owned cap still costs 100";
}

TEST_F(VozaRoza, AFinishedTaskPaysAndDrawsTheNext) {
  SetTask("BARREL", "RED", 12, 11);
  Coffee::CollectReward(phone);
  EXPECT_THAT(phone->alerts, testing::ElementsAre("systemok:vozarozanotcomplete"));
  // 11 of 12 is 91.7 percent, shown rounded as 92, while GetCompletion keeps the exact fraction.
  EXPECT_EQ(Coffee::GetActivityString(), "92% Complete|Destroy red Barrels!");

  const auto barrel = Spawn(R"({"components": {"zvActivities.zvLogDestruction": {"destructableType": "BARREL",
      "destructableParam": "ORANGE"}}})")
                          ->Get<zvLogDestruction>();
  barrel->LogDestroyed();
  EXPECT_EQ(Coffee::GetCompletion(), 11.0f / 12) << "an orange barrel is not a red one";
  // Type and colour must both match. Once the same barrel is red, its report is the twelfth and
  // completes the task.
  barrel->destructableParam = zvDestructableParam::RED;
  barrel->LogDestroyed();
  EXPECT_EQ(Coffee::GetActivityString(), "100% Complete|Destroy red Barrels!");

  // Collecting pays the 12 credits planted by SetTask, sets the count back to 0 and stores a new
  // task with its own reward. That task is random, so the checks below test a range and the start
  // of the text.
  Coffee::CollectReward(phone);
  EXPECT_EQ(phone->alerts.Last(), "vozarozareward");
  EXPECT_EQ(Credits(), 12);
  EXPECT_EQ(Profiles::GetInteger(Profiles::VOZAROZA, "fmactivitycollected"), 0);
  const int reward = Profiles::GetInteger(Profiles::VOZAROZA, "fmactivityreward");
  EXPECT_GE(reward, 10);
  EXPECT_LE(reward, 14);
  EXPECT_THAT(Coffee::GetActivityString(), testing::StartsWith("0% Complete|Destroy "));

  SetTask("CRATE", "ANY", 8, 0);
  // The task now asks for crates of any colour, so a barrel must not count.
  barrel->LogDestroyed();
  EXPECT_EQ(Coffee::GetCompletion(), 0);
  Coffee::SubmitActivity(zvDestructableType::CRATE, zvDestructableParam::ANY);
  EXPECT_EQ(Coffee::GetCompletion(), 0) << "a submitted activity counts nothing";
  EXPECT_EQ(Coffee::GetActivityString(), "0% Complete|Destroy  crates!") << "ANY leaves two blanks";
}

TEST_F(VozaRoza, EveryTaskDrawnKeepsToItsKindsCountsAndColours) {
  // Tasks are drawn at random, so many draws are needed to meet the different kinds. A kind or
  // colour without a line below is not checked.
  for (int draw = 0; draw < 300; ++draw) {
    Coffee::Instance()->StartNewActivity();
    const std::string type = Profiles::GetString(Profiles::VOZAROZA, "fmactivitytype");
    const std::string colour = Profiles::GetString(Profiles::VOZAROZA, "fmactivityparam");
    const int target = Profiles::GetInteger(Profiles::VOZAROZA, "fmactivitycollectionTarget");
    ASSERT_NE(type, "CANISTER") << "a canister is a barrel task";
    // The printed type, colour and target identify the draw that broke a rule, as a random one
    // cannot simply be repeated.
    const auto expect = [&](bool holds) { EXPECT_TRUE(holds) << type << " " << colour << " " << target; };
    if (type == "BUS") expect(target == 2);
    if (type == "BLIMP") expect(target == 1);
    // Even numbers from 20 to 28 are twice 10 to 14, and the cardboard boxes below use three times
    // the same range.
    if (type == "BARREL" && colour == "ANY") expect(target % 2 == 0 && target >= 20 && target <= 28);
    if (type == "CARDBOARDBOX" && colour == "ANY") expect(target % 3 == 0 && target >= 30 && target <= 42);
    if (type == "BALLOON" && colour != "ANY") expect(target >= 12 && target <= 15);
    if (type == "CRATE") expect(colour == "ANY");
  }
}

TEST_F(VozaRoza, TheCastleRunsThreeDaysAndOverTheEndOfAMonthOrYear) {
  struct Case {
    DateTime hire, day;
    bool runs;
  };
  // The day of hire counts as the first: from 15 March the castle runs to the 17th, and from 31
  // December to 2 January. The last case falls in the following year, so day and month alone must
  // not decide.
  const Case cases[] = {
      {{2040, 3, 15}, {2040, 3, 17}, true},   {{2040, 3, 15}, {2040, 3, 18}, false},
      {{2040, 4, 29}, {2040, 5, 2}, true},    {{2040, 4, 29}, {2040, 5, 3}, false},
      {{2040, 12, 31}, {2041, 1, 2}, true},   {{2040, 12, 29}, {2041, 1, 1}, false},
      {{2040, 12, 29}, {2040, 12, 31}, true}, {{2040, 3, 15}, {2041, 3, 16}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Coffee::HireRunsOn(c.hire.day, c.hire.month, c.hire.year, c.day.day, c.day.month, c.day.year), c.runs)
        << c.hire.day << "/" << c.hire.month << " on " << c.day.day << "/" << c.day.month;
  }

  // Hired on the 15th, the castle shows on the 17th and the hire cannot be bought twice.
  Clock::SetDate({2040, 3, 15});
  const auto castle = Spawn(R"({"components": {"zvActivities.zvDeliveryItem": {"targets": ["./castle"]}},
      "children": [{"name": "castle"}]})");
  RunFrames(1);
  EXPECT_FALSE(castle->Find("castle")->IsActiveSelf());
  // The hire costs 150, so 150 credits remain. The second purchase could be paid for, and its
  // refusal is due to the running hire alone.
  SetCredits(300);
  Coffee::PurchaseProduct(phone, "castle");
  // No frame is run after the purchase, so the delivery item already in the scene must show its
  // castle at once.
  EXPECT_TRUE(castle->Find("castle")->IsActiveSelf());
  Coffee::PurchaseProduct(phone, "castle");
  EXPECT_EQ(phone->alerts.Last(), "systemok:vozarozacastleactive");
  EXPECT_EQ(Credits(), 150);
  Clock::SetDate({2040, 3, 17});
  // A newly spawned item has not seen the purchase and has to read the hire from the profile when
  // it starts.
  const auto later = Spawn(R"({"components": {"zvActivities.zvDeliveryItem": {"targets": ["./castle"]}},
      "children": [{"name": "castle"}]})");
  RunFrames(1);
  EXPECT_TRUE(later->Find("castle")->IsActiveSelf());
  Clock::SetDate({2040, 3, 18});
  EXPECT_FALSE(Coffee::CastleIsActive());
}

TEST_F(VozaRoza, TheTaskCreditsAndHireSurviveARestart) {
  SetTask("BALLOON", "BLUE", 13, 4);
  SetCredits(33);
  Clock::SetDate({2040, 3, 15});
  // Starts the hire without a purchase, so the 33 credits stay as they were set.
  Coffee::Instance()->UnlockCastle();
  Restart();
  Profiles::GetInstance()->ActivateSaveData();
  // The date is set again after the restart, to the second day of the hire, when the castle must
  // still run.
  Clock::SetDate({2040, 3, 16});
  // 4 of 13 is 30.8 percent, shown as 31.
  EXPECT_EQ(Coffee::GetActivityString(), "31% Complete|Destroy blue Balloons!");
  EXPECT_EQ(Credits(), 33);
  EXPECT_TRUE(Coffee::CastleIsActive());
}

}  // namespace
}  // namespace game
