#pragma once

#include "game/avatar/ragdoll/ragdoll_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvWRAPSDeathCostume;

/// What is asked of a dead body: only that its player be told.
struct zvDeathInput : zvRagdollInput {
  void Reset() override;

  bool drawUI = false;  ///< The death layer is still to be shown.
  bool forceRespawn = false;
};

/// A dead avatar: it lies limp a while, shows its player the death layer, and leaves for the after-life once it has
/// lain still long enough or at the latest after `maxDeathSeconds`.
class zvDeathRagdollController : public zvRagdollAvatarController {
  ZV_TYPE(zvDeathRagdollController, zvRagdollAvatarController);

 public:
  Ref<AudioClip> deathSound;
  float deathSoundVolume = 0.7f;
  bool playSoundOnStartDeath = false;
  Ref<zvWRAPSDeathCostume> deathCostume;
  List<std::string> backupClothes;  ///< What it wore before the death costume.
  float maxDeathSeconds = 10;
  bool bonesDropped = false;

  zvStopWatch& deathTime() { return *_deathTime; }
  zvDeathInput& deathInput() { return _deathInput; }
  zvRagdollInput& input() override { return _deathInput; }

  bool isDead() override { return true; }
  /// Until it has lain untouched for a while.
  bool isValidPrey() override;
  void DropBones() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void RequestStanding() override {}
  void RequestWaiting() override {}

  void GoToAfterLife(const Ref<zvAvatar>& avatar);

 private:
  zvLazyStopWatch _deathTime;
  zvDeathInput _deathInput;
};

/// A dead frog.
class zvFrogDeathRagdollAvatarController : public zvDeathRagdollController {
  ZV_TYPE(zvFrogDeathRagdollAvatarController, zvDeathRagdollController);
};

/// A dead pig, which is where its belly is.
class zvPigDeathRagdollAvatarController : public zvDeathRagdollController {
  ZV_TYPE(zvPigDeathRagdollAvatarController, zvDeathRagdollController);

 public:
  Vec3 GetCorePosition() override;
};

/// A dead shark, which leaves at once.
class zvSharkDeathController : public zvDeathRagdollController {
  ZV_TYPE(zvSharkDeathController, zvDeathRagdollController);

 public:
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
};

/// A dead snowman, which the snow world counts.
class zvSnowmanDeathController : public zvDeathRagdollController {
  ZV_TYPE(zvSnowmanDeathController, zvDeathRagdollController);

 public:
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
};

}  // namespace game
