/*
 * Drives a shark: it hunts or wanders, eats frogs and dummies, carries objects in its jaws and
 * dies of bullets, fire or explosions. Frame chooses whether there is a target and works the jaw,
 * while the physics step turns the choice into torque and thrust on `controlBody`. Both wandering
 * and the shaking of a meal steer through `seekDisplace`, with `isKilling` deciding which of them
 * writes it. `openJaws` tells a running meal to let go, and the deaths that take effect go through
 * KillShark, which hands removal to the spawner if there is one.
 */
#include "game/npc/wildlife/shark_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/activities/trophy_manager.h"
#include "game/avatar/avatar.h"
#include "game/environment/effects/fire_manager.h"
#include "game/environment/effects/fire_starter.h"
#include "game/environment/effects/terrain_trail.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/terrain/terrain_utility.h"
#include "game/environment/water/water_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/mechanics/physics/buoyancy.h"
#include "game/mechanics/physics/ignore_terrain_collider.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/seek_target.h"
#include "game/npc/wildlife/shark_events.h"
#include "game/npc/wildlife/shark_jaws_trigger.h"
#include "game/npc/wildlife/shark_spawner.h"
#include "game/players/player_management.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game {

ZV_DESCRIBE(zvSharkController, "zvNPC") {
  ZV_FIELDS(seeker, jaw, controlBody, jawFix, checkDistance, speed, angStrength, localForward, localUp, localRight,
            jawSpeed, tail, looseTarget, explodedShark, sharkPieces, explosionPosition, invincible, breakForceJaw,
            breakTorqueJaw, seekHeight, baseWaterLevel, depthmeter, depthSpeedMeasure, alwaysUnderwater, ignoreTerrain,
            useDynamicWaterLevel, mainFloat, trackSurface, terrainLevel, deathSound, isZombie, isRed, changeInterval,
            minLoseInterval, maxLoseInterval, isFlying);
  ZV_OPERATIONS(ReleaseFrog, HitExplosion, HitByFire, Burn, KillShark, HitGasExplosion, KillMegaBeast, AddMystery,
                MysteryToiletPassthrough);
}

namespace {

constexpr float kWanderYaw = 20;           ///< Degrees either way.
constexpr float kWanderPitch = 15;         ///< Degrees either way.
constexpr float kWanderReach = 20;         ///< Metres ahead.
constexpr float kShakeSwing = 90;          ///< Degrees either way.
constexpr float kShakeReach = 10;          ///< Metres.
constexpr float kShakeStep = 5;            ///< Degrees a physics step.
constexpr float kPhaseWrap = 36000;        ///< Degrees.
constexpr float kMysteryWaterLevel = 600;  ///< Metres: where the floats think the surface is in the mystery state.

/// Degrees between two directions; 0 when either is undefined.
float AngleBetween(const Vec3& a, const Vec3& b) {
  const float la = Length(a);
  const float lb = Length(b);
  if (la <= 0 || lb <= 0) return 0;
  // Rounding can push the quotient slightly past 1, where acos has no answer; the clamp prevents
  // that.
  return Degrees(std::acos(Clamp(Dot(a, b) / (la * lb), -1, 1)));
}

}  // namespace

// Setting up.

void zvSharkController::Started() {
  if (ignoreTerrain) ignoreTerrain->IgnoreTerrainCollider();
  characterJoints = GetAllInChildren<CharacterJoint>(Inactive::Include);
  for (const Ref<CharacterJoint>& joint : characterJoints) joint->enableProjection = true;
  if (trackSurface) {
    if (!terrainLevel) terrainLevel = GetInChildren<zvTerrainWaterlevel>(Inactive::Include);
    // With no terrain level found, tracking is switched off and the lift in UpdateMovement stays
    // 0.
    trackSurface = static_cast<bool>(terrainLevel);
  }
  for (const Ref<zvTerrainTrail>& trail : GetAllInChildren<zvTerrainTrail>(Inactive::Include))
    trail->SetKillTrailOnDisable(true);
  const float now = Clock::Now();
  _chance = Random(0x5a4c0ull + static_cast<uint64_t>(Owner()->Serial()));
  hsin = _chance.Range(0.f, 360.f);
  sinh = _chance.Range(0.f, 360.f);
  // Set back by 30 s so that the two-second wait in Frame has already run out and the first frame
  // may look for a target.
  targetTime = now - 30;
  lastTargetSelect = now;
  openJawsTime = now;
  deleteTime = now;
  if (const Ref<SceneObject> surface = World::Get().FindByTag("WaterSurface"))
    baseWaterLevel = surface->Position().y - 0.3f;
  SetUpTargeting();
}

void zvSharkController::SetUpTargeting() {
  if (!seeker) seeker = Owner()->GetOrAdd<zvSeekTarget>();
  seeker->Init();
}

// Ends the loop in ShakeMeal and lets StartKill accept another meal.
void zvSharkController::Disabled() { isKilling = false; }

Ref<SceneObject> zvSharkController::GetControlBodyGo() { return controlBody ? controlBody->Owner() : nullptr; }

// These three need `controlBody`; callers test it first.
Vec3 zvSharkController::Nose() const { return controlBody->Owner()->DirectionToWorld(localForward); }
Vec3 zvSharkController::Up() const { return controlBody->Owner()->DirectionToWorld(localUp); }
Vec3 zvSharkController::Side() const { return controlBody->Owner()->DirectionToWorld(localRight); }

// Share of the depth measure under water, from 0 to 1, which scales both torque and thrust. With a
// `depthSpeedMeasure` of 2, a meter 1 m below the surface gives 0.5. Without a meter the shark has
// no drive of its own.
float zvSharkController::Submersion() {
  if (alwaysUnderwater) return 1;
  if (!depthmeter) return 0;
  const Vec3 meter = depthmeter->Position();
  return Clamp01((zvWaterManager::GetWaterLevelAtPosition(meter) - meter.y) / depthSpeedMeasure);
}

// The jaw and the target, each frame.

void zvSharkController::Frame() {
  hsin += jawSpeed;
  // The wrap is a whole number of turns, also for the tripled angle below, so restarting at 0
  // barely shows.
  if (hsin > kPhaseWrap) hsin = 0;
  // During a meal ShakeMeal writes `seekDisplace`, and wandering must not overwrite it.
  if (!isKilling && controlBody) {
    sinv = std::sin(Radians(hsin));
    cosv = std::cos(Radians(3 * hsin));
    const Vec3 yawed = AngleAxis(sinv * kWanderYaw, Up()) * Nose();
    seekDisplace = AngleAxis(cosv * kWanderPitch, Side()) * yawed * kWanderReach;
  }
  if (jaw) {
    constexpr float kOpenHeight = -0.6f;
    constexpr float kKillingHeight = -0.9f;
    Vec3 place = jaw->LocalPosition();
    place.y = isKilling ? kKillingHeight : kOpenHeight;
    Vec3 euler = jaw->LocalEuler();
    // The sine runs from -1 to 1, so the jaw swings between 10 and 30 degrees.
    euler.z = (std::sin(Radians(hsin)) + 1) * 10 + 10;
    jaw->SetLocalPosition(place);
    jaw->SetLocalEuler(euler);
  }

  const float now = Clock::Now();
  // `targetTime` is not renewed while the seeker has a target, so this interval can run out then
  // and drop the shark's own pursuit.
  if (hasTarget && now - targetTime > changeInterval) {
    changeInterval = _chance.Range(minLoseInterval, maxLoseInterval);
    hasTarget = false;
  }
  // Without a target the search is repeated every two seconds; during a pursuit the range is
  // checked each frame.
  if (!hasTarget && now - targetTime < 2) return;
  if (seeker && seeker->hasTarget) {
    // Being led by the seeker counts as being wanted, so the countdown to removal is called off.
    deleteState = false;
    return;
  }
  targetTime = now;
  hasTarget = false;
  const bool spawned = sharkSpawner || beastSpawner;
  // An invincible shark neither takes up a pursuit by range nor is removed for lack of one.
  if (!invincible && controlBody && zvPlayerManagement::PlayersInRange(controlBody->Position(), looseTarget)) {
    hasTarget = true;
    deleteState = false;
  } else if (!invincible && spawned) {
    // The first empty search only starts the clock. A later one deletes the shark if
    // `kDeleteSeconds` have passed, and any target found in between resets it.
    if (!deleteState) {
      deleteState = true;
      deleteTime = now;
    } else if (now - deleteTime > kDeleteSeconds) {
      LogInfo("attempt to delete");
      if (sharkSpawner) {
        sharkSpawner->DeleteShark(id);
      } else {
        beastSpawner->DeleteShark(id);
      }
    }
  } else {
    deleteState = false;
  }
}

void zvSharkController::LateFrame() {
  // Run late in the frame, so the next physics step reads what the seeker settled on.
  if (seeker) seeker->UpdateTargeting();
}

// The flight, each physics step.

void zvSharkController::PhysicsStep() { UpdateMovement(); }

void zvSharkController::UpdateMovement() {
  if (!controlBody || isDestroyed) return;
  if (useDynamicWaterLevel && mainFloat) baseWaterLevel = mainFloat->GetBaseWaterLevel();
  if (controlBody->IsSleeping()) controlBody->WakeUp();
  const bool seekerHasTarget = seeker && seeker->hasTarget;
  if (seekerHasTarget) {
    targetTransform = seeker->currentTarget();
    if (targetTransform) target = targetTransform->Position();
  } else if (hasTarget) {
    // In pursuit with nothing from its seeker it is the avatar in range that keeps it there: it goes for that avatar,
    // not for the last point it steered at (the world's origin at first).
    if (const auto avatar = zvPlayerManagement::GetClosestPlayer(controlBody->Position())) target = avatar->location();
  }
  const Vec3 p = controlBody->Position();
  const float dist = Distance(p, target);
  // Distance counts in units of 10 m. At 4 m `nearness` is 0.4 and `close` 0.6, so a pursuing
  // shark slows down while its jaw speeds up to 0.6 * 4 + 1 = 3.4.
  float t = dist / 10;
  float lift = 0;
  if (trackSurface && seekerHasTarget && terrainLevel && targetTransform) {
    constexpr float kLiftPerMetre = 0.05f;
    constexpr float kMostLift = 3;
    constexpr float kNearGround = 15;
    constexpr float kRaise = 0.3f;
    Vec3 ground = zvTerrainWaterlevel::GetLocationAtTransform(targetTransform);
    // A target 20 m above the ground gives a lift of 1; from 60 m up it stays at 3.
    lift = Clamp((target.y - ground.y) * kLiftPerMetre, 0, kMostLift);
    const float s = Distance(p, ground);
    // Within 15 m the aim point rises a little. At 7.5 m with a lift of 1 that is 0.5 * 1 * 0.3 =
    // 0.15 m.
    if (s < kNearGround) ground.y += (1 - s / kNearGround) * lift * kRaise;
    target = ground;
    t = s / 10;
  }
  const Vec3 f = Nose();
  const float c = Submersion();
  const float nearness = std::min(t, 1.f);
  const float close = 1 - nearness;
  const float mass = controlBody->Mass();
  float h = 0;
  float e = 0;
  float forward = nearness;
  Vec3 torque{0};
  if (hasTarget) {
    jawSpeed = close * 4 + 1;
    if (isKilling) {
      // The shark steers at the swinging point from ShakeMeal, which makes it thrash. `h` stays 0,
      // so only the small `e` pushes it forward.
      target = p + seekDisplace;
      jawSpeed *= 2;
    } else {
      h = nearness * 0.9f + 0.1f;
    }
    Vec3 aim = target;
    // The aim lies above the target along the shark's own up: by a twentieth of `seekHeight` from
    // 15 m outwards, growing to 1.05 times it at no distance.
    if (!alwaysUnderwater) aim += (seekHeight * 0.05f + Clamp((15 - dist) / 15, 0, 1) * seekHeight) * Up();
    const Vec3 a = Normalized(aim - p);
    const float angle = AngleBetween(f, a);
    const float k = isKilling ? 1.5f : h * 0.7f + 0.3f;
    // The turn grows with the square of the angle: 30 degrees give a factor of 5, 90 degrees give
    // 45. The cross product adds the axis and fades to zero when the nose is on the aim.
    torque = c * k * mass * angStrength * angle * (angle / 180) * Cross(f, a);
    // Thrust fades as the nose points away: full when aligned, half at 90 degrees, none when
    // facing backwards.
    forward = 1 - angle / 180;
    e = 0.1f;
  } else {
    jawSpeed = 1;
    target = p + seekDisplace;
    if (isKilling) {
      jawSpeed = 2;
    } else {
      // An invincible shark without a target gets no forward thrust.
      h = invincible ? 0 : 0.2f;
    }
    const Vec3 a = Normalized(target - p);
    const float angle = AngleBetween(f, a);
    torque = c * close * (mass * angStrength * 0.5f) * angle * Cross(f, a);
  }
  if (LengthSquared(torque) > 0) controlBody->AddTorque(torque);
  // Fully under water, aligned and at least 10 m off, a pursuing shark gets (0.1 + 1) * `speed`.
  Vec3 thrust = c * (e + h) * forward * speed * f;
  // Added after the scaling, so lift does not depend on how deep the shark is.
  thrust.y += lift;
  Move(thrust);
}

void zvSharkController::Move(const Vec3& displacement) {
  if (!controlBody) return;
  if (controlBody->IsKinematic()) {
    // A kinematic body ignores forces, so it is moved by the vector itself. Otherwise the vector
    // is multiplied by the mass and acts as an acceleration, the same for a light or a heavy
    // shark.
    controlBody->MovePosition(controlBody->Position() + displacement);
  } else {
    controlBody->AddForce(displacement * controlBody->Mass());
  }
}

// Meals.

void zvSharkController::StartKill(const Ref<RigidBody>& body, const Ref<zvFrogData>& frog) {
  // After a release the jaws refuse meals until this time has passed; the flag is cleared only
  // when the next meal is offered.
  if (Clock::Now() - openJawsTime > kRefuseMealSeconds) openJaws = false;
  if (openJaws || !frog || isKilling || frog->GetMovementState() == zvFrogMovementState::DONEFOR) return;
  frog->EnterShark(this);
  meal = frog;
  // Tells the end of ShakeMeal which of the two stored meals to finish.
  isNPCMeal = false;
  openJaws = false;
  Start(ShakeMeal(body));
}

void zvSharkController::StartKill(const Ref<zvDummyReceiver>& receiver) {
  if (Clock::Now() - openJawsTime > kRefuseMealSeconds) openJaws = false;
  if (openJaws || !receiver || isKilling) return;
  npcmeal = receiver->dummy;
  if (!npcmeal || npcmeal->GetIsDoneFor()) return;
  isNPCMeal = true;
  npcmeal->EnterShark(this);
  openJaws = false;
  Start(ShakeMeal(receiver->GetBody()));
}

// Only raises the flag. A running ShakeMeal sees it after its next physics step, drops the body
// and spares the meal.
void zvSharkController::ReleaseFrog() {
  openJaws = true;
  openJawsTime = Clock::Now();
}

// Sets the body in the jaws, joins it to the shark, shakes it and finishes the meal unless it was
// released. Without a body or a `controlBody` there is no shaking, and the meal is finished at
// once.
Routine zvSharkController::ShakeMeal(Ref<RigidBody> body) {
  Ref<FixedJoint> hold;
  if (body && controlBody) {
    isKilling = true;
    // Kinematic while it is put in place, so that physics does not carry it off before the joint
    // is made.
    body->SetKinematic(true);
    if (jawFix) body->SetPosition(jawFix->Position());
    co_await AfterPhysicsStep();
    // Either body may have gone during the wait, so both are tested again.
    if (body && controlBody) {
      body->SetKinematic(false);
      hold = controlBody->Owner()->Add<FixedJoint>();
      hold->SetConnectedBody(body);
    }
    sinh = 0;
    while (isKilling && controlBody) {
      // Five degrees a step makes a full swing every 72 physics steps.
      sinh += kShakeStep;
      sinv = std::sin(Radians(sinh));
      cosv = std::cos(Radians(sinh));
      const Vec3 yawed = AngleAxis(sinv * kShakeSwing, Up()) * Nose();
      seekDisplace = AngleAxis(cosv * kShakeSwing, Side()) * yawed * kShakeReach;
      co_await AfterPhysicsStep();
      if (sinh > kShakeEnd || openJaws) break;
    }
  }
  if (controlBody) zvPhysicsToolBox::RemoveAllJoints(controlBody->Owner());
  // The meal's own joint goes too, so that an escaped frog swims free; `fix` holds on to what the jaws fixed.
  if (hold) Destroy(hold);
  // Skipped for a released meal: it is neither finished nor is the sound played.
  if (!openJaws) {
    if (isNPCMeal && npcmeal) {
      npcmeal->Vaperize(0);
    } else if (!isNPCMeal && meal) {
      meal->Vaperize(0);
    }
    if (const Ref<AudioSource> source = Owner()->Get<AudioSource>(); source && source->clip)
      PlayAt(source->clip, Owner()->Position());
  }
  isKilling = false;
}

bool zvSharkController::CheckValidity(const Ref<RigidBody>& body) {
  // Refuses bodies that carry zvSharkEvents, the component CollectParts gathers from the shark's
  // own children.
  return body && !body->Owner()->Get<zvSharkEvents>();
}

void zvSharkController::AttachToMouth(const Ref<RigidBody>& body) {
  // The jaws hold one object at a time and take none during a meal.
  if (hasFixedObject || isKilling || !body || !controlBody) return;
  const Ref<zvCheckKillMegladon> gas = body->Owner()->Get<zvCheckKillMegladon>();
  if (invincible && gas) gas->shark = this;
  hasFixedObject = true;
  // Caught, it goes with the jaws: left at its own speed, the joint would have to snatch it up to the shark's in one
  // step, far past what it bears, and a swimming shark could hold nothing.
  if (!body->IsKinematic()) {
    body->SetVelocity(controlBody->PointVelocity(body->Position()));
    body->SetAngularVelocity(controlBody->AngularVelocity());
  }
  fix = controlBody->Owner()->Add<FixedJoint>();
  fix->SetConnectedBody(body);
  // Gas in the jaws of an invincible shark gets no break limits here, while other objects tear
  // loose at the set force or torque.
  if (invincible && gas) {
    hasGas = true;
  } else {
    fix->breakForce = breakForceJaw;
    fix->breakTorque = breakTorqueJaw;
  }
}

// Harm.

void zvSharkController::HitByBullet(const zvBulletMessage& message) {
  if (invincible) return;
  killShots += message.killPower;
  // The total must exceed the limit; merely reaching it leaves the shark alive.
  if (killShots > (isZombie ? kZombieKillShots : kKillShots)) KillShark();
}

void zvSharkController::HitExplosion() {
  if (!invincible) KillShark();
}

void zvSharkController::HitByFire() {
  if (onFire) return;
  if (!fireStarter) fireStarter = Owner()->GetOrAdd<zvFireStarter>();
  fireStarter->firePrefab = zvFireManager::defaultFlamePrefab();
  fireStarter->SpreadFire();
  // Must be set before Burn, because the routine runs only while it is true. It also keeps further
  // fire from restarting the countdown.
  onFire = true;
  Burn();
}

void zvSharkController::Burn() {
  _burnStart = Clock::Now();
  Start(BurnRoutine());
}

Routine zvSharkController::BurnRoutine() {
  while (onFire) {
    if (Clock::Now() - _burnStart > kBurnSeconds) {
      onFire = false;
      KillShark();
      co_return;
    }
    co_await NextFrame();
  }
}

void zvSharkController::KillShark() {
  if (invincible || isDestroyed) return;
  // Comes before the rest so that a running ShakeMeal finds the jaws open and does not finish the
  // frog that escapes on the next line.
  ReleaseFrog();
  if (meal) meal->EscapeShark();
  // Stops UpdateMovement and makes any second kill return at the top.
  isDestroyed = true;
  if (const Ref<SceneObject> body = GetControlBodyGo()) body->SetActive(false);
  const Vec3 place = explosionPosition ? explosionPosition->Position() : Owner()->Position();
  const Quat turn = explosionPosition ? explosionPosition->Rotation() : Owner()->Rotation();
  if (explodedShark) Instantiate(explodedShark, place, turn);
  if (sharkPieces) Instantiate(sharkPieces, place, turn);
  if (deathSound) PlayAt(deathSound, place);
  StartTask(*this, RemoveAfterKill());
}

Routine zvSharkController::RemoveAfterKill() {
  // Three physics steps pass between the kill and the removal. A shark with a spawner is removed
  // through it by `id`; one without destroys itself.
  for (int step = 0; step < 3; ++step) co_await AfterPhysicsStep();
  if (sharkSpawner) {
    sharkSpawner->DeleteShark(id);
  } else if (beastSpawner) {
    beastSpawner->DeleteShark(id);
  } else {
    Destroy(Owner());
  }
}

void zvSharkController::HitGasExplosion() {
  // Cleared first, since KillShark does nothing to an invincible shark.
  invincible = false;
  const std::string_view hat = isRed ? "sharkhatred" : "sharkhat";
  zvTrophyManager::UnlockAndNotifyAccessory(hat, hat);
  KillShark();
}

void zvSharkController::KillMegaBeast() {
  invincible = false;
  KillShark();
  zvTrophyManager::UnlockAndNotifyOutfit("boba", "bobamessage");
}

void zvSharkController::PlayAt(const Ref<AudioClip>& clip, const Vec3& position) {
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, 1, 1);
}

// The mystery toilet.

void zvSharkController::CollectParts() {
  // The exchange returns the old flag, so the children are searched on the first call only; parts
  // added later are not in the lists.
  if (std::exchange(_partsCollected, true)) return;
  ses = GetAllInChildren<zvSharkEvents>(Inactive::Include);
  buoyancys = GetAllInChildren<zvBuoyancy>(Inactive::Include);
}

void zvSharkController::AddMystery() {
  CollectParts();
  for (const Ref<zvSharkEvents>& part : ses) {
    // Parts that already have the component are passed over, so calling this again adds no second
    // one.
    if (!part || part->Owner()->Get<zvMysteryToiletObject>()) continue;
    part->Owner()->Add<zvMysteryToiletObject>()->passTo = Owner();
  }
}

// Works as a switch: one passage enters the mystery state, the next one leaves it. Both move the
// shark to the pipe, if there is one.
void zvSharkController::MysteryToiletPassthrough() {
  CollectParts();
  if (!controlBody) return;
  // Held kinematic while it is moved and its water levels change, then handed back to physics at
  // the end.
  controlBody->SetKinematic(true);
  const Ref<zvMysteryToiletController> toilet = zvMysteryToiletController::GetInstance();
  if (toilet && toilet->pipeSpawnLocation) controlBody->SetPosition(toilet->pipeSpawnLocation->Position());
  if (!isMystery) {
    // Makes Submersion answer 1, so the shark keeps its full drive wherever the water really is,
    // and drops the raised aim in UpdateMovement.
    alwaysUnderwater = true;
    for (const Ref<zvBuoyancy>& buoyancy : buoyancys) {
      if (!buoyancy) continue;
      oldBaseWaterLavel = buoyancy->GetBaseWaterLevel();
      buoyancy->UpdateBaseWaterLevel(kMysteryWaterLevel);
    }
    isMystery = true;
  } else {
    alwaysUnderwater = false;
    for (const Ref<zvBuoyancy>& buoyancy : buoyancys)
      if (buoyancy) buoyancy->UpdateBaseWaterLevel(oldBaseWaterLavel);
    isMystery = false;
  }
  controlBody->SetKinematic(false);
}

}  // namespace game
