/*
 * Keeps each phase's components in a list sorted by rank that callbacks may change while it is
 * walked. Newcomers wait in `joining` and a leaver only blanks its entry, until the next `Prepare`
 * of that phase tidies up both.
 */
#include "engine/object/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

bool Has(const Component& component, Hook hook) { return (component.GetType().hooks & HookBit(hook)) != 0; }

}  // namespace

void Scheduler::Add(Component& component) {
  const Rank rank = RankOf(component);
  if (!component._started && Has(component, Hook::Started)) _unstarted.emplace(rank, &component);
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (Has(component, static_cast<Hook>(phase))) _phases[phase].joining.emplace(rank, &component);
  }
}

void Scheduler::Remove(Component& component) {
  const Rank rank = RankOf(component);
  _unstarted.erase(rank);
  for (int index = 0; index < kPhaseCount; ++index) {
    Phase& phase = _phases[index];
    if (!Has(component, static_cast<Hook>(index)) || phase.joining.erase(rank) > 0) continue;
    // A component that was added and is not joining must be here, so the search result is used
    // unchecked.
    std::ranges::lower_bound(phase.running, rank, {}, &Entry::rank)->component = nullptr;
    phase.hasGaps = true;
  }
}

void Scheduler::StartWaiting() {
  while (!_unstarted.empty()) {
    // Taken out before the call, as the hook may add or remove others that wait.
    Component& component = *_unstarted.extract(_unstarted.begin()).mapped();
    component._started = true;
    component.Call<Hook::Started>();
  }
}

std::vector<Component*> Scheduler::Listeners(Hook hook) {
  std::vector<Component*> listeners;
  for (const Entry& entry : Prepare(hook)) listeners.push_back(entry.component);
  return listeners;
}

const std::vector<Scheduler::Entry>& Scheduler::Prepare(Hook hook) {
  StartWaiting();
  Phase& phase = _phases[static_cast<int>(hook)];
  std::vector<Entry>& running = phase.running;
  // Blanks go before the merge: a component removed and added again has the same rank in both, and
  // `Remove` must find the live entry.
  if (std::exchange(phase.hasGaps, false)) std::erase_if(running, [](const Entry& entry) { return !entry.component; });
  if (!phase.joining.empty()) {
    const auto present = std::ssize(running);
    for (const auto& [rank, component] : phase.joining) running.push_back({rank, component});
    std::ranges::inplace_merge(running, running.begin() + present, {}, &Entry::rank);
    phase.joining.clear();
  }
  return running;
}

}  // namespace engine
