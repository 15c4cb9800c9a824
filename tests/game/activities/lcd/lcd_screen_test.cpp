/*
 * Exercises an LCD handheld at three depths: a display that fades its sprite by one step per
 * UpdateElement call, the digits that show a score or the time beside a blinking colon, and the
 * device that starts and stops its parts with the level of detail. The tests build a device from
 * JSON, drive it by direct calls or by running frames, then read which segments are lit. Fades are
 * stepped by hand and need no running clock, while the clock and wave tests depend on simulated
 * time and sample it a little to one side of a tick.
 */
#include "lcd_screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/objects/object_lod.h"

namespace game::zvArcade::LCD {
namespace {

class Segments : public Handheld {};

TEST_F(Segments, ADisplayFadesATenthAFrameTowardsItsStateAndTurnsBackMidFade) {
  Build(R"({"name": "one", "components": {"zvLCDElement": {}, "SpriteRenderer": {}, "zvLCDElementDisplay": {}}})");
  const auto element = device->Get<zvLCDElement>();
  const auto sprite = device->Get<SpriteRenderer>();
  sprite->color.a = 0.1f;
  element->SetOn();
  std::vector<float> seen;
  // Ten steps from 0.1 are one more than the climb needs: the ninth reaches 1.0, and the tenth
  // shows that the alpha stops there and the display drops its updateChanges flag.
  for (int frame = 0; frame < 10; ++frame) {
    element->UpdateElement();
    seen.push_back(sprite->color.a);
  }
  const std::vector<float> climb = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f};
  for (size_t i = 0; i < climb.size(); ++i) EXPECT_NEAR(seen[i], climb[i], 1e-4) << "frame " << i;
  EXPECT_FALSE(device->Get<zvLCDElementDisplay>()->updateChanges) << "the fade ends at its target";

  element->SetOff();
  element->UpdateElement();
  element->UpdateElement();
  element->SetOn();  // back again mid-fade
  element->UpdateElement();
  // Two steps down from 1.0 give 0.8 and one step up gives 0.9, so the turn starts from the
  // current alpha and not from either end.
  EXPECT_NEAR(sprite->color.a, 0.9f, 1e-4);

  element->SetOn();  // already lit: raised again, and done at once
  EXPECT_TRUE(device->Get<zvLCDElementDisplay>()->updateChanges);
  element->UpdateElement();
  element->UpdateElement();
  EXPECT_NEAR(sprite->color.a, 1.0f, 1e-4);
  EXPECT_FALSE(device->Get<zvLCDElementDisplay>()->updateChanges);
}

TEST_F(Segments, ADisplaySwitchedOffAndOnListensOnceMoreAndOneWithoutASpriteIgnoresFades) {
  Build(R"({"name": "two", "components": {"zvLCDElement": {}, "SpriteRenderer": {}, "zvLCDElementDisplay": {}},
    "children": [{"name": "bare", "components": {"zvLCDElement": {}, "zvLCDElementDisplay": {}}}]})");
  const auto element = device->Get<zvLCDElement>();
  const auto display = device->Get<zvLCDElementDisplay>();
  const auto sprite = device->Get<SpriteRenderer>();
  // Disabling ends the subscription, so the SetOff raised meanwhile is lost and the alpha stays
  // exactly 0.5. The test has to raise SetOff again after enabling, because the missed one is not
  // replayed.
  display->SetEnabled(false);
  EXPECT_FALSE(display->listening);
  sprite->color.a = 0.5f;
  element->SetOff();
  element->UpdateElement();
  EXPECT_EQ(sprite->color.a, 0.5f) << "a disabled display does not follow";
  display->SetEnabled(true);
  element->SetOff();
  element->UpdateElement();
  // One step of 0.1 down from 0.5, the amount a single subscription gives.
  EXPECT_NEAR(sprite->color.a, 0.4f, 1e-4);

  const auto bare = device->Find("bare")->Get<zvLCDElement>();
  bare->SetOn();
  bare->UpdateElement();
  EXPECT_TRUE(bare->activated) << "a segment without a sprite still knows it is lit";
}

class Screens : public Handheld {};

TEST_F(Screens, PowerOnLightsTheScreenThenTheTimeReadsTwelveWithTheColonBlinking) {
  Build(screen::BalloonDrop());
  const auto game = Part<zvLCDGameBalloonDrop>("game");
  EXPECT_TRUE(Device()->activated && Device()->inited);
  EXPECT_EQ(game->state, zvGameAndClockState::TIME);
  EXPECT_EQ(Digits(), "8888") << "the reset lit every stroke, and the time is drawn at the first tick";
  EXPECT_TRUE(Lit("clock/colon"));
  EXPECT_EQ(Misses(), 3);
  EXPECT_EQ(LitOf("boat", "b", 3), (std::vector<int>{0, 1, 2})) << "the boat is not redrawn by a reset";
  EXPECT_TRUE(LitOf("shark", "s", 6).empty()) << "a figure that a reset marks dirty goes dark at once";

  struct Moment {
    double at;  // seconds since power-on
    const char* digits;
    bool colon;
  };
  // The clock ticks at whole seconds and each tick flips the colon: still lit at 0.9, dark after
  // the first tick, lit after the second. The samples lie 0.1 s from a tick so that frame rounding
  // cannot decide the result.
  const Moment moments[] = {{0.9, "8888", true}, {1.1, "1200", false}, {2.1, "1200", true}, {3.1, "1200", false}};
  double now = 0;
  for (const Moment& moment : moments) {
    // RunSeconds takes a length and not a point in time, so only the gap since the last sample is
    // run, such as 0.2 s between 0.9 and 1.1.
    RunSeconds(moment.at - now);
    now = moment.at;
    EXPECT_EQ(Digits(), moment.digits) << "at " << moment.at;
    EXPECT_EQ(Lit("clock/colon"), moment.colon) << "at " << moment.at;
  }
}

TEST_F(Screens, ScoresShowTheirLastFourDigitsWithLeadingZerosBlankAndTheTimeShowsThemAll) {
  Build(screen::BalloonDrop());
  const auto clock = Part<zvLCDClockSystem>("clock");
  struct Case {
    int score;
    const char* shown;
  };
  // 10437 is cut to 0437 and then loses its leading zero, giving a blank and 437. 10000 is cut to
  // 0000, where the last zero must stay so that the display is not empty.
  for (const Case& c : {Case{0, "   0"}, Case{42, "  42"}, Case{10437, " 437"}, Case{12345, "2345"},
                        Case{10000, "   0"}, Case{905, " 905"}}) {
    clock->DisplayScore(c.score);
    RunFrames(1);
    EXPECT_EQ(Digits(), c.shown) << c.score;
    EXPECT_FALSE(Lit("clock/colon")) << "a score darkens the colon";
  }
  // DisplayDigits keeps leading zeros, unlike DisplayScore, which would blank the first one here.
  clock->DisplayDigits("0905", false);
  RunFrames(1);
  EXPECT_EQ(Digits(), "0905");
  clock->DisplayDigits("7", false);
  RunFrames(1);
  EXPECT_EQ(Digits(), "7905") << "digits past the end keep theirs";
  clock->DisplayDigits("A000", false);
  RunFrames(1);
  EXPECT_EQ(Digits(), " 000") << "a character without a shape is blank";

  // A digit that keeps its character is not drawn again.
  int switches = 0;
  Part<zvLCDElement>("clock/digit3/s0")->onElementOn.Add([&] { ++switches; });
  Part<zvLCDElement>("clock/digit3/s0")->onElementOff.Add([&] { ++switches; });
  // The display goes from a blank and 000 to 1000, so just the first character changes. A redraw
  // of the watched digit would darken or light its stroke and be counted.
  clock->DisplayDigits("1000", false);
  RunFrames(3);
  EXPECT_EQ(switches, 0);
}

TEST_F(Screens, TheDeviceSwitchesWithItsLevelOfDetailAndNeverTwice) {
  Build(
      R"({"name": "lod", "components": {"zvObjectLOD": {}, "zvLCDDevice": {"deviceParent": "./screen", "activateOnLOD": true}},
    "children": [{"name": "screen", "components": {"zvLCDAlternatingElement": {"elementPositions": ["./w0", "./w1"]}},
      "children": [)" +
      screen::Segment("w0") + ", " + screen::Segment("w1") + "]}]}");
  const auto handheld = Part<zvLCDDevice>(".");
  const auto waves = Part<zvLCDAlternatingElement>("screen");
  EXPECT_FALSE(handheld->inited) << "nothing starts it but its level";
  // The level handler is called directly: level 1 leaves the device off, level 0 switches it on,
  // and level 2 further down switches it off.
  handheld->ProcessLODChange(1);
  EXPECT_FALSE(handheld->activated);
  handheld->ProcessLODChange(0);
  EXPECT_TRUE(handheld->activated && handheld->inited) << "the first activation initialises it";
  EXPECT_TRUE(waves->activated());
  RunSeconds(0.25);
  EXPECT_TRUE(Lit("screen/w1")) << "the wave moved on";
  handheld->Activate();  // nothing more
  handheld->ProcessLODChange(2);
  EXPECT_FALSE(handheld->activated);
  EXPECT_FALSE(waves->activated());
  // The wait is twice as long as the one in which the wave moved, so a wave still running would
  // have had time to light a segment again.
  RunSeconds(0.5);
  EXPECT_FALSE(Lit("screen/w0") || Lit("screen/w1")) << "a stopped wave darkens what it lit";
  handheld->Deactivate();  // nothing more
  EXPECT_FALSE(handheld->activated);
}

TEST_F(Screens, ADeviceThatStartsOnByItselfGoesOffAtItsFirstCullForGood) {
  Build(R"({"name": "lod", "components": {"zvObjectLOD": {}, "zvLCDDevice": {"activateOnStart": true}}})");
  const auto handheld = Part<zvLCDDevice>(".");
  const auto lod = Part<zvObjectLOD>(".");
  EXPECT_TRUE(handheld->activated);
  lod->OnCull(lod);
  EXPECT_FALSE(handheld->activated);
  // The child has no SpriteRenderer, so there is no alpha to read and its own activated flag is
  // checked instead.
  lod->currentLODLevel = 0;
  // Raised on the bare segment, this must get through a display that has nothing to fade.
  lod->OnUpdateLODStatus(lod);
  EXPECT_FALSE(handheld->activated) << "without activateOnLOD nothing switches it on again";
}

TEST_F(Screens, TheClockLeftAndComeBackToTicksOnAndALoopStartedTwiceInOneWaitRunsOnce) {
  Build(screen::BalloonDrop());
  RunSeconds(1.5);
  EXPECT_EQ(Digits(), "1200");
  Device()->Deactivate();
  RunSeconds(3);
  // Read while the device is off, so that the comparison below measures what happens after
  // Activate. The 1.1 s that follow hold one tick; a second one would bring the colon back to this
  // state.
  const bool colon = Lit("clock/colon");
  Device()->Activate();
  RunSeconds(1.1);
  EXPECT_NE(Lit("clock/colon"), colon) << "the clock carries on when the device is back";

  // Stopped and started again within one wait: the first loop ends when it wakes.
  const auto clock = Part<zvLCDClockSystem>("clock");
  int toggles = 0;
  Part<zvLCDElement>("clock/colon")->onElementOn.Add([&] { ++toggles; });
  Part<zvLCDElement>("clock/colon")->onElementOff.Add([&] { ++toggles; });
  RunSeconds(0.2);
  // DisplayScore stops the time loop while it is still waiting, and DisplayTime starts another
  // before that wait is over. If the old loop did not end on waking, both would toggle the colon.
  clock->DisplayScore(0);
  clock->DisplayTime();
  // Switching to the score and back may itself turn the colon off and on, so the count starts
  // after both calls.
  toggles = 0;
  RunSeconds(3.05);
  EXPECT_EQ(toggles, 3) << "one toggle a second, not two";
}

}  // namespace
}  // namespace game::zvArcade::LCD
