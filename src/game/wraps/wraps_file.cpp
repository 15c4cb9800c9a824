#include "game/wraps/wraps_file.h"

namespace game {

ZV_DESCRIBE(zvWRAPSFile, "") {}

}  // namespace game
