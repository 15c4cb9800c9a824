/*
 * Keeps the props that an avatar carries and the fixings on its body that hold them. A pick-up or
 * holstering goes through AttachPropItem, which finds or creates the fixing, attaches the prop and
 * then rebuilds the carried list. That list is derived from the occupied fixings, so it has to be
 * refreshed after anything that fills or frees one. The per-frame methods pass the calls on to the
 * carried props and, where the avatar has one, to the behaviour manager of its worn assets.
 */
#include "game/props/avatar_prop_manager.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/events/memo_system.h"
#include "game/core/objects/object.h"
#include "game/props/avatar_prop_framework.h"
#include "game/props/controllers/melee_prop_controller.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "game/props/prop_relative_fixing_position.h"
#include "game/wraps/worn/wraps_asset_behaviour_manager.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvAvatarPropManager, "zvProps") { ZV_FIELDS(propFixingCollection, propsAvailable); }

namespace {

bool IsHand(zvPropFixingLocation location) {
  return location == zvPropFixingLocation::Left_Hand || location == zvPropFixingLocation::Right_Hand;
}

// Meant for hands: any location other than the left hand gives the left hand, so callers test with
// IsHand first.
zvPropFixingLocation OtherHand(zvPropFixingLocation hand) {
  return hand == zvPropFixingLocation::Left_Hand ? zvPropFixingLocation::Right_Hand : zvPropFixingLocation::Left_Hand;
}

/// The avatar's active controller, or none without a controller manager.
Ref<zvAvatarController> ActiveControllerOf(zvAvatarManager& manager) {
  // The controller manager may be missing, and it may also have no active controller, so callers
  // must expect null either way.
  const auto controllers = manager.controllerManager();
  return controllers ? controllers->activeController : nullptr;
}

template <class Test>
bool AnyOf(const List<Ref<zvPropItem>>& props, Test test) {
  return props.IndexWhere(test) >= 0;
}

}  // namespace

// Starts with no fixings at all; they are made one by one when a location is first asked for.
// Without a collection there is nothing to make them from, so props are switched off altogether.
void zvAvatarPropManager::Initialize() {
  propFixings = {};
  fixingsBylocation = {};
  if (!propFixingCollection) propsAvailable = false;
  // Remembered so that the many later checks can test a flag first. An avatar without such a
  // manager would otherwise search its children and write a log line at each of them.
  hasWRAPSAssetBehaviourManager = static_cast<bool>(WRAPSAssetBehaviourManager());
  RefreshCarriedPropItems();
}

Ref<zvWRAPSAssetBehaviourManager> zvAvatarPropManager::WRAPSAssetBehaviourManager() {
  if (_behaviours) return _behaviours;
  // Found on first need and initialised before anyone uses it. The search is repeated if the
  // reference is empty.
  _behaviours = GetInChildren<zvWRAPSAssetBehaviourManager>();
  if (_behaviours) {
    _behaviours->Init();
  } else {
    LogInfo("NO WRAPS ASSET BEHAVIOUR");
  }
  return _behaviours;
}

// The fixings are the source of truth: a prop is carried when a living fixing is occupied and
// names it. A prop whose fixing is gone drops out here, whatever the prop itself says. The new
// list is built aside and then put in place of the old one.
void zvAvatarPropManager::RefreshCarriedPropItems() {
  List<Ref<zvPropItem>> carried;
  for (const Ref<zvPropFixingAsset>& fixing : propFixings) {
    if (fixing && !fixing->available && fixing->currentProp) carried.Add(fixing->currentProp);
  }
  _carriedItems = std::move(carried);
}

// Fixings

Ref<zvPropFixingAsset> zvAvatarPropManager::LivingFixing(zvPropFixingLocation location) {
  if (!fixingsBylocation.Contains(location)) return nullptr;
  const Ref<zvPropFixingAsset> fixing = fixingsBylocation.Get(location);
  // The entry of a fixing that is gone is removed, so that the location counts as unknown and can
  // be given a new one.
  if (!fixing) fixingsBylocation.Remove(location);
  return fixing;
}

// Tells whether the location has a fixing or could get one, without creating it.
bool zvAvatarPropManager::SupportsFixing(zvPropFixingLocation location) {
  if (!propsAvailable || !propFixingCollection) return false;
  if (LivingFixing(location)) return true;
  return propFixingCollection->HasFixingLocation(location);
}

// Makes the avatar's own fixing from the collection's source asset through the assembler. Either
// may fail, and then nothing is registered, so callers look the location up again afterwards.
void zvAvatarPropManager::AddFixingFromCollection(zvPropFixingLocation location) {
  if (!propFixingCollection || !propFixingCollection->HasFixingLocation(location)) return;
  const Ref<zvPropFixingAsset> source = propFixingCollection->GetPropFixingAssetByLocation(location);
  const Ref<zvPropFixingAsset> fixing =
      source && WRAPSAssembler() ? WRAPSAssembler()->AddDynamicAsset(source) : nullptr;
  if (!fixing) return LogError("zvAvatarPropManager FixingAsset not found {}", EnumName(location));
  // Both have to be filled: the list is what the carried props and handsEmpty are worked out from,
  // and the map serves the lookup by location.
  propFixings.Add(fixing);
  fixingsBylocation.Set(location, fixing);
  fixing->propManager = this;
}

Ref<zvPropFixingAsset> zvAvatarPropManager::GetFixingAtLocation(zvPropFixingLocation location) {
  if (!SupportsFixing(location)) {
    LogError("zvAvatarPropManager :: requested non existing Fixing {}", EnumName(location));
    return nullptr;
  }
  if (const auto fixing = LivingFixing(location)) return fixing;
  AddFixingFromCollection(location);
  // Looked up again rather than assumed, since creation can fail. The result may therefore be null
  // even for a supported location.
  return LivingFixing(location);
}

bool zvAvatarPropManager::FixingAvailable(zvPropFixingLocation location, bool checkSecondary) {
  // Taken before LivingFixing, which may remove a dead entry. A location whose fixing is gone
  // therefore answers false this time, and the next call creates a new one. A location never asked
  // for gets its fixing right here.
  const bool known = fixingsBylocation.Contains(location);
  Ref<zvPropFixingAsset> fixing = LivingFixing(location);
  if (!known) {
    AddFixingFromCollection(location);
    fixing = LivingFixing(location);
  }
  bool available = fixing && fixing->available;
  // For props that need both hands: if one is meant for the right hand while the left hand's
  // fixing is occupied, the right hand is reported as not available either. Locations other than
  // hands skip this test.
  if (available && checkSecondary && IsHand(location)) {
    // A hand that never held anything has no fixing yet, and counts as free.
    if (const auto other = LivingFixing(OtherHand(location))) available = other->available;
  }
  return available;
}

// Carrying

bool zvAvatarPropManager::AttachPropItem(const Ref<zvPropItem>& prop, zvPropFixingLocation location) {
  if (!SupportsFixing(location)) return false;
  // Asked before GetFixingAtLocation, so an occupied fixing is never handed a second prop. The
  // prop decides whether the other hand must be free too.
  if (!FixingAvailable(location, prop->checkSecondaryLocation)) {
    LogError("fixing not available :: {}", EnumName(location));
    return false;
  }
  const Ref<zvPropFixingAsset> fixing = GetFixingAtLocation(location);
  if (!fixing) {
    LogInfo("issue FIXING nulll ::{}", EnumName(location));
    return false;
  }
  // A limp avatar's props always ride as children.
  prop->AttachToFixing(fixing, avatar()->isLimp());
  // Has to follow the attach, because the list is read from the fixings, which change with it.
  RefreshCarriedPropItems();
  prop->SetCollisionWithFixingStatus(false);
  // The prop's own fixing decides the answer, so callers learn whether the attach really took
  // place.
  return prop->fixing == fixing;
}

// The events follow only an attach that took place, so that a refused pick-up is not reported as done.
void zvAvatarPropManager::PickUpPropItem(Ref<zvPropItem> prop) {
  if (!prop) return LogInfo("prop was null ?");
  // The prop is initialised before its flags and positions are read.
  prop->Init();
  if (!prop->canHold) return LogInfo("prop cannot be pickedup");
  if (!prop->holdPosition) return LogInfo("prop holdPosition cannot be found");
  if (AttachPropItem(prop, prop->holdPosition->propFixingLocation)) PickupEvent(prop);
}

void zvAvatarPropManager::HolsterPropItem(Ref<zvPropItem> prop) {
  if (!prop) return LogInfo("prop was null ?");
  prop->Init();
  if (!prop->canHolster) return LogInfo("prop cannot holster");
  if (!prop->holsterPosition) return LogInfo("holsterFixingInfo was null ?");
  // Uses the same path as a pick-up, with the holster's location in place of the hold position's.
  // A holster that is already occupied refuses the prop, which then stays where it was and no
  // event is sent.
  if (AttachPropItem(prop, prop->holsterPosition->propFixingLocation)) HolsterEvent(prop);
}

void zvAvatarPropManager::PickupEvent(const Ref<zvPropItem>& prop) {
  if (!hasMEMOS()) return;
  zvMEMOPropEvent event;
  event.prop = prop;
  MEMOSystem()->DispatchActionMEMO(event);
}

void zvAvatarPropManager::HolsterEvent(const Ref<zvPropItem>& prop) {
  if (!hasMEMOS()) return;
  zvMEMOPropEvent event;
  event.eType = zvMEMOActionEventType::HOLSTER;
  // The name is taken from the type, so the type has to be set first. PickupEvent leaves both at
  // their defaults.
  event.name = EnumName(event.eType);
  event.prop = prop;
  MEMOSystem()->DispatchActionMEMO(event);
}

void zvAvatarPropManager::AddWRAPSAssetBehaviour(const Ref<zvWRAPSAssetBehaviour>& behaviour) {
  // Without a behaviour manager the request is dropped silently.
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager())
    WRAPSAssetBehaviourManager()->AddBehaviour(behaviour);
}

void zvAvatarPropManager::DropAllItems() {
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) WRAPSAssetBehaviourManager()->DropAllItems();
  // The loop walks its own copy, so a refresh of the carried list during a release does not
  // disturb it. The refresh at the end then leaves out whatever was let go.
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    if (prop) prop->ReleaseObject();
  }
  RefreshCarriedPropItems();
}

void zvAvatarPropManager::DropHeldItems() {
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) WRAPSAssetBehaviourManager()->DropHeldItems();
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    // Holstered props stay on the avatar; this is the one difference from DropAllItems as far as
    // the carried props go.
    if (prop && !prop->IsHolstered()) prop->ReleaseObject();
  }
  RefreshCarriedPropItems();
}

void zvAvatarPropManager::DestroyAllItems() {
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    if (!prop) continue;
    // A prop that belongs to an object takes the whole object with it. One without an object is
    // let go first and then switched off, so its fixing is not left holding an inactive prop.
    if (const auto owner = prop->GetInParents<zvObject>()) {
      owner->Destroy();
    } else {
      prop->ReleaseObject();
      prop->Owner()->SetActive(false);
    }
  }
  RefreshCarriedPropItems();
}

void zvAvatarPropManager::ResolveHierachy() {
  for (const Ref<zvPropItem>& prop : _carriedItems) {
    // A prop that has been let go but is still in the list has no fixing, and is skipped.
    if (prop && prop->fixing) prop->ForceChild();
  }
}

void zvAvatarPropManager::MeleeAttack() {
  if (handsEmpty()) return;
  for (const Ref<zvPropItem>& prop : _carriedItems) {
    // Every prop that is out and has a melee controller strikes, so an avatar with one in each
    // hand attacks with both.
    if (!prop || prop->IsHolstered()) continue;
    if (const auto melee = prop->Get<zvMeleePropController>()) melee->ApplyAttack(avatar());
  }
}

// Questions

bool zvAvatarPropManager::handsEmpty() {
  // Judged by the fixings that exist. A hand that never held anything has none, and so counts as
  // empty.
  for (const Ref<zvPropFixingAsset>& fixing : propFixings) {
    if (fixing && IsHand(fixing->location) && !fixing->available) return false;
  }
  return true;
}

bool zvAvatarPropManager::canHolster() {
  // A prop already in its holster counts too, because the same input takes it out again.
  return AnyOf(_carriedItems,
               [](const Ref<zvPropItem>& prop) { return prop && (prop->IsHolstered() || prop->canHolster); });
}

bool zvAvatarPropManager::HasMeleeWeapon() {
  // With empty hands no carried prop can be a drawn weapon, so the search is skipped.
  if (handsEmpty()) return false;
  return AnyOf(_carriedItems, [](const Ref<zvPropItem>& prop) {
    return prop && !prop->IsHolstered() && prop->Get<zvMeleePropController>();
  });
}

bool zvAvatarPropManager::RequireAIM() {
  return AnyOf(_carriedItems, [](const Ref<zvPropItem>& prop) { return prop && prop->RequireAIM(); });
}

bool zvAvatarPropManager::RequireIK() {
  return AnyOf(_carriedItems, [](const Ref<zvPropItem>& prop) { return prop && prop->RequireIK(); });
}

// The list is a member that is refilled on each call, so a reference kept from an earlier call
// shows the new contents. Props that do not ask for IK add nothing. GetCurrentIKBendGoals works
// the same way.
List<zvIKTarget>& zvAvatarPropManager::GetCurrentIKTargets() {
  _ikTargets.Clear();
  for (const Ref<zvPropItem>& prop : _carriedItems) {
    if (prop && prop->RequireIK()) _ikTargets.AddAll(prop->GetIKTargets());
  }
  return _ikTargets;
}

List<zvIKBendGoalTarget>& zvAvatarPropManager::GetCurrentIKBendGoals() {
  _ikBendGoals.Clear();
  for (const Ref<zvPropItem>& prop : _carriedItems) {
    if (prop && prop->RequireIK()) _ikBendGoals.AddAll(prop->GetIKBendGoalTargets());
  }
  return _ikBendGoals;
}

List<int>& zvAvatarPropManager::ignoreObjects() {
  _ignoreObjects.Clear();
  // The avatar's own object comes first, followed by those of the carried props. Either may be
  // missing, so the list can be shorter than the number of props plus one.
  if (const auto own = avatar()->obj()) _ignoreObjects.Add(own->id);
  for (const Ref<zvPropItem>& prop : _carriedItems) {
    if (const auto object = prop ? prop->obj() : nullptr) _ignoreObjects.Add(object->id);
  }
  return _ignoreObjects;
}

// The controller's set does not depend on the location, so it is always asked for the default one.
List<Ref<Collider>> zvAvatarPropManager::GetIgnoreCollidersAtlocation(zvPropFixingLocation /*location*/,
                                                                      bool includeWRAPSAssets) {
  List<Ref<Collider>> colliders;
  if (const auto active = ActiveControllerOf(*this)) {
    colliders.AddAll(active->GetIgnoreCollidersAtlocation(zvPropFixingLocation::Default));
  }
  // The worn assets' colliders are added only on request; GetAllIgnoreColliders adds them whenever
  // there is a behaviour manager.
  if (includeWRAPSAssets && hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) {
    colliders.AddAll(WRAPSAssetBehaviourManager()->GetIgnoreColliders());
  }
  return colliders;
}

List<Ref<Collider>> zvAvatarPropManager::GetIgnoreCollidersForAvatarController(
    const Ref<zvAvatarController>& controller, zvPropFixingLocation /*location*/) {
  return controller ? controller->GetIgnoreCollidersAtlocation(zvPropFixingLocation::Default) : List<Ref<Collider>>{};
}

// Asks the controller it is given, which need not be the active one. With a null controller the
// result is just the worn assets' colliders.
List<Ref<Collider>> zvAvatarPropManager::GetAllIgnoreColliders(const Ref<zvAvatarController>& controller) {
  List<Ref<Collider>> colliders = GetIgnoreCollidersForAvatarController(controller, zvPropFixingLocation::Default);
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) {
    colliders.AddAll(WRAPSAssetBehaviourManager()->GetIgnoreColliders());
  }
  return colliders;
}

// Seats and transitions

void zvAvatarPropManager::EnterSeatedLocation() {
  if (const auto active = ActiveControllerOf(*this)) {
    // A seat that allows neither kind empties the avatar. One that refuses held props but allows
    // holstered ones costs it just the held ones. If held props are allowed, nothing is dropped,
    // whatever the holstered flag says.
    if (!active->allowHeldProps() && !active->allowHolsteredProps()) {
      DropAllItems();
    } else if (!active->allowHeldProps()) {
      DropHeldItems();
    }
  }
  // After the drops, so that only what is still carried is placed for the new controller.
  ProcessCarriedItemsPhysics();
  // A seat on the same rig, such as a warp, brings a body of its own that no change of rig has told the carried things
  // to pass: they would push it, and the frog on it, through the ground.
  const List<Ref<Collider>> seat =
      GetIgnoreCollidersForAvatarController(ActiveControllerOf(*this), zvPropFixingLocation::Default);
  for (const Ref<zvPropItem>& prop : _carriedItems) {
    if (!prop) continue;
    prop->IgnoreCollisionWith(seat);
    prop->EnterSeatedlocation();
  }
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager())
    WRAPSAssetBehaviourManager()->EnterSeatedLocation();
}

void zvAvatarPropManager::ExitSeatedLocation() {
  // Props that were dropped on sitting down are not picked up again; this reaches those still
  // carried.
  for (const Ref<zvPropItem>& prop : _carriedItems) {
    if (prop) prop->ExitSeatedlocation();
  }
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) WRAPSAssetBehaviourManager()->ExitSeatedLocation();
}

void zvAvatarPropManager::EnterTransition() {
  // A transition counts as a seat for the worn assets, but the carried props are not told of it.
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager())
    WRAPSAssetBehaviourManager()->EnterSeatedLocation();
}

void zvAvatarPropManager::ExitTransition() {
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) WRAPSAssetBehaviourManager()->ExitSeatedLocation();
}

// Driving

void zvAvatarPropManager::ProcessCarriedItemsInput() {
  bool toggled = false;
  // The copy is needed: a successful pick-up or holstering rebuilds the carried list in the middle
  // of this loop.
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    // A request that comes too soon after the prop was taken, or while it is pacified, is passed
    // over without being cleared here.
    if (!prop || !prop->input.holster || prop->holdTime().Seconds() <= kHolsterToggleSeconds || prop->pacified)
      continue;
    // At most one prop changes place per call. If two ask at once and the first goes into its
    // holster, the second stays put and its request is cleared all the same.
    if (prop->canHolster && !toggled) {
      if (prop->IsHolstered()) {
        PickUpPropItem(prop);
        // Set from the prop's actual state, so a refused move does not use up the turn and the
        // next prop may still try.
        toggled = !prop->IsHolstered();
      } else {
        HolsterPropItem(prop);
        toggled = prop->IsHolstered();
      }
    }
    prop->input.holster = false;
  }
}

void zvAvatarPropManager::ProcessCarriedItemsPhysics() {
  const Ref<zvAvatarController> active = ActiveControllerOf(*this);
  const Ref<zvAvatarPropFramework> framework = active ? active->propFramework : nullptr;
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    if (!prop) continue;
    // The placement may read the core position from the framework's input, so it is written before
    // each update. Without a controller or framework the prop is still placed, with a null
    // framework.
    if (framework) framework->input.corePosition = active->GetCorePosition();
    prop->UpdatePlacement(framework, false);
  }
}

void zvAvatarPropManager::PropsProcessUpdate(const Ref<zvAvatar>& hub) {
  // Holster changes come first, so that each prop's own update already sees it in its new place.
  ProcessCarriedItemsInput();
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    if (prop) prop->ProcessUpdate(hub);
  }
}

void zvAvatarPropManager::PropsProcessPhysics(const Ref<zvAvatar>& hub) {
  const List<Ref<zvPropItem>> carried = _carriedItems;
  bool released = false;
  for (const Ref<zvPropItem>& prop : carried) {
    // One destroyed while carried has left its hand, as one let go has.
    if (!prop) {
      released = true;
      continue;
    }
    prop->ProcessPhysics(hub);
    // A prop may let go during its own physics step, and is then left without a fixing. The list
    // is rebuilt just when that happened or a prop has vanished.
    released = released || !prop->fixing;
  }
  if (released) RefreshCarriedPropItems();
  // Comes after the refresh, so a prop that has just been let go is not pulled back to its old
  // placement.
  ProcessCarriedItemsPhysics();
}

void zvAvatarPropManager::ProcessUpdate(const Ref<zvAvatar>& hub) {
  PropsProcessUpdate(hub);
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) WRAPSAssetBehaviourManager()->ProcessUpdate(hub);
}

void zvAvatarPropManager::ProcessPhysics(const Ref<zvAvatar>& hub) {
  // The carried props are placed before the worn assets take their physics step.
  PropsProcessPhysics(hub);
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) WRAPSAssetBehaviourManager()->ProcessPhysics(hub);
}

void zvAvatarPropManager::ProcessInput(const Ref<zvPlayer>& player) {
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    if (prop) prop->ProcessInput(player);
  }
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) WRAPSAssetBehaviourManager()->ProcessInput(player);
}

void zvAvatarPropManager::ProcessBot(const Ref<zvBot>& bot) {
  // Carried props get nothing from a bot here; just the worn assets do.
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) WRAPSAssetBehaviourManager()->ProcessBot(bot);
}

void zvAvatarPropManager::ProcessLateUpdate(const Ref<zvAvatar>& hub) {
  // This pass and the two below walk a copy as well, so a prop may change what is carried from
  // within its own call. The change then shows from the next pass on.
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    if (prop) prop->ProcessLateUpdate(hub);
  }
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager())
    WRAPSAssetBehaviourManager()->ProcessLateUpdate(hub);
}

void zvAvatarPropManager::ProcessPostIKUpdate(const Ref<zvAvatar>& hub) {
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    // A prop destroyed since the last refresh is still in the list as an empty reference, hence
    // the test.
    if (prop) prop->ProcessPostIKUpdate(hub);
  }
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) {
    WRAPSAssetBehaviourManager()->ProcessPostIKUpdate(hub);
  }
}

void zvAvatarPropManager::ProcessPostTransitionUpdate(const Ref<zvAvatar>& hub) {
  const List<Ref<zvPropItem>> carried = _carriedItems;
  for (const Ref<zvPropItem>& prop : carried) {
    if (prop) prop->ProcessPostTransitionUpdate(hub);
  }
  // The worn assets come after the carried props here too, as in the other passes of the frame.
  if (hasWRAPSAssetBehaviourManager && WRAPSAssetBehaviourManager()) {
    WRAPSAssetBehaviourManager()->ProcessPostTransitionUpdate(hub);
  }
}

}  // namespace game
