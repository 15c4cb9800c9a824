/*
 * Destroys a released prop once it has lain for a while, unless it has received input or is
 * attached again first.
 */
#include "game/props/controllers/clean_up_prop_controller.h"

#include "game/core/dispatcher.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/core/objects/object_manager.h"

namespace game {

ZV_DESCRIBE(zvCleanUpPropController, "zvProps") { ZV_FIELDS(keepObject, queuedForRemoval); }

// Nothing here clears keepObject, so a single call exempts the prop from later removal.
void zvCleanUpPropController::ProcessInput(const Ref<zvPlayer>& /*player*/) { keepObject = true; }

void zvCleanUpPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  queuedForRemoval = false;
  zvPropController::OnAttachProp(fixing);
}

void zvCleanUpPropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  if (queuedForRemoval || keepObject) return;
  zvStopWatch::StartWatch(dropTime);
  queuedForRemoval = true;
  zvDispatcher::Invoke(StartTask(*this, Removal()));
}

Routine zvCleanUpPropController::Removal() {
  const Ref<zvObject> obj = zvObjectManager::GetObjectById(myObjId);
  if (!obj) co_return;
  bool marked = false;
  while (queuedForRemoval) {
    co_await Milliseconds(kPassMilliseconds);
    if (!queuedForRemoval) co_return;
    // Marking and destroying are one pass apart, so attaching the prop in between still saves it.
    // The mark itself is not reconsidered if the LOD level returns to 0.
    if (marked) {
      if (obj) obj->Destroy();
      co_return;
    }
    marked = obj && obj->LOD()->currentLODLevel > 0 && dropTime && dropTime->Seconds() > kLyingSeconds;
  }
}

}  // namespace game
