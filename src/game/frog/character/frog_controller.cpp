/*
 * Drives a frog's main body through each physics step, both walking and limp. UpdateState (from
 * input) or UpdateNPC (from a chase target) turns the body, probes the ground, settles jumps and
 * falls and fills animState for the animation; PhysicsStep then turns the animation's root motion
 * into velocity and resizes the capsule. Much of the rest is a handover to the ragdoll: hard
 * landings, steep ground, water, knocks and jumps pass through ConvertEnergyToRagdoll, after which
 * the main body is kinematic and follows the ragdoll's target. While IKOverride is set the frog is
 * pinned to lockTarget and the walking code is skipped. Init has to find the frog data first,
 * since the animation and ragdoll references come from it.
 */
#include "game/frog/character/frog_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "engine/object/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/sound/frog_sound_player.h"
#include "game/environment/water/water_manager.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_scan.h"
#include "game/frog/player/frog_system.h"
#include "game/frog/ragdoll/hand_scanner.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/mechanics/physics/buoyancy.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/props/carried/frog_carried_item.h"

namespace game {

namespace {

constexpr float kSkinRate = 5;               ///< Per second; the capsule grows back while walking.
constexpr float kRagdollSkinRate = 20;       ///< Per second; the capsule shrinks while limp.
constexpr float kRagdollCapsuleSize = 0.2f;  ///< Metres.
constexpr float kRagdollCentreHeight = 0.1f;
constexpr float kRagdollBumperScale = 0.1f;
constexpr float kScalingFraction = 0.95f;  ///< Below this share of its height the capsule counts as scaling.
constexpr float kVoidDepth = 1000;         ///< Metres below the body where the ground of the void lies.
constexpr float kSlowForward = 0.2f;       ///< Below it the bumper and interaction update their bodies.
constexpr float kForwardSmoothing = 5;     ///< Per second.
constexpr float kJumpTurnAcceleration = 10;
constexpr float kJumpGroundPause = 0.1f;  ///< Seconds without ground checks after a jump.
constexpr float kWallPush = 1.2f;
constexpr float kJumpForceScale = 150;
constexpr float kJumpStrengthScale = 0.015f;
constexpr float kJumpPushSeconds = 0.13f;
constexpr float kStandAfterJump = 1;  ///< Seconds.
constexpr float kStandHeightShare = 0.6f;
constexpr float kStandRadiusShare = 0.5f;
constexpr float kStandLift = 0.2f;       ///< Metres above the ground point.
constexpr float kRestrictedSpeed = 7;    ///< Metres per second handed to the ragdoll by a restricted knock.
constexpr float kAirCapsuleBase = 0.3f;  ///< Metres the capsule shortens in the air, plus 0.7 of `forward`.
constexpr float kAirCapsuleForward = 0.7f;
constexpr float kAirCapsuleShortening = 1.5f;
constexpr float kPlayerProximity = 10;  ///< Metres.
constexpr float kKnockSeconds = 0.1f;

// Landing.
constexpr float kHardLandHorizontal = 10;  ///< Metres per second.
constexpr float kHardLandVertical = -3;
constexpr int kHardLandStyle = 2;
constexpr float kSidewaysLandAngle = 20;  ///< Degrees.
constexpr float kSidewaysLandSpeed = 5;   ///< Metres per second.
constexpr float kFallLandSpeed = -10;

// Collisions.
constexpr float kFrogRunKnock = 0.8f;
constexpr float kNPCHeavyMass = 25;  ///< Kilograms.
constexpr float kHeavyMass = 80;
constexpr float kHeavySpeed = 4;  ///< Metres per second.
constexpr float kWallAngle = 25;  ///< Degrees.
constexpr float kPlayerWallSpeed = 15;
constexpr float kNPCWallSpeed = 30;

// The tapering push that nothing starts.
constexpr float kJumpProcessSeconds = 0.25f;
constexpr float kJumpProcessHeld = 0.075f;
constexpr float kJumpProcessFloor = 0.3f;  ///< Share of the push left at the end.
constexpr float kJumpProcessTaper = 0.7f;

Vec3 Horizontal(const Vec3& v) { return {v.x, 0, v.z}; }

}  // namespace

ZV_DESCRIBE(AdvancedSettings, "") {
  ZV_FIELDS(stationaryTurnSpeedMlp, movingTurnSpeed, headLookResponseSpeed, jumpRepeatDelayTime, groundStickyEffect,
            platformFriction, maxVerticalVelocityOnGround, crouchCapsuleScaleMlp, velocityToGroundTangentWeight);
}

ZV_DESCRIBE(zvFrogControllerBase, "zvCharacter") {
  ZV_FIELDS(frogData, soundPlayer, forwardAcceleration, airSpeed, jumpPower, advancedSettings, doubleJumpMax,
            maxGroundAngleOffset, airborneThreshold, slopeStartAngle, slopeEndAngle, spherecastRadius, groundLayers,
            zeroFrictionMaterial, highFrictionMaterial, allowScaleCapsule);
  ZV_OPERATIONS(HitExplosion, HitFan, WarningPreparationShot, KillFrog);
}

// Without frog data this stops early and leaves the animation, ragdoll, bumper and capsule
// references as they were, which is why the other methods test them before use. The capsule's
// authored height and radius are recorded here, before ScaleCapsule changes them, because every
// later resize and the ground distance are measured against them.
void zvFrogControllerBase::Init() {
  myBody = Get<RigidBody>();
  goLimpTime = Clock::Now();
  standUpDelay = 0;
  if (!frogData) frogData = zvFrogData::ScanUpwardForFrogData(Owner());
  if (frogData) immediateJumpForce = frogData->scaleJumpForce;
  if (!frogData) return;
  isNPC = frogData->isNPC;
  if (const Ref<zvFrogSystem> system = frogData->frog) {
    characterAnimation = system->fAnimation;
    ragdollController = system->fRagdoll;
  }
  if (characterAnimation) grounder = characterAnimation->GetInChildren<GroundFitter>();
  bumper = GetInChildren<zvCharacterBumper>();
  characterInteraction = GetInChildren<zvCharacterInteraction>();
  soundPlayer = GetInChildren<zvFrogSoundPlayer>();
  handScanner = GetInChildren<zvFrogHandScanner>();
  startAirTime = Clock::Now();
  capsule = Get<CapsuleCollider>();
  if (capsule) {
    _capsuleHeight = capsule->Height();
    _capsuleCentre = capsule->Center();
    startCapsuleHeight = capsule->Height();
    startCapuleRadius = capsule->Radius();
  }
  ResetJumpStyle();
  if (characterAnimation) {
    characterAnimation->SetSoundPlayer(soundPlayer);
    characterAnimation->SetIdle();
  }
}

// Changes the flag on the animation alone; the controller's own isNPC, which the collision rules
// read, was taken from the frog data in Init and stays as it is.
void zvFrogControllerBase::SetAsPlayer() {
  if (!characterAnimation) return;
  characterAnimation->character = this;
  characterAnimation->isNPC = false;
}

void zvFrogControllerBase::SetAsNPC() {
  if (!characterAnimation) return;
  characterAnimation->character = this;
  characterAnimation->isNPC = true;
}

Ref<zvFrogData> zvFrogControllerBase::GetFrogData() {
  if (!frogData) frogData = zvFrogData::ScanUpwardForFrogData(Owner());
  return frogData;
}

bool zvFrogControllerBase::IsKilled() const { return frogData && frogData->HasBeenKilled(); }

// True implies that ragdollController is set, so code behind this test uses the pointer without
// checking it again.
bool zvFrogControllerBase::RagdollActive() const { return ragdollController && ragdollController->IsRagdoll(); }

// PhysicsStep switches collision detection back on for a walking frog, but returns early once
// IsKilled is true. The frog data therefore has to report the kill as well for the bodies to stay
// out of collisions.
void zvFrogControllerBase::KillFrog() {
  Owner()->SetTag("nopickup");
  DropHat();
  if (myBody) myBody->SetDetectCollisions(false);
  if (bumper) {
    if (const Ref<RigidBody> body = bumper->GetBody()) body->SetDetectCollisions(false);
  }
}

void zvFrogControllerBase::DropHat() {
  if (frogData) {
    if (const Ref<zvAccessoriesManager> accessories = frogData->GetAccessoriesManager()) accessories->DropAccessories();
  }
  if (characterInteraction) characterInteraction->DropAllObjects();
}

// Turns from the frog's flattened heading, so a lean in the body is kept rather than levelled. The
// direction should be horizontal: one with height in it would pitch the body too.
void zvFrogControllerBase::FaceForward(const Vec3& direction) {
  if (!myBody) return;
  const Vec3 facing = Normalized(ProjectOnPlane(Owner()->Forward(), kUp));
  myBody->SetRotation(FromToRotation(facing, direction) * myBody->Rotation());
}

void zvFrogControllerBase::ForceSpin(float degrees) {
  if (myBody) myBody->SetRotation(AngleAxis(degrees, Owner()->Up()) * myBody->Rotation());
}

void zvFrogControllerBase::ForceLocation(const Ref<SceneObject>& transform) {
  if (!transform || !myBody) return;
  myBody->SetPosition(transform->Position());
  myBody->SetRotation(transform->Rotation());
  if (characterAnimation) characterAnimation->Relocate(transform);
}

// Rotates the offset from the point and the body's own orientation by the same turn, so the frog
// keeps its distance and its facing relative to the point. A body 2 m away is still 2 m away after
// a quarter turn.
void zvFrogControllerBase::RigidbodyRotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  if (!myBody) return;
  const Quat turn = AngleAxis(degrees, axis);
  myBody->MovePosition(point + turn * (myBody->Position() - point));
  myBody->MoveRotation(turn * myBody->Rotation());
}

Vec3 zvFrogControllerBase::GetThrowVector() {
  const Ref<zvFollowCamera> camera = frogData ? frogData->GetFollowCamera() : nullptr;
  return camera ? camera->Owner()->Forward() : Owner()->Forward();
}

// Signed heading in degrees about the frog's own up axis; height in the direction is ignored.
// Straight ahead gives 0, local right 90, local left -90 and directly behind 180 in size.
float zvFrogControllerBase::GetAngleFromForward(const Vec3& direction) const {
  const Vec3 local = Owner()->DirectionToLocal(direction);
  return glm::degrees(std::atan2(local.x, local.z));
}

void zvFrogControllerBase::SetScale(float scale) {
  frogScale = scale;
  Owner()->SetLocalScale(Vec3(scale));
}

void zvFrogControllerBase::MoveToLayer(std::string_view layer) {
  const int number = LayerByName(layer);
  if (number < 0) return;
  if (myBody) myBody->Owner()->SetLayer(number);
  if (bumper) bumper->Owner()->SetLayer(number);
}

// A true status lets the two collide again, hence the negation below. Every collider of one is
// paired with every collider of the other, so 10 against 12 makes 120 pairs.
void zvFrogControllerBase::SetCollisionWithFrogStatus(const Ref<RigidBody>& body, bool status) {
  if (!body) return;
  const List<Ref<Collider>> own = GetAllInChildren<Collider>();
  const List<Ref<Collider>> others = body->Owner()->GetAllInChildren<Collider>();
  for (const Ref<Collider>& mine : own) {
    for (const Ref<Collider>& other : others) {
      // A pair with a disabled collider is skipped and keeps its earlier setting, so colliders
      // enabled later need another call.
      if (!other->AttachedBody() || !mine->IsEnabled() || !other->IsEnabled()) continue;
      IgnoreCollision(mine, other, !status);
    }
  }
}

// Knows the main body and the bumper's body; a limb of the ragdoll gets false.
bool zvFrogControllerBase::IsPartOfFrog(const Ref<RigidBody>& body) const {
  if (!body) return false;
  if (body == myBody) return true;
  return bumper && body == bumper->GetBody();
}

// From here PhysicsStep and the collision handling return early, and UpdateState puts the body
// back on the target in every step until ReleaseHold clears IKOverride.
void zvFrogControllerBase::LockFrogToTarget(const Ref<zvFrogPlacement>& placement) {
  IKOverride = true;
  LogInfo("lock");
  lockTarget = placement;
  if (placement && placement->disableAvatarCollision) NoPhysicsLayer();
}

void zvFrogControllerBase::ForceFrogToTarget(const Ref<zvFrogPlacement>& placement) {
  LockFrogToTarget(placement);
  if (!placement || !myBody) return;
  myBody->SetPosition(placement->Owner()->Position());
  myBody->SetRotation(placement->Owner()->Rotation());
  if (characterAnimation) characterAnimation->Relocate(placement->Owner());
  // Kinematic, so that gravity and knocks can't move the frog off its place, while others can
  // still collide with it.
  myBody->SetKinematic(true);
  myBody->SetDetectCollisions(true);
  if (bumper) bumper->Fix();
}

void zvFrogControllerBase::ReleaseHold(const ExitStyle& /*style*/) {
  IKOverride = false;
  if (ragdollController) ragdollController->UnlockIK();
  // Keeps the heading alone: a seat may have tilted the frog, and it has to be upright before the
  // body becomes dynamic again below.
  if (myBody) myBody->SetRotation(AngleAxis(ToEuler(myBody->Rotation()).y, kUp));
  if (bumper) bumper->Release();
  Avatar();
  if (myBody) {
    myBody->SetKinematic(false);
    myBody->SetDetectCollisions(true);
  }
}

// ReleaseHold leaves lockTarget set, so the target counts only together with IKOverride. With no
// hold in force the answer is false.
bool zvFrogControllerBase::CanForceExitHold() { return IKOverride && lockTarget ? lockTarget->CanForceExit() : false; }

void zvFrogControllerBase::MoveTo(const Ref<SceneObject>& transform) {
  if (transform && myBody) myBody->SetPosition(transform->Position());
}

void zvFrogControllerBase::EnterRagdoll() {
  if (characterInteraction) characterInteraction->EnterRagdoll();
  if (characterAnimation) characterAnimation->EnterRagdoll();
}

void zvFrogControllerBase::PreExitRagdoll() {
  if (characterInteraction) characterInteraction->PreExitRagdoll();
}

void zvFrogControllerBase::ExitRagdoll() {
  // Counts as grounded at once, so the next GroundCheck sees no change from air to ground.
  // Otherwise LandingCheck would run on standing up and could throw the frog straight back into
  // the ragdoll.
  onGround = true;
  if (characterInteraction) characterInteraction->ExitRagdoll();
  if (characterAnimation) characterAnimation->ExitRagdoll();
}

// Restarts the wait from now instead of adding to one already running; CanStand refuses until it
// has passed.
void zvFrogControllerBase::SetStandDelay(float seconds) {
  goLimpTime = Clock::Now();
  standUpDelay = seconds;
}

// World height of the capsule's underside, given that the body's origin lies at the underside of
// the standing capsule. Shortening moves the underside up by half the loss: a capsule of 2 m
// shrunk to 1 m about the same centre ends 0.5 m above the body's position. A shift of the centre
// is added on top.
float zvFrogControllerBase::GetBottomY() const {
  // A capsule asked to be shorter than its width is a ball: its bottom is the ball's.
  const float height = capsule ? std::max(capsule->Height(), 2 * capsule->Radius()) : startCapsuleHeight;
  const float centre = capsule ? capsule->Center().y : kStandingCentreHeight;
  const float bodyHeight = myBody ? myBody->Position().y : Owner()->Position().y;
  return bodyHeight + (startCapsuleHeight - height) * 0.5f + (centre - kStandingCentreHeight);
}

Vec3 zvFrogControllerBase::BaseLoc() const {
  Vec3 location = myBody ? myBody->Position() : Owner()->Position();
  location.y = GetBottomY();
  return location;
}

void zvFrogControllerBase::CastForGround() {
  // Starts one threshold above the underside, so that a capsule resting on the ground or sunk
  // slightly into it still finds the surface below the start of the cast.
  const Vec3 origin = BaseLoc() + kUp * airborneThreshold;
  hit = CastSphere(origin, spherecastRadius, -kUp, 4 * airborneThreshold, groundLayers, QueryTriggers::Ignore,
                   {.body = myBody});
  const Ref<RigidBody> carried = characterInteraction ? characterInteraction->GetCarriedObject() : nullptr;
  // The thing the frog carries is no ground; otherwise a frog holding something beneath itself
  // could stand on it in mid-air. Both this case and a miss give an upright normal and a
  // groundDistance of 1000, so hit may only be read after aboveVoid or the distance has been
  // tested.
  aboveVoid = !hit || (carried && hit->body == carried);
  normal = aboveVoid ? kUp : hit->faceNormal;  // A ledge's edge is no slope.
  const float groundHeight = aboveVoid ? BaseLoc().y - kVoidDepth : hit->point.y;
  groundDistance = GetBottomY() - groundHeight;
}

// Refreshes the ground probe, then derives onGround, the platform's velocity and the air times
// from it. Ground that is too steep ends the check early, with onGround and the other results left
// from the step before.
void zvFrogControllerBase::GroundCheck() {
  CastForGround();
  if (Angle(normal, kUp) > maxGroundAngleOffset) {
    ConvertEnergyToRagdoll(true);
    return;
  }
  const bool wasGrounded = onGround;
  Vec3 target = kZero;
  // For a moment after a jump onGround keeps its old value, because the frog is still within reach
  // of the ground it left and would be counted as landed again.
  if (Clock::Now() > jumpEndTime) {
    onGround = groundDistance < airborneThreshold * frogScale;
    if (onGround && !aboveVoid && hit->body) target = hit->body->PointVelocity(hit->point);
    if (wasGrounded && !onGround) startAirTime = Clock::Now();
  }
  // Eases towards the speed of the ground at the point of contact, so that stepping on or off a
  // moving platform doesn't jerk. In the air the target is zero and the carried speed fades out.
  platformVelocity = LerpUnclamped(platformVelocity, target, Clamp01(Clock::kStep * advancedSettings.platformFriction));
  if (!wasGrounded && onGround) LandingCheck();
  if (!onGround) lastAirTime = Clock::Now();
}

// Runs on the step that turns air into ground. Going 12 m/s across and 4 m/s down selects the hard
// style but stays on its feet if facing the way it travels; the same landing more than 20 degrees
// off the heading goes limp, as does any fall faster than 10 m/s.
void zvFrogControllerBase::LandingCheck() {
  airJumps = 0;
  const Vec3 velocity = GetPhysicalVelocity();
  const Vec3 horizontal = Horizontal(velocity);
  const float speed = Length(horizontal);
  const int style = speed > kHardLandHorizontal && velocity.y < kHardLandVertical ? kHardLandStyle : 0;
  if (characterAnimation) characterAnimation->SetLandStyle(style);
  const bool sideways =
      Angle(horizontal, Horizontal(Owner()->Forward())) > kSidewaysLandAngle && speed > kSidewaysLandSpeed;
  if (sideways || velocity.y < kFallLandSpeed) ConvertEnergyToRagdoll(true);
}

// More than a question: when the answer is yes, the capsule has been shrunk, the body lifted above
// the ground and onGround set. Call it when the frog is really about to stand up.
bool zvFrogControllerBase::CanStand() {
  const float now = Clock::Now();
  if (now < goLimpTime + standUpDelay) return false;
  if (IsKilled() || (frogData && frogData->GetMovementState() == zvFrogMovementState::DONEFOR)) return false;
  if (now < lastJumpStraightToRagDollTime + kStandAfterJump) return false;
  CastForGround();
  if (Angle(normal, kUp) > maxGroundAngleOffset || !(groundDistance < airborneThreshold * frogScale)) return false;
  if (capsule) {
    // Rises with a small capsule so that it doesn't start inside nearby geometry; ScaleCapsule
    // grows it back to full size over the following grounded steps.
    capsule->SetHeight(startCapsuleHeight * kStandHeightShare);
    capsule->SetRadius(startCapuleRadius * kStandRadiusShare);
    capsule->SetCenter({capsule->Center().x, kStandingCentreHeight, capsule->Center().z});
    scaleOffset = startCapsuleHeight - capsule->Height();
  }
  if (myBody) {
    const Vec3 position = myBody->Position();
    // Reading hit is sound here because the distance test above has already turned away the void,
    // where there may be no hit.
    myBody->SetPosition({position.x, hit->point.y + kStandLift, position.z});
  }
  onGround = true;
  return true;
}

// Does nothing for a frog that is already limp, so repeated calls in one step don't restart the
// ragdoll. With restrict set, 12 m/s is handed on as 7 m/s in the same direction.
void zvFrogControllerBase::ConvertEnergyToRagdoll(bool restrict) {
  if (!ragdollController || RagdollActive()) return;
  // Read before the switch, since the main body's own motion ends once the frog is limp. The
  // ragdoll is asked again afterwards because it may not have gone limp, and then it gets no
  // velocity.
  Vec3 velocity = GetPhysicalVelocity();
  if (restrict) velocity = ClampLength(velocity, kRestrictedSpeed);
  ragdollController->EnterRagdoll();
  if (RagdollActive()) ragdollController->SetVelocity(velocity);
}

// Knocks are refused while the capsule is resizing, which keeps a frog that has just stood up from
// being felled again at once. A jump passes forceit to get past that.
void zvFrogControllerBase::TransferForceToRagdoll(float strength, float seconds, const Vec3& direction, bool forceit) {
  if ((isScaling && !forceit) || !ragdollController || RagdollActive()) return;
  ConvertEnergyToRagdoll(true);
  ragdollController->StartAddingForce(strength, seconds, direction);
}

// A jump is a short push on the ragdoll, not a velocity on the main body. Straight up with
// jumpPower 4 the force is 600, and 600 * 0.015 makes a strength of 9, times immediateJumpForce.
// The time stored at the end makes CanStand refuse for the next second.
void zvFrogControllerBase::StartJump() {
  turnAcceleration = kJumpTurnAcceleration;
  jumpEndTime = Clock::Now() + kJumpGroundPause;
  Vec3 direction = kUp;
  // Adds a push away from the wall, so isOnWall must be settled before the call. With a level wall
  // normal the direction is about 1.56 long, which makes the jump that much stronger and sends it
  // off at about 40 degrees above the horizontal.
  if (isOnWall && ragdollController) direction += ragdollController->wallNormal * kWallPush;
  accumulatedJumpForce = 0;
  jumpStraightToRagdoll = true;
  const Vec3 force = direction * jumpPower * kJumpForceScale;
  const float length = Length(force);
  TransferForceToRagdoll(length * kJumpStrengthScale * immediateJumpForce, kJumpPushSeconds, Normalized(force), true);
  lastJumpStraightToRagDollTime = Clock::Now();
}

// The push starts at full strength, is at 65 percent after 0.125 s and nears 30 percent at the
// end. The last 0.075 s are given only while the jump is held. Body and tool box are tested on
// every round, as either may be gone after the wait.
Routine zvFrogControllerBase::JumpProcess(Ref<RigidBody> body, Vec3 force) {
  const Ref<zvPhysicsToolBox> toolBox = zvPhysicsToolBox::GetInstance();
  for (float counter = kJumpProcessSeconds; counter > 0 && body && toolBox;) {
    if (counter < kJumpProcessHeld && !isHoldingJump) break;
    const float step = toolBox->GetDeltaPhysics();
    const float mass = myBody ? myBody->Mass() : 1;
    body->AddForce(force * (kJumpProcessFloor + kJumpProcessTaper * counter / kJumpProcessSeconds) * step * mass);
    counter -= step;
    co_await AfterPhysicsStep();
  }
  ResetJumpStyle();
}

void zvFrogControllerBase::HitByBullet(int killPower) {
  LogInfo("bullet Impact");
  DropHat();
  ConvertEnergyToRagdoll(true);
  if (frogData) frogData->TakeHit(killPower);
}

// Spares a frog held in place or kinematic, which includes one already limp. The velocity is
// passed on without the cap, so a blast keeps its full speed.
void zvFrogControllerBase::HitExplosion() {
  if (IKOverride || (myBody && myBody->IsKinematic())) return;
  ConvertEnergyToRagdoll(false);
}

void zvFrogControllerBase::HitFan() {
  // The ragdoll test keeps the slip sound from playing again for a frog that is already down.
  if (IKOverride || (myBody && myBody->IsKinematic()) || RagdollActive()) return;
  ConvertEnergyToRagdoll(false);
  if (soundPlayer) soundPlayer->playSlipUp();
}

void zvFrogControllerBase::WarningPreparationShot() {
  if (ragdollController) ragdollController->SetUpLimbs();
}

void zvFrogControllerBase::ApplyImpact(const Ref<zvHoldItemAnimationController>& controller) {
  if (!RagdollActive() && characterInteraction) characterInteraction->ApplyImpact(controller);
}

Vec3 zvFrogControllerBase::GetPhysicalVelocity() const { return myBody ? myBody->Velocity() : kZero; }

// The result gates most reactions in ProcessCollisionData, so a stale value makes a frog ignore
// knocks or react far from everybody.
void zvFrogControllerBase::CheckPlayerProximity() {
  playersLocal = false;
  // A frog's root stays where it was made; its location follows its body.
  const Vec3 own = frogData ? frogData->GetLocation() : Owner()->Position();
  for (const Ref<zvFrogData>& player : zvDepreciated::zvScan::GetPlayerFrogs()) {
    if (player && Distance(player->GetLocation(), own) < kPlayerProximity) playersLocal = true;
  }
}

void zvFrogControllerBase::HighFriction() {
  if (capsule) capsule->material = highFrictionMaterial;
}

void zvFrogControllerBase::ZeroFriction() {
  if (capsule) capsule->material = zeroFrictionMaterial;
}

// Returns 1 for no damping down to 0 for a full stop. Move passes the velocity reversed: heading
// straight up a 30 degree slope, the angle to the normal is then 60, and with slopeStartAngle 20
// and slopeEndAngle 40 the share is 0.5. Downhill the angle exceeds 90 and nothing is damped. The
// two slope angles must differ, as their difference is the divisor.
float zvFrogControllerBase::SlopeDamper(const Vec3& velocity, const Vec3& groundNormal) const {
  // A body at rest climbs no slope; damping it would keep a still frog from ever starting to walk.
  const float angle =
      LengthSquared(velocity) > 0 && LengthSquared(groundNormal) > 0 ? Angle(velocity, groundNormal) : 90;
  const float t = (90 - angle - slopeStartAngle) / (slopeEndAngle - slopeStartAngle);
  return t < 0 ? 1 : 1 - std::min(t, 1.0f);
}

// Turns one step of root motion into a velocity: 0.1 m in a step of 0.02 s is 5 m/s, to which the
// platform's level speed is added. A kinematic body, as when limp or locked, is left alone.
void zvFrogControllerBase::Move(const Vec3& deltaPosition, const Quat& deltaRotation) {
  if (!myBody || myBody->IsKinematic()) return;
  myBody->SetRotation(myBody->Rotation() * deltaRotation);
  Vec3 velocity = deltaPosition / Clock::kStep + Horizontal(platformVelocity);
  const float weight = advancedSettings.velocityToGroundTangentWeight;
  if (velocity.y > 0 && weight > 0) velocity = Slerp(kIdentity, FromToRotation(kUp, normal), weight) * velocity;
  // Height stays with physics: the body's own vertical speed is kept so that gravity and falls go
  // on working. On the ground it is capped from above, so a bump can't launch the frog.
  float vertical = myBody->Velocity().y;
  if (onGround) vertical = std::min(vertical, advancedSettings.maxVerticalVelocityOnGround);
  myBody->SetVelocity({velocity.x, vertical, velocity.z});
  const float damper = onGround ? SlopeDamper(-(deltaPosition / Clock::kStep), normal) : 1;
  // Eased so that the run slows gradually as a slope steepens; EaseTurnAndForward multiplies it
  // into the forward value that the animation gets.
  forwardMlp += (damper - forwardMlp) * Clamp01(Clock::kStep * kForwardSmoothing);
}

// Limp, the capsule shrinks quickly to almost nothing; on the ground it grows back at 5 m/s; in
// the air it is set outright from the forward value. GetBottomY reads the result, so each change
// here also shifts the measured ground distance.
void zvFrogControllerBase::ScaleCapsule() {
  if (!allowScaleCapsule || !capsule) return;
  const float step = Clock::kStep;
  const Vec3 centre = capsule->Center();
  if (RagdollActive()) {
    const float rate = kRagdollSkinRate * step;
    capsule->SetHeight(MoveTowards(capsule->Height(), kRagdollCapsuleSize, rate));
    capsule->SetRadius(MoveTowards(capsule->Radius(), kRagdollCapsuleSize, rate));
    capsule->SetCenter({centre.x, MoveTowards(centre.y, kRagdollCentreHeight, rate), centre.z});
    isScaling = true;
    if (bumper) bumper->SetScale(kRagdollBumperScale, false);
    return;
  }
  if (onGround) {
    const float rate = kSkinRate * step;
    capsule->SetHeight(MoveTowards(capsule->Height(), startCapsuleHeight, rate));
    capsule->SetCenter({centre.x, MoveTowards(centre.y, kStandingCentreHeight, rate), centre.z});
    capsule->SetRadius(MoveTowards(capsule->Radius(), startCapuleRadius, rate));
    scaleOffset = startCapsuleHeight - capsule->Height();
    // With a standing height of 2 m, knocks without forceit are refused until the capsule is back
    // to 1.9 m.
    isScaling = capsule->Height() < startCapsuleHeight * kScalingFraction;
  } else {
    scaleOffset = kAirCapsuleBase + kAirCapsuleForward * forward;
    // A still frog in the air loses 0.45 m and one at full forward 1.5 m. The centre stays put, so
    // the underside is drawn up by half of that.
    const float height = startCapsuleHeight - kAirCapsuleShortening * scaleOffset;
    capsule->SetHeight(height);
    capsule->SetCenter({centre.x, kStandingCentreHeight, centre.z});
    isScaling = capsule->Height() < height * kScalingFraction;
  }
  if (bumper) bumper->SetScale(1, false);
}

// The order matters: the bodies are made kinematic or dynamic first, because Move does nothing on
// a kinematic body and so drops out by itself while the frog is limp. The main body is placed on
// the ragdoll last, which keeps it where the frog has to stand up.
void zvFrogControllerBase::PhysicsStep() {
  if (IsKilled() || IKOverride || !myBody) return;
  const Ref<RigidBody> bumperBody = bumper ? bumper->GetBody() : nullptr;
  if (!RagdollActive()) {
    const bool slow = forward < kSlowForward;
    if (bumper) bumper->updateBody = slow;
    if (characterInteraction) characterInteraction->updateBody = slow;
    for (const Ref<RigidBody>& body : {bumperBody, myBody}) {
      if (!body) continue;
      body->SetKinematic(false);
      body->SetDetectCollisions(true);
    }
  } else {
    for (const Ref<RigidBody>& body : {bumperBody, myBody}) {
      if (!body) continue;
      body->SetKinematic(true);
      body->SetDetectCollisions(false);
    }
  }
  if (characterAnimation && !characterAnimation->AnimationControlsMovement()) {
    Move(characterAnimation->indeDeltaPosition, characterAnimation->indeDeltaRot);
  }
  ScaleCapsule();
  if (RagdollActive()) {
    if (const Ref<SceneObject> target = ragdollController->GetTargetTransform()) {
      myBody->SetPosition(target->Position());
      if (characterAnimation) characterAnimation->UpdateRagdoll(target->Position());
    }
  }
}

void zvFrogControllerBase::CollisionBegan(const Collision& collision) {
  if (frogData && !IKOverride) ProcessCollisionData(collision);
}

// Decides whether a touch knocks the frog over, judging by the first contact. The closing speed v
// then serves as the strength of the push, so a slow touch that counts still pushes gently.
void zvFrogControllerBase::ProcessCollisionData(const Collision& collision) {
  if (collision.contacts.IsEmpty()) return;
  const ContactPoint& contact = collision.contacts[0];
  const float v = Length(collision.relativeVelocity);
  bool react = false;
  if (const Ref<RigidBody> other = collision.body) {
    const Ref<SceneObject> object = other->Owner();
    // Asks for the pick-up before the knock is judged, so touching something to wear can do both.
    if (playersLocal && object->Tag() == "Wearable" && !RagdollActive() && characterInteraction) {
      if (const Ref<zvFrogCarriedItem> item = object->Get<zvFrogCarriedItem>()) {
        characterInteraction->RequestAutoPickup(item);
      }
    }
    if (playersLocal && zvDepreciated::zvScan::IsFrog(object)) {
      const Ref<zvFrogData> otherFrog = zvDepreciated::zvScan::GetFrogData(object);
      if (!otherFrog || !frogData) {
        // Between frogs, two NPCs ignore each other, an NPC falls when the other runs faster than
        // 0.8, a player falls at the touch of an NPC, and two different players both fall if
        // either is running.
        react = true;
      } else if (isNPC && otherFrog->isNPC) {
        react = false;
      } else if (isNPC) {
        react = otherFrog->GetRunSpeed() > kFrogRunKnock;
      } else if (otherFrog->isNPC) {
        react = true;
      } else {
        react = (frogData->GetRunSpeed() > kFrogRunKnock || otherFrog->GetRunSpeed() > kFrogRunKnock) &&
                frogData->playerNum() != otherFrog->playerNum();
      }
      if (react) DropHat();
    } else if (!zvDepreciated::zvScan::IsFrog(object)) {
      // An NPC near a player is felled by a body over 25 kg at any speed. Otherwise it takes more
      // than 80 kg arriving at more than 4 m/s, and that holds with no player near as well.
      react =
          (other->Mass() > kNPCHeavyMass && isNPC && playersLocal) || (v > kHeavySpeed && other->Mass() > kHeavyMass);
    }
  } else {
    // The contact's normal points back at the frog, so it is reversed to compare with the heading.
    // A floor's normal is at 90 degrees to an upright frog's heading and isn't taken for a wall.
    const bool headOn = Angle(Owner()->Forward(), -contact.normal) < kWallAngle;
    if (onGround && headOn && playersLocal) {
      react = true;
    } else {
      react = v > (isNPC ? kNPCWallSpeed : kPlayerWallSpeed) && playersLocal;
    }
  }
  if (react) TransferForceToRagdoll(v, kKnockSeconds, Normalized(collision.relativeVelocity), false);
}

void zvFrogControllerBase::JointBroke(float force) { LogInfo("A joint has just been broken!, force: {}", force); }

ZV_DESCRIBE(zvCharacterRagdollFrog, "zvCharacter") { ZV_OPERATIONS(UpdateNPC, HitByFire, EndBurning, EmptyHands); }

namespace {

constexpr float kTurnEasing = 5;       ///< Per second; how fast the turn speed comes back after a jump.
constexpr float kAirForceGravity = 7;  ///< Times gravity, pulling a frog in the air down.
constexpr float kAirFactorStart = 1.3f;
constexpr float kAirFactorSeconds = 3;
constexpr float kAirMassMost = 80;  ///< Kilograms.
constexpr float kAirMassLeast = 5;
constexpr float kAirMassSteer = 75;
constexpr float kStillTurnBase = 1.01f;
constexpr float kChaseNearest = 0.1f;  ///< Metres; a closer target is still chased at this share.
constexpr float kChaseFarthest = 1;
constexpr float kChaseGain = 0.5f;

}  // namespace

// After a jump turnAcceleration starts at 10 and sinks towards 1; in a step of 0.02 s a tenth of
// the gap closes, so 10 becomes 9.1. Call it after animState has been cleared, since it fills in
// part of it.
void zvCharacterRagdollFrog::EaseTurnAndForward() {
  const float step = Clock::kStep;
  turnAcceleration += (1 - turnAcceleration) * Clamp01(step * kTurnEasing);
  forward += (Length(inputState.move) - forward) * Clamp01(step * forwardAcceleration);
  animState.forward = forward * forwardMlp;
  animState.move = inputState.move;
  animState.stick = inputState.stick;
  animState.yVelocity = 1;
}

bool zvCharacterRagdollFrog::RootUnderWater() const {
  const Ref<zvCharacterV2::zvRagdollLimbUnit> root = ragdollController ? ragdollController->rootLimb : nullptr;
  if (!root) return false;
  if (root->IsSubmerged()) return true;
  // A walking frog's limbs follow its bones as kinematic bodies, which buoyancy leaves unmeasured: the water is asked
  // about the root limb itself.
  const Ref<RigidBody> body = root->GetBody();
  if (!body || !body->IsKinematic()) return false;
  const Ref<zvBuoyancy> floats = root->buoy();
  return zvWaterManager::IsUnderWater(body->Position() + kUp * (floats ? floats->submergeOffset : 0));
}

// Steering power fades with time in the air: 1.3 at take-off, 0.8 after 1.5 s, and 0.3 from 3 s
// on. It counts from startAirTime, which GroundCheck sets on leaving the ground.
float zvCharacterRagdollFrog::AirFactor() const {
  return kAirFactorStart - std::min((Clock::Now() - startAirTime) / kAirFactorSeconds, 1.0f);
}

void zvCharacterRagdollFrog::AirPush(float mass) {
  if (!myBody) return;
  // The steering part is scaled by the mass handed in, whereas the gravity part is the same for
  // every mass.
  const Vec3 steer = inputState.move * forward * airSpeed * AirFactor() * mass;
  myBody->AddForce(Physics::Gravity() * kAirForceGravity + steer);
}

void zvCharacterRagdollFrog::TakeAnimatorTurn() {
  const Ref<Animator> animator = characterAnimation ? characterAnimation->GetAnimator() : nullptr;
  // The animator's turn is in the body's own frame, so it is multiplied on the right, unlike the
  // turns about a world axis elsewhere.
  if (animator && myBody) myBody->SetRotation(myBody->Rotation() * animator->LastMotion().rotation);
}

void zvCharacterRagdollFrog::UpdateAnimation() {
  if (characterAnimation) characterAnimation->UpdateState(animState);
}

// One step of a controlled frog, with three ways through: held in place, limp, or walking and
// airborne. GroundCheck has to come before the fall, friction and jump decisions, which all read
// its results. Branches that end in the ragdoll return without updating the animation.
void zvCharacterRagdollFrog::UpdateState(const zvRagdollFrogInput& input) {
  if (IsKilled()) return;
  inputState = input;
  if (IKOverride) {
    // The press that lets a seat go is no jump: the repeat delay runs from the moment the frog is let go.
    lastAirTime = Clock::Now();
    if (lockTarget && myBody) {
      myBody->SetPosition(lockTarget->Owner()->Position());
      myBody->SetRotation(lockTarget->Owner()->Rotation());
      if (characterAnimation) characterAnimation->Relocate(lockTarget->Owner());
      myBody->SetKinematic(true);
      myBody->SetDetectCollisions(true);
    }
    if (bumper) bumper->Fix();
    return;
  }
  animState = {};
  animState.ragdoll = RagdollActive();
  animState.attack = inputState.attack;
  if (animState.ragdoll) {
    UpdateAnimation();
    ragdollController->UpdateState(inputState);
    return;
  }
  isHoldingJump = inputState.jump;
  EaseTurnAndForward();
  Turn();
  GroundCheck();
  if (RootUnderWater()) {
    ConvertEnergyToRagdoll(true);
    return;
  }
  if (groundDistance > kFallHeight) {
    // A fall has to last before the frog goes limp, and any step nearer the ground starts the
    // count again, so hopping down a ledge doesn't trip it.
    fallTime += Clock::kStep;
    if (fallTime > kFallSeconds) {
      ConvertEnergyToRagdoll(true);
      return;
    }
  } else {
    fallTime = 0;
  }
  animState.onGround = onGround;
  animState.strafe = onGround && inputState.strafe;
  const bool still = inputState.move == kZero;
  // Grip holds a standing frog still on a slope; in motion or in the air friction would drag on
  // the body, whose speed is set by Move, and catch it on walls.
  if (still && groundDistance < airborneThreshold) {
    HighFriction();
  } else {
    ZeroFriction();
  }
  if (onGround) {
    if (ragdollController) ragdollController->SnapLegs();
    if (grounder) grounder->weight = 1;
    animState.jump = GroundJump();
  } else {
    animState.forward *= 0.5f;
    animState.jump = AirJump();
    if (grounder) grounder->weight = 1;
    if (characterAnimation && characterAnimation->IsJumpAnimation() && ragdollController) {
      ragdollController->FreeLegs();
    }
    // Counts seconds of steering in the air weighted by the stick: half a push for one second adds
    // 0.5. StartJump sets it back to zero; beyond the limit the frog goes limp.
    accumulatedJumpForce += Length(inputState.move) * Clock::kStep;
    TakeAnimatorTurn();
    // Steering makes the frog lighter. With no stick it weighs 80 kg; when the product after 75 is
    // 0.4 it weighs 50, and from 1 upwards the floor of 5 applies. The mass is set before AirPush
    // uses the same number.
    const float mass = std::max(
        kAirMassLeast, kAirMassMost - kAirMassSteer * AirFactor() * Length(inputState.move) * forward * airSpeed);
    if (myBody) myBody->SetMass(mass);
    AirPush(mass);
    if (accumulatedJumpForce > kAirSteerLimit) {
      ConvertEnergyToRagdoll(true);
      return;
    }
  }
  UpdateAnimation();
}

// A still frog turns towards the look position and a moving one towards its stick. Strafing
// replaces either with the present heading, which makes the angle zero.
void zvCharacterRagdollFrog::Turn() {
  const bool still = inputState.move == kZero;
  Vec3 direction = still               ? inputState.lookPos - (myBody ? myBody->Position() : Owner()->Position())
                   : inputState.strafe ? inputState.lookInput
                                       : inputState.move;
  direction = Normalized(direction);
  // A strafing frog faces the camera, which its controls see to.
  if (inputState.strafe) direction = Owner()->Forward();
  float turn = LengthSquared(direction) > 0 ? GetAngleFromForward(direction) * turnAcceleration : 0;
  // Slows the turn for targets far round. With a turnAcceleration and multiplier of 1, 90 degrees
  // becomes 45.9 and 180 becomes 1.8, so a frog looked at from behind barely moves.
  if (still) turn *= (kStillTurnBase - std::abs(turn) / 180) * advancedSettings.stationaryTurnSpeedMlp;
  if (characterAnimation && characterAnimation->IsAttacking()) turn = 0;
  if (myBody && turn != 0) {
    myBody->SetRotation(AngleAxis(turn * Clock::kStep * advancedSettings.movingTurnSpeed, Owner()->Up()) *
                        myBody->Rotation());
  }
}

// Reads the held button, so keeping it down jumps again once the delay since the last airborne
// step has passed. The animation must agree that the frog is grounded.
bool zvCharacterRagdollFrog::GroundJump() {
  if (!inputState.jump || !characterAnimation || !characterAnimation->animationGrounded) return false;
  if (Clock::Now() < lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;
  airJumps = 0;
  // Cleared before StartJump, which would otherwise push away from the wall of an earlier jump.
  isOnWall = false;
  StartJump();
  return true;
}

// Needs a fresh jumpDown and waits out the pause after take-off, so the press that began a jump
// isn't spent again in the air. A kick off a wall with jumpStraightToRagdoll clear skips the limit
// on air jumps.
bool zvCharacterRagdollFrog::AirJump() {
  if (Clock::Now() < jumpEndTime || !inputState.jumpDown) return false;
  isOnWall = ragdollController && ragdollController->jumpContact;
  if (!isOnWall || jumpStraightToRagdoll) {
    if (ragdollController) ragdollController->RequestFart();
    ConvertEnergyToRagdoll(true);
    if (airJumps >= doubleJumpMax) return false;
  }
  ++airJumps;
  StartJump();
  return true;
}

// Needs frogData, which the caller tests. Candidates must lie within scanDistance of the frog's
// location, and the nearest to its body wins; on a tie the first found stays. Meat in range is
// preferred to players however near they are, except for a cop, which doesn't look for it. Null
// when nothing is in range.
Ref<SceneObject> zvCharacterRagdollFrog::FindChaseTarget() {
  const Vec3 location = frogData->GetLocation();
  const Vec3 own = myBody ? myBody->Position() : Owner()->Position();
  const float range = frogData->scanDistance;
  Ref<SceneObject> best;
  float bestDistance = 0;
  const auto consider = [&](const Ref<SceneObject>& object) {
    if (!object || Distance(object->Position(), location) >= range) return;
    const float distance = Distance(object->Position(), own);
    if (!best || distance < bestDistance) {
      best = object;
      bestDistance = distance;
    }
  };
  if (!frogData->isCop) {
    for (const Ref<SceneObject>& meat : World::Get().FindAllByTag("Meat")) consider(meat);
    if (best) return best;
  }
  if (const Ref<zvDepreciated::zvFrogManager> registry = zvDepreciated::zvFrogManager::GetInstance()) {
    for (const Ref<zvFrogData>& player : registry->GetPlayerFrogs()) {
      if (!player) continue;
      const Ref<zvCharacterRagdollFrog> body = player->character();
      consider(body ? body->Owner() : player->Owner());
    }
  }
  return best;
}

void zvCharacterRagdollFrog::UpdateNPC() {
  // Done before the early returns, because limp and killed frogs can still be touched and the
  // collision rules read the result.
  CheckPlayerProximity();
  if (IsKilled()) return;
  const float now = Clock::Now();
  if (RagdollActive()) {
    // Under water the timer isn't renewed, so once the wait is over the frog tries to stand in the
    // first step in which it is out of the water.
    if (now - lastStand > kNPCStandInterval && !RootUnderWater()) {
      lastStand = now;
      ragdollController->ExitRagdoll();
    }
    return;
  }
  inputState = {};
  if (frogData && frogData->zombieEnabled) {
    if (const Ref<SceneObject> target = FindChaseTarget()) {
      const Vec3 own = myBody ? myBody->Position() : Owner()->Position();
      const Vec3 d = Horizontal(target->Position() - own);
      const float length = Length(d);
      if (length > 0) {
        // Full chase input from 1 m outwards, less when closer: with chaseSpeed 1 it is 0.5 at 4 m
        // and 0.15 at 0.3 m. The length test above avoids dividing by zero when the target is
        // right on the frog.
        inputState.move = d / length * Clamp(length, kChaseNearest, kChaseFarthest) * kChaseGain * frogData->chaseSpeed;
      }
    }
  }
  isHoldingJump = false;
  animState = {};
  EaseTurnAndForward();
  if (inputState.move != kZero && myBody) {
    const float turn =
        GetAngleFromForward(inputState.move) * turnAcceleration * Clock::kStep * advancedSettings.movingTurnSpeed;
    myBody->SetRotation(AngleAxis(turn, Owner()->Up()) * myBody->Rotation());
  }
  GroundCheck();
  if (groundDistance > kFallHeight) fallTime += Clock::kStep;
  if (RootUnderWater() || (groundDistance > kFallHeight && fallTime > kFallSeconds)) {
    ConvertEnergyToRagdoll(true);
    return;
  }
  animState.onGround = onGround;
  animState.strafe = onGround && inputState.strafe;
  if (inputState.move == kZero && groundDistance < airborneThreshold * 0.5f) {
    HighFriction();
  } else {
    ZeroFriction();
  }
  animState.jump = false;
  if (onGround) {
    if (ragdollController) ragdollController->SnapLegs();
    if (grounder) grounder->weight = 1;
  } else {
    TakeAnimatorTurn();
    AirPush(myBody ? myBody->Mass() : 0);
  }
  animState.ragdoll = RagdollActive();
  UpdateAnimation();
}

void zvCharacterRagdollFrog::FaceForward() {
  const bool pixel = frogData && frogData->pixelFrog;
  FaceForward(pixel ? -inputState.camForward : inputState.camForward);
}

// While strafing the throw follows the camera, up and down included. With forceLook the body turns
// to the camera's level heading first, since the full direction would tip the frog over; a limp
// frog isn't turned.
Vec3 zvCharacterRagdollFrog::GetThrowVector(bool forceLook) {
  if (!inputState.strafe) return Owner()->Forward();
  const Ref<zvFollowCamera> camera = frogData ? frogData->GetFollowCamera() : nullptr;
  if (!camera) return Owner()->Forward();
  if (forceLook && !RagdollActive()) FaceForward(Normalized(ProjectOnPlane(camera->Owner()->Forward(), kUp)));
  return camera->Owner()->Forward();
}

void zvCharacterRagdollFrog::EnterRagdoll() {
  // Starts the NPC's wait from the fall, so it lies for a whole interval before its first attempt
  // to stand.
  lastStand = Clock::Now();
  zvFrogControllerBase::EnterRagdoll();
}

void zvCharacterRagdollFrog::HitByFire() {
  if (frogData) frogData->SetOnFire();
}

bool zvCharacterRagdollFrog::IsBurning() { return frogData && frogData->onFire; }

void zvCharacterRagdollFrog::EndBurning() {
  if (frogData) frogData->EndBurning();
}

void zvCharacterRagdollFrog::EmptyHands() {
  if (characterInteraction) characterInteraction->EmptyHands();
}

}  // namespace game
