/*
 * Carries a projectile from launch to end and raises the events its components act on. A launch
 * gathers the components, sets the starting state and marks the projectile as in flight; each step
 * then integrates, checks for a collision and, if still flying, accepts and shows the result. The
 * _new values hold the step under test and the _current values the last one accepted.
 * EndProjectile, ForceEndProjectile and Attach all clear the in-flight flag. zvProjectileFlight is
 * a separate mover that integrates without collisions or events.
 */
#include "game/weapons/ballistics/projectile.h"

namespace game {

ZV_DESCRIBE(zvProjectile, "zvBallistics") {
  ZV_FIELDS(signature, OnLaunch, OnDisplay, OnCheckCollision, OnUpdatePosition, OnEndProjectile, OnImpact, OnAttach,
            OnAttachSuccess, overrideTransform, applyFlightDirection, bulletData, defaultDamage,
            overrideComponentParent);
  ZV_OPERATIONS(EndProjectile, ForceEndProjectile);
}
ZV_DESCRIBE(zvBulletFlight, "zvBallistics") { ZV_FIELDS(jumpStart); }
ZV_DESCRIBE(zvArrowFlight, "zvBallistics") {}
ZV_DESCRIBE(zvRPGFlight, "zvBallistics") {}
ZV_DESCRIBE(zvPhysicalProjectile, "zvBallistics") { ZV_FIELDS(allowDamage, overrideRigidbody); }
ZV_DESCRIBE(zvProjectileComponent, "zvBallistics") {}
ZV_DESCRIBE(zvProjectileFlight, "zvBallistics") { ZV_FIELDS(bulletData); }

namespace {

/// Below this share of the muzzle velocity a flight dies of slowness.
constexpr float kSlowestShare = 0.05f;
/// Metres farther than any world. Lift that grows with speed can run a flight away past it within a second.
constexpr float kFarthestFlight = 1e6f;

}  // namespace

void zvProjectile::GatherProjectileComponents() {
  // The flag is set before the work, so the second call within a launch, or one made from a
  // component's Initialize, returns at once.
  if (std::exchange(componentsGathered, true)) return;
  const Ref<SceneObject> parent = overrideComponentParent ? overrideComponentParent : Ref<SceneObject>(Owner());
  projectileComponents = parent->GetAll<zvProjectileComponent>();
  // In the order they sit on the object, which is the order of their events.
  for (const Ref<zvProjectileComponent>& component : projectileComponents) {
    // Assigned before Initialize, which would otherwise search the component's own object; that
    // can differ when overrideComponentParent is set.
    component->projectile = this;
    if (!std::exchange(component->inited, true)) component->Initialize();
  }
}

void zvProjectile::Display() {
  LogInfo("display Projectile called ?");
  GatherProjectileComponents();
  OnDisplay();
}

void zvProjectile::Launch(const Ref<SceneObject>& /*t*/) {
  GatherProjectileComponents();
  // Set before the event, so a subscriber can already end the flight; EndProjectile ignores a
  // projectile that is not flying.
  _inFlight = true;
  OnLaunch();
}

void zvProjectile::Launch(const Vec3& /*launchDirection*/) {
  GatherProjectileComponents();
  _inFlight = true;
  OnLaunch();
}

void zvProjectile::InitForces() {
  const Ref<SceneObject> moved = pTransform();
  _currentPos = moved->Position();
  // Takes its direction from the current pose, so a launch must place the object first. Facing +z
  // with a muzzle velocity of 10, it starts at (0, 0, 10).
  _currentVel = moved->Forward() * bulletData.muzzleVelocity;
  moved->SetPosition(_currentPos);
  flightTime().Restart();
}

void zvProjectile::MoveBulletOneStep() {
  IntegrationMethods::Heuns(Clock::kStep, _currentPos, _currentVel, pTransform()->Up(), bulletData, _newPos, _newVel);
  // Written as a negated comparison so that a NaN position, for which every comparison is false,
  // also ends the flight.
  if (!(LengthSquared(_newPos) < kFarthestFlight * kFarthestFlight)) {
    LogWarning("{} flew out of the world", Owner()->Path());
    return EndProjectile();
  }
  // A subscriber may end the flight, or bend it in a ricochet.
  CheckCollision();
  // When the check ended the flight, the tested step is discarded and the object stays where the
  // last accepted step or a subscriber left it.
  if (!_inFlight) return;
  _currentPos = _newPos;
  _currentVel = _newVel;
  UpdatePosition();
}

void zvProjectile::UpdatePosition() {
  const Ref<SceneObject> moved = pTransform();
  moved->SetPosition(_currentPos);
  if (applyFlightDirection) {
    // A zero velocity has no heading, so the last rotation is kept.
    if (const Vec3 heading = Normalized(_currentVel); heading != kZero) moved->LookAt(_currentPos + heading);
  }
  OnUpdatePosition();
  // With a muzzle velocity of 10 the flight ends below 0.5 m/s. The full speed counts, gravity
  // included, so a steep shot can end near the top of its arc.
  if (Length(_currentVel) < kSlowestShare * bulletData.muzzleVelocity) EndProjectile();
}

void zvProjectile::EndProjectile() {
  // Keeps repeated calls from raising the end event twice for one flight.
  if (!_inFlight) return;
  _inFlight = false;
  OnEndProjectile();
}

void zvProjectile::ForceEndProjectile() {
  _inFlight = false;
  // Raised even when the flight is already over, as after Attach, so subscribers must bear a
  // second call.
  OnEndProjectile();
}

void zvProjectile::Attach(const zvBallisticImpact& impact) {
  // Stops the stepping without an end event; what follows is left to the OnAttach subscribers.
  _inFlight = false;
  OnAttach(impact);
}

void zvBulletFlight::Launch(const Ref<SceneObject>& t) {
  // Starts jumpStart ahead of the launcher along its forward axis. The pose must be set before
  // InitForces, which reads it.
  pTransform()->SetPose(t->Position() + t->Forward() * jumpStart, t->Rotation());
  GatherProjectileComponents();
  InitForces();
  isLaunched = true;
  // The base launch comes last, so OnLaunch subscribers find the position and velocity already
  // set.
  zvProjectile::Launch(t);
}

void zvPhysicalProjectile::Launch(const Ref<SceneObject>& t) {
  pTransform()->SetPose(t->Position(), t->Rotation());
  GatherProjectileComponents();
  InitForces();
  zvProjectile::Launch(t);
}

void zvPhysicalProjectile::Launch(const Vec3& launchDirection) {
  zvProjectile::Launch(launchDirection);
  // After the launch event: its subscribers still see the previous state.
  _currentPos = pTransform()->Position();
  // The direction is not normalised: one of length 2 with a muzzle velocity of 10 starts at 20.
  _currentVel = launchDirection * bulletData.muzzleVelocity;
}

void zvPhysicalProjectile::UpdatePosition() {
  if (const Ref<RigidBody> own = body()) {
    // The body is updated before the base call, which may end the flight, so end subscribers find
    // it with the latest position and velocity.
    own->SetPosition(_currentPos);
    own->SetVelocity(_currentVel);
  }
  zvProjectile::UpdatePosition();
}

Ref<RigidBody> zvPhysicalProjectile::body() {
  // The search goes from the override to the own body to the parent's. Only a found body is
  // remembered; a miss is looked up again.
  if (_body) return _body;
  if (overrideRigidbody) {
    _body = overrideRigidbody;
  } else if (const Ref<RigidBody> own = Get<RigidBody>()) {
    _body = own;
  } else if (Owner()->Parent()) {
    _body = Owner()->Parent()->Get<RigidBody>();
  }
  return _body;
}

void zvProjectileComponent::Initialize() {
  // Keeps a projectile assigned while components were gathered, and searches only when there is
  // none.
  if (!projectile) projectile = Get<zvProjectile>();
  hasProjectile = static_cast<bool>(projectile);
}

void zvProjectileComponent::Init() {
  // Shares its flag with GatherProjectileComponents, so whichever runs first initialises the
  // component and the other does nothing.
  if (!std::exchange(inited, true)) Initialize();
}

void zvProjectileFlight::Launch(const Ref<SceneObject>& t) {
  Owner()->SetPose(t->Position(), t->Rotation());
  flightPath = Owner()->Forward();
  launchPosition = Owner()->Position();
  currentPos = launchPosition;
  currentVel = flightPath * bulletData.muzzleVelocity;
  _flightTime->Restart();
}

void zvProjectileFlight::PhysicsStep() {
  // Lift follows the object's up axis, which LookAt turned at the end of the previous step.
  IntegrationMethods::Heuns(Clock::kStep, currentPos, currentVel, Owner()->Up(), bulletData, newPos, newVel);
  currentPos = newPos;
  currentVel = newVel;
  Owner()->SetPosition(currentPos);
  if (const Vec3 heading = Normalized(currentVel); heading != kZero) Owner()->LookAt(currentPos + heading);
}

}  // namespace game
