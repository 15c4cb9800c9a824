/*
 * Marks a trigger active and logs its name at the end of the frame in which it is initialized, not
 * during initialization.
 */
#include "game/legacy/trigger_activity.h"

namespace game {

ZV_DESCRIBE(zvTriggerActivity, "zvDepreciated") {}
ZV_DESCRIBE(zvTriggerFrogAction, "zvDepreciated") {}

void zvTriggerActivity::Initialize() {
  if (!initialized) Start(StartProcess());
}

Routine zvTriggerActivity::StartProcess() {
  co_await EndOfFrame();
  triggerActive = true;
  LogInfo("DEPRECIATED TRIGGER >>{}", Name());
}

}  // namespace game
