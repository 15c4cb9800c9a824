/*
 * Registers the shared base of data assets, which adds no fields.
 */
#include "game/core/scriptable_object.h"

namespace game {

ZV_DESCRIBE(zvScriptableObject, "zvLib") {}

}  // namespace game
