#pragma once

#include "game/core/objects/interactive_object.h"

namespace game {

class zvDeathTrigger;
class zvFanController;

/// The moon base's airlock: each activation lifts the door, blows the fans with a burst, and drops it again.
class zvMoonBaseDoor : public zvInteractiveObject {
  ZV_TYPE(zvMoonBaseDoor, zvInteractiveObject);

 public:
  static constexpr float kClosedY = 2.22f;  ///< Local heights of the door, metres.
  static constexpr float kRise = 3.5f;

  bool doorAnimating = false;  ///< A cycle runs.
  List<Ref<zvFanController>> fanControllers;
  Ref<SceneObject> emitterPrefab;
  Ref<SceneObject> emitterLocation;
  Ref<SceneObject> mainDoor;
  float startOpenTime = 0;  ///< Game time.
  bool turnDoors = false;
  bool openingDoors = false;
  Ref<AudioSource> doorSound;
  float passed = 0;
  bool isOpen = false;

  void ActivateSwitch() override;

 protected:
  void Frame() override;
  void Disabled() override;

 private:
  Routine ToggleDoorState();
  Routine OpenDoors();
  void SetFans(bool on);
};

/// The town gate: its cogs turn for 3 s, raising the pillars, then the two leaves slide apart for 7 s; the next
/// activation runs the same in reverse. The kill zone in its middle is live while it rests shut.
class zvVoverizDoor : public zvInteractiveObject {
  ZV_TYPE(zvVoverizDoor, zvInteractiveObject);

 public:
  static constexpr float kTurnSeconds = 3;
  static constexpr float kOpenSeconds = 7;
  static constexpr float kPillarRise = 8;        ///< Metres.
  static constexpr float kPillarSunk = -8.35f;   ///< Local height when shut, metres.
  static constexpr float kLeftShut = 15.89758f;  ///< Local z of the leaves, metres.
  static constexpr float kLeftTravel = 12.002419f;
  static constexpr float kRightShut = -11.86609f;
  static constexpr float kRightTravel = -11.933909f;

  bool doorAnimating = false;
  List<Ref<SceneObject>> smallCogs;
  List<Ref<SceneObject>> largeCogs;
  List<Ref<SceneObject>> pillars;
  Ref<SceneObject> leftDoor;
  Ref<SceneObject> rightDoor;
  float startTurnTime = 0;  ///< Game time.
  float startOpenTime = 0;
  bool turnDoors = false;
  bool openingDoors = false;
  Ref<AudioSource> doorSound;
  float passed = 0;
  bool isOpen = false;
  Ref<zvDeathTrigger> centerDeathTrigger;

  void ActivateSwitch() override;

 protected:
  void Frame() override;
  void Disabled() override;

 private:
  Routine ToggleDoorState();
  Routine TurnCogs();
  Routine OpenDoors();
  /// Sets the cogs and pillars for a turn of 0 (shut) to 1 (raised).
  void PoseCogs(float turned);
  /// Sets the leaves for 0 (shut) to 1 (open).
  void PoseDoors(float opened);
  void SetKillZone(bool live);
};

}  // namespace game
