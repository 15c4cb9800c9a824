/*
 * Registers the trigger detection component, listing no fields or operations.
 */
#include "game/mechanics/trigger_object_detection.h"

namespace game {

ZV_DESCRIBE(zvTriggerObjectDetection, "") {}

}  // namespace game
