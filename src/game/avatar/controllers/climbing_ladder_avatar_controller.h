#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/mechanics/setpieces/climbing_ladder.h"
#include "game/prelude.h"

namespace game {

class zvBodyPosition;

ZV_ENUM(zvClimbState, CLIMBING, SLIDING);

/// What a climber asks of the ladder.
struct zvClimbInput : zvSeatedInput {
  void Reset() override {
    climb = 0;
    strafe = 0;
    sprint = false;
    jump = false;
    zvSeatedInput::Reset();
  }

  float climb = 0;   ///< The stick up and down.
  float strafe = 0;  ///< The stick across.
  bool sprint = false;
  bool jump = false;
};

/// A foot's grip on the rungs: its holder is eased onto the grip, and the foot's target rides below it.
struct zvClimbFoot {
  ZV_STRUCT(zvClimbFoot);
  bool isLeft = false;
  Ref<SceneObject> holder;
  Ref<SceneObject> foot;
  Vec3 worldPosition{0};  ///< The grip as the climb started.
};

struct zvClimbHand {
  ZV_STRUCT(zvClimbHand);
  bool isLeft = false;
  Ref<SceneObject> holder;
  Ref<SceneObject> hand;
  Vec3 worldPosition{0};
};

/// The body's place on the ladder.
struct zvClimbCore {
  ZV_STRUCT(zvClimbCore);
  Ref<SceneObject> holder;
  Ref<SceneObject> core;
  Vec3 worldPosition{0};
};

/// Up and down a ladder, hands and feet gripping the rungs in turn: Sprint with the stick down slides, Jump lets go
/// into the ragdoll, and climbing past either end steps off there onto its feet.
///
/// The controller's object stays where the climb started; its climb transform moves along the ladder and its climb
/// body, a separate object, is steered after it.
class zvClimbingLadderAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvClimbingLadderAvatarController, zvSeatedAvatarController);

 public:
  static constexpr float kFastFactor = 1.3f;  ///< Climbing with Sprint held.
  static constexpr float kJumpPush = 400;     ///< Along the ladder, as a velocity over the physics step.

  Ref<zvBodyPosition> bodyPosition;
  zvClimbState climbState = zvClimbState::CLIMBING;
  List<zvClimbFoot> feet;
  List<zvClimbHand> hands;
  zvClimbCore core;
  List<zvClimbFoot> slideFeet;
  List<zvClimbHand> slideHands;
  zvClimbCore slideCore;
  List<zvClimbFoot> startFeet;
  List<zvClimbHand> startHands;
  zvClimbCore startCore;
  float vSpeed = 1;  ///< Metres a second for a full stick.
  float climb = 0;   ///< The smoothed speed, metres a second.
  float lean = 0;
  float rungGap = 0.8f;
  int totalRungs = 25;
  float ladderHeight = 5;  ///< What is climbed, metres.
  float climbDir = 1;      ///< +1 up, -1 down, as last pushed.
  Vec3 climbVector{kUp};
  float climbDistance = 0;  ///< Of the body's target from where its grip started.
  Ref<zvClimbBody> climbBody;
  Ref<SceneObject> climbTransform;
  Vec3 startLocation{0};
  Vec3 endLocation{0};
  zvLadderInfo ladderInfo;
  bool useTopExitLocation = false;
  bool useBottomExitLocation = false;

  zvClimbInput& input() override { return _input; }
  zvClimbInput& climbInput() { return _input; }

  /// Where the ladder's exit stands while stepping off there.
  Vec3 GetCorePosition() override;
  void Init() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void AnimatorMove() override {}
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdateLookAtPositioningTarget() override;
  virtual void ExitLadder();

  void StartClimb(const zvLadderInfo& info, float desiredHeight);
  void SetClimbing() { climbState = zvClimbState::CLIMBING; }
  void SetSliding() { climbState = zvClimbState::SLIDING; }
  void Jump();
  void EnterRagdoll();
  void UpdateClimbing();
  void UpdateLimbs();
  void UpdateSlidingLimbs();

 private:
  /// How far along the ladder a point lies from its foot.
  float HeightOnLadder(const Vec3& point) const { return Dot(point - startLocation, climbVector); }
  void SwayCore();

  zvClimbInput _input;
};

}  // namespace game
