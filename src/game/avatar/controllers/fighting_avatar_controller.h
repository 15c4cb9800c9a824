#pragma once

#include "game/avatar/locomotion/grounded_character_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// A fighter's wishes: to block, to strike, and which way.
struct zvFightingInput : zvCharacterInput {
  /// Leaves the movement as it is.
  void Reset() override {
    block = false;
    hit = false;
  }

  bool block = false;  ///< Held.
  bool hit = false;    ///< Pressed, and not yet struck.
  Vec3 fightDirection{0};
};

/// A fight stance on foot: the stance's animator moves the body, block holds a guard, each strike plays the next of
/// eight moves, and a second of idling without a guard goes back to walking.
class zvFightingAvatarController : public zvGroundedCharacterAvatarController {
  ZV_TYPE(zvFightingAvatarController, zvGroundedCharacterAvatarController);

 public:
  static constexpr int kMoves = 8;
  static constexpr float kIdleSeconds = 1;  ///< In the stance, without a guard, before walking again.

  int fightMove = 1;  ///< The next move to play, 1 to `kMoves`.
  float block = 0;    ///< The guard's weight, 0 to 1.
  std::string ANIMATOR_FIGHTMOVE = "FightMove";
  std::string ANIMATOR_BLOCK = "Block";
  std::string ANIMATOR_IDLE = "IdleFight";
  bool startedWaiting = false;

  zvStopWatch& fightTime() { return *_fightTime; }
  zvStopWatch& attackTime() { return *_attackTime; }

  zvFightingInput& input() override { return _input; }
  bool animationControlsMovement() override { return true; }
  void Init() override;
  void Reset() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdateAnimator() override;
  void Look() override;

 private:
  zvLazyStopWatch _fightTime;
  zvLazyStopWatch _attackTime;
  zvFightingInput _input;
};

}  // namespace game
