#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

class zvGunSystem;
class zvLazerTarget;
class zvTetherSource;

/// What the holder of a gun asks of it; the vehicles' mounted guns fill one too.
class zvGunInput : public Record {
  ZV_TYPE(zvGunInput, Record);

 public:
  bool shoot = false;            ///< Fire is held.
  bool reload = false;           ///< Reload was pressed.
  bool aim = false;              ///< Aiming is held.
  bool shootWasPressed = false;  ///< Fire was pressed.

  virtual void Reset() { shoot = reload = aim = shootWasPressed = false; }
};

// The record of each kind of gun, which adds nothing of its own.
#define ZV_GUN_INPUT(Name)         \
  class Name : public zvGunInput { \
    ZV_TYPE(Name, zvGunInput);     \
  }
/// Of an assault rifle.
ZV_GUN_INPUT(zvAKInput);
/// Of a crossbow.
ZV_GUN_INPUT(zvCrossBowInput);
/// Of a heavy pistol.
ZV_GUN_INPUT(zvDesertEagleInput);
/// Of a laser gun.
ZV_GUN_INPUT(zvLazerInput);
/// Of a marksman's rifle.
ZV_GUN_INPUT(zvPSGInput);
/// Of a rocket launcher.
ZV_GUN_INPUT(zvRPGInput);
/// Of a shotgun.
ZV_GUN_INPUT(zvShotgunInput);
/// Of a water gun.
ZV_GUN_INPUT(zvSoakerInput);
#undef ZV_GUN_INPUT

/// Of a grapple gun, with its tether's own requests.
class zvGrappleInput : public zvGunInput {
  ZV_TYPE(zvGrappleInput, zvGunInput);

 public:
  bool contract = false;
  bool release = false;
  bool destroy = false;

  void Reset() override {
    zvGunInput::Reset();
    contract = release = destroy = false;
  }
};

/// Turns its holder's fire, reload and aim into what its gun system does.
class zvGunPropController : public zvPropController {
  ZV_TYPE(zvGunPropController, zvPropController);

 public:
  static constexpr float kAimedRecoil = 0.1f;  ///< Of the authored recoil, while aiming.

  float maxRecoil = 0;  ///< The gun's recoil force as authored.
  Ref<zvGunSystem> gun;

  /// The input record, made as this kind's own and cleared on first use.
  zvGunInput& input();
  void input(std::shared_ptr<zvGunInput> record) { _input = std::move(record); }

  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  virtual void ShootGun();

 protected:
  virtual std::shared_ptr<zvGunInput> MakeInput() const { return std::make_shared<zvGunInput>(); }

  std::shared_ptr<zvGunInput> _input;
};

// The guns that differ only in their record and in what is set on them.
#define ZV_GUN_KIND(Name, Input)                                                                 \
  class Name : public zvGunPropController {                                                      \
    ZV_TYPE(Name, zvGunPropController);                                                          \
                                                                                                 \
   protected:                                                                                    \
    std::shared_ptr<zvGunInput> MakeInput() const override { return std::make_shared<Input>(); } \
  }
/// An assault rifle.
ZV_GUN_KIND(zvAKPropController, zvAKInput);
/// A crossbow.
ZV_GUN_KIND(zvCrossBowPropController, zvCrossBowInput);
/// A laser gun.
ZV_GUN_KIND(zvLazerPropController, zvLazerInput);
/// A rocket launcher.
ZV_GUN_KIND(zvRPGPropController, zvRPGInput);
/// A shotgun.
ZV_GUN_KIND(zvShotgunPropController, zvShotgunInput);
/// A water gun.
ZV_GUN_KIND(zvSoakerPropController, zvSoakerInput);
#undef ZV_GUN_KIND

/// A heavy pistol, which fires once for each press.
class zvDesertEaglePropController : public zvGunPropController {
  ZV_TYPE(zvDesertEaglePropController, zvGunPropController);

 public:
  void ProcessInput(const Ref<zvPlayer>& player) override;

 protected:
  std::shared_ptr<zvGunInput> MakeInput() const override { return std::make_shared<zvDesertEagleInput>(); }
};

/// A marksman's rifle, which fires once for each press.
class zvPSGPropController : public zvGunPropController {
  ZV_TYPE(zvPSGPropController, zvGunPropController);

 public:
  void ProcessInput(const Ref<zvPlayer>& player) override;

 protected:
  std::shared_ptr<zvGunInput> MakeInput() const override { return std::make_shared<zvPSGInput>(); }
};

/// A grapple gun, which also asks its tether to let go, pull in or vanish.
class zvGrapplePropController : public zvGunPropController {
  ZV_TYPE(zvGrapplePropController, zvGunPropController);

 public:
  Ref<zvTetherSource> fixedTetherSource;

  zvGrappleInput& gInput() { return static_cast<zvGrappleInput&>(input()); }
  void ProcessInput(const Ref<zvPlayer>& player) override;

 protected:
  std::shared_ptr<zvGunInput> MakeInput() const override { return std::make_shared<zvGrappleInput>(); }
};

/// Switches a rifle's laser sight while its holder aims and presses the lights.
class zvAKLazerPropController : public zvPropController {
  ZV_TYPE(zvAKLazerPropController, zvPropController);

 public:
  Ref<zvLazerTarget> lazerTarget;
  bool lazerOn = false;
  bool isValidLazer = false;

  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
};

/// Switches a rifle's torch while its holder aims and presses the lights.
class zvAKTorchPropController : public zvPropController {
  ZV_TYPE(zvAKTorchPropController, zvPropController);

 public:
  Ref<SceneObject> torch;
  bool torchOn = false;
  bool isValidTorch = false;
  bool keepOn = true;   ///< Lit on after it is let go, when it was on.
  bool startOn = true;  ///< Lit while it lies in the world before anyone holds it.

  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
};

}  // namespace game
