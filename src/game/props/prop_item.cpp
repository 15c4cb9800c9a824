#include "game/props/prop_item.h"

#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvPropItem, "zvProps") {}

Ref<zvObject> zvPropItem::obj() { return Get<zvObject>(); }

}  // namespace game
