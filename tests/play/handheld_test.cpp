#include "engine/render/sprite_renderer.h"
#include "game/activities/lcd/balloon_drop.h"
#include "game/activities/lcd/kitten_rescue.h"
#include "game/activities/lcd/lcd_device.h"
#include "game/activities/lcd/lcd_element.h"
#include "play/props_in_town.h"

namespace game {
namespace {

using namespace zvArcade::LCD;

/// What the digits' strokes spell, as lit on the screen: a blank is a space.
constexpr std::pair<const char*, char> kShapes[] = {
    {"1110111", '0'}, {"0010010", '1'}, {"1011101", '2'}, {"1011011", '3'}, {"0111010", '4'}, {"1101011", '5'},
    {"1101111", '6'}, {"1010010", '7'}, {"1111111", '8'}, {"1111011", '9'}, {"0000000", ' '}};
constexpr const char* kStrokes[] = {"top", "top_left", "top_right", "middle", "bottom_left", "bottom_right", "bottom"};

/// The green frog by "Balloon Drop" on the bench in the square, reading its screen as it is drawn.
class Handheld : public PropsInTown {
 protected:
  /// Where "Balloon Drop" lies: on the back of the bench north of the fountain.
  static constexpr Vec3 kOnTheBench{-24.4f, 0.96f, -102.23f};

  /// Starts the frog `away` metres south of the bench's game, facing it.
  void ToTheBench(float away = 0.85f) {
    EnterTown();
    StartAt(kOnTheBench + Vec3(0, -0.9f, -away), 0);
    game = Find("Balloon Drop");
    ASSERT_TRUE(game) << "on the bench by the fountain";
    EXPECT_LT(Distance(game->Position(), kOnTheBench), 0.1f) << "lying still where it was put";
  }
  /// Whether the segment is drawn lit: a dark one shows faintly, at a tenth.
  bool Shown(std::string_view path) const {
    return game->Find(fmt::format("screen/{}", path))->GetInChildren<SpriteRenderer>()->color.a > 0.55f;
  }
  std::vector<int> ShownOf(std::string_view figure, char stem, int count) const {
    std::vector<int> lit;
    for (int i = 0; i < count; ++i) {
      if (Shown(fmt::format("{}/{}{}", figure, stem, i))) lit.push_back(i);
    }
    return lit;
  }
  std::string Digits() const {
    std::string shown;
    for (int place = 0; place < 4; ++place) {
      std::string strokes;
      for (const char* stroke : kStrokes) strokes += Shown(fmt::format("clock/digit{}/{}", place, stroke)) ? '1' : '0';
      char read = '?';
      for (const auto& [pattern, digit] : kShapes) {
        if (strokes == pattern) read = digit;
      }
      shown += read;
    }
    return shown;
  }
  int Misses() const { return static_cast<int>(ShownOf("misses", 'm', 3).size()); }
  /// Fades take nine frames: the screen as a player reads it a moment after a change.
  void Settle() { RunFrames(10); }
  /// Watches for `seconds` and answers how often the colon went from dark to lit.
  int ColonBlinks(double seconds) {
    int blinks = 0;
    bool was = Shown("clock/colon");
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames(1);
      const bool now = Shown("clock/colon");
      blinks += now && !was;
      was = now;
    }
    return blinks;
  }
  static int Beeps(std::string_view kind) {
    return Heard(fmt::format("balloon_{}_1", kind)) + Heard(fmt::format("balloon_{}_2", kind));
  }
  /// The lowest falling frog shown, as its path and its place down that path; nothing when none is shown.
  std::optional<std::pair<int, int>> LowestFrog() const {
    constexpr int kFirst[] = {0, 6, 11, 15};
    std::optional<std::pair<int, int>> lowest;
    for (const int at : ShownOf("frogs", 'f', 15)) {
      const int path = at >= 11 ? 2 : at >= 6 ? 1 : 0;
      const int place = at - kFirst[path];
      const int left = kFirst[path + 1] - 1 - at;  // places still to fall
      if (!lowest || left < kFirst[lowest->first + 1] - 1 - (kFirst[lowest->first] + lowest->second)) {
        lowest = {path, place};
      }
    }
    return lowest;
  }
  int Boat() const {
    const auto at = ShownOf("boat", 'b', 3);
    return at.size() == 1 ? at[0] : -1;
  }
  /// Steers the boat by A and D, a press a step, to that place.
  void SteerTo(int place) {
    for (int tries = 0; tries < 4 && Boat() != place && Boat() >= 0; ++tries) {
      Press(Boat() < place ? Key::D : Key::A);
      RunFrames(2);
    }
  }

  Ref<SceneObject> game;
};

TEST_F(Handheld, HandheldBalloonDrop) {
  ToTheBench();
  const auto prop = game->Get<zvPropItem>();
  ASSERT_TRUE(PickUp(prop)) << "E picks it up";
  MouseDown();
  RunFrames(3);
  MouseUp();
  RunSeconds(1);
  EXPECT_EQ(Controller(), "examine_controller") << "the left mouse turns the view to its screen";
  ContactSheet sheet(1, 1, 0);
  sheet.Add();
  EXPECT_EQ(Digits(), "1200");
  EXPECT_GE(ColonBlinks(2.5), 1) << "the colon blinks once a second";
  EXPECT_EQ(Misses(), 3);
  EXPECT_EQ(ShownOf("boat", 'b', 3), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(Shown("hanging/balloons"));
  Picture("handheld_time");

  Press(Key::Digit1);
  Settle();
  EXPECT_EQ(ShownOf("boat", 'b', 3), (std::vector<int>{1})) << "Game A: the boat in the middle";
  EXPECT_EQ(Misses(), 0);
  EXPECT_EQ(Digits(), "   0");
  EXPECT_FALSE(Shown("clock/colon"));
  sheet.Add();

  // Steers under each frog as it comes down until one is saved.
  const auto score = [&] { return Digits() == "   1"; };
  ASSERT_TRUE(RunUntil(
      [&] {
        if (const auto frog = LowestFrog()) SteerTo(zvLCDGameBalloonDrop::BoatPositionFor(frog->first));
        return score();
      },
      30))
      << "a frog over the boat at the bottom scores";
  Picture("handheld_play");
  sheet.Add();

  // Then lets one fall in: the shark takes it, and a miss marker lights.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (const auto frog = LowestFrog()) SteerTo((zvLCDGameBalloonDrop::BoatPositionFor(frog->first) + 1) % 3);
        return !ShownOf("shark", 's', 6).empty() && !ShownOf("victims", 'v', 6).empty();
      },
      30))
      << "one that falls in is carried off by the shark";
  sheet.Add();
  Picture("handheld_shark");
  ASSERT_TRUE(RunUntil([&] { return Misses() == 1; }, 3));

  // Three misses end the game; the digits keep the score.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (const auto frog = LowestFrog()) SteerTo((zvLCDGameBalloonDrop::BoatPositionFor(frog->first) + 1) % 3);
        return Misses() == 3 && ShownOf("frogs", 'f', 15).empty();
      },
      90));
  Settle();
  EXPECT_EQ(Digits().back(), '1') << "the digits keep the score";
  sheet.Add();
  Picture("handheld_game_over");

  Press(Key::Digit2);
  Settle();
  EXPECT_EQ(Digits(), "   0") << "2 starts again at 0";
  EXPECT_EQ(Misses(), 0);
  sheet.Write("handheld_balloon_drop");

  Press(Key::C);
  RunSeconds(0.6);
  EXPECT_EQ(Controller(), "walking_controller") << "C ends the look";
}

TEST_F(Handheld, HandheldKittenRescue) {
  // Kitten Rescue laid on the paving before the frog, north of the fountain.
  EnterTown();
  StartAt({-20, 0.05f, -96}, 0);
  game = Spawn(R"({"template": "props/lcd_kitten_rescue", "position": [-20, 0.2, -95.1]})");
  RunSeconds(1);
  ASSERT_TRUE(PickUp(game->Get<zvPropItem>())) << "E picks it up";
  MouseDown();
  RunFrames(3);
  MouseUp();
  RunSeconds(1);
  EXPECT_EQ(Controller(), "examine_controller");
  ContactSheet sheet(1, 1, 0);
  sheet.Add();
  EXPECT_EQ(Digits(), "1200");

  Press(Key::Digit1);
  Settle();
  EXPECT_EQ(Digits(), "   0");
  EXPECT_TRUE(Shown("van"));
  // Launches as they are seen: a lit window is a kitten waiting there.
  std::vector<bool> tops;
  bool waiting = false;
  bool catcher = false;
  const auto trampoline = [&] {
    const auto at = ShownOf("trampoline", 't', 3);
    return at.size() == 1 ? at[0] : -1;
  };
  // Puts the trampoline by A and D under the danger point that a kitten on the course meets next.
  const auto catchKittens = [&] {
    constexpr int kDangers[] = {3, 8, 13};
    int want = -1;
    int soonest = 100;
    for (const int at : ShownOf("course", 'c', 22)) {
      for (int i = 0; i < 3; ++i) {
        if (kDangers[i] >= at && kDangers[i] - at < soonest) {
          soonest = kDangers[i] - at;
          want = i;
        }
      }
    }
    if (want >= 0 && trampoline() >= 0 && trampoline() != want) {
      Press(trampoline() < want ? Key::D : Key::A);
      RunFrames(2);
    }
  };
  ASSERT_TRUE(RunUntil(
      [&] {
        catchKittens();
        catcher = catcher || Shown("catcher");
        const bool top = Shown("launch/l0");
        const bool now = top || Shown("launch/l1");
        if (now && !waiting) tops.push_back(top);
        waiting = now;
        return tops.size() >= 5;
      },
      150))
      << "five kittens launched";
  sheet.Add();
  Picture("handheld_kittens");
  EXPECT_EQ(tops, (std::vector<bool>{true, true, true, false, true})) << "three from the top, then turn about";
  EXPECT_EQ(Misses(), 0) << "every bounce caught";
  EXPECT_TRUE(catcher) << "the catcher lights on the home stretch";
  EXPECT_NE(Digits(), "   0") << "each bounce scores";

  // Then the trampoline is left where it stands: misses light their points and three end the game.
  bool failShown = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        failShown = failShown || !ShownOf("fails", 'f', 3).empty();
        return Misses() == 3;
      },
      120));
  Settle();
  EXPECT_TRUE(failShown) << "a fall lights its point's marker";
  EXPECT_FALSE(Shown("van") || Shown("catcher")) << "the van and the catcher go dark";
  sheet.Add();
  Press(Key::Digit1);
  RunFrames(2);
  Settle();
  EXPECT_TRUE(Shown("launch/l0") || !ShownOf("course", 'c', 22).empty()) << "a new game launches at once";
  sheet.Write("handheld_kitten_rescue");
}

TEST_F(Handheld, HandheldLongPressAndDrop) {
  ToTheBench();
  const auto prop = game->Get<zvPropItem>();
  ASSERT_TRUE(PickUp(prop));
  MouseDown();
  RunFrames(3);
  MouseUp();
  RunSeconds(1.5);
  ContactSheet sheet(1, 1, 0);
  ASSERT_EQ(Digits(), "1200");

  KeyDown(Key::Digit3);
  RunSeconds(2.9);
  EXPECT_EQ(Digits(), "1200") << "3 s or less does nothing";
  RunSeconds(0.5);
  Settle();
  EXPECT_EQ(Digits(), "8888") << "longer lights the whole screen while held";
  EXPECT_TRUE(Shown("clock/colon"));
  EXPECT_EQ(Misses(), 3);
  EXPECT_EQ(ShownOf("boat", 'b', 3), (std::vector<int>{0, 1, 2}));
  sheet.Add();
  Picture("handheld_long_press");
  KeyUp(Key::Digit3);
  RunFrames(1);
  EXPECT_EQ(Digits(), "8888") << "released, until the clock's next tick";
  ASSERT_TRUE(RunUntil([&] { return Digits() == "1200"; }, 1.2)) << "the tick comes within a second";

  // In play, E drops it; picked up again it waits, lit, for a game.
  Press(Key::Digit1);
  RunSeconds(3);
  EXPECT_NE(Digits(), "1200");
  Press(Key::C);
  RunSeconds(0.6);
  Press(Key::E);
  RunSeconds(1.5);
  EXPECT_FALSE(Holds(prop)) << "E drops it";
  RunSeconds(3);
  Settle();
  EXPECT_EQ(Digits(), "8888") << "released, it waits in its reset, lit, until Game A, Game B or a long press";
  EXPECT_EQ(Misses(), 3);
  EXPECT_EQ(ShownOf("boat", 'b', 3), (std::vector<int>{0, 1, 2}));
  sheet.Write("handheld_long_press_and_drop");
}

TEST_F(Handheld, HandheldLeftOnTheBench) {
  ToTheBench(1.6f);
  PictureFrom("handheld_on_the_bench", game->Position() + Vec3(0, 0.5f, -0.6f), game->Position());
  EXPECT_GE(ColonBlinks(3), 1) << "its clock ticks while the frog is near";

  // Round the fountain and down the square, 25 m off, and back the same way.
  const Vec3 start = Where();
  const Vec3 way[] = {start + Vec3(8, 0, 0), start + Vec3(8, 0, -10), start + Vec3(14, 0, -18)};
  ASSERT_TRUE(WalkBy({way[0], way[1], way[2]}));
  RunSeconds(1);
  EXPECT_GT(Distance(Where(), game->Position()), 24);
  EXPECT_FALSE(game->Get<zvLCDDevice>()->activated) << "that far off it is off";
  EXPECT_EQ(ColonBlinks(3), 0);
  ASSERT_TRUE(WalkBy({way[1], way[0]})) << "and back by the bench";
  EXPECT_GE(ColonBlinks(3), 1) << "and back, it blinks again";
}

}  // namespace
}  // namespace game
