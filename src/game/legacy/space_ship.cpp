/*
 * Flies a ship from a seat, against the clock, and plays out its end. While the flight lasts, the
 * controller's Frame writes the player's sticks and triggers into the ship's input, and the ship's
 * PhysicsStep turns them into rotation and speed. The ship's inFlight flag joins the parts: taking
 * the seat sets it, and EndFlight clears it with a cause and a time. From then on the controller
 * detaches its follow object and later breaks the ship, while the override camera backs away from
 * the point of impact. The cause and the destroyed counts pass through Preferences.
 */
#include "game/legacy/space_ship.h"

#include "engine/canvas/text_renderer.h"
#include "engine/physics/collision.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/preferences.h"
#include "game/frog/camera/camera_focus_target.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_system.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/players/button_controls.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game::zvDepreciated {

ZV_DESCRIBE(zvSpaceShipControl, "zvDepreciated") {
  ZV_FIELDS(altitude, engineStrength, startSpeedFact, startSpeedFactTarget, warning);
  ZV_OPERATIONS(StartControlled, TimeOut, DefaultWarning, AltitudeWarning, BlankWarning);
}
ZV_DESCRIBE(zvFlightCamera, "zvDepreciated") {
  ZV_FIELDS(cameraFocus, cameraZoomed);
  ZV_FIELDS_IN(kAngles, startUpRot, startTilt, minXrot, maxXrot, viewUpRot, viewXRot);
  ZV_FIELDS_IN(kLengths, viewDist);
  ZV_FIELDS(viewVectorDefault, trackPosition, stopCameraLayers, useZoom, pnum, camDisplaceLoc);
  ZV_FIELDS_IN(kAngles, displaceXRot, displaceYRot, displaceZRot);
}
ZV_DESCRIBE(zvSpaceShipController, "zvDepreciated") {
  ZV_FIELDS(ship, playerNum, exploded, ExplodedShip, gameOverInterface, destroyedBeta, destroyedGamma, isWaiting,
            ExplosionPos, followTrans, inputDeactivated, hostFrog, frogSeat, betaText, gammaText, timeRemaining,
            breakableObject, flightCamera);
  ZV_OPERATIONS(DeactivateControls, ReleaseShip, CrashShip, DestroyShip, HitByBullet, ExplosionEvent, ReleaseDispatch);
}
ZV_DESCRIBE(zvOverrideCamera, "zvDepreciated") {
  ZV_FIELDS(followCamera, ship, focusTransform, useOculus, cameraLayers);
}

namespace {

constexpr std::string_view kCauseKey = "CauseOfDeath";
constexpr std::string_view kBetaKey = "betaDestroyed";
constexpr std::string_view kGammaKey = "gammaDestroyed";
constexpr float kFullSpeedFact = 10;  ///< The speed factor's target from the first throttle on.
constexpr float kEasing = 0.03f;      ///< Share of the gap closed each physics step.
constexpr float kThrottleDeadZone = 0.1f;

}  // namespace

// The ship.

void zvSpaceShipControl::Started() {
  myBody = Get<RigidBody>();
  // A separate object holds the attitude that the player has steered to. Turns build up there, and
  // PhysicsStep brings the body to it, so a knock to the body does not change the course.
  myLocation = SceneObject::Create("mylocation");
  myLocation->SetPosition(Owner()->Position());
  myLocation->SetRotation(Owner()->Rotation());
  // Both the eased pose and its goal begin where the ship is; otherwise the first network update
  // would ease in from somewhere else.
  targetLoc = targetLocTarget = Owner()->Position();
  targetRot = targetRotTarget = Owner()->Rotation();
  Start(FlashWarning());
}

// PhysicsStep does not fly a kinematic body, so this must happen before the controls have any
// effect.
void zvSpaceShipControl::StartControlled() {
  if (myBody) myBody->SetKinematic(false);
}

// Hands the ship over to remote poses: while hasNetworkTarget is set, PhysicsStep eases towards
// the latest one and ignores the input. The body is made kinematic so that the simulation does not
// pull against the poses set directly.
void zvSpaceShipControl::SetNetworklocation(const Vec3& location, const Quat& rotation) {
  if (myBody) myBody->SetKinematic(true);
  hasNetworkTarget = true;
  targetLocTarget = location;
  targetRotTarget = rotation;
}

void zvSpaceShipControl::WriteWarning(std::string_view text) {
  if (warning) warning->SetText(std::string(text));
}

void zvSpaceShipControl::DefaultWarning() { WriteWarning("PREVENT PLAQUE FORMATION"); }
void zvSpaceShipControl::AltitudeWarning() { WriteWarning("ALTITUDE WARNING !!"); }
void zvSpaceShipControl::BlankWarning() { WriteWarning(""); }

// Blank for 2 seconds, then text for 1, over and over. Which text is decided at the moment it is
// shown, so a change of useAltitudeWarning appears at the next flash.
Routine zvSpaceShipControl::FlashWarning() {
  constexpr float kBlankSeconds = 2;
  constexpr float kShownSeconds = 1;
  bool showing = false;
  while (true) {
    if (!showing) {
      BlankWarning();
    } else if (useAltitudeWarning) {
      AltitudeWarning();
    } else {
      DefaultWarning();
    }
    // `showing` flips before the wait, so wasShowing remembers what was just written and picks the
    // wait that belongs to it.
    const bool wasShowing = std::exchange(showing, !showing);
    co_await Seconds(wasShowing ? kShownSeconds : kBlankSeconds);
  }
}

// `positionDelta` is the distance for one physics step and `rotationDelta` a turn in the body's
// own axes. For a free body the distance becomes a speed: with a step of 0.02 s, 0.5 m gives 25
// m/s.
void zvSpaceShipControl::Move(const Vec3& positionDelta, const Quat& rotationDelta) {
  if (!myBody) return;
  myBody->SetRotation(myBody->Rotation() * rotationDelta);
  if (myBody->IsKinematic()) {
    myBody->MovePosition(myBody->Position() + positionDelta);
  } else {
    myBody->SetVelocity(positionDelta / Clock::kStep);
  }
}

void zvSpaceShipControl::PhysicsStep() {
  if (hasNetworkTarget) {
    // The share of the remaining gap closed in this step. With a step of 0.02 s it is 0.2, so a
    // gap of 10 m shrinks to 8, then 6.4.
    const float t = Clock::kStep * 10;
    targetLoc += (targetLocTarget - targetLoc) * Clamp01(t);
    targetRot = Lerp(targetRot, targetRotTarget, t);
    Owner()->SetPosition(targetLoc);
    Owner()->SetRotation(targetRot);
    return;
  }
  if (!inFlight || !myBody || myBody->IsKinematic()) return;
  // Only the position is taken from the body; the steered rotation is kept, since the turns below
  // build on it.
  myLocation->SetPosition(Owner()->Position());
  const float a = input.acceleration;
  // The first throttle past the dead zone raises the target, and letting go does not lower it
  // here. Starting from 0, the factor would reach 0.3 after one step and 0.591 after two.
  if (a > kThrottleDeadZone || a < -kThrottleDeadZone) startSpeedFactTarget = kFullSpeedFact;
  startSpeedFact += (startSpeedFactTarget - startSpeedFact) * kEasing;
  // Closes 15 percent of the gap each step. Full thrust, 0.9, aims at 0.775, no throttle at 0.1
  // and full brake, -0.1, at 0.025, so the ship creeps forward even when braking.
  engineStrength += (a * 0.75f + 0.1f - engineStrength) * 5 * kEasing;
  const Vec3 pivot = myLocation->Position();
  // Each axis is read after the turn before it, so the order of roll, yaw and pitch matters. The
  // inputs are not scaled by time: they are the turn for one physics step.
  myLocation->RotateAround(pivot, myLocation->Forward(), input.roll);
  myLocation->RotateAround(pivot, myLocation->Up(), input.yaw);
  myLocation->RotateAround(pivot, myLocation->Right(), input.pitch);
  Vec3 advance = Owner()->Forward() * engineStrength * startSpeedFact;
  // A step that would end beyond kFarthest from the world's origin is dropped whole, but the turn
  // below still applies, so the player can steer back.
  if (Length(Owner()->Position() + advance) > kFarthest) advance = Vec3(0);
  // The turn from the body's present rotation to the steered one, in the body's own axes, which is
  // the form that Move multiplies in.
  const Quat turn = Inverse(Owner()->Rotation()) * myLocation->Rotation();
  Move(advance, turn);
}

void zvSpaceShipControl::LateFrame() {
  // Height here is the distance from the world's origin, in whatever direction.
  const float h = Length(Owner()->Position());
  useAltitudeWarning = h > kWarningDistance;
  if (h > kLimitDistance && inFlight) EndFlight("You Flew Too High");
}

void zvSpaceShipControl::CollisionBegan(const Collision& collision) {
  // Once the flight is over, further bumps of the wreck must not move impactpoint, because the
  // override camera measures its retreat from there.
  if (!inFlight) return;
  if (!collision.contacts.IsEmpty()) impactpoint = collision.contacts[0].point;
  // Striking something that has a rigid body counts as a collision; striking anything else counts
  // as a crash.
  EndFlight(collision.body ? "You had a Collision" : "You Crashed");
}

// Only the first cause is kept, since later calls find inFlight cleared. deathTime starts both the
// controller's break delay and the override camera's retreat.
void zvSpaceShipControl::EndFlight(std::string_view cause) {
  if (!inFlight) return;
  inFlight = false;
  Preferences::Get().SetString(kCauseKey, cause);
  deathTime = Clock::Now();
}

// The camera settings.

void zvFlightCamera::Created() {
  constexpr float kDegreesPerRadian = 57.29578f;
  viewUpRot = startUpRot;
  viewXRot = startTilt;
  camDisplace = Quat(1, 0, 0, 0);
  if (cameraFocus) {
    const Vec3 forward = cameraFocus->Forward();
    // A focus object overrides startUpRot. The angle is that of the direction opposite to its
    // forward: one facing +x gives -90 degrees.
    viewUpRot = std::atan2(-forward.x, -forward.z) * kDegreesPerRadian;
  }
}

void zvFlightCamera::PhysicsStep() {
  if (!hasPlayer) return;
  const auto controls = zvButtonControls::GetInstance();
  if (controls && controls->LeftBumperDown(pnum)) useZoom = !useZoom;
}

void zvFlightCamera::UpdateCamera(int playerNum) {
  pnum = playerNum;
  const auto registry = zvFrogManager::GetInstance();
  // The registry yields no frog for a player number, so there is nothing to follow.
  if (!registry || !registry->GetFrogPlayer(pnum)) return;
}

// The game.

std::string zvSpaceShipController::SexToTimeText(float seconds) {
  const int whole = static_cast<int>(std::floor(seconds));
  return fmt::format("{}:{:02}", static_cast<int>(std::floor(seconds / 60)), ((whole % 60) + 60) % 60);
}

Ref<RigidBody> zvSpaceShipController::OwnBody() {
  if (!_ownBody) _ownBody = Get<RigidBody>();
  return _ownBody;
}

void zvSpaceShipController::ActivatePlayerControl(const Ref<zvFrogPlayer>& frog,
                                                  const Ref<zvFrogPlacement>& placement) {
  startTime = Clock::Now();
  // A frog made at run time cannot be named by the scene: the one that takes the seat is the host.
  if (!hostFrog && frog) hostFrog = frog.As<zvFrogData>();
  if (frog) playerNum = frog->playerNum();
  // PhysicsStep needs both: the flag set and the body no longer kinematic.
  if (ship) {
    ship->inFlight = true;
    ship->StartControlled();
  }
  Base::ActivatePlayerControl(frog, placement);
  // Frame reads the counts back from Preferences, so they are cleared here for each new flight to
  // start from none.
  Preferences::Get().SetInt(kBetaKey, 0);
  Preferences::Get().SetInt(kGammaKey, 0);
}

void zvSpaceShipController::DeactivatePlayerControl(const Ref<zvFrogPlayer>& frog,
                                                    const Ref<zvFrogPlacement>& placement) {
  if (flightCamera && frog) {
    // Passes on the flight camera's angles, so that the follow camera starts from them when the
    // frog leaves the seat.
    if (const auto camera = frog->GetFollowCamera()) {
      camera->SetViewUpRot(flightCamera->viewUpRot);
      camera->SetViewXRot(flightCamera->viewXRot);
    }
  }
  if (placement) placement->ReleaseHold();
  isControlled = false;
}

void zvSpaceShipController::SendInput() {
  if (!ship || !player) return;
  const zvPlayerActions& actions = *player->Actions;
  ShipInput& in = ship->input;
  in.leftBumper = actions.AirBrake.Value() > kThrottleDeadZone;
  in.rightBumper = actions.AirThrust.Value() > kThrottleDeadZone;
  // While Strafe is held, zvOverrideCamera uses the same stick to look around, so the ship must
  // not roll with it.
  in.roll = actions.Strafe.IsHeld() ? 0 : -actions.Look.Value().x;
  const Vec2 move = actions.Move.Value();
  in.pitch = move.y;
  in.yaw = move.x;
  // With triggers from 0 to 1 this runs from -0.1 to 0.9; both pulled fully give 0.8.
  in.acceleration = 0.9f * actions.AirThrust.Value() - 0.1f * actions.AirBrake.Value();
}

// Has two phases. In flight it keeps the clock and the counters up to date and sends the input;
// afterwards it moves the detached follow object and waits to break the ship.
void zvSpaceShipController::Frame() {
  if (!Running() || !ship) return;
  const float now = Clock::Now();
  if (ship->inFlight) {
    float remaining = startTime + kFlightSeconds - now;
    if (remaining <= 0) {
      ship->TimeOut();
      // Keeps the display at 0:00 instead of a negative time in the frame that runs out.
      remaining = 0;
    }
    const std::string text = SexToTimeText(remaining);
    // The text holds whole seconds, so the renderer is touched about once a second and not in each
    // frame.
    if (text != timeDisplay) {
      if (timeRemaining) timeRemaining->SetText(text);
      timeDisplay = text;
    }
    const int beta = Preferences::Get().GetInt(kBetaKey, 0);
    const int gamma = Preferences::Get().GetInt(kGammaKey, 0);
    // The new count is stored even when there is no text to write it to, so each change is handled
    // once.
    if (std::exchange(displayBd, beta) != beta && betaText) betaText->SetText(fmt::format("BETA DESTROYED : {}", beta));
    if (std::exchange(displayGd, gamma) != gamma && gammaText)
      gammaText->SetText(fmt::format("GAMMA DESTROYED : {}", gamma));
    SendInput();
    return;
  }
  // Called in each frame after the flight, but its own flag lets it work only once.
  ReleaseShip();
  if (released && followTrans) {
    // Climbs from 0 to 5 within a second and stays there. With the factor 0.1 below, the object
    // slides back half a metre along its starting direction: 0.4 s gives 2, so 0.2 m.
    const float t = std::min((now - releaseTime) * 5, 5.0f);
    followTrans->SetPosition(releasePos + releaseVector * t * 0.1f);
    followTrans->LookAt(ship->Owner()->Position(), followTrans->Up());
  }
  if (now - ship->deathTime > kBreakDelay) CrashShip();
}

void zvSpaceShipController::LateFrame() {
  if (!Running() || !flightCamera) return;
  flightCamera->UpdateCamera(playerNum);
}

void zvSpaceShipController::ReleaseShip() {
  if (released) return;
  if (followTrans) {
    // Moved out of this object, so that it no longer moves with the ship.
    followTrans->SetParent(Owner()->Parent());
    // Taken once, because Frame works out each later position from this start; reading them anew
    // would pile up the movement and follow the LookAt turns.
    releaseVector = -followTrans->Forward();
    releasePos = followTrans->Position();
  }
  releaseTime = Clock::Now();
  released = true;
  if (hostFrog && followTrans) {
    if (const auto camera = hostFrog->GetFollowCamera()) camera->SetCameraToTrans(followTrans);
  }
}

void zvSpaceShipController::CrashShip() {
  // Looked up on first need, and only if the scene has not named one.
  if (!breakableObject) breakableObject = GetInChildren<zvPhysicsV2::zvBreakableObject>();
  if (breakableObject) breakableObject->BreakObject();
}

void zvSpaceShipController::ExplosionEvent() {
  // The explosion may be reported more than once; only the first report frees the seats and starts
  // the countdown to removal.
  if (std::exchange(isExploded, true)) return;
  for (const auto& seat : GetAllInChildren<zvFrogPlacement>()) seat->ReleaseHold();
  if (frogSeat) objectsToDeactivate = frogSeat->objectsToActivate;
  isControlled = false;
  const Ref<RigidBody> shipBody = ship ? ship->myBody : nullptr;
  if (hostFrog && shipBody) {
    // The frog takes over the ship's speed, so it flies on from the wreck instead of dropping on
    // the spot.
    if (const auto ragdoll = hostFrog->GetRagdoll()) ragdoll->SetVelocity(shipBody->Velocity());
  }
  if (shipBody) shipBody->SetDetectCollisions(false);
  Start(ExplosionProcess());
}

Routine zvSpaceShipController::ExplosionProcess() {
  co_await Seconds(1);
  // The frog is told before the objects go, since the last line removes the object that runs this
  // routine.
  if (hostFrog) hostFrog->AwaitReset();
  // After ReleaseShip it is no longer below this object, so destroying the owner would leave it
  // behind.
  if (followTrans) Destroy(followTrans);
  Destroy(Owner());
}

// The override camera.

void zvOverrideCamera::ActivatePlayerControl(const Value& table) {
  const Ref<zvFrogPlayer> frog = table["frog"].AsRef<zvFrogPlayer>();
  if (!frog) return;
  if (useOculus) {
    frog->DeactivateCamera();
  } else {
    frog->ActivateCamera();
  }
  followCamera = frog->GetFollowCamera();
  if (followCamera) followCamera->overrideCam();
  // Replaced only when the frog has a camera focus; otherwise the value already set stays.
  if (frog->frog && frog->frog->cameraFocus) focusTransform = frog->frog->cameraFocus->Owner();
  isControlled = true;
  playerNum = frog->playerNum();
}

void zvOverrideCamera::DeactivatePlayerControl(const Value& /*table*/) { isControlled = false; }

void zvOverrideCamera::Frame() {
  if (!isControlled || !followCamera) return;
  const Ref<SceneObject> camera = followCamera->Owner();
  if (useOculus) {
    camera->SetPosition(Owner()->Position());
    camera->SetRotation(Owner()->Rotation());
    return;
  }
  // The pose is rebuilt from this object in each frame before the look is added, so the view
  // swings back when Strafe is released and the turns do not build up.
  camera->SetRotation(Owner()->Rotation());
  camera->SetPosition(Owner()->Position() - Owner()->Up() * 0.2f);
  const auto universal = zvPlayerManagement::GetUniversalPlayer();
  if (universal && universal->Actions->Strafe.IsHeld()) {
    const Vec2 look = universal->Actions->Look.Value();
    // The pivot lies 0.05 below this object and the camera 0.2, so it swings on an arm of 0.15. A
    // stick at half way gives 30 degrees of pitch or 20 of yaw.
    const Vec3 pivot = Owner()->Position() - Owner()->Up() * 0.05f;
    camera->RotateAround(pivot, Owner()->Right(), look.y * 60);
    camera->RotateAround(pivot, Owner()->Up(), look.x * 40);
  }
}

void zvOverrideCamera::LateFrame() {
  constexpr float kPullBack = 1000;  ///< Metres that the camera backs away from the crash over five seconds.
  constexpr float kRayLength = 1500;
  if (!isControlled || !ship) return;
  if (ship->inFlight) {
    // Remembers the last pose in flight, since the crash may throw the ship about afterwards.
    lastKnownLocation = Owner()->Position();
    lastKnownRotation = Owner()->Rotation();
    return;
  }
  // Leaving the ship's hierarchy keeps the wreck from carrying the camera along.
  Owner()->SetParent(ship->Owner()->Parent());
  // LookAt below turns this object, so the flight rotation is put back first; otherwise the
  // direction of retreat would change from frame to frame.
  Owner()->SetRotation(lastKnownRotation);
  // Runs from 0 to 1 over five seconds and then holds: after 2 seconds it is 0.4, which puts the
  // camera 400 m back.
  const float t = std::min((Clock::Now() - ship->deathTime) / 5, 1.0f);
  const Vec3 back = -Owner()->Forward();
  Owner()->SetPosition(ship->impactpoint + back * t * kPullBack);
  // Keeps the camera from passing through what lies behind it. With a surface 300 m back, nothing
  // changes at 200 m, but at 400 m the camera stops 10 m off that surface. The ray is longer than
  // the greatest retreat, so it covers the whole way.
  if (const auto hit = CastRay(ship->impactpoint, back, kRayLength, cameraLayers);
      hit && hit->distance < t * kPullBack) {
    Owner()->SetPosition(hit->point + hit->normal * 10.0f);
  }
  Owner()->LookAt(ship->Owner()->Position(), Owner()->Up());
  if (useOculus && focusTransform) {
    focusTransform->SetPosition(Owner()->Position());
    focusTransform->SetRotation(Owner()->Rotation());
  }
}

}  // namespace game::zvDepreciated
