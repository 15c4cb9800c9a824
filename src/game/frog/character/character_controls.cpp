/*
 * Samples the player's actions each physics step into `state`, which goes to the character, and
 * pushes the ragdoll while the frog lies limp. StartFrog has to run first, since it finds the frog
 * data, picks the player or NPC role and sets the camera. From then on `isNPC` decides in
 * PhysicsStep whether input is read at all. Frame separately runs the fall check and the idle
 * expressions, whose timer shares `lastKeyDirectionalPressTime` with the keyboard ramp.
 */
#include "game/frog/character/character_controls.h"

#include "engine/physics/rigid_body.h"
#include "game/camera/camera_manager.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/phone/phone_hand.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvCharacterControls, "zvCharacter") {
  ZV_FIELDS(cam, character, followCamera, isNPC, frogData, heldPhone, keyCurve, AnimationInterval);
  ZV_OPERATIONS(StartFrog, SetAsPlayer, SetAsNPC, KillFrog, OpenPhone, ForceShoot, AnimationPlayed, UpdateNPC);
}

namespace {

constexpr float kStrafeSpeed = 0.9f;
constexpr float kSlowStrafeSpeed = 0.85f;
constexpr float kHalfTravel = 0.5f;  ///< Of the zoom trigger.
constexpr float kSlowStick = 0.7f;
// Compared with x * x + z * z, so the stick has to be pushed to about 0.45 of its travel.
constexpr float kSprintStick = 0.2f;  ///< Of the squared stick.
constexpr float kSprintSpeed = 1.5f;
constexpr float kSprintSpeedGain = 0.05f;  ///< A second.
constexpr float kMostSprintGain = 0.5f;
constexpr float kFullMove = 2;
constexpr float kSprintSeconds = 4;
constexpr float kShootDelay = 0.2f;  ///< Seconds, and at most as much again at random.
constexpr float kLookReach = 100;    ///< Metres.
constexpr float kFallCheckSeconds = 2;
constexpr int kStrafeViewMode = 2;
constexpr int kDefaultViewMode = 1;

// At 6 degrees a step a full stroke takes 60 steps.
constexpr float kStrokeDegrees = 6;  ///< A step.
// The submerged factor is (sin + 0.2) * 0.3, floored at 0: it peaks at 0.36 and gives no push
// while the sine is below -0.2.
constexpr float kStrokeLift = 0.2f;
constexpr float kStrokeScale = 0.3f;
constexpr float kRampInPerSecond = 0.5f;
constexpr float kSteerForce = 4500 * 0.03f;

constexpr int kBigExpressionAfter = 6;
constexpr float kAfterBigExpression = 30;  ///< Seconds.
constexpr float kIdleBase = 20;            ///< Seconds.
constexpr float kIdleGrowth = 5;           ///< Seconds an expression.

// Dropping y before normalising keeps the camera's pitch from shortening the walking direction.
Vec3 Flat(const Vec3& v) { return Normalized(Vec3(v.x, 0, v.z)); }

}  // namespace

void zvCharacterControls::StartFrog() {
  characterRB = Get<RigidBody>();
  if (!frogData) frogData = zvFrogData::ScanUpwardForFrogData(Owner());
  if (frogData) character = frogData->character();
  // The character is initialised before SetAsPlayer or SetAsNPC below calls into it.
  if (character) character->Init();
  if (frogData) {
    isNPC = frogData->isNPC;
    if (isNPC) {
      SetAsNPC();
    } else {
      SetAsPlayer();
    }
    if (characterRB) {
      Freeze frozen = Freeze::Rotation;
      // Added to the frozen rotation, so a frog with 2D controls stays in its plane.
      if (frogData->isFrog() && frogData->use2DControls) frozen = frozen | Freeze::PositionZ;
      characterRB->SetFrozen(frozen);
    }
  }
  bodyUpVect = characterRB ? characterRB->Owner()->Up() : Owner()->Up();
  if (frogData) {
    followCamera = frogData->followCamera();
    cam = frogData->GetFollowCameraTransform();
  }
  if (heldPhone) {
    heldPhone->HidePhone();
    if (frogData) heldPhone->SetPlayerNum(frogData->playerNum());
  }
  // Puts the first fall check a full kFallCheckSeconds after the start.
  lastCheckLow = Clock::Now();
}

void zvCharacterControls::SetAsPlayer() {
  isNPC = false;
  Owner()->SetTag("PlayerController");
  if (character) character->SetAsPlayer();
}

void zvCharacterControls::SetAsNPC() {
  isNPC = true;
  Owner()->SetTag("NPCController");
  if (character) character->SetAsNPC();
}

void zvCharacterControls::OpenPhone() {
  if (heldPhone) heldPhone->HoldPhone();
}

void zvCharacterControls::ForceShoot() {
  if (frogData) frogData->ForceShoot();
}

void zvCharacterControls::UpdateNPC() {
  RagdollSteering();
  if (character) character->UpdateNPC();
}

void zvCharacterControls::PhysicsStep() {
  // A frog on its side or upside down is set upright at once.
  if (characterRB && Dot(characterRB->Owner()->Up(), kUp) <= 0) {
    characterRB->SetRotation(Quat(1, 0, 0, 0));
    bodyUpVect = kUp;
  }
  if (isNPC) {
    // Every NPC frog gets its own update, so that a knocked one stands again and a zombie chases.
    UpdateNPC();
    return;
  }
  // Read again every step because the movie camera can take over or give back at any time. A pixel
  // frog keeps the camera that StartFrog gave it.
  if (!frogData || !frogData->pixelFrog) {
    if (zvCameraManager::IsUsingMovieCamera()) {
      cam = zvCameraManager::GetMovieCameraTransform();
    } else if (frogData) {
      cam = frogData->GetFollowCameraTransform();
    }
  }
  // The order matters: SampleInput fills `state`, RagdollSteering may then end the sprint, and
  // UpdateState hands the finished record on.
  SampleInput();
  RagdollSteering();
  if (character) character->UpdateState(state);
  if (state.strafe && character) {
    const bool pixel = frogData && frogData->pixelFrog;
    character->FaceForward(pixel ? -state.camForward : state.camForward);
  }
}

// A returned controller has both a player and its Actions, so callers dereference them unchecked.
// Without frog data it falls back to the universal player, with number 1 and steering enabled.
std::optional<zvCharacterControls::Controller> zvCharacterControls::TakePlayer() {
  Controller controller;
  if (frogData) {
    controller.enabled = frogData->interactionEnabled;
    controller.playerNum = frogData->playerNum();
    controller.player = frogData->GetPlayer();
  } else {
    controller.player = zvPlayerManagement::GetUniversalPlayer();
  }
  if (!controller.player || !controller.player->Actions) {
    LogInfo("player interaction haS FAIILED");
    return std::nullopt;
  }
  return controller;
}

Vec2 zvCharacterControls::StickUsed(const zvPlayer& player) {
  const zvPlayerActions& actions = *player.Actions;
  const Vec2 key = actions.KeyMove.Value();
  // Without a sideways key the `Move` value is used unchanged, and the ramp plays no part.
  if (key.x == 0) return actions.Move.Value();
  if (actions.Move.Value() == Vec2(0)) {
    // While `Move` is still zero the ramp's start is pushed forward. Once it is not, the key is
    // scaled by the time since: 0.25 s in, by keyCurve at 0.25. The idle timer restarts here as
    // well.
    lastKeyDirectionalPressTime = Clock::Now();
    return Vec2(0);
  }
  // The curve is authored over the first second of the press.
  return key * keyCurve.Evaluate(Clamp(Clock::Now() - lastKeyDirectionalPressTime, 0, 1));
}

void zvCharacterControls::SampleInput() {
  if (isDead) return;
  const std::optional<Controller> controller = TakePlayer();
  if (!controller) return;
  const zvPlayer& player = *controller->player;
  const zvPlayerActions& actions = *player.Actions;
  const float now = Clock::Now();

  const Vec3 camForward = cam ? Flat(cam->Forward()) : kZero;
  const Vec3 camRight = cam ? Flat(cam->Right()) : kZero;
  state.camForward = camForward;
  const int viewMode =
      zvSaveDataManager::GetInteger(zvSaveDataManager::CONTROLS, "fview", controller->playerNum, kDefaultViewMode);
  const Ref<zvCharacterAnimationFrog> animation = frogData ? frogData->characterAnimation() : nullptr;
  const Ref<zvCharacterV2::zvRagdollController> ragdoll = frogData ? frogData->ragdollController() : nullptr;
  const bool ragdolled = ragdoll && ragdoll->IsRagdoll();
  const bool isFrog = !frogData || frogData->isFrog();

  Vec2 rawMove(0);
  Vec2 rawLook(0);
  if (!controller->enabled) {
    // rawMove and rawLook stay zero in this branch too, so nullInteractionTime keeps growing while
    // steering is disabled.
    state.move = state.stick = state.lookInput = kZero;
    state.lookPos = Owner()->Position() + Owner()->Forward() * kLookReach;
    state.jump = state.jumpDown = state.attack = state.strafe = false;
    state.exitRagdoll = true;
  } else {
    // Phone mode blocks jumping and taunting but not walking. The step in which Menu closes the
    // phone still counts as phone mode.
    bool phoneMode = false;
    if (frogData && isFrog) {
      if (frogData->PhoneIsOpen()) {
        if (actions.Menu.WasPressed()) frogData->HidePhone();
        phoneMode = true;
      } else if (actions.Menu.WasPressed()) {
        frogData->OpenPhone();
        OpenPhone();
      } else if (heldPhone) {
        heldPhone->HidePhone();
      }
    }
    rawMove = actions.Move.Value();
    rawLook = actions.Look.Value();

    // Saved before the button overwrites it, since the difference between the two tells a new
    // sprint from a running one.
    const bool wasSprinting = isSprinting;
    isSprinting = actions.Sprint.IsHeld();
    bool latched = false;
    if ((frogData && frogData->IsLocked()) || ragdolled) {
      isSprinting = false;
    } else if (!wasSprinting && isSprinting) {
      // A held button with the stick below the threshold comes through here every step, because
      // isSprinting is cleared again further down. The sprint's time therefore counts from when
      // the stick passes the threshold.
      sprintTime = now;
    } else if (wasSprinting) {
      // Lets a running sprint outlast the button; it is applied below, once strafing is known.
      latched = true;
    }

    float strafeSpeed = kStrafeSpeed;
    if (actions.Zoom.Value() > kHalfTravel && actions.Strafe.IsHeld()) strafeSpeed = kSlowStrafeSpeed;
    // Zoom past half travel and Slow both scale the stick by 0.7, and together they do not
    // multiply.
    float r = actions.Zoom.Value() > kHalfTravel ? kSlowStick : 1;
    const Vec2 stickUsed = StickUsed(player);
    if (actions.Slow.IsHeld()) {
      strafeSpeed = kSlowStrafeSpeed;
      r = kSlowStick;
    }
    if (character) character->strafeSpeed = strafeSpeed;
    if (isFrog && !ragdolled) {
      state.strafe = actions.Strafe.IsHeld();
      if (state.strafe) isSprinting = false;
    }

    const float x = stickUsed.x * r;
    const float z = stickUsed.y * r;
    state.stick = Vec3(x, 0, z);
    // Only a direction here; the length is put on once `s` is known.
    state.move = Normalized(camForward * z + camRight * x);
    state.lookInput = Normalized(camRight * rawLook.x + camForward * rawLook.y);

    bool suppressed = false;
    // Strafing or collecting breaks off a running attack, and `suppressed` keeps an Attack press
    // in the same step from starting another.
    if (animation && animation->IsAttacking() && (state.strafe || actions.Collect.IsHeld())) {
      animation->CancelAttack();
      suppressed = true;
    }
    state.attack = actions.Attack.WasPressed() && !suppressed && !state.strafe;
    if (latched && !isSprinting && !state.strafe) isSprinting = true;
    // Set after the sprint and the attack are decided, so for a frog on its feet this view mode
    // blocks neither, while holding the strafe button does.
    if (viewMode == kStrafeViewMode) state.strafe = true;

    // The squared length, capped at 1 so that a diagonal of (1, 1) is no faster than a straight
    // push. A full stick slowed to 0.7 gives 0.49, hence a move 0.98 long instead of 1.4.
    float s = std::min(x * x + z * z, 1.f);
    if (s > kSprintStick && isSprinting) {
      if (animation) {
        // Starts at 1.5 and gains 0.05 a second, so it reaches 1.7 when the sprint's 4 s are up.
        animation->animSpeedMultiplier =
            kSprintSpeed + Clamp((now - sprintTime) * kSprintSpeedGain, 0, kMostSprintGain);
      }
      standingLoopCounts = 0;
      if (followCamera) followCamera->movementDirection = state.move;
      // A sprint runs at full speed however far past the threshold the stick is.
      s = 1;
    } else {
      // Easing the stick back ends the sprint, a latched one included.
      isSprinting = false;
      if (animation) animation->animSpeedMultiplier = 1;
      if (s > 0) {
        standingLoopCounts = 0;
        // Written only while moving, so the follow camera keeps the last direction when the frog
        // stands still.
        if (followCamera) followCamera->movementDirection = state.move;
      }
    }
    state.move *= kFullMove * s;
    if (frogData) frogData->runSpeed = kFullMove * s;

    state.jumpDown = actions.Jump.WasPressed() && !phoneMode;
    state.jump = actions.Jump.IsHeld() && !phoneMode;
    state.lookPos = Owner()->Position() + Owner()->Forward() * kLookReach;
    const bool stand = actions.Stand.WasPressed();
    if (stand && frogData) frogData->BalloonPackRemoveBalloon();
    // A jump pressed in the same step wins over standing up.
    state.exitRagdoll = stand && !state.jumpDown;
    state.exitLock = false;
    if (const Ref<zvCharacterInteraction> interaction = frogData ? frogData->characterInteraction() : nullptr) {
      // Driven from here, so nothing is picked up, thrown or used by an NPC, a dead frog or a
      // player whose steering is disabled.
      interaction->UpdateInteraction();
    }

    if (!phoneMode && s == 0 && !state.attack && actions.Taunt.WasPressed() && animation) {
      animation->isStanding = true;
      animation->standStyle = animation->savedExpression;
    }
    // Sprinting too long topples the frog. The shot follows 0.2 to 0.4 s later, by way of
    // ShootAfter.
    if (isSprinting && now - sprintTime > kSprintSeconds) {
      isSprinting = false;
      if (character) character->ConvertEnergyToRagdoll(true);
      if (ragdoll) ragdoll->ForceFart();
      Start(ShootAfter(kShootDelay + RandomRange(0.f, kShootDelay)));
    }
  }

  if (frogData) {
    const bool moved = rawMove.x != 0 || rawMove.y != 0 || rawLook.x != 0 || rawLook.y != 0;
    // Any raw `Move` or `Look` input resets the count; otherwise one step's time is added.
    frogData->nullInteractionTime = moved ? 0 : frogData->nullInteractionTime + Clock::kStep;
  }
}

// Runs on beside the physics steps, so the sprint's end does not wait for the shot.
Routine zvCharacterControls::ShootAfter(float seconds) {
  co_await Seconds(seconds);
  ForceShoot();
}

// Pushes the limp body the way the stick points relative to the camera. Only the direction counts:
// half a stick pulls as hard as a full one.
void zvCharacterControls::RagdollSteering() {
  const Ref<zvCharacterV2::zvRagdollController> ragdoll = frogData ? frogData->ragdollController() : nullptr;
  // An NPC frog has no player of its own: the universal one would steer every NPC at once.
  if (isNPC || !ragdoll || !ragdoll->IsRagdoll() || isDead) return;
  // Advanced before the player is looked up, so the stroke keeps its rhythm while steering is
  // disabled.
  strokeH += kStrokeDegrees;
  if (strokeH > 360) strokeH -= 360;
  const std::optional<Controller> controller = TakePlayer();
  if (!controller || !controller->enabled) return;
  const zvPlayerActions& actions = *controller->player->Actions;

  isSprinting = false;
  // Under water the strokes pulse.
  const float b =
      ragdoll->IsSubmerged() ? std::max(0.f, (std::sin(Radians(strokeH)) + kStrokeLift) * kStrokeScale) : 1.f;
  if (actions.Stand.WasPressed()) frogData->BalloonPackRemoveBalloon();
  // Falls from 1 to 0 over 2 s and shapes the force as a sine. After 1 s it is 0.5, so sin 45
  // degrees lets through about 95 of the full 135.
  const float c = Clamp(1 - kRampInPerSecond * (Clock::Now() - ragdoll->ragdollStartTime), 0, 1);
  const Vec2 stick = StickUsed(*controller->player);
  // A killed frog goes on even with a centred stick: atan2(0, 0) is 0, so it is pulled the way the
  // camera looks.
  if (stick == Vec2(0) && !frogData->isKilled) return;

  const Vec3 camForward = cam ? cam->Forward() : kForward;
  // Both angles are measured from +z towards +x. A stick held right is 90 degrees and a camera
  // looking along +x adds 90, which makes 180.
  const float heading = Degrees(std::atan2(stick.x, stick.y)) + Degrees(std::atan2(camForward.x, camForward.z));
  const Vec3 direction = AngleAxis(heading, kUp) * kForward;
  if (followCamera) followCamera->movementDirection = direction;
  // The pull grows from nothing over the first 2 s of the fall.
  ragdoll->ApplyControlForce(direction * kSteerForce * std::sin(Radians((1 - c) * 90)) * b);
}

void zvCharacterControls::Frame() {
  if (isDead) return;
  if (frogData && Clock::Now() - lastCheckLow > kFallCheckSeconds) {
    // Spaced out by kFallCheckSeconds, and run for NPC frogs too.
    frogData->CheckFallToLow(characterRB);
    lastCheckLow = Clock::Now();
  }
  if (!isNPC) CheckIdleExpression();
}

void zvCharacterControls::CheckIdleExpression() {
  // The timer is not restarted here: AnimationPlayed and the keyboard ramp do that.
  if (!frogData || Clock::Now() - lastKeyDirectionalPressTime <= AnimationInterval) return;
  if (frogData->IsHoldingSomething()) return;
  // Seven small expressions, at counts 0 to 6, come before a big one. Moving sets the count back
  // to 0.
  if (standingLoopCounts > kBigExpressionAfter) {
    frogData->PlayExpression(kBigIdleExpressions[RandomRange(0, static_cast<int>(kBigIdleExpressions.size()))]);
    standingLoopCounts = 0;
    AnimationInterval = kAfterBigExpression;
  } else {
    frogData->PlayExpression(kSmallIdleExpressions[RandomRange(0, static_cast<int>(kSmallIdleExpressions.size()))]);
    // Uses the count before it is raised, so the waits grow from 20 s to 50 s over the seven small
    // expressions.
    AnimationInterval = kIdleBase + kIdleGrowth * static_cast<float>(standingLoopCounts);
    ++standingLoopCounts;
  }
}

}  // namespace game
