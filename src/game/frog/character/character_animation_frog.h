#pragma once

#include <memory>

#include "game/prelude.h"

namespace engine {
class AnimationMachine;
class Animator;
}  // namespace engine

namespace game {

class zvAttackLauncher;
class zvFootPrint;
class zvFrogControllerBase;
class zvFrogSoundPlayer;
struct zvAnimState;
struct zvAttackCombo;
struct zvAttackProfile;

/// The visual body of a creature that walks on a physics body: kept on that body late in every frame.
class zvCharacterAnimationBase : public Component {
  ZV_TYPE(zvCharacterAnimationBase, Component);

 public:
  Ref<zvFrogControllerBase> character;
  bool smoothFollow = true;
  float smoothFollowSpeed = 30;  ///< Per second.
  Ref<Animator> animator;        ///< Looked up once on the object.
  bool animationGrounded = false;
  Vec3 lastAnimatorDelta = kZero;  ///< Metres; the last step of root motion.
  bool isStrafing = false;

  /// Degrees.
  virtual float GetJumpAngleChange() { return 0; }
  /// Seconds.
  virtual float GetAnimatedTime() { return 0; }
  virtual void UpdateRagdoll(const Vec3& /*root*/) {}
  virtual void EnterRagdoll() {}
  virtual void ExitRagdoll() {}
  virtual Ref<Animator> GetAnimator() { return nullptr; }
  virtual void UpdateState(const zvAnimState& /*state*/) {}
  virtual Vec3 GetPivotPoint() { return kZero; }
  virtual bool AnimationControlsMovement() { return true; }
  /// Degrees to the right of the object's forward, about its up.
  virtual float GetAngleFromForward(const Vec3& direction);

 protected:
  void LateFrame() override;
};

/// Drives an older frog's animator from the record of each physics step: five machines (grounded running, strafing,
/// standing for expressions and attacks, ragdoll and a fight machine that can be handed in), attack combos,
/// expressions, root motion for the body, and footsteps.
class zvCharacterAnimationFrog : public zvCharacterAnimationBase {
  ZV_TYPE(zvCharacterAnimationFrog, zvCharacterAnimationBase);

 public:
  static constexpr float kFootDown = 0.2f;  ///< Of the "Footstep" curve's size.

  float turnSensitivity = 0.2f;
  float turnSpeed = 5;            ///< Per second.
  float animSpeedMultiplier = 1;  ///< The animator's speed while moving; written by the controls.
  float minimumSpeed = 0;         ///< The least forward amount when the animator does not move the body.
  Vec3 lastForward = kForward;
  int savedExpression = 5;  ///< Replayed by the taunt action.
  bool letAnimatorMove = true;
  Ref<AnimationMachine> ragdollController;
  Ref<AnimationMachine> groundedRunController;
  Ref<AnimationMachine> strafeController;
  Ref<AnimationMachine> standingController;
  Ref<AnimationMachine> fightController;
  Vec3 indeDeltaPosition = kZero;  ///< Metres of this step's movement that the animator does not apply itself.
  Quat indeDeltaRot = kIdentity;
  float animationControlTime = 0;  ///< Seconds; when the animation last took the body back from the ragdoll.
  bool animationEnabled = true;
  bool groundedAnimation = false;
  float runSpeed = 0;  ///< Of the footsteps' loudness.
  bool isAttacking = false;
  int attackStyle = 0;
  float lastAttack = 0;  ///< Seconds.
  bool isNPC = false;
  float frogScale = 1;
  float strafeSpeed = 1;
  bool isStanding = false;  ///< An expression is requested or playing.
  int standStyle = 0;       ///< The expression waiting for the animator; 0 for none.
  float idleStandTime = 0;  ///< Seconds; when the standing machine last went on.
  bool usePrints = false;
  Ref<zvFootPrint> leftPrint;
  Ref<zvFootPrint> rightPrint;
  Ref<zvAttackLauncher> attackLauncher;
  std::shared_ptr<zvAttackCombo> attackCombo;
  std::shared_ptr<zvAttackProfile> attackProfile;
  bool launchedAttack = false;
  Ref<zvFrogSoundPlayer> soundPlayer;
  float lastStep = 1;  ///< Seconds.
  bool isPlayingFootStep = false;

  void StartFrog();
  void SetSoundPlayer(const Ref<zvFrogSoundPlayer>& player) { soundPlayer = player; }
  void SetIdle();
  void UpdateState(const zvAnimState& state) override;
  void EnterRagdoll() override;
  void ExitRagdoll() override;
  void UpdateRagdoll(const Vec3& root) override;
  void Relocate(const Ref<SceneObject>& transform);
  void PlayExpression(int id) { PlayExpression(id, false); }
  void PlayExpression(int id, bool replaceSaved);
  void PlaySavedExpression();
  void CancelAttack() { isAttacking = false; }
  bool IsAttacking() const { return isAttacking; }
  bool AttackFinished();
  void SetScale(float scale);
  void SetLandStyle(int style);
  /// Jump styles are not animated.
  void SetJumpStyle(int /*style*/) {}
  void SetFightRunTimeAnimationController(const Ref<AnimationMachine>& controller) { fightController = controller; }
  bool IsJumpAnimation() const;
  float GetScaleOffsetCapsule() const;
  float GetAnimatedTime() override;
  Vec3 GetPivotPoint() override;
  float GetJumpAngleChange() override;
  Ref<Animator> GetAnimator() override { return animator; }
  bool AnimationControlsMovement() override;
  bool NavigationControlsMovement() const { return isNPC; }
  void ResetController();
  /// An animation event: the frog coughs out a fart.
  void CoughFart();
  /// An animation event: the lower foot leaves a print.
  void MakeStep();

 protected:
  void RootMoved(const RootMotion& motion) override;

 private:
  bool IsOn(const Ref<AnimationMachine>& machine) const;
  /// Puts the machine on the animator unless it is on already.
  void Use(const Ref<AnimationMachine>& machine);
  bool CurrentIs(std::string_view state) const;
  bool NextIs(std::string_view state) const;
  /// The attacks: starting one, and following the one that runs. False when no attack runs with a profile.
  void UpdateAttack(const zvAnimState& state, bool reached);
  bool FollowAttack(const zvAnimState& state, bool reached);
  void UpdateExpression(const zvAnimState& state);
  void UpdateFootsteps();
  /// 1.8 while a speed-up runs, else 1.
  float SpeedUpFactor();

  Vec3 _previousAnimatorDelta = kZero;
};

}  // namespace game
