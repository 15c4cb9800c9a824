#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace engine {
class AnimationMachine;
}  // namespace engine

namespace game {

class zvMeleeImpactDetection;

/// What the holder of a melee prop asks of it.
class zvMeleeInput : public Record {
  ZV_TYPE(zvMeleeInput, Record);

 public:
  bool attack = false;  ///< An attack was asked for this frame.
  bool detect = false;  ///< An attack is under way and its hits are looked for.

  virtual void Reset() { attack = detect = false; }
};

/// Makes a held prop swing when its holder attacks, and sweeps for what the swing hits.
class zvMeleePropController : public zvPropController {
  ZV_TYPE(zvMeleePropController, zvPropController);

 public:
  static constexpr std::string_view kDefaultAttackId = "shove_projectile_animated";

  Ref<zvMeleeImpactDetection> meleeImpactDetection;
  float attackInterval = 0.7f;  ///< Seconds of a swing's sweep, which is also its cool-down.
  std::string weaponAttackId;   ///< The avatar controller that swings.
  Ref<AnimationMachine> meleeAnimatorController;

  /// The input record, made and cleared on first use.
  virtual zvMeleeInput& input();
  void input(std::shared_ptr<zvMeleeInput> record) { _input = std::move(record); }
  zvStopWatch& attackTime() { return *_attackTime; }

  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  /// Starts a swing by `avatar` now.
  virtual void ApplyAttack(const Ref<zvAvatar>& avatar);

 protected:
  std::shared_ptr<zvMeleeInput> _input;
  zvLazyStopWatch _attackTime;
};

// The melee props that differ only in what is set on them.
#define ZV_MELEE_KIND(Name)                   \
  class Name : public zvMeleePropController { \
    ZV_TYPE(Name, zvMeleePropController);     \
  }
/// An axe.
ZV_MELEE_KIND(zvAxePropController);
/// A baseball bat.
ZV_MELEE_KIND(zvBaseballBatPropController);
/// An egg.
ZV_MELEE_KIND(zvEggPropController);
/// A fish.
ZV_MELEE_KIND(zvFishPropController);
/// A keyboard.
ZV_MELEE_KIND(zvKeyboardPropController);
/// A knife.
ZV_MELEE_KIND(zvKnifePropController);
/// A mug.
ZV_MELEE_KIND(zvMugPropController);
/// A sword.
ZV_MELEE_KIND(zvRomanSwordPropController);
/// A wrench.
ZV_MELEE_KIND(zvWrenchPropController);
#undef ZV_MELEE_KIND

}  // namespace game
