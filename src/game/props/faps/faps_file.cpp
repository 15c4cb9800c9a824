#include "game/props/faps/faps_file.h"

namespace game {

ZV_DESCRIBE(zvFAPSFile, "") {}

}  // namespace game
