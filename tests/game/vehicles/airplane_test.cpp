/*
 * Runs the airplane's parts one by one in small scenes spawned from JSON, then a whole biplane on
 * a runway under gravity. A test sets public fields such as the throttle lever, the velocity or
 * the engine speed, advances frames or physics steps, or calls a method by hand, and reads back
 * the result. Input flows from pad, key or pointer through HandleInput into the input component's
 * fields, which the frame's update clamps and which levers, cameras and audio read. Scenes get a
 * frame to set themselves up before the checks, so keep that frame when adding a case.
 */
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rectangle.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/vehicles/airplane/airplane_audio.h"
#include "game/vehicles/airplane/airplane_cameras.h"
#include "game/vehicles/airplane/airplane_controller.h"
#include "game/vehicles/airplane/airplane_input.h"
#include "game/vehicles/airplane/airplane_instruments.h"
#include "game/vehicles/systems/flight_instrument_displays.h"
#include "support/engine_test.h"
#include "support/input_events.h"

namespace game {
namespace {

/// An airplane in empty space: a body, its input, characteristics and controller, without gravity.
class Airplane : public EngineTest {
 protected:
  // Without gravity, a body's vertical speed comes from the forces under test alone, which the
  // lift check below depends on.
  void SetUp() override { Physics::SetGravity(kZero); }

  /// With more components and children, each list written with a leading comma.
  Ref<PM_Airplane_Controller> Plane(std::string_view components = "", std::string_view children = "") {
    // Doubled braces are fmt's escape for a literal brace; the two single pairs take the extra
    // components and children. The "tail" child is always there, so text that starts with a comma
    // continues a list that already has an entry.
    const auto plane = Spawn(fmt::format(R"({{"components": {{
        "RigidBody": {{"angularDrag": 0}}, "PM_BaseAirplane_Input": {{}}, "PM_Airplane_Characteristics": {{}},
        "PM_Airplane_Controller": {{"input": "."}} {} }}, "children": [{{"name": "tail"}} {}]}})",
                                         components, children));
    return plane->Get<PM_Airplane_Controller>();
  }
  /// The z angle of a pointer, in degrees from -180 to 180.
  static float ZAngle(const Ref<SceneObject>& pointer) {
    // Twice atan2(z, w) is the whole angle only for a turn purely about z. It can come out as 270
    // when z is 0.707 and w is -0.707, and DeltaAngle wraps that to the equivalent -90.
    return DeltaAngle(0, Degrees(2 * std::atan2(pointer->LocalRotation().z, pointer->LocalRotation().w)));
  }
};

TEST_F(Airplane, TheLeverMovesAgainstTheThrottleRateAndEveryControlStaysInRange) {
  const auto input = Spawn(R"({"components": {"PM_BaseAirplane_Input": {}}})")->Get<PM_BaseAirplane_Input>();
  input->throttle = -1;
  // Two seconds at 0.1 a second open the lever from 0 to 0.2.
  RunSeconds(2);
  EXPECT_NEAR(input->stickyThrottle, 0.2f, 0.01f) << "a negative rate opens it at 0.1 a second";
  input->throttle = 1;
  // Three seconds of closing would take 0.3 off a lever standing at 0.2, so the exact zero below
  // shows the stop at shut and not just the rate.
  RunSeconds(3);
  EXPECT_EQ(input->stickyThrottle, 0) << "and a positive one closes it, no further than shut";

  struct Case {
    float pitch, brake;
    int flaps;
    float pitchAfter, brakeAfter;
    int flapsAfter;
  };
  // The first two cases leave the ranges at opposite ends: pitch is held to -1..1, brake to 0..1
  // and flaps to 0..2. The third lies inside them and must come through unchanged.
  for (const Case& c : {Case{2, -1, 5, 1, 0, 2}, Case{-3, 4, -1, -1, 1, 0}, Case{0.5f, 0.5f, 1, 0.5f, 0.5f, 1}}) {
    input->pitch = c.pitch;
    input->brake = c.brake;
    input->flaps = c.flaps;
    input->throttle = 0;
    RunFrames(1);
    EXPECT_EQ(input->pitch, c.pitchAfter);
    EXPECT_EQ(input->brake, c.brakeAfter);
    EXPECT_EQ(input->flaps, c.flapsAfter);
  }
  // Relies on the last case above leaving the flaps at 1, which is half of the 2 steps.
  EXPECT_FLOAT_EQ(input->NormalizedFlaps(), 0.5f);
}

TEST_F(Airplane, ThePadAddsItsNamedAxesAndButtonsOnlyWhenAsked) {
  const auto pad = Spawn(R"({"components": {"PM_XboxAirplane_Input": {}}})")->Get<PM_XboxAirplane_Input>();
  TestPad controller;
  controller.PushLeftStick({0, -1});
  controller.PushRightStick({-1, 0});
  controller.Down(Control::Action1);
  controller.Down(Control::RightBumper);
  // A second frame ages the bumper's press, so it is still held but no longer newly pressed. The
  // flaps step on the press only, while the brake follows the button for as long as it is held.
  RunFrames(2);
  EXPECT_EQ(pad->pitch, 0) << "the frame's update never reads the pad";
  pad->HandleInput();
  EXPECT_EQ(pad->pitch, -1);
  EXPECT_EQ(pad->yaw, -1);
  EXPECT_EQ(pad->roll, 0);
  EXPECT_EQ(pad->brake, 1);
  EXPECT_EQ(pad->flaps, 0) << "the bumper went down two frames ago";
  // The left stick's vertical axis is back at 0, so the next HandleInput adds nothing to pitch and
  // the earlier -1 stays. Roll gains the full 1 from the horizontal axis.
  controller.PushLeftStick({1, 0});
  controller.PushRightStick({0, 1});
  controller.Up(Control::RightBumper);
  controller.Down(Control::LeftBumper);
  KeyDown(Key::C);
  // Just one frame this time: the left bumper's press must still be new when HandleInput looks at
  // it.
  RunFrames(1);
  // Starts one step up, so that the step taken off ends at 0, inside the flaps' range.
  pad->flaps = 1;
  pad->HandleInput();
  EXPECT_EQ(pad->roll, 1);
  EXPECT_EQ(pad->throttle, 1);
  EXPECT_EQ(pad->pitch, -1) << "added to what was there, for the frame's clamp";
  EXPECT_EQ(pad->yaw, -1);
  EXPECT_EQ(pad->flaps, 0) << "the left bumper takes a step off";
  EXPECT_TRUE(pad->cameraSwitch) << "the camera key";
  KeyUp(Key::C);
}

TEST_F(Airplane, AThumbstickDraggedToACornerReadsADirectionOfLengthOne) {
  const auto screen = Spawn(R"({"layer": "UI", "components": {"Canvas": {"mode": "Screen"},
        "PM_MobileAirplane_Input": {"lThumbstick": "./left", "rThumbstick": "./right"}},
      "children": [
        {"name": "left", "components": {"Rectangle": {"anchor": "BottomLeft", "position": [100, 100], "size": [200, 200]},
          "PM_Mobile_Thumbstick": {"knob": "./knob"}}, "children": [{"name": "knob", "components": {"Rectangle": {"size": [40, 40]}}}]},
        {"name": "right", "components": {"Rectangle": {"anchor": "BottomRight", "position": [-300, 100], "size": [200, 200]},
          "PM_Mobile_Thumbstick": {"knob": "./knob"}}, "children": [{"name": "knob", "components": {"Rectangle": {"size": [40, 40]}}}]}]})");
  RunFrames(1);
  const auto left = screen->Find("left")->Get<PM_Mobile_Thumbstick>();
  // The pointer moves in screen coordinates, so the stick's rectangle is converted through the
  // canvas before its centre and corner are used.
  const Rect area = screen->Get<Canvas>()->ScreenRect(*left->Owner(), left->bounds->LocalRect());
  MoveMouseTo(area.Center());
  MouseDown();
  RunFrames(2);
  EXPECT_TRUE(left->isTouching);
  MoveMouseTo(area.Max() + Vec2(50, 50));  // beyond the top right corner
  // Gives the stick a second to settle at its limit before the exact comparisons.
  RunSeconds(1);
  // A full diagonal is scaled to length 1, about 0.71 on each axis. Clamping each axis by itself
  // would give (1, 1), whose length is 1.41.
  EXPECT_NEAR(Length(left->finalDelta), 1, 1e-3f);
  EXPECT_NEAR(left->finalDelta.x, left->finalDelta.y, 1e-3f);
  const auto input = screen->Get<PM_MobileAirplane_Input>();
  // Called once by hand on fields that are still 0, so the sums equal the stick's own axes:
  // vertical becomes pitch and horizontal becomes roll.
  input->HandleInput();
  EXPECT_NEAR(input->pitch, left->VerticalAxis(), 1e-6f);
  EXPECT_NEAR(input->roll, left->HorizontalAxis(), 1e-6f);
  EXPECT_EQ(input->throttle, 0) << "the right stick is untouched";
  MouseUp();
  RunSeconds(1);
  EXPECT_FALSE(left->isTouching);
  EXPECT_EQ(left->finalDelta, Vec2(0)) << "let go, it springs back";
  // The knob is compared with a tolerance of half a unit, unlike the delta, which must be exactly
  // zero by now.
  EXPECT_NEAR(Length(left->knob->AnchoredPosition()), 0, 0.5f);
}

TEST_F(Airplane, TheCockpitLeverRestsUntilDraggedAndSlidesBackAsThePointerGoesUp) {
  Spawn(R"({"name": "eye", "tag": "MainCamera", "position": [0, 0, -2], "components": {"Camera": {}}})");
  // The parent's z of 0.2 and the lever's own -0.2 cancel, which puts the lever at world z 0, two
  // metres in front of the camera. The checks read the local position, so both offsets matter.
  const auto lever = Spawn(R"({"position": [0, 0, 0.2], "children": [{"name": "lever", "position": [0.1, 0, -0.2],
        "components": {"BoxCollider": {"size": [0.3, 0.3, 0.3]}, "PM_AirplaneThrottle_Physical": {"sensitivity": 0.01}}}]})")
                         ->Find("lever");
  RunSeconds(1);
  EXPECT_EQ(lever->LocalPosition(), Vec3(0.1f, 0, -0.2f)) << "where it was made";
  const Vec2 middle = Vec2(Camera::Main()->WorldToScreen(lever->Position()));
  // The pointer rests on the lever for a frame before the button goes down, so the press begins on
  // the collider and is not part of a movement.
  MoveMouseTo(middle);
  RunFrames(1);
  MouseDown();
  RunFrames(1);
  EXPECT_TRUE(lever->Get<PM_AirplaneThrottle_Physical>()->isHitting);
  // The whole drag happens in one jump of 100 pixels; the pointer then stays still while the
  // button is held.
  MoveMouseTo(middle + Vec2(0, 100));
  RunSeconds(1);
  MouseUp();
  RunSeconds(1);
  // Sensitivity times frame time times pixels is 0.01 / 60 * 100, about 0.0167, so the lever ends
  // near -0.2167. Applying the jump again in each frame of the held second would carry it far
  // beyond the tolerance.
  EXPECT_NEAR(lever->LocalPosition().z, -0.2f - 0.01f * (1 / 60.0f) * 100, 1e-3f) << "the drag's one move, once";
  EXPECT_NEAR(lever->LocalPosition().x, 0.1f, 1e-5f);
}

TEST_F(Airplane, OnlyAirMetHeadOnLiftsAndSlowsIt) {
  // The alignment is compared with angleOfAttack, which is not in degrees here: it is 1 along the
  // line of the nose, forwards or backwards, and 0 across it.
  struct Case {
    Vec3 velocity;
    float forwardSpeed, alignment, drag;
  };
  const Case cases[] = {
      {{0, 0, 20}, 20, 1, 0.2f},  // straight ahead: lift and drag with speed
      {{0, 0, -20}, 0, 1, 0},     // backwards: no speed ahead, so no lift from the curve and no drag
      {{20, 0, 0}, 0, 0, 0},      // side-slipping: no lift at all
      {{0, 0, 0}, 0, 0, 0},       // at rest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("velocity {} {} {}", c.velocity.x, c.velocity.y, c.velocity.z));
    // A fresh airplane for each case, so that no drag or speed is left over from the one before.
    const auto plane = Plane();
    RunFrames(1);
    plane->rb->SetVelocity(c.velocity);
    // Called directly, with no physics step after the velocity is set, so the readings belong to
    // exactly that velocity.
    plane->charactistics->UpdateCharacteristics();
    EXPECT_NEAR(plane->charactistics->forwardSpeed, c.forwardSpeed, 1e-3f);
    EXPECT_NEAR(plane->charactistics->angleOfAttack, c.alignment, 1e-4f);
    EXPECT_NEAR(plane->rb->Drag(), c.drag, 1e-4f);
    Destroy(plane->Owner());
  }
}

TEST_F(Airplane, ItLiftsWithSpeedAndARolledAirplaneYawsIntoTheTurn) {
  const auto plane = Plane();
  RunFrames(1);
  // 800 pounds is about 363 kilograms.
  const float kilograms = 800 * PM_Airplane_Controller::kPoundsToKilos;
  EXPECT_NEAR(plane->rb->Mass(), kilograms, 0.01f) << "weighed in pounds";
  // Turns 110 mph into metres a second, about 49.2, since the body's velocity is in metres a
  // second. At this speed normalizeMPH reaches 1.
  const float fullSpeed = 110 / PM_Airplane_Characteristics::kMpsToMph;
  plane->rb->SetVelocity(kForward * fullSpeed);
  RunSteps(1);
  EXPECT_NEAR(plane->charactistics->normalizeMPH, 1, 0.01f);
  // A lift of 800 on about 363 kilograms accelerates it by some 2.2 metres a second squared, and
  // the one step turns that into upward speed.
  EXPECT_NEAR(plane->rb->Velocity().y, 800 / kilograms * Clock::kStep, 0.05f) << "the whole lift at top speed";

  const auto rolled = Plane();
  rolled->Owner()->SetRotation(FromEuler(0, 0, -90));  // right wing up
  RunFrames(1);
  rolled->charactistics->UpdateCharacteristics();
  // Only the size of the angle is checked, not which sign stands for which wing.
  EXPECT_NEAR(std::abs(rolled->charactistics->rollAngle), 90, 1);
  RunSteps(1);
  // The turn is measured about the airplane's own up axis, which lies level after the roll. The
  // airplane was made at rest, so any spin there comes from the step just run.
  EXPECT_GT(std::abs(Dot(rolled->rb->AngularVelocity(), rolled->Owner()->Up())), 0.01f) << "banking yaws it";
}

TEST_F(Airplane, AShutEngineWindsDownAndAnEmptyTankShutsItForGood) {
  const auto engine =
      Spawn(R"({"components": {"PM_Airplane_Fuel": {}, "PM_Airplane_Engine": {}}})")->Get<PM_Airplane_Engine>();
  RunFrames(1);
  ASSERT_TRUE(engine->fuel);
  EXPECT_EQ(engine->fuel->currentFuel, 26) << "it fills its own tank";
  // Full throttle gives the whole force of 200 and, below, the top engine speed of 2550 rpm.
  EXPECT_NEAR(Length(engine->CalculateForce(1)), 200, 1e-3f);
  EXPECT_EQ(engine->currentRPM, 2550);
  engine->ShutEngineOff(true);
  // The throttle remembered from the last call fades by 2 * Delta for each call. At 60 frames a
  // second that is 1/30, leaving about 193 of the 200.
  EXPECT_NEAR(Length(engine->CalculateForce(1)), 200 * (1 - 2 * Clock::Delta()), 0.01f) << "2 throttles a second";
  // No frame runs in between, so each call takes off the same share. Thirty more calls after the
  // first exceed the 30 that a fade of 1/30 needs, and the force must stop at exactly 0.
  for (int step = 0; step < 30; ++step) engine->CalculateForce(1);
  EXPECT_EQ(Length(engine->CalculateForce(1)), 0);

  const auto fuel = engine->fuel;
  // 26 divided by 4.26 hours puts the burn rate near 6.1 an hour.
  const float hours = fuel->fuelCapacity / fuel->fuelBurnRate;
  EXPECT_NEAR(hours, 4.26f, 0.01f) << "a full tank at full power";
  int full = 0;
  fuel->onFuelFull.Add([&] { ++full; });
  // 20 plus 100 is cut to the capacity of 26. The second call finds the tank already full and
  // still raises the event, hence the count of 2.
  fuel->currentFuel = 20;
  fuel->AddFuel(100);
  fuel->AddFuel(1);
  EXPECT_EQ(fuel->currentFuel, 26);
  EXPECT_EQ(full, 2) << "once per call that leaves it full";

  // Switched on again first; otherwise isShutOff would still be set from above and the last check
  // would prove nothing.
  engine->ShutEngineOff(false);
  // Less than one call burns at full power: about 6.1 an hour is roughly 0.00003 for a sixtieth of
  // a second.
  fuel->currentFuel = 1e-6f;
  engine->CalculateForce(1);
  EXPECT_TRUE(engine->isShutOff) << "an empty tank shuts it off";
}

TEST_F(Airplane, ThePropellerBlursAboveItsSpeedsAndBreaksOnce) {
  // The blurred propeller and the blur renderer are the same child, so one object is both shown or
  // hidden and given its material.
  const auto prop = Spawn(R"({"components": {"PM_Airplane_Propeller": {"mainProp": "./solid", "blurredProp": "./blur",
        "blurRenderer": "./blur", "blurLevel1": "plain", "blurLevel2": "glow", "smoke": "./smoke"}},
      "children": [{"name": "solid"}, {"name": "blur", "components": {"MeshRenderer": {"mesh": "cube"}}},
                   {"name": "smoke", "components": {"ParticleSystem": {}}}]})")
                        ->Get<PM_Airplane_Propeller>();
  RunFrames(1);
  int spins = 0;
  prop->onPropellerSpin.Add([&](float turn) {
    ++spins;
    // The handler checks the turn passed with each event, which must not exceed minRotationRPM
    // even at 2550 rpm.
    EXPECT_LE(turn, prop->minRotationRPM);
  });
  struct Case {
    float rpm;
    bool blurred;
  };
  // 300 is the limit itself and still shows the solid propeller; 450 lies between the two blur
  // levels and 2550 above both. The rising order matters, because the material check after the
  // loop reads what the last case left.
  for (const Case& c : {Case{0, false}, Case{300, false}, Case{450, true}, Case{2550, true}}) {
    prop->HandlePropeller(c.rpm);
    EXPECT_EQ(prop->mainProp->IsActiveSelf(), !c.blurred) << c.rpm;
    EXPECT_EQ(prop->blurredProp->IsActiveSelf(), c.blurred) << c.rpm;
  }
  EXPECT_EQ(spins, 2) << "raised only above 300 rpm";
  EXPECT_EQ(prop->blurRenderer->SharedMaterial()->Name(), "glow") << "the second blur above 600";
  prop->BreakPropeller();
  EXPECT_FALSE(prop->mainProp->IsActiveSelf());
  EXPECT_FALSE(prop->blurredProp->IsActiveSelf());
  EXPECT_TRUE(prop->smoke->IsPlaying());
  // Taken after the break, so an exact match means that the next call added no rotation.
  const Quat before = prop->Owner()->LocalRotation();
  prop->HandlePropeller(2550);
  EXPECT_EQ(prop->Owner()->LocalRotation(), before) << "a broken propeller turns no more";
  EXPECT_EQ(spins, 2);
}

TEST_F(Airplane, TheDialsTurnOnceAtTheirTopReading) {
  // The "#2" suffix lets one object carry a second altimeter display. With useHundreds false, that
  // one makes a turn in 10000 feet instead of 1000.
  const auto plane = Plane(R"(, "zvAltimeterDisplay": {"airplane": ".", "pointer": "./alt"},
        "zvAltimeterDisplay#2": {"airplane": ".", "pointer": "./alt10", "useHundreds": false},
        "zvAirSpeedDisplay": {"characteristics": ".", "pointer": "./speed"},
        "zvAttitudeDisplay": {"airplane": ".", "visual": "./bank"},
        "PM_Airplane_Altimeter": {"airplane": ".", "hundredsPointer": "./hundreds", "thousandsPointer": "./thousands"},
        "PM_AirplaneUI_Controller": {})",
                           R"(, {"name": "alt"}, {"name": "alt10"}, {"name": "speed"}, {"name": "bank"},
        {"name": "hundreds"}, {"name": "thousands"})");
  plane->input = nullptr;  // so that its flight leaves the readings set here
  RunFrames(1);
  const auto find = [&](std::string_view name) { return plane->Owner()->Find(name); };
  const auto charact = plane->charactistics;
  struct Case {
    float feet, knots, alt, alt10, speed, hundreds, thousands;
  };
  // At 2500 feet the hundreds needle has made two and a half turns, leaving 180, and the
  // ten-thousands needle 0.25 * 360 = 90. The airspeed needle turns once in 160 knots, so 80 gives
  // -180. Without their stops, 11000 feet would show 36 on the ten-thousands dial and 200 knots
  // would show -90.
  const Case cases[] = {
      {2500, 80, 180, 90, -180, 180, -90},  // half way round the hundreds, a quarter of the ten thousands
      {500, 40, 180, 18, -90, -180, -18},   // the altimeter's hundreds turn the other way to the airspeed
      {11000, 200, 0, 0, 0, 0, 0},          // beyond the top every needle stands at one full turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feet);
    plane->currentMSL = c.feet;
    // The needle reads knots while the field holds mph, so the wanted knots are converted back
    // first.
    charact->mph = c.knots / PM_Airplane_Airspeed::kMphToKnots;
    RunFrames(1);
    // Differences go through DeltaAngle because a half turn may read as 180 or -180, and both must
    // count as equal.
    EXPECT_NEAR(DeltaAngle(ZAngle(find("alt")), c.alt), 0, 0.1f);
    EXPECT_NEAR(DeltaAngle(ZAngle(find("alt10")), c.alt10), 0, 0.1f);
    EXPECT_NEAR(DeltaAngle(ZAngle(find("speed")), c.speed), 0, 0.1f);
    EXPECT_NEAR(DeltaAngle(ZAngle(find("hundreds")), c.hundreds), 0, 0.1f);
    EXPECT_NEAR(DeltaAngle(ZAngle(find("thousands")), c.thousands), 0, 0.1f);
  }
  EXPECT_NEAR(ZAngle(find("bank")), 0, 0.01f) << "level";
  plane->Owner()->SetRotation(FromEuler(0, 0, 90));
  RunFrames(1);
  EXPECT_NEAR(std::abs(ZAngle(find("bank"))), 57.3f, 0.05f) << "a right-angled bank shows one radian as degrees";
}

TEST_F(Airplane, TheTachometerAndLeversGlideAfterTheEngineAndTheLever) {
  const auto panel = Spawn(R"({"layer": "UI", "components": {"Canvas": {"mode": "Screen"}, "PM_BaseAirplane_Input": {},
        "PM_Airplane_Engine": {},
        "PM_Airplane_Tachometer": {"engine": ".", "pointer": "./needle"},
        "PM_Airplane_ThrottleLever": {"input": ".", "parentRect": "./slot", "handleRect": "./slot/handle"},
        "PM_Airplane_FlapLever": {"input": ".", "parentRect": "./slot", "handleRect": "./slot/flap"},
        "PM_AirplaneUI_Controller": {}},
      "children": [{"name": "needle"}, {"name": "slot", "components": {"Rectangle": {"size": [20, 100]}},
        "children": [{"name": "handle", "components": {"Rectangle": {"size": [10, 10]}}},
                     {"name": "flap", "components": {"Rectangle": {"size": [10, 10]}}}]}]})");
  RunFrames(1);
  const auto input = panel->Get<PM_BaseAirplane_Input>();
  const auto engine = panel->Get<PM_Airplane_Engine>();
  // The lever is set directly and the throttle rate stays 0, so the lever holds still while the
  // handles glide after it.
  input->stickyThrottle = 1;
  input->flaps = 1;
  engine->currentRPM = 1750;
  // The pointer and handles approach their targets over time, so the checks wait five seconds and
  // allow half a unit.
  RunSeconds(5);
  EXPECT_NEAR(panel->Get<PM_Airplane_Tachometer>()->finalRotation, -156, 0.5f) << "half of 3500 rpm is half of 312";
  // The lever at 1 lifts the handle by the slot's full height of 100. One flap step of two moves
  // the flap handle half of that, downwards.
  EXPECT_NEAR(panel->Find("slot/handle")->Get<Rectangle>()->AnchoredPosition().y, 100, 0.5f);
  EXPECT_NEAR(panel->Find("slot/flap")->Get<Rectangle>()->AnchoredPosition().y, -50, 0.5f);
}

TEST_F(Airplane, TheCameraSwitcherStepsRoundAndClearsTheRequest) {
  const auto rig = Spawn(R"({"components": {"PM_BaseAirplane_Input": {},
        "PM_AirplaneCamera_Controller": {"input": ".", "startCameraIndex": 1, "cameras": ["./a", "./b"]}},
      "children": [{"name": "a", "components": {"Camera": {}}}, {"name": "b", "components": {"Camera": {}}}]})");
  RunFrames(1);
  const auto a = rig->Find("a")->Get<Camera>();
  const auto b = rig->Find("b")->Get<Camera>();
  EXPECT_FALSE(a->IsEnabled());
  EXPECT_TRUE(b->IsEnabled()) << "it starts on the start camera";
  const auto input = rig->Get<PM_BaseAirplane_Input>();
  // The first request steps the index from 0 to 1, which is camera b again, so nothing seems to
  // change. The second wraps round to 0 and shows a.
  for (const bool aShown : {false, true}) {  // the index starts at 0 whatever the start camera
    input->cameraSwitch = true;
    RunFrames(1);
    EXPECT_EQ(a->IsEnabled(), aShown);
    EXPECT_EQ(b->IsEnabled(), !aShown);
    // The controller must clear the request itself; if it stayed set, the cameras would step again
    // in the next frame.
    EXPECT_FALSE(input->cameraSwitch);
  }

  const auto single = Spawn(R"({"components": {"PM_BaseAirplane_Input": {},
        "PM_AirplaneCamera_Controller": {"input": ".", "cameras": ["./only"]}},
      "children": [{"name": "only", "components": {"Camera": {}}}]})");
  RunFrames(1);
  // With one camera the step wraps straight back to the same index, so the camera switched off has
  // to be switched on again.
  single->Get<PM_BaseAirplane_Input>()->cameraSwitch = true;
  RunFrames(1);
  EXPECT_TRUE(single->Find("only")->Get<Camera>()->IsEnabled()) << "one camera is switched back on";
  EXPECT_FALSE(single->Get<PM_BaseAirplane_Input>()->cameraSwitch);
}

TEST_F(Airplane, TheEngineIdlesAudiblyWithTheThrottleClosed) {
  const auto plane = Spawn(R"({"components": {"PM_BaseAirplane_Input": {},
        "PM_Airplane_Audio": {"input": ".", "idleSource": "./idle", "fullThrottleSource": "./full"}},
      "children": [{"name": "idle", "components": {"AudioSource": {"clip": "vehicles/horn_1", "loop": true}}},
                   {"name": "full", "components": {"AudioSource": {"clip": "vehicles/horn_2", "loop": true}}}]})");
  const auto audio = plane->Get<PM_Airplane_Audio>();
  RunFrames(2);
  EXPECT_TRUE(audio->idleSource->IsPlaying());
  EXPECT_TRUE(audio->fullThrottleSource->IsPlaying());
  // The source keeps playing at volume 0, so opening the throttle only has to raise its volume.
  EXPECT_EQ(audio->fullThrottleSource->volume, 0) << "silent while the throttle is closed";
  plane->Get<PM_BaseAirplane_Input>()->stickyThrottle = 0.5f;
  RunFrames(1);
  EXPECT_FLOAT_EQ(audio->finalPitchValue, 1.1f);
  EXPECT_FLOAT_EQ(audio->fullThrottleSource->volume, audio->engineVolume * 0.5f);
  audio->StopEngineSounds();
  // A frame passes after the stop, so an update that started the sources again would be noticed.
  RunFrames(1);
  EXPECT_FALSE(audio->idleSource->IsPlaying());
  EXPECT_FALSE(audio->fullThrottleSource->IsPlaying());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The flight school's biplane on a long strip of tagged ground, under gravity.
class BiplaneOnTheRunway : public EngineTest {
 protected:
  void SetUp() override {
    // The strip is 3200 long and centred at 1500, so it runs from -100 to 3100. One unit thick and
    // centred at -0.5, it has its top at height 0.
    Spawn(R"({"name": "strip", "tag": "ground", "static": true, "layer": "Terrain", "position": [0, -0.5, 1500],
              "scale": [60, 1, 3200], "components": {"BoxCollider": {}}})");
    plane = Spawn(R"({"template": "vehicles/aircraft/biplane", "position": [0, 1.25, 0]})");
    // Time to drop onto the wheels and come to rest, so that the tests start from a parked
    // airplane.
    RunSeconds(2);
    input = plane->Get<PM_BaseAirplane_Input>();
    controller = plane->Get<PM_Airplane_Controller>();
  }

  Ref<SceneObject> plane;
  Ref<PM_BaseAirplane_Input> input;
  Ref<PM_Airplane_Controller> controller;
};

TEST_F(BiplaneOnTheRunway, ItLiftsOffInAboutAHundredMetresAndTopsOutNearItsTopSpeed) {
  EXPECT_EQ(controller->State(), AirplaneState::LANDED);
  const float start = plane->Position().z;
  // The handler sets the controls anew each time input is handled. A rate of -1 opens the lever by
  // 0.1 a second, so full throttle takes ten seconds, half of the time allowed for lifting off.
  input->OnHandleInput.Add([&] {
    input->brake = 0;
    input->throttle = -1;
  });
  ASSERT_TRUE(RunUntil([&] { return controller->State() == AirplaneState::FLYING; }, 20));
  const float run = plane->Position().z - start;
  EXPECT_GT(run, 70);
  EXPECT_LT(run, 130) << "it lifts off within the runway";
  // Added beside the first handler, which goes on holding the throttle open. Positive pitch lowers
  // the nose, and a gain of 20 reaches full pitch when the nose's direction rises by 0.05, about 3
  // degrees.
  input->OnHandleInput.Add([&] { input->pitch = Clamp(plane->Forward().y * 20, -1, 1); });  // held level
  RunSeconds(30);
  EXPECT_NEAR(plane->Get<PM_Airplane_Characteristics>()->mph, 110, 8) << "the drag takes all of the engine's push";
}

TEST_F(BiplaneOnTheRunway, WithTheThrottleClosedItRollsOutByItsDragAndHasLanded) {
  input->OnHandleInput.Add([&] { input->brake -= 1; });  // as its pilot does: no brake
  // Starts the roll at 20 metres a second instead of flying an approach.
  controller->rb->SetVelocity(plane->Forward() * 20.0f);
  RunSeconds(5);
  // Still rolling on its wheels counts as GROUNDED; LANDED follows only when it has almost
  // stopped.
  EXPECT_EQ(controller->State(), AirplaneState::GROUNDED);
  ASSERT_TRUE(RunUntil([&] { return controller->State() == AirplaneState::LANDED; }, 40));
  EXPECT_LT(Length(controller->rb->Velocity()), 1);
  EXPECT_LT(plane->Position().z, 160) << "within the runway";
}

}  // namespace
}  // namespace game
