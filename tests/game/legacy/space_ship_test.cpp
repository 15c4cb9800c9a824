/*
 * Checks a timed space flight from the pilot taking control to the ship breaking up. The
 * controller starts the flight and keeps the clock and the texts, while the ship's own component
 * handles thrust, turning, distance and impacts. Whichever of them ends the flight, the ship's
 * inFlight turns false and the reason is left in the preferences under CauseOfDeath. Tests write
 * the ship's input directly and advance by physics steps where motion matters, by frames or
 * seconds where the clock does.
 */
#include "game/legacy/space_ship.h"
#include "engine/canvas/text_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/preferences.h"
#include "game/weapons/damage/physics_breakable_object.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace zvDepreciated;

/// A ship of 1 t without gravity, its pilot seat's controller with the three texts, and the breakable hull that
/// relays the explosion to the controller.
class SpaceShip : public EngineTest {
 protected:
  // Also called by a test to build a second game, so it sets both references anew each time. The
  // ship starts kinematic and stays put until control is activated.
  void SetUp() override {
    const auto game = Spawn(R"({"name": "game", "children": [
        {"name": "ship", "position": [0, 100, 0], "components": {
          "RigidBody": {"mass": 1000, "useGravity": false, "isKinematic": true},
          "BoxCollider": {"size": [4, 2, 8]}, "zvDepreciated.zvSpaceShipControl": {"warning": "./warning:TextRenderer"}},
          "children": [{"name": "warning", "components": {"TextRenderer": {}}}]},
        {"name": "seat", "components": {"zvDepreciated.zvSpaceShipController": {
          "ship": "../ship:zvDepreciated.zvSpaceShipControl", "inputDeactivated": false, "followTrans": "./chase",
          "timeRemaining": "./time:TextRenderer", "betaText": "./beta:TextRenderer", "gammaText": "./gamma:TextRenderer"}},
          "children": [{"name": "chase", "position": [0, 100, -30]},
            {"name": "time", "components": {"TextRenderer": {}}}, {"name": "beta", "components": {"TextRenderer": {}}},
            {"name": "gamma", "components": {"TextRenderer": {}}},
            {"name": "hull", "components": {"zvPhysicsV2.zvBreakableObject": {"relayObjects": ["../"]}}}]}]})");
    ship = game->Find("ship")->Get<zvSpaceShipControl>();
    controller = game->Find("seat")->Get<zvSpaceShipController>();
    // Lets the components start before a test touches them.
    RunFrames(1);
  }
  // The cause outlives the ship and the controller because it is kept in the preferences.
  static std::string Cause() { return Preferences::Get().GetString("CauseOfDeath"); }
  std::string Shown(const char* child) const {
    return controller->Owner()->Find(child)->Get<TextRenderer>()->GetText();
  }

  Ref<zvSpaceShipControl> ship;
  Ref<zvSpaceShipController> controller;
};

TEST_F(SpaceShip, TheTimerShowsWholeMinutesAndSeconds) {
  struct Case {
    float seconds;
    std::string_view text;
  };
  // Fractions are dropped rather than rounded, so 119.5 shows 1:59. Seconds are padded to two
  // digits and minutes are not, so 605.2 = 10 * 60 + 5.2 shows 10:05.
  for (const Case& c :
       {Case{120, "2:00"}, Case{119.5f, "1:59"}, Case{59.5f, "0:59"}, Case{0, "0:00"}, Case{605.2f, "10:05"}})
    EXPECT_EQ(zvSpaceShipController::SexToTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(SpaceShip, TheShipWaitsForTheFirstThrustThenEasesUpToSpeed) {
  controller->ActivatePlayerControl(nullptr, nullptr);
  EXPECT_TRUE(ship->inFlight);
  EXPECT_FALSE(ship->myBody->IsKinematic());
  // 0.05 lies inside the dead zone of 0.1, so twenty steps leave the ship where it was.
  ship->input.acceleration = 0.05f;
  RunSteps(20);
  EXPECT_NEAR(ship->Owner()->Position().z, 0, 1e-3f) << "a throttle within 0.1 does not start it";
  // A single step above the dead zone is enough: it sets the target factor to 10, and the later
  // return to zero does not take it back. The factor itself climbs gradually and has passed 9
  // after 100 steps.
  ship->input.acceleration = 0.9f;
  RunSteps(1);
  ship->input.acceleration = 0;
  RunSteps(100);
  EXPECT_EQ(ship->startSpeedFactTarget, 10) << "and never goes back";
  EXPECT_GT(ship->startSpeedFact, 9);
  EXPECT_NEAR(ship->engineStrength, 0.1f, 0.01f) << "let go, the engine idles at 0.1";
  EXPECT_GT(ship->Owner()->Position().z, 10);

  ship->input.yaw = 1;
  RunSteps(90);
  EXPECT_NEAR(ship->Owner()->Euler().y, 90, 2) << "a degree a step";
}

TEST_F(SpaceShip, AStepThatWouldPassTheFarthestPointOnlyTurns) {
  controller->ActivatePlayerControl(nullptr, nullptr);
  // At this distance the altitude check would end the flight, as it does at 9600 in another test,
  // and hide the behaviour wanted here.
  ship->useAltitudeWarning = false;
  // Body and object are both moved, so that the physics step and the object's transform agree on
  // where the ship is.
  ship->myBody->MovePosition({0, 0, 11999});
  ship->Owner()->SetPosition({0, 0, 11999});
  // Skips the slow start, so that the very next step is long enough to pass the limit.
  ship->startSpeedFact = ship->startSpeedFactTarget = 10;
  ship->input.roll = 1;
  ship->inFlight = true;
  RunSteps(1);
  EXPECT_EQ(ship->myBody->Velocity(), kZero);
  EXPECT_NEAR(std::abs(ship->Owner()->Euler().z), 1, 0.01f) << "it still rolls";
}

TEST_F(SpaceShip, TheWarningFlashesByDistanceAndTooFarEndsTheFlight) {
  const auto warning = ship->warning;
  struct Case {
    float distance;
    std::string_view shown;
  };
  for (const Case& c : {Case{100, "PREVENT PLAQUE FORMATION"}, Case{8000, "ALTITUDE WARNING !!"}}) {
    // A kinematic body holds the ship at the chosen distance while the text goes through its
    // cycle.
    ship->myBody->SetKinematic(true);
    ship->Owner()->SetPosition({0, c.distance, 0});
    // Waits for the start of a blank phase first, because measuring from the middle of one would
    // give too short a time. A full cycle is 2 s blank and 1 s shown, so 3.5 s is enough for each
    // wait.
    ASSERT_TRUE(RunUntil([&] { return warning->GetText().empty(); }, 3.5));
    const float blankFrom = Clock::Now();
    ASSERT_TRUE(RunUntil([&] { return !warning->GetText().empty(); }, 3.5));
    EXPECT_NEAR(Clock::Now() - blankFrom, 2, 0.1f);
    EXPECT_EQ(warning->GetText(), c.shown) << c.distance;
    const float shownFrom = Clock::Now();
    ASSERT_TRUE(RunUntil([&] { return warning->GetText().empty(); }, 3.5));
    EXPECT_NEAR(Clock::Now() - shownFrom, 1, 0.1f);
  }
  controller->ActivatePlayerControl(nullptr, nullptr);
  // Has to follow the activation, which makes the body dynamic again.
  ship->myBody->SetKinematic(true);
  // 8000 only brought the warning; 9600 is beyond the height at which the flight ends.
  ship->Owner()->SetPosition({0, 9600, 0});
  RunFrames(2);
  EXPECT_FALSE(ship->inFlight);
  EXPECT_EQ(Cause(), "You Flew Too High");
}

TEST_F(SpaceShip, HittingSceneryOrABodyEndsTheFlightWithItsCauseAndLaterHitsChangeNothing) {
  struct Case {
    bool body;
    std::string_view cause;
  };
  bool first = true;
  for (const Case& c : {Case{false, "You Crashed"}, Case{true, "You had a Collision"}}) {
    // The fixture has already built the game for the first case. The second needs a new one,
    // because the end of the loop destroys the old.
    if (!std::exchange(first, false)) SetUp();
    controller->ActivatePlayerControl(nullptr, nullptr);
    // The rock's near face is at z = 12 - 1 = 11 and the ship's nose at z = 4, so they meet after
    // a short run. Having a RigidBody is what makes the rock a body instead of scenery.
    const auto rock = Spawn(fmt::format(R"({{"name": "rock", "position": [0, 100, 12], "components": {{
        {}"BoxCollider": {{"size": [10, 10, 2]}}}}}})",
                                        c.body ? R"("RigidBody": {"mass": 5000, "useGravity": false},)" : ""));
    ship->input.acceleration = 0.9f;
    ASSERT_TRUE(RunUntil([&] { return !ship->inFlight; }, 5)) << c.cause;
    EXPECT_EQ(Cause(), c.cause);
    EXPECT_GT(ship->impactpoint.z, 5);
    const float ended = ship->deathTime;
    // A marker value shows whether a later hit writes the cause again; the same cause written
    // twice could not be told apart.
    Preferences::Get().SetString("CauseOfDeath", "kept");
    RunSteps(5);
    EXPECT_EQ(Cause(), "kept");
    EXPECT_EQ(ship->deathTime, ended);
    Destroy(rock);
    Destroy(controller->Owner()->Parent());
    // Gives the destroyed objects a frame to go before the next SetUp builds objects with the same
    // names.
    RunFrames(1);
  }
}

TEST_F(SpaceShip, AFullFlightCountsDownRunsOutAndTheShipBreaksUpAndIsGone) {
  // A count left from an earlier flight, which the activation must reset to 0.
  Preferences::Get().SetInt("betaDestroyed", 7);
  controller->ActivatePlayerControl(nullptr, nullptr);
  RunFrames(2);
  EXPECT_EQ(Shown("time"), "1:59") << "whole seconds left";
  EXPECT_EQ(Shown("beta"), "BETA DESTROYED : 0") << "the counters start at 0 in every flight";
  EXPECT_EQ(Shown("gamma"), "GAMMA DESTROYED : 0");
  RunSeconds(1);
  EXPECT_EQ(Shown("time"), "1:58");
  // The flight lasts 120 s and a little over one has passed, so the limit is generous.
  ASSERT_TRUE(RunUntil([&] { return !ship->inFlight; }, 121));
  EXPECT_EQ(Cause(), "Ran out of Time");
  EXPECT_EQ(Shown("time"), "0:00");
  const float ended = Clock::Now();
  // Kept separately because the controller can no longer be asked for its owner once it is gone.
  const auto game = controller->Owner();
  ASSERT_TRUE(RunUntil([&] { return controller->isExploded; }, 2));
  EXPECT_NEAR(Clock::Now() - ended, 0.8f, 0.1f) << "it breaks 0.8 s after the end";
  EXPECT_TRUE(controller->released);
  EXPECT_FALSE(controller->isControlled);
  ASSERT_TRUE(RunUntil([&] { return !game; }, 2));
  EXPECT_NEAR(Clock::Now() - ended, 1.8f, 0.15f) << "and is gone a second later";
}

TEST_F(SpaceShip, WhileItsInputIsDeactivatedTheControllerDoesNothing) {
  controller->inputDeactivated = true;
  controller->ActivatePlayerControl(nullptr, nullptr);
  RunSeconds(1);
  // The text was never written, not even with the full time, since the controller skips its work
  // while deactivated.
  EXPECT_EQ(Shown("time"), "");
  controller->DeactivatePlayerControl(nullptr, nullptr);
  EXPECT_FALSE(controller->isControlled);
  EXPECT_TRUE(ship->inFlight) << "leaving the seat does not end the flight";
}

}  // namespace
}  // namespace game
