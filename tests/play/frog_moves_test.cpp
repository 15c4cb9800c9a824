#include "engine/app/screen.h"
#include "engine/object/clock.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_panel_manager.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "play/play_test.h"
#include "play/quiet_sea.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

/// A player at the keys, with a frog standing in the town.
class FrogMoves : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, !byTouch);
    RunFrames(2);
    // The green frog lives where the test wants it, and is picked on the plinths.
    Stage();
    Find("green frog's home")->SetPose(spawnAt, kIdentity);
    if (byTouch) {
      RunSeconds(1);
      Tap({400, 200});
    } else if (pad) {
      Press(*pad, Control::Action1);
    } else {
      Press(Key::Space);
    }
    const auto players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    RunSeconds(1);
    if (byTouch) {
      TapText("Choose");
    } else if (pad) {
      Press(*pad, Control::Action1);
    } else {
      Press(Key::Space);
    }
    frog = player->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1);
  }

  /// Builds what the test needs around the spawn point.
  virtual void Stage() {}

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }

  Vec3 spawnAt{0, 0.05f, -8};
  bool byTouch = false;        ///< Joins with a tap, and plays with the on-screen controls.
  std::optional<TestPad> pad;  ///< Joins with this when there is one, and with the keys otherwise.
  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
};

/// Level, and of length 1.
Vec3 Heading(const Vec3& direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

/// Where the player's camera looks.
Vec3 CameraForward(const Ref<zvPlayer>& player) {
  return Heading(zvCameraManager::GetAvailableCameraComponentToPlayer(player)->Owner()->Forward());
}

TEST_F(FrogMoves, FrogWalksByKeys) {
  ASSERT_EQ(Controller(), "walking_controller");
  const Vec3 start = Where();
  Picture("frog_stands");
  const Vec3 ahead = CameraForward(player);
  Hold(Key::W, 2);
  const Vec3 walked = Where() - start;
  EXPECT_GT(Length(Vec3(walked.x, 0, walked.z)), 1.5f) << "it walks";
  EXPECT_GT(Dot(Heading(walked), ahead), 0.9f) << "where the camera looks";
  EXPECT_NEAR(walked.y, 0, 0.3f) << "on the ground";
  Picture("frog_walks");
}

TEST_F(FrogMoves, AWalkingFrogIsKnownByATriggerThatWaitsForAPlayer) {
  // A lamp that a trigger two metres ahead lights only for a player's body.
  const Vec3 at = Where() + CameraForward(player) * 2.0f;
  const auto trigger = Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{
      "BoxCollider": {{"size": [3, 2, 1], "center": [0, 1, 0], "isTrigger": true}},
      "zvActivateObject": {{"objectsToActivate": ["./lamp"]}}}}, "children": [{{"name": "lamp"}}]}})",
                                         at.x, at.y, at.z));
  const auto lamp = trigger->Find("lamp");
  RunSeconds(0.5);
  ASSERT_FALSE(lamp->IsActive());
  Hold(Key::W, 2);
  EXPECT_TRUE(lamp->IsActive()) << "the frog walked in";
}

TEST_F(FrogMoves, FrogWalksACrateAlongAsItsWeightAllows) {
  // A 12 kg crate a metre and a half ahead: a frog's weight is enough to walk it along the road.
  const Vec3 at = Where() + CameraForward(player) * 1.5f;
  const Ref<RigidBody> crate =
      Spawn(fmt::format(R"({{"template": "props/crate", "position": [{}, 0.4, {}]}})", at.x, at.z))->Get<RigidBody>();
  RunSeconds(1);
  const Vec3 start = crate->Position();
  Hold(Key::W, 3);
  EXPECT_GT(Dot(crate->Position() - start, CameraForward(player)), 1.5f) << "metres pushed along";
  EXPECT_EQ(Controller(), "walking_controller");
}

TEST_F(FrogMoves, FrogClimbsAKerbAndARamp) {
  // The pavement lies to the camera's right, behind a kerb. Turned that way, the camera swings round behind.
  const float street = Where().y;
  Hold(Key::D, 0.8);
  Hold(Key::W, 1.5);
  EXPECT_EQ(Controller(), "walking_controller") << "a kerb does not trip it";
  EXPECT_GT(Where().x, 4.5f) << "up onto the pavement";
  EXPECT_GT(Where().y, street + 0.1f);
  Picture("frog_on_the_pavement");

  // A ramp a metre ahead, rising at 15 degrees.
  const Ref<SceneObject> body = frog->controllerManager()->activeController->Owner();
  const Vec3 heading = Heading(body->Forward());
  const Vec3 middle = body->Position() + heading * 4.f + kUp * 0.68f;
  Spawn(fmt::format(R"({{"name": "ramp", "position": [{}, {}, {}], "rotation": [-15, {}, 0],
                         "components": {{"BoxCollider": {{"size": [3, 0.2, 6]}}}}}})",
                    middle.x, middle.y, middle.z, Degrees(std::atan2(heading.x, heading.z))));
  RunFrames(2);
  const float before = Where().y;
  Hold(Key::W, 1.8);
  EXPECT_EQ(Controller(), "walking_controller") << "a ramp does not trip it";
  EXPECT_GT(Where().y, before + 0.4f) << "up the ramp";
}

/// The same walk by a pad at a low, a middling and a high frame rate.
class FrogWalksAt : public FrogMoves, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    framesPerSecond = GetParam();
    pad.emplace();
    FrogMoves::SetUp();
  }

  /// Holds the stick that way for `seconds`, and answers the ground covered in the last second, once the frog has
  /// turned to where it was sent.
  Vec3 Walk(Vec2 stick, double seconds) {
    pad->PushLeftStick(stick);
    RunSeconds(seconds - 1);
    const Vec3 start = Where();
    RunSeconds(1);
    const Vec3 walked = Where() - start;
    return {walked.x, 0, walked.z};
  }

  void Rest() {
    pad->PushLeftStick({0, 0});
    RunSeconds(0.5);
  }
};

TEST_P(FrogWalksAt, FrogWalks) {
  ASSERT_EQ(Controller(), "walking_controller");
  const float street = Where().y;
  const Vec3 walked = Walk({0, 1}, 3);
  EXPECT_GT(Length(walked), 0.8f) << "it walks";
  EXPECT_GT(Dot(Heading(walked), CameraForward(player)), 0.9f) << "where the camera looks";
  Rest();

  // The camera swings round behind a frog that walks sideways, so the first steps tell.
  const Vec3 right = Heading(Cross(kUp, CameraForward(player)));
  const Vec3 before = Where();
  pad->PushLeftStick({1, 0});
  RunSeconds(1.5);
  EXPECT_GT(Dot(Where() - before, right), 1) << "the stick walks it to the camera's right";
  Rest();

  pad->Down(Control::LeftStickButton);
  const Vec3 ran = Walk({0, 1}, 3);
  pad->Up(Control::LeftStickButton);
  EXPECT_GT(Length(ran), Length(walked) * 1.2f) << "sprinting runs faster";
  Rest();

  // After a minute of standing still it still walks off.
  RunSeconds(60);
  EXPECT_GT(Length(Walk({0, 1}, 2)), 0.8f) << "it walks again after standing still";
  EXPECT_EQ(Controller(), "walking_controller");
  EXPECT_NEAR(Where().y, street, 0.3f) << "on the street";
}

INSTANTIATE_TEST_SUITE_P(Play, FrogWalksAt, testing::Values(20.0, 60.0, 144.0),
                         [](const auto& info) { return fmt::format("{}fps", static_cast<int>(info.param)); });

TEST_F(FrogMoves, FrogFalls) {
  ASSERT_EQ(Controller(), "walking_controller");
  const List<std::string> clothes = frog->WRAPSAssembler()->GetCurrentClothes();
  ASSERT_FALSE(clothes.IsEmpty()) << "dressed";
  const float standing = Where().y;
  Press(Key::Space);
  RunFrames(2);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "Jump launches it limp";
  EXPECT_TRUE(frog->isLimp());
  float highest = Where().y;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    highest = std::max(highest, Where().y);
  }
  EXPECT_GT(highest, standing + 0.5f) << "up in the air";
  if (frog->isLimp()) {
    // Steered in the air and on the ground by the stick.
    const Vec3 before = Where();
    Hold(Key::W, 1.5);
    EXPECT_GT(Dot(Where() - before, CameraForward(player)), 0.3f) << "the stick pushes the limp body";
  }
  RunSeconds(2);
  Picture("frog_limp");

  // Getting up blends the drawn body from where it lay: its hips never leap.
  // The hips of the rig in control, which the skin is bound to.
  const auto hips = [&] { return frog->rigManager()->activeRig->GetBoneByName("frogBone_Hips")->Position(); };
  Vec3 last = hips();
  const float lying = last.y;
  float leap = 0;
  KeyDown(Key::C);
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    if (frame == 6) KeyUp(Key::C);
    leap = std::max(leap, Distance(hips(), last));
    last = hips();
  }
  EXPECT_EQ(Controller(), "walking_controller") << "Stand gets it up";
  EXPECT_GT(last.y, lying + 0.3f) << "its hips rose";
  EXPECT_LT(leap, 0.2f) << "metres in one frame";
  Picture("frog_gets_up");

  // Tense, on the same button, held from just after a launch.
  Press(Key::Space);
  KeyDown(Key::C);
  RunSeconds(1.3);
  EXPECT_EQ(Controller(), "ball_projectile_controller") << "a ball after a second of Tense";
  Picture("frog_ball");
  KeyUp(Key::C);
  RunFrames(3);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "limp again once it is let go";
  RunSeconds(1);
  Press(Key::C);
  RunSeconds(1);
  ASSERT_EQ(Controller(), "walking_controller");

  // A sprint of five seconds ends in a launch.
  KeyDown(Key::LeftShift);
  KeyDown(Key::W);
  RunSeconds(4.5);
  EXPECT_EQ(Controller(), "walking_controller") << "still sprinting";
  RunSeconds(1);
  KeyUp(Key::W);
  KeyUp(Key::LeftShift);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "the sprint fart";
  EXPECT_EQ(frog->WRAPSAssembler()->GetCurrentClothes(), clothes) << "clothes stay on";
}

/// A player who taps to join and plays on the screen.
class FrogByTouch : public FrogMoves {
 protected:
  void SetUp() override {
    byTouch = true;
    FrogMoves::SetUp();
  }
};

TEST_F(FrogByTouch, FrogWalks) {
  ASSERT_EQ(Controller(), "walking_controller");
  const Vec3 ahead = CameraForward(player);
  const Vec3 start = Where();
  // The stick's middle lies 190 pixels in from the bottom left corner.
  Drag({190, 190}, {190, 330}, 2.5);
  const Vec3 walked = Where() - start;
  EXPECT_GT(Length(Vec3(walked.x, 0, walked.z)), 1.5f) << "the on-screen stick walks it";
  EXPECT_GT(Dot(Heading(walked), ahead), 0.8f) << "where the camera looks";
  Picture("frog_walks_by_touch");
}

TEST_F(FrogByTouch, TouchControls) {
  ASSERT_EQ(Controller(), "walking_controller");
  const auto actions = player->Actions;
  const Vec2 stick{190, 190};
  const Vec2 lookFrom = Screen::Size() * Vec2(0.7f, 0.6f);
  const Vec3 start = Where();
  const Vec3 ahead = CameraForward(player);

  // The left thumb pushes the stick up while the right one drags across the open screen.
  FingerDown(stick, 0);
  FingerDown(lookFrom, 1);
  RunFrames(1);
  bool together = false;
  for (int frame = 1; frame <= 90; ++frame) {
    FingerMove(stick + Vec2(0, 140), 0);
    FingerMove(lookFrom + Vec2(4.0f * frame, 0), 1);
    RunFrames(1);
    together = together || (actions->Move.Y() > 0.5f && actions->Look.X() > 0.1f);
  }
  EXPECT_TRUE(together) << "Move and Look at once";
  const Vec3 walked = Where() - start;
  EXPECT_GT(Length(Vec3(walked.x, 0, walked.z)), 0.5f) << "the frog walks";
  EXPECT_LT(Dot(CameraForward(player), ahead), 0.99f) << "while the camera turns";

  // Both lift away from where they came down: nothing is left pushed.
  FingerUp({60, 60}, 0);
  FingerUp(Screen::Size() - Vec2(60), 1);
  RunSeconds(1);
  EXPECT_EQ(actions->Move.Value(), Vec2(0));
  EXPECT_EQ(actions->Look.Value(), Vec2(0));
  const Vec3 stopped = Where();
  const Vec3 facing = CameraForward(player);
  RunSeconds(1);
  EXPECT_LT(Distance(Where(), stopped), 0.1f) << "the frog stands";
  EXPECT_GT(Dot(CameraForward(player), facing), 0.999f) << "the camera rests";

  // Turning the screen upright brings the tall layout, whose Jump launches the frog.
  const auto panel = FindInScenes<zvTouchPanelManager>();
  ASSERT_TRUE(panel);
  const auto wideJump = panel->Owner()->Find("wide")->Find("jump");
  const auto tallJump = panel->Owner()->Find("tall")->Find("jump");
  EXPECT_TRUE(wideJump->IsActive());
  EXPECT_FALSE(tallJump->IsActive());
  Screen::SetResolution(480, 800, false);
  RunSeconds(1);
  EXPECT_TRUE(panel->currentGroupName().ends_with("-portrait")) << panel->currentGroupName();
  EXPECT_FALSE(wideJump->IsActive());
  ASSERT_TRUE(tallJump->IsActive());
  Picture("frog_touch_portrait");
  Tap(ScreenPointOf(tallJump));
  RunFrames(10);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "the upright Jump button launches it";
}

/// A player at a pad.
class FrogByPad : public FrogMoves {
 protected:
  void SetUp() override {
    pad.emplace();
    FrogMoves::SetUp();
  }

  Vec3 CameraPosition() const {
    return zvCameraManager::GetAvailableCameraComponentToPlayer(player)->Owner()->Position();
  }
};

TEST_F(FrogByPad, CameraOrbitsAndStaysOutOfWalls) {
  const Vec3 frogAt = Where();
  const Vec3 before = CameraForward(player);
  pad->PushRightStick({1, 0});
  RunSeconds(1);
  pad->PushRightStick({0, 0});
  RunFrames(2);
  const Vec3 after = CameraForward(player);
  EXPECT_GT(Angle(before, after), 45) << "the right stick orbits the camera";
  EXPECT_NEAR(Distance(CameraPosition(), frogAt), 4.5f, 1.5f) << "round the frog";

  // A wall between the frog and the camera.
  const Vec3 toCamera = Heading(CameraPosition() - frogAt);
  const Vec3 wallAt = frogAt + toCamera * 2.f;
  Spawn(fmt::format(R"({{"name": "wall", "layer": "Building", "position": [{}, {}, {}], "rotation": [0, {}, 0],
                         "components": {{"BoxCollider": {{"size": [8, 6, 0.4]}}}}}})",
                    wallAt.x, 2, wallAt.z, Degrees(std::atan2(toCamera.x, toCamera.z))));
  RunSeconds(1);
  const float reach = Dot(CameraPosition() - frogAt, toCamera);
  EXPECT_LT(reach, 1.8f) << "it pulls in on the frog's side of the wall";
  EXPECT_GT(reach, 0) << "still behind the frog";
}

TEST_F(FrogMoves, WalkJumpLandAndGetUp) {
  ContactSheet sheet;
  KeyDown(Key::W);
  for (int moment = 0; moment < 3; ++moment) {
    RunSeconds(0.3);
    sheet.Add();
  }
  Press(Key::Space);
  KeyUp(Key::W);
  EXPECT_TRUE(frog->isLimp()) << "the jump";
  for (int moment = 0; moment < 3; ++moment) {
    RunSeconds(0.25);
    sheet.Add();
  }
  RunSeconds(1.5);
  sheet.Add();  // Landed.
  Press(Key::C);
  EXPECT_EQ(Controller(), "walking_controller") << "getting up";
  for (int moment = 0; moment < 5; ++moment) {
    sheet.Add();
    RunSeconds(0.2);
  }
  sheet.Write("frog_contact_sheet");
}

/// The frog on a flat roof, three metres up.
class FrogOnARoof : public FrogMoves {
 protected:
  void Stage() override {
    Spawn(R"({"name": "roof", "position": [0, 1.5, -8], "components": {"BoxCollider": {"size": [3, 3, 3]}}})");
    spawnAt = {0, 3.05f, -8};
  }
};

TEST_F(FrogOnARoof, FrogFalls) {
  ASSERT_EQ(Controller(), "walking_controller");
  Hold(Key::W, 2);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "walking off the edge makes it limp " << fmt::format("{}", Where());
  RunSeconds(2);
  EXPECT_LT(Where().y, 1.5f) << "down on the street";
}

/// The frog on a jetty that ends in the sea off the town.
class FrogOnAJetty : public FrogMoves {
 protected:
  void Stage() override {
    Spawn(R"({"name": "jetty", "position": [-5, -1, -228], "components": {"BoxCollider": {"size": [3, 3, 6]}}})");
    spawnAt = {-5, 0.55f, -229};
  }
};

TEST_F(FrogOnAJetty, FrogFloats) {
  ASSERT_EQ(Controller(), "walking_controller");
  TakeTheBotSharksAway();  // Which would take it.
  Hold(Key::W, 2.5);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "into the sea, limp";
  RunSeconds(8);
  const Vec3 hips = Where();
  EXPECT_NEAR(hips.y, zvWaterManager::GetWaterLevelAtPosition(hips), 0.6f) << "it floats";
  Picture("frog_floats");
}

TEST_F(FrogMoves, FrogDies) {
  ASSERT_EQ(Controller(), "walking_controller");
  // A patch of deadly ground a few steps ahead, where the camera looks.
  const Vec3 ahead = Where() + 3.f * CameraForward(player);
  Spawn(fmt::format(R"({{"template": "zones/death_volume", "position": [{}, 0, {}]}})", ahead.x, ahead.z));
  KeyDown(Key::W);
  EXPECT_TRUE(RunUntil([&] { return Controller() == "death_controller"; }, 4)) << "it walked onto the red patch";
  KeyUp(Key::W);
  EXPECT_TRUE(frog->isDead());
  EXPECT_TRUE(WaitForText("WASTED", 2)) << "the death layer";
  RunSeconds(1);
  Picture("frog_dies");
  // It lies still, and is taken away five seconds after it came to rest.
  EXPECT_TRUE(RunUntil([&] { return Controller() == "hidden_controller"; }, 11));
  EXPECT_TRUE(frog->requiresRespawn);
  EXPECT_FALSE(Sees("WASTED"));
}

/// Spots on the street ahead that hold a frog still until it moves, jumps or stands up.
TEST_F(FrogMoves, AHoldingSpotLetsGoOnceTheFrogMoves) {
  const auto spot = [&](std::string_view name, float distance) {
    const Vec3 at = Where() + distance * CameraForward(player);
    return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, 1, {}], "layer": "FrogInteraction", "components": {{
        "BoxCollider": {{"size": [2, 2, 1], "isTrigger": true}}, "zvTriggerAvatarController": {{"targetController": "./hold"}}}},
        "children": [{{"name": "hold", "position": [0, -1, 0], "components": {{"zvFixedPlayerAvatarController": {{"minimumExitTime": 3}}}}}}]}})",
                             name, at.x, at.z));
  };
  spot("first spot", 3);
  RunFrames(2);

  // Walked into with the key still down, it holds the frog for a moment, then lets it go limp.
  KeyDown(Key::W);
  ASSERT_TRUE(RunUntil([&] { return Controller() == "scene_controller"; }, 4)) << "it walked onto the first spot";
  const float held = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return Controller() != "scene_controller"; }, 2));
  KeyUp(Key::W);
  EXPECT_GE(Clock::Now() - held, 0.2f) << "not before a fifth of a second";  // Whatever the spot was given.
  EXPECT_LT(Clock::Now() - held, 0.5f);
  EXPECT_TRUE(frog->isLimp());

  RunSeconds(1.5);
  Press(Key::C);
  ASSERT_TRUE(RunUntil([&] { return Controller() == "walking_controller"; }, 3));
  spot("second spot", 3);
  RunFrames(2);
  KeyDown(Key::W);
  ASSERT_TRUE(RunUntil([&] { return Controller() == "scene_controller"; }, 6)) << "it walked on to the second spot";
  KeyUp(Key::W);
  const Vec3 standing = Where();
  RunSeconds(1);
  EXPECT_EQ(Controller(), "scene_controller") << "with the keys let go, it stays";
  EXPECT_LT(Distance(Where(), standing), 0.05f);
  Picture("frog_held");
  Press(Key::Space);
  EXPECT_NE(Controller(), "scene_controller") << "a jump lets go at once";
}

TEST_F(FrogMoves, AStationHandsOutItsBadgeAndTellsThePlayer) {
  const Vec3 at = Where() + 3.f * CameraForward(player);
  Spawn(fmt::format(R"({{"name": "station", "position": [{}, 1, {}], "layer": "FrogInteraction", "components": {{
      "BoxCollider": {{"size": [2, 2, 1], "isTrigger": true}}, "zvTriggerAvatarController": {{"targetController": "./hold"}}}},
      "children": [{{"name": "hold", "position": [0, -1, 0], "components": {{"zvFixedPlayerAvatarController": {{}},
                     "zvCollectAvatarControllable": {{"collectable": "../badge", "alertTemplate": {{"alertMessage": "welcome"}}}}}}}},
                   {{"name": "badge", "components": {{"zvCollectableIdentity": {{"assetId": "station_badge"}}}}}}]}})",
                    at.x, at.z));
  RunFrames(2);
  EXPECT_FALSE(Sees("Welcome to town"));
  KeyDown(Key::W);
  ASSERT_TRUE(RunUntil([&] { return Controller() == "scene_controller"; }, 4)) << "it walked into the station";
  KeyUp(Key::W);
  EXPECT_TRUE(WaitForText("Welcome to town", 2)) << "the station's alert, on this player's screen";
  EXPECT_TRUE(zvSavedInformation::IsItemUnlocked("station_badge"));
  Picture("frog_station");
}

TEST_F(FrogMoves, FrogNeverGetsStuck) {
  // This wander is about getting up: a car door on its way would seat the frog instead.
  if (const auto parked = Find("parked vehicles")) parked->SetActive(false);
  constexpr int kJumps = 200;
  const float street = Where().y;
  const auto hips = [&] { return frog->rigManager()->activeRig->GetBoneByName("frogBone_Hips"); };
  // The way that the belly faces, in the hips' own frame, as the frog stands.
  const Vec3 belly = Inverse(hips()->Rotation()) * Heading(frog->look());
  int recoveries = 0;
  int fromBack = 0;
  int fromBelly = 0;
  for (int jump = 0; jump < kJumps; ++jump) {
    // Wander a little over the crossroads and its kerbs between the jumps.
    constexpr Key kWays[] = {Key::W, Key::D, Key::S, Key::A};
    Hold(kWays[jump % 4], 0.5);
    Press(Key::Space);
    RunSeconds(1.4);
    ASSERT_TRUE(frog->isLimp()) << "jump " << jump;
    const Vec3 limp = Where();
    ASSERT_GT(limp.y, street - 1.3f) << "not under the street at jump "
                                     << jump;  // Its hips, a metre below a standing core.
    ASSERT_LT(Distance(limp, spawnAt), 40) << "still in the town at jump " << jump;
    const float bellyUp = Dot(hips()->Rotation() * belly, kUp);
    Press(Key::C);
    RunSeconds(0.8);
    if (Controller() == "walking_controller") {
      ++recoveries;
      fromBack += bellyUp > 0.5f;
      fromBelly += bellyUp < -0.5f;
    }
    for (int again = 0; again < 3 && Controller() != "walking_controller"; ++again) {
      RunSeconds(1);
      Press(Key::C);
      RunSeconds(0.8);
    }
    ASSERT_EQ(Controller(), "walking_controller") << "back on its feet after jump " << jump;
  }
  EXPECT_GT(recoveries, kJumps * 9 / 10) << "Stand works at the first press nearly always";
  EXPECT_GT(fromBack, 5) << "it gets up from its back";
  EXPECT_GT(fromBelly, 5) << "and from its belly";
}

}  // namespace
}  // namespace game
