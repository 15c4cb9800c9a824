#include "game/avatar/locomotion/grounded_avatar_controller.h"

#include "engine/animation/ground_fitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/queries.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/core/calculate.h"
#include "game/core/objects/object.h"
#include "game/environment/water/water_manager.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/mechanics/physics/casting.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvAdvancedWalkSettings, "zvIPACS") {
  ZV_FIELDS(movingTurnSpeed, groundStickyEffect, maxVerticalVelocityOnGround, velocityToGroundTangentWeight);
}

ZV_DESCRIBE(zvGroundedAvatarController, "zvIPACS") {
  ZV_FIELDS(_body, _capsuleCollider, advancedSettings, groundLayers, standGroundDistance, slopeStartAngle,
            slopeEndAngle, maxGroundAngleOffset, airborneThreshold, zeroFrictionMaterial, highFrictionMaterial,
            vehicleThreshold, applyAirGroundedVelocity);
}

namespace {

/// Degrees between two directions; 0 when either has no length.
float AngleOrZero(const Vec3& a, const Vec3& b) {
  constexpr float kTinyProduct = 1e-15f;
  return Length(a) * Length(b) < kTinyProduct ? 0 : Angle(a, b);
}

Vec3 Level(const Vec3& v) { return {v.x, 0, v.z}; }

}  // namespace

Ref<RigidBody> zvGroundedAvatarController::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

Ref<zvBodyHelper> zvGroundedAvatarController::bodyHelper() {
  if (!_bodyHelper) _bodyHelper = Get<zvBodyHelper>();
  return _bodyHelper;
}

Ref<CapsuleCollider> zvGroundedAvatarController::capsuleCollider() {
  if (!_capsuleCollider) _capsuleCollider = Get<CapsuleCollider>();
  if (!_capsuleCollider) _capsuleCollider = GetInChildren<CapsuleCollider>();
  return _capsuleCollider;
}

void zvGroundedAvatarController::RequestControllerFunction(std::string_view controllerId, std::string_view message) {
  controllerChangeRequests.Add({std::string(controllerId), std::string(message), targetRagdollVelocity});
}

void zvGroundedAvatarController::PrepareSwitch() {
  if (rigManager && rigManager->RDInTransition()) rigManager->ForceEndTransition();
  SolveIK();
  SyncRagdollLimbs();
}

void zvGroundedAvatarController::ChangeController(const zvControllerChangeRequest& request) {
  PrepareSwitch();
  targetRagdollVelocity = request.targetVelocity;
  if (iKController && iKController->hasGrounding()) iKController->grounder()->SetEnabled(false);
  if (controllerManager) controllerManager->SetActiveController(request.nextController);
}

void zvGroundedAvatarController::ChangeController(std::string_view controllerId) {
  PrepareSwitch();
  if (iKController && iKController->grounder()) iKController->grounder()->SetEnabled(false);
  if (controllerManager) controllerManager->SetActiveController(controllerId);
}

void zvGroundedAvatarController::EnterRagdoll(bool immediate, std::string_view message) {
  if (!immediate) return RequestRagdoll(message);
  controllerChangeRequests.Clear();
  ChangeController({std::string(kRagdollController), std::string(message), targetRagdollVelocity});
}

void zvGroundedAvatarController::EnterAttackMode() {
  if (rigManager && rigManager->RDInTransition()) {
    LogDebug("ENTER RAGDOLL WHILE ANIMATING ");
    rigManager->ForceEndTransition();
  }
  SolveIK();
  if (iKController && iKController->hasGrounding()) iKController->grounder()->SetEnabled(false);
  if (controllerManager) controllerManager->SetActiveController(kFightingController);
}

void zvGroundedAvatarController::ApplyForceAtPosition(const Vec3& /*position*/, const Vec3& force, ForceMode /*mode*/) {
  EnterRagdoll(true, "ForceLimp");
  // The ragdoll took the velocity as it accepted the switch, so this stays here.
  targetRagdollVelocity += force;
}

void zvGroundedAvatarController::ApplyImpact(const zvBodyImpact& impact) {
  Base::ApplyImpact(impact);
  controllerChangeRequests.Clear();
  ChangeController({std::string(kRagdollController), "hit by body impact", targetRagdollVelocity});
}

void zvGroundedAvatarController::ApplyExplosiveImpact(const zvBodyExplosiveImpact& impact) {
  Base::ApplyExplosiveImpact(impact);
  controllerChangeRequests.Clear();
  ChangeController({std::string(kRagdollController), "hit by Explosive impact", targetRagdollVelocity});
}

float zvGroundedAvatarController::HeadingTo(const Vec3& direction) {
  if (!body()) return zvCalculate::GetAngleFromDirection(Owner(), direction);
  const Vec3 local = Inverse(_body->Rotation()) * direction;
  return Degrees(std::atan2(local.x, local.z));
}

void zvGroundedAvatarController::UpdatePropIKTargets() {
  if (!iKController) return;
  iKController->ReleasePropTargets();
  if (!propManager) return;
  iKController->UpdateSurfaceDetectors(propManager->ignoreObjects());
  if (propManager->RequireIK()) {
    // The IK controller keeps these very lists, and empties them when it lets go.
    iKController->SetPropTargets(propManager->GetCurrentIKTargets(), propManager->GetCurrentIKBendGoals());
  }
}

Quat zvGroundedAvatarController::FaceDirection(const Vec3& direction) {
  return FromToRotation(Normalized(Level(Owner()->Forward())), direction);
}

void zvGroundedAvatarController::SyncRagdoll() {
  if (mapper) mapper->Sync(true);
}

void zvGroundedAvatarController::Init() {
  if (inited) return;
  Base::Init();
  if (!body()) return;
  _body->SetFrozen(Freeze::Rotation);
  if (const auto capsule = capsuleCollider()) capsule->material = highFrictionMaterial;
}

void zvGroundedAvatarController::Reset() {
  if (body()) {
    _body->SetKinematic(false);
    _body->SetDetectCollisions(true);
    _body->SetVelocity(kZero);
    _body->SetAngularVelocity(kZero);
  }
  onGround = true;
  _groundedTime->Restart();
  _standTime->Restart();
}

void zvGroundedAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Reset();
  Base::ActivateControls(avatar);
}

void zvGroundedAvatarController::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  if (body()) {
    _body->SetKinematic(true);
    _body->SetDetectCollisions(false);
  }
  Unsubscribe();
}

void zvGroundedAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  constexpr float kRigTransitionSeconds = 0.75f;
  if (!animatorPosition) animatorPosition = Owner();
  Base::SetRigManager(manager, useTransition);
  if (useTransition && rigManager) rigManager->StartRigTransition(mainRig, kRigTransitionSeconds);
  submerged = false;
}

bool zvGroundedAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  constexpr float kStandClearance = 0.1f;
  if (from->instantChange()) {
    LogError("INSTANT CHANGE REQUESTED ");
    return true;
  }
  const List<RayHit> hits =
      zvCasting::GetFloorAtPositionDetailed(from->GetCorePosition(), kDown, standGroundDistance, groundLayers);
  const Ref<zvAvatar> avatar = controllerManager ? controllerManager->avatar() : nullptr;
  const Ref<zvObject> own = avatar ? avatar->obj() : nullptr;
  const int ownId = own ? own->id : -1;
  for (const RayHit& hit : hits) {
    if (hit.body) {
      const Ref<zvObject> other = zvObject::FindzvObjectForBody(hit.body);
      if (other && other->id == ownId) continue;
      if (other && other->IsPortable() && other->prop && other->prop->IsHeld()) {
        LogDebug("Failed to stand on PROP because held SHOULD FIND WHO IS HOLDING ... {}", hit.body->Owner()->Name());
        continue;
      }
    }
    const Vec3 place = hit.point + kUp * kStandClearance;
    if (body()) {
      _body->SetPosition(place);
    } else {
      Owner()->SetPosition(place);
    }
    return true;
  }
  return false;
}

void zvGroundedAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  UpdateAnimatorPosition();
  OnProcessUpdate(avatar);
}

void zvGroundedAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessLateUpdate(avatar);
  CheckSubmerged();
  ProcessIK();
}

void zvGroundedAvatarController::ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) {
  // The limbs that rounds, blows and cars find follow the animated pose, whoever drives the avatar. Before any switch,
  // so that a ragdoll which takes over is not made kinematic again.
  if (mapper && mapper->ragdoll) SyncRagdoll();
  CheckControllerChangeRequests();
  Base::ProcessPostIKUpdate(avatar);
}

void zvGroundedAvatarController::ApplyMovement(float deltaTime) {
  GroundCheck(deltaTime);
  HandleAirMovement(deltaTime);
  HandleFriction();
  HandleJumping(deltaTime);
  ApplyForces(deltaTime);
  if (iKController) iKController->OnFixedUpdate();
}

void zvGroundedAvatarController::HandleJumping(float /*deltaTime*/) { LogDebug("BASE IS Jumping "); }

void zvGroundedAvatarController::HandleAirMovement(float /*deltaTime*/) {
  constexpr float kMostAirSeconds = 0.1f;
  if (!onGround && _airTime->Seconds() > kMostAirSeconds) RequestRagdoll("no ground ");
}

void zvGroundedAvatarController::ApplyDeltaPositions(Vec3& displacement, float /*deltaTime*/) {
  // Off the ground the avatar only falls; the walk's own displacement is lost.
  constexpr float kGravityShare = 1.f / 60;
  if (!onGround) displacement = Physics::Gravity() * kGravityShare;
}

zvGrounding zvGroundedAvatarController::CalculateGroundingData() {
  constexpr float kCastLengths = 4;
  constexpr float kMissDistance = 1000;
  const Vec3 feet = GetFeetLocation()->Position();
  const float radius = GetSphereCastRadius();
  // A floor that carries the feet is already where this step takes it, and the feet where the last one left them: a
  // lift rising faster than the cast's head start would have it begin inside the floor, and miss it. The cast starts
  // higher by what the floor rises in this step, at the velocity that takes it there. Its object is where it was last
  // put, which the steps reach only a frame later.
  const Ref<SceneObject> floor = _floor ? _floor->Owner() : nullptr;
  const float risen = floor ? _floor->PointVelocity(floor->PointToWorld(_floorPoint)).y * Clock::kStep : 0;
  const float rise = std::max(risen, 0.f);
  // One that drops away is as far below as it goes in the step: the feet were on it, and go after it within it.
  _floorDrop = std::max(-risen, 0.f);
  zvGrounding result;
  if (const auto hit = CastSphere(feet + kUp * (airborneThreshold + rise), radius, kDown,
                                  airborneThreshold * kCastLengths + rise, groundLayers, QueryTriggers::Ignore)) {
    result = {hit->distance - rise, hit->point, hit->normal, true, hit->collider, hit->body, false};
    if (hit->body && hit->body->IsKinematic()) {
      _floor = hit->body;
      _floorPoint = hit->body->Owner()->PointToLocal(hit->point);
    } else {
      _floor = nullptr;
    }
  } else {
    result = {kMissDistance, feet - kUp * kMissDistance, kUp, false, nullptr, nullptr, false};
  }
  return result;
}

void zvGroundedAvatarController::GroundCheck(float deltaTime) {
  constexpr float kSlopeRayLength = 1.5f;
  constexpr float kSteepestFloor = 0.85f;  // The cosine of about 32 degrees.
  constexpr float kMargin = 0.3f;
  constexpr float kLandingSeconds = 1;
  constexpr float kStickyRate = 25;

  grounding = CalculateGroundingData();
  const float angle = AngleOrZero(Owner()->Up(), grounding.normal);
  if (angle > maxGroundAngleOffset) {
    if (const auto hit = grounding.collider
                             ? CastRayAt(grounding.collider, grounding.point + kUp, kDown, kSlopeRayLength)
                             : std::nullopt) {
      if (Dot(hit->normal, kUp) < kSteepestFloor) {
        grounding.isSlope = true;
        HandleSlope(deltaTime);
      }
    } else {
      grounding.isGrounded = false;
    }
  }

  const bool wasGrounded = std::exchange(onGround, false);
  // Just after landing the ground may fall away a little further before it counts as left.
  const float groundedSeconds = _groundedTime->Seconds();
  const float margin = groundedSeconds < kLandingSeconds ? kMargin + kMargin * (1 - groundedSeconds) : kMargin;
  Vec3 platform{0};
  float stickyTarget = 0;
  if (grounding.distance - _floorDrop < airborneThreshold + margin) {
    if (grounding.rigidbody) {
      platform = grounding.rigidbody->PointVelocity(grounding.point);
    } else if (body()) {
      stickyTarget = airborneThreshold * Length(Level(_body->Velocity())) * advancedSettings.groundStickyEffect;
    }
    SetGrounded();
    if (!wasGrounded) _groundedTime->Restart();
  } else if (wasGrounded) {
    BeginAir();
    LogDebug(
        "ENTERED THE AIR ---------groundDistance:{}/n wasGrounded:{}/n  ang from sphCol :{}/n groundHeight:{}/n "
        "grounded time :{}",
        grounding.distance, wasGrounded, angle, airborneThreshold, groundedSeconds);
  }
  platformVelocity = platform;
  stickyForce += (stickyTarget - stickyForce) * Clamp01(kStickyRate * deltaTime);
  if (!wasGrounded && onGround && !grounding.isSlope && grounding.isGrounded) CheckLanding();
}

void zvGroundedAvatarController::CheckLanding() {
  constexpr float kRunningLandSpeed = 3;
  constexpr float kRunningLandAngle = 10;
  constexpr float kSlowLandSpeed = 1;
  constexpr float kLongFallSeconds = 3;
  const Vec3 velocity = body() ? _body->Velocity() : kZero;
  const Vec3 level = Level(velocity);
  const float speed = Length(level);
  const float angle = speed > 0 ? Angle(level, Owner()->Forward()) : 0;
  if (speed > kRunningLandSpeed && angle < kRunningLandAngle) {
    requestedLandStyle = 2;
  } else if (speed < kSlowLandSpeed && _airTime->Seconds() > kLongFallSeconds) {
    requestedLandStyle = 1;
  } else {
    requestedLandStyle = 0;
  }
  LogDebug("Land stuff verticle Velocity {}/n  Hori vel mag:{}/n  FAngle:{}/n airTime:{}", velocity.y, speed, angle,
           _airTime->Seconds());
}

void zvGroundedAvatarController::ApplyForces(float deltaTime) {
  constexpr float kLeastSubmergedShare = 0.3f;
  const bool running = Clock::Scale() > 0;
  Vec3 displacement{0};
  if (running) {
    ApplyDeltaPositions(displacement, deltaTime);
    ApplyGroundedDeltaPosition(displacement, deltaTime);
  }
  Quat rotation = kIdentity;
  ApplyDeltaRotations(rotation);
  if (!body()) return;
  _body->SetRotation(Normalized(_body->Rotation() * rotation));
  Vec3 velocity = running && deltaTime > 0 ? displacement / deltaTime : kZero;
  if (submerged) velocity *= std::max(1 - _submergeTime->Seconds(), kLeastSubmergedShare);
  _body->SetVelocity(PushOnlyAsTheFeetAllow(velocity, deltaTime));
}

Vec3 zvGroundedAvatarController::PushOnlyAsTheFeetAllow(const Vec3& velocity, float deltaTime) {
  // The walk sets the body's velocity anew each step, which would drive it on into whatever it leans against with
  // any force at all: a frog could walk a parked car down the road. What it presses against a loose body is what its
  // feet can give, its weight times their grip, and the rest of the walk into that body is lost.
  constexpr float kSkin = 0.05f;  // Metres beyond the capsule where a body counts as touched.
  constexpr float kDefaultGrip = 1;
  constexpr float kLeastMass = 0.01f;
  constexpr float kHeldBack = 0.1f;  // Metres a second of the last step's walk that something took away.
  const Vec3 level = Level(velocity);
  const auto capsule = capsuleCollider();
  if (deltaTime <= 0 || LengthSquared(level) == 0 || !capsule || !body()) return _walkVelocity = velocity;
  // Only a walk that was held back in the last step leans on something: a free one costs no search.
  const Vec3 walked = std::exchange(_walkVelocity, velocity);
  const float wanted = Length(Level(walked));
  if (wanted == 0 || Dot(Level(_body->Velocity()), Level(walked)) / wanted > wanted - kHeldBack) return velocity;
  const SceneObject& own = *capsule->Owner();
  const float radius = capsule->Radius();
  const Vec3 axis = own.Up() * std::max(capsule->Height() / 2 - radius, 0.0f);
  const Vec3 centre = own.PointToWorld(capsule->Center());
  const auto onAxis = [&](const Vec3& point) {
    const float along = LengthSquared(axis) > 0 ? Clamp(Dot(point - centre, axis) / LengthSquared(axis), -1, 1) : 0;
    return centre + axis * along;
  };
  const float grip = highFrictionMaterial ? highFrictionMaterial->staticFriction : kDefaultGrip;
  const float mostPush = grip * Length(Physics::Gravity()) * deltaTime;  // The feet's change of speed in one step.
  const float reach = radius + Length(level) * deltaTime + kSkin;
  Vec3 result = velocity;
  for (const Ref<Collider>& touched :
       OverlapCapsule(centre - axis, centre + axis, reach, LayerMask::All(), QueryTriggers::Ignore)) {
    const Ref<RigidBody> other = touched->AttachedBody();
    if (!other || other == _body || other->IsKinematic() || touched->IsTrigger()) continue;
    if (!Physics::LayersCollide(own.Layer(), touched->Owner()->Layer()) || IsCollisionIgnored(capsule, touched)) {
      continue;
    }
    const Vec3 from = onAxis(touched->ClosestPoint(centre));
    const Vec3 into = Normalized(Level(touched->ClosestPoint(from) - from));
    if (LengthSquared(into) == 0) continue;
    // Pressed together, the two share the walk's excess of speed: a heavy body takes the push and hardly moves.
    const float share = (_body->Mass() + other->Mass()) / std::max(other->Mass(), kLeastMass);
    const float most = std::max(Dot(other->PointVelocity(from + into * radius), into), 0.0f) + mostPush * share;
    const float pressing = Dot(result, into);
    if (pressing > most) result -= into * (pressing - most);
  }
  return result;
}

void zvGroundedAvatarController::ApplyGroundedDeltaPosition(Vec3& displacement, float deltaTime) {
  constexpr float kDamperRate = 5;
  // Standing still gives a damper of 0. Held at a floor, so that the run speed it scales can start the walk again.
  constexpr float kLeastForwardMlp = 0.01f;
  if (deltaTime <= 0) return;
  Vec3 velocity = displacement / deltaTime + platformVelocity;
  if (applyAirGroundedVelocity) {
    if (velocity.y > 0 && advancedSettings.velocityToGroundTangentWeight > 0) {
      const Quat tilt = LengthSquared(normal) > 0 ? FromToRotation(kUp, normal) : kIdentity;
      velocity = Slerp(kIdentity, tilt, advancedSettings.velocityToGroundTangentWeight) * velocity;
    }
    // On a floor that moves up or down, the feet go to where the floor now is within the step: a frog on a lift
    // that turns at the top of its way goes down with it rather than on up at the speed the floor had, and keeps to
    // it where it drops away faster than the frog falls.
    const float bodyY = body() ? _body->Velocity().y : 0;
    const bool onAMovingFloor =
        onGround && grounding.rigidbody && grounding.rigidbody->IsKinematic() && platformVelocity.y != 0;
    const float limit = onGround ? advancedSettings.maxVerticalVelocityOnGround : bodyY;
    velocity.y = onAMovingFloor ? -grounding.distance / deltaTime : std::min(bodyY, limit);
  }
  const float damper = onGround ? GetSlopeDamper(-displacement / deltaTime, grounding.normal) : 1;
  forwardMlp += (damper - forwardMlp) * Clamp01(kDamperRate * deltaTime);
  forwardMlp = std::max(forwardMlp, kLeastForwardMlp);
  displacement = (velocity - kUp * stickyForce * deltaTime) * deltaTime;
}

float zvGroundedAvatarController::GetSlopeDamper(const Vec3& velocity, const Vec3& groundNormal) {
  constexpr float kRightAngle = 90;
  const float angle = AngleOrZero(velocity, groundNormal);
  const float t = (kRightAngle - angle - slopeStartAngle) / (slopeEndAngle - slopeStartAngle);
  return 1 - Clamp01(t);
}

void zvGroundedAvatarController::ApplyRagdollTargetVelocity(float deltaTime) {
  constexpr float kMostSpeed = 2;
  if (deltaTime <= 0) return;
  Vec3 target = animationControlsMovement() ? animatorModeTargetRagdollVelocity
                                            : (body() ? _body->Velocity() / deltaTime : kZero);
  targetRagdollVelocity = ClampLength(target, kMostSpeed / deltaTime);
}

void zvGroundedAvatarController::CheckControllerChangeRequests() {
  if (controllerChangeRequests.IsEmpty()) return;
  // The first of the frame wins; the later ones and the messages are dropped.
  const std::string next = controllerChangeRequests[0].nextController;
  LogDebug("change to {}: {}", next, controllerChangeRequests[0].message);
  controllerChangeRequests.Clear();
  ChangeController(next);
}

void zvGroundedAvatarController::CheckSubmerged() {
  constexpr float kMostSubmergedSeconds = 1;
  const bool underWater = zvWaterManager::IsUnderWater(Owner()->Position() + kUp);
  if (!submerged && underWater) {
    submerged = true;
    _submergeTime->Restart();
  } else if (submerged && !underWater) {
    submerged = false;
  } else if (submerged && _submergeTime->Seconds() > kMostSubmergedSeconds) {
    RequestRagdoll(fmt::format("under water {}", _submergeTime->Seconds()));
  }
}

void zvGroundedAvatarController::OnCollisionEvent(const zvAvatarCollisionData& collision) {
  switch (collision.collisionType) {
    case zvCollisionType::SURFACE: return ProcessSurfaceCollision(collision);
    case zvCollisionType::BODY: return ProcessBodyCollision(collision);
    case zvCollisionType::OBJECT:
      if (collision.obj && collision.obj->IsCreature()) return ProcessCreatureCollision(collision);
      if (collision.obj && collision.obj->IsVehicle()) return ProcessVehicleCollision(collision);
      if (collision.body) ProcessBodyCollision(collision);
      return;
  }
}

void zvGroundedAvatarController::ProcessCreatureCollision(const zvAvatarCollisionData& collision) {
  const zvCreatureType own = rigManager ? rigManager->creatureType : zvCreatureType::FROG;
  const Ref<zvObject> other = collision.obj;
  if (own != zvCreatureType::SNOWMAN) {
    if (other && (other->isPlayer() || other->isPig()) && propManager) propManager->DropAllItems();
    return RequestRagdoll("CREATURE vs CREATURE");
  }
  if (other && (other->isSnowman() || other->isPig())) return;
  ChangeController(kRagdollController);
  controllerChangeRequests.Clear();
}

void zvGroundedAvatarController::ProcessVehicleCollision(const zvAvatarCollisionData& collision) {
  constexpr float kSettlingSeconds = 1;
  constexpr float kSettlingThreshold = 800;
  const float speed = LengthSquared(collision.relativeVelocity);
  if (speed <= vehicleThreshold) return;
  if (_standTime->Seconds() <= kSettlingSeconds && speed <= kSettlingThreshold) return;
  if (propManager) propManager->DropAllItems();
  RequestRagdoll(
      fmt::format("Vehicle vs ME! {} stand time ::{}  {}", speed, _standTime->Seconds(), collision.ToString()));
}

void zvGroundedAvatarController::ProcessBodyCollision(const zvAvatarCollisionData& collision) {
  constexpr float kTriggerThreshold = 1;
  constexpr float kContactThreshold = 6.6f;
  constexpr float kFastBody = 20;
  constexpr float kMechanicsThreshold = 20;
  constexpr float kLeastMomentumShare = 0.1f;
  const float relative = Length(collision.relativeVelocity);
  float threshold = kTriggerThreshold;
  if (!collision.isTriggerCollision && collision.body) {
    if (!collision.body->IsKinematic() && relative > kFastBody) {
      const Vec3 velocity = collision.body->Velocity();
      const float facing = (Dot(collision.contactPoint.normal, Normalized(velocity)) + 1) * 0.5f;
      const Vec3 momentum = velocity * collision.body->Mass() * std::max(kLeastMomentumShare, facing);
      return RequestRagdoll(fmt::format("BODY Velocity vs CREATURE |||body vel:{} ||relvel:{}  MOMENTUM:{} {}  {}",
                                        velocity, relative, momentum, targetRagdollVelocity, collision.ToString()));
    }
    threshold = kContactThreshold;
  } else if (!collision.isTriggerCollision) {
    threshold = kContactThreshold;
  }
  if (collision.body && collision.body->Owner()->Layer() == LayerByName("Mechanics")) {
    threshold = kMechanicsThreshold;
  }
  if (relative > threshold)
    RequestRagdoll(fmt::format("BODY vs CREATURE relvel:{}  {}", relative, collision.ToString()));
}

}  // namespace game
