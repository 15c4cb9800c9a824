#include "engine/render/sprite_renderer.h"
#include "game/activities/lcd/balloon_drop.h"
#include "game/activities/lcd/kitten_rescue.h"
#include "game/activities/lcd/lcd_device.h"
#include "game/activities/lcd/lcd_element.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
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

  /// What the player does with the game, by the keys and the mouse or by the pad that is plugged in.
  enum class Act { Collect, Look, StopLooking, Left, Right, GameA, GameB, Time };
  void Do(Act act) {
    if (pad) return Press(*pad, PadControl(act));
    if (act == Act::Look) {
      MouseDown();
      RunFrames(3);
      MouseUp();
      return;
    }
    Press(KeyOf(act));
  }
  void HoldTime(bool down) {
    if (pad) return down ? pad->Down(PadControl(Act::Time)) : pad->Up(PadControl(Act::Time));
    down ? KeyDown(Key::Digit3) : KeyUp(Key::Digit3);
  }
  static Key KeyOf(Act act) {
    constexpr Key kKeys[] = {Key::E, Key::L, Key::C, Key::A, Key::D, Key::Digit1, Key::Digit2, Key::Digit3};
    return kKeys[static_cast<int>(act)];
  }
  /// Collect is the top button, and stopping the look shares it.
  static Control PadControl(Act act) {
    constexpr Control kControls[] = {Control::Action4,     Control::Action3,         Control::Action4,
                                     Control::Action1,     Control::Action2,         Control::LeftBumper,
                                     Control::RightBumper, Control::RightStickButton};
    return kControls[static_cast<int>(act)];
  }

  /// Joins by the keys, or by the pad when one is plugged in, and picks the green frog, put down at `at`.
  void Join(const Vec3& at, float yaw) {
    if (!pad) return StartAt(at, yaw);
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(at, AngleAxis(yaw, kUp));
    Press(*pad, Control::Action1);
    RunSeconds(1);
    Press(*pad, Control::Action1);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1.5);
  }
  /// Collect, pressed until the frog holds the prop.
  bool Take(const Ref<zvPropItem>& prop) {
    for (int attempt = 0; attempt < 4 && !Holds(prop); ++attempt) {
      Do(Act::Collect);
      RunSeconds(0.8);
    }
    return Holds(prop);
  }
  /// Walks, by the stick or the keys, toward `target` until `done` or `seconds` have passed.
  bool Toward(const Vec3& target, const std::function<bool()>& done, double seconds) {
    if (!pad) return WalkTheKeysToward([&] { return Where(); }, target, done, seconds);
    const Ref<SceneObject> camera = Camera::Main()->Owner();
    const bool came = RunUntil(
        [&] {
          if (done()) return true;
          const Vec3 way = Normalized((target - Where()) * Vec3(1, 0, 1));
          const Vec3 ahead = Normalized(camera->Forward() * Vec3(1, 0, 1));
          pad->PushLeftStick({Dot(way, Cross(kUp, ahead)), Dot(way, ahead)});
          return false;
        },
        seconds);
    pad->PushLeftStick({0, 0});
    return came;
  }
  /// Steps back from the game lying on the ground, turns to it with a tap of the way to it, so that it lies just ahead,
  /// and takes it up.
  bool TakeUpFromTheGround(const Ref<zvPropItem>& prop) {
    const Vec3 at = prop->Owner()->Position();
    const auto flat = [&](const Vec3& point) { return Distance(Where() * Vec3(1, 0, 1), point * Vec3(1, 0, 1)); };
    const Vec3 back = at + Normalized((Where() - at) * Vec3(1, 0, 1)) * 1.3f;
    (void)Toward(
        back, [&] { return flat(back) < 0.4f; }, 6);
    RunSeconds(0.5);
    (void)Toward(
        at, [] { return false; }, 0.15);
    RunSeconds(0.6);
    return Take(prop);
  }

  /// Starts the frog `away` metres south of the bench's game, facing it.
  void ToTheBench(float away = 0.85f) {
    EnterTown();
    Join(kOnTheBench + Vec3(0, -0.9f, -away), 0);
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
  /// The score shown, while the digits read as one.
  std::optional<int> Score() const {
    const std::string shown = Digits();
    if (shown.find('?') != std::string::npos || shown.find_first_not_of(' ') == std::string::npos) return {};
    return std::stoi(shown.substr(shown.find_first_not_of(' ')));
  }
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
  /// Frames that a segment takes to fade past the half that reads as lit.
  static constexpr float kFade = 5.0f / 60;
  /// Watches the falling frogs, as drawn, for the next `count` moves: when each was seen, and how many of them came
  /// with a step's beep.
  std::pair<std::vector<float>, int> FrogSteps(int count) {
    std::vector<float> seen;
    int beeped = 0;
    bool beeping = false;
    std::vector<int> lit = ShownOf("frogs", 'f', 15);
    for (int frame = 0; frame < 5 * 60 && static_cast<int>(seen.size()) < count; ++frame) {
      RunFrames(1);
      // A beep begins with the move, a few frames before its segments read as lit.
      const bool beeps = Beeps("step") > 0;
      const bool began = beeps && !beeping;
      beeping = beeps;
      if (began) ++beeped;
      std::vector<int> now = ShownOf("frogs", 'f', 15);
      if (now != lit && !now.empty()) seen.push_back(Clock::Now());
      lit = std::move(now);
    }
    return {seen, std::min(beeped, count)};
  }
  int Boat() const {
    const auto at = ShownOf("boat", 'b', 3);
    return at.size() == 1 ? at[0] : -1;
  }
  /// Steers the boat by A and D toward that place, a press a step, spread over two frames so that the test sees every
  /// frame between: a button held down is let go of first.
  void Steer(int place) {
    if (steering) return LetGo();
    const int at = Boat();
    if (at < 0 || at == place) return;
    steering = at < place ? Act::Right : Act::Left;
    pad ? pad->Down(PadControl(*steering)) : KeyDown(KeyOf(*steering));
  }
  void LetGo() {
    if (!steering) return;
    pad ? pad->Up(PadControl(*steering)) : KeyUp(KeyOf(*steering));
    steering.reset();
  }
  /// Steers under the lowest falling frog, or beside it.
  void Catch(bool under) {
    if (const auto frog = LowestFrog()) {
      const int below = zvLCDGameBalloonDrop::BoatPositionFor(frog->first);
      Steer(under ? below : (below + 1) % 3);
    } else {
      LetGo();
    }
  }
  /// Presses as `Do` does, listening on each frame of the press for the loudest count of that kind of beep at once.
  int DoHearing(Act act, std::string_view kind) {
    pad ? pad->Down(PadControl(act)) : KeyDown(KeyOf(act));
    int heard = 0;
    for (int frame = 0; frame < 12; ++frame) {
      if (frame == 6) pad ? pad->Up(PadControl(act)) : KeyUp(KeyOf(act));
      RunFrames(1);
      heard = std::max(heard, Beeps(kind));
    }
    return heard;
  }

  void PlayBalloonDrop();
  void PlayKittenRescue();
  void LongPressDropAndTakeUpAgain();

  std::optional<TestPad> pad;   ///< Plays with this when there is one, and with the keys and the mouse otherwise.
  std::optional<Act> steering;  ///< The way the boat is being steered, while its button is down.
  Ref<SceneObject> game;
};

void Handheld::PlayBalloonDrop() {
  ToTheBench();
  const auto prop = game->Get<zvPropItem>();
  ASSERT_TRUE(Take(prop)) << "Collect picks it up";
  Do(Act::Look);
  RunSeconds(1);
  EXPECT_EQ(Controller(), "examine_controller")
      << "the left mouse, or the pad's left button, turns the view to its screen";
  ContactSheet sheet(1, 1, 0);
  sheet.Add();
  EXPECT_EQ(Digits(), "1200");
  EXPECT_GE(ColonBlinks(2.5), 1) << "the colon blinks once a second";
  EXPECT_EQ(Misses(), 3);
  EXPECT_EQ(ShownOf("boat", 'b', 3), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(Shown("hanging/balloons"));
  Picture("handheld_time");

  const float gameA = Clock::Now();
  EXPECT_GE(DoHearing(Act::GameA, "step"), 1) << "Game A starts with a beep";
  Settle();
  EXPECT_EQ(ShownOf("boat", 'b', 3), (std::vector<int>{1})) << "Game A: the boat in the middle";
  EXPECT_EQ(Misses(), 0);
  EXPECT_EQ(Digits(), "   0");
  EXPECT_FALSE(Shown("clock/colon"));
  sheet.Add();
  // The first frog shows 995 ms after the start, then steps down every 995 ms with a beep.
  {
    const auto [steps, beeped] = FrogSteps(3);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[0] - gameA, 0.995f + kFade, 0.05f) << "the first frog shows";
    EXPECT_NEAR(steps[1] - steps[0], 0.995f, 0.05f);
    EXPECT_NEAR(steps[2] - steps[1], 0.995f, 0.05f);
    EXPECT_GE(beeped, 2) << "a beep with each step down";
  }

  // Steers under each frog as it comes down until one is saved, listening for the save's action beeps.
  const auto catches = [] { return Heard("balloon_catch_1") + Heard("balloon_catch_2"); };
  int catchesAtSave = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        Catch(true);
        catchesAtSave = std::max(catchesAtSave, catches());
        return Digits() == "   1";
      },
      30))
      << "a frog over the boat at the bottom scores";
  EXPECT_EQ(catchesAtSave, 2) << "the save scores with two action beeps";
  Picture("handheld_play");
  sheet.Add();

  // Saving every frog, until one on the first path's third place is caught by the snag: it hangs there, swinging,
  // and drops on down its path.
  std::optional<float> hung;
  std::optional<float> dropped;
  bool fromTheThirdPlace = false;
  bool droppedOn = false;
  bool wasAtTheThirdPlace = false;
  bool snagPictured = false;
  const bool snagged = RunUntil(
      [&] {
        Catch(true);
        const bool hangs = Shown("hanging/balloons");
        if (hangs && !hung) {
          hung = Clock::Now();
          fromTheThirdPlace = wasAtTheThirdPlace;
        }
        if (hung && !snagPictured && Clock::Now() - *hung > 0.5f) {
          sheet.Add();
          Picture("handheld_hanging_frog");
          snagPictured = true;
        }
        if (hung && !hangs && !dropped) dropped = Clock::Now();
        if (dropped) droppedOn = droppedOn || Shown("frogs/f3");
        wasAtTheThirdPlace = Shown("frogs/f2");
        return dropped && (droppedOn || Clock::Now() - *dropped > 0.3f);
      },
      90);
  ASSERT_TRUE(snagged) << "a frog caught by the snag, and let go";
  EXPECT_TRUE(fromTheThirdPlace) << "from the first path's third place";
  EXPECT_GE(*dropped - *hung, 1 - 0.05f) << "it hangs from 1";
  EXPECT_LE(*dropped - *hung, 9 + 0.4f) << "to 9 s";
  EXPECT_TRUE(droppedOn) << "then drops on, a place further down";

  // Then lets one fall in: every frog freezes while the shark crosses in six steps with a buzz each, carrying it off;
  // 2.1 s after the loss a miss marker lights and the frogs move on.
  const int missesBefore = Misses();
  std::optional<float> lost;
  std::optional<float> missed;
  std::vector<int> frozen;
  std::vector<float> sharkSteps;
  std::vector<int> sharkWas;
  std::optional<float> sharkSeen;  // When the shark was last seen before the loss.
  bool stayedFrozen = true;
  bool movedOn = false;
  int buzzes = 0;
  int buzzing = 0;
  const auto buzzesNow = [] { return Heard("balloon_miss_1") + Heard("balloon_miss_2"); };
  const bool eaten = RunUntil(
      [&] {
        const int now = buzzesNow();
        if (lost && !missed) buzzes += std::max(0, now - buzzing);
        buzzing = now;
        if (!lost) {
          if (!ShownOf("shark", 's', 6).empty()) sharkSeen = Clock::Now();
          Catch(false);
          if (!ShownOf("victims", 'v', 6).empty()) {
            lost = Clock::Now();
            frozen = ShownOf("frogs", 'f', 15);
            sharkWas = ShownOf("shark", 's', 6);
            LetGo();
          }
          return false;
        }
        const std::vector<int> shark = ShownOf("shark", 's', 6);
        if (!missed && shark != sharkWas && shark.size() == 1) {
          sharkSteps.push_back(Clock::Now());
          if (sharkSteps.size() == 3) {
            sheet.Add();
            Picture("handheld_shark");
          }
        }
        sharkWas = shark;
        if (!missed && Misses() > missesBefore) missed = Clock::Now();
        if (!missed) stayedFrozen = stayedFrozen && ShownOf("frogs", 'f', 15) == frozen;
        if (missed) movedOn = movedOn || ShownOf("frogs", 'f', 15) != frozen;
        return missed && (movedOn || Clock::Now() - *missed > 3);
      },
      60);
  ASSERT_TRUE(eaten) << "one that falls in is carried off by the shark";
  EXPECT_TRUE(stayedFrozen) << "every frog stands still while the shark crosses";
  ASSERT_EQ(sharkSteps.size(), 6u) << "the shark crosses in six steps";
  // An idle shark sets out 300 ms after the loss, so that the miss marker lights 2.1 s after it; a shark out on a
  // swim, a step a second, turns to the attack at its next step instead.
  const float setOut = sharkSteps[0] - *lost;
  const bool idle = !(sharkSeen && *lost - *sharkSeen < 1.1f) && setOut < 0.35f;
  EXPECT_GE(setOut, 0.3f - 0.05f);
  EXPECT_LE(setOut, 1 + 0.05f) << "at its next step";
  for (size_t step = 1; step < sharkSteps.size(); ++step) {
    EXPECT_NEAR(sharkSteps[step] - sharkSteps[step - 1], 0.3f, 0.05f) << "step " << step;
  }
  EXPECT_GE(buzzes, 6) << "a buzz with each";
  EXPECT_NEAR(*missed - sharkSteps.back(), 0.3f, 0.05f) << "the miss marker a step after the last";
  if (idle) {
    EXPECT_NEAR(*missed - *lost, 2.1f, 0.05f) << "2.1 s after the loss";
  }
  fmt::print("The shark set out {:.2f} s after the loss; the miss marker lit {:.2f} s after it.\n", setOut,
             *missed - *lost);
  EXPECT_EQ(Misses(), missesBefore + 1);
  EXPECT_TRUE(movedOn) << "and the frogs move on";

  // Three misses end the game; the digits keep the score.
  std::string scored;  // As the third miss lit.
  ASSERT_TRUE(RunUntil(
      [&] {
        Catch(false);
        if (Misses() < 3) scored = Digits();
        return Misses() == 3 && ShownOf("frogs", 'f', 15).empty();
      },
      90));
  LetGo();
  Settle();
  EXPECT_EQ(Digits(), scored) << "the digits keep the score";
  EXPECT_NE(scored.back(), '0');
  sheet.Add();
  Picture("handheld_game_over");

  Do(Act::GameB);
  Settle();
  EXPECT_EQ(Digits(), "   0") << "Game B starts again at 0";
  EXPECT_EQ(Misses(), 0);
  {
    const auto [steps, beeped] = FrogSteps(3);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[2] - steps[1], 0.495f, 0.05f) << "Game B's frogs step every 495 ms";
  }
  sheet.Write(pad ? "handheld_balloon_drop_by_pad" : "handheld_balloon_drop");

  Do(Act::StopLooking);
  RunSeconds(1.5);
  EXPECT_EQ(Controller(), "walking_controller") << "C, or the pad's top button, ends the look";
  if (pad) {
    EXPECT_FALSE(Holds(prop)) << "the pad's top button is Collect too: the one press also drops the game";
  } else {
    EXPECT_TRUE(Holds(prop)) << "C leaves the game in hand";
  }
}

TEST_F(Handheld, HandheldBalloonDrop) { PlayBalloonDrop(); }

TEST_F(Handheld, HandheldBalloonDropByPad) {
  pad.emplace();
  PlayBalloonDrop();
}

void Handheld::PlayKittenRescue() {
  // Kitten Rescue laid on the paving before the frog, north of the fountain.
  EnterTown();
  Join({-20, 0.05f, -96}, 0);
  game = Spawn(R"({"template": "props/lcd_kitten_rescue", "position": [-20, 0.2, -95.1]})");
  RunSeconds(1);
  ASSERT_TRUE(Take(game->Get<zvPropItem>())) << "Collect picks it up";
  Do(Act::Look);
  RunSeconds(1);
  EXPECT_EQ(Controller(), "examine_controller");
  ContactSheet sheet(1, 1, 0);
  sheet.Add();
  EXPECT_EQ(Digits(), "1200");

  Do(Act::GameA);
  Settle();
  EXPECT_EQ(Digits(), "   0");
  EXPECT_TRUE(Shown("van"));
  // Launches as they are seen: a lit window is a kitten waiting there.
  std::vector<bool> tops;
  bool waiting = false;
  bool catcher = false;
  int unlike = 0;  // Frames running that the catcher and the home stretch disagree.
  int longestUnlike = 0;
  int score = 0;
  std::vector<int> steps;  // What each change of the score added.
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
      Do(trampoline() < want ? Act::Right : Act::Left);
      RunFrames(2);
    }
  };
  ASSERT_TRUE(RunUntil(
      [&] {
        catchKittens();
        catcher = catcher || Shown("catcher");
        // The catcher is lit while a kitten is on the home stretch, a frame or two aside as each changes.
        const std::vector<int> course = ShownOf("course", 'c', 22);
        const bool home = !course.empty() && course.back() >= 18;
        unlike = Shown("catcher") == home ? 0 : unlike + 1;
        longestUnlike = std::max(longestUnlike, unlike);
        // The score goes up a point a bounce.
        if (const std::optional<int> now = Score(); now && *now != score) {
          steps.push_back(*now - score);
          score = *now;
        }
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
  EXPECT_LE(longestUnlike, 3) << "and only while a kitten is there";
  EXPECT_FALSE(steps.empty()) << "bounces score";
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 1), std::ssize(steps)) << "a point each";

  // Then the trampoline is left where it stands: misses light their points and three end the game.
  bool failShown = false;
  std::optional<float> failLit;  // When the first fail marker lit, while it is lit.
  std::optional<float> failFor;  // How long it was lit.
  bool buzzed = false;
  int missesAtFail = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        const bool fail = !ShownOf("fails", 'f', 3).empty();
        failShown = failShown || fail;
        if (fail && !failLit && !failFor) {
          failLit = Clock::Now();
          missesAtFail = Misses();
        }
        if (failLit && !failFor) buzzed = buzzed || Heard("kitten_miss_1") + Heard("kitten_miss_2") > 0;
        if (!fail && failLit && !failFor) failFor = Clock::Now() - *failLit;
        return Misses() == 3;
      },
      120));
  Settle();
  EXPECT_TRUE(failShown) << "a fall lights its point's marker";
  ASSERT_TRUE(failFor);
  EXPECT_NEAR(*failFor, 1, 0.1f) << "for a second";
  EXPECT_TRUE(buzzed) << "with a buzz";
  EXPECT_EQ(missesAtFail, 1) << "and one miss marker";
  EXPECT_FALSE(Shown("van") || Shown("catcher")) << "the van and the catcher go dark";
  sheet.Add();
  Do(Act::GameA);
  RunFrames(2);
  Settle();
  EXPECT_TRUE(Shown("launch/l0") || !ShownOf("course", 'c', 22).empty()) << "a new game launches at once";
  sheet.Write(pad ? "handheld_kitten_rescue_by_pad" : "handheld_kitten_rescue");
}

TEST_F(Handheld, HandheldKittenRescue) { PlayKittenRescue(); }

TEST_F(Handheld, HandheldKittenRescueByPad) {
  pad.emplace();
  PlayKittenRescue();
}

void Handheld::LongPressDropAndTakeUpAgain() {
  ToTheBench();
  const auto prop = game->Get<zvPropItem>();
  ASSERT_TRUE(Take(prop));
  // A few steps out into the square, clear of the bench, so that a game dropped lies in the open.
  const Vec3 open = Where() + Vec3(0, 0, -3);
  (void)Toward(
      open, [&] { return Distance(Where() * Vec3(1, 0, 1), open * Vec3(1, 0, 1)) < 0.4f; }, 5);
  RunSeconds(0.5);
  ASSERT_TRUE(Holds(prop));
  Do(Act::Look);
  RunSeconds(1.5);
  ContactSheet sheet(1, 1, 0);
  ASSERT_EQ(Digits(), "1200");

  HoldTime(true);
  RunSeconds(2.9);
  EXPECT_EQ(Digits(), "1200") << "3 s or less does nothing";
  RunSeconds(0.5);
  Settle();
  EXPECT_EQ(Digits(), "8888") << "longer lights the whole screen while held";
  EXPECT_TRUE(Shown("clock/colon"));
  EXPECT_EQ(Misses(), 3);
  EXPECT_EQ(ShownOf("boat", 'b', 3), (std::vector<int>{0, 1, 2}));
  sheet.Add();
  if (!pad) Picture("handheld_long_press");
  HoldTime(false);
  RunFrames(1);
  EXPECT_EQ(Digits(), "8888") << "released, until the clock's next tick";
  ASSERT_TRUE(RunUntil([&] { return Digits() == "1200"; }, 1.2)) << "the tick comes within a second";

  // Held in play, it lights the screen the same; released, the clock starts afresh and its first tick comes a second
  // later.
  Do(Act::GameA);
  RunSeconds(2);
  ASSERT_NE(Digits(), "1200");
  HoldTime(true);
  RunSeconds(3.4);
  Settle();
  EXPECT_EQ(Digits(), "8888") << "held in play";
  HoldTime(false);
  const float released = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return Digits() == "1200"; }, 2));
  EXPECT_NEAR(Clock::Now() - released, 1 + kFade, 0.1f) << "8888 for a second";

  // In play, C ends the look and E drops it; on the pad the top button, which is Collect too, does both at once.
  Do(Act::GameA);
  RunSeconds(3);
  EXPECT_NE(Digits(), "1200");
  Do(Act::StopLooking);
  if (!pad) {
    RunSeconds(0.6);
    EXPECT_TRUE(Holds(prop)) << "C alone leaves it in hand";
    Do(Act::Collect);
  }
  RunSeconds(2.5);
  EXPECT_EQ(Controller(), "walking_controller");
  EXPECT_FALSE(Holds(prop)) << "dropped mid-play";
  RunSeconds(2);
  Settle();
  EXPECT_EQ(Digits(), "8888") << "released, it waits in its reset, lit, until Game A, Game B or a long press";
  EXPECT_EQ(Misses(), 3);
  EXPECT_EQ(ShownOf("boat", 'b', 3), (std::vector<int>{0, 1, 2}));
  sheet.Add();

  // Taken up again from where it fell, it still waits lit; Game A starts it.
  ASSERT_TRUE(TakeUpFromTheGround(prop)) << "Collect takes it up again from the ground, at " << game->Position().x
                                         << " " << game->Position().y << " " << game->Position().z << ", the frog at "
                                         << Where().x << " " << Where().y << " " << Where().z;
  Do(Act::Look);
  RunSeconds(1);
  EXPECT_EQ(Controller(), "examine_controller");
  Settle();
  EXPECT_EQ(Digits(), "8888") << "still waiting, lit";
  EXPECT_EQ(Misses(), 3);
  sheet.Add();
  Do(Act::GameA);
  Settle();
  EXPECT_EQ(Digits(), "   0") << "until Game A";
  EXPECT_EQ(Misses(), 0);
  EXPECT_EQ(ShownOf("boat", 'b', 3).size(), 1u) << "the boat at one place, where it was left";
  sheet.Add();
  sheet.Write(pad ? "handheld_long_press_and_drop_by_pad" : "handheld_long_press_and_drop");
}

TEST_F(Handheld, HandheldLongPressAndDrop) { LongPressDropAndTakeUpAgain(); }

TEST_F(Handheld, HandheldLongPressAndDropByPad) {
  pad.emplace();
  LongPressDropAndTakeUpAgain();
}

TEST_F(Handheld, HandheldLeftOnTheBench) {
  ToTheBench(1.6f);
  PictureFrom("handheld_on_the_bench", game->Position() + Vec3(0, 0.5f, -0.6f), game->Position());
  EXPECT_GE(ColonBlinks(3), 1) << "its clock ticks while the frog is near";

  // Across the square to its east side and up the pavement, 30 m off, and back the same way.
  const Vec3 way[] = {{-20, 0, -101}, {-12, 0, -101}, {-3.2f, 0, -101}, {-3.2f, 0, -80}};
  ASSERT_TRUE(WalkBy({way[0], way[1], way[2], way[3]})) << "at " << Where().x << " " << Where().z;
  RunSeconds(1);
  EXPECT_GT(Distance(Where(), game->Position()), 30);
  EXPECT_EQ(ColonBlinks(3), 0) << "that far off it is off";
  ASSERT_TRUE(WalkBy({way[2], way[1], way[0]})) << "and back by the bench";
  EXPECT_GE(ColonBlinks(3), 1) << "and back, it blinks again";
}

}  // namespace
}  // namespace game
