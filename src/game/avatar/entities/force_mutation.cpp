/*
 * Ties a timed mutation of the bots to a bell: the first toll applies it and evens out the path
 * costs of roads and mud, later tolls prolong it, and Frame undoes both when the time is up.
 */
#include "game/avatar/entities/force_mutation.h"

#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/mechanics/setpieces/bell_toll.h"

namespace game {

ZV_DESCRIBE(zvIPACSForceMutation, "zvIPACS.populus") { ZV_FIELDS(bellToll, mutation, purgeDuration, smoke); }

namespace {

void SetPathCosts(float road, float mud) {
  Navigation::Get().SetAreaCost("Road", road);
  Navigation::Get().SetAreaCost("Mud", mud);
}

}  // namespace

void zvIPACSForceMutation::Enabled() {
  if (!bellToll) bellToll = Get<zvBellToll>();
  // Without the isListening test, enabling twice would add the handler twice.
  if (isListening || !bellToll) return;
  bellToll->OnBellToll.Add(this, &Self::OnBellToll);
  isListening = true;
}

void zvIPACSForceMutation::Disabled() {
  if (!isListening) return;
  if (bellToll) bellToll->OnBellToll.Remove(this, &Self::OnBellToll);
  isListening = false;
}

void zvIPACSForceMutation::OnBellToll() {
  mutationTime().Restart();
  // The watch has already restarted, so a toll during a mutation just extends it: with 6 minutes,
  // tolls at 0 and 200 seconds end it after 560.
  if (std::exchange(mutationActive, true)) return;
  ApplyMutation();
}

void zvIPACSForceMutation::ApplyMutation() {
  if (smoke) smoke->Play();
  LogError("ACTIVATE MUTATION ");
  zvAvatarEntityManager::MutateAllValidAvatars(mutation);
  SetPathCosts(kOverrunCost, kOverrunCost);
}

void zvIPACSForceMutation::Frame() {
  if (!mutationActive || mutationTime().Seconds() <= purgeDuration * kSecondsPerMinute) return;
  zvAvatarEntityManager::RemoveMutationAllValidAvatars(mutation);
  if (smoke) smoke->Stop();
  mutationActive = false;
  SetPathCosts(kRoadCost, kMudCost);
}

}  // namespace game
