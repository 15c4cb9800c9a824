#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"
#include "game/props/prop_fixing_location.h"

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

/// What the holder of an umbrella asks of it.
class zvUmbrellaInput : public zvMeleeInput {
  ZV_TYPE(zvUmbrellaInput, zvMeleeInput);

 public:
  bool open = false;

  void Reset() override {
    zvMeleeInput::Reset();
    open = false;
  }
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

/// An umbrella: held open it lifts itself and its holder; closed it strikes like any melee prop.
class zvUmbrellaPropController : public zvMeleePropController {
  ZV_TYPE(zvUmbrellaPropController, zvMeleePropController);

 public:
  Ref<SceneObject> openumprella;
  Ref<SceneObject> closedumbrella;
  Ref<SceneObject> uplift;  ///< Where the lift pulls, and whose up axis tells the tilt.
  bool isOpen = false;
  Ref<RigidBody> body;
  float liftPowerTarget = 10;
  float liftPower = 0;
  bool useMass = false;  ///< A force, so that mass counts, rather than a change of velocity.
  float bodyFactor = 1;  ///< Of the lift passed on to the holder.
  Ref<Component> stabilization;
  Ref<Component> bh;

  zvMeleeInput& input() override;
  zvUmbrellaInput& umbrellaInput() { return static_cast<zvUmbrellaInput&>(input()); }
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;

 private:
  void Open();
  void Close();
  bool _bodySought = false;
};

/// What the holder of a carton asks of it.
class zvCartonInput : public Record {
  ZV_TYPE(zvCartonInput, Record);

 public:
  bool holding = false;
  bool create = false;      ///< The holder asks for the next item.
  bool targetEmpty = true;  ///< The hand that takes the items is free.

  virtual void Reset() {
    holding = create = false;
    targetEmpty = true;
  }
};

/// One item that a carton holds.
struct zvCartonAmmo {
  ZV_STRUCT(zvCartonAmmo);
  Ref<Renderer> displayRenderer;  ///< The item as shown inside the carton.
  std::string toolId;
};

/// Hands the items it holds, one at a time, to whoever carries it, and can be thrown once empty.
class zvCartonPropController : public zvPropController {
  ZV_TYPE(zvCartonPropController, zvPropController);

 public:
  static constexpr float kRefillSeconds = 0.75f;  ///< The receiving hand is free this long before the next item.
  static constexpr float kEmptySeconds = 1;       ///< After the last item, before it can be thrown.

  List<zvCartonAmmo> ammo;
  zvPropFixingLocation targetHoldLocation = zvPropFixingLocation::Left_Hand;
  bool hasItem = false;
  int currentAmmo = 0;
  bool throwEnabled = false;

  virtual zvCartonInput& input();
  zvStopWatch& emptyTime() { return *_emptyTime; }

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  virtual void CreateItem(const Ref<zvAvatar>& avatar);
  virtual void OpenLid() {}

 private:
  std::shared_ptr<zvCartonInput> _input;
  zvLazyStopWatch _emptyTime;
};

/// A carton whose lid swings open at the first hand-over and stays open.
class zvEggCartonPropController : public zvCartonPropController {
  ZV_TYPE(zvEggCartonPropController, zvCartonPropController);

 public:
  static constexpr float kOpenSeconds = 0.5f;

  Ref<SceneObject> cartonLid;
  Ref<SceneObject> closedT;  ///< Its local rotation is the closed lid's.
  Ref<SceneObject> openT;    ///< Its local rotation is the open lid's.
  Ref<SceneObject> targetT;
  bool animating = false;

  zvStopWatch& animateTime() { return *_animateTime; }
  void Init() override;
  void OpenLid() override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;

 private:
  zvLazyStopWatch _animateTime;
};

}  // namespace game
