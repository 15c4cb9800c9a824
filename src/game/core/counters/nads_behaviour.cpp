/*
 * Links a component to a counter's change event for as long as it is enabled, with a one-time
 * setup before the first subscription.
 */
#include "game/core/counters/nads_behaviour.h"

#include "game/core/counters/nads_object.h"

namespace game {

ZV_DESCRIBE(zvNADSBehaviour, "zvNADS") { ZV_FIELDS(nads); }

void zvNADSBehaviour::Init() {
  if (!std::exchange(inited, true)) Initialize();
}

void zvNADSBehaviour::OnChangeValue(const std::string& changeId) {
  LogDebug("liten to change {}  {}", changeId, nads->worldValue);
  // Changes to a single avatar's value carry its id and leave the display alone.
  if (changeId.empty()) UpdateDisplay();
}

void zvNADSBehaviour::Enabled() {
  Init();
  if (nads) nads->OnChangeValue.Add(this, &Self::OnChangeValue);
}

// Mirrors the subscription made on enabling, so a disabled component gets no more calls.
void zvNADSBehaviour::Disabled() {
  if (nads) nads->OnChangeValue.Remove(this, &Self::OnChangeValue);
}

}  // namespace game
