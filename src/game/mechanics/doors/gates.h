#pragma once

#include "game/core/objects/interactive_object.h"

namespace game {

class zvDeathTrigger;
class zvFanController;

/// A gate that runs one timed sequence at each activation and ignores activations while it runs.
class zvScriptedGate : public zvInteractiveObject {
  ZV_TYPE(zvScriptedGate, zvInteractiveObject);

 public:
  bool doorAnimating = false;  ///< A sequence runs.
  float startOpenTime = 0;     ///< Game time.
  bool turnDoors = false;
  bool openingDoors = false;
  Ref<AudioSource> doorSound;
  float passed = 0;
  bool isOpen = false;

  void ActivateSwitch() override;

 protected:
  void Disabled() override;

  virtual Routine ToggleDoorState() = 0;
  /// The sequence's routines die with the object: the gate goes back to the pose it started from.
  virtual void Rest() = 0;
};

/// The moon base's airlock: each activation lifts the door, blows the fans with a burst, and drops it again.
class zvMoonBaseDoor : public zvScriptedGate {
  ZV_TYPE(zvMoonBaseDoor, zvScriptedGate);

 public:
  static constexpr float kClosedY = 2.22f;  ///< Local heights of the door, metres.
  static constexpr float kRise = 3.5f;

  List<Ref<zvFanController>> fanControllers;
  Ref<SceneObject> emitterPrefab;
  Ref<SceneObject> emitterLocation;
  Ref<SceneObject> mainDoor;

 protected:
  void Frame() override;
  Routine ToggleDoorState() override;
  void Rest() override;

 private:
  Routine OpenDoors();
  void SetFans(bool on);
};

/// The town gate: its cogs turn for 3 s, raising the pillars, then the two leaves slide apart for 7 s; the next
/// activation runs the same in reverse. The kill zone in its middle is live while it rests shut.
class zvVoverizDoor : public zvScriptedGate {
  ZV_TYPE(zvVoverizDoor, zvScriptedGate);

 public:
  static constexpr float kTurnSeconds = 3;
  static constexpr float kOpenSeconds = 7;
  static constexpr float kPillarRise = 8;        ///< Metres.
  static constexpr float kPillarSunk = -8.35f;   ///< Local height when shut, metres.
  static constexpr float kLeftShut = 15.89758f;  ///< Local z of the leaves, metres.
  static constexpr float kLeftTravel = 12.002419f;
  static constexpr float kRightShut = -11.86609f;
  static constexpr float kRightTravel = -11.933909f;

  List<Ref<SceneObject>> smallCogs;
  List<Ref<SceneObject>> largeCogs;
  List<Ref<SceneObject>> pillars;
  Ref<SceneObject> leftDoor;
  Ref<SceneObject> rightDoor;
  float startTurnTime = 0;  ///< Game time.
  Ref<zvDeathTrigger> centerDeathTrigger;

 protected:
  void Frame() override;
  Routine ToggleDoorState() override;
  void Rest() override;

 private:
  Routine TurnCogs();
  Routine OpenDoors();
  /// Sets the cogs and pillars for a turn of 0 (shut) to 1 (raised).
  void PoseCogs(float turned);
  /// Sets the leaves for 0 (shut) to 1 (open).
  void PoseDoors(float opened);
  void SetKillZone(bool live);
};

}  // namespace game
