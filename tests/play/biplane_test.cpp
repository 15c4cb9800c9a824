#include "engine/audio/audio_source.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/vehicles/airplane/airplane_controller.h"
#include "game/vehicles/airplane/airplane_input.h"
#include "game/vehicles/airplane/airplane_instruments.h"
#include "game/vehicles/airplane/airplane_track.h"
#include "game/vehicles/seats/airplane_pilot_avatar_controller.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys whose green frog starts on the grass beside the biplane at the runway's west end.
class Biplane : public Play {
 protected:
  void SetUp() override {
    zvSaveSystem::SetPlatformDefaults();
    EnterScene("FlightSchool_Core");
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose({-76.6f, 0.05f, -44}, AngleAxis(180, kUp));
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    RunSeconds(1.5);
    plane = Find("biplane");
    ASSERT_TRUE(plane);
    seat = plane->GetInChildren<zvAirplanePilotAvatarController>();
    input = plane->Get<PM_BaseAirplane_Input>();
    flight = plane->Get<PM_Airplane_Controller>();
  }

  bool Seated() const { return frog->controllerManager()->activeController == seat; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }
  /// Walks by the keys into the trigger over the left wing's root, until the frog sits at the stick.
  bool Board() {
    const Vec3 trigger = plane->PointToWorld({-1.3f, 0, -0.6f});
    return WalkTheKeysToward([&] { return Where(); }, trigger, [&] { return Seated(); }, 10) &&
           RunUntil([&] { return Seated(); }, 2);
  }
  std::string Shown(std::string_view path) const { return Find("flight canvas")->Find(path)->Get<Text>()->GetText(); }
  /// The z angle of a needle on the flight canvas, -180 to 180.
  float Needle(std::string_view path) const {
    const Quat turn = Find("flight canvas")->Find(path)->LocalRotation();
    return DeltaAngle(0, Degrees(2 * std::atan2(turn.z, turn.w)));
  }
  float Height() const { return flight->currentAGL / PM_Airplane_Controller::kMetersToFeet; }
  /// Degrees that the nose stands above the horizon.
  float NoseUp() const { return Degrees(std::asin(Clamp(plane->Forward().y, -1, 1))); }
  /// Flies toward `height` metres above the ground by W and S, as a pilot watching the altimeter and the horizon
  /// does, for `seconds` or until `done`.
  bool HoldHeight(float height, double seconds, const std::function<bool()>& done) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      if (done()) return ReleasePitch(true);
      const float wanted = Clamp((height - Height()) * 1.5f - flight->rb->Velocity().y * 1.5f, -15, 10);
      Steer(Key::S, Key::W, NoseUp() - wanted, 1.5f, _pitch);
      RunFrames(1);
    }
    return ReleasePitch(done());
  }
  /// Holds `raise` while `error` is below -`band`, `lower` while it is above `band`, neither between.
  void Steer(Key raise, Key lower, float error, float band, int& held) {
    const int wanted = error < -band ? 1 : error > band ? -1 : 0;
    if (wanted == held) return;
    if (held == 1) KeyUp(raise);
    if (held == -1) KeyUp(lower);
    if (wanted == 1) KeyDown(raise);
    if (wanted == -1) KeyDown(lower);
    held = wanted;
  }
  bool ReleasePitch(bool result) {
    Steer(Key::S, Key::W, 0, 1, _pitch);
    return result;
  }

  Ref<zvAvatar> frog;
  Ref<SceneObject> plane;
  Ref<zvAirplanePilotAvatarController> seat;
  Ref<PM_BaseAirplane_Input> input;
  Ref<PM_Airplane_Controller> flight;

 private:
  int _pitch = 0;  // 1 while the nose is being raised, -1 while lowered
};

TEST_F(Biplane, ItStartsIdlesOpensAtATenthASecondLiftsOffAndCountsItsFirstHoop) {
  PictureFrom("biplane_parked", plane->PointToWorld({-8, 3, 8}), plane->Position());
  EXPECT_FALSE(Find("flight canvas")->Find("hud")->IsActiveSelf()) << "no instruments before anyone sits";
  ASSERT_TRUE(Board()) << frog->controllerManager()->activeControllerName;
  RunSeconds(1);
  const auto idle = plane->Find("sounds/idle")->Get<AudioSource>();
  EXPECT_TRUE(idle->IsPlaying()) << "the engine starts and idles";
  EXPECT_TRUE(Find("flight canvas")->Find("hud")->IsActiveSelf());
  EXPECT_EQ(Shown("hud/gates"), "Gates: 0/8");
  EXPECT_EQ(Shown("hud/score"), "Score: 0000");
  EXPECT_EQ(input->brake, 0) << "the pilot's seat lets the brake off";
  Picture("biplane_cockpit");

  Hold(Key::Space, 2);
  EXPECT_NEAR(input->stickyThrottle, 0.2f, 0.02f) << "the throttle opens at a tenth a second";
  RunSeconds(1);
  const auto lever = Find("flight canvas")->Find("hud/throttle/handle")->Get<Rectangle>();
  EXPECT_NEAR(lever->AnchoredPosition().y, 160 * input->stickyThrottle, 4) << "the lever follows";
  EXPECT_LT(Needle("hud/tachometer/needle"), -10) << "and the rev counter";

  for (const int flaps : {1, 2, 2}) {
    Press(Key::K);
    RunFrames(2);
    EXPECT_EQ(input->flaps, flaps) << "a step a press, at most 2";
  }
  Press(Key::I);
  Press(Key::I);
  RunFrames(2);
  EXPECT_EQ(input->flaps, 0);

  KeyDown(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return flight->State() == AirplaneState::FLYING; }, 20)) << plane->Position().x;
  EXPECT_LT(plane->Position().x, 81) << "it lifts off before the runway ends";
  const float knots = plane->Get<PM_Airplane_Characteristics>()->mph * PM_Airplane_Airspeed::kMphToKnots;
  EXPECT_NEAR(DeltaAngle(Needle("hud/airspeed/needle"), -360 * knots / 160), 0, 3) << "a turn at 160 knots";
  PictureFrom("biplane_lifting_off", plane->PointToWorld({-10, 2, -14}), plane->Position());

  const Ref<PM_Track> race = Find("hoops")->Get<PM_Track>();
  EXPECT_TRUE(HoldHeight(15, 20, [&] { return race->currentGateID == 1; })) << "through the first hoop, 15 m up";
  RunFrames(2);
  EXPECT_EQ(Shown("hud/gates"), "Gates: 1/8");
  EXPECT_NE(Shown("hud/score"), "Score: 0000");
  EXPECT_NE(Shown("hud/time"), "00:00");
  const float feet = flight->currentMSL;
  EXPECT_NEAR(DeltaAngle(Needle("hud/altimeter/hundreds"), -360 * std::fmod(feet, 1000) / 1000), 0, 5)
      << "the altimeter's long needle turns once per 1000 ft";
  Picture("biplane_through_a_hoop");
  KeyUp(Key::Space);
}

TEST_F(Biplane, LeavingShutsTheThrottleAndSetsTheBrakeSoTheEmptyPlaneStandsStill) {
  ASSERT_TRUE(Board());
  Hold(Key::Space, 4);
  ASSERT_GT(input->stickyThrottle, 0.3f);
  RunSeconds(2);
  ASSERT_GT(Length(flight->rb->Velocity()), 1) << "rolling";
  RunSeconds(1);  // past the least stay
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return !Seated(); }, 2));
  RunFrames(2);
  EXPECT_EQ(input->stickyThrottle, 0) << "the lever is closed, not only its rate";
  EXPECT_EQ(input->brake, 1);
  EXPECT_TRUE(RunUntil([&] { return Length(flight->rb->Velocity()) < 0.2f; }, 15)) << "it stands";
  RunSeconds(2);  // the frog's fall beside it may nudge it
  for (int second = 0; second < 4; ++second) {
    RunSeconds(1);
    EXPECT_LT(Length(flight->rb->Velocity()), 0.05f) << "and stays";
  }
  EXPECT_FALSE(Find("flight canvas")->Find("hud")->IsActiveSelf());
}

}  // namespace
}  // namespace game
