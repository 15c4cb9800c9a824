/*
 * Plays two handheld games on devices built from JSON and reads their screens segment by segment.
 * The fixtures build a device and fetch its parts; the tests then fix the frogs' path or steer the
 * trampoline, start a game and use Within to run time up to an event. Elapsed time is measured
 * with the real-time clock, and scores and launches come from the inner game object. The
 * last-sound indices serve as play counters, because the sound lists are long.
 */
#include "lcd_screen.h"

namespace game::zvArcade::LCD {
namespace {

class BalloonDrop : public Handheld {
 protected:
  void SetUp() override {
    Build(screen::BalloonDrop());
    game = Part<zvLCDGameBalloonDrop>("game");
    frogs = Part<zvLCDBalloonFrogsAvatar>("frogs");
    boat = Part<zvLCDTrampolineAvatar>("boat");
  }
  /// Leaves only the path of that id to launch frogs down.
  void OnlyPath(int id) {
    // With one path left, a test knows which segments a frog will light. Call it before starting a
    // game, as the first frog is launched at once.
    frogs->paths.RemoveWhere([&](const zvLCDBalloonPath& path) { return path.pathId != id; });
  }
  double Now() const { return Clock::RealTime(); }

  Ref<zvLCDGameBalloonDrop> game;
  Ref<zvLCDBalloonFrogsAvatar> frogs;
  Ref<zvLCDTrampolineAvatar> boat;
};

TEST_F(BalloonDrop, GameAStartsWithTheBoatInTheMiddleAndAFrogThatStepsDownEvery995Milliseconds) {
  // Path 1 begins at element 6, so its frog lights f6, then f7 and so on down.
  OnlyPath(1);
  game->StartGameA();
  const int beeps = game->lastMovementSound;
  EXPECT_EQ(beeps, 1) << "a game begins with a beep";
  RunFrames(1);
  const double start = Now();
  EXPECT_EQ(game->state, zvGameAndClockState::GAME);
  // The template puts the boat at 0, so a lit 1 shows that starting a game moved it.
  EXPECT_EQ(LitOf("boat", "b", 3), (std::vector<int>{1}));
  EXPECT_EQ(Misses(), 0);
  EXPECT_EQ(Digits(), "   0");
  EXPECT_FALSE(Lit("clock/colon"));
  EXPECT_EQ(game->game->launched, 1) << "the first frog is launched at once";
  EXPECT_EQ(game->game->speed, 995);

  ASSERT_TRUE(Within(2, [&] { return Lit("frogs/f6"); }));
  EXPECT_NEAR(Now() - start, 0.995, 0.03) << "it shows at its path's top one step later";
  ASSERT_TRUE(Within(2, [&] { return Lit("frogs/f7"); }));
  // Two steps of 995 ms make 1.99 s.
  EXPECT_NEAR(Now() - start, 1.99, 0.04);
  EXPECT_FALSE(Lit("frogs/f6"));
  EXPECT_EQ(game->lastMovementSound, beeps + 1) << "each step beeps";

  // The boat is under path 1's bottom already: the frog is saved, with two action clips.
  ASSERT_TRUE(Within(6, [&] { return game->game->score == 1; }));
  EXPECT_EQ(game->lastActionSound, 2);
  RunFrames(1);
  EXPECT_EQ(Digits(), "   1");
}

TEST_F(BalloonDrop, AFrogThatFallsInFreezesTheRestWhileTheSharkCarriesItOffAndThreeEndTheGame) {
  OnlyPath(2);                                             // saved by the boat at 0, and the boat stands at 1
  // Set before the game starts, so that the shark's own swims do not mix with the carrying off
  // that is timed below.
  Part<zvLCDSharkAvatar>("shark")->randomInterval = 1000;  // at rest, not swimming by
  game->StartGameA();
  ASSERT_TRUE(Within(8, [&] { return frogs->isPaused; }));
  const double lost = Now();
  const int buzzes = game->lastFailSound;
  EXPECT_EQ(game->game->score, 0);
  EXPECT_EQ(Part<zvLCDSharkVictimAvatar>("victims")->victims, (List<int>{2})) << "a frog of path 2 shows at 2";
  const int launched = game->game->launched;
  bool launchedFrozen = false;
  // The condition is also a probe: each time it is tested it notes a launch made while the frogs
  // are frozen. Launches after the freeze do not count.
  ASSERT_TRUE(Within(3, [&] {
    launchedFrozen = launchedFrozen || (frogs->isPaused && game->game->launched != launched);
    return Misses() == 1;
  }));
  // Six steps of 0.3 s make 1.8 s, and the end comes another 0.3 s later.
  EXPECT_NEAR(Now() - lost, 2.1, 0.05) << "six 300 ms steps and the end";
  EXPECT_EQ(game->lastFailSound - buzzes, 8) << "a buzz at each step, one at the end, and the miss's own";
  EXPECT_FALSE(launchedFrozen) << "nothing is launched while the frogs are frozen";
  EXPECT_FALSE(frogs->isPaused);

  // The boat is never moved from 1, so the frogs of path 2 go on falling in until the third miss
  // ends the game.
  ASSERT_TRUE(Within(30, [&] { return game->state == zvGameAndClockState::GAMEOVER; }));
  RunFrames(2);
  EXPECT_EQ(Misses(), 3);
  EXPECT_EQ(Digits(), "   0") << "the digits keep the score";
  EXPECT_TRUE(frogs->balloonDropLogics.IsEmpty());
  EXPECT_TRUE(Part<zvLCDSharkVictimAvatar>("victims")->victims.IsEmpty()) << "no victim is left for the next game";

  game->StartGameB();
  RunFrames(1);
  EXPECT_EQ(game->state, zvGameAndClockState::GAME);
  EXPECT_EQ(Misses(), 0);
  EXPECT_EQ(game->game->speed, 495) << "Game B steps twice as fast";
  // Game A would set the speed to 995, so the unchanged 495 shows that the call was ignored.
  game->StartGameA();
  EXPECT_EQ(game->game->speed, 495) << "a game in play is not restarted";
}

TEST_F(BalloonDrop, AFrogOnTheSnagHangsOneToNineSecondsThenDropsBackOntoThFirstPath) {
  OnlyPath(0);
  game->StartGameA();
  const auto hanging = Part<zvLCDHangingFrogAvatar>("hanging");
  // Path 0 begins at element 0, so f2 is its third place, the last one before the snag.
  ASSERT_TRUE(Within(4, [&] { return Lit("frogs/f2"); }));
  ASSERT_TRUE(Within(2, [&] { return hanging->isHanging; }));
  const double caught = Now();
  RunFrames(1);
  EXPECT_TRUE(Lit("hanging/balloons"));
  EXPECT_FALSE(Lit("frogs/f2") || Lit("frogs/f3")) << "the falling frog left the path";
  EXPECT_GE(hanging->hanginteval, 1);
  EXPECT_LE(hanging->hanginteval, 9);
  ASSERT_TRUE(Within(0.5, [&] { return !LitOf("hanging", "h", 3).empty(); })) << "it swings";

  // The limit of 12 s lies above the longest hang of 9 s, so running out of time means that the
  // frog was not let go.
  ASSERT_TRUE(Within(12, [&] { return !hanging->isHanging; }));
  EXPECT_GE(Now() - caught, hanging->hanginteval);
  RunFrames(1);
  EXPECT_TRUE(Lit("frogs/f3")) << "it drops on at the path's fourth place";
  EXPECT_FALSE(Lit("hanging/balloons"));
  EXPECT_TRUE(LitOf("hanging", "h", 3).empty());
}

TEST_F(BalloonDrop, TheSharkSwimsByOnTheTimeScreenFromThreeSecondsOnSilently) {
  ASSERT_TRUE(Within(5, [&] { return Lit("shark/s0"); }));
  // The clock is compared with 4 directly, not with a start mark, so this relies on it starting
  // near zero for each test.
  EXPECT_NEAR(Clock::RealTime(), 3 + 1, 0.2) << "its first swim begins 3 s in and shows a second later";
  ASSERT_TRUE(Within(1.1, [&] { return Lit("shark/s1"); }));
  ASSERT_TRUE(Within(3.5, [&] { return LitOf("shark", "s", 6).empty(); }));
  EXPECT_EQ(game->lastFailSound, 0) << "a swim makes no sound";
}

TEST_F(BalloonDrop, ADeviceLeftMidGameCarriesOnWhenItIsBack) {
  OnlyPath(1);
  game->StartGameA();
  ASSERT_TRUE(Within(3, [&] { return Lit("frogs/f7"); }));
  Device()->Deactivate();
  // Five seconds are about five steps of 995 ms. Lighting f8 after the return shows that those
  // steps were not made up for.
  RunSeconds(5);
  EXPECT_TRUE(Lit("frogs/f7")) << "nothing moves while it is off";
  Device()->Activate();
  ASSERT_TRUE(Within(1.5, [&] { return Lit("frogs/f8"); })) << "the frog steps on";
}

class KittenRescue : public Handheld {
 protected:
  void SetUp() override {
    Build(screen::KittenRescue());
    game = Part<zvLCDGameKittenRescue>("game");
    course = Part<zvLCDKittensAvatar>("course");
    trampoline = Part<zvLCDTrampolineAvatar>("trampoline");
  }
  /// Puts the trampoline under the danger point that a kitten meets soonest, as a good player does.
  void Catch() {
    // Larger than any distance on a course of 22 places, so the first kitten found ahead of a
    // point replaces it.
    int soonest = 1000;
    for (const auto& kitten : course->kittenLogics) {
      for (int i = 0; i < course->dangerLocations.Count(); ++i) {
        const int ahead = course->dangerLocations[i] - kitten->kittenStep;
        // Kittens with a negative step and points already passed are skipped, while a kitten right
        // at a point, 0 ahead, still counts. With kittens at 6 and 2 and points at 3, 8 and 13,
        // the first is 2 short of 8 and the second 1 short of 3, so the trampoline ends at
        // position 0.
        if (kitten->kittenStep >= 0 && ahead >= 0 && ahead < soonest) {
          soonest = ahead;
          trampoline->MoveTo(i);
        }
      }
    }
  }

  Ref<zvLCDGameKittenRescue> game;
  Ref<zvLCDKittensAvatar> course;
  Ref<zvLCDTrampolineAvatar> trampoline;
};

TEST_F(KittenRescue, KittensComeFromTheTopThriceThenTurnAboutAndEachBounceScores) {
  game->StartGameA();
  RunFrames(1);
  EXPECT_TRUE(Lit("launch/l0")) << "the first kitten waits at the top window";
  ASSERT_TRUE(Within(1.1, [&] { return Lit("course/c0"); }));
  EXPECT_FALSE(Lit("launch/l0"));

  std::vector<bool> tops = {true};  // the first, seen above
  bool catcherLit = false;
  int lastLaunched = game->game->launched;
  ASSERT_TRUE(Within(200, [&] {
    // Steering happens inside the condition, so the trampoline keeps following the kittens for as
    // long as the test waits.
    Catch();
    catcherLit = catcherLit || Lit("catcher");
    if (game->game->launched != lastLaunched) {
      lastLaunched = game->game->launched;
      // Read as soon as the launch count changes, while the new kitten is still at its window.
      // Position 0 is the top one, l0.
      tops.push_back(Part<zvLCDLaunchKittensAvatar>("launch")->activeAvatars.Contains(0));
    }
    return game->game->launched >= 6;
  }));
  EXPECT_EQ(tops, (std::vector<bool>{true, true, true, false, true, false}));
  EXPECT_EQ(game->game->livesUsed, 0);
  // Nine is three kittens at three danger points each; those launched later may have added more.
  EXPECT_GE(game->game->score, 9) << "three bounces for each kitten home";
  EXPECT_TRUE(catcherLit) << "the catcher lit on the home stretch";
  EXPECT_EQ(game->settings().kittens, 2) << "a second kitten joins from the fourth launch";
}

TEST_F(KittenRescue, AMissLightsItsPointForASecondAndThreeEndTheGameLeavingTheKittensDrawn) {
  game->StartGameA();
  // Position 2 belongs to the third danger point, so a kitten falls at the first, whose mark is
  // x0.
  trampoline->MoveTo(2);  // never under the first danger point
  ASSERT_TRUE(Within(8, [&] { return Lit("fails/x0"); }));
  const double fell = Clock::RealTime();
  EXPECT_EQ(game->game->livesUsed, 1);
  EXPECT_EQ(game->lastFailSound, 1);
  ASSERT_TRUE(Within(1.5, [&] { return !Lit("fails/x0"); }));
  EXPECT_NEAR(Clock::RealTime() - fell, 1, 0.05);

  // The trampoline stays where it is, so the next kittens fall too and use up the other two lives.
  ASSERT_TRUE(Within(30, [&] { return game->state == zvGameAndClockState::GAMEOVER; }));
  RunFrames(1);
  EXPECT_EQ(Misses(), 3);
  EXPECT_FALSE(Lit("van") || Lit("catcher"));

  game->StartGameA();
  RunFrames(1);
  EXPECT_EQ(game->game->launched, 1) << "a new game launches at once, whatever the last one left waiting";
  EXPECT_TRUE(Lit("van"));
}

}  // namespace
}  // namespace game::zvArcade::LCD
