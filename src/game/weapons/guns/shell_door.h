#pragma once

#include "game/prelude.h"
#include "game/weapons/guns/gun_system.h"

namespace game {

/// A flap over the ejection port that opens to let a casing out and falls shut.
class zvGunShellDoor : public zvGunSystemComponent {
  ZV_TYPE(zvGunShellDoor, zvGunSystemComponent);

 public:
  Ref<SceneObject> shellDoor;
  Ref<SceneObject> openDoor;    ///< Its local position is the open door's.
  Ref<SceneObject> closedDoor;  ///< Its local position is the closed door's.
  Ref<SceneObject> emptylocation;
  int openDelay = 0;               ///< Milliseconds.
  int ejectDelay = 25;             ///< Milliseconds.
  int closeDelay = 50;             ///< Milliseconds.
  float addForceDisplace = -0.1f;  ///< Metres along the port's forward axis at which the casing is pushed.
  Ref<AudioClip> ejectShellSound;

  bool MagEmpty() const;
  Routine ShellDoorProcess(Ref<SceneObject> casing, float ejectForce);
  void ReleaseShell(const Ref<SceneObject>& casing, float ejectForce);
  void CloseDoor();
};

}  // namespace game
