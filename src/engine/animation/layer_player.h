#pragma once

#include <optional>

#include "engine/animation/state_player.h"

namespace engine {

/// One animator's way through the states of one layer. A cross-fade, once begun, runs to its end.
class LayerPlayer {
 public:
  explicit LayerPlayer(const MachineLayer& layer)
      : weight(layer.weight), _layer(&layer), _current(layer.states.First(), 0) {}

  float weight;

  const MachineLayer& Layer() const { return *_layer; }
  const StatePlayer& Current() const { return _current; }
  /// Set during a cross-fade.
  const std::optional<StatePlayer>& Next() const { return _next; }

  /// Goes to a state, at once when `fadeSeconds` is 0.
  void Enter(int state, double phase, float fadeSeconds);
  /// Moves on, taking transitions at the very moment they are due, and using up their triggers.
  RootTravel Advance(float seconds, std::span<float> parameters, std::vector<ClipEvent>& events);
  void Sample(bool parametersOnly, PoseMix& mix) const;

 private:
  struct Due {
    const MachineTransition* transition = nullptr;
    float seconds = kInfinity;
  };

  void Weigh(std::span<const float> parameters);
  Due FindDue(std::span<const float> parameters) const;
  void Take(const MachineTransition& transition, std::span<float> parameters);
  RootTravel Fade(float seconds, std::vector<ClipEvent>& events);

  const MachineLayer* _layer;
  StatePlayer _current;
  std::optional<StatePlayer> _next;
  float _fadeLength = 0;
  float _fadeLeft = 0;
};

}  // namespace engine
