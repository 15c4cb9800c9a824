/*
 * Turns the names in a loaded machine into indices. Loaded walks each layer with its states, blend
 * trees and transitions, and stores where the parameters, target states and channels are found. A
 * name that is not found becomes -1 and is reported to the reader, and loading goes on. The trees
 * also fill the list of channels, so the layers' masks can be worked out only after the last tree
 * is linked.
 */
#include "engine/animation/animation_machine.h"

#include <sstream>

#include "engine/object/describe.h"

namespace engine {
namespace {

using Test = MachineTransition::Condition::Test;

bool IsInMask(const ClipChannel& channel, const List<std::string>& mask) {
  if (mask.IsEmpty() || channel.kind == ClipChannel::Kind::Parameter) return true;
  // The slashes at both ends make a name match whole parts of the path: "Arm" is found in
  // "/Body/Arm/Hand/" but not in "/Body/Forearm/".
  const std::string path = "/" + channel.path + "/";
  return mask.IndexWhere([&](const std::string& name) { return path.find("/" + name + "/") != path.npos; }) >= 0;
}

}  // namespace

ZV_DESCRIBE(MachineParameter, "engine") { ZV_FIELDS(name, kind, value); }
ZV_DESCRIBE(MachineTransition, "engine") { ZV_FIELDS(to, when, exitTime, duration, offset); }
ZV_DESCRIBE(MachineState, "engine") {
  ZV_FIELDS(name, motion, speed, speedParameter, cycleOffset, cycleOffsetParameter, transitions);
}
ZV_DESCRIBE(MachineLayer, "engine") {
  ZV_FIELDS(name, mask, states, fromAny);
  ZV_FIELDS_IN(kShares, weight);
}
ZV_DESCRIBE(AnimationMachine, "engine") {
  ZV_FIELDS(parameters, layers, fadeIn);
  describe.LoadedFrom("animators");
}

bool MachineTransition::Condition::Holds(std::span<const float> parameters) const {
  // The parameter is -1 when its name was not found or the text was no condition. Such a condition
  // never holds, and must not reach the indexing below.
  if (parameter < 0) return false;
  switch (test) {
    case Test::Equal: return parameters[parameter] == value;
    case Test::Unequal: return parameters[parameter] != value;
    case Test::Less: return parameters[parameter] < value;
    case Test::Greater: return parameters[parameter] > value;
  }
  return false;
}

bool NamesState(std::string_view text, std::string_view layer, std::string_view state) {
  if (text == state) return true;
  // The test for the dot also proves that the text is longer than the layer's name, so the second
  // substr stays in range. "Base.Run" names the state "Run" in the layer "Base".
  return text.starts_with(layer) && text.substr(layer.size()).starts_with('.') &&
         text.substr(layer.size() + 1) == state;
}

int MachineLayer::FindState(std::string_view stateName) const {
  return states.IndexWhere([&](const MachineState& state) { return NamesState(stateName, name, state.name); });
}

int AnimationMachine::FindParameter(std::string_view name) const {
  return parameters.IndexWhere([&](const MachineParameter& parameter) { return parameter.name == name; });
}

void AnimationMachine::Loaded(Reader& reader) {
  for (MachineLayer& layer : layers) {
    const Reader inLayer = reader.At(layer.name);
    if (layer.states.IsEmpty()) inLayer.Problem("a layer needs a state");
    for (MachineTransition& transition : layer.fromAny) LinkTransition(inLayer, layer, transition);
    for (MachineState& state : layer.states) {
      const Reader inState = inLayer.At(state.name);
      state.speedIndex = LinkParameter(inState, state.speedParameter);
      state.cycleOffsetIndex = LinkParameter(inState, state.cycleOffsetParameter);
      LinkTree(inState, state.motion);
      for (MachineTransition& transition : state.transitions) LinkTransition(inState, layer, transition);
    }
  }
  // From here on each layer has a first state to start in.
  layers.RemoveWhere([](const MachineLayer& layer) { return layer.states.IsEmpty(); });
  for (MachineLayer& layer : layers) {
    // Entries run parallel to the channels. This is a loop of its own because a later layer's
    // clips can still add channels while the layers are being linked.
    for (const ClipChannel& channel : _channels) layer.movesChannel.push_back(IsInMask(channel, layer.mask));
  }
}

int AnimationMachine::LinkParameter(const Reader& reader, const std::string& name) const {
  // An empty name means that no parameter was asked for, which is not reported.
  if (name.empty()) return -1;
  const int index = FindParameter(name);
  if (index < 0) reader.Problem(fmt::format("there is no parameter \"{}\"", name));
  return index;
}

void AnimationMachine::LinkTree(const Reader& reader, BlendTree& tree) {
  tree.xIndex = LinkParameter(reader, tree.x);
  tree.yIndex = LinkParameter(reader, tree.y);
  // One coordinate leaves the second as it was, and those after the second are ignored.
  for (int axis = 0; axis < std::min(tree.at.Count(), 2); ++axis) tree.place[axis] = tree.at[axis];
  if (tree.speed <= 0) {
    reader.Problem("a clip's speed must be above zero; a state's may be negative");
    tree.speed = 1;
  }
  for (BlendTree& child : tree.children) LinkTree(reader, child);
  if (!tree.clip) return;
  for (const ClipTrack& track : tree.clip->tracks) {
    _channels.AddUnique(track.channel);
    // One entry for each track, in the order of the tracks. Clips that animate the same thing get
    // the same index, whichever tree or layer they are in.
    tree.channelOfTrack.push_back(_channels.IndexOf(track.channel));
  }
}

void AnimationMachine::LinkTransition(const Reader& reader, const MachineLayer& layer,
                                      MachineTransition& transition) const {
  transition.target = layer.FindState(transition.to);
  if (transition.target < 0) reader.Problem(fmt::format("there is no state \"{}\"", transition.to));
  if (transition.when.IsEmpty() && !transition.exitTime) reader.Problem("a transition needs \"when\" or \"exitTime\"");
  for (const std::string& text : transition.when) transition.conditions.push_back(ParseCondition(reader, text));
}

MachineTransition::Condition AnimationMachine::ParseCondition(const Reader& reader, const std::string& text) const {
  static const OrderedMap<std::string, Test> kTests = {
      {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};

  // A new condition tests for unequal to 0, which is what a lone "Flag" means.
  MachineTransition::Condition condition;
  std::istringstream words(text);
  std::string name;
  std::string sign;
  // With a single word the second read fails, but the word is already in `name`. "Speed > 1" fills
  // both and leaves the 1 for the read below.
  if (words >> name >> sign) {
    if (!kTests.Contains(sign) || !(words >> condition.value)) {
      reader.Problem(fmt::format("\"{}\" is not a condition", text));
      // The empty condition is still added to its transition and never holds, so a mistyped text
      // blocks the transition instead of freeing it.
      return {};
    }
    condition.test = kTests.At(sign);
  } else if (name.starts_with('!')) {
    name.erase(0, 1);
    // The value is still 0, so "!Flag" holds while the flag is 0.
    condition.test = Test::Equal;
  }
  condition.parameter = LinkParameter(reader, name);
  condition.isTrigger =
      condition.parameter >= 0 && parameters[condition.parameter].kind == MachineParameter::Kind::Trigger;
  return condition;
}

}  // namespace engine
