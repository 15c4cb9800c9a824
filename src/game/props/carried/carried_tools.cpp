/*
 * Turns a carried object's pick-up and the carrying player's Shoot button into pouring, spraying,
 * thrust, a speed boost, aim seeking or a change of music. Start-up subscribes each tool to its
 * carry item, whose activate callback stores the frog and raises isShooting. From then on the
 * per-frame methods poll that frog's player and act on the state. isShooting therefore means that
 * carrying has begun, while Shoot itself is read afresh. The pour, spray, thruster and power-up
 * tools share one base and ignore activation until isActive is set; the camera and the radio
 * subscribe for themselves and have no such gate.
 */
#include "game/props/carried/carried_tools.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/core/seek_aim_location.h"
#include "game/environment/effects/drip_source.h"
#include "game/environment/effects/spray_source.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/sound/music_source.h"
#include "game/frog/player/frog_data.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game::zvInteraction {

ZV_DESCRIBE(zvCarriedTool, "zvInteraction") {
  ZV_FIELDS(frogPlayer, isShooting, lastShotTime, collectSound, carryItem, isActive, isUsed, frogCarriedItem,
            startActive);
  ZV_OPERATIONS(SetActivated);
}

ZV_DESCRIBE(zvPourItem, "zvInteraction") {
  ZV_FIELDS(drip, pourSound, emptySound, source, pourOnOrientation, body, dropTime);
}

ZV_DESCRIBE(zvSprayItem, "zvInteraction") { ZV_FIELDS(spray, useSound, useVolume, source); }

ZV_DESCRIBE(zvThrusterItem, "zvInteraction") {
  ZV_FIELDS(thrustParticle, thrustLocation, thustInterval, force, useSound, shotsToBlow, takenShots, effectTime,
            isHolstered);
  ZV_OPERATIONS(ApplyThruster);
}

ZV_DESCRIBE(zvPowerUpObject, "zvInteraction") { ZV_FIELDS(powerup, useSound, effectTime); }

ZV_DESCRIBE(zvCameraMaker, "zvInteraction") {
  ZV_FIELDS(seek, launchPosition, pickUpSound, isShooting, frogPlayer, carryItem);
  ZV_OPERATIONS(DropCamera);
}

ZV_DESCRIBE(zvMusicChannelChanger, "zvInteraction") {
  ZV_FIELDS(minimumShotInterval, isShooting, lastShotTime, carryItem, frogPlayer, weaponHeld, musicSource);
}

ZV_DESCRIBE(zvPlayClip, "zvInteraction") {}

namespace {

Ref<zvPlayer> PlayerOf(const Ref<zvFrogPlayer>& frog) { return frog ? frog->GetPlayer() : nullptr; }

// A missing frog, player or action set counts as Shoot not held, so callers need no null checks of
// their own.
bool ShootHeldBy(const Ref<zvFrogPlayer>& frog) {
  const auto player = PlayerOf(frog);
  return player && player->Actions && player->Actions->Shoot.IsHeld();
}

}  // namespace

// What the four share.

void zvCarriedTool::Started() {
  // Counts as a shot at start-up, so a thruster with an interval of 5 that starts at 20 s stays
  // quiet until 25 s, unless SetLastShotTime changes it.
  lastShotTime = Clock::Now();
  SetCallBack();
  // Must follow SetCallBack, which finds the carryItem that SetActivated and its overrides
  // configure. With startActive false, the tool ignores activation until SetActivated is called
  // from elsewhere.
  if (startActive) SetActivated();
}

void zvCarriedTool::SetCallBack() {
  if (!carryItem) carryItem = Get<zvCarryItem>();
  if (carryItem) carryItem->OnActivateItem.Add(this, &zvCarriedTool::ActivateWeapon);
}

void zvCarriedTool::SetActivated() {
  isActive = true;
  isUsed = false;
  if (carryItem) carryItem->relaxSpeedThreshold = 100;
}

void zvCarriedTool::ActivateWeapon(const Ref<zvFrogPlayer>& frog) {
  if (!isActive) return;
  frogPlayer = frog;
  isShooting = true;
  PlayClip(collectSound);
  // IsHeld stays false until this is found, so the per-frame methods do nothing for Shoot before
  // the first accepted activation.
  frogCarriedItem = Get<zvFrogCarriedItem>();
}

bool zvCarriedTool::CanShootWeapon() {
  // Refuses for as long as the tool is being carried, not just during a shot.
  if (isShooting) return false;
  return !carryItem || carryItem->CanShoot();
}

void zvCarriedTool::PlayClip(const Ref<AudioClip>& clip) const {
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, kSoundVolume, 1);
}

bool zvCarriedTool::ShootHeld() const { return ShootHeldBy(frogPlayer); }

void zvCarriedTool::RequestShootPosition(bool request) const {
  if (carryItem) carryItem->RequestShootPosition(request);
}

Ref<AudioSource> zvCarriedTool::LoopingSource(const Ref<AudioClip>& clip) const {
  const auto looping = Owner()->Add<AudioSource>();
  looping->clip = clip;
  looping->loop = true;
  // Starts silent because Frame switches the sound on and off through the volume while the loop
  // keeps running.
  looping->volume = 0;
  looping->spatialBlend = 1;
  looping->Play();
  return looping;
}

// Pour.

void zvPourItem::SetCallBack() {
  zvCarriedTool::SetCallBack();
  if (carryItem) carryItem->OnDeactivateItem.Add(this, &zvPourItem::DeActivateWeapon);
}

void zvPourItem::SetActivated() {
  zvCarriedTool::SetActivated();
  if (!body) body = Get<RigidBody>();
}

void zvPourItem::ActivateWeapon(const Ref<zvFrogPlayer>& frog) {
  if (!isActive) return;
  zvCarriedTool::ActivateWeapon(frog);
  if (!source) source = LoopingSource(pourSound);
}

// The mass follows what is left: a volume of 1 gives 15, 0.5 gives 10 and 0 gives 5. Without a
// drip source the container counts as full. dropTime starts the wait that tilt pouring needs once
// the container is let go.
void zvPourItem::DeActivateWeapon(const Ref<zvFrogPlayer>& frog) {
  frogPlayer = frog;
  isShooting = false;
  if (source) source->Stop();
  dropTime = Clock::Now();
  const float fill = drip ? drip->GetVolume() : 1;
  if (body) body->SetMass(fill * 10 + 5);
}

void zvPourItem::Frame() {
  if (!drip) return;
  if (pourOnOrientation) {
    // Out of the frog's hands, tilt pours only when more than 10 seconds have passed since
    // dropTime and the body is still awake; a sleeping or missing body keeps the tap closed.
    const bool settled = Clock::Now() - dropTime > kSettleSeconds && body && !body->IsSleeping();
    // The dot product is 1 upright, 0 on its side and -1 upside down, so pouring needs a tilt of
    // more than about 114 degrees.
    const bool tipped = Dot(kUp, Owner()->Up()) < kPourTilt;
    if ((isShooting || settled) && tipped) {
      drip->OpenTap();
    } else {
      drip->CloseTap();
    }
    return;
  }
  // Once the item is no longer held, Shoot has no effect until another activation raises
  // isShooting.
  if (!IsHeld()) isShooting = false;
  if (IsHeld() && isShooting && ShootHeld()) {
    RequestShootPosition(true);
    drip->OpenTap();
    if (source) source->volume = 1;
    // Spent destroys the object, so this has to stay the last step before the return.
    if (drip->GetVolume() <= 0) Spent();
    return;
  }
  if (IsHeld() && isShooting) RequestShootPosition(false);
  StopPouring();
}

void zvPourItem::StopPouring() {
  drip->CloseTap();
  if (source) source->volume = 0;
}

// Everything here needs the object, so Destroy comes last: the tag changes before the frog lets
// go, the clip plays at the object's position, and its components can still hear "Explode". The
// mass of 5 equals what DeActivateWeapon computes for an empty container.
void zvPourItem::Spent() {
  Owner()->SetTag("nopickup");
  if (body) body->SetMass(5);
  if (frogPlayer) frogPlayer->DropObjects();
  PlayClip(emptySound);
  if (source) source->Stop();
  Owner()->Broadcast("Explode", {}, IfUnheard::Ignore);
  Destroy(Owner());
}

// Spray.

void zvSprayItem::SetCallBack() {
  zvCarriedTool::SetCallBack();
  if (carryItem) carryItem->OnDeactivateItem.Add(this, &zvSprayItem::DeActivateWeapon);
}

void zvSprayItem::ActivateWeapon(const Ref<zvFrogPlayer>& frog) {
  if (!isActive) return;
  zvCarriedTool::ActivateWeapon(frog);
  if (!source) source = LoopingSource(useSound);
}

void zvSprayItem::DeActivateWeapon(const Ref<zvFrogPlayer>& frog) {
  frogPlayer = frog;
  isShooting = false;
  if (source) source->Stop();
}

void zvSprayItem::Frame() {
  if (!IsHeld()) isShooting = false;
  if (IsHeld() && isShooting && ShootHeld()) {
    RequestShootPosition(true);
    if (spray) spray->OpenSpray();
    if (source) source->volume = useVolume;
    return;
  }
  if (IsHeld() && isShooting) RequestShootPosition(false);
  Close();
}

void zvSprayItem::Close() {
  if (spray) spray->CloseSpray();
  if (source) source->volume = 0;
}

// Thruster.

void zvThrusterItem::SetTaken(int count) {
  takenShots = count;
  isHolstered = true;
}

void zvThrusterItem::ActivateWeapon(const Ref<zvFrogPlayer>& frog) {
  if (!isActive) return;
  zvCarriedTool::ActivateWeapon(frog);
  LogInfo("Activate thruster weapon");
  isHolstered = false;
}

void zvThrusterItem::Frame() {
  // The interval is tested first, so isShooting is not cleared by letting go until the interval
  // has run out.
  if (isHolstered || InInterval()) return;
  if (!IsHeld()) isShooting = false;
  if (!IsHeld() || !isShooting) return;
  if (ShootHeld()) return ApplyThruster();
  RequestShootPosition(false);
}

// Serves Frame, ApplyHolsteredThruster and outside callers, so isShooting and isHolstered decide
// who is affected. A carried or holstered shot makes the frog limp; a loose canister is only
// pushed.
void zvThrusterItem::ApplyThruster() {
  const auto nozzle = thrustLocation ? thrustLocation : Owner();
  if (thrustParticle) {
    lastShotTime = Clock::Now();
    Instantiate(thrustParticle, nozzle->Position(), nozzle->Rotation(), Owner());
  }
  PlayClip(useSound);
  if (isShooting || isHolstered) {
    if (const auto frog = frogPlayer.As<zvFrogData>()) frog->GoLimp();
  }
  ++takenShots;
  // With shotsToBlow at 3, the first two shots go on to the push and the third breaks the canister
  // instead. Using >= also catches a count that SetTaken put past the limit.
  if (shotsToBlow != 0 && takenShots >= shotsToBlow) {
    if (const auto breakable = GetInChildren<zvPhysicsV2::zvBreakableObject>()) breakable->BreakObject();
    return;
  }
  // A holstered shot has its effect on the frog and still counts towards blowing, but gives the
  // canister's own body no push.
  if (isHolstered) return;
  const auto body = Get<RigidBody>();
  const auto toolBox = zvPhysicsToolBox::GetInstance();
  if (!body || !toolBox) return;
  // The push acts at the nozzle and against its forward direction; a force of 1 becomes 25.
  const float push = force * kForceScale;
  if (isShooting) {
    toolBox->StartAddingForcePositionRelativeRDCommand(body, push, effectTime, -nozzle->Forward(), nozzle->Position());
  } else {
    toolBox->StartAddingForcePositionRelativeCommand(body, push, effectTime, -nozzle->Forward(), nozzle->Position());
  }
}

// The flag is set even when the interval rejects the shot. frogPlayer has to be stored before
// ApplyThruster, which makes that frog limp.
void zvThrusterItem::ApplyHolsteredThruster(const Ref<zvFrogPlayer>& frog) {
  isHolstered = true;
  if (InInterval()) return;
  frogPlayer = frog;
  ApplyThruster();
}

// Power-up.

void zvPowerUpObject::SetActivated() {
  zvCarriedTool::SetActivated();
  if (!carryItem) return;
  carryItem->canRelax = false;
  carryItem->nonRelaxEnabled = true;
}

void zvPowerUpObject::Frame() {
  // isUsed begins true, so nothing can happen before SetActivated clears it.
  if (isUsed || !isShooting || !frogPlayer) return;
  if (!ShootHeld()) return RequestShootPosition(false);
  // With isActive down, later pick-ups are ignored, which makes the power-up single-use until
  // SetActivated is called again.
  isActive = false;
  isUsed = true;
  if (!powerup) return;
  Instantiate(powerup, Owner()->Position(), Owner()->Rotation());
  if (frogCarriedItem) {
    frogCarriedItem->useVisualEffect = true;
    // Shares effectTime with SpeedUp below, so the visual effect and the speed are asked for over
    // the same time.
    frogCarriedItem->ScheduleEndVisualEffect(effectTime);
  }
  PlayClip(useSound);
  frogPlayer->SpeedUp(effectTime);
  if (carryItem) {
    carryItem->relaxSpeedThreshold = 0;
    carryItem->canRelax = true;
    carryItem->nonRelaxEnabled = false;
  }
  if (frogCarriedItem) frogCarriedItem->SetRelaxed();
  frogPlayer->PlayExpression(kExpression);
}

// Camera.

void zvCameraMaker::Started() {
  if (!carryItem) carryItem = Get<zvCarryItem>();
  if (carryItem) carryItem->OnActivateItem.Add(this, &zvCameraMaker::ActivateWeapon);
  if (!seek) seek = GetInChildren<zvSeekAimLocation>();
  // The seeker's own object serves as the launch position unless one was assigned.
  if (seek && !launchPosition) launchPosition = seek->Owner();
}

void zvCameraMaker::ActivateWeapon(const Ref<zvFrogPlayer>& frog) {
  frogPlayer = frog;
  isShooting = true;
  if (pickUpSound) pickUpSound->Play();
}

void zvCameraMaker::Frame() {
  if (!isShooting || !carryItem) return;
  const auto player = PlayerOf(frogPlayer);
  // Only ever lowers the flag; a missing player counts as no press.
  if (!(player && player->Actions && player->Actions->Shoot.WasPressed())) carryItem->forceShootPosition = false;
}

void zvCameraMaker::LateFrame() {
  if (isShooting && seek) seek->SetTargetLocation(kSeekRadius);
}

// Unlike the shared tools, the camera can shoot while it is being carried.
bool zvCameraMaker::CanShootWeapon() { return !carryItem || carryItem->CanShoot(); }

void zvCameraMaker::DropCamera() {
  if (frogPlayer) frogPlayer->DropWeapon();
  isShooting = false;
}

// Radio.

void zvMusicChannelChanger::Started() {
  if (!carryItem) carryItem = Get<zvCarryItem>();
  if (!carryItem) return;
  carryItem->OnActivateItem.Add(this, &zvMusicChannelChanger::ActivateWeapon);
  carryItem->OnDeactivateItem.Add(this, &zvMusicChannelChanger::DeActivateWeapon);
}

void zvMusicChannelChanger::ActivateWeapon(const Ref<zvFrogPlayer>& frog) {
  frogPlayer = frog;
  isShooting = true;
  weaponHeld = true;
}

void zvMusicChannelChanger::DeActivateWeapon(const Ref<zvFrogPlayer>& /*frog*/) {
  frogPlayer = nullptr;
  isShooting = false;
  weaponHeld = false;
}

// Holding Shoot keeps cycling: with an interval of 1 and a change at 10 s, Shoot at 10.5 s does
// nothing and the next change comes on the first frame after 11 s. Releasing Shoot lowers the
// shoot position at once, whatever the interval.
void zvMusicChannelChanger::Frame() {
  if (!zvPlayerManagement::IsFound() || !weaponHeld || !isShooting || !carryItem) return;
  if (!ShootHeldBy(frogPlayer)) {
    carryItem->forceShootPosition = false;
    return;
  }
  if (Clock::Now() - lastShotTime <= minimumShotInterval) return;
  carryItem->forceShootPosition = true;
  const auto music = zvMusicChannelManager::GetInstance();
  if (music && musicSource) music->CycleMusic(musicSource->channel);
  lastShotTime = Clock::Now();
}

// Sounds for scene data.

void zvPlayClip::PlayAudioClip(const Ref<AudioClip>& clip) { zvMusicChannelManager::SoundPlayOneTime(clip); }

// Leaves volume and pitch to the manager's defaults, whereas the carried tools pass kSoundVolume.
void zvPlayClip::PlayAudioClip(const Ref<AudioClip>& clip, const Vec3& position) {
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip);
}

void zvPlayClip::PlayAudioClip(const Ref<AudioClip>& clip, const Vec3& position, float volume, float pitch) {
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, volume, pitch);
}

}  // namespace game::zvInteraction
