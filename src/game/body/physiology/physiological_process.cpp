#include "game/body/physiology/physiological_process.h"

namespace game {

ZV_DESCRIBE(zvPhysiologicalProcess, "zvWRAPS.physiology") {}

}  // namespace game
