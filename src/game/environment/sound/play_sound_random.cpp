#include "game/environment/sound/play_sound_random.h"

namespace game {

ZV_DESCRIBE(zvPlaySoundRandom, "zvAudio") { ZV_FIELDS(isActivePlaying); }

}  // namespace game
