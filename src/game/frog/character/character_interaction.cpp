/*
 * Lets a frog use, pick up, carry, throw and drop things, and wear a hat. UpdateInteraction copies
 * the player's buttons into `inputState`, scans ahead, and then tries an interaction, a pickup or
 * the carrying, in that order. Whichever of the first two acts clears `pickup`, so one press does
 * one thing. The carried item in `frogItem` and the hat in `hat` are separate slots, and the
 * ragdoll calls take both through a fall.
 */
#include "game/frog/character/character_interaction.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/interactive_object.h"
#include "game/core/objects/object_scanner.h"
#include "game/core/objects/scan_result.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_player.h"
#include "game/frog/player/frog_scan.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/npc/town/dummy_frog.h"
#include "game/players/player.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carried/frog_item_placement.h"
#include "game/weapons/guns/hold_item_animation_controller.h"

namespace game {

ZV_DESCRIBE(zvInteractionInput, "zvCharacter") { ZV_FIELDS(throwItem, pickup, drop, attack); }

ZV_DESCRIBE(zvCharacterInteraction, "zvCharacter") {
  ZV_FIELDS(frogPlayer, characterController, pickupLayers, punchableLayers, minimumHoldTime, frogScale);
  ZV_OPERATIONS(LoseHat, EmptyHands, Disable, DropCarriedObjects, DropAllObjects, DropNonRelaxObjects,
                DropCarriedFrogs);
}

void zvCharacterInteraction::Started() {
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
  if (!characterController && frogPlayer) characterController = frogPlayer->character();
}

void zvCharacterInteraction::UpdateInteraction() {
  if (!frogPlayer || !frogPlayer->objectInteractionEnabled) return;
  const Ref<zvPlayer> player = frogPlayer->GetPlayer();
  if (player && player->Actions) {
    const zvPlayerActions& actions = *player->Actions;
    inputState->throwItem = actions.Throw.Value() > kThrowThreshold;
    // One button serves both: Carry reads `drop`, the interaction and the pickup read `pickup`.
    inputState->pickup = inputState->drop = actions.Collect.WasPressed();
  }
  // With 2D controls the buttons are still recorded, which LateFrame relies on, but nothing is
  // scanned or carried from here.
  if (frogPlayer->use2DControls) return;

  const auto ragdoll = frogPlayer->GetRagdoll();
  if (ragdoll && ragdoll->IsRagdoll()) {
    // A limp frog can still throw or drop what it holds, but neither interacts nor picks up.
    if (isHolding) Carry();
    return;
  }
  objectDetected = ObjectScan();
  // Tried before the pickup and also while holding, so a focused object takes the press ahead of a
  // loose one.
  const bool interacted = hasSelectionObject && TryInteraction();
  if (!isHolding) {
    if (interacted || !objectDetected) return;
    TryPickUp();
  } else {
    Carry();
  }
}

void zvCharacterInteraction::OrderFocusEntries(List<std::shared_ptr<zvInteractionFocusEntry>>& entries,
                                               const Vec3& position, const Vec3& direction) {
  // Has to come first: the comparison reads inView, dot and distance, which this refreshes.
  for (const auto& entry : entries) entry->UpdatePositionalData(position, direction);
  if (entries.Count() < 2) return;
  // A key that orders entries fully: in view before not, in front before behind, and among those in front the nearer
  // first. What the key cannot tell apart keeps the order of the scan.
  const auto before = [](const std::shared_ptr<zvInteractionFocusEntry>& a,
                         const std::shared_ptr<zvInteractionFocusEntry>& b) {
    if (a->inView != b->inView) return a->inView;
    const bool aFront = a->dot >= 0;
    const bool bFront = b->dot >= 0;
    if (aFront != bFront) return aFront;
    // Two entries behind compare as equal whatever their distance. With all in view, one in front
    // at 3 m, one in front at 1 m and one behind at 0.5 m end up as 1 m, 3 m, behind.
    return aFront && a->distance < b->distance;
  };
  std::stable_sort(entries.begin(), entries.end(), before);
}

void zvCharacterInteraction::FocusScan() {
  const zvInteractionFocusResult result =
      zvObjectScanner::FindInteractionFocus(lookPosition, lookDirection, kFocusRadius);
  if (result.found <= 0) return;
  List<std::shared_ptr<zvInteractionFocusEntry>> entries;
  List<int> seen;
  for (const auto& entry : result.entries) {
    // The same id can turn up more than once in a scan; the first entry stands for it.
    if (!entry || seen.Contains(entry->id)) continue;
    seen.Add(entry->id);
    entries.Add(entry);
  }
  if (entries.IsEmpty()) return;
  OrderFocusEntries(entries, lookPosition, lookDirection);
  const auto& first = entries[0];
  // The focus object is preferred, and the collider's owner stands in when an entry has none.
  pendingTrigger = first->focus ? first->focus->Owner() : first->collider ? first->collider->Owner() : nullptr;
  hasSelectionObject = static_cast<bool>(pendingTrigger);
}

bool zvCharacterInteraction::ObjectScan() {
  // Cleared on every scan, because FocusScan returns early when it finds nothing and leaves the
  // old pendingTrigger in place. This flag tells whether that trigger is current.
  hasSelectionObject = false;
  lookPosition = Owner()->Position();
  lookDirection = Owner()->Forward();
  FocusScan();
  // Skipping the cast while holding keeps pickUpObject on the carried body.
  if (isHolding) return false;
  return PickUpCast();
}

// The bumper has a rigid body of its own in front of the frog, so without the second test the frog
// could pick up its own bumper.
bool zvCharacterInteraction::IsOwnBody(const Ref<RigidBody>& body) const {
  if (!characterController) return false;
  if (body == characterController->GetBody()) return true;
  const Ref<zvCharacterBumper> bumper = characterController->GetBumper();
  return bumper && body == bumper->GetBody();
}

bool zvCharacterInteraction::PickUpCast() {
  // The sweep starts behind the look position so that things right up against the frog are
  // covered. Offset, radius and reach all grow with frogScale: at 2 each is doubled.
  const Vec3 start = lookPosition - lookDirection * (kPickUpBehind * frogScale);
  for (const RayHit& hit : CastSphereAll(start, kPickUpRadius * frogScale, lookDirection, kPickUpReach * frogScale,
                                         pickupLayers, QueryTriggers::Ignore)) {
    const Ref<RigidBody> body = hit.body;
    // Static geometry has no body and kinematic bodies are not moved by forces, so neither counts
    // as loose.
    if (!body || body->IsKinematic()) continue;
    const Ref<SceneObject> object = body->Owner();
    // An NPC's ragdoll is carried like anything loose; a frog's own limbs are not.
    if (zvDepreciated::zvScan::IsFrog(object) && !object->Get<zvDummyReceiver>()) continue;
    if (object->Tag() == "nopickup" || object->Tag() == "FocusBody") continue;
    if (IsOwnBody(body)) continue;
    const auto limb = object->Get<zvCharacterV2::zvRagdollLimbUnit>();
    const Ref<RigidBody> parent = limb ? limb->GetParentBody() : nullptr;
    // A limb stands for its whole ragdoll, so the parent body is taken where there is one. The
    // first hit to pass all the tests wins.
    pickUpObject = parent ? parent : body;
    return true;
  }
  return false;
}

bool zvCharacterInteraction::TryInteraction() {
  if (!hasSelectionObject || !inputState->pickup) return false;
  if (const auto interactive = pendingTrigger ? pendingTrigger->Get<zvInteractiveObject>() : nullptr) {
    interactive->ActivateInteraction(frogPlayer);
  } else {
    LogInfo("FALSE INTERACTION {}", pendingTrigger ? pendingTrigger->Name() : std::string());
  }
  // Used up even when the trigger has no interactive component, so the same press does not go on
  // to pick something up.
  inputState->pickup = false;
  return true;
}

bool zvCharacterInteraction::TryPickUp() {
  if (!inputState->pickup) return false;
  Attach();
  inputState->pickup = false;
  return isHolding;
}

void zvCharacterInteraction::Attach() {
  pickUpTime = Clock::Now();
  if (!pickUpObject) {
    isHolding = false;
    return;
  }
  const Ref<SceneObject> object = pickUpObject->Owner();
  Ref<zvFrogCarriedItem> item = object->Get<zvFrogCarriedItem>();
  // Any loose body can be carried: one without the component is given it on first pickup.
  if (!item) item = object->Add<zvFrogCarriedItem>();
  // Hats come through touching them.
  if (item->automaticPickUp) return;
  frogItem = item;
  if (item->CanPickup()) {
    // The item learns who its carrier is before it is told to attach.
    item->SetFrogPlayer(frogPlayer);
    item->PickUpObject();
    isHolding = true;
  } else {
    isHolding = false;
  }
}

void zvCharacterInteraction::Carry() {
  if (!frogItem) {
    isHolding = false;
    return;
  }
  // Keeps the press that picked the item up from dropping it again at once.
  if (Clock::Now() - pickUpTime <= minimumHoldTime) return;
  // A throw goes before a drop when both are asked for in the same step.
  if (inputState->throwItem) {
    frogItem->ThrowObject(1);
  } else if (inputState->drop) {
    LogInfo("DROP IT");
    frogItem->DropObject();
  }
}

void zvCharacterInteraction::GrabObject(const Ref<RigidBody>& body) {
  if (!body) return;
  pickUpObject = body;
  // Stands in for a button press, since TryPickUp does nothing without one and clears it
  // afterwards. The body skips the tests of PickUpCast.
  inputState->pickup = true;
  TryPickUp();
}

void zvCharacterInteraction::RequestAutoPickup(const Ref<zvFrogCarriedItem>& item) {
  // One hat at a time; a second is refused until LoseHat has cleared the slot.
  if (hasHat || !item || !item->automaticPickUp || !item->CanPickup()) return;
  hat = item;
  item->SetFrogPlayer(frogPlayer);
  item->PickUpObject();
  hasHat = true;
}

void zvCharacterInteraction::LoseHat() {
  if (!hasHat) return;
  if (hat) hat->DropHat();
  hasHat = false;
}

void zvCharacterInteraction::LateFrame() {
  // Any Collect press sets `drop`, so the hat comes off whether or not something is in the hands.
  if (frogPlayer && frogPlayer->objectInteractionEnabled && inputState->drop) LoseHat();
}

bool zvCharacterInteraction::IsHolding() {
  if (pickUpObject) return isHolding;
  // Without a picked up body, an item held in the relaxed way still counts as held.
  return frogItem && frogItem->holdType == zvInteraction::zvHoldType::RELAXED;
}

bool zvCharacterInteraction::SensesObject() const {
  if (objectDetected && !isHolding) return true;
  return hasSelectionObject;
}

std::string zvCharacterInteraction::GetCarriedName() const {
  return isHolding && pickUpObject ? pickUpObject->Owner()->Name() : std::string();
}

bool zvCharacterInteraction::IsCarriedObject(const Ref<RigidBody>& body) const {
  return isHolding && body && frogItem && frogItem->_rigidbody() == body;
}

float zvCharacterInteraction::GetBumperOffset() const {
  return isHolding && frogItem ? frogItem->GetDisplacement() : 0;
}

bool zvCharacterInteraction::ItemPlacementEnabled() const {
  return frogItem && frogItem->holdType != zvInteraction::zvHoldType::RELAXED;
}

Ref<zvFrogItemPlacement> zvCharacterInteraction::OverrideItemPlacement() const {
  return frogItem ? frogItem->GetFrogItemPlacement() : nullptr;
}

void zvCharacterInteraction::DropCarriedObjects() {
  // The item is dropped only if it still names this player as its carrier, so one that another
  // player has taken stays with them. isHolding is cleared either way.
  if (frogItem && frogItem->isHeld && frogItem->frogPlayer && frogPlayer &&
      frogItem->frogPlayer->playerNum() == frogPlayer->playerNum()) {
    frogItem->DropObject();
  }
  isHolding = false;
}

void zvCharacterInteraction::DropAllObjects() {
  DropCarriedObjects();
  LoseHat();
}

void zvCharacterInteraction::DropNonRelaxObjects() {
  if (frogItem && frogItem->isHeld && !frogItem->CanRelax()) DropCarriedObjects();
}

void zvCharacterInteraction::DropCarriedFrogs() {
  // A carried frog is recognised by its object's name, so renaming that object in the scene breaks
  // this test.
  if (frogItem && frogItem->isHeld && frogItem->Owner()->Name() == "Character2_Head") DropCarriedObjects();
}

// First of three calls around a fall: EnterRagdoll, PreExitRagdoll, ExitRagdoll. wasCarrying
// remembers across them that an item went into the fall.
void zvCharacterInteraction::EnterRagdoll() {
  if (hasHat && hat) hat->EnterRagdoll();
  if (isHolding && frogItem) {
    frogItem->EnterRagdoll();
    wasCarrying = true;
  }
}

void zvCharacterInteraction::PreExitRagdoll() {
  if (wasCarrying && frogItem) frogItem->PreExitRagdoll();
}

void zvCharacterInteraction::ExitRagdoll() {
  if (hasHat && hat) hat->ExitRagdoll();
  if (wasCarrying && frogItem) frogItem->ExitRagdoll();
  wasCarrying = false;
  // Taken from the item itself, as it may have been lost while the frog was limp.
  isHolding = frogItem && frogItem->isHeld;
}

void zvCharacterInteraction::ApplyImpact(const Ref<zvHoldItemAnimationController>& controller) {
  if (!controller || !characterController) return;
  const Ref<zvPhysicsToolBox> toolBox = zvPhysicsToolBox::GetInstance();
  if (!toolBox) return;
  const float radius = controller->impactRadius;
  const Vec3 forward = Owner()->Forward();
  // The blast goes off between InvincibleLayer and Avatar, so that the puncher is not hit by it.
  // All early returns stand above this line, which keeps the two calls paired.
  characterController->InvincibleLayer();
  // The centre lies one radius behind the owner: with a radius of 0.5 the sphere's front just
  // reaches the owner's position, and the reach carries it forward from there.
  toolBox->ImpactExplosion(Owner()->Position() - forward * radius, forward, radius, controller->impactReach,
                           controller->impactStrength, kPunchSeconds, 0, punchableLayers);
  characterController->Avatar();
}

}  // namespace game
