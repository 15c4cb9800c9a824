#pragma once

#include "game/avatar/locomotion/grounded_avatar_controller.h"
#include "game/mechanics/physics/rigidbody_settings_backup.h"
#include "game/prelude.h"

namespace engine {
class NavigationAgent;
}  // namespace engine

namespace game {

class zvNavigationAgent;
class zvObject;

/// Where a navigating avatar is headed.
struct zvNavigationInput {
  void Reset() { *this = {}; }

  Vec3 destination{0};
  bool hasDestination = false;
};

/// Walks a bot's avatar far with a navigation agent instead of physics: the body is kinematic and the agent moves
/// it. It watches for arrival, for a hunter close enough to walk the last metres, and for the agent leaving the mesh.
class zvNavigationAvatarController : public zvGroundedAvatarController {
  ZV_TYPE(zvNavigationAvatarController, zvGroundedAvatarController);

 public:
  static constexpr float kCoreHeight = 0.75f;
  static constexpr float kHuntWalkRange = 36;   ///< Squared metres from a moving target at which a hunter walks.
  static constexpr float kHuntWalkHeight = 4;   ///< Metres above or below it.
  static constexpr float kPredatorOffMesh = 3;  ///< Seconds standing before a hunter off the mesh is logged.
  static constexpr float kNearVehicleThreshold = 20;
  static constexpr float kFarVehicleThreshold = 50;

  bool forceRetarget = false;  ///< It was moved by hand: its bot plans anew.
  int LODStatus = 0;
  bool alwaysUpdateNavigationAnimation = false;
  bool isFirst = true;
  std::optional<zvRigidbodySettingsBackup> rigidbodyBackup;
  bool useToggleRb = false;  ///< Removes the body when far.
  int botId = -1;

  zvNavigationInput& input() { return _input; }
  /// Found and set up on first use.
  Ref<zvNavigationAgent> navigation();

  Ref<SceneObject> targetTransform() override;
  Vec3 GetCorePosition() override;
  bool forcePropChild() override { return true; }
  void Reset() override;
  bool CanTeleport(const zvTeleportData& data) override;
  void UpdateLODStatus(int level) override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void SetUpAnimator() override;
  void UpdateIKTargets() override;
  void ApplyRagdollTargetVelocity(float deltaTime) override;
  void ProcessCreatureCollision(const zvAvatarCollisionData& collision) override;
  void ProcessVehicleCollision(const zvAvatarCollisionData& collision) override;
  void ProcessBodyCollision(const zvAvatarCollisionData& collision) override;

  void PrepareMoveObject();
  void PostMoveObject() {}
  void GatherAnimatorProfile();

 private:
  Ref<NavigationAgent> MeshAgent();

  zvNavigationInput _input;
  Ref<zvNavigationAgent> _navigation;
  Ref<zvObject> _subscribed;
};

}  // namespace game
