/*
 * Runs a flame's life as one routine: it spreads at random intervals, burns on for the remaining
 * time, then destroys its object. Ignite starts the routine, and being disabled sets the flags
 * that end its loop.
 */
#include "game/environment/effects/fire_object.h"

#include "game/environment/effects/fire_manager.h"

namespace game {

ZV_DESCRIBE(zvFireObject, "zvEffects") {
  ZV_FIELDS(useDefaultFireLayers, flammableLayers, onFire, flameDuration, checkDuration, startTime, intervalRange,
            minInterval, rRange, canSpread, isFinished);
  ZV_OPERATIONS(Ignite, CheckIgnite);
}

// The serial is mixed in so that flames with the same label can still draw different intervals.
void zvFireObject::Created() { _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ Serial()); }

void zvFireObject::Ignite() {
  if (!onFire) Start(Burn());
}

void zvFireObject::CheckIgnite() {
  if (!canSpread) return;
  const LayerMask layers = useDefaultFireLayers ? zvFireManager::Instance()->flammableLayers : flammableLayers;
  zvFireManager::CheckIgnite(Owner()->Position(), rRange, layers);
}

void zvFireObject::Disabled() {
  onFire = false;
  isFinished = true;
}

Routine zvFireObject::Burn() {
  startTime = Clock::Now();
  onFire = true;
  isFinished = false;
  while (onFire && !isFinished) {
    if (Clock::Now() - startTime < checkDuration) {
      // With the defaults each wait is 0.5 to 1.5 seconds, and it comes before the check, so a new
      // flame lights nothing at once.
      co_await Seconds(minInterval + _chance.Range(0.0f, intervalRange));
      CheckIgnite();
    } else {
      isFinished = true;
    }
  }
  // With the defaults, 6.1 - 4.1 leaves 2 seconds of burning without spreading.
  if (flameDuration - checkDuration > 0) co_await Seconds(flameDuration - checkDuration);
  Destroy(Owner());
}

}  // namespace game
