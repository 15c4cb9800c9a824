/*
 * Steers a telescope with a simulated left stick and checks the local angles of its turret and
 * barrel, along with whether anybody controls it. Both tests build the scene through Scope, which
 * joins the controller to a seat. Holding the frog in that seat switches control on, and releasing
 * it switches control off. Steer then holds the stick for a time, while Turn and Tilt read the
 * outcome in degrees.
 */
#include "game/mechanics/setpieces/telescope.h"

#include <cmath>

#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A telescope turned 40° at the start, its barrel tilted 5°, and a player's frog to step into it.
class Telescope : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    frog = AddFrog(AddPlayer(1));
    RunSteps(2);
  }

  Ref<zvTelescopeController> Scope(std::string_view fields = "{}") {
    const auto object = Spawn(fmt::format(R"({{"name": "telescope", "position": [4, 0, 0],
        "components": {{"zvTelescopeController": {}}},
        "children": [{{"name": "turret", "rotation": [0, 40, 0], "children": [{{"name": "barrel", "rotation": [5, 0, 0]}}]}},
                     {{"name": "seat", "components": {{"zvFrogPlacement": {{"useExitKey": false}}}}}}]}})",
                                          fields));
    const auto scope = object->Get<zvTelescopeController>();
    scope->turret = object->Find("turret");
    scope->elevation = object->Find("turret/barrel");
    seat = object->Find("seat")->Get<zvFrogPlacement>();
    // The seat passes its hold and release on to the objects in this list, which is how the
    // controller learns that somebody sits in it.
    seat->objectsToActivate.Add(object);
    // The frame has to come after the two parts are assigned, because the controller takes its
    // start angles, 40 and 5, from them.
    RunFrames(1);
    return scope;
  }
  /// Degrees, from -180 to 180.
  static float Signed(float degrees) { return std::remainder(degrees, 360.0f); }
  static float Turn(const Ref<zvTelescopeController>& scope) {
    return Signed(ToEuler(scope->turret->LocalRotation()).y);
  }
  // A barrel 25° below level can read as 335° in Euler form; Signed turns that into -25, so limits
  // can be compared across zero.
  static float Tilt(const Ref<zvTelescopeController>& scope) {
    return Signed(ToEuler(scope->elevation->LocalRotation()).x);
  }

  /// The stick held at `stick` for `seconds`.
  void Steer(const Vec2& stick, double seconds) {
    pad.PushLeftStick(stick);
    RunSeconds(seconds);
    pad.PushLeftStick({0, 0});
    RunSteps(2);
  }

  TestPad pad;
  Ref<zvFrogData> frog;
  Ref<zvFrogPlacement> seat;
};

TEST_F(Telescope, TheStickTurnsAndTiltsItTenDegreesASecondUpToItsLimits) {
  const auto scope = Scope();
  EXPECT_NEAR(scope->startTurretRotation, 40, 0.01f);
  EXPECT_NEAR(scope->startElevation, 5, 0.01f);
  Steer({1, 0}, 1);
  EXPECT_FALSE(scope->isControlled);
  EXPECT_NEAR(Turn(scope), 40, 0.01f) << "nobody in it";

  seat->StartHold(frog, true);
  EXPECT_TRUE(scope->isControlled);
  EXPECT_EQ(scope->playerNum, 1);
  Steer({1, 0}, 1);
  EXPECT_NEAR(Turn(scope), 50, 0.5f);
  // Four more seconds at 10° each would lead from 50 to 90, but the limit is the start angle plus
  // 30, so 40 + 30 = 70.
  Steer({1, 0}, 4);
  EXPECT_NEAR(Turn(scope), 70, 0.01f) << "30° and no further";
  Steer({0, 1}, 1);
  EXPECT_NEAR(Tilt(scope), 15, 0.5f);
  // From 15, eight seconds would reach -65; the lower limit holds it at 5 - 30 = -25.
  Steer({0, -1}, 8);
  EXPECT_NEAR(Tilt(scope), -25, 0.01f) << "30° below the start";
  EXPECT_NEAR(Turn(scope), 70, 0.01f) << "tilting leaves the turn";
}

TEST_F(Telescope, FlippedSteeringTurnsTheOtherWayAndTheAnglesStayForTheNextVisit) {
  const auto scope = Scope(R"({"flipSteering": true})");
  seat->StartHold(frog, true);
  Steer({1, 0}, 1);
  Steer({0, 1}, 1);
  EXPECT_NEAR(Turn(scope), 30, 0.5f);
  EXPECT_NEAR(Tilt(scope), 15, 0.5f) << "the tilt is not flipped";

  seat->Release();
  EXPECT_FALSE(frog->IsLocked()) << "leaving lets the frog go";
  EXPECT_FALSE(scope->isControlled);
  RunSeconds(2.5);
  seat->StartHold(frog, true);
  // The stick stays centred for this half second, so angles that were reset on entering would show
  // up here.
  Steer({0, 0}, 0.5);
  EXPECT_NEAR(Turn(scope), 30, 0.5f) << "kept";
  EXPECT_NEAR(Tilt(scope), 15, 0.5f);
  EXPECT_TRUE(scope->ReleasePeople());
  EXPECT_FALSE(scope->isControlled);
  EXPECT_FALSE(frog->IsLocked());
  RunSeconds(2.5);
  EXPECT_FALSE(scope->ReleasePeople()) << "nobody left once the seat is free";
}

}  // namespace
}  // namespace game
