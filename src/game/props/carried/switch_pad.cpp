/*
 * Turns a step on a floor pad into a sunk pad, a click and a message to its targets, and lets a
 * spawner answer that message by filling its container. The pad stays down and ignores further
 * contacts until ResetSwitch. The spawner calls that on its switchController once the container
 * has emptied, clearing its own flag too, so the next press spawns again. A separate frog switch
 * gathers the interactive objects of its switches.
 */
#include "game/props/carried/switch_pad.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvSwitchPadDetection, "zvInteraction") {
  ZV_FIELDS(onlyReactToLayer, layerMask, onlyByPlayerFrog, switchDepth, movableComponent, switchTargets, audioSource,
            clickSound);
  ZV_OPERATIONS(ResetSwitch);
}

ZV_DESCRIBE(zvSpawnItem, "zvInteraction") { ZV_FIELDS(loc, rot, prefab); }

ZV_DESCRIBE(zvSpawnBySwitch, "zvInteraction") {
  ZV_FIELDS(usedPrefabs, container, isFirstSpawn, switchController, reActivateSwitchOnDestroyed, fixOnActivation,
            fixSolid);
  ZV_OPERATIONS(ActivateBySwitch);
}

ZV_DESCRIBE(zvSwitchCollisionPassUpwards, "zvInteraction") { ZV_FIELDS(target); }

ZV_DESCRIBE(zvFrogActivateSwitch, "zvInteraction") {
  ZV_FIELDS(switches, inUse, useTime, isBroken);
  ZV_OPERATIONS(ActivateByTrophy);
}

// The pad.

void zvSwitchPadDetection::Started() {
  zvInteractiveObject::Started();
  // ActivateSwitch may already have initialized the pad. A second run while it is down would
  // record the sunk position as its rest.
  if (!initialized) Initialize();
}

void zvSwitchPadDetection::Initialize() {
  zvInteractiveObject::Initialize();
  initialized = true;
  activeTime = Clock::Now();
  if (!movableComponent) movableComponent = Owner();
  deActiveLoc = movableComponent->Position();
  // The pad sinks along its own up, not the world's: an upright pad resting at height 1 goes to
  // 0.82 with the default depth of 0.18.
  activeLoc = deActiveLoc - movableComponent->Up() * switchDepth;
  if (!audioSource) audioSource = Get<AudioSource>();
  if (!clickSound && audioSource) clickSound = audioSource->clip;
}

void zvSwitchPadDetection::TriggerBegan(const Ref<Collider>& other) {
  if (switchActivated || !other) return;
  const auto body = other->AttachedBody();
  if (!body) return;
  if (onlyReactToLayer && !layerMask.Contains(body->Owner()->Layer())) return;
  const bool player = zvLimbDetection::IsPlayerBody(body);
  // A player's body passes whatever onlyByPlayerFrog says; an NPC's passes only when that is
  // clear, and other bodies never do.
  if (!player && (onlyByPlayerFrog || !zvLimbDetection::IsNPCBody(body))) return;
  ActivateSwitch();
}

void zvSwitchPadDetection::ActivateSwitch() {
  if (switchActivated) return;
  if (!initialized) Initialize();
  movableComponent->SetPosition(activeLoc);
  zvMusicChannelManager::SoundPlayOneTimeSpace(movableComponent->Position(), clickSound, 1, 1);
  activeTime = Clock::Now();
  // Set before the targets are told, so a target that calls ResetSwitch while handling the message
  // is not overruled afterwards.
  switchActivated = true;
  for (const auto& target : switchTargets) {
    if (target) target->Send("ActivateBySwitch", {}, IfUnheard::Ignore);
  }
}

void zvSwitchPadDetection::ResetSwitch() {
  switchActivated = false;
  if (movableComponent) movableComponent->SetPosition(deActiveLoc);
}

// What it spawns.

void zvSpawnBySwitch::Started() {
  activeTime = Clock::Now();
  if (!container) return;
  for (const auto& placed : container->Tree(Inactive::Include)) {
    for (const auto& prefab : usedPrefabs) {
      // Names must match exactly. Two placed objects that share a prefab's name give two entries,
      // each with its own position and rotation.
      if (prefab && prefab->Name() == placed->Name()) respawn.Add({placed->Position(), placed->Rotation(), prefab});
    }
  }
  container->SetActive(false);
}

void zvSpawnBySwitch::ActivateBySwitch() {
  if (switchActivated || !container) return;
  activeTime = Clock::Now();
  switchActivated = true;
  container->SetActive(true);
  // The exchange clears the flag as it reads it, so the first press only reveals and each later
  // one instantiates the recorded items.
  if (std::exchange(isFirstSpawn, false)) {
    // Only what was placed in it appears.
  } else {
    for (const auto& item : respawn) {
      if (item.prefab) Instantiate(item.prefab, item.loc, item.rot, container);
    }
  }
  if (!fixOnActivation) return;
  for (const auto& body : container->GetAllInChildren<RigidBody>()) {
    const auto joint = body->Owner()->Add<FixedJoint>();
    if (fixSolid) continue;
    // The limits scale with mass: a body of mass 3 gets a break force and a break torque of 3.
    joint->breakForce = body->Mass();
    joint->breakTorque = body->Mass();
  }
}

void zvSpawnBySwitch::Frame() {
  if (!switchActivated || !reActivateSwitchOnDestroyed || !container) return;
  // A broken thing is switched off, and counts as gone.
  if (Clock::Now() - activeTime < kResetDelay || container->Tree(Inactive::Skip).Count() > 1) return;
  switchActivated = false;
  if (switchController) switchController->ResetSwitch();
}

// Passing contacts on.

void zvSwitchCollisionPassUpwards::Started() {
  if (!target && Owner()->Parent()) target = Owner()->Parent()->Get<zvSwitchPadDetection>();
}

// The frog's switch.

void zvFrogActivateSwitch::Started() {
  zvInteractiveObject::Started();
  if (!initialized) Initialize();
}

void zvFrogActivateSwitch::Initialize() {
  zvInteractiveObject::Initialize();
  initialized = true;
  Owner()->SetTag("FrogInteraction");
  // Cleared first so that a repeated call does not list the same objects twice. Each switch adds
  // at most one object.
  interactiveObjects.Clear();
  for (const auto& entry : switches) {
    if (!entry) continue;
    if (const auto object = entry->GetInChildren<zvInteractiveObject>()) interactiveObjects.Add(object);
  }
}

Routine zvFrogActivateSwitch::RemoveUse() {
  co_await Seconds(useTime);
  inUse = false;
}

}  // namespace game::zvInteraction
