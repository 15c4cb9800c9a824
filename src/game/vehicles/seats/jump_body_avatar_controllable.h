#pragma once

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controllable.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace engine {
class WheelCollider;
}  // namespace engine

namespace game {

class zvObject;

/// Where a vehicle may jump from, and how hard.
struct zvJumpBodyCondition {
  ZV_STRUCT(zvJumpBodyCondition);

  bool onWater = false;
  bool onLand = false;
  float jumpForce = 0;
  float jumpDuration = 0;          ///< Unused.
  Ref<SceneObject> jumpDirection;  ///< Pushes along its up, at its position.
  ForceMode forceMode = ForceMode::Force;
};

/// What the rider of a jumping body asks of it.
struct zvJumpBodyInput {
  bool jump = false;

  void Reset() { jump = false; }
};

/// Makes the vehicle jump on ForceJump, from land or water, and bounces a part of it as it goes.
class zvJumpBodyAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvJumpBodyAvatarControllable, zvAvatarControllable);

 public:
  List<zvJumpBodyCondition> jumpConditions;  ///< The first that holds is used.
  float jumpInterval = 0;
  int minimumGroundedWheels = 0;  ///< More than this many wheels on the ground is land.
  QueryTriggers queryTriggerInteraction = QueryTriggers::Default;
  LayerMask jumpGroundingLayers;
  float castDistance = 0;
  Vec3 castDirection{0, -1, 0};
  Ref<SceneObject> basePoint;
  Ref<RigidBody> baseBody;
  Ref<SceneObject> jumpBody;  ///< Pushed out by `jumpBodyOffset` as it jumps.
  Vec3 jumpBodyOffset{};

  // The chosen condition's.
  float jumpForce = 0;
  Ref<SceneObject> jumpDirection;
  ForceMode forceMode = ForceMode::Force;
  bool isJumping = false;
  Vec3 jumpBodyStart{};

  zvJumpBodyInput& input();
  zvStopWatch& jumpTime() { return *_jumpTime; }

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void UpdateJump();
  bool IsValidJump();
  void ApplyJumpParams();
  bool CheckOnLand();
  bool CheckOnWater();

 protected:
  void Initialize() override;

 private:
  std::optional<zvJumpBodyInput> _input;
  zvLazyStopWatch _jumpTime;
  bool _hasGatheredWheels = false;
  List<Ref<WheelCollider>> _wheels;
  Ref<zvObject> _obj;
};

}  // namespace game
