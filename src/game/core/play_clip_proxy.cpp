/*
 * Describes the silent base, which has no fields to list.
 */
#include "game/core/play_clip_proxy.h"

namespace game {

ZV_DESCRIBE(zvPlayClipProxy, "zvUtilities") {}

}  // namespace game
