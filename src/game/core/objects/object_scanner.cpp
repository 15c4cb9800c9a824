/*
 * Gathers what lies in a sphere around a point and filters it into focus results, and tests
 * whether a line of sight is free. Both searches overlap colliders, climb from each to the thing
 * it belongs to, and drop what is unavailable or already listed. `AddEntry` records the rest, and
 * its list of ids is what the duplicate test reads.
 */
#include "game/core/objects/object_scanner.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/interaction_focus.h"
#include "game/core/objects/object.h"
#include "game/mechanics/physics/casting.h"

namespace game {
namespace {

struct Masks {
  LayerMask obstructView =
      LayerMask::Named({"Terrain", "Building", "BuildingDetailed", "Mechanics", "BuildingNoCamera"});
  LayerMask props = LayerMask::Named({"RagdollDeactivated", "MovableSmall", "Ragdoll", "MovableMedium"});
  LayerMask interactions = LayerMask::Named({"FrogInteraction"});
};

Static<Masks> s_masks;

template <class Entry>
Entry& AddEntry(ScanResults<Entry>& result, int id, const Ref<Collider>& collider) {
  // Count, ids and entries grow together, so the same index in both lists means the same find.
  ++result.found;
  result.ids.Add(id);
  Entry& entry = *result.entries.Add(std::make_shared<Entry>());
  entry.id = id;
  entry.collider = collider;
  entry.body = collider->AttachedBody();
  return entry;
}

}  // namespace

ZV_DESCRIBE(zvObjectScanner, "zvSystem") {}

LayerMask zvObjectScanner::defaultObstructViewLayers() { return s_masks->obstructView; }
LayerMask zvObjectScanner::defaultPropLayers() { return s_masks->props; }
LayerMask zvObjectScanner::defaultInteractionLayers() { return s_masks->interactions; }

zvObjectFocusResult zvObjectScanner::FindObjectFocus(const Vec3& pos, const Vec3&, float radius, zvObjectType type,
                                                     LayerMask sweepLayers, bool bodiesOnly,
                                                     QueryTriggers triggerQuery) {
  zvObjectFocusResult result;
  List<Ref<RigidBody>> seen;
  for (const Ref<Collider>& collider : OverlapSphere(pos, radius, sweepLayers, triggerQuery)) {
    const Ref<RigidBody> body = collider->AttachedBody();
    // A body with three colliders is looked at once, through the first of them. Colliders without
    // a body are passed over in this mode.
    if (bodiesOnly && (!body || !seen.AddUnique(body))) continue;
    const Ref<zvObject> obj = zvObject::ScanUpwardForzvObject(bodiesOnly ? body->Owner() : collider->Owner());
    // Several bodies may belong to one object, as in a ragdoll. The first that passes supplies the
    // collider and body of its only entry.
    if (!obj || !obj->IsOfType(type) || !obj->IsAvailable() || result.ids.Contains(obj->id)) continue;
    AddEntry(result, obj->id, collider).objectFocus = obj;
  }
  return result;
}

zvInteractionFocusResult zvObjectScanner::FindInteractionFocus(const Vec3& pos, const Vec3& dir, float radius,
                                                               LayerMask sweepLayers, bool triggerOnly,
                                                               QueryTriggers triggerQuery) {
  zvInteractionFocusResult result;
  for (const Ref<Collider>& collider : OverlapSphere(pos, radius, sweepLayers, triggerQuery)) {
    if (triggerOnly && !collider->IsTrigger()) continue;
    const auto focus = zvInteractionFocus::ScanUpwardForInteractionFocus(collider->Owner());
    // The null test must come first, as the others call into the focus.
    if (!focus || !focus->IsAvailable() || !focus->IsReachable(pos, dir) || result.ids.Contains(focus->id())) continue;
    AddEntry(result, focus->id(), collider).focus = focus;
  }
  return result;
}

bool zvObjectScanner::CanSeePosition(const Vec3& pos, const Vec3& destination, float maxDistance, float scanRadius) {
  // The direction has unit length, so `maxDistance` alone sets how far the cast goes, however near
  // `destination` is.
  return zvCasting::IsPathClear(pos, Normalized(destination - pos), maxDistance, scanRadius,
                                defaultObstructViewLayers());
}

}  // namespace game
