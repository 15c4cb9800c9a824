/*
 * Aims a held prop, draws its arc and throws it. `ProcessInput` gathers the aim, direction and
 * spin axis into `input`, and `ProcessPostIKUpdate` consumes them: it draws or clears the arc,
 * then releases the prop and launches it. A projectile component flies the throw if one is found;
 * otherwise the rigid body is given its velocity directly. `inFlight` blocks further aiming and
 * throwing until the prop is attached again, the controller is disabled or `EndFlight` is called.
 */
#include "game/props/launch_prop_item_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/object.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/props/prop_item.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

ZV_DESCRIBE(zvLaunchPropItemController, "zvProps") {
  ZV_FIELDS(useTrail, useLocalPerpendicular, forceCOM, COM, launchVelocity, launchMass, launchRadius,
            overrideBulletData, useTransform, overrideThrowTransform, elevation, minFlightTime, launchTorque,
            ignoreCollision, throwEnabled, launchPoint);
}

namespace {

constexpr float kGravity = 9.81f;
constexpr float kPathStep = 0.05f;   ///< Seconds between the points of the drawn arc.
constexpr int kPathPoints = 40;      ///< Two seconds of flight.
constexpr float kPathWidth = 0.04f;  ///< Metres.
constexpr float kPathFloor = -50;    ///< The arc stops this far below the throw.
const Color kPathColor{1, 1, 1, 0.8f};

}  // namespace

void zvLaunchPropItemController::Init() {
  if (inited) return;
  zvPropController::Init();
}

zvStopWatch& zvLaunchPropItemController::launchTime() {
  // The watch starts on its first use, so the first reading is about zero.
  if (!_launchTime) _launchTime.emplace().Restart();
  return *_launchTime;
}

Ref<LineRenderer> zvLaunchPropItemController::flightPath() {
  if (_flightPath) return _flightPath;
  const Ref<SceneObject> path = SceneObject::Create("flight path", Owner());
  _flightPath = path->Add<LineRenderer>();
  _flightPath->SetWidth(kPathWidth);
  _flightPath->startColor = _flightPath->endColor = kPathColor;
  return _flightPath;
}

void zvLaunchPropItemController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  inFlight = false;
}

void zvLaunchPropItemController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  if (useTrail) ClearPath();
  input.aim = input.launch = false;
}

void zvLaunchPropItemController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || !prop) return;
  const Ref<zvAvatar> avatar = player->avatar;
  bool defaults = true;
  if (avatar && avatar->controllerManager() && avatar->controllerManager()->activeController) {
    defaults = avatar->controllerManager()->activeController->allowDefaultPropControls();
  }
  // A request still waiting is dropped here too, so a throw asked for earlier does not go off once
  // the prop can be thrown again.
  if (prop->IsHolstered() || inFlight || !defaults || !throwEnabled) {
    input.launch = input.aim = false;
    return;
  }
  // Kept for `CollisionBegan`, which ignores contacts with the thrower.
  if (avatar && avatar->obj()) lastPlayerId = avatar->obj()->id;
  const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  if (!camera) return;
  const SceneObject& view = *camera->Owner();
  const zvPlayerActions& actions = *player->Actions;
  input.aim = actions.Strafe.IsHeld();
  // Latched, because the button may be let go before the later pass reads it; that pass clears it
  // when it throws.
  input.launch = input.launch || actions.Throw.IsHeld();
  // Guards the use of `launchPoint` on the next line. The flag stays off even after
  // `UpdateLaunchProperties` has filled the point in.
  if (!launchPoint) useLocalPerpendicular = false;
  input.perp = useLocalPerpendicular ? launchPoint->Right() : view.Right();
  if (input.aim) {
    // Raised above the line of view.
    input.launchVector = AngleAxis(-elevation, view.Right()) * view.Forward();
  } else if (avatar) {
    input.launchVector = avatar->look();
  }
}

void zvLaunchPropItemController::ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) {
  if (!prop || prop->IsHolstered() || inFlight) return;
  if (input.aim) {
    UpdateLaunchProperties();
    if (useTrail) DrawTrajectoryPath();
  } else if (useTrail) {
    ClearPath();
  }
  if (!input.launch) return;
  // Copied before the release and launch calls, so the throw keeps the direction that was set by
  // the input step.
  const Vec3 direction = input.launchVector;
  prop->input.throwDirection = direction;
  // The prop leaves the hand first, then stops meeting its thrower, and only then gets its speed;
  // otherwise it could strike the body it lies against.
  prop->ReleaseObject();
  PassThrower(avatar);
  input.launch = false;
  prop->OnLaunch();
  LaunchProcess(direction);
}

void zvLaunchPropItemController::PassThrower(const Ref<zvAvatar>& thrower) {
  if (!thrower || !prop) return;
  List<std::pair<Ref<Collider>, Ref<Collider>>> pairs;
  // Pairs up the solid, enabled colliders of both sides: five on the body and two on the prop give
  // ten pairs. The list is kept so that exactly these can be restored.
  for (const Ref<Collider>& body : thrower->Owner()->GetAllInChildren<Collider>()) {
    if (!body->IsEnabled() || body->IsTrigger()) continue;
    for (const Ref<Collider>& own : prop->propColliders()) {
      if (!own || !own->IsEnabled() || own->IsTrigger()) continue;
      IgnoreCollision(body, own);
      pairs.Add({body, own});
    }
  }
  if (!pairs.IsEmpty()) Start(MeetThrowerAgain(std::move(pairs)));
}

Routine zvLaunchPropItemController::MeetThrowerAgain(List<std::pair<Ref<Collider>, Ref<Collider>>> pairs) {
  // Long enough for a throw at walking pace to be well clear of the thrower's reach.
  constexpr float kClearSeconds = 0.3f;
  co_await Seconds(kClearSeconds);
  // Caught again in the meantime: the new hold decides what the prop meets.
  if (!prop || prop->fixing) co_return;
  for (const auto& [body, own] : pairs) {
    // Either collider may have been destroyed during the wait.
    if (body && own) IgnoreCollision(body, own, false);
  }
}

void zvLaunchPropItemController::UpdateLaunchProperties() {
  // Filled in once: -1 with a held mass of 2 becomes 2, and later calls leave it alone.
  if (launchMass <= 0 && prop) launchMass = prop->heldMass;
  if (const Ref<zvPhysicalProjectile> flight = projectile(); flight && overrideBulletData) {
    flight->bulletData.r = launchRadius;
    flight->bulletData.muzzleVelocity = launchVelocity;
    flight->bulletData.m = launchMass;
  }
  if (!launchPoint) launchPoint = Owner();
  targetPosition = launchPoint->Position() + kTargetDistance * input.launchVector;
}

void zvLaunchPropItemController::LaunchProcess(const Vec3& direction) {
  const Ref<RigidBody> body = prop ? prop->body() : nullptr;
  // Without a body nothing is launched, and `inFlight` stays false.
  if (!body) return;
  if (const Ref<zvPhysicalProjectile> flight = projectile()) {
    flight->SetBody(body);
    // With `useTransform` the throw follows a transform, the override or else the body's own, and
    // the given direction is not used.
    if (useTransform) {
      flight->Launch(overrideThrowTransform ? overrideThrowTransform : body->Owner());
    } else {
      flight->Launch(direction);
    }
  } else if (useTransform) {
    const Ref<SceneObject> from = overrideThrowTransform ? overrideThrowTransform : body->Owner();
    body->SetVelocity(from->Forward() * launchVelocity);
  } else {
    // Normalized so that the speed depends on `launchVelocity` alone.
    body->SetVelocity(Normalized(direction) * launchVelocity);
  }
  if (forceCOM) {
    const Ref<SceneObject> center = COM ? COM : launchPoint;
    if (center) body->SetCenterOfMass(center->LocalPosition());
  }
  // As a velocity change this ignores the prop's mass, so light and heavy props get the same spin.
  body->AddTorque(launchTorque * input.perp, ForceMode::VelocityChange);
  InitFlight();
}

void zvLaunchPropItemController::CollisionBegan(const Collision& collision) {
  if (!inFlight || ignoreCollision) return;
  const Ref<RigidBody> other = collision.body;
  // Contact with something that has no body, such as fixed ground, skips these tests and ends the
  // projectile at once.
  if (other) {
    if (launchTime().Seconds() < kIgnoreContactsFor) return;
    // Looked up on the first contact that needs it and then remembered.
    if (objId < 0) {
      if (const auto own = GetInParents<zvObject>()) objId = own->id;
    }
    const Ref<zvObject> touched = zvObject::FindzvObjectForBody(other);
    if (touched && (touched->id == objId || touched->id == lastPlayerId)) return;
  }
  // The flight itself stays marked until the next attach.
  if (const Ref<zvPhysicalProjectile> flight = projectile()) flight->EndProjectile();
}

Ref<zvPhysicalProjectile> zvLaunchPropItemController::projectile() const {
  // A projectile on this object comes before one on the prop.
  if (const Ref<zvPhysicalProjectile> own = Get<zvPhysicalProjectile>()) return own;
  return prop ? prop->Get<zvPhysicalProjectile>() : nullptr;
}

// Draws the arc of a throw at the launch speed under gravity, from the launch point.
void zvLaunchPropItemController::DrawTrajectoryPath() {
  const Ref<LineRenderer> path = flightPath();
  path->Owner()->SetActive(true);
  path->points.Clear();
  const Vec3 start = launchPoint ? launchPoint->Position() : Owner()->Position();
  const Vec3 velocity = Normalized(input.launchVector) * launchVelocity;
  for (int i = 0; i < kPathPoints; ++i) {
    const float t = kPathStep * static_cast<float>(i);
    // At 15 metres a second, a level throw after one second (i = 20) is 15 metres out and 4.905
    // down.
    const Vec3 point = start + velocity * t - 0.5f * kGravity * t * t * kUp;
    // At the default speed the points run out first: straight down, the last one at 1.95 s is
    // 29.25 + 18.65 = 47.9 metres below. Faster downward throws are cut here.
    if (point.y < start.y + kPathFloor) break;
    path->points.Add(point);
  }
}

void zvLaunchPropItemController::ClearPath() {
  // Does not go through `flightPath`, which would create the line just to hide it.
  if (!_flightPath) return;
  _flightPath->points.Clear();
  _flightPath->Owner()->SetActive(false);
}

}  // namespace game
