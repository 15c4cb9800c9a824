/*
 * Resets the linked counter after the base has initialized, if resetNadsOnStart is set and a
 * counter is linked.
 */
#include "game/save/achievements/nads_totalizer.h"

#include "game/core/counters/nads_object.h"

namespace game {

ZV_DESCRIBE(zvNADSTotalizer, "zvNADS") { ZV_FIELDS(resetNadsOnStart); }

void zvNADSTotalizer::Initialize() {
  Base::Initialize();
  if (resetNadsOnStart && nads) nads->Reset();
}

}  // namespace game
