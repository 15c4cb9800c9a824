/*
 * Turns a fallen townsperson into loose physics bodies and carries it through to standing up again
 * or falling apart. Limb receivers pass collisions, shots, fire, blasts and jaws on to one
 * `zvDummyFrog`, which keeps the health and the flags that decide whether it may stand. An NPC
 * calls `SetMaster` before `ManualActivation`, since the standing loop starts only with a master;
 * a ragdoll placed in a scene activates itself in `StartUp`. Each kill goes through `KillFrog`,
 * which acts once and starts the timed break-up in `KillSequence`.
 */
#include "game/npc/town/dummy_frog.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/fire_manager.h"
#include "game/environment/effects/fire_starter.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_player.h"
#include "game/legacy/removal_behaviours.h"
#include "game/mechanics/physics/balloons.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/npc/creatures/zombie_parts.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/town/npc_light_customizer.h"
#include "game/props/carried/carry_item.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game {

ZV_DESCRIBE(zvDummyLimb, "zvNPC") { ZV_OPERATIONS(KillDetection, EnterMouth, ExitMouth); }
ZV_DESCRIBE(zvDummyReceiver, "zvNPC") {
  ZV_FIELDS(dummy, rb);
  ZV_OPERATIONS(HitByFire, EndBurning, HitExplosion, HitExplosionKill, HitByBullet);
}
ZV_DESCRIBE(zvDummyFrog, "zvNPC") {
  ZV_FIELDS(skeleton, health, impactClips, impactParticles, isKilled, skin, mat, phMat, autoActivate, rootLimb,
            headLimb, flamePrefab, isCrispy, isPlovik, dummyAccesories, headPop);
  ZV_OPERATIONS(KillEvent, KillFrogExplode, OutOfAir, ToiletHead, ThroughToilet, RemoveFrog, HitExplosion, HitByFire,
                EndBurning, AttemptToStand);
}

namespace {

/// Impact sounds and swelling draw from their own stream, so that a ragdoll's knocks never change what else chance
/// decides.
Random& Chance() {
  static Static<Random> chance{Random(0xD0FF)};
  return *chance;
}

/// The pieces that stay jointed to their neighbours when a killed ragdoll falls apart.
bool HoldsTogether(std::string_view limb) {
  static constexpr std::string_view kHeld[] = {
      "Character2_LeftForeArm", "Character2_RightForeArm", "Character2_LeftHand", "Character2_RightHand",
      "Character2_LeftLeg",     "Character2_RightLeg",     "Character2_LeftFoot", "Character2_RightFoot"};
  return std::ranges::find(kHeld, limb) != std::end(kHeld);
}

void PutOnLayer(const Ref<SceneObject>& object, int layer) {
  if (object->Layer() != layer) object->SetLayer(layer);
}

}  // namespace

// The receiver on each limb.

void zvDummyReceiver::Started() { rb = Owner()->Get<RigidBody>(); }

void zvDummyReceiver::CollisionBegan(const Collision& collision) {
  // `dummy` comes from `ActivateRagdoll` and `rb` from `Started`, so a collision that arrives
  // before both are set is dropped.
  if (dummy && rb) dummy->ProcessCollision(collision, rb);
}

void zvDummyReceiver::KillDetection() { dummy->KillFrog(zvDummyFrog::kBreakTime); }

void zvDummyReceiver::EnterMouth() {
  if (dummy) dummy->isInSharksMouth = true;
}

void zvDummyReceiver::ExitMouth() {
  if (dummy) dummy->isInSharksMouth = false;
}

void zvDummyReceiver::HitByFire() {
  if (dummy) dummy->HitByFire();
}

// A limb with no ragdoll answers that it is already burning.
bool zvDummyReceiver::IsBurning() { return dummy ? dummy->IsBurning() : true; }

void zvDummyReceiver::EndBurning() {
  if (dummy) dummy->EndBurning();
}

bool zvDummyReceiver::IsDead() const { return dummy->isKilled; }

void zvDummyReceiver::HitByBullet(const zvBulletMessage& message) {
  if (!dummy) return;
  int killPower = message.killPower;
  // A special round converts the NPC instead of wounding it. The shot still goes through
  // `HitByBullet`, but with a kill power of 0 it takes no health.
  if (message.special != zvBulletSpecial::NONE) {
    dummy->HitByBulletSpecial(message.special);
    killPower = 0;
  }
  dummy->HitByBullet(killPower, Owner()->Name());
}

void zvDummyReceiver::HitExplosion() {
  if (dummy) dummy->HitExplosion();
}

// Activation.

void zvDummyFrog::StartUp() {
  characterJoints = GetAllInChildren<CharacterJoint>(Inactive::Include);
  // Projection pulls a joint back together when its bodies drift too far apart, which keeps limbs
  // from stretching under hard pulls.
  for (const auto& joint : characterJoints) joint->enableProjection = true;
  // An NPC that fell has already started the ragdoll's wait for its first try: its fall counts as the last release.
  if (!_activated) lastHold = Clock::Now();
  if (autoActivate) {
    ActivateRagdoll();
    SetCallBack();
  }
}

// Must run once per ragdoll, because the masses are multiplied in place: a body of mass 2 becomes
// 6, and a second run would make it 18. An NPC that calls `ManualActivation` therefore has to
// clear `autoActivate`, or `StartUp` would activate again.
void zvDummyFrog::ActivateRagdoll() {
  _activated = true;
  skin = GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
  ActivateMaterial();
  lastImpactSound = Clock::Now();
  for (const auto& bone : skeleton) {
    if (bone) bone->SetEnabled(false);
  }
  bodies = GetAllInChildren<RigidBody>(Inactive::Include);
  for (const auto& body : bodies) {
    body->SetMass(body->Mass() * 3);
    body->SetDrag(0.1f);
    body->SetAngularDrag(0.1f);
    body->SetKinematic(false);
    // This link is what lets hits on the limb reach the ragdoll. A receiver already on the limb is
    // reused, so no body gets two from here.
    body->Owner()->GetOrAdd<zvDummyReceiver>()->dummy = Ref<zvDummyFrog>(this);
  }
  colliders = GetAllInChildren<Collider>(Inactive::Include);
  for (const auto& collider : colliders) collider->material = phMat;
  // The world's fires reach what they light through its world object: a ragdoll's sets the ragdoll itself alight.
  if (!Get<zvObject>()) Owner()->Add<zvObject>()->initOnStart = false;
  if (!Get<zvCHAPSBehaviour>()) Owner()->Add<zvCHAPSBehaviourRagdoll>()->ragdoll = Ref<zvDummyFrog>(this);
}

void zvDummyFrog::ActivateMaterial() {
  skin = GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
  if (skin && mat) skin->SetSharedMaterial(mat);
}

void zvDummyFrog::ManualActivation(const List<Ref<SceneObject>>& transforms, float lifeSpan) {
  // Limbs are paired with the ragdoll's parts by object name; a part with no namesake among the
  // NPC's limbs keeps its own pose.
  OrderedMap<std::string, Ref<SceneObject>> limbs;
  for (const auto& limb : transforms) {
    if (limb && limb->Tag() == "NPCLimb") limbs.TryAdd(limb->Name(), limb);  // a repeated name: the first one leads
  }
  for (const auto& part : Owner()->Tree()) {
    const Ref<SceneObject>* limb = limbs.Find(part->Name());
    if (!limb || !*limb) continue;
    part->SetPosition((*limb)->Position());
    part->SetRotation((*limb)->Rotation());
  }
  lastHold = Clock::Now();
  // The pose is copied first because activation makes the bodies non-kinematic: physics then takes
  // over from where the NPC's limbs were.
  ActivateRagdoll();
  // A negative life span makes the ragdoll one that can be carried and can stand up. Zero or more
  // only schedules its death, with no carry callbacks and no standing loop.
  if (lifeSpan < 0) {
    SetCallBack();
    if (master) Start(StandUpLoop());
  } else {
    InitiateDeath(lifeSpan);
  }
}

void zvDummyFrog::SetMaster(const Ref<zvNPCLightController>& controller) {
  master = controller;
  hasMaster = static_cast<bool>(controller);
  if (!controller) return;
  // The controller gets whole points, and its own figure is read back so that both sides agree:
  // 49.7 is handed over as 49.
  controller->SetHealth(FloorToInt(health));
  health = static_cast<float>(controller->GetHealth());
}

Vec3 zvDummyFrog::GetLocation() const { return rootLimb ? rootLimb->Position() : Owner()->Position(); }

Ref<SceneObject> zvDummyFrog::GetFTransform() const { return rootLimb ? rootLimb->Owner() : Owner(); }

List<Ref<RigidBody>> zvDummyFrog::GetLooseLimbs() {
  // Filled from `bodies` on first use and then kept. Before activation `bodies` is empty, so the
  // copy is tried again at the next call.
  if (looseLimbs.IsEmpty()) looseLimbs = bodies;
  return looseLimbs;
}

// Standing up.

Routine zvDummyFrog::StandUpLoop() {
  while (true) {
    // The wait comes first, so a fallen NPC lies for at least 5 seconds. A refused try costs
    // nothing; the loop simply asks again after the next interval.
    co_await Seconds(kStandInterval);
    AttemptToStand();
  }
}

void zvDummyFrog::AttemptToStand() {
  // A killed ragdoll never stands, though health may be left when a kill volume, a blade or a blast took it.
  if (isKilled || onFire || outOfAir || health <= 0 || isInSharksMouth || bodyHeld) return;
  // Each release restarts the 5-second grace. Let go 3 seconds before a try, the ragdoll stays
  // down and gets its next chance 5 seconds later.
  if (Clock::Now() - lastHold < kHoldGrace || HasBalloons()) return;
  if (!master || !rootLimb || !headLimb) return;
  // The NPC must have the ragdoll's remaining health before it gets up, or it would forget the
  // wounds taken while down.
  master->SetHealth(FloorToInt(health));
  // The direction passed runs from the head to the pelvis. The ragdoll goes only if the controller
  // accepts; on a refusal it stays, and the loop tries again.
  if (master->ExitNPCRagdoll(rootLimb->Owner(), rootLimb->Position() - headLimb->Position())) Destroy(Owner());
}

// Being carried.

void zvDummyFrog::SetCallBack() {
  const Ref<zvDummyFrog> self(this);
  // `RemoveCallBacks` has to name the same object and method pairs as here for the two to cancel
  // out.
  for (const auto& item : GetAllInChildren<zvCarryItem>(Inactive::Include)) {
    item->AddCallback(self, &zvDummyFrog::ActivateHold);
    item->AddDeactivateCallback(self, &zvDummyFrog::DeActivateHold);
  }
}

void zvDummyFrog::RemoveCallBacks() {
  const Ref<zvDummyFrog> self(this);
  for (const auto& item : GetAllInChildren<zvCarryItem>(Inactive::Include)) {
    item->RemoveCallback(self, &zvDummyFrog::ActivateHold);
    item->RemoveDeactivateCallback(self, &zvDummyFrog::DeActivateHold);
  }
}

void zvDummyFrog::ActivateHold(Ref<zvFrogPlayer> frog) {
  frogPlayer = frog;
  // The flag keeps pick-up and release in pairs. Without it, a second pick-up would lighten the
  // limbs again, and one release could not restore them.
  if (bodyHeld) return;
  bodyHeld = true;
  const int deactivated = LayerByName("RagdollDeactivated");
  const int small = LayerByName("MovableSmall");
  for (const auto& body : bodies) {
    // Only limbs tagged `nopickup` are lightened; the limbs that can be grabbed keep their mass.
    if (!body || body->Owner()->Tag() != "nopickup") continue;
    PutOnLayer(body->Owner(), deactivated);
    body->SetMass(body->Mass() * 0.2f);
  }
  for (const auto& collider : GetAllInChildren<Collider>(Inactive::Include)) {
    collider->material = phMat;
    const Ref<RigidBody> attached = collider->AttachedBody();
    if (!attached || attached->Owner()->Tag() == "nopickup") PutOnLayer(collider->Owner(), small);
  }
}

void zvDummyFrog::DeActivateHold(Ref<zvFrogPlayer> frog) {
  frogPlayer = frog;
  if (!bodyHeld) return;
  bodyHeld = false;
  lastHold = Clock::Now();
  const int small = LayerByName("MovableSmall");
  for (const auto& body : bodies) {
    if (!body || body->Owner()->Tag() != "nopickup") continue;
    PutOnLayer(body->Owner(), small);
    // Undoes the factor of 0.2 from `ActivateHold`: a mass of 6 is carried as 1.2 and returns to
    // 6.
    body->SetMass(body->Mass() * 5);
  }
  for (const auto& collider : GetAllInChildren<Collider>(Inactive::Include)) {
    const Ref<RigidBody> attached = collider->AttachedBody();
    if (!attached || attached->Owner()->Tag() == "nopickup") PutOnLayer(collider->Owner(), small);
  }
}

// Balloons.

bool zvDummyFrog::HasBalloons() {
  for (const auto& fixing : GetAllInChildren<zvBalloonFixing>(Inactive::Include)) {
    if (fixing->HasConnectedBalloons()) return true;
  }
  return false;
}

void zvDummyFrog::RemoveAllBalloons() {
  for (const auto& fixing : GetAllInChildren<zvBalloonFixing>(Inactive::Include)) fixing->RemoveAllBalloons();
}

// Impacts.

void zvDummyFrog::ProcessCollision(const Collision& collision, const Ref<RigidBody>& /*limb*/) {
  if (collision.contacts.IsEmpty()) return;
  const float magnitude = Length(collision.relativeVelocity);
  // Contact with another rigid body is silent at any speed, so the ragdoll's own limbs knocking
  // together make no noise.
  if (magnitude <= kQuietImpact || collision.body) return;
  const Vec3 along = magnitude > 0.00001f ? collision.relativeVelocity / magnitude : kZero;
  const ContactPoint& contact = collision.contacts[0];
  const Vec3 forward = Cross(contact.normal, along);
  // A head-on hit leaves no sideways direction to look along: falling straight down on level
  // ground, the normal and the velocity are parallel and their cross product is zero. The effect
  // is then only tilted from up to the normal.
  const Quat rotation =
      LengthSquared(forward) > 1e-10f ? LookRotation(forward, contact.normal) : FromToRotation(kUp, contact.normal);
  MakeImpactSound(magnitude, contact.point, rotation);
}

void zvDummyFrog::MakeImpactSound(float magnitude, const Vec3& position, const Quat& rotation) {
  // The time is kept for the whole ragdoll, so several limbs landing together give one sound. This
  // return also skips the effect below, which means a ragdoll without clips shows none.
  if (Clock::Now() - lastImpactSound < kImpactInterval || impactClips.IsEmpty()) return;
  const auto& clip = impactClips[Chance().Range(0, impactClips.Count())];
  const float pitch = Chance().Range(0.8f, 1.3f);
  // Volume rises from silence at 5 metres per second to full at 10: an impact at 7.5 plays at 0.5.
  const float volume = Clamp01((magnitude - kQuietImpact) * 2 / 10);
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, volume, pitch);
  lastImpactSound = Clock::Now();
  if (magnitude > kEffectImpact && !impactParticles.IsEmpty()) {
    const auto& effect = impactParticles[Chance().Range(0, impactParticles.Count())];
    if (!effect) return;
    const auto made = Instantiate(effect, position, rotation);
    made->SetName(made->Name() + "dummyfrogImpact");
  }
}

// Shots.

void zvDummyFrog::HitByBullet(int killPower, std::string_view limbName) {
  if (isKilled) return;
  // A head shot counts fivefold: kill power 10 takes 50, which is all of the default health.
  const int damage = limbName == "Character2_Head" ? FloorToInt(static_cast<float>(killPower) * 5) : killPower;
  health = std::max(health - static_cast<float>(damage), 0.0f);
  if (health <= 0) KillFrog(kBreakTime);
}

void zvDummyFrog::HitByBulletSpecial(zvBulletSpecial special) {
  // Conversion acts on the NPC, so a ragdoll without one ignores special rounds.
  if (!master) return;
  switch (special) {
    case zvBulletSpecial::JOKE: return master->ConvertType(zvNPCFrogType::JOKE, -1);
    case zvBulletSpecial::YOUTUBE: return master->ConvertType(zvNPCFrogType::SUPERFAN, -1);
    case zvBulletSpecial::PONDRAK: return master->ConvertType(zvNPCFrogType::SUPERFAN, 0);
    case zvBulletSpecial::ZOMBIE: return master->ConvertType(zvNPCFrogType::ZOMBIE, -1);
    case zvBulletSpecial::QRV: return master->ConvertType(zvNPCFrogType::SUPERFAN, 8);
    case zvBulletSpecial::MELBO: return master->ConvertType(zvNPCFrogType::SUPERFAN, 2);
    case zvBulletSpecial::TARVY: return master->ConvertType(zvNPCFrogType::SUPERFAN, 5);
    case zvBulletSpecial::SANTA: return master->ConvertType(zvNPCFrogType::SANTA, -1);
    case zvBulletSpecial::NONE:
    case zvBulletSpecial::PLINDO: return;
  }
}

// Fire.

void zvDummyFrog::HitByFire() {
  if (isKilled || IsBurning()) return;
  // Has to be set before `Burn`, whose loop runs only while the flag holds.
  onFire = true;
  if (!fireStarter) fireStarter = Owner()->GetOrAdd<zvFireStarter>();
  // The ragdoll's own flame comes first, then the costume organizer's if there is an NPC, then the
  // fire manager's default.
  Ref<SceneObject> flame = flamePrefab;
  if (!flame && master) {
    if (const auto organizer = zvNPCCostumeOrganizor::GetInstance()) flame = organizer->GetFlamePrefab();
  }
  if (!flame) flame = zvFireManager::defaultFlamePrefab();
  fireStarter->firePrefab = flame;
  fireStarter->SpreadFire();
  Burn();
}

void zvDummyFrog::Burn() { Start(BurnProcess()); }

Routine zvDummyFrog::BurnProcess() {
  const float started = Clock::Now();
  while (onFire) {
    // The product passes 1 after 5 seconds of burning, and the ragdoll then breaks up after 0.1
    // seconds instead of the usual 1.6.
    if ((Clock::Now() - started) * 0.2f > 1) {
      KillFrog(0.1f);
      co_return;
    }
    co_await NextFrame();
  }
}

// The burn loop notices at its next frame and ends without killing; a later fire starts counting
// from zero.
void zvDummyFrog::EndBurning() { onFire = false; }

// Death.

void zvDummyFrog::InitiateDeath(float lifeSpan) {
  if (!isKilled) Start(DeathAfter(lifeSpan));
}

Routine zvDummyFrog::DeathAfter(float seconds) {
  co_await Seconds(seconds);
  // Something else may have killed the ragdoll during the wait; `KillFrog` then returns at once,
  // so the death is not scored twice.
  KillFrog(kBreakTime);
}

void zvDummyFrog::KillFrog(float breakTime) {
  if (isKilled) return;
  // The callbacks go first so that a later pick-up or release no longer changes the masses and
  // layers of a ragdoll that is falling apart.
  RemoveCallBacks();
  // Set before the sequence starts, so that neither a second kill nor a try to stand can get in
  // during the break time.
  isKilled = true;
  Start(KillSequence(breakTime));
}

Routine zvDummyFrog::KillSequence(float breakTime) {
  // The single skinned body is swapped for the separate limb meshes while the joints still hold,
  // so the pieces are already visible when they part.
  for (const auto& piece : GetAllInChildren<MeshRenderer>(Inactive::Include)) piece->SetEnabled(true);
  if (skin) skin->SetEnabled(false);
  co_await Seconds(breakTime);

  for (const auto& joint : GetAllInChildren<CharacterJoint>(Inactive::Include)) {
    if (HoldsTogether(joint->Owner()->Name())) continue;
    // With no force or torque tolerated, the joint gives way in the physics step awaited below.
    joint->breakForce = 0;
    joint->breakTorque = 0;
  }
  List<Ref<RigidBody>> pieces;
  for (const auto& body : GetAllInChildren<RigidBody>(Inactive::Include)) {
    if (HoldsTogether(body->Owner()->Name())) continue;
    pieces.Add(body);
    // The removal timer sits on the piece itself, because the ragdoll is destroyed before the
    // pieces are.
    const auto removal = body->Owner()->Add<zvAutoDestroyObject>();
    removal->delayTime = 3;
    removal->forceRemovalTime = 6;
  }
  co_await AfterPhysicsStep();

  // The pieces outlive the ragdoll.
  for (const auto& piece : pieces) {
    // Pieces become siblings of the ragdoll, since destroying it would take its children along.
    // One that vanished during the physics step is skipped.
    if (piece) piece->Owner()->SetParent(Owner()->Parent());
  }
  co_await Seconds(1);
  SubmitScore();
  // The NPC is removed before the ragdoll, which holds the link to it. At the default break time
  // this comes about 2.6 seconds after the kill.
  RemoveFrog();
  Destroy(Owner());
}

void zvDummyFrog::KillFrogExplode() {
  // Joints are released at 0.3 seconds and the blast follows at 0.35, so it throws loose pieces,
  // not a jointed body. On a ragdoll already killed the first call does nothing, but the blast
  // still goes off.
  KillFrog(0.3f);
  Start(DelayedBlast());
}

Routine zvDummyFrog::DelayedBlast() {
  // Taken before the wait, so the blast is centred where the ragdoll was when it was triggered.
  const Vec3 at = GetLocation();
  co_await Seconds(0.35f);
  zvPhysicsToolBox::GetInstance()->PointExplosion(at, 0.1f, 3, 20, 0.5f, 0.1f);
}

void zvDummyFrog::SubmitScore() { zvSaveDataManager::AddValueInteger(1, zvSaveDataManager::SCP, "citizensKilled"); }

void zvDummyFrog::RemoveFrog() {
  if (master) master->DestroyNPC();
}

// The swelling head.

void zvDummyFrog::OutOfAir() {
  if (outOfAir) return;
  // Guards against a second swelling and also keeps the ragdoll from standing while the head
  // grows.
  outOfAir = true;
  Start(Swell());
}

Routine zvDummyFrog::Swell() {
  const float started = Clock::Now();
  const float popScale = Chance().Range(1.8f, 2.1f);
  while (outOfAir) {
    // The head grows by 0.3 of its size per second, so a limit of 1.8 pops after about 2.7 seconds
    // and one of 2.1 after about 3.7.
    const float scale = 1 + 0.3f * (Clock::Now() - started);
    if (scale <= popScale) {
      if (headLimb) headLimb->Owner()->SetLocalScale(Vec3(scale));
    } else {
      outOfAir = false;
      if (headLimb) {
        // Back to normal size before the break-up, or the loose head would stay swollen.
        headLimb->Owner()->SetLocalScale(Vec3(1));
        zvMusicChannelManager::SoundPlayOneTimeSpace(headLimb->Position(), headPop, 1, 1);
      }
      KillFrogExplode();
      co_return;
    }
    co_await NextFrame();
  }
}

// The toilet.

void zvDummyFrog::ThroughToilet() {
  if (!dummyAccesories) {
    dummyAccesories = GetInChildren<zvAccessoriesManager>(Inactive::Include);
    if (!dummyAccesories) {
      dummyAccesories = Owner()->Add<zvAccessoriesManager>();
      dummyAccesories->init(-1);
    }
  }
  std::string head = isPlovik ? "poopheadsad" : "poophead";
  // With an NPC, its own accessories get the head as well, so that it still wears it if it stands
  // up again.
  if (master && master->customizer && master->customizer->accessoriesManager) {
    const auto& customizer = master->customizer;
    zvCostumeManager::SetNPCAccessory(head, customizer->accessoriesManager);
    if (customizer->hasPumpkin) {
      customizer->hasPumpkin = false;
      // From here `head` only picks what is unlocked: a pumpkin wearer unlocks `pumpkinhead` with
      // `pumpkinheadmessage`, while the ragdoll is given `poophead`. Clearing `hasPumpkin` makes
      // this happen once.
      head = "pumpkinhead";
    }
    customizer->HideFrog();
  }
  zvCostumeManager::SetNPCAccessory(head == "pumpkinhead" ? "poophead" : head, dummyAccesories);
  zvCostumeManager::UnlockAccessoryItemAll(head, head + "message");
  const auto toilet = zvMysteryToiletController::GetInstance();
  // The head and the unlock are already done here; without a toilet, its pipe or a pelvis, only
  // the move is left out.
  if (!toilet || !toilet->pipeSpawnLocation || !rootLimb) return;
  // Only the pelvis is placed at the pipe, held kinematic for the jump and then given back to
  // physics.
  rootLimb->SetKinematic(true);
  rootLimb->SetPosition(toilet->pipeSpawnLocation->Position());
  rootLimb->SetKinematic(false);
}

}  // namespace game
