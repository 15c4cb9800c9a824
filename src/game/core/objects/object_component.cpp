/*
 * Links a component to the world object above it, and lets one without such an object run its own
 * processing loop.
 */
#include "game/core/objects/object_component.h"

#include "game/core/dispatcher.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvObjectComponent, "zvSystem") {}

Ref<zvObject> zvObjectComponent::obj() {
  if (!_obj) _obj = zvObject::ScanUpwardForzvObject(Owner());
  return _obj;
}

bool zvObjectComponent::hasObject() {
  // Keeps a no as well as a yes, so an object set after the first call does not change the answer.
  if (!_hasObject) _hasObject = static_cast<bool>(obj());
  return *_hasObject;
}

void zvObjectComponent::SelfGovern() {
  if (isSelfGoverning) return;
  isSelfGoverning = true;
  zvDispatcher::Invoke(StartTask(*this, ProcessComponentTask()));
}

Routine zvObjectComponent::ProcessComponentTask() {
  constexpr int kIntervalMilliseconds = 25;
  while (!taskComplete) {
    if (IsEnabled()) {
      ProcessComponent();
    } else {
      // Being disabled counts as completion, so the loop does not resume when the component is
      // enabled again.
      taskComplete = true;
    }
    co_await Milliseconds(kIntervalMilliseconds);
  }
  isSelfGoverning = false;  // Free to govern itself again once it has a new task.
}

}  // namespace game
