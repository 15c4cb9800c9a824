/*
 * Runs one town NPC, from choosing a target to falling into a ragdoll and getting up again.
 * BeginNPC seeds the random source, then SetUpVariables looks up components and joins the
 * territory. NPCLateUpdate is the hub: it settles the current action, picks a target every
 * checkInterval, and ends in UpdateMovementTarget, which turns path, player or NPC targets into
 * movementTarget. Events arrive through NewEvent and become an action that suspends normal
 * targeting while active. Hits and collisions lead to Collapse, which swaps the animated body for
 * a dummyFrog until ExitNPCRagdoll finds ground; isRagdoll tells the methods which body counts.
 */
#include "game/npc/town/npc_light_controller.h"

#include <cmath>

#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/activities/trophy_manager.h"
#include "game/camera/camera_manager.h"
#include "game/core/platform/quality_manager.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_body_parts.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_event_manager.h"
#include "game/npc/town/npc_light_customizer.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/town/npc_light_pathfinder.h"
#include "game/npc/town/npc_territory.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/npc/wildlife/shark_events.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/vehicles/placement/car_parts.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game {

namespace {

/// Whether a player is strictly within `range` of `point`: its avatar in the town, or, in the older frog's rooms,
/// where a player has no avatar, its frog.
bool PlayerNear(const Vec3& point, float range) {
  if (zvPlayerManagement::PlayersInRange(point, range)) return true;
  bool withoutAvatar = false;
  // The frog list is consulted when at least one player lacks an avatar; with avatars all round,
  // the range test above has already settled the answer.
  for (const auto& player : zvPlayerManagement::GetPlayers()) withoutAvatar |= player && !player->avatar;
  if (!withoutAvatar) return false;
  for (const auto& frog : zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs())
    if (Length(frog->GetLocation() - point) < range) return true;
  return false;
}

}  // namespace

ZV_DESCRIBE(zvNPCLight, "zvNPC") { ZV_FIELDS(health); }

ZV_DESCRIBE(zvNPCLightController, "zvNPC") {
  ZV_FIELDS(animationController, standingAnimationController, groundHeight, fallHeight, checkInterval, parentObject,
            body, layerMask, standLayerMask, forwardMlp, slopeStartAngle, slopeEndAngle, npcPathfinder,
            personTrackDistance, personSeekDistance, playerDetailRange, NPCType, baseWaterLevel, coughfartClips,
            fartParticle, fartTransform);
  ZV_OPERATIONS(Collapse, HitExplosion, HitFan, ShockWave, WarningPreparationShot, HitByNerf, WipeHealth, HoldStill,
                StopMovement, CheckForMeat, CoughFart, HitByBullet);
}

namespace {

constexpr std::string_view kHatSlot = "hatTarget";

bool InMoonScene() {
  const auto scene = World::Get().ActiveScene();
  if (!scene) return false;
  return scene->Name() == "Zubrel_Moon" || scene->Name() == "Zubrel_Moon_pocket";
}

Ref<zvNPCCostumeOrganizor> Organizer() { return zvNPCCostumeOrganizor::GetInstance(); }

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return v;
}

// A vector no longer than `least` gives zero instead of a division by a tiny length, so callers
// must cope with a zero direction, as the heading in ExitNPCRagdoll does.
Vec3 NormalisedOrZero(const Vec3& v, float least = 1e-5f) {
  const float length = Length(v);
  return length > least ? v / length : Vec3(0);
}

}  // namespace

zvNPCLightController::zvNPCLightController() = default;
zvNPCLightController::~zvNPCLightController() = default;

// The stored flag counts only while a valid pathfinder exists, so this can read false straight
// after isMoving(true).
bool zvNPCLightController::isMoving() const { return _isMoving && npcPathfinder && npcPathfinder->IsValid(); }

// Set-up and membership.

void zvNPCLightController::BeginNPC(bool freeRoaming) {
  // Seeded from the NPC's id and its territory's name, so NPCs in one territory roll different
  // sequences while the same NPC repeats its own within a run. This must precede SetStill, which
  // draws from it.
  _chance = Random(0x4E5043ull * 131 + static_cast<uint64_t>(npcId) * 7919 +
                   (territory ? std::hash<std::string>{}(territory->territoryName) : 0));
  animComponents = GetAllInChildren<zvNPCAnimationComponent>();
  startedStandTime = Clock::Now();
  isFreeRoaming = freeRoaming;
  zmb = 5 + _chance.Range(0, 3);
  // The standing state comes first because SetUpVariables passes isMoving() on to the animator as
  // "isStanding".
  SetStill();
  SetUpVariables();
}

// Stops the NPC and restarts its standing timer with a long wait drawn from 30 to 70. Callers
// wanting a shorter wait must set standTime after this call, or it is overwritten.
void zvNPCLightController::SetStill() {
  isMoving(false);
  if (territory) territory->SetNPCActive(this);
  desiredSpeed = 0;
  startedStandTime = Clock::Now();
  standTime = static_cast<float>(_chance.Range(30, 70));
  lastStandStyle = Clock::Now();
  if (NPCType == zvNPCFrogType::ZOMBIE) GoZombie();
}

void zvNPCLightController::SetMoving() {
  isMoving(true);
  if (territory) territory->SetNPCActive(this);
  startedStandTime = Clock::Now();
  standTime = static_cast<float>(_chance.Range(20, 60));
}

// Does its work once. Without a territory it returns with variablesSet still false, so a later
// call, such as the one from Started, can complete the set-up.
void zvNPCLightController::SetUpVariables() {
  if (variablesSet) return;
  // A frog made without a territory skips registration and stands unupdated.
  if (!territory) return;
  ragdollPrefab = Organizer()->GetRagdollPrefab(NPCType);
  const std::string quality = zvQualityManager::GetQualityName();
  // The far range matters for ants on the moon, which take it as their player detail range: 5000
  // under "Ultron" instead of 100. A quality name not listed keeps 50 and 2500.
  float farRange = 2500;
  playerDetailRange = 50;
  if (quality == "RaccoonCity") playerDetailRange = 30, farRange = 1500;
  if (quality == "LowFi") playerDetailRange = 40, farRange = 2000;
  if (quality == "Great") playerDetailRange = 50, farRange = 2500;
  if (quality == "Frogtastic") playerDetailRange = 80, farRange = 4000;
  if (quality == "Ultron") playerDetailRange = 100, farRange = 5000;
  const bool moon = InMoonScene();
  if (moon && NPCType == zvNPCFrogType::ANT) playerDetailRange = farRange;
  // Sinking is measured from slightly below the surface: with water at height 10, an NPC collapses
  // once its y drops under 9.7. With no tagged water the field keeps its configured value.
  if (const auto water = World::Get().FindByTag("WaterSurface")) baseWaterLevel = water->Position().y - 0.3f;
  checkMeshRender = GetInChildren<zvCheckRenderState>();
  if (!customizer) customizer = GetInChildren<zvNPCLightCustomizer>();
  if (!npcPathfinder) npcPathfinder = GetInChildren<zvNPCLightPathfinder>();
  // Comes after the pathfinder lookup because it also hands the reach distance to the pathfinder.
  SetNewOffset();
  avatarCapsule = Get<CapsuleCollider>();
  if (avatarCapsule) capsuleHeight = avatarCapsule->Height();
  lastShotTime = Clock::Now();
  territory->AddNPC(this);
  animator = Get<Animator>();
  useAnimator = static_cast<bool>(animator);
  if (!body) body = Get<RigidBody>();
  if (body) body->SetFrozen(Freeze::Rotation);
  parentTransform = Owner();
  lastForward = Owner()->Forward();
  if (!npcPathfinder) isPathFinding = false;
  if (animator) {
    animator->SetInt("LandStyle", 2);
    animator->SetInt("JumpStyle", -1);
    animator->SetInt("Shot", 0);
    animator->SetBool("isStanding", !isMoving());
  }
  checkMoonSafeZone = moon && !Organizer()->GetCanSurviveSpace(NPCType);
  // Later blocks win: an ant on the moon ends with 35 and 40 even if its type also seeks justice.
  // ChaseNPC reads the first number as the range for heading straight at a target and the second
  // as the range for planning a path to it.
  if (Organizer()->GetSeekJustice(NPCType)) {
    personTrackDistance = 10;
    personSeekDistance = 60;
  }
  if (NPCType == zvNPCFrogType::ZOMBIE) {
    SetHealth(25);
    GoZombie();
  }
  if (NPCType == zvNPCFrogType::ANT && moon) {
    personTrackDistance = 35;
    personSeekDistance = 40;
  }
  UpdateAnimationSettings();
  if (NPCType == zvNPCFrogType::PROTESTER) HoldSign();
  // From here on Destroyed will take this NPC off its territory.
  variablesSet = true;
  lastCheck = Clock::Now();
  UpdateAnimatorVariables();
  // Must stay last, since Collapse needs the animator, customizer and ragdoll prefab found above.
  // An NPC placed under the water line falls at once.
  if (GetLocation().y < baseWaterLevel) Collapse();
}

void zvNPCLightController::Started() {
  SetUpVariables();
  if (!body) body = Get<RigidBody>();
  if (body) body->SetFrozen(Freeze::Rotation);
}

void zvNPCLightController::Destroyed() {
  // However its object goes, a registered NPC leaves its territory, which then counts it gone.
  if (!destroyed && variablesSet && territory) territory->RemoveNPC(this);
  destroyed = true;
}

// Simple mode advances the animator once per frame; otherwise it keeps step with physics, as a
// body moved by forces needs.
void zvNPCLightController::SetPhysicsMode(bool simple) {
  useSimplePhysics = simple;
  if (animator) animator->updateMode = simple ? Animator::UpdateMode::Frame : Animator::UpdateMode::PhysicsStep;
}

// Movement state is saved before being cleared, so that WakeFrog can put it back. The kinematic
// body then ignores forces while asleep.
void zvNPCLightController::SleepFrog() {
  hasSlept = true;
  wasMoving = isMoving();
  wasDesiredSpeed = desiredSpeed;
  SetPhysicsMode(true);
  if (animator) animator->SetMachine(nullptr);
  desiredSpeed = 0;
  if (body) body->SetKinematic(true);
}

void zvNPCLightController::WakeFrog() {
  // A wake with no earlier sleep leaves movement alone, since nothing has been saved to restore.
  if (hasSlept) {
    isMoving(wasMoving);
    desiredSpeed = wasDesiredSpeed;
  }
  SetPhysicsMode(false);
  if (body) body->SetKinematic(false);
}

void zvNPCLightController::DestroyNPC() {
  // The flag is set before anything else, so a repeated call does nothing and Destroyed, seeing it
  // set, does not remove the NPC from the territory a second time.
  if (std::exchange(destroyed, true)) return;
  if (territory) territory->RemoveNPC(this);
  Destroy(parentObject ? parentObject : Owner());
}

// While ragdolled, the owner's own body is frozen where it fell, so the place is read from the
// ragdoll's root limb. If no ragdoll could be made, the owner's position still serves.
Vec3 zvNPCLightController::GetLocation() {
  if (isRagdoll && dummyFrog && dummyFrog->rootLimb) return dummyFrog->rootLimb->Position();
  return Owner()->Position();
}

Ref<SceneObject> zvNPCLightController::GetFTransform() {
  if (isRagdoll && dummyFrog && dummyFrog->rootLimb) return dummyFrog->rootLimb->Owner();
  return Owner();
}

void zvNPCLightController::SetHealth(int value) { health = value; }
int zvNPCLightController::GetHealth() { return health; }

// The late update.

bool zvNPCLightController::NPCLateUpdate() {
  if (isRagdoll) return false;
  bool actionActive = false;
  if (currentFrogAction) {
    const bool wasActive = currentFrogAction->isActive;
    currentFrogAction->CheckActivation(Owner()->Position());
    // This catches the one update in which CheckActivation ends the action. The pause of 3 to 6
    // replaces the longer one SetStill has just drawn.
    if (wasActive && !currentFrogAction->isActive) {
      SetStill();
      standTime = static_cast<float>(_chance.Range(3, 6));
    }
    actionActive = currentFrogAction->isActive;
  }
  // Running away lasts as long as an active FLEE action. When that ends, the SetStill above is
  // undone here by SetMoving, so a frog that fled goes on walking instead of pausing.
  if (isRunningAway &&
      !(currentFrogAction && currentFrogAction->isActive && currentFrogAction->actionType == zvFrogActionType::FLEE)) {
    StopRunningAway();
    SetMoving();
  }
  for (const auto& part : animComponents)
    if (part) part->UpdateAnimationSpeed(runSpeed);
  UpdateAnimatorVariables();
  UpdateAnimatorStates();
  if (GetLocation().y < baseWaterLevel) {
    Collapse();
    return false;
  }
  const auto organizer = Organizer();
  const bool attacksPlayers = organizer->GetAttackPlayers(NPCType);
  const bool attacksPeople = organizer->GetAttackPeople(NPCType);
  const bool eggHat = customizer && customizer->GetAccessoriesManager() &&
                      customizer->GetAccessoriesManager()->HasAccessory(kHatSlot, "egghat");
  bool fears = organizer->GetFearPlayers(NPCType) || eggHat;
  bool attacks = attacksPlayers;
  const bool justice = organizer->GetSeekJustice(NPCType);
  float searchRange = 30;
  // Hunting other NPCs overrides both fear of players and attacks on them, so even the egg hat has
  // no effect on such a type.
  if (attacksPeople) {
    isMoving(true);
    if (NPCType == zvNPCFrogType::ZOMBIE) GoZombie();
    fears = false;
    attacks = false;
    searchRange = 50;
  } else if (fears) {
    searchRange = 20;
  } else if (NPCType == zvNPCFrogType::ANT && InMoonScene()) {
    searchRange = 100;
  }
  const Vec3 here = Owner()->Position();
  // For types that fear or attack players, the search range must also be below the detail range. A
  // fearful NPC with 20 passes at the lowest detail range of 30. CollisionBegan ignores contacts
  // while playerInRange is false.
  if (fears || attacks)
    playerInRange = searchRange < playerDetailRange && PlayerNear(here, playerDetailRange);
  else
    playerInRange = PlayerNear(here, playerDetailRange);
  if (NPCType == zvNPCFrogType::PROTESTER) HoldSign();
  if (actionActive) return true;
  // A new choice is made when there is no target or the interval has run out. During a flight no
  // choice is made, yet the interval still restarts.
  if (!hasTarget() || Clock::Now() - lastCheck > checkInterval) {
    if (!isRunningAway) {
      hasCriminalTarget = false;
      if (attacksPeople) {
        const auto target = GetAnyFrogTarget();
        if (!target) {
          LogInfo("zombie nav");
          Navigate();
        } else {
          if (target->frogTarget)
            if (const auto prey = target->frogTarget->Get<zvNPCLightController>()) ChaseNPC(prey);
          if (NPCType == zvNPCFrogType::ZOMBIE)
            GoZombie();
          else
            Shout();
          // Prey beyond the tracking distance needs a route. If ChaseNPC has just planned one,
          // Navigate finds the waypoint flag set and keeps it; otherwise Navigate picks a waypoint
          // of its own.
          if (target->dist > personTrackDistance) Navigate();
        }
      } else {
        // The search has a side effect: a hit writes npcTarget, which ChaseCriminal then pursues.
        // Types that don't seek justice skip the search altogether.
        const bool criminals = justice && GetCriminalsInRange();
        if (NPCType == zvNPCFrogType::PROTESTER) {
          if (GetJokeInRange())
            ChasePlovik();
          else
            Navigate();
        } else if (criminals) {
          ChaseCriminal();
        } else {
          Navigate();
        }
      }
    }
    lastCheck = Clock::Now();
  }
  lastForward = Owner()->Forward();
  if (isShot && Clock::Now() - lastShotTime > 1) {
    if (animator) animator->SetInt("Shot", 0);
    isShot = false;
    if (avatarCapsule) {
      avatarCapsule->SetHeight(capsuleHeight);
      // Half the height as centre keeps the capsule's base at the object's origin: a height of 2
      // puts the centre at 1.
      Vec3 center = avatarCapsule->Center();
      center.y = capsuleHeight / 2;
      avatarCapsule->SetCenter(center);
    }
  }
  UpdateMovementTarget();
  return true;
}

// Navigation.

void zvNPCLightController::Navigate() {
  isFollowingPlayer = false;
  isFleeingPlayer = false;
  if (!isPathFinding || !npcPathfinder) return;
  bool standStill = false;
  if (hasWaypointTarget) {
    hasTarget(true);
    isMoving(true);
    if (npcPathfinder->IsValid()) {
      if (npcPathfinder->HasReachedDestination()) LogInfo("REQUEST REACH DESTINATION ");
      return;
    }
    SetNewOffset();
    hasWaypointTarget = false;
    if (isFreeRoaming) return;
    standStill = true;
  }
  if (!standStill) {
    Ref<SceneObject> spot;
    if (territory) spot = isFreeRoaming ? territory->GetRandomTarget() : territory->GetRandomStandingPosition();
    if (spot) {
      wayPointTarget = spot;
      npcPathfinder->SetNewTarget(spot->Position());
      hasWaypointTarget = true;
      return;
    }
    hasWaypointTarget = false;
  }
  SetStill();
  standTime = _chance.Range(10.0f, 15.0f);
}

void zvNPCLightController::HoldStill() {
  hasWaypointTarget = false;
  SetStill();
  standTime = _chance.Range(10.0f, 15.0f);
}

void zvNPCLightController::StopMovement() {
  runSpeed = 0;
  turnSpeed = 0;
  isMoving(false);
}

// Picks a random point 0.1 to 1.9 from the path so that NPCs sharing a waypoint spread out. The
// reach distance stays greater than the offset: 1.9 gives 2.09, while 1.0 gives the floor of 1.5.
void zvNPCLightController::SetNewOffset() {
  const float r = _chance.Range(0.1f, 1.9f);
  targetOffset = AngleAxis(_chance.Range(0.0f, 360.0f), kUp) * Vec3(r, 0, 0);
  minReachDist = std::max(1.1f * r, 1.5f);
  if (npcPathfinder) npcPathfinder->minDist = minReachDist;
}

// Works in layers: the path point is set first, then a tracked player or NPC may replace it.
// Actions and flights steer by themselves, so nothing is touched while one is active.
void zvNPCLightController::UpdateMovementTarget() {
  if (isRunningAway || (currentFrogAction && currentFrogAction->isActive)) return;
  const Vec3 here = Owner()->Position();
  if (hasTarget() && npcPathfinder) {
    const Vec3 next = npcPathfinder->GetNextPosition(here);
    movementTarget = next + targetOffset * npcPathfinder->GetJourneyFactor();
  }
  if ((isFollowingPlayer || isFleeingPlayer) && trackFrog) {
    if (trackFrog->GetMovementState() == zvFrogMovementState::DONEFOR) {
      hasTarget(false);
      lastFollow = Clock::Now();
      isFollowingPlayer = false;
      isFleeingPlayer = false;
      Shout();
      return;
    }
    hasTarget(true);
    const Vec3 frog = trackFrog->GetLocation();
    const float d = Distance(here, frog);
    // Heads straight for or away from the frog when it is within 10, or when the path point lies
    // over 5 farther off than the frog. With the frog at 20, a path point at 26 is dropped and one
    // at 24 is kept.
    if (d < 10 || Distance(movementTarget, here) > d + 5) {
      if (isFollowingPlayer) {
        movementTarget = frog;
      } else {
        // Height is ignored, and if both stand on the same spot the direction is zero, so the
        // target becomes the NPC's own position.
        const Vec3 away = NormalisedOrZero(Flat(here - frog));
        movementTarget = here + away * 10.0f;
      }
      return;
    }
  }
  if (trackingNPC && npcTarget) {
    if (npcTarget->IsRagdoll() || npcTarget->GetHealth() < 1) {
      hasTarget(false);
      return;
    }
    hasTarget(true);
    const Vec3 there = npcTarget->GetLocation();
    // The path point is kept only while it is at least 3 closer than the quarry. With the quarry
    // at 12, a path point at 8 stays, but one at 10 gives way to a straight run.
    if (Distance(movementTarget, here) > Distance(here, there) - 3) movementTarget = there;
  }
}

// Distance decides the method. With ranges of 10 and 60, a quarry at 8 is run at directly and one
// at 40 gets a planned path. One at 70 is merely marked as tracked, which UpdateMovementTarget
// then acts on.
void zvNPCLightController::ChaseNPC(const Ref<zvNPCLightController>& npc) {
  if (!npc) return;
  npcTarget = npc;
  trackingNPC = true;
  const float d = Distance(Owner()->Position(), npc->GetLocation());
  if (d < personTrackDistance) {
    hasTarget(true);
    isMoving(true);
    trackingNPC = true;
    hasWaypointTarget = false;
    return;
  }
  if (isPathFinding && npcPathfinder && d < personSeekDistance) {
    npcPathfinder->SetNewTarget(npc->GetLocation());
    SetNewOffset();
    if (npcPathfinder->CheckValidPath()) {
      isMoving(true);
      hasTarget(true);
      hasWaypointTarget = true;
      // Tracking goes off once a path is valid, or UpdateMovementTarget could trade the route for
      // a straight line. If the path fails, tracking stays on as the fallback.
      trackingNPC = false;
    }
  }
}

bool zvNPCLightController::ChaseCriminal() {
  // Cleared first, so a quarry that is already a ragdoll leaves no tracking behind.
  trackingNPC = false;
  if (npcTarget && !npcTarget->IsRagdoll()) ChaseNPC(npcTarget);
  return hasCriminalTarget;
}

bool zvNPCLightController::ChasePlovik() { return ChaseCriminal(); }

namespace {

// Takes the first standing candidate within personSeekDistance, in list order, not the nearest. On
// failure npcTarget keeps its earlier value, so callers must check the result before using it.
bool FirstInRange(zvNPCLightController& self, const List<Ref<zvNPCLightController>>& candidates) {
  const Vec3 here = self.Owner()->Position();
  for (const auto& npc : candidates) {
    if (!npc || npc->IsRagdoll()) continue;
    if (Distance(npc->GetLocation(), here) < self.personSeekDistance) {
      self.npcTarget = npc;
      return true;
    }
  }
  return false;
}

}  // namespace

bool zvNPCLightController::GetCriminalsInRange() {
  if (!zvNPCLightManager::HasInstance()) return false;
  return FirstInRange(*this, zvNPCLightManager::GetInstance()->GetWantedInTerritory());
}

bool zvNPCLightController::GetJokeInRange() {
  if (!zvNPCLightManager::HasInstance()) return false;
  return FirstInRange(*this, zvNPCLightManager::GetInstance()->GetJOKEInTerritory());
}

bool zvNPCLightController::GetPlovikInRange() {
  if (!zvNPCLightManager::HasInstance()) return false;
  return FirstInRange(*this, zvNPCLightManager::GetInstance()->GetVIPInTerritory());
}

// Gathers fallen and standing NPCs that are not zombies, leaving itself out. Returns nothing when
// there is no manager or no candidate nearer than 10000.
std::optional<zvFrogTrackElement> zvNPCLightController::GetAnyFrogTarget() {
  if (!zvNPCLightManager::HasInstance()) return std::nullopt;
  const auto manager = zvNPCLightManager::GetInstance();
  List<zvFrogTrackElement> candidates;
  for (const auto& ragdoll : manager->GetActiveNPCRagdolls()) {
    if (!ragdoll || ragdoll->health <= 0 || ragdoll->isInSharksMouth || !ragdoll->rootLimb) continue;
    const auto master = ragdoll->GetMaster();
    if (!master || master->NPCType == zvNPCFrogType::ZOMBIE || master.Get() == this) continue;
    // The location is the limb, which moves with the ragdoll, while frogTarget is the master's
    // object, from which NPCLateUpdate fetches the controller to chase.
    candidates.Add({ragdoll->rootLimb->Owner(), true, master->Owner(), 0});
  }
  for (const auto& npc : manager->GetActiveNPCs()) {
    if (!npc || npc->npcId == npcId || npc->NPCType == zvNPCFrogType::ZOMBIE) continue;
    candidates.Add({npc->GetFTransform(), true, npc->Owner(), 0});
  }
  const Vec3 here = GetLocation();
  float nearest = 10000;
  List<zvFrogTrackElement> found;
  for (auto& candidate : candidates) {
    if (!candidate.location) continue;
    candidate.dist = Distance(candidate.location->Position(), here);
    // A candidate enters the list only if it beats all before it: distances of 30, 50 and 12 add
    // just 30 and 12.
    if (candidate.dist < nearest) {
      nearest = candidate.dist;
      found.Add(candidate);
    }
  }
  found.Sort();
  if (found.IsEmpty()) return std::nullopt;
  return found.First();
}

void zvNPCLightController::FollowPlayer(const Ref<zvFrogPlayer>& frog) {
  // The time restarts only for a different frog, so repeated calls keep the moment this pursuit
  // began.
  if (trackFrog != frog) followFrogTime = Clock::Now();
  trackFrog = frog;
  isFollowingPlayer = true;
  hasTarget(true);
  isMoving(true);
}

void zvNPCLightController::FleePlayer(const Ref<zvFrogPlayer>& frog) {
  if (trackFrog != frog) fleeFrogTime = Clock::Now();
  trackFrog = frog;
  isFleeingPlayer = true;
  hasTarget(true);
  isMoving(true);
}

// Chooses whom to track and plans a path, but does so only if following is already under way; it
// never sets isFollowingPlayer to true. A null frog ends the following.
void zvNPCLightController::ForceFollowPlayer(const Ref<zvFrogPlayer>& frog) {
  if (!frog) {
    isFollowingPlayer = false;
    return;
  }
  const Vec3 here = Owner()->Position();
  if (!trackFrog)
    trackFrog = frog;
  else if (trackFrog != frog && frog->DistanceToPosition(here) + 5 < trackFrog->DistanceToPosition(here))
    trackFrog = frog;
  if (isFollowingPlayer && isPathFinding && npcPathfinder) {
    hasWaypointTarget = true;
    npcPathfinder->SetNewTarget(trackFrog->GetLocation());
    SetNewOffset();
    if (npcPathfinder->CheckValidPath()) {
      isMoving(true);
      hasTarget(true);
    } else {
      hasWaypointTarget = false;
    }
  }
}

void zvNPCLightController::FollowPlayer(const List<Ref<zvFrogPlayer>>* frogs) {
  if (!frogs || frogs->IsEmpty()) {
    isFollowingPlayer = false;
    return;
  }
  ForceFollowPlayer(frogs->First());
}

void zvNPCLightController::FleePlayer(const List<Ref<zvFrogPlayer>>* frogs) {
  if (!frogs || frogs->IsEmpty()) {
    isFleeingPlayer = false;
    return;
  }
  const Vec3 here = Owner()->Position();
  const auto& first = frogs->First();
  if (!trackFrog || (first && first->DistanceToPosition(here) + 5 < trackFrog->DistanceToPosition(here)))
    trackFrog = first;
  if (isFleeingPlayer && isPathFinding && npcPathfinder && trackFrog) {
    hasWaypointTarget = true;
    // Plans a short path to a point 4 units directly away from the frog, on the level.
    npcPathfinder->SetNewTarget(here + NormalisedOrZero(Flat(here - trackFrog->GetLocation())) * 4.0f);
    SetNewOffset();
    if (npcPathfinder->CheckValidPath()) {
      isMoving(true);
      hasTarget(true);
    } else {
      hasWaypointTarget = false;
    }
  }
}

void zvNPCLightController::CheckForMeat() {
  hasMeatTarget = false;
  meatRange = 150;
  const Vec3 here = Owner()->Position();
  // The first meat that qualifies ends the search, so list order decides, not distance.
  for (const auto& meat : World::Get().FindAllByTag("Meat")) {
    if (hasMeatTarget) break;
    if (!meat) continue;
    const float squared = LengthSquared(meat->Position() - here);
    // Compares squared distances to avoid a square root; 22500 is 150 squared, matching meatRange.
    if (squared >= 22500) continue;
    meatTransform = meat;
    if (npcPathfinder) npcPathfinder->SetNewTarget(meat->Position());
    if (npcPathfinder && npcPathfinder->CheckValidPath()) {
      SetNewOffset();
      hasTarget(true);
      hasMeatTarget = true;
      isMoving(true);
    } else if (squared < 6750.0005f) {
      hasTarget(true);
      hasMeatTarget = true;
      isMoving(true);
    }
  }
}

// Fear events.

void zvNPCLightController::NewEvent(const zvNPCEvent& event) {
  auto action = std::make_shared<zvFrogNPCAction>();
  action->timeLimit = event.timeLimit;
  action->startTime = event.timeStamp;
  action->radius = event.exitdistance;
  action->target = event.target;
  // An event's target object takes precedence over its recorded position, and its place is read
  // once, at this moment.
  action->position = event.target ? event.target->Position() : event.pos;
  action->source = event.eventSource;
  action->minRadius = 1;
  const auto organizer = Organizer();
  const bool fearsGuns = organizer->GetFearGuns(NPCType);
  const bool justice = organizer->GetSeekJustice(NPCType);
  const bool police = NPCType == zvNPCFrogType::POLICE;
  std::optional<zvFrogActionType> chosen;
  switch (event.eventSource) {
    case zvNPCEventSource::GUN:
      // Seeking justice outranks fear: a type with both traits chases.
      if (justice || fearsGuns) chosen = justice ? zvFrogActionType::CHASE : zvFrogActionType::FLEE;
      break;
    case zvNPCEventSource::GUNFIRE:
    case zvNPCEventSource::EXPLOSION:
      if (police || fearsGuns) chosen = police ? zvFrogActionType::CHASE : zvFrogActionType::FLEE;
      break;
    case zvNPCEventSource::GUNIMPACT:
      if (fearsGuns) chosen = zvFrogActionType::FLEE;
      break;
    case zvNPCEventSource::MUSIC:
      // Someone already dancing only has the dance time renewed, so continuing music does not
      // start a new action each time.
      if (isDancing)
        danceTime = Clock::Now();
      else if (NPCType != zvNPCFrogType::BUSINESS && !police && NPCType != zvNPCFrogType::ZOMBIE)
        chosen = zvFrogActionType::STAND;
      break;
    case zvNPCEventSource::TARGET: chosen = zvFrogActionType::CHASE; break;
  }
  if (!chosen) return;
  action->actionType = *chosen;
  StartFrogAction(action);
}

void zvNPCLightController::StartFrogAction(const std::shared_ptr<zvFrogNPCAction>& action) {
  if (!action) return;
  if (currentFrogAction && currentFrogAction->isActive) {
    // A running action gives way to a flight, or if it is itself a STAND. A chase is therefore
    // broken off by FLEE but not by another CHASE, and a second FLEE restarts the first.
    const bool replaces =
        action->actionType == zvFrogActionType::FLEE || currentFrogAction->actionType == zvFrogActionType::STAND;
    if (!replaces) return;
  }
  InitCurrentFrogAction(action);
}

void zvNPCLightController::InitCurrentFrogAction(const std::shared_ptr<zvFrogNPCAction>& action) {
  currentFrogAction = action;
  action->isActive = true;
  switch (action->actionType) {
    case zvFrogActionType::CHASE:
      if (NPCType == zvNPCFrogType::ZOMBIE) GoZombie();
      SetMoving();
      break;
    case zvFrogActionType::FLEE:
      SetMoving();
      RunAway();
      break;
    case zvFrogActionType::STAND: {
      const int dance = Organizer()->GetRndDanceAnimationId(NPCType);
      SetStill();
      if (action->source == zvNPCEventSource::MUSIC) DanceFrog();
      // Written after SetStill and DanceFrog so that the drawn animation has the last word. An id
      // of 0 leaves the style as it is.
      if (dance != 0) standStyle = dance;
      break;
    }
  }
}

// Hits.

void zvNPCLightController::ShockWave() {
  if (!isRagdoll) Collapse();
}

void zvNPCLightController::HitByBullet(const zvBulletMessage& message) {
  if (NPCType != zvNPCFrogType::ANT) return;
  // Health stops at zero. An ant with 5 hit for 3 keeps 2, and Collapse merely halts it; a second
  // such hit brings it to 0 and it falls.
  health = std::max(health - static_cast<int>(message.killPower), 0);
  Collapse();
}

void zvNPCLightController::HitByNerf() {
  if (NPCType == zvNPCFrogType::ANT) {
    // Health must be zero first, because Collapse refuses to fell an ant that has any left.
    health = 0;
    Collapse();
    return;
  }
  if (isShot) return;
  if (animator) animator->SetInt("Shot", 1);
  isShot = true;
}

void zvNPCLightController::CollisionBegan(const Collision& collision) {
  // Besides skipping distant NPCs, this guarantees at least one contact for the First() call
  // below.
  if (destroyed || collision.contacts.IsEmpty() || !playerInRange) return;
  const Ref<RigidBody> other = collision.body;
  const Vec3 v = collision.relativeVelocity;
  if (!other) {
    // A normal with little upward part means a wall, not a floor. Walking into one faster than 1.5
    // gives up the waypoint, so Navigate looks for another.
    if (Length(v) > 1.5f && collision.contacts.First().normal.y < 0.2f) hasWaypointTarget = false;
    return;
  }
  if (zvLimbDetection::IsPlayerBody(other)) {
    const auto frog = zvLimbDetection::GetFrogPlayer(other);
    if (!frog) return;
    // Applies to a player who is on their feet and slow. The reaction number picks who falls: 3
    // both, 2 the player, 1 the NPC. A faster or already limp player knocks over anything but an
    // ant.
    if (frog->GetMovementState() != zvFrogMovementState::RAGDOLL && frog->runSpeed <= 1.2f) {
      switch (Organizer()->GetReactionToPlayer(NPCType)) {
        case 3:
          frog->GoLimp(false);
          Collapse();
          break;
        case 2:
          frog->GoLimp(false);
          if (NPCType == zvNPCFrogType::ZOMBIE || NPCType == zvNPCFrogType::ANT) FollowPlayer(frog);
          break;
        case 1: Collapse(); break;
        default: break;
      }
    } else if (NPCType != zvNPCFrogType::ANT) {
      Collapse();
    }
    return;
  }
  if (const auto npc = other->Owner()->Get<zvNPCLightController>()) {
    const zvNPCFrogType them = npc->NPCType;
    if (NPCType == zvNPCFrogType::ANT && them != zvNPCFrogType::ANT) Collapse();
    if (NPCType == zvNPCFrogType::ZOMBIE && them != zvNPCFrogType::ZOMBIE) Collapse();
    switch (them) {
      case zvNPCFrogType::POLICE:
      case zvNPCFrogType::ROBBER:
        if (NPCType != zvNPCFrogType::POLICE) Collapse();
        return;
      case zvNPCFrogType::ZOMBIE:
        if (NPCType != zvNPCFrogType::ZOMBIE) {
          // Conversion precedes the fall so that Collapse builds the zombie's ragdoll and
          // ExitNPCRagdoll later raises the NPC as a zombie.
          ConvertType(zvNPCFrogType::ZOMBIE, -1);
          Collapse();
          // The biter falls at the touch of a non-zombie. Told first, the bitten one is a zombie already when the
          // biter is told of the same touch, so it fells the biter itself: both fall, whichever hears first.
          if (!npc->IsRagdoll()) npc->Collapse();
        }
        return;
      case zvNPCFrogType::ANT:
        if (NPCType != zvNPCFrogType::ANT) Collapse();
        return;
      default: break;
    }
  }
  if (other->Owner()->Get<zvSharkEvents>() || other->Owner()->Get<zvCarEvents>()) {
    Collapse();
    return;
  }
  // The last resort for any other body: speed alone decides, so a slowly rolling object leaves the
  // NPC standing.
  if (Length(other->Velocity()) > 7) Collapse();
}

// Into the ragdoll and out.

void zvNPCLightController::Collapse() {
  LogInfo("Attemp to make NPC Ragdoll ");
  if (NPCType == zvNPCFrogType::ANT) {
    if (health > 0) {
      desiredSpeed = 0;
      return;
    }
    const int before = zvSaveDataManager::GetInteger(zvSaveDataManager::SCP, "antsKilled");
    zvSaveDataManager::AddValueInteger(1, zvSaveDataManager::SCP, "antsKilled");
    zvSaveDataManager::AddValueInteger(5, zvSaveDataManager::SCP, "SCPPoints");
    // For whole counts this holds only when before is 49, so the accessory is unlocked once, on
    // the fiftieth kill.
    if (before <= 49 && before + 1 > 49) zvTrophyManager::UnlockAndNotifyAccessory("antheaddead", "");
  }
  if (!animator || isRagdoll) return;
  if (customizer && customizer->GetAccessoriesManager()) customizer->GetAccessoriesManager()->DropAccessories();
  if (ragdollPrefab) {
    const auto made = Instantiate(ragdollPrefab, Owner()->Position(), Owner()->Rotation());
    if (const auto ragdoll = made ? made->Get<zvDummyFrog>() : nullptr) {
      // Automatic activation is turned off because health, costume and master have to be in place
      // before ManualActivation below.
      ragdoll->autoActivate = false;
      ragdoll->health = static_cast<float>(health);
      if (customizer) customizer->SetCostumeToRagdoll(*ragdoll);
      ragdoll->SetMaster(this);
      List<Ref<SceneObject>> limbs;
      // Collects the owner and its whole subtree, each parent ahead of its children. A
      // std::function is used so that the lambda can call itself.
      std::function<void(const Ref<SceneObject>&)> gather = [&](const Ref<SceneObject>& object) {
        limbs.Add(object);
        for (const auto& child : object->Children()) gather(child);
      };
      gather(Owner());
      ragdoll->ManualActivation(limbs, -1);
      dummyFrog = ragdoll;
      if (territory) territory->AddNPCRagdoll(ragdoll);
    }
  }
  EnterNPCRagdoll();
}

// An ant is destroyed outright. Other types stay alive but hidden, without collisions and
// kinematic, so that ExitNPCRagdoll can bring the same NPC back.
void zvNPCLightController::EnterNPCRagdoll() {
  if (NPCType == zvNPCFrogType::ANT) {
    if (body) {
      body->SetDetectCollisions(false);
      body->SetKinematic(true);
    }
    SetPhysicsMode(true);
    DestroyNPC();
    return;
  }
  isRagdoll = true;
  SetPhysicsMode(true);
  if (animator) animator->SetMachine(nullptr);
  if (customizer) customizer->HideFrog();
  if (body) {
    body->SetDetectCollisions(false);
    body->SetKinematic(true);
  }
}

// Tries to stand the NPC up where its ragdoll lies. Under water, without a root limb or without
// ground close by, it returns false and the NPC stays a ragdoll.
bool zvNPCLightController::ExitNPCRagdoll(const Ref<SceneObject>& rootLimb, const Vec3& headToTail) {
  groundNormal = kUp;
  if (GetLocation().y < baseWaterLevel || !rootLimb) {
    onGround = false;
    return false;
  }
  const float radius = avatarCapsule ? avatarCapsule->Radius() * 0.8f : 0.25f;
  const auto hit =
      CastSphere(rootLimb->Position() + kUp, radius, -kUp, 20, standLayerMask, QueryTriggers::Ignore, {body, Owner()});
  if (!hit || hit->distance > 2) {
    onGround = false;
    return false;
  }
  groundNormal = hit->normal;
  onGround = true;
  isRagdoll = false;
  // Raised a little along the ground normal so that the body does not start inside the surface, on
  // slopes as well.
  const Vec3 place = hit->point + 0.3f * hit->normal;
  playerInRange = zvCameraManager::IsCameraInRange(place, playerDetailRange);
  // Collisions return before the body stops being kinematic, so it is never subject to gravity
  // without being able to rest on the ground.
  if (body) body->SetDetectCollisions(true);
  SetPhysicsMode(false);
  if (animator) SetAnimatorMachine(animationController);
  if (body) body->SetKinematic(false);
  // The sign tells which way the root limb faces. Below zero it points downwards, which selects
  // stand-up 2 and reverses the heading further down; otherwise stand-up 1 keeps the heading.
  const float up = rootLimb->Forward().y;
  lastFallen = true;
  fallen = false;
  reviveTime = Clock::Now();
  UpdateAnimationSettings();
  if (animator) {
    animator->SetBool("fallen", true);
    animator->SetFloat("standup", up < 0 ? 2 : 1);
  }
  if (territory) territory->SetNPCActive(this);
  if (customizer) customizer->ShowFrog();
  AttachQueuedAccessory();
  Vec3 heading = NormalisedOrZero(Flat(headToTail));
  if (up < 0) heading = -heading;
  // If the ragdoll hangs straight up and down, the flattened heading is zero and no look direction
  // exists, so the identity rotation is used.
  const Quat facing = Length(heading) > 0 ? LookRotation(heading, kUp) : kIdentity;
  Owner()->SetPosition(place);
  Owner()->SetRotation(facing);
  if (NPCType == zvNPCFrogType::ZOMBIE) GoZombie();
  return true;
}

void zvNPCLightController::AttachQueuedAccessory() {
  if (queuedAccessory.empty()) return;
  if (customizer) zvCostumeManager::SetNPCAccessory(queuedAccessory, customizer->GetAccessoriesManager());
  // Emptied once handled, so the same accessory is not attached again at the next recovery.
  queuedAccessory.clear();
}

void zvNPCLightController::ConvertType(zvNPCFrogType type, int costumeIndex) {
  // Converting to the present type does nothing, except for SUPERFAN, which may be given a new
  // costume this way.
  if (type == NPCType && type != zvNPCFrogType::SUPERFAN) return;
  NPCType = type;
  if (customizer) {
    customizer->SetCostume(type, costumeIndex < 0 ? zvNPCLightCustomizer::kRandomSkin : costumeIndex);
    // An NPC converted while lying down must change its ragdoll too, as that is the body on view.
    if (dummyFrog && customizer->skin) {
      dummyFrog->ActivateMaterial();
      customizer->SetCostumeToRagdoll(*dummyFrog);
    }
    if (isRagdoll) customizer->HideFrog();
  }
  const auto organizer = Organizer();
  if (const auto puff = organizer->GetChangePlacesPrefab(type)) {
    if (const auto place = GetFTransform()) {
      // The effect appears 0.5 above a ragdoll's limb but 1.5 above a standing NPC's origin,
      // nearer the middle of the upright body.
      const auto made = Instantiate(puff, place->Position() + kUp * (isRagdoll ? 0.5f : 1.5f), kIdentity);
      if (made) made->SetName(made->Name() + "swap");
    }
  }
  // The next Collapse instantiates this prefab, so it has to follow the new type.
  ragdollPrefab = organizer->GetRagdollPrefab(type);
}

}  // namespace game
