#pragma once

#include <vector>

#include "engine/animation/channel_binding.h"
#include "engine/animation/layer_player.h"

namespace engine {

/// One animator's run of a machine: the parameters, the layers, and the pose that they make.
class MachinePlayer {
 public:
  /// Does nothing for the machine that is running.
  void Switch(const Ref<AnimationMachine>& machine);
  void Restart();
  /// Has the channels looked up again at the next update.
  void Unbind() { _bound.clear(); }

  /// Null when there is none.
  float* FindParameter(std::string_view name);
  std::span<LayerPlayer> Layers() { return _machine ? std::span(_layers) : std::span<LayerPlayer>(); }

  RootTravel Advance(float seconds, std::vector<ClipEvent>& events);
  /// Works out the pose of the tree at `root`, and the parameters that curves drive.
  void Evaluate(SceneObject& root, bool parametersOnly);
  /// Puts the pose last evaluated on the objects.
  void WritePose();

 private:
  struct Channel {
    ClipChannel name;
    ChannelBinding binding;
    Vec4 rest;     ///< What it held before any machine wrote to it.
    Vec4 value;    ///< As last evaluated.
    Vec4 leaving;  ///< As the machine before left it.
  };

  /// Where a channel of the machine leads.
  struct Slot {
    size_t channel;
    int parameter;
    bool isRotation;
  };

  void Bind(SceneObject& root);
  void LayOver(const LayerPlayer& layer, bool parametersOnly);

  Ref<AnimationMachine> _machine;
  std::vector<float> _parameters;
  std::vector<LayerPlayer> _layers;
  std::vector<Channel> _channels;  ///< Of every machine played so far, so that a swap finds them bound.
  std::vector<Slot> _bound;
  PoseMix _mix;
  float _fadeLeft = 0;
  bool _hasPose = false;
};

}  // namespace engine
