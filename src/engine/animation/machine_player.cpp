/*
 * Plays one animation machine at a time and turns it into values for the channels of an object
 * tree. Advance moves the layers on, Evaluate mixes them into the channels, and WritePose puts the
 * last result on the objects. The slots in _bound keep the order of the machine's channel list and
 * point by index into _channels, which outlives a swap. That lets a new machine fade in from the
 * values that the old one left.
 */
#include "engine/animation/machine_player.h"

#include <algorithm>

namespace engine {

void MachinePlayer::Switch(const Ref<AnimationMachine>& machine) {
  if (machine == _machine) return;
  // Read before Restart clears it: without an evaluated pose there is nothing to fade from.
  const bool fades = machine && _hasPose;
  const Ref<AnimationMachine> old = _machine;
  const std::vector<float> oldValues = _parameters;
  _machine = machine;
  Unbind();
  Restart();
  // The game sets its parameters on whichever machine runs, so what the two share goes on. A trigger was meant for
  // the machine that it was set on.
  if (old && machine) {
    for (size_t index = 0; index < oldValues.size(); ++index) {
      const MachineParameter& was = old->parameters[static_cast<int>(index)];
      const int now = machine->FindParameter(was.name);
      if (now >= 0 && machine->parameters[now].kind == was.kind && was.kind != MachineParameter::Kind::Trigger) {
        _parameters[now] = oldValues[index];
      }
    }
  }
  if (!fades) return;
  // Set after Restart, which zeroes it. A swap in the middle of a fade starts from the blended
  // values, so the pose does not jump.
  _fadeLeft = machine->fadeIn;
  for (Channel& channel : _channels) channel.leaving = channel.value;
}

void MachinePlayer::Restart() {
  _parameters.clear();
  _layers.clear();
  _fadeLeft = 0;
  _hasPose = false;
  if (!_machine) return;
  for (const MachineParameter& parameter : _machine->parameters) _parameters.push_back(parameter.value);
  for (const MachineLayer& layer : _machine->layers) _layers.emplace_back(layer);
}

float* MachinePlayer::FindParameter(std::string_view name) {
  const int index = _machine ? _machine->FindParameter(name) : -1;
  return index >= 0 ? &_parameters[index] : nullptr;
}

RootTravel MachinePlayer::Advance(float seconds, std::vector<ClipEvent>& events) {
  _fadeLeft = std::max(0.0f, _fadeLeft - seconds);
  RootTravel travel;
  for (LayerPlayer& layer : Layers()) {
    const size_t earlierEvents = events.size();
    const RootTravel moved = layer.Advance(seconds, _parameters, events);
    if (&layer == &_layers.front()) travel = moved;
    // A layer without weight still moves on, so it keeps its place in time, but the events it has
    // just added are cut off again.
    if (layer.weight <= 0) events.resize(earlierEvents);
  }
  return travel;
}

void MachinePlayer::Bind(SceneObject& root) {
  for (const ClipChannel& name : _machine->Channels()) {
    auto channel = std::ranges::find(_channels, name, &Channel::name);
    if (channel == _channels.end()) channel = _channels.insert(channel, {name});
    if (!channel->binding.IsBound()) {
      channel->binding = ChannelBinding(root, name);
      // Read only when the binding is made, so that what a machine writes later is not taken for
      // the rest value.
      channel->rest = channel->value = channel->leaving = channel->binding.Read();
    }
    const int parameter = name.kind == ClipChannel::Kind::Parameter ? _machine->FindParameter(name.name) : -1;
    const auto index = static_cast<size_t>(channel - _channels.begin());
    _bound.push_back({index, parameter, name.kind == ClipChannel::Kind::Rotation});
  }
}

void MachinePlayer::Evaluate(SceneObject& root, bool parametersOnly) {
  if (!_machine) return;
  if (_bound.empty()) Bind(root);
  for (const Slot& slot : _bound) _channels[slot.channel].value = _channels[slot.channel].rest;
  for (const LayerPlayer& layer : _layers) LayOver(layer, parametersOnly);
  _hasPose = !parametersOnly;

  for (const Slot& slot : _bound) {
    Channel& channel = _channels[slot.channel];
    // Stored before the fade below, so a parameter driven by a curve takes the new machine's value
    // at once.
    if (slot.parameter >= 0) _parameters[slot.parameter] = channel.value.x;
    if (_fadeLeft <= 0) continue;
    // A quaternion and its negative are the same rotation, so the sign is chosen for the shorter
    // way. With a fadeIn of 0.2 and 0.15 left, the old value still counts for 0.75. A fadeIn of 0
    // leaves no time to fade and never reaches the division.
    const bool longWay = slot.isRotation && glm::dot(channel.value, channel.leaving) < 0;
    channel.value = Lerp(channel.value, longWay ? -channel.leaving : channel.leaving, _fadeLeft / _machine->fadeIn);
  }
}

void MachinePlayer::LayOver(const LayerPlayer& layer, bool parametersOnly) {
  if (layer.weight <= 0) return;
  _mix.Reset(_bound.size());
  layer.Sample(parametersOnly, _mix);
  for (size_t index = 0; index < _bound.size(); ++index) {
    if (!layer.Layer().movesChannel[index]) continue;
    Vec4& value = _channels[_bound[index].channel].value;
    value = _mix.Over(index, value, layer.weight, _bound[index].isRotation);
  }
}

// _hasPose is tested before each channel, as a swap midway clears it and so ends the loop.
void MachinePlayer::WritePose() {
  // By index, and from a copy: switching an object on runs game code, which may swap the machine.
  for (size_t index = 0; _hasPose && index < _bound.size(); ++index) {
    const Channel& channel = _channels[_bound[index].channel];
    ChannelBinding(channel.binding).Write(channel.value);
  }
}

}  // namespace engine
