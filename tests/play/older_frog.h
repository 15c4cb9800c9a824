#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/clock.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_system.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_panel_manager.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/visible_text.h"

namespace game {

/// Metres between two points across the ground.
inline float Across(const Vec3& a, const Vec3& b) { return Length(Vec3(a.x - b.x, 0, a.z - b.z)); }

/// A player's frog in the Balance Room: the player joins by keys, pad or touch, Jump gets the frog out of its bed, and
/// the stick walks it, as the camera shows the way, to a point, turns it and stands it up.
class OlderFrogPlay : public virtual Play {
 protected:
  /// Enters the room; `setOut`, when given, sets out what the test needs in it before anyone joins, and the room runs
  /// `settle` seconds.
  void Enter(const std::function<void()>& setOut = {}, double settle = 1.5) {
    EnterScene(Room());
    Stage();
    if (setOut) setOut();
    RunSeconds(settle);
  }
  /// What the suite needs in the room, set out before anyone joins.
  virtual void Stage() {}
  /// For `Stage`: moves the room's start, where the older frog wakes, and puts its sign away.
  static void WakeAt(const Vec3& at, const Quat& facing) {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose(at, facing);
    start->Find("sign")->SetActive(false);
  }
  /// The room that the suite plays in.
  virtual std::string_view Room() const { return "balanceRoom"; }

  /// Moves the beds a few steps north of the tool table, facing it, so that the frog need not cross the room to the
  /// tools; the beds' sign is taken away, as it would stand in the way to the table.
  static void BedsByTheToolTable() { WakeAt({30, 0, -21}, AngleAxis(180, kUp)); }

  /// Enters the room, joins and gets up by the keys.
  void WakeByKeys() {
    Enter();
    Wake([&] { Press(Key::Space); }, [&] { Press(Key::Space); }, [&] { Hold(Key::W, 0.8); });
  }
  void WakeByPad(const std::function<void()>& setOut = {}) {
    pad.emplace();
    Enter(setOut);
    Wake([&] { Press(*pad, Control::Action1); }, [&] { Press(*pad, Control::Action1); },
         [&] {
           pad->PushLeftStick({0, 1});
           RunSeconds(0.8);
           pad->PushLeftStick({0, 0});
         });
  }
  /// Alone at a touch screen, the player taps to play.
  void WakeByTouch() {
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, false);
    Enter();
    Wake([&] { Tap({640, 400}); }, [&] { TapButton("jump"); }, [&] { Drag({190, 190}, {190, 330}, 0.8); });
  }
  /// By the pad: joins, Jump lets the frog out of its bed, and it walks off the bed onto the floor. A suite may plug
  /// the pad in before the game starts.
  void WakeOnTheFloor(const std::function<void()>& setOut = {}) {
    if (!pad) pad.emplace();
    Enter(setOut, 1);
    Press(*pad, Control::Action1);  // joins
    RunSeconds(1);
    ASSERT_NO_FATAL_FAILURE(FindThePlayersFrog());
    Press(*pad, Control::Action1);  // out of bed
    RunSeconds(2);
    ASSERT_NO_FATAL_FAILURE(StandOnTheFloor());
  }

  /// A button of the touch layer's wide layout.
  void TapButton(std::string_view name) {
    const auto panel = FindInScenes<zvTouchPanelManager>();
    ASSERT_TRUE(panel);
    const auto button = panel->Owner()->Find("wide")->Find(name);
    ASSERT_TRUE(button && button->IsActive()) << name;
    Tap(ScreenPointOf(button));
  }

  Ref<RigidBody> Body() const { return frog->character()->GetBody(); }
  static bool Limp(const Ref<zvFrogData>& someone) {
    const auto ragdoll = someone->ragdollController();
    return ragdoll && ragdoll->IsRagdoll();
  }
  bool Limp() const { return Limp(frog); }
  /// Where the frog's body stands.
  Vec3 Where() const { return Body()->Position(); }
  /// Where the game has the frog: its limbs while it lies limp, where it died once dead.
  Vec3 Location() const { return frog->GetLocation(); }
  /// Metres a second over the ground, as seen over that long.
  float SpeedOver(double seconds) {
    const Vec3 from = Where();
    RunSeconds(seconds);
    return Across(Where(), from) / static_cast<float>(seconds);
  }
  Ref<SceneObject> Camera() const { return frog->followCamera()->Owner(); }
  /// Where the player's camera looks, level.
  Vec3 CameraForward() const { return Level(Camera()->Forward()); }
  static Vec3 Level(const Vec3& direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }
  /// Level, and of length 1; zero for a vertical direction.
  static Vec3 Heading(const Vec3& direction) {
    const Vec3 level(direction.x, 0, direction.z);
    return Length(level) > 1e-4f ? Normalized(level) : kZero;
  }

  /// Where the camera that `walker`'s stick is read against looks, level.
  static Vec3 StickForward(const Ref<zvFrogData>& walker) {
    const auto controls = walker->frog ? walker->frog->fControls : nullptr;
    return controls && controls->cam ? Heading(controls->cam->Forward()) : kForward;
  }
  /// The stick that walks `walker` along `direction` as its camera shows the way, at `strength` of a full push.
  static Vec2 StickFor(const Ref<zvFrogData>& walker, const Vec3& direction, float strength = 1) {
    const Vec3 forward = StickForward(walker);
    const Vec3 right = Cross(kUp, forward);
    const Vec3 heading = Heading(direction);
    return Vec2(Dot(heading, right), Dot(heading, forward)) * strength;
  }
  Vec2 StickFor(const Vec3& direction, float strength = 1) const { return StickFor(frog, direction, strength); }

  void RunWatching(double seconds, const std::function<void()>& each) {
    const int frames = static_cast<int>(std::lround(seconds * framesPerSecond));
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      each();
    }
  }
  void HoldWhile(Key key, double seconds, const std::function<void()>& each) {
    KeyDown(key);
    RunWatching(seconds, each);
    KeyUp(key);
    RunSeconds(0.1);
  }

  /// The volume of each footstep that began since the last call.
  void RecordSteps(std::vector<float>& volumes) {
    static const std::array<std::string_view, 4> kSteps{"frogs/step_1", "frogs/step_2", "frogs/step_3", "frogs/step_4"};
    std::set<AudioSource*> playing;
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (!source->IsPlaying() || !source->clip) continue;
      for (const std::string_view step : kSteps) {
        if (source->clip != Load<AudioClip>(step)) continue;
        playing.insert(source.Get());
        if (!_steps.contains(source.Get())) volumes.push_back(source->volume);
      }
    }
    _steps = std::move(playing);
  }

  /// Turns the view by the pad's right stick until the camera looks that way.
  void TurnCameraToward(const Vec3& direction) {
    const Vec3 goal = Level(direction);
    ASSERT_TRUE(RunUntil(
        [&] {
          const Vec3 forward = CameraForward();
          if (Dot(forward, goal) > 0.995f) {
            pad->PushRightStick({0, 0});
            return true;
          }
          const float side = Cross(forward, goal).y;
          pad->PushRightStick({side > 0 ? 0.4f : -0.4f, 0});
          return false;
        },
        8));
    RunSeconds(0.2);
  }

  /// Steers the frog by the pad's left stick, as a player would, until it stands within half a metre of `point`.
  void WalkTo(const Vec3& point) { WalkTo(*pad, frog, point); }
  void WalkTo(TestPad& hand, const Ref<zvFrogData>& walker, const Vec3& point, float within = 0.5f) {
    ASSERT_TRUE(RunUntil(
        [&] {
          const Vec3 toward = point - walker->character()->GetBody()->Position();
          if (Length(Vec3(toward.x, 0, toward.z)) < within) {
            hand.PushLeftStick({0, 0});
            return true;
          }
          hand.PushLeftStick(StickFor(walker, toward));
          return false;
        },
        30));
    RunSeconds(1);
  }
  /// Steers by the stick, easing it within 2 m, until the frog is within `near` metres of `target`, or `mostSeconds`
  /// have passed; whether it got there.
  [[nodiscard]] bool WalkTo(const Vec3& target, float near, double mostSeconds = 60) {
    const double until = Clock::Now() + mostSeconds;
    while (Clock::Now() < until && Across(target, Location()) >= near) {
      pad->PushLeftStick(StickFor(target - Location(), Across(target, Location()) < 2 ? 0.6f : 1));
      RunFrames(1);
    }
    pad->PushLeftStick({0, 0});
    RunSeconds(0.5);
    return Across(target, Location()) < near + 0.3f;
  }

  /// Walks `walker` by `hand` to within `near` of `target`, or until `stop`, as a player would: a frog that topples on
  /// the way is let lie a second and stood up with Stand. Answers whether it got there or stopped.
  [[nodiscard]] bool GoTo(
      TestPad& hand, const Ref<zvFrogData>& walker, const Vec3& target, float near, double mostSeconds,
      const std::function<bool()>& stop = [] { return false; }) {
    const double until = Clock::Now() + mostSeconds;
    const auto there = [&] { return Across(target, walker->character()->GetBody()->Position()) < near || stop(); };
    while (Clock::Now() < until && !there()) {
      WalkUntil(
          hand, walker, target, [&] { return there() || Limp(walker); }, until - Clock::Now());
      if (!Limp(walker)) continue;
      // Knocked down on the way: up again, still watching for `stop`, which may come while it gets up.
      if (RunUntil(stop, 1.2)) break;
      Press(hand, Control::Action2);
      (void)RunUntil([&] { return !Limp(walker) || stop(); }, 2);
      if (Limp(walker) && !stop()) {
        // Where it cannot stand, the stick drags it on a little before the next press.
        hand.PushLeftStick(StickFor(walker, target - walker->character()->GetBody()->Position()));
        RunSeconds(0.3);
        hand.PushLeftStick({0, 0});
        continue;
      }
      if (RunUntil(stop, 0.9)) break;
    }
    hand.PushLeftStick({0, 0});
    RunSeconds(0.3);
    return there();
  }
  [[nodiscard]] bool GoTo(
      const Vec3& target, float near, double mostSeconds, const std::function<bool()>& stop = [] { return false; }) {
    return GoTo(*pad, frog, target, near, mostSeconds, stop);
  }
  /// Pushes `hand`'s stick towards `target`, as `walker`'s camera shows it, until `done`; answers whether it was.
  bool WalkUntil(TestPad& hand, const Ref<zvFrogData>& walker, const Vec3& target, const std::function<bool()>& done,
                 double mostSeconds) {
    const double until = Clock::Now() + mostSeconds;
    bool reached = false;
    while (Clock::Now() < until && !(reached = done())) {
      hand.PushLeftStick(StickFor(walker, target - walker->character()->GetBody()->Position()));
      RunFrames(1);
    }
    hand.PushLeftStick({0, 0});
    return reached;
  }
  bool WalkUntil(const Vec3& target, const std::function<bool()>& done, double mostSeconds) {
    return WalkUntil(*pad, frog, target, done, mostSeconds);
  }

  /// Turns the frog toward `point` with a short push of the stick.
  void Face(const Vec3& point) {
    pad->PushLeftStick(StickFor(point - Location(), 0.4f));
    RunSeconds(0.25);
    pad->PushLeftStick({0, 0});
    RunSeconds(0.5);
  }
  /// Short pushes of the stick, past its dead zone, turn the frog to `point` with hardly a step.
  void TurnTo(const Vec3& point) {
    const auto body = frog->character()->Owner();
    for (int i = 0; i < 12 && Dot(Heading(body->Forward()), Heading(point - Location())) < 0.95f; ++i) {
      pad->PushLeftStick(StickFor(point - Location(), 0.5f));
      RunSeconds(0.1);
      pad->PushLeftStick({0, 0});
      RunSeconds(0.1);
    }
    RunSeconds(0.5);
  }

  /// Presses Stand until the frog is on its feet; false when it is not within `mostSeconds`.
  [[nodiscard]] bool GetUp(double mostSeconds = 10) {
    const double until = Clock::Now() + mostSeconds;
    while (Limp() && Clock::Now() < until) {
      Press(*pad, Control::Action2);
      RunSeconds(0.4);
    }
    return !Limp();
  }
  /// Stand, pressed until the frog walks again, the stick dragging it on a little between presses where it cannot
  /// stand; whether it walks.
  bool StandUp() {
    for (int i = 0; i < 6 && frog->GetMovementState() != zvFrogMovementState::WALKING; ++i) {
      if (i > 0) {
        pad->PushLeftStick({0, 1});
        RunSeconds(0.3);
        pad->PushLeftStick({0, 0});
      }
      Press(*pad, Control::Action2);
      RunSeconds(1.1);
    }
    return frog->GetMovementState() == zvFrogMovementState::WALKING;
  }

  std::optional<TestPad> pad;
  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;

  /// The one player who joined, and the frog the game gave it, in its bed.
  void FindThePlayersFrog() {
    const auto players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    const auto frogs = zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs();
    ASSERT_EQ(frogs.Count(), 1);
    frog = frogs[0];
    ASSERT_EQ(frog->GetPlayer(), player);
    ASSERT_TRUE(frog->IsLocked()) << "in its bed";
  }

 private:
  /// Joins, Jump gets the frog out of its bed, and it steps off on its feet.
  void Wake(const std::function<void()>& join, const std::function<void()>& jump,
            const std::function<void()>& forward) {
    join();
    RunSeconds(1);
    ASSERT_NO_FATAL_FAILURE(FindThePlayersFrog());
    jump();
    RunSeconds(2.5);
    ASSERT_FALSE(frog->IsLocked()) << "out of bed";
    ASSERT_FALSE(Limp()) << "on its feet in bed";
    forward();
    RunSeconds(1.5);
    ASSERT_FALSE(Limp()) << "on its feet off the bed";
    ASSERT_LT(Where().y, 0.2f) << "on the floor";
    RunSeconds(1);  // The camera's focus comes back down from the head.
    // Whatever else the room holds has drawn its chances while it loaded: from here on the frog's own draws are the
    // same whatever stands about it.
    SeedRandom(kAwakeSeed);
  }
  static constexpr uint64_t kAwakeSeed = 1;

  /// Out of bed, the frog walks off the bed's foot, the way it faces, onto the floor.
  void StandOnTheFloor() {
    ASSERT_FALSE(Limp()) << "on its feet out of bed";
    pad->PushLeftStick(StickFor(frog->character()->Owner()->Forward()));
    RunSeconds(1);
    pad->PushLeftStick({0, 0});
    RunSeconds(0.5);
    ASSERT_FALSE(Limp()) << "on its feet off the bed";
    ASSERT_LT(Location().y, 0.2f) << "on the floor";
  }

  std::set<AudioSource*> _steps;
};

}  // namespace game
