#pragma once

#include <mutex>

#include "game/mechanics/doors/switch.h"

namespace game {

/// Plays a sound where it stands as its switch turns on, and another as it turns off.
class zvSwitchSound : public zvSwitchComponent {
  ZV_TYPE(zvSwitchSound, zvSwitchComponent);

 public:
  Ref<AudioClip> onSound;
  Ref<AudioClip> offSound;
  float volume = 1;

  void OnSwitchOn() override;
  void OnSwitchOff() override;
};

/// Throws out an effect at each of its places as its switch turns on.
class zvSwitchParticle : public zvSwitchComponent {
  ZV_TYPE(zvSwitchParticle, zvSwitchComponent);

 public:
  std::string managerId = "smash";
  std::string emitterId = "broken_sparks";
  List<Ref<SceneObject>> emitterLocations;

  void OnSwitchOn() override;
};

/// Shows one set of things and hides another while its switch is on, and the other way round while it is off.
class zvSwitchToggleObjects : public zvSwitchComponent {
  ZV_TYPE(zvSwitchToggleObjects, zvSwitchComponent);

 public:
  List<Ref<SceneObject>> objectsToActivate;
  List<Ref<Component>> behavioursToActivate;
  List<Ref<SceneObject>> objectsToDeactivate;
  List<Ref<Component>> behavioursToDeactivate;

  void OnSwitchOn() override { Show(true); }
  void OnSwitchOff() override { Show(false); }

 private:
  void Show(bool on);
};

/// Marks a switch that works a door.
class zvSwitchDoorOperator : public zvSwitchComponent {
  ZV_TYPE(zvSwitchDoorOperator, zvSwitchComponent);
};

/// Presses its switch now and then, at random waits, unless a camera is near.
class zvAutomatedSwitch : public zvSwitchComponent {
  ZV_TYPE(zvAutomatedSwitch, zvSwitchComponent);

 public:
  float minInterval = 5;  ///< Seconds.
  float maxInterval = 10;
  bool startImmediately = false;
  float updateInterval = 0;           ///< The wait drawn last, seconds.
  bool switchHasAutoRelease = false;  ///< The switch springs back, and the next wait starts when it does.
  bool hasStarted = false;
  bool useCameraRestrictionCheck = false;
  float minCameraDistance = 20;  ///< Metres.

  void StartSwitch() override;
  void OnSwitchOff() override;
  void StartInterval();
  void ActivateSwitch();
  bool IsWaiting() const { return !pendingTasks.IsEmpty(); }

 protected:
  void Frame() override;

 private:
  Routine AutoSwitchProcess(float seconds);
  Routine InvokePendingTasks();

  List<RoutineHandle> pendingTasks;  ///< Only whether a wait is still running is read from it.
  std::mutex _pendingLock;
};

}  // namespace game
