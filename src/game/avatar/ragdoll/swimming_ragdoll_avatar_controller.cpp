#include "game/avatar/ragdoll/swimming_ragdoll_avatar_controller.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/body/limb.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/jaws.h"
#include "game/body/ragdoll.h"
#include "game/core/objects/object.h"
#include "game/environment/water/water_manager.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/mechanics/physics/casting.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/location_provider.h"
#include "game/npc/bots/meds_cognition.h"
#include "game/wraps/physiology_asset.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"

namespace game {

ZV_DESCRIBE(zvSwimmingRagdollAvatarController, "zvIPACS") {
  ZV_FIELDS(localHeadForward, localHeadUp, outOfWaterStrength, strikeDistance, isUnderwater, strikeInterval, jaws);
}
ZV_DESCRIBE(zvSharkRagdollAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvAlligatorRagdollAvatarController, "zvIPACS") {}

namespace {

constexpr float kSteerReach = 20;  ///< Metres over which the aim height and the alligator's pull change.

}  // namespace

// Both predators.

float zvSwimmingRagdollAvatarController::_strikeDistance() {
  if (rigManager && rigManager->hasOptions()) return strikeDistance * rigManager->rigOptions->GetScale();
  return strikeDistance;
}

bool zvSwimmingRagdollAvatarController::Submerged() {
  const Ref<zvRagdoll> body = ragdoll();
  return body && body->IsSubmerged();
}

float zvSwimmingRagdollAvatarController::moveStrength() { return Submerged() ? movementStrength : outOfWaterStrength; }

void zvSwimmingRagdollAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (jaws || !physiology || !physiology->HasMouth()) return;
  const auto mouth = physiology->GetPhysiology(zvPhysiologyType::Mouth);
  if (!mouth) return;
  for (const Ref<zvPhysiologyAsset>& piece : mouth->assets) {
    if (!piece) continue;
    if (const auto found = piece->Owner()->GetInChildren<zvCharacterJaws>(Inactive::Include)) {
      jaws = found;
      return;
    }
  }
}

void zvSwimmingRagdollAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  Base::ProcessBot(bot);
  // The hunt follows the bot's target even while it is not navigating.
  if (bot) input().targetDestination = bot->destination();
}

// The shark.

void zvSharkRagdollAvatarController::UpdateMovementInput() {
  if (!_hunting && _home) input().targetDestination = _home->Position();
  const Ref<zvRagdoll> body = ragdoll();
  if (!body || !body->headLimb) return;
  const Vec3 head = body->headLimb->GetPosition();
  const float lift = Clamp(2 - DistanceToTarget(head) / kSteerReach, -1, 1);
  input().move = Normalized(input().targetDestination - head + kUp * lift);
}

void zvSharkRagdollAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  // Prey that bobs up out of the water a moment is followed a while.
  constexpr float kBobSeconds = 2;
  _home = bot && bot->instanceSpawner ? bot->instanceSpawner->Owner() : nullptr;
  const auto hunt = bot ? bot->mind().locationProvider().As<zvLocationPrey>() : nullptr;
  _prey = hunt ? hunt->prey : nullptr;
  // Judged once a step, from where the bot sees its prey, and before the steering reads it.
  if (_home && PreyInTheWater(bot->destination())) _preyInWaterAt = Clock::Now();
  _hunting = !_home || Clock::Now() - _preyInWaterAt <= kBobSeconds;
  Base::ProcessBot(bot);
  if (!_hunting) input().targetDestination = _home->Position();
}

bool zvSharkRagdollAvatarController::PreyInTheWater(const Vec3& preyAt) {
  // Limp at or under the water's surface: a frog riding a boat sits at the waterline, but it is not in the sea.
  constexpr float kAboveSurface = 0.5f;
  // A frog lying at the waterline on a beach is not in the sea: the water under it must be deeper than the shallows.
  constexpr float kShallows = 1;  ///< Metres.
  if (!_prey || !zvWaterManager::IsUnderWater(preyAt - kUp * kAboveSurface)) return false;
  static const LayerMask ground = zvCasting::MaskOf({"Terrain", "Building", "BuildingDetailed"});
  const float surface = zvWaterManager::GetWaterLevelAtPosition(preyAt);
  if (CastRay(Vec3(preyAt.x, surface, preyAt.z), -kUp, kShallows, ground, QueryTriggers::Ignore)) return false;
  const Ref<zvAvatar> avatar = _prey->GetInParents<zvAvatar>();
  const Ref<zvAvatarControllerManager> controllers = avatar ? avatar->controllerManager() : nullptr;
  return !controllers || controllers->activeController.Is<zvRagdollAvatarController>();
}

void zvSharkRagdollAvatarController::ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {
  constexpr float kRampPerSecond = 0.5f;
  constexpr float kRightAngle = 90;
  constexpr float kHeadRise = 1.2f;  ///< Metres along the head's up that the aim point is raised.
  constexpr float kDrift = 0.9f;
  constexpr float kLungeImpulse = 10;  ///< Per kilogram of unscaled mass.
  isUnderwater = Submerged();
  ProcessBodyImpacts();
  const Ref<zvRagdoll> body = ragdoll();
  if (body && body->headLimb) {
    zvRagdollInput& in = input();
    const float a = Clamp01(1 - kRampPerSecond * limpTime.Seconds());
    const float ramp = std::sin(Radians((1 - a) * kRightAngle));
    const Ref<zvBodyHelper> helper = body->headLimb->bodyHelper();
    if (helper && LengthSquared(in.move) > 0) helper->Stabilize(in.move, kUp);

    const Ref<SceneObject> head = body->headLimb->Owner();
    const Vec3 f = Normalized(head->DirectionToWorld(localHeadForward));
    const Vec3 v = body->velocity();
    const float speed = Length(v);
    const Vec3 vHat = speed > 0 ? v / speed : Vec3(0);
    const Vec3 aim = in.targetDestination - body->headLimb->GetPosition() +
                     Normalized(head->DirectionToWorld(localHeadUp)) * kHeadRise;
    // On its way home there is nothing to attack.
    const float h = _hunting ? Length(aim) : kInfinity;
    const float reach = _strikeDistance();
    const float attack = rigManager && rigManager->hasOptions() ? rigManager->rigOptions->attackMultiplier : 1;
    const float mass = body->mass();
    const float unscaled = body->unscaledMass();

    const float alignment = std::max(0.f, Dot(f, in.move));
    const float closeness = 1 + Clamp01(1 - h / reach);
    const float drift = Clamp01(1 - Dot(f, vHat));
    const Vec3 driftTerm = mass > 0 ? v / mass * kDrift * drift : Vec3(0);
    ApplyControlForce((in.move * ramp * alignment * closeness + driftTerm) * unscaled * attack, true);

    if (jaws) {
      jaws->SetState(h < reach ? zvCharacterJawState::ATTACK : zvCharacterJawState::OPEN);
      if (h < reach) BiteAtPrey(f, Normalized(head->DirectionToWorld(localHeadUp)));
    }
    // The stop watch starts the first time the prey is within reach, so the first lunge waits a full interval.
    if (h < kLungeReach * reach && lastStrikeTime().Seconds() > strikeInterval) {
      lastStrikeTime().Restart();
      if (h > 0) body->ApplyMovementForce(aim / h * unscaled * kLungeImpulse * attack, ForceMode::Impulse);
      strikeInterval = _chance.Range(kLeastStrikeInterval, kMostStrikeInterval);
    }
  }
  if (input().fart) RequestFart();
  CheckMotion();
}

void zvSharkRagdollAvatarController::BiteAtPrey(const Vec3& nose, const Vec3& up) {
  constexpr float kLeastFacing = 0.5f;  ///< Cosine of the widest angle off the nose at which the jaws snap.
  const Ref<SceneObject> mouth = jaws->Owner();
  const Vec3 toPrey = input().targetDestination - mouth->Position();
  const float distance = Length(toPrey);
  if (distance <= 0 || distance > jaws->biteReach * jaws->scaleFactor()) return;
  const Vec3 way = toPrey / distance;
  if (Dot(way, nose) < kLeastFacing) return;
  // The jaws snap toward the prey before them, and pace their own bites.
  mouth->SetRotation(LookRotation(way, up));
  jaws->Bite();
}

// The alligator.

void zvAlligatorRagdollAvatarController::UpdateMovementInput() {
  const Ref<zvRagdoll> body = ragdoll();
  if (!body || !body->coreLimb) return;
  const Vec3 core = body->coreLimb->GetPosition();
  const float s = std::min(DistanceToTarget(core) / kSteerReach, 1.f);
  input().move = s * Normalized(input().targetDestination - core - kUp * kSteerReach * s);
}

}  // namespace game
