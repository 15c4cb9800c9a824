#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvMusicChannelManager, "") {}

}  // namespace game
