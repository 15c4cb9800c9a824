/*
 * Describes the listener, which has no fields of its own.
 */
#include "engine/audio/audio_listener.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(AudioListener, "") {}

}  // namespace engine
