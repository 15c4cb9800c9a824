/*
 * Runs an avatar whose limbs are simulated, steering the limp body with forces and deciding when
 * it gets up. A change of controller needs CanChangeFrom, SetRigManager and ActivateControls in
 * that order, since the first sets requireRigChange and the second finds the ragdoll controller
 * that the third relies on. Players and bots write their wishes into the shared input(), and
 * ProcessPhysics turns them into forces. limpTime links the parts: a blow restarts it, which
 * weakens the steering and puts off standing.
 */
#include "game/avatar/ragdoll/ragdoll_avatar_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/targeting_system_avatar_controllable.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/ragdoll.h"
#include "game/body/ragdoll_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/npc/bots/bot.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_framework.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_item.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"

namespace game {

ZV_DESCRIBE(zvRagdollAvatarController, "zvIPACS") {
  ZV_FIELDS(targetingSystem, fixedPlanarMovement, movementStrength, minimumFartInterval);
}
ZV_DESCRIBE(zvFrogRagdollAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvPigRagdollAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvSnowmanRagdollAvatarController, "zvIPACS") {}

namespace {

constexpr float kAimDistance = 200;  ///< Metres ahead of the camera that a limp body aims at without a target.
constexpr float kRestedSeconds = 3;  ///< Of lying still, before a bot's body gets up.

Vec3 LevelDirection(const Vec3& v) { return Normalized(Vec3(v.x, 0, v.z)); }

// Accepts a null limb, so callers can chain the lookup and test the result once.
Ref<RigidBody> LimbBody(const Ref<zvLimb>& limb) { return limb ? limb->body() : nullptr; }

}  // namespace

void zvRagdollInput::Reset() {
  move = kZero;
  stickMove = kZero;
  look = kForward;
  stand = false;
  fart = false;
  fartHeld = false;
  tense = false;
  tenseHeld = false;
  // Back to 1 and not 0, because ApplyControlForce scales the push by it.
  steerability = 1;
  portable = false;
  carried = false;
  strafe = false;
  hasDestination = false;
  aimPosition = kZero;
}

// Asks the ragdoll controller on each call, so a changed rig is noticed. The result is null while
// there is no ragdoll controller, which is why callers keep a local reference and test it.
Ref<zvRagdoll> zvRagdollAvatarController::ragdoll() {
  if (!ragdollController) return nullptr;
  _ragdoll = ragdollController->ragdoll();
  return _ragdoll;
}

Ref<SceneObject> zvRagdollAvatarController::targetTransform() {
  const Ref<zvRagdoll> body = ragdoll();
  if (!body || !body->headLimb) return Base::targetTransform();
  return body->headLimb->Owner();
}

// The length of the root limb's velocity, or 0 when there is no root body to measure.
float zvRagdollAvatarController::relativeVelocity() {
  const Ref<zvRagdoll> body = ragdoll();
  const Ref<RigidBody> root = LimbBody(body ? body->rootLimb : nullptr);
  return root ? Length(root->Velocity()) : 0;
}

Vec3 zvRagdollAvatarController::GetCorePosition() {
  const Ref<zvRagdoll> body = ragdoll();
  const Ref<zvLimb> root = body ? body->rootLimb : nullptr;
  return root ? root->GetPosition() : Base::GetCorePosition();
}

// Gives the core limb whatever style is asked for, whereas speed and core position in this class
// come from the root limb.
Ref<RigidBody> zvRagdollAvatarController::GetControlBody(std::string_view /*overrideStyle*/) {
  const Ref<zvRagdoll> body = ragdoll();
  return LimbBody(body ? body->coreLimb : nullptr);
}

void zvRagdollAvatarController::ApplyForce(const Vec3& force, ForceMode mode) {
  if (const Ref<zvRagdoll> body = ragdoll()) body->ApplyMovementForce(force, mode);
}

void zvRagdollAvatarController::StartAddingForce(const Vec3& force, float time, bool /*useTime*/) {
  // The ragdoll takes strength and direction apart, so the vector is split into its length and its
  // unit direction.
  if (const Ref<zvRagdoll> body = ragdoll()) body->StartAddingForce(Length(force), time, Normalized(force), false);
}

void zvRagdollAvatarController::CollectControllables() {
  Base::CollectControllables();
  // A system assigned beforehand is kept; the children are searched when there is none.
  if (!targetingSystem) targetingSystem = GetInChildren<zvTargetingSystemAvatarControllable>();
  hasTargetingSystem = static_cast<bool>(targetingSystem);
}

void zvRagdollAvatarController::Reset() {
  Base::Reset();
  inMotion = false;
  // input() is virtual, so a subclass with a larger input struct has its own fields reset too.
  input().Reset();
}

// ReadProp raises the portable flag when the body has a prop; a body already in someone's hands
// cannot be picked up again.
bool zvRagdollAvatarController::IsPortable() { return input().portable && !input().carried; }

bool zvRagdollAvatarController::IsCarried() {
  const Ref<zvRagdoll> body = ragdoll();
  // The ragdoll's own prop settles the question when there is one; otherwise the base class
  // answers.
  if (body && body->hasProp && body->prop) return body->prop->IsHeld();
  return Base::IsCarried();
}

void zvRagdollAvatarController::Drop() {
  const Ref<zvRagdoll> body = ragdoll();
  if (body && body->prop && body->prop->IsHeld()) body->prop->ReleaseObject();
}

// Does more than answer: it moves this controller's object, takes over look and velocity, and may
// mark the old controller. It does not refuse, so calling it commits to the change.
bool zvRagdollAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  requireRigChange = from->mainRig != mainRig;
  if (requireRigChange) {
    if (const Ref<zvRagdoll> body = ragdoll()) {
      PrepRagdoll();
      body->ForceLimbUpdate();
    }
  } else {
    // Tells the old controller to leave the limbs alone. Without this, a ragdoll controller's
    // Unsubscribe would make the shared limbs kinematic just as this one takes them over.
    from->targetIsSameRig = true;
  }
  Owner()->SetPosition(from->GetCorePosition());
  input().look = from->GetLookDirection();
  if (!requireRigChange) lastMovementDirection = input().look;
  targetRagdollVelocity = from->targetRagdollVelocity;
  return true;
}

void zvRagdollAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  // Uses the answer that CanChangeFrom worked out. On the same rig the base setup is skipped,
  // because the limbs already lie where they should.
  if (requireRigChange) {
    Base::SetRigManager(manager, useTransition);
  } else {
    rigManager = manager;
  }
  // Must be set before ragdoll() is used below, since that lookup goes through it.
  ragdollController = rigManager ? rigManager->ragdollController() : nullptr;
  if (requireRigChange) {
    if (const Ref<zvRagdoll> body = ragdoll()) body->ForceLimbUpdate();
  }
}

void zvRagdollAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  PrepRagdoll();
  const Ref<zvRagdoll> body = ragdoll();
  // The limbs must be simulated before they receive a velocity, as they may still be kinematic
  // from the last Unsubscribe.
  if (body) body->SimulateRagdoll();
  if (propManager) propManager->ProcessCarriedItemsPhysics();
  // Handed over divided by the step; times the step it is the limbs' velocity.
  if (body) {
    for (const Ref<zvLimb>& limb : body->limbs) {
      // All limbs get the same velocity, so the body sets off as one piece. For a step of 0.02
      // seconds, a stored 500 becomes 10 metres a second.
      if (const Ref<RigidBody> limbBody = LimbBody(limb)) limbBody->SetVelocity(targetRagdollVelocity * Clock::kStep);
    }
  }
  // Waiting blows come after the velocities, which would otherwise overwrite their effect. The
  // stored velocity is then cleared so that it is not used twice.
  ProcessBodyImpacts();
  targetRagdollVelocity = kZero;
  if (body && body->prop) prop = body->prop;
  _holdJumpTime->Restart();
  _noMotionTime->Restart();
  // Assumed to be moving, so that the first quiet check in CheckMotion starts the rest time
  // afresh.
  inMotion = true;
}

void zvRagdollAvatarController::ReActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ReActivateControls(avatar);
  limpTime.Restart();
  lastFartTime.Restart();
}

void zvRagdollAvatarController::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  Unsubscribe();
}

void zvRagdollAvatarController::Unsubscribe() {
  Base::Unsubscribe();
  input().Reset();
  inMotion = false;
  _holdJumpTime->Restart();
  // On a shared rig the next controller carries on with the live limbs.
  if (targetIsSameRig) return;
  // Frozen where it lies, for the next controller to blend from.
  if (const Ref<zvRagdoll> body = ragdoll()) {
    body->SetRagdollCollisionStatus(false);
    body->ForceKinematic();
    body->MarkLimbs();
  }
}

void zvRagdollAvatarController::PrepRagdoll() {
  limpTime.Restart();
  lastFartTime.Restart();
}

// Empties both queues of blows that physiology has gathered. They are cleared even when there is
// no ragdoll to push, so old blows do not pile up and strike later.
void zvRagdollAvatarController::ProcessBodyImpacts() {
  if (!physiology) return;
  const Ref<zvRagdoll> body = ragdoll();
  bool applied = false;
  for (const zvBodyImpact& impact : physiology->bodyImpacts) {
    if (body) body->AddForceAtPosition(impact.impactForce, impact.worldPosition, impact.mode);
    applied = true;
  }
  physiology->bodyImpacts.Clear();
  for (const zvBodyExplosiveImpact& impact : physiology->bodyExplosiveImpacts) {
    if (body) {
      body->AddExplosiveForce(impact.impactForce, impact.worldPosition, impact.explosionRadius, impact.upwardModifier,
                              impact.mode);
    }
    applied = true;
  }
  physiology->bodyExplosiveImpacts.Clear();
  // One restart covers the whole batch. It also starts the steering fade again and holds back
  // standing, the bot's rest and the next fart.
  if (applied) limpTime.Restart();
}

void zvRagdollAvatarController::ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {
  constexpr float kRampPerSecond = 0.5f;
  constexpr float kRightAngle = 90;
  constexpr float kLeastAim = 0.1f;
  ProcessBodyImpacts();
  // The steering fades in over two seconds after each blow.
  const float a = Clamp01(1 - kRampPerSecond * limpTime.Seconds());
  const float ramp = std::sin(Radians((1 - a) * kRightAngle));
  ApplyControlForce(input().move * ramp, false);
  if (input().fart) RequestFart();
  // Zero is the reset value and means that there is no aim, so a point within about 0.3 metres of
  // the world's origin is taken as unset too.
  if (input().strafe && LengthSquared(input().aimPosition) > kLeastAim) {
    const Vec3 up = propFramework ? propFramework->input.aimUp : kUp;
    if (const Ref<zvRagdoll> body = ragdoll()) {
      // Root, core and head are each turned from their own position, so all three face the same
      // point.
      for (const Ref<zvLimb>& limb : {body->rootLimb, body->coreLimb, body->headLimb}) {
        const Ref<zvBodyHelper> helper = limb ? limb->bodyHelper() : nullptr;
        if (helper) helper->Stabilize(Normalized(input().aimPosition - helper->position()), up);
      }
    }
  }
  CheckMotion();
}

void zvRagdollAvatarController::ApplyControlForce(const Vec3& force, bool useMass) {
  constexpr float kBaseSteerability = 0.9f;
  const Ref<zvRagdoll> body = ragdoll();
  if (!body) return;
  // The fixed part keeps a body steerable at a steerability of 0, with a factor of 0.9; the
  // default of 1 gives 1.9.
  Vec3 push = force * (input().steerability + kBaseSteerability) * moveStrength();
  if (rigManager && rigManager->hasOptions()) push *= rigManager->rigOptions->GetMassFactor();
  // As an acceleration the push moves light and heavy bodies alike; with useMass it is a force,
  // and heavy ones respond less.
  body->ApplyMovementForce(push, useMass ? ForceMode::Force : ForceMode::Acceleration);
}

void zvRagdollAvatarController::CheckMotion() {
  const Ref<zvRagdoll> body = ragdoll();
  const Ref<RigidBody> root = LimbBody(body ? body->rootLimb : nullptr);
  if (!root) return;
  // Squares are compared with 1, so the body moves above one metre or one radian a second.
  // Spinning on the spot counts as moving.
  const bool moving = LengthSquared(root->Velocity()) > 1 || LengthSquared(root->AngularVelocity()) > 1;
  // Restarted on the change from moving to still, so the stopwatch tells the time at rest while
  // inMotion is false. During motion it keeps running from the earlier restart.
  if (inMotion && !moving) _noMotionTime->Restart();
  inMotion = moving;
}

// Checks limp time and interval, draws the strength and pushes the root limb up as far as FartLift
// allows. The interval starts again even when there was no lift, so pressing the button in mid-air
// also costs the wait.
void zvRagdollAvatarController::RequestFart() {
  constexpr float kLeastLimpSeconds = 0.9f;
  constexpr float kPush = 300;
  constexpr float kLoudPush = 1200;
  constexpr int kLoudFrom = 8;  // Two draws in ten.
  const Ref<zvRagdoll> body = ragdoll();
  if (limpTime.Seconds() < kLeastLimpSeconds || lastFartTime.Seconds() < minimumFartInterval || !body) return;
  float push = kPush;
  if (RandomRange(0, 10) >= kLoudFrom) {
    if (physiology) physiology->MakeFart();
    push = kLoudPush;
  }
  if (const Ref<RigidBody> root = LimbBody(body->rootLimb)) {
    root->WakeUp();
    const float lift = FartLift(push);
    if (lift > 0) root->AddForce(kUp * lift, ForceMode::Impulse);
  }
  lastFartTime.Restart();
}

bool zvRagdollAvatarController::LiesOnSomething() {
  constexpr float kReach = 0.6f;  ///< Metres below the hips, which lie some 0.2 m up on flat ground.
  const Ref<zvRagdoll> body = ragdoll();
  const Ref<RigidBody> root = LimbBody(body ? body->rootLimb : nullptr);
  if (!root) return false;
  const Ref<zvAvatar> avatar = controllerManager ? controllerManager->avatar() : nullptr;
  // The ray starts inside the body, so its own avatar is left out; otherwise its own limbs could
  // pass for the ground.
  const LeaveOut itself{.object = avatar ? avatar->Owner() : Owner()};
  return CastRay(root->Position(), kDown, kReach, kDefaultQueryLayers, QueryTriggers::Ignore, itself).has_value();
}

// Works out the upward impulse that brings the whole body to the speed needed for the rise, less
// the upward momentum it already has. With a gravity of 9.81 that speed is about 5.4 metres a
// second, so 70 kilograms at rest need some 380: a quiet push stops at 300, a loud one gives the
// 380. Rising at 3 already, the body gets about 170, and above 5.4 nothing.
float zvRagdollAvatarController::FartLift(float push) {
  constexpr float kMostRise = 1.5f;  ///< Metres that a fart lifts the body's middle, loud or not.
  const Ref<zvRagdoll> body = ragdoll();
  // In the air there is no lift, so repeated farts cannot carry the body upward.
  if (!body || !LiesOnSomething()) return 0;
  float mass = 0;
  float momentum = 0;  // Upward.
  for (const Ref<zvLimb>& limb : body->limbs) {
    if (const Ref<RigidBody> limbBody = LimbBody(limb)) {
      mass += limbBody->Mass();
      momentum += limbBody->Mass() * limbBody->Velocity().y;
    }
  }
  const float mostSpeed = std::sqrt(2 * Length(Physics::Gravity()) * kMostRise);
  return Clamp(mass * mostSpeed - momentum, 0, push);
}

void zvRagdollAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kLeastStandSeconds = 0.5f;
  constexpr float kBallSeconds = 1;
  // Without a player the input stays as it was.
  if (!player) return;
  const zvPlayerActions& actions = *player->Actions;
  zvRagdollInput& in = input();
  if (const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player)) {
    const Ref<SceneObject> view = camera->Owner();
    const Vec3 forward = LevelDirection(view->Forward());
    const Vec3 right = LevelDirection(view->Right());
    if (propFramework) propFramework->input.aimUp = view->Up();
    // The targeting system picks the point when it and an avatar are present; otherwise a far
    // point straight ahead of the camera serves.
    in.aimPosition = targetingSystem && player->avatar ? targetingSystem->GetCurrentTargetPosition(player->avatar)
                                                       : view->Position() + view->Forward() * kAimDistance;
    const Vec2 stick = actions.Move.Value();
    const float strength = Length(stick);
    if (strength > 0) {
      // The fixed form adds the stick's angle to the camera's heading: with the camera facing
      // forward, a stick pushed right gives 90 degrees about the up axis, which is right. The
      // other form mixes the camera's levelled axes. Both yield a unit direction, so a half-pushed
      // stick gives a move of length 0.5.
      const Vec3 direction =
          fixedPlanarMovement
              ? AngleAxis(Degrees(std::atan2(stick.x, stick.y)) + Degrees(std::atan2(forward.x, forward.z)), kUp) *
                    kForward
              : Normalized(forward * stick.y + right * stick.x);
      in.move = direction * strength;
      lastMovementDirection = Normalized(in.move);
    } else {
      in.move = kZero;
    }
    const Vec2 look = actions.Look.Value();
    in.look = Normalized(forward * look.y + right * look.x);
  }
  in.stand = actions.Stand.WasPressed();
  in.fart = actions.Jump.WasPressed();
  in.fartHeld = actions.Jump.IsHeld();
  in.tense = actions.Tense.WasPressed();
  in.tenseHeld = actions.Tense.IsHeld();
  in.strafe = actions.Strafe.IsHeld();
  // limpTime restarts with each blow, so a body under steady blows cannot stand up in between.
  if (in.stand && limpTime.Seconds() > kLeastStandSeconds && player->avatar) RequestStand();
  if (player->avatar) {
    if (const Ref<zvPlayerMenuManager> menu = player->avatar->menuManager()) menu->ProcessInput(player);
  }
  // The press starts the stopwatch, and holding on for more than a second asks for the ball. The
  // restart after the request makes a second one wait another second.
  if (in.tenseHeld && in.tense) _holdJumpTime->Restart();
  if (in.tenseHeld && _holdJumpTime->Seconds() > kBallSeconds) {
    RequestBall();
    _holdJumpTime->Restart();
  }
}

void zvRagdollAvatarController::ReadProp() {
  const Ref<zvRagdoll> body = ragdoll();
  if (!body || !body->hasProp) return;
  // Raised here and not lowered again until the input is reset, while carried follows the prop on
  // each call.
  if (prop) input().portable = true;
  input().carried = body->prop && body->prop->IsHeld();
}

bool zvRagdollAvatarController::RestedLongEnough() {
  return !inMotion && limpTime.Seconds() > kRestedSeconds && !input().carried;
}

void zvRagdollAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  ReadProp();
  OnProcessBot(bot);
  if (!bot) return;
  if (RestedLongEnough()) {
    if (bot->hasAvatar()) RequestStanding();
    // Restarted whether or not the request was granted, so a body that stays down asks again after
    // another three seconds and not on every step.
    limpTime.Restart();
  }
  zvRagdollInput& in = input();
  if (bot->IsNavigating()) {
    in.targetDestination = bot->destination();
    in.hasDestination = true;
    const Ref<zvRagdoll> body = ragdoll();
    // The steps below measure from the head, so a body without one drops through to the idle case
    // and is not pulled.
    if (body && body->headLimb) {
      CheckNavigationComplete(bot);
      UpdateMovementInput();
      return;
    }
  }
  in.hasDestination = false;
  in.move = kZero;
}

void zvRagdollAvatarController::CheckNavigationComplete(const Ref<zvBot>& bot) {
  constexpr float kArrivalReach = 5;
  const Ref<zvRagdoll> body = ragdoll();
  if (!body || !body->headLimb) return;
  const Vec3 head = body->headLimb->GetPosition();
  // Arrival counts within 5 metres of the head, compared as squares to spare the root.
  if (LengthSquared(head - bot->destination()) < kArrivalReach * kArrivalReach) bot->DestinationReached(head, false);
}

void zvRagdollAvatarController::UpdateMovementInput() {
  constexpr float kFullPullDistance = 20;
  const Ref<zvRagdoll> body = ragdoll();
  if (!body || !body->headLimb) return;
  const Vec3 to = input().targetDestination - body->headLimb->GetPosition();
  // The pull weakens on the way in: 40 metres away it is full, at 5 metres it is a quarter, so the
  // body does not rush past its goal.
  input().move = Normalized(to) * std::min(Length(to) / kFullPullDistance, 1.f);
}

void zvRagdollAvatarController::ProcessEntity(const Ref<zvAvatarEntity>& entity) {
  const Ref<zvAvatar> avatar = controllerManager ? controllerManager->avatar() : nullptr;
  // Avatars with a player or a bot are served by ProcessInput or ProcessBot; handling them here as
  // well would send them to the waiting controller.
  if (!avatar || avatar->IsPlayer() || avatar->IsBot()) return;
  ReadProp();
  OnProcessEntity(entity);
  if (RestedLongEnough()) {
    RequestWaiting();
    limpTime.Restart();
  }
}

void zvRagdollAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // An avatar with neither player nor bot has nobody to overwrite its input, so it is cleared here
  // before old wishes can carry on.
  if (avatar && !avatar->IsPlayer() && !avatar->IsBot()) input().Reset();
  Base::ProcessLateUpdate(avatar);
  UpdatePropFramework();
}

void zvRagdollAvatarController::UpdatePropFramework() {
  if (!propFramework) return;
  zvPropFrameworkInput& framework = propFramework->input;
  framework.targetPosition = input().aimPosition;
  framework.useAim = input().strafe;
  const Ref<zvRagdoll> body = ragdoll();
  // Without a head the framework keeps its last core position.
  if (body && body->headLimb) framework.corePosition = body->headLimb->GetPosition();
  propFramework->UpdateStatus();
}

// The player's stand button leads to the walking controller, whereas a rested bot goes to the
// standing one through RequestStanding.
void zvRagdollAvatarController::RequestStand() {
  if (controllerManager) controllerManager->SetActiveController(kWalkingController);
}

void zvRagdollAvatarController::RequestStanding() {
  if (controllerManager) controllerManager->SetActiveController(kStandingController);
}

void zvRagdollAvatarController::RequestWaiting() {
  if (controllerManager) controllerManager->SetActiveController(kWaitingController);
}

// Swaps the limp body for a single rigid body with the same place, turn, velocity and spin.
// Without a root limb it starts from this object's place, at rest.
void zvRagdollAvatarController::RequestBall() {
  if (!controllerManager) return;
  const Ref<zvRagdoll> body = ragdoll();
  const Ref<RigidBody> root = LimbBody(body ? body->rootLimb : nullptr);
  // Read before the switch, while the limbs still move freely; Unsubscribe may make them
  // kinematic.
  const Vec3 position = root ? root->Position() : Owner()->Position();
  const Quat rotation = root ? root->Rotation() : Owner()->Rotation();
  const Vec3 velocity = root ? root->Velocity() : kZero;
  const Vec3 spin = root ? root->AngularVelocity() : kZero;
  controllerManager->SetActiveController(kBallProjectileController);
  const Ref<zvAvatarController> ball = controllerManager->activeController;
  // Taken from whichever controller is active after the request. If that one has no rigid body,
  // the switch stands but the motion is not carried over.
  const Ref<RigidBody> ballBody = ball ? ball->Get<RigidBody>() : nullptr;
  if (!ballBody) return;
  // The ball carries on the limp body's motion.
  ballBody->SetVelocity(kZero);
  // Kinematic while it is placed, so that the jump is not simulated; velocity and spin follow once
  // the body is free again.
  ballBody->SetKinematic(true);
  ballBody->SetPosition(position);
  ballBody->SetRotation(rotation);
  ballBody->SetKinematic(false);
  ballBody->SetVelocity(velocity);
  ballBody->SetAngularVelocity(spin);
}

Vec3 zvPigRagdollAvatarController::GetCorePosition() {
  const Ref<zvRagdoll> body = ragdoll();
  const Ref<RigidBody> core = LimbBody(body ? body->coreLimb : nullptr);
  // Prefers the core limb to the root limb that the base class uses, and falls back on the base
  // class when there is no core body.
  return core ? core->Position() : Base::GetCorePosition();
}

}  // namespace game
