/*
 * Races an airplane through a track of three gates without flying it. The tests hand each gate a
 * direction of flight and a distance from its centre through CheckDirection, and set the
 * airplane's state themselves. A cleared gate passes its score to the track and opens the next
 * one, the manager shows gates, time and score in the texts, and the race ends only after the
 * airplane has landed. The track's data then keeps the last time and the best results.
 */
#include "game/vehicles/airplane/airplane_track.h"
#include "engine/canvas/text.h"
#include "game/vehicles/airplane/airplane_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A race of three gates 4 m wide in a row, with its texts and an airplane that the test lands by hand.
class AirplaneTrack : public EngineTest {
 protected:
  void SetUp() override {
    // The last gate is turned by 180 degrees and also marked as reversed, so the two cancel and
    // all three are flown in the same direction.
    race = Spawn(R"({"components": {"PM_Track_Manager": {"airplaneController": "./plane", "gateText": "./hud/gates",
          "timeText": "./hud/time", "scoreText": "./hud/score"}},
      "children": [
        {"name": "plane", "components": {"PM_Airplane_Controller": {}}},
        {"name": "hud", "layer": "UI", "components": {"Canvas": {"mode": "Screen"}}, "children": [
          {"name": "gates", "components": {"Text": {}}}, {"name": "time", "components": {"Text": {}}},
          {"name": "score", "components": {"Text": {}}}]},
        {"name": "track", "components": {"PM_Track": {"trackData": {"type": "PM_Track_Data"}}}, "children": [
          {"name": "g0", "scale": [4, 4, 1], "position": [0, 0, 10], "components": {"PM_Gate": {}}},
          {"name": "g1", "scale": [4, 4, 1], "position": [0, 0, 20], "components": {"PM_Gate": {}}},
          {"name": "g2", "scale": [4, 4, 1], "position": [0, 0, 30], "rotation": [0, 180, 0],
           "components": {"PM_Gate": {"reverseDirection": true}}}]},
        {"name": "spare", "active": false, "components": {"PM_Track": {}}}]})");
    // The manager and gates set themselves up in this frame; the tests read the gate list and
    // texts only afterwards.
    RunFrames(1);
    track = race->Find("track")->Get<PM_Track>();
  }

  Ref<PM_Gate> Gate(int index) { return track->gates[index]; }
  std::string Shown(std::string_view path) { return race->Find(path)->Get<Text>()->GetText(); }

  Ref<SceneObject> race;
  Ref<PM_Track> track;
};

TEST_F(AirplaneTrack, APassScoresByItsDistanceFromTheCentre) {
  struct Case {
    float fraction;
    int points;
  };
  // The score is 100 * (1 - fraction), rounded, and stops at 0 beyond the edge. 0.125 gives 87.5
  // and so 88, while 0.375 gives 62.5 and so 62; both fractions are exact in binary, so they are
  // true halves.
  for (const Case c : {Case{0, 100}, Case{0.5f, 50}, Case{0.125f, 88}, Case{0.375f, 62}, Case{1, 0}, Case{1.7f, 0}}) {
    EXPECT_EQ(PM_Track::GateScore(c.fraction), c.points) << c.fraction;  // halves go to the even number
  }
}

TEST_F(AirplaneTrack, AGateTakesOnlyFliersAlongItsDirection) {
  const Vec3 along = Gate(0)->gateDirection;
  EXPECT_NEAR(Dot(Gate(2)->gateDirection, along), 1, 1e-5f) << "a reversed gate turned round faces the same way";
  struct Case {
    float degreesOff;
    bool clears;
  };
  // The limit lies between 70 and 80 degrees off. The case that clears comes last, because
  // clearing closes this gate and moves the track on to the next.
  for (const Case c : {Case{180, false}, Case{80, false}, Case{70, true}}) {
    SCOPED_TRACE(c.degreesOff);
    int failed = 0;
    Gate(0)->OnFailedGate.Add([&] { ++failed; });
    // Turns the gate's own direction about the vertical, so the angle is relative to the gate
    // wherever it faces.
    Gate(0)->CheckDirection(FromEuler(0, c.degreesOff, 0) * along, 0);
    EXPECT_EQ(Gate(0)->isCleared, c.clears);
    EXPECT_EQ(failed, c.clears ? 0 : 1) << "a failed gate stays open for another try";
    // The handler holds a reference to this pass's counter, so it must be removed before the
    // counter goes out of scope.
    Gate(0)->OnFailedGate.Clear();
  }
  EXPECT_EQ(track->currentGateID, 1);
  EXPECT_FALSE(Gate(0)->isActive);
  EXPECT_TRUE(Gate(1)->isActive);
}

TEST_F(AirplaneTrack, TheRaceEndsOnlyOnceTheAirplaneHasLandedAndKeepsTheBestTime) {
  EXPECT_EQ(Shown("hud/gates"), "Gates: 0/3");
  EXPECT_EQ(Shown("hud/time"), "00:00");
  EXPECT_EQ(Shown("hud/score"), "Score: 0000");
  EXPECT_FALSE(race->Find("spare")->IsActiveSelf());
  const auto manager = race->Get<PM_Track_Manager>();
  manager->StartTrack(7);
  EXPECT_EQ(manager->currentTrack, track) << "an index outside the list changes nothing";

  const auto plane = race->Find("plane")->Get<PM_Airplane_Controller>();
  // In the air from the start, so that clearing the last gate cannot end the race yet.
  plane->airplaneState = AirplaneState::FLYING;
  RunSeconds(75);
  // Each pass reads currentGateID afresh, since clearing a gate has just moved it on. The scores
  // are 100, 50 and 88, together 238.
  for (const float fraction : {0.0f, 0.5f, 0.125f}) Gate(track->currentGateID)->CheckDirection(kForward, fraction);
  RunFrames(1);
  EXPECT_EQ(Shown("hud/gates"), "Gates: 3/3");
  EXPECT_EQ(Shown("hud/time"), "01:15");
  EXPECT_EQ(Shown("hud/score"), "Score: 0238");
  // The clock runs on while the airplane is still flying, so the time recorded at landing is 75 +
  // 5 = 80.
  RunSeconds(5);
  EXPECT_FALSE(track->isComplete) << "still in the air";
  plane->airplaneState = AirplaneState::LANDED;
  RunFrames(2);
  EXPECT_TRUE(track->isComplete);
  const auto data = track->trackData;
  EXPECT_EQ(data->lastTrackTime, 80);
  EXPECT_EQ(data->bestTrackTime, 80) << "the first run sets the best, though the stored best was 0";
  EXPECT_EQ(data->bestTrackScore, 238);
  RunSeconds(3);
  EXPECT_EQ(Shown("hud/time"), "01:20") << "the clock stops with the race";

  // A slower time and a lower score: only the last time may change.
  data->SetTimes(95);
  data->SetScores(100);
  EXPECT_EQ(data->lastTrackTime, 95);
  EXPECT_EQ(data->bestTrackTime, 80) << "a slower run keeps the best";
  EXPECT_EQ(data->bestTrackScore, 238);
  data->SetTimes(60);
  EXPECT_EQ(data->bestTrackTime, 60);
}

}  // namespace
}  // namespace game
