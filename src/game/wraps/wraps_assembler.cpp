#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvWRAPSAssembler, "zvWRAPS") {}

}  // namespace game
