/*
 * Handles what a blade's collider hits, in two independent components. One adds up wear per
 * contact, pushes both sides and finally swaps the whole blades for loose ones; the other hurts or
 * throws the body that was struck. Both first ask IsBlade, so hits on unmarked colliders of the
 * same object count for nothing.
 */
#include "game/vehicles/placement/blades.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/frogs/npc_light_controller.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {

ZV_DESCRIBE(zvBladeTrigger, "zvVehicleV2") {}

ZV_DESCRIBE(zvBladeDestruction, "zvVehicleV2") {
  ZV_FIELDS(targetBody, accumulatedImpact, colliderParent, visualBlades, physicalBlades, trails, explosionPrefab,
            explosionLocation, destroyed);
  ZV_OPERATIONS(DestroyBlades);
}

ZV_DESCRIBE(zvBladeKiller, "zvVehicleV2") { ZV_FIELDS(targetBody); }

namespace {

// Also demands a collider on the other side, which lets the callers use `collision.collider`
// without a check of their own.
bool IsBlade(const Collision& collision) {
  return collision.ownCollider && collision.ownCollider->Owner()->Get<zvBladeTrigger>() && collision.collider;
}

void ShowAll(const List<Ref<SceneObject>>& objects, bool shown) {
  for (const auto& object : objects) {
    if (object) object->SetActive(shown);
  }
}

}  // namespace

void zvBladeDestruction::Created() { ShowAll(trails, false); }

void zvBladeDestruction::CollisionBegan(const Collision& collision) {
  if (!IsBlade(collision) || !targetBody) return;
  const float speed = Length(collision.relativeVelocity);
  const Ref<RigidBody> other = collision.collider->AttachedBody();
  // Wear adds up per contact point, not per collision. Against something without a body, a rotor
  // of mass 200 at speed 10 gains 1000 per contact, so four contacts cost 4000 of the 30000.
  for (const auto& contact : collision.contacts) {
    if (!other) {
      accumulatedImpact += speed * targetBody->Mass() * kWearShare;
      targetBody->AddForceAtPosition(contact.normal * (kKickback * speed * targetBody->Mass()), contact.point,
                                     ForceMode::Impulse);
    } else {
      // Prey does not kick the rotor back, but it still adds wear and is still pushed.
      if (!zvLimbDetection::IsPrey(other)) {
        targetBody->AddForceAtPosition(-contact.normal * (kKickback * speed * targetBody->Mass()), contact.point,
                                       ForceMode::Impulse);
      }
      accumulatedImpact += speed * other->Mass() * kWearShare;
      other->AddForceAtPosition(contact.normal * (kKickback * speed * other->Mass()), contact.point,
                                ForceMode::Impulse);
    }
    // May be reached again for later contacts of the same collision; the `destroyed` latch makes
    // those calls harmless.
    if (accumulatedImpact > kBreakingWear) DestroyBlades();
  }
}

void zvBladeDestruction::DestroyBlades() {
  if (std::exchange(destroyed, true)) return;
  if (colliderParent) colliderParent->SetActive(false);
  const Vec3 velocity = targetBody ? targetBody->Velocity() : Vec3(0);
  for (const auto& blade : physicalBlades) {
    if (!blade) continue;
    blade->SetActive(true);
    // Moved out from under the rotor so that the blade no longer follows it.
    blade->SetParent(Owner()->Parent());
    // A velocity change ignores mass, so each loose blade gains the rotor's full velocity whatever
    // it weighs.
    if (const auto body = blade->Get<RigidBody>()) body->AddForce(velocity, ForceMode::VelocityChange);
  }
  ShowAll(visualBlades, false);
  ShowAll(trails, true);
  if (explosionPrefab && explosionLocation) {
    Instantiate(explosionPrefab, explosionLocation->Position(), explosionLocation->Rotation());
  }
}

void zvBladeKiller::CollisionBegan(const Collision& collision) {
  if (!IsBlade(collision)) return;
  const Ref<RigidBody> struck = collision.collider->AttachedBody();
  if (!struck) return;
  if (zvLimbDetection::IsPlayerBody(collision.body)) {
    if (const auto frog = zvLimbDetection::GetFrogPlayer(struck)) {
      // The state is read once, so a single strike cannot both fell a walking frog and kill it. A
      // frog found here returns early in any state and gets no push.
      const zvFrogMovementState state = frog->GetMovementState();
      if (state == zvFrogMovementState::RAGDOLL) {
        frog->KillFrog();
      } else if (state == zvFrogMovementState::WALKING) {
        frog->GoLimp();
      }
      return;
    }
  }
  const float speed = Length(collision.relativeVelocity);
  if (!zvLimbDetection::IsAnimal(struck)) {
    // A pigeon struck by a blade is only knocked away.
    if (const auto npc = struck->Owner()->Get<zvNPCLightController>(); npc && zvLimbDetection::IsNPCBody(struck)) {
      npc->Collapse();
    }
    if (const auto limb = struck->Owner()->Get<zvDummyLimb>()) limb->KillDetection();
  }
  for (const auto& contact : collision.contacts) {
    // Scaling by mass makes the effect equal for light and heavy bodies: at speed 20, each contact
    // changes the velocity by 10.
    struck->AddForceAtPosition(contact.normal * (kStrike * speed * struck->Mass()), contact.point, ForceMode::Impulse);
  }
}

}  // namespace game
