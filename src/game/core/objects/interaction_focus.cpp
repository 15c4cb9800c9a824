/*
 * Finds interaction foci by walking up the scene, numbers them from one shared counter, and runs
 * their set-up once.
 */
#include "game/core/objects/interaction_focus.h"

#include "game/core/scan.h"

namespace game {
namespace {

Static<int> s_nextId;

}  // namespace

ZV_DESCRIBE(zvInteractionFocus, "zvSystem") { ZV_FIELDS(maximumDetectionDistance); }

Ref<zvInteractionFocus> zvInteractionFocus::ScanUpwardForInteractionFocus(const Ref<SceneObject>& start) {
  constexpr int kMostAncestors = 7;
  return zvScan::ScanUpwardForType<zvInteractionFocus>(start, kMostAncestors);
}

int zvInteractionFocus::id() {
  if (_id < 0) _id = (*s_nextId)++;
  return _id;
}

void zvInteractionFocus::Started() {
  _id = (*s_nextId)++;
  BaseInit();
}

void zvInteractionFocus::BaseInit() {
  // The flag is set before `Init` runs, so an `Init` that calls back here does not recurse.
  if (!std::exchange(inited, true)) Init();
}

}  // namespace game
