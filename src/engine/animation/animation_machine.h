#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/blend_tree.h"
#include "engine/object/enum.h"

namespace engine {

/// A value through which the game steers a machine.
struct MachineParameter {
  ZV_STRUCT(MachineParameter);
  ZV_NESTED_ENUM(Kind, Float, Int, Bool, Trigger);

  std::string name;
  Kind kind = Kind::Float;
  float value = 0;  ///< At the start; 1 for true.
};

/// A way from one state into another.
struct MachineTransition {
  ZV_STRUCT(MachineTransition);

  struct Condition {
    enum class Test { Equal, Unequal, Less, Greater };

    int parameter = -1;
    Test test = Test::Unequal;
    float value = 0;
    bool isTrigger = false;

    bool Holds(std::span<const float> parameters) const;
  };

  std::string to;
  List<std::string> when;         ///< All must hold: "Flag", "!Flag", or "Name > 1" with <, >, == or !=.
  std::optional<float> exitTime;  ///< The phase to wait for. Up to 1, a looping state offers it on every pass.
  float duration = 0.15f;         ///< Seconds of cross-fade.
  float offset = 0;               ///< The phase at which the next state starts.

  // Worked out by the machine.
  int target = -1;
  std::vector<Condition> conditions;
};

/// Something that a layer can be playing.
struct MachineState {
  ZV_STRUCT(MachineState);

  std::string name;
  BlendTree motion;
  float speed = 1;
  std::string speedParameter;  ///< Multiplies the speed.
  float cycleOffset = 0;       ///< Added to the phase of looping clips.
  std::string cycleOffsetParameter;
  List<MachineTransition> transitions;  ///< The first one that can be taken is.

  // Worked out by the machine.
  int speedIndex = -1;
  int cycleOffsetIndex = -1;
};

/// States of which one plays at a time, laid over the layers before it.
struct MachineLayer {
  ZV_STRUCT(MachineLayer);

  std::string name;
  float weight = 1;
  List<std::string> mask;           ///< Names of the objects whose trees it may move; empty for all.
  List<MachineState> states;        ///< It starts in the first.
  List<MachineTransition> fromAny;  ///< Tried first, in every state but their own target.

  std::vector<bool> movesChannel;  ///< Worked out by the machine.

  /// -1 when there is none.
  int FindState(std::string_view stateName) const;
};

/// Whether `text` is "state" or "layer.state".
bool NamesState(std::string_view text, std::string_view layer, std::string_view state);

/// The layers, states and parameters that an `Animator` plays, from `animators/`. All its animators share it.
class AnimationMachine : public Asset {
  ZV_TYPE(AnimationMachine, Asset);

 public:
  List<MachineParameter> parameters;
  List<MachineLayer> layers;
  float fadeIn = 0;  ///< Seconds over which it takes over the pose from the machine that it replaces.

  /// -1 when there is none.
  int FindParameter(std::string_view name) const;
  /// All that its clips animate.
  const List<ClipChannel>& Channels() const { return _channels; }

  void Loaded(Reader& reader) override;

 private:
  int LinkParameter(const Reader& reader, const std::string& name) const;
  void LinkTree(const Reader& reader, BlendTree& tree);
  void LinkTransition(const Reader& reader, const MachineLayer& layer, MachineTransition& transition) const;
  MachineTransition::Condition ParseCondition(const Reader& reader, const std::string& text) const;

  List<ClipChannel> _channels;
};

}  // namespace engine
