#pragma once

#include "game/prelude.h"

namespace game {

// The ids under which an avatar's controller library holds its controllers.
inline constexpr std::string_view kWalkingController = "walking_controller";
inline constexpr std::string_view kStandingController = "standing_controller";
inline constexpr std::string_view kRagdollController = "ragdoll_controller";
inline constexpr std::string_view kDeathController = "death_controller";
inline constexpr std::string_view kHiddenController = "hidden_controller";
inline constexpr std::string_view kWaitingController = "waiting_controller";
inline constexpr std::string_view kNavigationController = "navigation_controller";
inline constexpr std::string_view kFightingController = "fighting_controller";
inline constexpr std::string_view kExamineController = "examine_controller";
inline constexpr std::string_view kClimbingLadderController = "climbing_ladder_controller";
inline constexpr std::string_view kBallProjectileController = "ball_projectile_controller";
inline constexpr std::string_view kCannonProjectileController = "cannon_projectile_controller";
inline constexpr std::string_view kWarpProjectileController = "warp_projectile_controller";
inline constexpr std::string_view kDanceProjectileController = "dance_projectile_controller";
inline constexpr std::string_view kVehicleExitController = "vehicle_exit_controller";
inline constexpr std::string_view kSelectionController = "selection_controller";

/// Never asked for: the id under which any controller that lives in the scene is active.
inline constexpr std::string_view kSceneController = "scene_controller";

}  // namespace game
