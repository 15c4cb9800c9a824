#pragma once

#include "engine/physics/rigid_body.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_system.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "play/play_test.h"

namespace game {

/// A player with a pad in the Balance Room, its frog out of bed.
class OlderFrogInTheRoom : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterScene("balanceRoom");
    Stage();
    RunSeconds(1);
    Press(pad, Control::Action1);  // joins
    RunSeconds(1);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    for (const auto& each : FindAllInScenes<zvFrogData>()) {
      if (each->GetPlayer() == player) frog = each;
    }
    ASSERT_TRUE(frog) << "the frog in its bed";
    Press(pad, Control::Action1);  // out of bed
    RunSeconds(2);
    StandOnTheFloor();
  }

  /// Out of bed, the frog walks off the bed's foot, the way it faces, onto the floor.
  void StandOnTheFloor() {
    const auto ragdoll = frog->ragdollController();
    ASSERT_TRUE(ragdoll);
    ASSERT_FALSE(ragdoll->IsRagdoll()) << "on its feet out of bed";
    pad.PushLeftStick(StickFor(frog->character()->Owner()->Forward()));
    RunSeconds(1);
    pad.PushLeftStick({0, 0});
    RunSeconds(0.5);
    ASSERT_FALSE(ragdoll->IsRagdoll()) << "on its feet off the bed";
    ASSERT_LT(Where().y, 0.2f) << "on the floor";
  }

  /// Sets out what the test needs in the room, before anyone joins.
  virtual void Stage() {}

  Vec3 Where() const { return frog->GetLocation(); }

  /// Level, and of length 1; zero for a vertical direction.
  static Vec3 Heading(const Vec3& direction) {
    const Vec3 level(direction.x, 0, direction.z);
    return Length(level) > 1e-4f ? Normalized(level) : kZero;
  }

  /// Where the camera that the stick is read against looks.
  Vec3 CameraForward() const {
    const auto controls = frog->frog ? frog->frog->fControls : nullptr;
    return controls && controls->cam ? Heading(controls->cam->Forward()) : kForward;
  }

  /// The stick that walks the frog along `direction` as the player sees it, at `strength` of a full push.
  Vec2 StickFor(const Vec3& direction, float strength = 1) const {
    const Vec3 forward = CameraForward();
    const Vec3 right = Cross(kUp, forward);
    const Vec3 heading = Heading(direction);
    return Vec2(Dot(heading, right), Dot(heading, forward)) * strength;
  }

  /// Steers by the stick until the frog is within `near` metres of `target`, or `mostSeconds` have passed.
  [[nodiscard]] bool WalkTo(const Vec3& target, float near = 0.6f, double mostSeconds = 60) {
    const double until = Clock::Now() + mostSeconds;
    while (Clock::Now() < until) {
      const Vec3 to = target - Where();
      if (Length(Vec3(to.x, 0, to.z)) < near) break;
      pad.PushLeftStick(StickFor(to, Length(Vec3(to.x, 0, to.z)) < 2 ? 0.6f : 1));
      RunFrames(1);
    }
    pad.PushLeftStick({0, 0});
    RunSeconds(0.5);
    const Vec3 to = target - Where();
    return Length(Vec3(to.x, 0, to.z)) < near + 0.3f;
  }

  /// Turns the frog toward `point` with a short push of the stick.
  void Face(const Vec3& point) {
    pad.PushLeftStick(StickFor(point - Where(), 0.4f));
    RunSeconds(0.25);
    pad.PushLeftStick({0, 0});
    RunSeconds(0.5);
  }

  TestPad pad;
  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;
};

}  // namespace game
