#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/app/screen.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/costume/frog_customizer.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_starter.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_panel_manager.h"
#include "game/save/save_system.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

using zvDepreciated::zvFrogManager;

/// Players in the Balance Room, with a fresh installation.
class OlderFrogWakes : public Play {
 protected:
  static constexpr float kStandBlendSeconds = 0.8f;

  /// Straight into the room, as a direct start does, with pads or keys allowed to join.
  void EnterTheRoom(bool multiPlayer = true) {
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, multiPlayer);
    EnterScene("balanceRoom");
    RunFrames(2);
  }

  static List<Ref<zvPlayer>> Players() { return zvPlayerManagement::GetPlayers(); }

  /// The registered frog that the player drives, or none.
  static Ref<zvFrogData> FrogOf(const Ref<zvPlayer>& player) {
    const auto registry = FindInScenes<zvFrogManager>();
    if (!registry) return nullptr;
    for (const auto& frog : registry->playerFrogs) {
      if (frog && frog->player == player) return frog;
    }
    return nullptr;
  }

  static Ref<zvFrogPlacement> Bed(int number) { return FindInScenes<zvFrogStarter>()->beds[number - 1]; }

  /// Where the player's view shows the frog's head, as a share of the view: (0.5, 0.5) is its middle.
  static std::optional<Vec2> HeadInView(const Ref<zvPlayer>& player, const Ref<zvFrogData>& frog) {
    const auto component = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
    const auto ragdoll = frog->ragdollController();
    if (!component || !ragdoll || !ragdoll->headLimb) return std::nullopt;
    for (const auto& display : zvCameraManager::Instance()->cameraDisplays()) {
      const Ref<Camera> camera = display->GetCamera();
      if (zvCameraManager::GetPlayerFromCamera(camera) != player) continue;
      const Vec3 head = ragdoll->headLimb->Owner()->Position();
      const Vec3 seen = camera->WorldToViewport(head);
      if (seen.z <= 0) return std::nullopt;
      return Vec2(seen.x, seen.y);
    }
    return std::nullopt;
  }

  /// The name of the material that the frog's body is drawn in.
  static std::string SkinOf(const Ref<zvFrogData>& frog) {
    const auto customizer = frog->frogCustomizer;
    const auto renderer = customizer ? customizer->frogRenderer : nullptr;
    const auto skin = renderer ? renderer->SharedMaterial() : nullptr;
    return skin ? skin->Name() : "no skin";
  }

  /// Whether the player's view has the frog's head well inside it.
  static testing::AssertionResult Frames(const Ref<zvPlayer>& player, const Ref<zvFrogData>& frog) {
    const auto seen = HeadInView(player, frog);
    if (!seen) return testing::AssertionFailure() << "the head is out of the view";
    if (seen->x > 0.25f && seen->x < 0.75f && seen->y > 0.2f && seen->y < 0.85f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the head is at " << seen->x << ", " << seen->y << " of the view";
  }

  /// Joins by `join`, gets the frog out of bed by a tap of `jump`, lets it stand there for `standSeconds`, and walks it
  /// off the bed's foot with the stick held forward by `walk` for 2 s: every frame of the way it is on its feet, and it
  /// ends on the floor beyond the bed. The moment it steps down, and the end, are pictured under `name`.
  void WalkOffTheBed(const std::string& name, const std::function<void()>& join, const std::function<void()>& jump,
                     double standSeconds, const std::function<void(bool)>& walk) {
    EnterTheRoom();
    RunSeconds(1);
    join();
    RunSeconds(1);
    ASSERT_EQ(Players().Count(), 1);
    const Ref<zvFrogData> frog = FrogOf(Players()[0]);
    ASSERT_TRUE(frog);
    const auto ragdoll = frog->ragdollController();
    ASSERT_TRUE(ragdoll);
    ASSERT_TRUE(frog->IsLocked()) << "in its bed";
    const Ref<RigidBody> body = frog->character()->GetBody();
    const Ref<SceneObject> bed = Bed(1)->Owner()->Parent();
    // How far along the bed, from its middle towards its foot, the frog stands; the bed is 2.1 m long.
    const auto along = [&] { return Dot(body->Position() - bed->Position(), bed->Forward()); };

    jump();
    ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 1)) << "Jump lets it out";
    RunSeconds(standSeconds);
    walk(true);
    bool steppedDown = false;
    float up = body->Position().y;
    const double until = Clock::Now() + 2;
    while (Clock::Now() < until) {
      RunFrames(1);
      ASSERT_FALSE(ragdoll->IsRagdoll()) << "limp " << along() << " m along the bed, from " << up << " m up";
      up = body->Position().y;
      if (!steppedDown && along() > 1.05f) {
        steppedDown = true;
        Picture(name + "_steps_off");
      }
    }
    walk(false);
    RunSeconds(1);
    EXPECT_TRUE(steppedDown) << "it walked " << along() << " m along the bed";
    EXPECT_FALSE(ragdoll->IsRagdoll());
    EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::WALKING);
    EXPECT_GT(along(), 2.5f) << "away from the bed";
    EXPECT_LT(std::abs(body->Position().y), 0.05f) << "on the floor";
    Picture(name + "_walked_away");
  }
};

TEST_F(OlderFrogWakes, TheTownsTravelPageTakesThePlayerToTheRoom) {
  const Ref<zvAvatar> hub = PickTheGreenFrogByKeys({0, 0.05f, -8}, kIdentity);
  ASSERT_TRUE(hub);
  EXPECT_TRUE(WaitForText("Welcome to Voveriz", 3)) << "the town's start greets the frog";
  Picture("older_frog_welcome");
  RunSeconds(7);  // Until the alert has gone.
  Press(Key::Escape);
  RunSeconds(0.4);
  Press(Key::RightArrow);
  Press(Key::RightArrow);
  Press(Key::Return);
  RunSeconds(0.4);
  ASSERT_TRUE(WaitForText("The Balance Room")) << "listed in a new install";
  Picture("older_frog_travel_from_the_town");
  Press(Key::DownArrow);
  RunSeconds(0.4);
  Press(Key::Return);
  RunFrames(2);
  WaitUntilLoaded();
  ASSERT_EQ(zvSceneNavigator::ActiveSceneName(), "balanceRoom");
  RunSeconds(1);

  // The player joins again, and wakes as the older frog in the first bed.
  EXPECT_TRUE(Sees("Jump To Join"));
  Press(Key::Space);
  RunSeconds(1);
  ASSERT_EQ(Players().Count(), 1);
  const Ref<zvPlayer> player = Players()[0];
  const Ref<zvFrogData> frog = FrogOf(player);
  ASSERT_TRUE(frog) << "a frog of its own";
  EXPECT_EQ(frog->startPlacement, Bed(1));
  EXPECT_TRUE(frog->IsLocked()) << "held in its bed";
  EXPECT_TRUE(Frames(player, frog)) << "the follow camera looks at it";

  // The room's phone is titled with the room, and takes it back to the town.
  Press(Key::Escape);
  RunSeconds(0.4);
  ASSERT_TRUE(zvUIDisplay::IsPhoneOpen(player)) << "the frog's phone";
  Press(Key::RightArrow);
  Press(Key::RightArrow);
  Press(Key::Return);
  RunSeconds(0.4);
  EXPECT_TRUE(WaitForText("The Balance Room"));
  EXPECT_TRUE(Sees("A nice walk by the water"));
  EXPECT_TRUE(Sees("Voveriz Shire")) << "the town is listed in the room";
  Picture("older_frog_travel_from_the_room");
  Press(Key::Return);
  RunFrames(2);
  WaitUntilLoaded();
  EXPECT_TRUE(zvSceneNavigator::IsVoverizShire()) << zvSceneNavigator::ActiveSceneName();
}

TEST_F(OlderFrogWakes, JumpGetsTheFrogOutOfBedAndTheCameraFramesIt) {
  EnterTheRoom();
  Press(Key::Space);
  RunSeconds(1);
  ASSERT_EQ(Players().Count(), 1);
  const Ref<zvPlayer> player = Players()[0];
  const Ref<zvFrogData> frog = FrogOf(player);
  ASSERT_TRUE(frog);
  const auto ragdoll = frog->ragdollController();
  ASSERT_TRUE(ragdoll);
  EXPECT_TRUE(frog->IsLocked()) << "the join press leaves it in bed";
  EXPECT_TRUE(Sees("Jump to get up"));
  Picture("older_frog_in_bed");

  // The camera starts from its bearing behind the frog: the view looks the way the bed faces.
  const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  ASSERT_TRUE(camera);
  EXPECT_GT(
      Dot(Normalized(Vec3(camera->Owner()->Forward().x, 0, camera->Owner()->Forward().z)), Bed(1)->Owner()->Forward()),
      0.9f);

  // A quick tap: Jump held on after the frog stands would be a jump of its own.
  KeyDown(Key::Space);
  RunFrames(1);
  KeyUp(Key::Space);
  RunSeconds(kStandBlendSeconds / 2);
  EXPECT_FALSE(frog->IsLocked()) << "Jump lets it out";
  EXPECT_GT(ragdoll->standWeight, 0.2f) << "the limbs blend towards standing";
  EXPECT_LT(ragdoll->standWeight, 0.8f);
  RunSeconds(kStandBlendSeconds);
  EXPECT_EQ(ragdoll->standWeight, 1.f) << "within 0.8 s";
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::WALKING);
  EXPECT_TRUE(Frames(player, frog));
  Picture("older_frog_out_of_bed");
}

// The bed is low enough that stepping off it is a step, not a fall: a frog that walks off with the stick held, as a
// player does on waking, is not steering through the air, nor toppled by the mattress's edge, and keeps its feet,
// whether it sets off at once or after standing a while (its steps then fall elsewhere about the edge).
TEST_F(OlderFrogWakes, OutOfBedTheFrogWalksOffItOnItsFeetByKeys) {
  WalkOffTheBed(
      "older_frog_off_the_bed_by_keys", [&] { Press(Key::Space); }, [&] { Press(Key::Space); }, 0,
      [&](bool held) { held ? KeyDown(Key::W) : KeyUp(Key::W); });
}

TEST_F(OlderFrogWakes, OutOfBedTheFrogWalksOffItOnItsFeetByPad) {
  TestPad pad;
  WalkOffTheBed(
      "older_frog_off_the_bed_by_pad", [&] { Press(pad, Control::Action1); }, [&] { Press(pad, Control::Action1); }, 2,
      [&](bool held) {
        pad.PushLeftStick({0, held ? 1.f : 0.f});
      });
}

TEST_F(OlderFrogWakes, ATouchPlayerSeesTheTouchControls) {
  EnterTheRoom(false);
  RunSeconds(1.2);
  Tap({400, 200});
  RunSeconds(1);
  ASSERT_EQ(Players().Count(), 1) << "a tap joins";
  const Ref<zvPlayer> player = Players()[0];
  ASSERT_TRUE(FrogOf(player));
  const auto panel = FindInScenes<zvTouchPanelManager>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->currentGroupName(), "frog-default") << "the walking controls";
  for (const char* button : {"jump", "stand", "collect", "throw", "attack", "aim", "sprint", "phone"}) {
    EXPECT_TRUE(panel->Owner()->Find("wide")->Find(button)->IsActive()) << button;
  }
  Picture("older_frog_touch");

  // Its Jump gets the frog up.
  Tap(ScreenPointOf(panel->Owner()->Find("wide")->Find("jump")));
  RunSeconds(1);
  EXPECT_FALSE(FrogOf(player)->IsLocked());
}

TEST_F(OlderFrogWakes, ASecondPadGivesASecondFrogInASplitScreen) {
  EnterTheRoom();
  TestPad pads[2];
  Press(pads[0], Control::Action1);
  RunSeconds(1);
  EXPECT_EQ(FindInScenes<zvCameraManager>()->cameraDisplays().Count(), 1) << "one player, the whole screen";
  Press(pads[1], Control::Action1);
  RunSeconds(1);
  const auto players = Players();
  ASSERT_EQ(players.Count(), 2);
  const Ref<zvFrogData> frogs[] = {FrogOf(players[0]), FrogOf(players[1])};
  ASSERT_TRUE(frogs[0] && frogs[1]);
  EXPECT_NE(frogs[0], frogs[1]);
  EXPECT_EQ(frogs[0]->startPlacement, Bed(1));
  EXPECT_EQ(frogs[1]->startPlacement, Bed(2)) << "made at the second bed";

  List<Rect> views;
  for (const auto& camera : Camera::All()) {
    if (camera->Get<zvCameraDisplay>()) views.Add(camera->viewport);
  }
  const List<Rect> sideBySide{{0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}};
  EXPECT_EQ(views, sideBySide);
  for (int index = 0; index < 2; ++index) {
    const int number = index + 1;
    EXPECT_EQ(frogs[index]->playerNum(), number);
    EXPECT_TRUE(SkinOf(frogs[index]).ends_with(fmt::format("player_skin_{}", number))) << SkinOf(frogs[index]);
    EXPECT_TRUE(Frames(players[index], frogs[index])) << number;
  }
  Picture("older_frog_split_screen");

  // Each pad gets its own frog up.
  Press(pads[1], Control::Action1);
  RunSeconds(1);
  EXPECT_TRUE(frogs[0]->IsLocked());
  EXPECT_FALSE(frogs[1]->IsLocked());
}

TEST_F(OlderFrogWakes, ThePhonesWaysOutForTheTownsFrogsLeaveTheOlderFrogBe) {
  EnterTheRoom();
  Press(Key::Space);
  RunSeconds(1);
  ASSERT_EQ(Players().Count(), 1);
  const Ref<zvPlayer> player = Players()[0];
  const Ref<zvFrogData> frog = FrogOf(player);
  ASSERT_TRUE(frog);
  const Vec3 inBed = frog->GetLocation();
  // The stuck page's rows, in order: Unstick, Respawn and Give up.
  for (int row = 0; row < 3; ++row) {
    Press(Key::Escape);
    RunSeconds(0.4);
    ASSERT_TRUE(zvUIDisplay::IsPhoneOpen(player)) << row;
    Press(Key::RightArrow);
    Press(Key::Return);
    RunSeconds(0.4);
    ASSERT_TRUE(WaitForText("Pick a way out")) << row;
    for (int step = 0; step < row; ++step) {
      Press(Key::DownArrow);
      RunSeconds(0.2);
    }
    Press(Key::Return);
    RunSeconds(1);
    EXPECT_FALSE(zvUIDisplay::IsPhoneOpen(player)) << row;
    EXPECT_EQ(FrogOf(player), frog) << row;
    EXPECT_FALSE(frog->isKilled) << row;
    EXPECT_TRUE(frog->IsLocked()) << row << ": still in bed";
    EXPECT_LT(Distance(frog->GetLocation(), inBed), 0.1f) << row;
  }
}

TEST_F(OlderFrogWakes, TheRoomFromTheBedTheTowerAndTheFarBank) {
  EnterTheRoom();
  // The room alone, without the join layer over it.
  zvUICameraManager::SystemUICamera()->RemoveUILayer("Join");
  const auto overview = Find("overview camera");
  ASSERT_TRUE(overview);
  struct View {
    const char* name;
    Vec3 at;
    Vec3 rotation;  ///< Degrees.
    Vec3 seen;      ///< A point of open water that the view must show in the pool's blue.
  };
  const View views[] = {{"bed", {47.5f, 2.2f, 27.5f}, {8, 235, 0}, {15, -0.3f, 8}},
                        {"tower", {-16.5f, 21.8f, 5.5f}, {55, 100, 0}, {-4, -0.3f, -6}},
                        {"far_bank", {-50, 5.3f, -30}, {8, 62, 0}, {5, -0.3f, -8}}};
  for (const View& view : views) {
    overview->SetPose(view.at, FromEuler(view.rotation));
    RunFrames(3);
    const auto camera = overview->Get<zvCameraGrip>()->GetCamera();
    ASSERT_TRUE(camera) << view.name;
    const Picture shot(fmt::format("balance_room_from_the_{}", view.name));
    const Color seen = shot.At(*camera, view.seen);
    EXPECT_GT(seen.b, seen.r + 0.1f) << view.name << ": the pool";
  }
}

}  // namespace
}  // namespace game
