#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvCHAPSMaterial;

/// Something a fire component starts and ends, run each frame while it is enabled.
class zvCHAPSAction : public Component {
  ZV_TYPE(zvCHAPSAction, Component);

 public:
  bool autoStart = false;  ///< Starts without a material whenever it is enabled.
  bool actionStarted = false;

  virtual void StartAction(const Ref<zvCHAPSMaterial>& material);
  virtual void EndAction() {}
  virtual void UpdateAction() {}

 protected:
  void Enabled() override;
  void Disabled() override { EndAction(); }
  void Frame() override { UpdateAction(); }
};

/// The timers that pace one place's flames and smoke, so that a place emits at the effect's own rate.
struct zvFireEmissionTimers {
  zvStopWatch fireTimer;
  zvStopWatch smokeTimer;
};

/// Shows a thing burning: flames, and smoke when asked for, at its own place each frame.
class zvCHAPSBurnAction : public zvCHAPSAction {
  ZV_TYPE(zvCHAPSBurnAction, zvCHAPSAction);

 public:
  static constexpr std::string_view kEmitters = "liquid";

  bool useSmoke = false;
  std::string defaultFire = "fire_flame_medium";
  std::string defaultSmoke = "fire_smoke";
  std::string flame = "fire_flame_medium";
  std::string smoke = "fire_smoke";
  zvFireEmissionTimers fireEmissionTimers;

  void StartAction(const Ref<zvCHAPSMaterial>& material) override;
  void UpdateAction() override;

 protected:
  /// Flames there, then smoke when it is used, each paced by its own timer.
  void EmitAt(const Vec3& position, zvFireEmissionTimers& timers);
};

/// Shows a creature burning, at every bone of its active rig, in its avatar's post-transition pass.
class zvCHAPSBurnActionCreature : public zvCHAPSBurnAction {
  ZV_TYPE(zvCHAPSBurnActionCreature, zvCHAPSBurnAction);

 public:
  List<zvFireEmissionTimers> boneEmissionTimers;  ///< One pair for each bone, in the rig's order.

  void UpdateAction() override {}
  void CreatureBurnAction(const Ref<zvAvatar>& avatar);
};

/// Shows a vehicle or a barbecue burning, at its body.
class zvCHAPSBurnActionTransformGroup : public zvCHAPSBurnAction {
  ZV_TYPE(zvCHAPSBurnActionTransformGroup, zvCHAPSBurnAction);

 public:
  List<zvFireEmissionTimers> vehicleEmissionTimers;  ///< One pair for each burn location.
  List<Ref<SceneObject>> burnLocations;              ///< Found when it first burns.

  void UpdateAction() override;

 private:
  bool _hasLocations = false;
};

}  // namespace game
