/*
 * Lists the fields that content fills in to choose an effect.
 */
#include "game/environment/effects/emitter_ref.h"

namespace game {

ZV_DESCRIBE(zvEmitterRef, "zvEffects") { ZV_FIELDS(manager, material, useDrop, useMark); }

}  // namespace game
