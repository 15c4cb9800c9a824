#include "game/environment/sound/frog_sound_player.h"

namespace game {

ZV_DESCRIBE(zvFrogSoundPlayer, "zvAudio") {}

}  // namespace game
