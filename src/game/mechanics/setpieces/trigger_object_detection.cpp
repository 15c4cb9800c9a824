/*
 * Passes an entering collider's world object to onObjectEnter when the object is portable and its
 * zvToolIdentity carries requiredToolId.
 */
#include "game/mechanics/setpieces/trigger_object_detection.h"

#include "engine/physics/collider.h"
#include "game/core/objects/object.h"
#include "game/core/tools/tool_library.h"

namespace game {

ZV_DESCRIBE(zvTriggerObjectDetection, "") { ZV_FIELDS(onObjectEnter, requiredToolId); }

void zvTriggerObjectDetection::TriggerBegan(const Ref<Collider>& other) {
  if (!other) return;
  const Ref<zvObject> object = zvObject::FindzvObjectForBody(other->AttachedBody());
  if (!object || !object->IsPortable()) return;
  const auto identity = object->Get<zvToolIdentity>();
  // The ids must match exactly; an object without a zvToolIdentity is ignored.
  if (identity && identity->assetId == requiredToolId) onObjectEnter(object);
}

}  // namespace game
