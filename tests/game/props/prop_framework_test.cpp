/*
 * Feeds a prop framework with input flags and checks the hold style that UpdateStatus derives from
 * them, and which inputs it uses up. A second test covers the framework's late start, which
 * happens on the first request for a placement and resets most of the input but not the aim and
 * core points. The last test sets ray directions on a targeting system and reads them back as yaw
 * and pitch.
 */
#include "game/players/players_test.h"
#include "game/props/avatar_prop_framework.h"
#include "game/props/avatar_targeting_system.h"
#include "support/engine_test.h"

namespace game {
namespace {

using PropFramework = EngineTest;

TEST_F(PropFramework, TheHoldStyleFollowsTheInputInOrderOfPrecedence) {
  const auto framework = Spawn(R"({"components": {"zvAvatarPropFramework": {}}})")->Get<zvAvatarPropFramework>();
  struct Case {
    bool aim, pour, attack, examine;
    float movement;
    zvPropHoldStyle style;
  };
  // Read together, the rows rank examine over attack, attack over aim and aim over pour. Only
  // without a request does movement decide: a factor of 1 gives hold and 0 gives stand.
  for (const auto& [aim, pour, attack, examine, movement, style] : {
           Case{false, false, false, false, 1, zvPropHoldStyle::HOLD},
           Case{false, false, false, false, 0, zvPropHoldStyle::STAND},
           Case{true, false, false, false, 0, zvPropHoldStyle::AIM},
           Case{false, true, false, false, 1, zvPropHoldStyle::POUR},
           Case{true, true, false, false, 1, zvPropHoldStyle::AIM},  // aiming forbids pouring
           Case{true, true, true, false, 1, zvPropHoldStyle::ATTACK},
           Case{false, true, true, true, 1, zvPropHoldStyle::EXAMINE},
       }) {
    // One framework serves all rows, so its input is reset in full; otherwise a flag from the row
    // before could decide this one.
    framework->input = {};
    framework->input.useAim = aim;
    framework->input.usePour = pour;
    framework->input.useAttack = attack;
    framework->input.useExamine = examine;
    framework->input.movementFactor = movement;
    framework->UpdateStatus();
    EXPECT_EQ(framework->currentHoldStyle, style) << EnumName(style);
    EXPECT_FALSE(framework->input.useAttack) << "an attack is taken once";
    // This only constrains rows that aim; a pour without an aim may stay set.
    EXPECT_FALSE(aim && framework->input.usePour) << "aiming clears a pour";
  }
}

// A framework starts when it is first asked for a placement, which may be after its controller filled the input.
TEST_F(PropFramework, StartingClearsTheRequestsButKeepsTheAimAndCorePoints) {
  const auto framework = Spawn(R"({"components": {"zvAvatarPropFramework": {}}})")->Get<zvAvatarPropFramework>();
  framework->avatarController = SceneObject::Create("controller")->Add<PuppetController>();
  const Vec3 aim(3, 1, 7);
  const Vec3 core(0, 0.5f, 0);
  framework->input.targetPosition = aim;
  framework->input.corePosition = core;
  framework->input.useAim = framework->input.usePour = framework->input.useExamine = true;
  framework->input.movementFactor = 1;
  framework->input.aimUp = kRight;

  // This first request starts the framework. Hold is neither what UpdateStatus gives for the old
  // input, which is examine, nor for the cleared input, which is stand as its movement is 0.
  EXPECT_EQ(framework->GetCurrentPlacementStyle(), zvPropHoldStyle::HOLD);
  const zvPropFrameworkInput& input = framework->input;
  EXPECT_EQ(input.targetPosition, aim);
  EXPECT_EQ(input.corePosition, core);
  EXPECT_FALSE(input.useAim || input.usePour || input.useAttack || input.useExamine);
  EXPECT_EQ(input.movementFactor, 0);
  EXPECT_EQ(input.aimUp, kUp);
}

TEST_F(PropFramework, TheTargetingSystemTurnsItsRayIntoAngles) {
  zvAvatarTargetingSystem targeting;
  // Yaw is zero along negative z and reaches -90 at positive x. For the two vertical rays the
  // horizontal part vanishes, and yaw is expected to be 0 there.
  for (const auto& [direction, yaw, pitch] : {std::tuple{Vec3(0, 0, -1), 0.0f, 0.0f},
                                              {Vec3(1, 0, 0), -90, 0},
                                              {Vec3(-1, 0, 0), 90, 0},
                                              {Vec3(0, 1, 0), 0, 90},
                                              {Vec3(0, -1, 0), 0, -90}}) {
    targeting.rayCastProfile.dir = direction;
    EXPECT_NEAR(targeting.yaw(), yaw, 1e-3f) << direction.x << direction.y << direction.z;
    EXPECT_NEAR(targeting.pitch(), pitch, 1e-3f);
  }
}

}  // namespace
}  // namespace game
