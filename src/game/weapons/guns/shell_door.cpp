/*
 * Opens a flap, throws a copy of the casing out and shuts the flap again, all in one timed
 * routine. ReleaseShell starts that routine, which reads the magazine through the gun system to
 * decide whether the flap shuts by itself. After the last round it stays open until CloseDoor is
 * called.
 */
#include "game/weapons/guns/shell_door.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "game/core/dispatcher.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvGunShellDoor, "zvWeapons") {
  ZV_FIELDS(shellDoor, openDoor, closedDoor, emptylocation, openDelay, ejectDelay, closeDelay, addForceDisplace,
            ejectShellSound);
}

namespace {

constexpr float kLeastEjectFactor = 0.8f;
constexpr float kMostEjectFactor = 1.2f;

}  // namespace

// Without a gun system the magazine counts as not empty, so the flap still shuts after each
// casing.
bool zvGunShellDoor::MagEmpty() const { return gunSystem && gunSystem->gunMagazine.ammo < 1; }

void zvGunShellDoor::ReleaseShell(const Ref<SceneObject>& casing, float ejectForce) {
  zvDispatcher::Invoke(StartTask(*this, ShellDoorProcess(casing, ejectForce)));
}

// Takes the casing by value, so that the routine holds its own reference across the waits.
Routine zvGunShellDoor::ShellDoorProcess(Ref<SceneObject> casing, float ejectForce) {
  if (openDelay > 0) co_await Milliseconds(openDelay);
  if (shellDoor && openDoor) shellDoor->SetLocalPosition(openDoor->LocalPosition());
  co_await Milliseconds(ejectDelay);
  if (casing && emptylocation) {
    const Ref<SceneObject> made = Instantiate(casing, emptylocation->Position(), emptylocation->Rotation());
    if (const Ref<RigidBody> body = made->Get<RigidBody>()) {
      // An ejectForce of 5 gives a speed change between 4 and 6, whatever the casing's mass.
      body->AddForceAtPosition(emptylocation->Right() * ejectForce * RandomRange(kLeastEjectFactor, kMostEjectFactor),
                               emptylocation->Position() + emptylocation->Forward() * addForceDisplace,
                               ForceMode::VelocityChange);
    }
  }
  // The last cartridge leaves the door open until a reload closes it.
  if (MagEmpty()) co_return;
  if (ejectShellSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), ejectShellSound, 1, 1);
  co_await Milliseconds(closeDelay);
  // Asked again because the magazine may have run empty during the wait.
  if (!MagEmpty()) CloseDoor();
}

void zvGunShellDoor::CloseDoor() {
  if (shellDoor && closedDoor) shellDoor->SetLocalPosition(closedDoor->LocalPosition());
}

}  // namespace game
