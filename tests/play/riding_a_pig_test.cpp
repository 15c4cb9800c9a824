#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/interaction_focus_selectors.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_panel_manager.h"
#include "game/save/save_system.h"
#include "game/vehicles/seats/saddle_riding_avatar_controller.h"
#include "game/wraps/worn/wraps_saddle_controller.h"
#include "play/play_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

enum class Hands { KEYS, PAD, TOUCH };

/// The green frog in Voveriz under snow, standing behind (or before) the first saddled pig of the farm's pen, played
/// by keys, a pad or the touch screen; the town is kept empty of townsfolk.
class RidingAPig : public Play, public testing::WithParamInterface<Hands> {
 protected:
  static constexpr Vec2 kStick{190, 190};  ///< The touch stick's middle.

  void StandBy(bool behind) {
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 0);
    EnterScene("Snow_Core");
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, GetParam() != Hands::TOUCH);
    RunFrames(2);
    const auto spawner = Find("saddled pig 1");
    ASSERT_TRUE(spawner) << "the pen";
    pig = AvatarNear(spawner->Position());
    ASSERT_TRUE(pig) << "the pen's saddled pig";
    const Vec3 facing = pig->look();
    const Vec3 spot = pig->location() + facing * (behind ? -1.4f : 1.6f);
    Find("green frog's home")->SetPose(Vec3(spot.x, 0.05f, spot.z), LookRotation(behind ? facing : -facing, kUp));
    if (GetParam() == Hands::PAD) pad.emplace();
    if (GetParam() == Hands::TOUCH) RunSeconds(1);
    Join();
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    RunSeconds(1);
    Join();
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1.5);
  }

  void Join() {
    switch (GetParam()) {
      case Hands::KEYS: return Press(Key::Space);
      case Hands::PAD: return Press(*pad, Control::Action1);
      case Hands::TOUCH: return zvPlayerManagement::Instance()->players.IsEmpty() ? Tap({400, 200}) : TapText("Choose");
    }
  }
  /// E, the pad's Action4, or the touch screen's use button: gets on, and off.
  void Use() {
    switch (GetParam()) {
      case Hands::KEYS: return Press(Key::E);
      case Hands::PAD: return Press(*pad, Control::Action4);
      case Hands::TOUCH: return Tap(ScreenPointOf(Button("collect")));
    }
  }
  /// Space, the pad's Action1, or the touch screen's jump button.
  void Jump() {
    switch (GetParam()) {
      case Hands::KEYS: return Press(Key::Space);
      case Hands::PAD: return Press(*pad, Control::Action1);
      case Hands::TOUCH: return Tap(ScreenPointOf(Button("jump")));
    }
  }
  /// The stick held up (1) or down (-1), or let go (0); with `sprint`, Sprint too.
  void Stick(float y, bool sprint = false) {
    switch (GetParam()) {
      case Hands::KEYS:
        (y > 0 ? KeyDown : KeyUp)(Key::W);
        (y < 0 ? KeyDown : KeyUp)(Key::S);
        (sprint ? KeyDown : KeyUp)(Key::LeftShift);
        return;
      case Hands::PAD:
        pad->PushLeftStick({0, y});
        pad->Set(Control::LeftStickButton, sprint ? 1 : 0);
        return;
      case Hands::TOUCH:
        if (y == 0) {
          if (std::exchange(_fingerOnStick, false)) FingerUp(kStick + Vec2(0, 140 * _stickY), 0);
        } else {
          if (!std::exchange(_fingerOnStick, true)) FingerDown(kStick, 0);
          FingerMove(kStick + Vec2(0, 140 * y), 0);
        }
        _stickY = y;
        if (sprint) {
          RunFrames(2);
          const Vec2 at = ScreenPointOf(Button("sprint"));
          FingerDown(at, 1);
          RunFrames(3);
          FingerUp(at, 1);
        }
        return;
    }
  }
  Ref<SceneObject> Button(std::string_view name) const {
    const auto panel = FindInScenes<zvTouchPanelManager>();
    return panel ? panel->Owner()->Find("wide")->Find(name) : nullptr;
  }

  /// The avatar that stands within a metre and a half of there.
  static Ref<zvAvatar> AvatarNear(const Vec3& where) {
    for (const auto& avatar : FindAllInScenes<zvAvatar>()) {
      if (Distance(avatar->location(), where) < 1.5f) return avatar;
    }
    return nullptr;
  }
  /// Its body's, at its soles.
  Vec3 PigAt() const { return pig->controllerManager()->activeController->Owner()->Position(); }
  /// Metres a second over the next `seconds`, along the level.
  float PigSpeedOver(double seconds) {
    const Vec3 from = PigAt();
    RunSeconds(seconds);
    const Vec3 moved = PigAt() - from;
    return Length(Vec3(moved.x, 0, moved.z)) / static_cast<float>(seconds);
  }
  std::string PigController() const { return pig->controllerManager()->activeControllerName; }
  bool Riding() const { return frog->controllerManager()->activeController.Is<zvPigSaddleAvatarController>(); }
  bool ReinsShown() const { return Saddle()->activatedObjects[0]->IsActive(); }
  Ref<zvWRAPSSaddleController> Saddle() const { return pig->Owner()->GetInChildren<zvWRAPSSaddleController>(); }

  std::optional<TestPad> pad;
  Ref<zvAvatar> pig;
  Ref<zvAvatar> frog;

 private:
  bool _fingerOnStick = false;
  float _stickY = 0;
};

TEST_P(RidingAPig, FromBehindItRidesWalksOnFadesTurnsRunsAndIsLeftStanding) {
  StandBy(true);
  const bool keys = GetParam() == Hands::KEYS;
  ContactSheet sheet;
  if (keys) Picture("pig_saddled");
  sheet.Add();
  ASSERT_FALSE(ReinsShown()) << "no reins before anybody rides";
  Use();
  ASSERT_TRUE(RunUntil([&] { return Riding(); }, 2))
      << "from behind; the frog is " << frog->controllerManager()->activeControllerName;
  EXPECT_EQ(PigController(), "walking_controller") << "the saddle's enter controller";
  EXPECT_TRUE(ReinsShown());

  // The stick walks it, at about 1.5 m/s.
  Stick(1);
  RunSeconds(1.5);
  const float walk = PigSpeedOver(1);
  EXPECT_GT(walk, 1.2f) << "metres a second";
  EXPECT_LT(walk, 1.8f);
  if (keys) Picture("pig_ridden");
  sheet.Add();

  // Let go, it walks on for 4 s, slowing, and has stopped by 8 s.
  Stick(0);
  EXPECT_GT(PigSpeedOver(1), 0.8f * walk) << "held at first";
  RunSeconds(2.5);
  EXPECT_GT(PigSpeedOver(0.5), 0.1f) << "still walking after 4 s";
  RunSeconds(3.5);
  EXPECT_LT(PigSpeedOver(0.5), 0.02f) << "stopped by 8 s";

  // Sprint runs it.
  Stick(1, true);
  RunSeconds(1.5);
  const float run = PigSpeedOver(1);
  sheet.Add();
  EXPECT_GT(run, 3) << "metres a second";
  EXPECT_LT(run, 4.5f);

  // Asked straight back, it turns about while it goes on at 40 %.
  const Vec3 ahead = pig->look();
  Stick(-1);
  float slowest = 100;
  for (int i = 0; i < 12; ++i) {
    slowest = std::min(slowest, PigSpeedOver(0.05));
    if (i == 4) sheet.Add();
  }
  RunSeconds(1);
  EXPECT_LT(Dot(pig->look(), ahead), -0.5f) << "turned about";
  EXPECT_GT(slowest, 0.3f * run) << "going on meanwhile";
  EXPECT_LT(slowest, 0.55f * run);
  Stick(0);
  RunSeconds(1);

  // GetOut leaves it standing.
  Use();
  ASSERT_TRUE(RunUntil([&] { return !Riding(); }, 2));
  EXPECT_TRUE(RunUntil([&] { return PigController() == "standing_controller"; }, 1)) << PigController();
  EXPECT_FALSE(ReinsShown());
  RunSeconds(1);
  sheet.Add();
  if (keys) sheet.Write("pig_ride_sheet");
}

TEST_P(RidingAPig, FromTheFrontNobodyGetsOn) {
  StandBy(false);
  Use();
  RunSeconds(1.5);
  EXPECT_FALSE(Riding()) << "the saddle is reached from behind";
  EXPECT_NE(PigController(), "walking_controller");
}

TEST_P(RidingAPig, ALimpPigOffersNoSaddle) {
  StandBy(true);
  Use();
  ASSERT_TRUE(RunUntil([&] { return Riding(); }, 2));
  // Jump, which a pig does as a leap into a limp fall; its rider comes off.
  Stick(1);
  RunSeconds(1);
  Jump();
  Stick(0);
  ASSERT_TRUE(RunUntil([&] { return pig->isLimp(); }, 2)) << "the pig is " << PigController();
  ContactSheet sheet;
  sheet.Add();
  if (Riding()) Use();
  ASSERT_TRUE(RunUntil([&] { return !Riding(); }, 3)) << "off the limp pig";
  ASSERT_TRUE(pig->isLimp());
  EXPECT_FALSE(Saddle()->interactionObject->IsActive()) << "the saddle's selector is off";
  sheet.Add();

  // Nor is it reached from behind while the pig lies there.
  const auto selector = Saddle()->selectSaddleAvatarController;
  const Vec3 behind = pig->location() - pig->look() * 1.4f;
  EXPECT_FALSE(selector->IsReachable(behind, pig->look()));
  RunSeconds(0.5);
  sheet.Add();
  if (GetParam() == Hands::KEYS) sheet.Write("pig_falls_sheet");
}

INSTANTIATE_TEST_SUITE_P(Play, RidingAPig, testing::Values(Hands::KEYS, Hands::PAD, Hands::TOUCH),
                         [](const auto& info) {
                           switch (info.param) {
                             case Hands::KEYS: return "Keys";
                             case Hands::PAD: return "Pad";
                             case Hands::TOUCH: break;
                           }
                           return "Touch";
                         });

}  // namespace
}  // namespace game
