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
  for (const auto& [aim, pour, attack, examine, movement, style] : {
           Case{false, false, false, false, 1, zvPropHoldStyle::HOLD},
           Case{false, false, false, false, 0, zvPropHoldStyle::STAND},
           Case{true, false, false, false, 0, zvPropHoldStyle::AIM},
           Case{false, true, false, false, 1, zvPropHoldStyle::POUR},
           Case{true, true, false, false, 1, zvPropHoldStyle::AIM},  // aiming forbids pouring
           Case{true, true, true, false, 1, zvPropHoldStyle::ATTACK},
           Case{false, true, true, true, 1, zvPropHoldStyle::EXAMINE},
       }) {
    framework->input = {};
    framework->input.useAim = aim;
    framework->input.usePour = pour;
    framework->input.useAttack = attack;
    framework->input.useExamine = examine;
    framework->input.movementFactor = movement;
    framework->UpdateStatus();
    EXPECT_EQ(framework->currentHoldStyle, style) << EnumName(style);
    EXPECT_FALSE(framework->input.useAttack) << "an attack is taken once";
    EXPECT_FALSE(aim && framework->input.usePour) << "aiming clears a pour";
  }
}

TEST_F(PropFramework, TheTargetingSystemTurnsItsRayIntoAngles) {
  zvAvatarTargetingSystem targeting;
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
