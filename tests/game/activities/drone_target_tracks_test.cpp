/*
 * Flies a two-track gate course and its board through simulated time, checking gate order, timing,
 * the limit on the buzzer and the life marks. SetUp spawns one JSON scene whose components refer
 * to one another by relative path, and the tests find gates, texts and sounds by the same names. A
 * test fires TriggerEvent on a gate or calls the board directly, then reads gate states, texts and
 * active flags. Gate states can be read straight after the call, but the running clock is drawn by
 * frames, so a test runs one before reading it.
 */
#include "game/activities/challenges/drone_target_tracks.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A course of two tracks, the first of two gates and the second of one, with a board of two lines and three lives.
class DroneTargetTracks : public EngineTest {
 protected:
  void SetUp() override {
    // A "./" path starts at the object that holds the component: the manager on the root names
    // "./first", while the track on "first" names its own child "./a".
    course = Spawn(R"({"components": {"zvDroneTargetTrackManager": {"tracks": ["./first", "./second"],
          "violateSound": "./buzz", "successSound": "./chime"}},
      "children": [
        {"name": "buzz", "components": {"AudioSource": {"clip": "vehicles/horn_1"}}},
        {"name": "chime", "components": {"AudioSource": {"clip": "vehicles/horn_2"}}},
        {"name": "first", "components": {"zvDroneTargetTrack": {"targets": ["./a", "./b"]}}, "children": [
          {"name": "a", "components": {"SpriteRenderer": {}, "zvDroneTargetDisplay": {}, "zvDroneTarget": {}}},
          {"name": "b", "components": {"SpriteRenderer": {}, "zvDroneTargetDisplay": {}, "zvDroneTarget": {}}}]},
        {"name": "second", "components": {"zvDroneTargetTrack": {"targets": ["./c"]}}, "children": [
          {"name": "c", "components": {"SpriteRenderer": {}, "zvDroneTargetDisplay": {}, "zvDroneTarget": {}}}]},
        {"name": "board", "layer": "UI", "components": {"Canvas": {"mode": "Screen"}, "zvDroneTargetUI": {
            "challenges": [{"result": "./one"}, {"result": "./two"}], "bestTime": "./total", "failed": "./failed",
            "lives": ["./l0", "./l1", "./l2"]}},
          "children": [{"name": "one", "components": {"Text": {}}}, {"name": "two", "components": {"Text": {}}},
                       {"name": "total", "components": {"Text": {}}}, {"name": "failed", "components": {"Text": {}}},
                       {"name": "l0", "components": {"Image": {}}}, {"name": "l1", "components": {"Image": {}}},
                       {"name": "l2", "components": {"Image": {}}}]}]})");
    // The tests read gate states and the manager's instance at once, so the course gets its first
    // frame here.
    RunFrames(1);
  }

  // Paths start at the course root. Find also reaches objects that are switched off, which the
  // tests need to look at "second" before its turn.
  Ref<zvDroneTarget> Gate(std::string_view path) { return course->Find(path)->Get<zvDroneTarget>(); }
  zvDroneTargetState State(std::string_view path) { return Gate(path)->statusDisplay->currentState(); }
  std::string Shown(std::string_view path) { return course->Find(path)->Get<Text>()->GetText(); }

  Ref<SceneObject> course;
};

TEST_F(DroneTargetTracks, GatesGoInOrderAndTheTracksFollowOneAnother) {
  using enum zvDroneTargetState;
  const auto manager = course->Get<zvDroneTargetTrackManager>();
  EXPECT_EQ(zvDroneTargetTrackManager::Instance(), manager);
  EXPECT_EQ(State("first/a"), READY);
  EXPECT_EQ(State("first/b"), NOTREADY);
  EXPECT_FALSE(course->Find("second")->IsActiveSelf());

  // If the clock ran from the start of the track, these two seconds would show as "0:02".
  RunSeconds(2);
  EXPECT_EQ(Shown("board/one"), "0:00") << "the clock starts at the first gate, not with the track";
  Gate("first/a")->TriggerEvent();
  EXPECT_EQ(State("first/a"), COMPLETE);
  EXPECT_EQ(State("first/b"), READY);
  // 65 s split into 65 / 60 = 1 minute and 5 s left over. The repeated hit on the first gate comes
  // after the wait, so a restarted clock would show here as "0:00".
  RunSeconds(65);
  Gate("first/a")->TriggerEvent();  // a passed gate does nothing
  RunFrames(1);
  EXPECT_EQ(Shown("board/one"), "1:05");
  Gate("first/b")->TriggerEvent();
  // The last gate closes its track within the same call: the index goes from 0 to 1, the old track
  // switches off and the next one's first gate is ready, with no frame in between.
  EXPECT_EQ(manager->activeTrack, 1);
  EXPECT_FALSE(course->Find("first")->IsActiveSelf());
  EXPECT_EQ(State("second/c"), READY);
  RunFrames(1);
  EXPECT_EQ(Shown("board/one"), "1:05") << "a finished track keeps the last time drawn";

  Gate("second/c")->TriggerEvent();  // a track of one gate: done at once, in no time
  EXPECT_FALSE(course->Find("second")->IsActiveSelf());
  EXPECT_EQ(course->Find("second")->Get<zvDroneTargetTrack>()->lastCompleteTime, 0);
  // The total is the first track's 65 s plus 0 s for the second.
  EXPECT_EQ(Shown("board/total"), "1:05");
  RunFrames(1);
  EXPECT_EQ(Shown("board/two"), "0:00") << "the board stops with the last track";
}

TEST_F(DroneTargetTracks, ALaterGateFlownFirstBuzzesAtMostOnceASecondAndRecovers) {
  using enum zvDroneTargetState;
  const auto buzz = course->Find("buzz")->Get<AudioSource>();
  RunSeconds(1.5);
  struct Moment {
    double at;  // seconds since the first violation
    // False for a row that only lets time pass and looks again.
    bool hit;
    zvDroneTargetState state;
    bool buzzes;
  };
  // The hit at 1.0 is a full second after the first buzz but only 0.5 s after the last hit, so it
  // is silent; the one at 2.2 comes 1.2 s after its predecessor and buzzes. Four seconds from 2.2
  // end at 6.2, which is why the state still holds at 6.0 and is gone at 6.4.
  const Moment moments[] = {
      {0, true, VIOLATED, true},                                     // more than a second since the gate was set up
      {0.5, true, VIOLATED, false},                                  // again within the second: silent
      {1.0, true, VIOLATED, false},                                  // each hit restarts the second
      {2.2, true, VIOLATED, true},   {6.0, false, VIOLATED, false},  // four seconds are counted from the last hit
      {6.4, false, NOTREADY, false},
  };
  double now = 0;
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.at);
    RunSeconds(moment.at - now);
    // The extra frame that each row runs is not counted here, so the real moments slip a little
    // behind the table. Its margins of about 0.2 s absorb that.
    now = moment.at;
    // Cuts off a clip still sounding from an earlier row, so that IsPlaying below speaks for this
    // row alone.
    buzz->Stop();
    if (moment.hit) Gate("first/b")->TriggerEvent();
    RunFrames(1);
    EXPECT_EQ(State("first/b"), moment.state);
    EXPECT_EQ(buzz->IsPlaying(), moment.buzzes);
  }
  EXPECT_EQ(State("first/a"), READY) << "a violation changes nothing else";
  EXPECT_EQ(course->Find("first")->Get<zvDroneTargetTrack>()->currentTarget, 0);
}

TEST_F(DroneTargetTracks, TheBoardMarksLostLivesAndFailure) {
  const auto ui = course->Find("board")->Get<zvDroneTargetUI>();
  // Reads the icons from left to right, 'x' for an active one. An icon stands for a lost life, and
  // the last is marked first: two lives left of three give "..x".
  const auto shown = [&] {
    std::string marks;
    for (const char* life : {"board/l0", "board/l1", "board/l2"})
      marks += course->Find(life)->IsActiveSelf() ? 'x' : '.';
    return marks;
  };
  EXPECT_TRUE(course->Find("board/failed")->IsActiveSelf()) << "a course without copters has no lives";
  EXPECT_EQ(shown(), "xxx");
  // Hidden by hand, so that finding it active after UpdateLives(0) proves that the call switched
  // it on.
  course->Find("board/failed")->SetActive(false);
  ui->UpdateLives(2);
  EXPECT_EQ(shown(), "..x");
  ui->UpdateLives(0);
  EXPECT_EQ(shown(), "xxx");
  EXPECT_TRUE(course->Find("board/failed")->IsActiveSelf());
  ui->UpdateLives(3);
  EXPECT_EQ(shown(), "...");
  EXPECT_TRUE(course->Find("board/failed")->IsActiveSelf()) << "nothing hides it again";
  ui->UpdateTime(61, 5);  // no such track
  ui->UpdateTime(61, 1);
  EXPECT_EQ(Shown("board/two"), "1:01");
  // The fraction is dropped, not rounded: 600.9 counts as 600 s, where rounding up would give
  // "10:01".
  EXPECT_EQ(zvDroneTargetUI::FormatTime(600.9f), "10:00");
}

}  // namespace
}  // namespace game
