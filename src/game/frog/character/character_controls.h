#pragma once

#include "engine/math/curve.h"
#include "game/prelude.h"

namespace game {

class zvCharacterRagdollFrog;
class zvFollowCamera;
class zvFrogData;
class zvPlayer;
class zvvPhoneHand;

/// What a frog's player asks of it in one physics step, relative to the camera it looks through.
struct zvRagdollFrogInput {
  Vec3 move{0};           ///< World space, in the ground plane; 0 to 2 long, 2 for a full stick or a sprint.
  Vec3 lookInput{0};      ///< World space; unit length or zero.
  Vec3 stick{0};          ///< After the speed factor: x right, z forward, each in -1..1.
  Vec3 lookPos{0};        ///< The frog's position plus 100 m along its forward.
  bool jump = false;      ///< Held.
  bool jumpDown = false;  ///< Pressed in this step.
  bool attack = false;
  bool strafe = false;  ///< The frog faces the camera's way and steps sideways.
  bool exitRagdoll = false;
  bool exitLock = false;  ///< Always false from the controls.
  Vec3 camForward{0};     ///< Flattened and normalised.
};

/// Turns the player's actions into a frog's movement record each physics step, and steers it while it lies limp.
class zvCharacterControls : public Component {
  ZV_TYPE(zvCharacterControls, Component);

 public:
  Ref<SceneObject> cam;  ///< The camera the input is relative to.
  Ref<zvCharacterRagdollFrog> character;
  zvRagdollFrogInput state;  ///< Filled every step and handed to `character`, which keeps a pointer to it.
  Ref<zvFollowCamera> followCamera;
  bool isNPC = false;
  Ref<zvFrogData> frogData;  ///< Authored, else found above.
  float lastCheckLow = 0;    ///< Seconds; the last check for a fall below the world.
  bool isDead = false;
  Vec3 bodyUpVect = kUp;
  Ref<zvvPhoneHand> heldPhone;
  float lastKeyDirectionalPressTime = 0;  ///< Seconds; the keyboard ramp and the idle timer count from it.
  Curve keyCurve;                         ///< From 0..1 s of a key press to the keyboard ramp's factor.
  Ref<RigidBody> characterRB;
  int standingLoopCounts = 0;    ///< Idle expressions since the frog last moved.
  float AnimationInterval = 15;  ///< Seconds of stillness before the next idle expression.
  bool isSprinting = false;
  float sprintTime = 0;  ///< Seconds; when the sprint began.
  float strokeH = 0;     ///< Degrees, 0 to 360; the swimming stroke's phase.

  /// Stand styles of the idle expressions.
  static constexpr std::array<int, 11> kSmallIdleExpressions{5, 1, 2, 8, 10, 12, 17, 18, 24, 31, 33};
  static constexpr std::array<int, 3> kBigIdleExpressions{40, 49, 48};

  void StartFrog();
  void SetAsPlayer();
  void SetAsNPC();
  /// Final: the frog system is made anew on respawn.
  void KillFrog() { isDead = true; }
  void OpenPhone();
  void ForceShoot();
  /// Restarts the idle timer.
  void AnimationPlayed() { lastKeyDirectionalPressTime = Clock::Now(); }
  void UpdateNPC();

 protected:
  void PhysicsStep() override;
  void Frame() override;

 private:
  /// The player, their number, and whether they may steer the frog. False without a player.
  struct Controller {
    Ref<zvPlayer> player;
    int playerNum = 1;
    bool enabled = true;
  };
  std::optional<Controller> TakePlayer();
  /// The `Move` stick, or the keyboard's ramp when a key moves the frog.
  Vec2 StickUsed(const zvPlayer& player);
  void SampleInput();
  void RagdollSteering();
  void CheckIdleExpression();
  Routine ShootAfter(float seconds);
};

}  // namespace game
