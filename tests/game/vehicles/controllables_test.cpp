/*
 * Exercises parts that plug into a seat: a toggle by holding a key, a fight direction, a torque
 * that rolls a ball and a body that jumps; the last test turns to a vehicle's sound. A part needs
 * its controller set and its start-up call before it is used, and the seat then passes it input,
 * physics and updates, in that order, once in a Step. Some tests press keys and go that whole way.
 * Others write a part's input and call its method, so that one call can be judged alone.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/ship_controller.h"
#include "engine/physics/wheel_collider.h"
#include "game/players/players_test.h"
#include "game/vehicles/seats/jump_body_avatar_controllable.h"
#include "game/vehicles/seats/torque_avatar_controllable.h"
#include "game/vehicles/seats/vehicle_controllables.h"
#include "game/vehicles/systems/ignition_tool.h"
#include "game/vehicles/systems/vehicle_audio_player.h"

namespace game {
namespace {

/// A seat with a puppet in it, whose plug-ins hear the universal player's keys.
class Controllables : public PlayersTest {
 protected:
  void SetUp() override {
    OpenEmptyWorld(false);
    player = zvPlayerManagement::GetUniversalPlayer();
    GiveAvatar(player);
    seat = SceneObject::Create("seat")->Add<PuppetController>();
  }

  // Adds a part and makes it ready. The authored values and the controller are in place before
  // Init, so that Init can rely on them, and the seat is started last, when the part is complete.
  template <class T>
  Ref<T> Plug(const Ref<SceneObject>& on, const std::function<void(T&)>& authored = {}) {
    const Ref<T> part = on->Add<T>();
    if (authored) authored(*part);
    part->avatarController = seat;
    part->Init();
    seat->OnStartController(player->avatar);
    return part;
  }

  /// Runs a frame, then lets the seat pass the player's input and a physics step to its plug-ins.
  void Step() {
    RunFrames(1);
    seat->OnProcessInput(player);
    seat->OnProcessPhysics(player->avatar);
    seat->OnProcessUpdate(player->avatar);
  }
  void StepFor(double seconds) {
    // Time is measured on the clock, not in frames, and whole steps are run, so it may overrun by
    // part of a step.
    for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) Step();
  }

  Ref<zvPlayer> player;
  Ref<PuppetController> seat;
};

TEST_F(Controllables, HoldingAttackTogglesOnceAfterTheDelayAndAgainAfterARelease) {
  const auto toggle = Plug<zvToggleProcessControllable>(seat->Owner());
  int toggles = 0;
  toggle->OnToggleProcess.Add([&] { ++toggles; });
  KeyDown(Key::F);
  // Nothing at 0.9 seconds, yet a later hold of 1.2 is enough: the delay lies between the two.
  StepFor(0.9);
  EXPECT_EQ(toggles, 0);
  StepFor(2.1);
  EXPECT_EQ(toggles, 1) << "three seconds held toggle once";
  KeyUp(Key::F);
  // The part has to see a step with the key up. Without it the two presses would look like one
  // long hold, which toggles once.
  Step();
  KeyDown(Key::F);
  StepFor(1.2);
  KeyUp(Key::F);
  EXPECT_EQ(toggles, 2) << "a new hold toggles again";
}

TEST_F(Controllables, TheFightDirectionFollowsTheStickAndStaysWhenItIsLetGo) {
  const auto fighter = Plug<zvFightDirectionAvatarControllable>(seat->Owner());
  // Without a camera the player has no way to look from, and the body keeps its heading.
  KeyDown(Key::D);
  StepFor(0.2);
  EXPECT_NEAR(Distance(fighter->Owner()->Forward(), kForward), 0, 1e-4f);

  Spawn(R"({"template": "camera/scene", "rotation": [0, 90, 0]})");
  StepFor(0.2);
  // The direction is kept for the exact comparison below, once the key is up and nothing should
  // write it any more.
  const Vec3 wanted = fighter->desiredLook;
  EXPECT_GT(Dot(fighter->Owner()->Forward(), wanted), 0.999f) << "turned at once";
  EXPECT_GT(std::abs(Dot(wanted, kForward)), 0.99f) << "right, seen from a camera that faces +x, is -z or +z";
  KeyUp(Key::D);
  StepFor(0.2);
  EXPECT_EQ(fighter->desiredLook, wanted) << "a centred stick keeps the last direction";
}

TEST_F(Controllables, TheTorqueRollsTheBallByTheStickAndJumpsOnlyWhenAllowed) {
  const auto ball = Spawn(R"({"position": [0, 5, 0], "components": {
      "RigidBody": {"mass": 10, "useGravity": false}, "SphereCollider": {"radius": 0.5}}})");
  const auto torque = Plug<zvTorqueAvatarControllable>(ball, [&](auto& part) { part.ball = ball->Get<RigidBody>(); });
  // The input is written straight into the part and no Step follows, so the player's keys cannot
  // overwrite it between the calls.
  torque->input().torqueY = 1;
  torque->input().jump = true;
  torque->UpdateTorque();
  RunFrames(3);
  EXPECT_GT(Length(ball->Get<RigidBody>()->AngularVelocity()), 0.1f) << "the stick rolls it";
  EXPECT_GT(ball->Get<RigidBody>()->Velocity().z, 0) << "and pushes it the camera's way";
  EXPECT_TRUE(torque->input().jump) << "without useJumpForce the jump stays pending";

  torque->useJumpForce = true;
  // The last jump is put at this moment, so the next call falls within the interval. The request
  // is kept and carried out by the call after 0.8 seconds.
  torque->lastJumpTime = Clock::Now();
  torque->UpdateTorque();
  EXPECT_TRUE(torque->input().jump) << "not within the interval";
  RunSeconds(0.8);
  torque->UpdateTorque();
  EXPECT_FALSE(torque->input().jump) << "the pending jump is made once the interval is over";

  // Grounded and not allowed to move on the ground, the stick does nothing.
  RunSeconds(0.5);
  torque->checkIfGrounded = true;
  torque->sphereCheckGround = true;
  torque->moveForce = 50;  // a metre a second in each step, were it let
  // The slab's top is at 4.3 and the ball's lowest point at 4.5, so the ground is found by a check
  // that reaches below the ball, without contact.
  Spawn(R"({"position": [0, 4.2, 0], "layer": "Terrain", "components": {"BoxCollider": {"size": [10, 0.2, 10]}}})");
  // Place, velocity and spin from the earlier pushes are cleared, so that movement seen afterwards
  // comes from the next call.
  ball->Get<RigidBody>()->SetPosition({0, 5, 0});
  ball->Get<RigidBody>()->SetVelocity(kZero);
  ball->Get<RigidBody>()->SetAngularVelocity(kZero);
  torque->UpdateTorque();
  RunFrames(2);
  EXPECT_LT(Length(ball->Get<RigidBody>()->Velocity()), 0.1f);
  torque->moveWhileGrounded = true;
  torque->UpdateTorque();
  RunFrames(2);
  EXPECT_GT(Length(ball->Get<RigidBody>()->Velocity()), 0.5f) << "unless it may";
}

TEST_F(Controllables, AJumpBodyLosesRequestsWithinItsIntervalAndWaitsAfterAFailedTry) {
  const auto car = Spawn(R"({"components": {"RigidBody": {"mass": 100, "useGravity": false}}, "children": [
      {"name": "base"}, {"name": "bounce", "position": [0, 1, 0]}, {"name": "up"}]})");
  // Added by hand, as its many references have to be set before Init.
  const auto jump = car->Add<zvJumpBodyAvatarControllable>();
  jump->basePoint = car->Find("base");
  jump->jumpBody = car->Find("bounce");
  jump->baseBody = car->Get<RigidBody>();
  jump->jumpInterval = 0.5f;
  jump->castDistance = 1;
  jump->jumpGroundingLayers = LayerMask::All();
  jump->jumpBodyOffset = {0, 0.3f, 0};
  jump->jumpConditions.Add(
      {.onLand = true, .jumpForce = 500, .jumpDirection = car->Find("up"), .forceMode = ForceMode::VelocityChange});
  jump->avatarController = seat;
  jump->Init();
  jump->ActivateControls(player->avatar);

  // This comes right after the activation and so within the interval of 0.5 seconds. The request
  // is dropped, whereas the torque part keeps one pending.
  jump->input().jump = true;
  jump->UpdateJump();
  EXPECT_FALSE(jump->input().jump) << "lost within the interval";
  EXPECT_FALSE(jump->isJumping);

  RunSeconds(0.6);
  jump->input().jump = true;
  jump->UpdateJump();
  EXPECT_FALSE(jump->isJumping) << "no ground below";
  EXPECT_LT(jump->jumpTime().Seconds(), 0.1f) << "a failed try waits a full interval";

  // The slab's top is at -0.4, within the cast distance of 1 below the base point. The failed try
  // restarted the interval, so another 0.6 seconds must pass before the next.
  Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [4, 0.2, 4]}}})");
  RunSeconds(0.6);
  jump->input().jump = true;
  jump->UpdateJump();
  EXPECT_TRUE(jump->isJumping) << "on land";
  RunFrames(1);
  // The force is a change of velocity, so the mass does not enter: as an impulse, 500 on a mass of
  // 100 would give 5, far below this limit.
  EXPECT_GT(car->Get<RigidBody>()->Velocity().y, 100);
  // The body is moved by the seat's update, which the test has to call itself. With an offset of
  // 0.3 it heads from 1 towards 1.3.
  seat->OnProcessUpdate(player->avatar);
  EXPECT_GT(jump->jumpBody->LocalPosition().y, 1.1f) << "the body is pushed out";
  RunSeconds(0.6);
  seat->OnProcessUpdate(player->avatar);
  EXPECT_FALSE(jump->isJumping);
  EXPECT_EQ(jump->jumpBody->LocalPosition(), Vec3(0, 1, 0)) << "and back";
}

TEST_F(Controllables, AVehicleSoundStartsOnlyWhenLoudEnoughAndFadesOutAtNinetyMetres) {
  Spawn(R"({"template": "camera/scene"})");
  const auto boat = Spawn(R"({"position": [0, 0, 10], "components": {"zvBoatVehicleAudio": {
      "audioList": [{"name": "engine", "source": "./engine:AudioSource"}]}, "zvBoatIgnitionTool": {}}, "children": [
      {"name": "engine", "components": {"AudioSource": {"clip": "vehicles/engine_loop"}}},
      {"name": "hull", "components": {"ShipController": {"engines": [{"currentThrust": 0}]}}}]})");
  const auto audio = boat->Get<zvBoatVehicleAudio>();
  const auto source = boat->Find("engine")->Get<AudioSource>();
  RunFrames(2);
  EXPECT_TRUE(audio->ended) << "the ignition starts it silent";
  boat->Get<zvBoatIgnitionTool>()->StartEngine();
  RunFrames(2);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->volume, audio->vehicleVolume * 0.4f, 1e-4f) << "no thrust: idle at 0.4";

  // The sound is stopped before the boat moves away, so that silence at 95 means it was not
  // started there, not that it faded.
  audio->EndEngineAudio();
  EXPECT_FALSE(source->IsPlaying());
  boat->SetPosition({0, 0, 95});
  audio->StartEngineAudio();
  RunFrames(2);
  EXPECT_EQ(audio->vehicleVolume, 0);
  EXPECT_FALSE(source->IsPlaying()) << "out of range, it is not started";

  const auto sound = audio->GetVehicleAudioByName("engine");
  // With the entry's own volume at 1 the argument alone decides. The limit is strict: exactly 0.05
  // does not start it, a little more does.
  sound->vehicleVolume = 1;
  sound->UpdateAudio(0.05f);
  EXPECT_FALSE(source->IsPlaying()) << "0.05 is too quiet to start";
  sound->UpdateAudio(0.051f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(audio->GetVehicleAudioByName("Engine")) << "names match exactly";
}

}  // namespace
}  // namespace game
