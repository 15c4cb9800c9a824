#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvFlowZone;
class zvSwitch;

/// The state of a door that opens on request and closes by itself: `openState` runs from 0, shut, to 1, open, and
/// an enter sound marks an opening from rest and an exit sound a closing from fully open.
///
/// Requests come from the trigger volume on its object, from a switch with `activateBySwitch`, or from other code.
class zvAutoDoorBase : public Component {
  ZV_TYPE(zvAutoDoorBase, Component);

 public:
  bool isEnabled = true;       ///< While clear, the volume opens nothing.
  bool doorOpenState = false;  ///< The state handed to the controller switch.
  float openState = 0;
  bool isMoving = false;   ///< Opening, open or closing.
  float openTime = 0;      ///< Game time of the last open request.
  bool padActive = false;  ///< An open request holds.
  float openSpeed = 1;     ///< Of `openState`, per second.
  float closeSpeed = 1;
  bool useOpenTimeLimit = true;
  Ref<AudioSource> enterSound;  ///< Its clip serves when the clip field is empty.
  Ref<AudioSource> exitSound;
  Ref<AudioClip> enterSoundClip;
  Ref<AudioClip> exitSoundClip;
  float exitSoundPitch = 1;
  float enterSoundPitch = 1;
  bool exitPlaying = false;  ///< The exit sound has played for this closing.
  bool enterPlaying = false;
  bool activateBySwitch = false;  ///< Follows `controllerSwitch` and ignores the volume.
  Ref<zvSwitch> controllerSwitch;

  virtual void OpenDoor();
  virtual void CloseDoor();
  void OnOpenDoor() { OpenDoor(); }
  void OnCloseDoor() { CloseDoor(); }
  void SetEnabled(bool enabled) { isEnabled = enabled; }
  void SetPadActive(bool active) { padActive = active; }

 protected:
  void Created() override;
  void Started() override;
  void Disabled() override { isMoving = false; }
  void TriggerStayed(const Ref<Collider>& other) override;

  /// Opens a door at rest that is less than half open, and closes one that is half or more.
  void Request();
  /// Moves `openState` one frame on; answers whether the door is still moving.
  bool Advance();
  /// Whether a body in the volume opens the door.
  virtual bool Opens(const Ref<RigidBody>& body);
  virtual float SoundRange() const { return -1; }
  virtual void Closed() {}
};

/// An automatic door that moves visuals: the door kinds follow its render event, and its fans blow while it opens.
class zvAutoDoorTrigger : public zvAutoDoorBase {
  ZV_TYPE(zvAutoDoorTrigger, zvAutoDoorBase);

 public:
  using DoorDelegate = Event<float>;

  DoorDelegate onRenderDoor;
  float remainOpenTime = 1;  ///< Seconds that an open request holds.
  List<Ref<zvFlowZone>> flowZones;

  void OpenDoor() override;
  void RequestDoor() { Request(); }

 protected:
  void LateFrame() override;
  void Closed() override;
};

/// An automatic door that moves bodies: the door bodies follow its motor event, which runs while the motor is active;
/// it stops a while after the last request and tells them how to rest. Only a player's body opens it.
class zvAutoDoorMotor : public zvAutoDoorBase {
  ZV_TYPE(zvAutoDoorMotor, zvAutoDoorBase);

 public:
  using DoorMotorDelegate = Event<float>;
  using DeactivateMotorDelegate = Event<bool>;
  static constexpr float kOpenSeconds = 1;   ///< How long a request holds under the time limit.
  static constexpr float kSoundRange = 200;  ///< Metres.

  DoorMotorDelegate onApplyMotor;
  DeactivateMotorDelegate onStopMotor;  ///< Tells the bodies whether to rest kinematic.
  std::string id;                       ///< Door bodies may find their motor by it.
  bool motorActive = false;
  float maximumMotorTime = 5;  ///< Seconds after the last request.
  bool kinematicOnOpen = true;
  bool kinematicOnClose = false;
  bool targetKinematicState = false;

  void OpenDoor() override;
  void CloseDoor() override;
  void RequestMotor() { Request(); }

 protected:
  void PhysicsStep() override;
  void LateFrame() override;
  bool Opens(const Ref<RigidBody>& body) override;
  float SoundRange() const override { return kSoundRange; }

 private:
  void ActivateMotor(bool kinematic);

  zvLazyStopWatch _motorTime;
};

}  // namespace game
