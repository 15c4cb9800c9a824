/*
 * Keeps a limb and its animated bone in step, in either direction, and passes on what strikes the
 * limb to the frog that owns it. Started prepares the joint and body, and SetRagdollController
 * binds the bone. The frog's data is reached through that controller, so an unbound limb has no
 * frog to hurt, burn or knock down. For a blend, MarkLimb stores the limb's pose and Resolve then
 * moves from that mark to the bone. MarkLimb, Resolve and Reverse use the scene object's pose
 * while the body is kinematic or absent, and the body's own pose while it is free.
 */
#include "game/frog/ragdoll/ragdoll_limb_unit.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/environment/sound/frog_sound_player.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_scan.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/legacy/removal_behaviours.h"
#include "game/mechanics/physics/buoyancy.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game::zvCharacterV2 {

namespace {

constexpr float kLimbDrag = 0.1f;
constexpr float kLimbAngularDrag = 0.1f;
constexpr float kBuoyancyPlatformFactor = 1.6f;
constexpr float kLightMass = 0.1f;      ///< Kilograms.
constexpr float kPushSeconds = 0.1f;    ///< Of `AddForce`'s push.
constexpr float kLeastPush = 0.00001f;  ///< Shorter pushes have no direction.
constexpr float kHitLockSeconds = 1;    ///< After a heard impact, the next waits this long.
constexpr float kKnockSeconds = 0.1f;
constexpr float kRunningFrog = 0.9f;        ///< A player frog slower than this knocks nobody down.
constexpr float kDeadJointBreak = 5;        ///< Newtons and newton metres that a dead frog's joints hold.
constexpr float kDeadLimbWatchDelay = 3;    ///< Seconds before a dead limb is watched for rest.
constexpr float kDeadLimbRemovalTime = 20;  ///< Seconds after which a dead limb goes whatever it does.
constexpr float kTorquePerDegree = 1000;

/// The out-back easing curve: 0 at 0, 1 at 1, overshooting on the way.
float EaseOutBack(float t) {
  // At t = 0.5, s is -0.5 and the result is 1 + 0.25 * 0.35079, about 1.088. The curve first
  // reaches 1 near t = 0.37, and past t = 1 it climbs away from 1, so a caller that needs a
  // fraction has to clamp it.
  const float s = t - 1;
  return 1 + s * s * (2.70158f * s + 1.70158f);
}

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so a negative remainder needs a full turn added: -90 becomes
  // 270, while 370 becomes 10.
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

ZV_DESCRIBE(zvRagdollLimbUnit, "zvCharacterV2") {
  ZV_FIELDS(boneTransform, boneId, blendWeight, massFactor, hasBoneVisual, boneVisual);
  ZV_OPERATIONS(HideLimb, ShowLimb, KillLimb, DropFrog, HitByBullet);
}

Ref<RigidBody> zvRagdollLimbUnit::_rigidbody() {
  // A search that finds nothing is repeated on the next call, so a body added later is still
  // picked up. The result can be null.
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

Ref<zvBuoyancy> zvRagdollLimbUnit::buoy() {
  // The first call sets the flag whatever it finds, so a limb without buoyancy is searched once,
  // and a component added after that goes unnoticed.
  if (!std::exchange(_buoySought, true)) _buoy = Get<zvBuoyancy>();
  return _buoy;
}

void zvRagdollLimbUnit::Started() {
  if (!cj) cj = Get<CharacterJoint>();
  if (cj) {
    // Turned off before the anchor is read, so that the stored value is a fixed one which SetScale
    // can multiply and write back.
    cj->SetAutoConfigureConnectedAnchor(false);
    origionalAnchor = cj->ConnectedAnchor();
    cj->enableProjection = true;
  }
  if (const Ref<RigidBody> body = _rigidbody()) {
    // An authored 2 kg with the default factor 3 becomes 6 kg. Later mass changes start from this
    // stored value, because the body's own mass already contains the factor.
    origionalMass = body->Mass() * massFactor;
    body->SetMass(origionalMass);
    body->SetDrag(kLimbDrag);
    body->SetAngularDrag(kLimbAngularDrag);
    body->collisionDetection = CollisionDetection::ContinuousSpeculative;
    // A frog that went limp before its limbs started keeps them free.
    if (!ragdollController || !ragdollController->IsRagdoll()) body->SetKinematic(true);
  }
  if (const Ref<zvBuoyancy> floats = buoy()) floats->platformFactor = kBuoyancyPlatformFactor;
}

void zvRagdollLimbUnit::SetRagdollController(const Ref<zvRagdollController>& controller) {
  ragdollController = controller;
  const Ref<Animator> animator = controller ? controller->GetAnimator() : nullptr;
  bipedBoneTransfrom = animator ? animator->Bone(boneId) : nullptr;
  // A bone set beforehand wins over the animator's. Once filled in, it also stays when the limb is
  // bound to another controller.
  if (!boneTransform) boneTransform = bipedBoneTransfrom;
  // The mark must be taken before Resolve moves the limb, or it would hold the bone's pose instead
  // of the limb's.
  MarkLimb();
  Resolve();
}

void zvRagdollLimbUnit::SetSoundPlayer(const Ref<zvFrogSoundPlayer>& player) {
  soundPlayer = player;
  hasSounds = static_cast<bool>(player);
}

Ref<zvFrogData> zvRagdollLimbUnit::GetFrogData() const {
  return ragdollController ? ragdollController->frogData : nullptr;
}

bool zvRagdollLimbUnit::IsPlayer() const {
  const Ref<zvFrogData> frog = GetFrogData();
  return frog && !frog->isNPC;
}

Ref<RigidBody> zvRagdollLimbUnit::GetParentBody() const {
  return ragdollController ? ragdollController->GetParentBody() : nullptr;
}

Vec3 zvRagdollLimbUnit::GetPosition() {
  const Ref<RigidBody> body = _rigidbody();
  return body ? body->Position() : Owner()->Position();
}

Quat zvRagdollLimbUnit::GetRotation() {
  const Ref<RigidBody> body = _rigidbody();
  return body ? body->Rotation() : Owner()->Rotation();
}

// Following the bone.

void zvRagdollLimbUnit::MarkLimb() {
  const Ref<RigidBody> body = _rigidbody();
  if (!body || body->IsKinematic()) {
    markPosition = Owner()->Position();
    markRotation = Owner()->Rotation();
  } else {
    markPosition = body->Position();
    markRotation = body->Rotation();
  }
}

void zvRagdollLimbUnit::Resolve() {
  if (boneTransform) Resolve(boneTransform->Position(), boneTransform->Rotation());
}

void zvRagdollLimbUnit::Resolve(float blend) {
  // A weight of zero or less takes the limb out of this blend only; the exact Resolve without
  // arguments ignores the weight.
  if (blendWeight <= 0 || !boneTransform) return;
  // The position arrives early on the curve and stays; the rotation takes the whole blend, its overshoot cut off.
  const Vec3 position = markPosition + Clamp01(EaseOutBack(2 * blend)) * (boneTransform->Position() - markPosition);
  // The bone is read anew on each call, so the target may move during the blend. At blend 0.25 the
  // position's factor is EaseOutBack(0.5), about 1.088 and cut to 1, while the rotation's is
  // EaseOutBack(0.25), about 0.82.
  const Quat rotation = Lerp(markRotation, boneTransform->Rotation(), Clamp01(EaseOutBack(blend)));
  Resolve(position, rotation);
}

void zvRagdollLimbUnit::Resolve(const Vec3& position, const Quat& rotation) {
  // Taken from the bone itself, so in mid-blend it can differ from the forward of `boneRot`, which
  // holds the blended rotation.
  if (boneTransform) boneForward = boneTransform->Forward();
  bonePos = position;
  boneRot = rotation;
  const Ref<RigidBody> body = _rigidbody();
  if (!body || body->IsKinematic()) {
    ForcePosition();
  } else {
    ForceRbPosition();
  }
}

void zvRagdollLimbUnit::ForcePosition() { Owner()->SetPose(bonePos, boneRot); }

void zvRagdollLimbUnit::ForceRbPosition() {
  const Ref<RigidBody> body = _rigidbody();
  if (!body) return;
  // Only the pose is set. The velocities of a free body are not reset here, so it carries on with
  // whatever motion it had.
  body->SetPosition(bonePos);
  body->SetRotation(boneRot);
}

void zvRagdollLimbUnit::Reverse() {
  if (!boneTransform) return;
  const Ref<RigidBody> body = _rigidbody();
  // The same choice as in MarkLimb, so a limp limb hands its simulated pose to the bone.
  if (body && !body->IsKinematic()) {
    boneTransform->SetPose(body->Position(), body->Rotation());
  } else {
    boneTransform->SetPose(Owner()->Position(), Owner()->Rotation());
  }
}

void zvRagdollLimbUnit::SetKinematic(bool kinematic) {
  if (const Ref<RigidBody> body = _rigidbody()) body->SetKinematic(kinematic);
}

void zvRagdollLimbUnit::UseGravity(bool gravity) {
  if (const Ref<RigidBody> body = _rigidbody()) body->useGravity = gravity;
}

void zvRagdollLimbUnit::SetLimbCollisions(bool detect) {
  if (const Ref<RigidBody> body = _rigidbody()) body->SetDetectCollisions(detect);
}

void zvRagdollLimbUnit::SetCollision(bool active) {
  const int layer = LayerByName(active ? "Ragdoll" : "RagdollDeactivated");
  // A negative index leaves the limb on its present layer. The layer also matters to
  // CollisionBegan, which ignores objects on "Ragdoll" while the frog is not limp.
  if (layer >= 0) Owner()->SetLayer(layer);
}

void zvRagdollLimbUnit::SetScale(float scale) {
  frogScale = scale;
  if (cj) {
    cj->SetAutoConfigureConnectedAnchor(false);
    // Anchor and mass are both worked out from the values that Started stored, so repeated calls
    // do not compound: scale 0.5 and then 2 ends at twice the original, not at the original.
    // Started has to run first, since the stored anchor is zero until then.
    cj->SetConnectedAnchor(origionalAnchor * scale);
  }
  SetOrigionalMass();
}

void zvRagdollLimbUnit::SetOrigionalMass() {
  // Mass grows in step with the scale, not with its cube: 6 kg at scale 0.5 gives 3 kg. This also
  // undoes SetLightMass.
  if (const Ref<RigidBody> body = _rigidbody()) body->SetMass(frogScale * origionalMass);
}

void zvRagdollLimbUnit::SetLightMass() {
  if (const Ref<RigidBody> body = _rigidbody()) body->SetMass(kLightMass);
}

void zvRagdollLimbUnit::HideLimb() {
  if (boneVisual) boneVisual->SetEnabled(false);
}

void zvRagdollLimbUnit::ShowLimb() {
  if (boneVisual) boneVisual->SetEnabled(true);
}

void zvRagdollLimbUnit::KillLimb() {
  Owner()->SetTag("nopickup");
  if (hasBoneVisual && boneVisual) {
    // The piece may have been switched off by HideLimb, and a dead limb with its own piece has to
    // be seen.
    ShowLimb();
    if (cj) cj->breakForce = cj->breakTorque = kDeadJointBreak;
  } else if (cj) {
    // Without a piece of its own to show, the limb stays fixed to its parent once the joint gives.
    const Ref<RigidBody> parent = cj->ConnectedBody();
    cj->breakForce = cj->breakTorque = kDeadJointBreak;
    Owner()->Add<FixedJoint>()->SetConnectedBody(parent);
  }
  const Ref<zvAutoDestroyObject> removal = Owner()->Add<zvAutoDestroyObject>();
  removal->delayTime = kDeadLimbWatchDelay;
  removal->forceRemovalTime = kDeadLimbRemovalTime;
  // The limb moves directly under the controller's object, so it no longer follows its former
  // parent in the hierarchy. Keeping the world pose stops it from jumping at the change.
  if (_rigidbody() && ragdollController) Owner()->SetParent(ragdollController->Owner(), Keep::WorldPose);
}

bool zvRagdollLimbUnit::IsSubmerged() {
  const Ref<zvBuoyancy> floats = buoy();
  return floats && floats->isFloating;
}

// Hits.

void zvRagdollLimbUnit::HitByBullet(const zvBulletMessage& message) {
  const Ref<zvFrogData> frog = GetFrogData();
  // The hat goes first, then the frog turns limp, and only then is the hit counted, so TakeHit
  // meets a frog that has already been told to go limp.
  if (const Ref<zvCharacterRagdollFrog> character = frog ? frog->character() : nullptr) character->DropHat();
  if (ragdollController) ragdollController->EnterRagdoll();
  if (frog) frog->TakeHit(message.killPower);
}

void zvRagdollLimbUnit::HitByFire() {
  // The fire belongs to the frog and not to the limb, so once one limb burns, IsBurning is true
  // for each limb bound to the same frog.
  if (const Ref<zvFrogData> frog = GetFrogData()) frog->SetOnFire();
}

bool zvRagdollLimbUnit::IsBurning() {
  const Ref<zvFrogData> frog = GetFrogData();
  return frog && frog->onFire;
}

void zvRagdollLimbUnit::CollisionBegan(const Collision& collision) {
  // The first contact is read below for the point and normal, so an impact without contacts has to
  // end here.
  if (collision.contacts.IsEmpty()) return;
  const ContactPoint& contact = collision.contacts[0];
  const Vec3 velocity = collision.relativeVelocity;
  const float magnitude = Length(velocity);
  // The two speed limits are nested and strict: 3 m/s costs steering and stops at the next check,
  // 6 m/s does both, and exactly 5 m/s only costs steering.
  if (magnitude > kSteerLossSpeed && ragdollController) ragdollController->beenHit(magnitude, contact.point);
  if (magnitude <= kImpactSpeed) return;

  const Ref<zvFrogData> frog = GetFrogData();
  const Ref<zvCharacterRagdollFrog> character = frog ? frog->character() : nullptr;
  const Ref<RigidBody> otherBody = collision.collider ? collision.collider->AttachedBody() : nullptr;
  // Only bodies of another frog enter this branch. A limb that strikes its own frog goes on to the
  // sound part below.
  if (otherBody && zvDepreciated::zvScan::IsFrog(otherBody->Owner()) &&
      !(character && character->IsPartOfFrog(otherBody))) {
    const Ref<zvFrogData> other = zvDepreciated::zvScan::GetFrogData(otherBody->Owner());
    if (other && frog) {
      // Two frogs without players never knock each other down. The next checks drop impacts from a
      // player's frog at 0.9 or slower, and those between limbs with the same player number. When
      // either frog's data is absent, none of these filters apply.
      if (other->isNPC && frog->isNPC) return;
      if (!other->isNPC && other->GetRunSpeed() <= kRunningFrog) return;
      if (!other->isNPC && !frog->isNPC && other->playerNum() == frog->playerNum()) return;
    }
    if (character) {
      character->DropHat();
      // The impact speed itself serves as the force, pushed along the relative velocity for a
      // tenth of a second.
      character->TransferForceToRagdoll(magnitude, kKnockSeconds, Normalized(velocity), false);
    }
    // A collision with another frog ends here even when nobody was knocked down, so it makes no
    // impact sound and leaves the lock untouched.
    return;
  }

  // The lock covers only the sound part; steering loss and knock-downs above still happen while it
  // is held.
  if (hitActive) return;
  const Ref<SceneObject> otherObject = collision.collider ? collision.collider->Owner() : collision.object;
  // While the frog stands, its limbs may brush against ragdoll limbs. Leaving before `hitActive`
  // is set keeps such a touch from silencing a real impact in the next second.
  if (ragdollController && !ragdollController->IsRagdoll() && otherObject &&
      otherObject->Layer() == LayerByName("Ragdoll")) {
    return;
  }
  // Set even without a sound player, so the flag marks a handled impact whether or not it was
  // heard.
  hitActive = true;
  if (soundPlayer) {
    const Vec3 along = Cross(contact.normal, Normalized(velocity));
    // A head-on impact has its velocity parallel to the normal, which makes the cross product
    // zero. That gives no direction to look along, so the identity is used.
    const Quat facing = LengthSquared(along) > 0 ? LookRotation(along, contact.normal) : kIdentity;
    const std::string_view tag = otherObject ? std::string_view(otherObject->Tag()) : std::string_view();
    if (tag == "ElectricFence") {
      // The sound is turned to the fence's own forward axis, not to the contact, so it faces the
      // same way wherever the fence is touched.
      soundPlayer->makeImpactSoundSpace(magnitude, contact.point, FromToRotation(kUp, otherObject->Forward()));
    } else if (tag == "TargetSurface") {
      soundPlayer->MakeImpactWall(magnitude, contact.point, facing);
    } else {
      soundPlayer->makeImpactSound(magnitude, contact.point, facing);
    }
  }
  Start(ClearHit());
}

Routine zvRagdollLimbUnit::ClearHit() {
  co_await Seconds(kHitLockSeconds);
  hitActive = false;
}

void zvRagdollLimbUnit::JointBroke(float /*force*/) { jointBroken = true; }

// Pushes and moves.

void zvRagdollLimbUnit::AddForce(const Vec3& force) {
  const float strength = Length(force);
  // A push of (3, 4, 0) becomes strength 5 along (0.6, 0.8, 0). The limit keeps a zero vector from
  // being divided by its own length.
  const Vec3 direction = strength < kLeastPush ? kZero : force / strength;
  StartAddingForce(strength, kPushSeconds, direction);
}

void zvRagdollLimbUnit::StartAddingForce(float force, float duration, const Vec3& direction) {
  const Ref<RigidBody> body = _rigidbody();
  if (!body) return;
  // The tool box carries the push on over `duration`; when there is no instance, the push is
  // dropped.
  if (const Ref<zvPhysicsToolBox> toolBox = zvPhysicsToolBox::GetInstance()) {
    toolBox->StartAddingForceCommand(body, force, duration, direction);
  }
}

void zvRagdollLimbUnit::StartAddingImpactForce(float force, float duration, const Vec3& direction) {
  StartAddingForce(force, duration, direction);
}

void zvRagdollLimbUnit::SetVelocity(const Vec3& velocity) {
  if (const Ref<RigidBody> body = _rigidbody()) body->SetVelocity(velocity);
}

void zvRagdollLimbUnit::Move(const Vec3& deltaPosition, const Quat& deltaRotation) {
  const Ref<RigidBody> body = _rigidbody();
  if (!body || Clock::Delta() <= 0) return;
  // Multiplied on the right, the turn is taken in the body's own axes. It is applied at once,
  // whereas the shift is left to the velocity.
  body->SetRotation(body->Rotation() * deltaRotation);
  // The speed that covers the shift in one frame: 0.05 m in 0.02 s gives 2.5 m/s. A frame of zero
  // length would divide by zero, hence the check above.
  body->SetVelocity(deltaPosition / Clock::Delta());
}

void zvRagdollLimbUnit::MoveToPosition(const Vec3& position, const Quat& rotation) {
  const Ref<RigidBody> body = _rigidbody();
  if (!body || Clock::Delta() <= 0) return;
  body->SetRotation(rotation);
  // The same one-frame speed as in Move, but measured from where the body is now, so an error left
  // by one call is made up by the next.
  body->SetVelocity((position - body->Position()) / Clock::Delta());
}

void zvRagdollLimbUnit::Resolve2() {
  const Ref<RigidBody> body = _rigidbody();
  if (!body || !boneTransform) return;
  const Vec3 euler = ToEuler(Inverse(body->Rotation()) * boneTransform->Rotation());
  const Vec3 wrapped(Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z));
  body->AddTorque(wrapped * (body->Mass() * kTorquePerDegree));
}

// Fixed to another body.

Ref<FixedJoint> zvRagdollLimbUnit::FixedJointOf() const { return Get<FixedJoint>(); }

void zvRagdollLimbUnit::FixBody(const Ref<RigidBody>& body) {
  Ref<FixedJoint> joint = FixedJointOf();
  // An existing fixed joint is reused, so fixing the limb again moves the joint to the new body
  // instead of adding a second one.
  if (!joint) joint = Owner()->Add<FixedJoint>();
  jointBroken = false;
  joint->SetConnectedBody(body);
}

void zvRagdollLimbUnit::UnFixBody() {
  // The flag starts as true, so this does nothing on a limb that was never fixed. ReleaseBody can
  // be called directly to skip the check.
  if (jointBroken) return;
  ReleaseBody();
}

void zvRagdollLimbUnit::ReleaseBody() {
  // The joint is not removed here. With both limits at zero it gives way under load, and
  // JointBroke then sets `jointBroken`.
  if (const Ref<FixedJoint> joint = FixedJointOf()) joint->breakForce = joint->breakTorque = 0;
}

// Carrying.

void zvRagdollLimbUnit::PrepareForCarry(const Ref<zvCharacterRagdollFrog>& carrier) {
  // Whichever limb is grabbed, the request goes to the controller, so the ragdoll is handled as a
  // whole.
  if (ragdollController) ragdollController->PrepareForCarry(carrier);
}

void zvRagdollLimbUnit::ReleaseFromCarry(const Ref<zvCharacterRagdollFrog>& carrier) {
  if (ragdollController) ragdollController->ReleaseFromCarry(carrier);
}

void zvRagdollLimbUnit::SetForCarry(const Ref<zvCharacterRagdollFrog>& carrier) {
  if (ragdollController) ragdollController->SetForCarry(carrier);
  // Done after the controller's own work, so this limb ends up kinematic whatever that did, and
  // also when there is no controller.
  SetKinematic(true);
}

void zvRagdollLimbUnit::SetForCarry() {
  // Unlike the overload with a carrier, this only lightens the ragdoll through its controller and
  // leaves the body free. DropFrog is the counterpart that restores the mass.
  if (ragdollController) ragdollController->SetMinMass();
}

void zvRagdollLimbUnit::DropFrog() {
  if (ragdollController) ragdollController->SetNormalMass();
}

}  // namespace game::zvCharacterV2
