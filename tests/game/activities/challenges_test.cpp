/*
 * Checks the challenge manager from its tables to its saved times: zones show their activators to
 * a player, a request becomes a run when it is accepted, and the run ends by completion, time-out
 * or exit. The fixture spawns a garden zone whose activators report to a RecordingController, so
 * the tests can read the order of calls as text. State is kept for each player separately, and
 * targets advance in the manager's frame pass, so tests run a frame after collecting. Alerts are
 * taken from the notification center and times from the save data.
 */
#include "game/activities/challenges/challenge_manager.h"
#include "game/activities/challenges/challenge_zone.h"
#include "game/frog/frog_test.h"
#include "game/phone/notification_center.h"

namespace game {
namespace {

/// Writes down what its activator tells it, as "call:player" or "next:player:target".
class RecordingController : public zvChallengeObject {
  ZV_TYPE(RecordingController, zvChallengeObject);

 public:
  // In the order of arrival and for all players together, which is why each entry carries the
  // player's number.
  List<std::string> calls;

  void StartChallenge(int player) override { Note("start", player); }
  void EndChallenge(int player) override { Note("end", player); }
  void SetNextTarget(int player, const Ref<SceneObject>& target) override {
    calls.Add(fmt::format("next:{}:{}", player, target->Name()));
  }
  void ActivateChallenge(int player) override { Note("activate", player); }
  void DeactivateChallenge(int player) override { Note("deactivate", player); }
  std::string Last() const { return calls.IsEmpty() ? "" : calls.Last(); }

 private:
  void Note(std::string_view call, int player) { calls.Add(fmt::format("{}:{}", call, player)); }
};
ZV_DESCRIBE(RecordingController, "test") {}

// Each entry stands for a rule of loading: a zone without an id, a challenge that names another
// zone, a repeated id, a unit of its own, and a vehicle title that the other table replaces.
constexpr std::string_view kGemTable = R"({"zones": [
    {"id": "", "title": "Nowhere", "challenges": [{"id": "lost"}]},
    {"id": "garden", "title": "Gem Garden", "challenges": [
      {"id": "gems", "title": "Garden Gems", "zone": "elsewhere"},
      {"id": "gems", "title": "A second with that id"},
      {"id": "loose", "title": "Loose Gems", "unit": "gems"},
      {"id": "bare", "title": "Nothing To Find"},
      {"id": "pit", "title": "Pit Knockdown"}]}],
  "vehicles": [{"id": "derazuveve", "title": "Old Gem Car"}]})";
// The repeated vehicle brings a description but no title, so the title of the first entry stays
// while its description is replaced.
constexpr std::string_view kTrialTable = R"({"zones": [
    {"id": "hall", "title": "Hall", "challenges": [{"id": "trial", "title": "Hall Trial", "valid": ["derazuveve"]}]}],
  "vehicles": [{"id": "derazuveve", "title": "Dera Zuveve", "description": "the old car"},
               {"id": "derazuveve", "description": "no title here"},
               {"id": "bus", "title": "Bus"}]})";

/// A garden zone whose activators each record their visuals: "gems" with three targets of orders 2, 1 and 1, "loose"
/// with two targets and no order, "bare" with none, and the knockdown "pit" with one. Player 1's frog stands by.
class Challenges : public FrogTest {
 protected:
  void SetUp() override {
    // Both tables are written before the base SetUp and before the manager is fetched, so that
    // they are there when it loads them.
    WriteContent("text/challenges/gem.json", kGemTable);
    WriteContent("text/challenges/timetrial.json", kTrialTable);
    FrogTest::SetUp();
    garden = Spawn(R"({"name": "garden", "components": {"zvChallengeZone": {"zoneId": "garden"}}, "children": [
        {"name": "gems", "components": {"zvChallengeActivator": {"id": "gems"}, "RecordingController": {}},
         "children": [
          {"name": "b", "components": {"zvChallengeTarget": {"order": 2}}},
          {"name": "a1", "components": {"zvChallengeTarget": {"order": 1}}},
          {"name": "a2", "components": {"zvChallengeTarget": {"order": 1}}}]},
        {"name": "loose", "components": {"zvChallengeActivator": {"id": "loose", "isSequencial": false},
                                         "RecordingController": {}}, "children": [
          {"name": "x", "components": {"zvChallengeTarget": {}}},
          {"name": "y", "components": {"zvChallengeTarget": {}}}]},
        {"name": "bare", "components": {"zvChallengeActivator": {"id": "bare"}, "RecordingController": {}}},
        {"name": "pit", "components": {"zvChallengeActivator": {"id": "pit", "challengeMode": "KNOCKDOWN"},
                                       "RecordingController": {}}, "children": [
          {"name": "dummy", "components": {"zvChallengeTarget": {}}}]}]})");
    frog = AddFrog(AddPlayer(1));
    manager = zvChallengeManager::GetInstance();
  }

  Ref<zvChallengeActivator> Activator(std::string_view name) { return garden->Find(name)->Get<zvChallengeActivator>(); }
  Ref<RecordingController> Visual(std::string_view name) { return garden->Find(name)->Get<RecordingController>(); }
  Ref<zvChallengeTarget> Target(std::string_view path) { return garden->Find(path)->Get<zvChallengeTarget>(); }
  /// Asks for the challenge as the frog would by walking in, and starts it as the alert's "Start" would.
  void Play(std::string_view name) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(manager->RequestChallenge(Activator(name), frog));
    manager->AcceptChallengeRequest(1);
  }
  // Gives an empty table when nothing has been saved, so that callers can ask for a count or a key
  // without checking first.
  static Value Times(std::string_view table, int player) {
    return zvSaveDataManager::GetHashtable("zvSaveProfileTimes", table, player, Value::MakeTable());
  }
  // Takes the message off the queue: a second call gives the one after it.
  static std::optional<zvOSMessage> NextAlert(int player) {
    return zvOSNotificationCenter::GetInstance()->GetNextPendingMessage(player);
  }

  Ref<SceneObject> garden;
  Ref<zvFrogData> frog;
  Ref<zvChallengeManager> manager;
};

TEST_F(Challenges, TheTablesKeepNamedZonesTheFirstOfAnIdAndTheLastVehicleList) {
  EXPECT_EQ(manager->GetZoneDataObject("").id, "null") << "a zone without an id is not loaded";
  EXPECT_EQ(manager->GetZoneDataObject("garden").title, "Gem Garden");
  const zvChallengeDataObject& gems = manager->GetChallengeDataObject("garden", "gems");
  EXPECT_EQ(gems.title, "Garden Gems");
  EXPECT_EQ(gems.zone, "garden") << "the enclosing zone, whatever the challenge says";
  EXPECT_EQ(gems.unit, "secs");
  EXPECT_EQ(manager->GetChallengeDataObject("garden", "loose").unit, "gems");
  EXPECT_EQ(manager->GetChallengeName("garden", "missing"), "Null Challenge");
  EXPECT_EQ(manager->GetChallengeName("hall", "trial"), "Hall Trial");
  // The spawned activator has only a placeholder name until its zone is requested.
  EXPECT_EQ(Activator("gems")->challengeName, "Progress");
  manager->RequestActivateZone("garden", 1);
  EXPECT_EQ(Activator("gems")->challengeName, "Garden Gems") << "taken from the table when the zone gathers";

  struct Case {
    std::string_view category, zone, challenge;
    bool valid;
  };
  // A named category passes where the challenge's "valid" list holds it. The hall's trial lists
  // derazuveve, so bus fails; the garden's gems have no list, so even derazuveve fails there.
  const Case cases[] = {{"", "garden", "gems", true},
                        {"", "nowhere", "none", true},
                        {"derazuveve", "hall", "trial", true},
                        {"bus", "hall", "trial", false},
                        {"derazuveve", "garden", "gems", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(manager->IsValidVehicle(c.category, c.zone, c.challenge), c.valid) << c.category << " " << c.challenge;
  }
  EXPECT_EQ(manager->GetVehicleName("derazuveve"), "Dera Zuveve") << "the time trial's list, and its last title";
  EXPECT_EQ(manager->GetVehicleDescription("derazuveve"), "no title here");
  EXPECT_EQ(manager->GetVehicleName("van"), "vName");
  // 75 s are 1 minute and 15 s, and the hundredths are cut off, not rounded: .456 becomes 45.
  EXPECT_EQ(zvChallengeManager::GetTimeElapsedString(75.456f), "1:15.45");
  EXPECT_EQ(zvChallengeManager::GetTimeElapsedString(0), "0:00.00");
}

TEST_F(Challenges, AZoneShowsItsActivatorsToOnePlayerAndAnUnknownZoneSaysSo) {
  // One call for each of the four players, before any zone has been requested.
  EXPECT_EQ(Visual("gems")->calls, List<std::string>({"deactivate:1", "deactivate:2", "deactivate:3", "deactivate:4"}))
      << "hidden from everybody at the start";
  manager->RequestActivateZone("garden", 2);
  EXPECT_EQ(Visual("gems")->Last(), "activate:2");
  EXPECT_TRUE(Activator("pit")->Status(2)->isActive);
  EXPECT_FALSE(Activator("pit")->Status(1)->isActive);
  EXPECT_EQ(Activator("gems")->Status(0), nullptr) << "no status outside players 1 to 4";

  // The request fails, but player 2 has already lost sight of the garden by then, and the alert
  // tells why.
  manager->RequestActivateZone("moon", 2);
  EXPECT_EQ(Visual("gems")->Last(), "deactivate:2") << "every zone goes before the unknown one is looked for";
  const auto alert = NextAlert(2);
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->id, "zonenotavailable");
  EXPECT_EQ(alert->alertTemplate, "systemok");
}

TEST_F(Challenges, ASequentialRunShowsOneTargetAtATimeAndKeepsOnlyAFasterTime) {
  manager->RequestActivateZone("garden", 1);
  ASSERT_TRUE(manager->RequestChallenge(Activator("gems"), frog));
  // The first request is still waiting for an answer, and that alone blocks another.
  EXPECT_FALSE(manager->RequestChallenge(Activator("loose"), frog)) << "one request a player";
  const auto alert = NextAlert(1);
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->id, "gemchallenge");
  // Longer than the 30 s after which a started run would time out.
  RunSeconds(40);
  EXPECT_TRUE(manager->IsChallengeActive(1)) << "a request that was not started neither times out nor completes";

  manager->AcceptChallengeRequest(1);
  EXPECT_EQ(Visual("gems")->Last(), "start:1");
  EXPECT_FALSE(Activator("loose")->Status(1)->isActive) << "the zone's other challenges go";
  // The first target is chosen in the frame after the start, not by the acceptance itself.
  RunFrames(1);
  EXPECT_EQ(Visual("gems")->Last(), "next:1:a1") << "equal orders keep the hierarchy's order";
  EXPECT_TRUE(Target("gems/a1")->Status(1)->isVisible);
  EXPECT_FALSE(Target("gems/a2")->Status(1)->isVisible);

  // Its order equals that of the current target, but it comes second, so touching it has no effect
  // yet.
  Target("gems/a2")->CollectTarget(1);
  EXPECT_FALSE(Target("gems/a2")->IsCollected(1)) << "only the current target can be collected";
  // The frame after each target makes the next one current; without it the second collection would
  // be refused like the one above.
  for (std::string_view path : {"gems/a1", "gems/a2"}) {
    Target(path)->CollectTarget(1);
    RunFrames(1);
  }
  Target("gems/b")->CollectTarget(1);
  EXPECT_TRUE(manager->IsChallengeActive(1)) << "the last target is seen in the next pass";
  RunFrames(1);
  EXPECT_FALSE(manager->IsChallengeActive(1));
  // The end is told before the zone is shown again, so the last two entries are checked as a pair.
  const List<std::string>& calls = Visual("gems")->calls;
  EXPECT_EQ(calls[calls.Count() - 2], "end:1");
  EXPECT_EQ(calls.Last(), "activate:1") << "a completed run shows the whole zone again";
  EXPECT_TRUE(Activator("loose")->Status(1)->isActive);
  // Times are kept under the zone and the challenge joined by an underscore. The fallback of -1
  // makes a missing time fail the next check.
  const float first = Times("gemsmashTimes", 1)["garden_gems"].AsFloat(-1);
  EXPECT_GT(first, 0);
  EXPECT_TRUE(zvOSNotificationCenter::GetSavedMessages(1).Contains("gemsmessage"));

  struct Run {
    float seconds;
    float kept;
  };
  // Results are submitted directly, without a run: a slower time leaves the record, an equal one
  // changes nothing and a faster one replaces it.
  for (const Run& run : {Run{first + 5, first}, Run{first, first}, Run{first - 0.5f, first - 0.5f}}) {
    manager->SubmitChallengeResult(1, ChallengeModeType::GEM, "garden_gems", run.seconds);
    EXPECT_FLOAT_EQ(Times("gemsmashTimes", 1)["garden_gems"].AsFloat(), run.kept) << run.seconds;
  }
  EXPECT_FLOAT_EQ(manager->GetSavedChallengeTime("garden", "gems", "gemsmashTimes", 1), first - 0.5f);
  // A challenge that has never been completed reports -1.
  EXPECT_EQ(manager->GetSavedChallengeTime("garden", "loose", "gemsmashTimes", 1), -1);
  // Four results have been submitted by now, one by the run and three by the loop.
  EXPECT_EQ(zvOSNotificationCenter::GetSavedMessages(1).Count(), 1) << "the cap's message comes once";
}

// The vehicle category is appended to the trial's key, so the slower 30 for the bus stands beside
// the 20 for derazuveve and does not compete with it. The knockdown's 5 is dropped and brings no
// message.
TEST_F(Challenges, TimeTrialsKeepATimeForEachCategoryAndKnockdownsKeepNothing) {
  manager->SubmitChallengeResult(3, ChallengeModeType::TIMETRIAL, "hall_trial", 20, "derazuveve");
  manager->SubmitChallengeResult(3, ChallengeModeType::TIMETRIAL, "hall_trial", 30, "bus");
  manager->SubmitChallengeResult(3, ChallengeModeType::KNOCKDOWN, "garden_pit", 5);
  const Value trials = Times("timetrialTimes", 3);
  EXPECT_FLOAT_EQ(trials["hall_trialderazuveve"].AsFloat(), 20);
  EXPECT_FLOAT_EQ(trials["hall_trialbus"].AsFloat(), 30);
  EXPECT_EQ(Times("gemsmashTimes", 3).Count(), 0);
  EXPECT_EQ(zvOSNotificationCenter::GetSavedMessages(3), List<std::string>({"timetrialsmessage"}));
}

TEST_F(Challenges, ARunTimesOutAfterThirtySecondsWithoutATargetAndShowsOnlyItsOwnActivator) {
  manager->RequestActivateZone("garden", 1);
  Play("gems");
  RunFrames(1);
  Target("gems/a1")->CollectTarget(1);
  // 29.5 s after the target is still within the limit of 30; the further second makes it 30.5 and
  // ends the run.
  RunSeconds(29.5);
  EXPECT_TRUE(manager->IsChallengeActive(1)) << "the clock counts from the last target";
  RunSeconds(1);
  EXPECT_FALSE(manager->IsChallengeActive(1));
  EXPECT_EQ(Visual("gems")->Last(), "end:1");
  EXPECT_FALSE(Target("gems/a1")->IsCollected(1)) << "the targets are reset";
  EXPECT_FALSE(Activator("loose")->Status(1)->isActive) << "the zone is not shown again";
  // A run that timed out leaves no time behind, unlike a completed one.
  EXPECT_EQ(Times("gemsmashTimes", 1).Count(), 0);
}

TEST_F(Challenges, ARunWithoutOrderEndsWithAllItsTargetsAndOneWithoutTargetsNever) {
  manager->RequestActivateZone("garden", 1);
  Play("loose");
  EXPECT_TRUE(Target("loose/x")->Status(1)->isVisible && Target("loose/y")->Status(1)->isVisible);
  // The targets are collected against their order in the hierarchy, which a run without sequence
  // allows.
  Target("loose/y")->CollectTarget(1);
  RunFrames(2);
  EXPECT_TRUE(manager->IsChallengeActive(1));
  EXPECT_EQ(Activator("loose")->GetItemsCollected(1), 1);
  Target("loose/x")->CollectTarget(1);
  RunFrames(2);
  EXPECT_FALSE(manager->IsChallengeActive(1));
  EXPECT_TRUE(Times("gemsmashTimes", 1).Has("garden_loose"));

  // The completed run has freed the player and shown the zone again, so another challenge can be
  // requested at once.
  Play("bare");
  // Well under the 30 s limit, so the run could only have ended by being taken as complete.
  RunSeconds(10);
  EXPECT_TRUE(manager->IsChallengeActive(1)) << "nothing to collect, so nothing completes";
  manager->ExitChallenge(1);
  EXPECT_FALSE(manager->IsChallengeActive(1));
  // Leaving by ExitChallenge saves no time.
  EXPECT_FALSE(Times("gemsmashTimes", 1).Has("garden_bare"));
}

TEST_F(Challenges, AKnockdownIsNotCollectedByTouchAndEndsByGivingUp) {
  manager->RequestActivateZone("garden", 1);
  Play("pit");
  RunFrames(1);
  // The same call collects a target in a gem run; in a knockdown it is ignored.
  Target("pit/dummy")->CollectTarget(1);
  RunFrames(2);
  EXPECT_FALSE(Target("pit/dummy")->IsCollected(1));
  EXPECT_TRUE(manager->RequestCancelChallenge(1));
  // The alert from the request in Play is still waiting, so it has to be taken before the one
  // about cancelling.
  const auto alert = NextAlert(1);
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->id, "knockdownchallenge");
  const auto cancel = NextAlert(1);
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->id, "cancelknockdown");
  EXPECT_EQ(cancel->alertTemplate, "cancelchallenge");
  EXPECT_TRUE(manager->IsChallengeActive(1)) << "asking to cancel stops nothing";
  manager->ExitChallenge(1);
  EXPECT_FALSE(manager->IsChallengeActive(1));
  EXPECT_EQ(Visual("pit")->Last(), "end:1");
  // With no run left there is nothing to cancel, and the request is refused.
  EXPECT_FALSE(manager->RequestCancelChallenge(1));
}

// Each arrow hangs 3 above its gate, and the expected directions are level: from (0, 0, 0) to (10,
// 0, 0) is along x, from there to (10, 0, 10) along z. The last gate has no successor, so its
// arrow keeps the 30 degrees it inherits from the gate.
TEST_F(Challenges, ATrialsArrowsPointOnToTheNextGateAndTheLastKeepsItsOwn) {
  const auto hall = Spawn(R"({"name": "hall", "components": {"zvChallengeZone": {"zoneId": "hall"}}, "children": [
      {"name": "trial", "components": {"zvChallengeActivator": {"id": "trial", "challengeMode": "TIMETRIAL"}},
       "children": [
        {"name": "one", "position": [0, 0, 0], "components": {"zvChallengeTarget": {"order": 1, "pointer": "./arrow"}},
         "children": [{"name": "arrow", "position": [0, 3, 0]}]},
        {"name": "two", "position": [10, 0, 0], "components": {"zvChallengeTarget": {"order": 2, "pointer": "./arrow"}},
         "children": [{"name": "arrow", "position": [0, 3, 0]}]},
        {"name": "three", "position": [10, 0, 10], "rotation": [0, 30, 0],
         "components": {"zvChallengeTarget": {"order": 3, "pointer": "./arrow"}},
         "children": [{"name": "arrow", "position": [0, 3, 0]}]}]}]})");
  const auto trial = hall->Find("trial")->Get<zvChallengeActivator>();
  // Neither flag is set in the scene description; the time trial mode itself hands the activator
  // over to cars.
  EXPECT_FALSE(trial->activateByFrog);
  EXPECT_TRUE(trial->activateByCar);
  // The hall was spawned after SetUp had fetched the manager, so the zones are gathered again
  // before this one is requested.
  manager->GatherZones();
  manager->RequestActivateZone("hall", 1);
  EXPECT_EQ(trial->challengeName, "Hall Trial");
  EXPECT_LT(Distance(hall->Find("trial/one/arrow")->Forward(), Vec3(1, 0, 0)), 1e-3f) << "to the second gate";
  EXPECT_LT(Distance(hall->Find("trial/two/arrow")->Forward(), Vec3(0, 0, 1)), 1e-3f) << "to the third";
  EXPECT_LT(Distance(hall->Find("trial/three/arrow")->Forward(), AngleAxis(30, kUp) * kForward), 1e-3f)
      << "the last as it stands";
}

}  // namespace
}  // namespace game
