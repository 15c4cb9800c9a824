#pragma once

#include "game/prelude.h"

namespace game {

class zvToggleProcessControllable;

/// A small process on a vehicle that the seated player switches on and off by holding Attack.
class zvControlledProcess : public Component {
  ZV_TYPE(zvControlledProcess, Component);

 public:
  Ref<zvToggleProcessControllable> controller;  ///< Its own object's when empty.
  bool inited = false;

  /// Once: listens to the controller's toggle.
  virtual void Init();
  virtual void ToggleProcess() {}
  virtual void StartProcess() {}
  virtual void EndProcess() {}

 protected:
  void Enabled() override { Init(); }
};

/// A lamp of a siren or a sign: `on` shows while it is lit, `off` while it is dark.
struct zvSirenLight {
  ZV_STRUCT(zvSirenLight);
  Ref<SceneObject> on;
  Ref<SceneObject> off;
};

struct zvTaxiLight {
  ZV_STRUCT(zvTaxiLight);
  Ref<SceneObject> on;
  Ref<SceneObject> off;
};

/// Lights a siren's lamps one at a time, a step every 200 ms, until told to stop.
struct zvSirenTask {
  static constexpr int kStepMilliseconds = 200;

  List<zvSirenLight> sirenLights;
  bool isFlashing = false;

  /// Hands a new flash to the dispatcher; `owner` is what it lives no longer than.
  void StartFlashing(const std::shared_ptr<zvSirenTask>& self, Referent& owner);
  void EndFlashing() { isFlashing = false; }
  /// Lights exactly lamp `lit`.
  void ShowLight(int lit) const;
};

/// A siren: flashing lamps and a wail, whose loudness follows the nearest camera.
class zvSirenProcess : public zvControlledProcess {
  ZV_TYPE(zvSirenProcess, zvControlledProcess);

 public:
  static constexpr float kRange = 90;  ///< Metres that the wail carries.

  std::shared_ptr<zvSirenTask> currentSirenTask;
  Ref<AudioSource> siren;
  List<zvSirenLight> sirenLights;
  bool sirenOn = false;

  void ToggleProcess() override { ToggleSiren(); }
  /// The lamps only.
  void StartProcess() override { StartSiren(); }
  /// The wail only.
  void EndProcess() override { StopSirenSound(); }

  void ToggleSiren();
  void StartSiren();
  void EndSiren();
  void StartSirenSound();
  void StopSirenSound();

 protected:
  void Frame() override;
};

/// A taxi's sign, lit and dark as a whole.
class zvTaxiSignProcess : public zvControlledProcess {
  ZV_TYPE(zvTaxiSignProcess, zvControlledProcess);

 public:
  List<zvTaxiLight> taxiLights;
  bool sirenOn = false;  ///< The sign is lit.

  void ToggleProcess() override { ToggleSiren(); }
  void StartProcess() override { StartSiren(); }
  void EndProcess() override { EndSiren(); }

  void ToggleSiren();
  void StartSiren();
  void EndSiren();
};

}  // namespace game
