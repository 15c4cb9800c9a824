#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/object/component.h"

namespace engine {

/// Knows which enabled components take part in each phase, and in what order.
class Scheduler {
 public:
  void Add(Component& component);
  void Remove(Component& component);

  /// Starts the components that have not started, then runs the phase for all that were enabled before it began.
  template <Hook kPhase>
  void Run() {
    // The components of a phase lie apart, among idle ones, so each is fetched a few calls before its turn.
    constexpr size_t kLookAhead = 16;
    const std::vector<Entry>& running = Prepare(kPhase);
    for (size_t index = 0; index < running.size(); ++index) {
      if (index + kLookAhead < running.size()) __builtin_prefetch(running[index + kLookAhead].component);
      if (Component* component = running[index].component) component->Call<kPhase>();
    }
  }

  void StartWaiting();
  /// A snapshot of the enabled components that have the hook, in the order of a phase.
  std::vector<Component*> Listeners(Hook hook);

 private:
  using Rank = std::pair<int, int>;  ///< The type's order, then the component's serial.

  struct Entry {
    Rank rank;
    Component* component;  ///< Null once removed.
  };

  /// `running` keeps its size between calls of `Prepare`, so that callbacks may add and remove freely.
  struct Phase {
    std::vector<Entry> running;
    std::map<Rank, Component*> joining;
    bool hasGaps = false;
  };

  static Rank RankOf(const Component& component) { return {component.GetType().order, component.Serial()}; }
  const std::vector<Entry>& Prepare(Hook hook);

  std::array<Phase, kPhaseCount> _phases;
  std::map<Rank, Component*> _unstarted;
};

}  // namespace engine
