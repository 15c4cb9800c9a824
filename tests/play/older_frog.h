#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_panel_manager.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/visible_text.h"

namespace game {

/// A player in the Balance Room, who joins, gets the frog out of its bed and plays it by keys, pad or touch.
class OlderFrogPlay : public Play {
 protected:
  void Enter() {
    EnterScene("balanceRoom");
    Stage();
    RunSeconds(1.5);
  }
  /// Sets out what the test needs in the room, before anyone joins.
  virtual void Stage() {}

  /// Enters the room, joins and gets up by the keys.
  void WakeByKeys() {
    Enter();
    Wake([&] { Press(Key::Space); }, [&] { Press(Key::Space); }, [&] { Hold(Key::W, 0.8); });
  }
  void WakeByPad() {
    pad.emplace();
    Enter();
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
  /// Metres a second over the ground, as seen over that long.
  float SpeedOver(double seconds) {
    const Vec3 from = Where();
    RunSeconds(seconds);
    const Vec3 went = Where() - from;
    return Length(Vec3(went.x, 0, went.z)) / static_cast<float>(seconds);
  }
  Vec3 Where() const { return Body()->Position(); }
  Ref<SceneObject> Camera() const { return frog->followCamera()->Owner(); }
  /// Where the player's camera looks, level.
  Vec3 CameraForward() const { return Level(Camera()->Forward()); }
  static Vec3 Level(const Vec3& direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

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
          const Vec3 at = walker->character()->GetBody()->Position();
          const Vec3 toward = Vec3(point.x, 0, point.z) - Vec3(at.x, 0, at.z);
          if (Length(toward) < within) {
            hand.PushLeftStick({0, 0});
            return true;
          }
          const auto view = walker->followCamera()->Owner();
          const Vec3 way = Normalized(toward);
          hand.PushLeftStick({Dot(way, Level(view->Right())), Dot(way, Level(view->Forward()))});
          return false;
        },
        30));
    RunSeconds(1);
  }

  std::optional<TestPad> pad;
  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;

 private:
  /// Joins, Jump gets the frog out of its bed, and it steps off on its feet.
  void Wake(const std::function<void()>& join, const std::function<void()>& jump,
            const std::function<void()>& forward) {
    join();
    RunSeconds(1);
    const auto players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    const auto frogs = zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs();
    ASSERT_EQ(frogs.Count(), 1);
    frog = frogs[0];
    ASSERT_TRUE(frog->IsLocked()) << "in its bed";
    jump();
    RunSeconds(2.5);
    ASSERT_FALSE(frog->IsLocked()) << "out of bed";
    ASSERT_FALSE(Limp()) << "on its feet in bed";
    forward();
    RunSeconds(1.5);
    ASSERT_FALSE(Limp()) << "on its feet off the bed";
    ASSERT_LT(Where().y, 0.2f) << "on the floor";
    RunSeconds(1);  // The camera's focus comes back down from the head.
  }

  std::set<AudioSource*> _steps;
};

}  // namespace game
