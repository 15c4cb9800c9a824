#pragma once

#include "game/core/scenes/post_load_behaviour.h"

namespace game {

class zvAutoDoorMotor;
class zvAutoDoorTrigger;
class zvAvatarControllerManager;
class zvAvatarDetection;
class zvExplosionData;

/// The base of what an avatar sets off by coming into a detection, by default the first among the children.
class zvAvatarActivator : public zvPostLoadBehaviour {
  ZV_TYPE(zvAvatarActivator, zvPostLoadBehaviour);

 public:
  Ref<zvAvatarDetection> avatarDetection;

  virtual void OnAvatarEnter(const Ref<zvAvatarControllerManager>& manager) = 0;

 protected:
  void Initialize() override;
};

/// Asks an automatic door to open, or to close when it stands half open or more.
class zvActivateDoor : public zvAvatarActivator {
  ZV_TYPE(zvActivateDoor, zvAvatarActivator);

 public:
  Ref<zvAutoDoorTrigger> door;

  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& manager) override;
};

/// Asks an automatic door motor to open, or to close when it stands half open or more.
class zvActivateMotor : public zvAvatarActivator {
  ZV_TYPE(zvActivateMotor, zvAvatarActivator);

 public:
  Ref<zvAutoDoorMotor> motor;

  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& manager) override;
};

/// Sets off an explosion, at most one a frame.
class zvActivateExplosion : public zvAvatarActivator {
  ZV_TYPE(zvActivateExplosion, zvAvatarActivator);

 public:
  Ref<zvExplosionData> explosionData;
  Ref<SceneObject> explosionLocation;
  bool requireExplosion = false;

  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& /*manager*/) override { ScheduleExplosion(); }
  void ScheduleExplosion() { requireExplosion = true; }

 protected:
  void LateFrame() override;
};

/// One hinged door body that a door fixing swings shut.
struct zvDoorElement {
  ZV_STRUCT(zvDoorElement);

  Ref<RigidBody> doorBody;
  bool closeOnInit = false;
  float closeAngle = 0;  ///< Local y angle, degrees.
};

/// Swings its hinged door bodies to their closed angles once, when first enabled.
class zvDoorFixing : public Component {
  ZV_TYPE(zvDoorFixing, Component);

 public:
  List<zvDoorElement> doorElements;
  bool inited = false;

  void Init();

 protected:
  void Enabled() override { Init(); }
};

}  // namespace game
