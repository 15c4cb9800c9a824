#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/human_bone.h"
#include "engine/animation/root_motion.h"
#include "engine/object/component.h"
#include "engine/object/enum.h"

namespace engine {

class AnimationMachine;
class LayerPlayer;
class MachinePlayer;
class Renderer;
class RigidBody;

/// Where a layer of an animator stands. Good for the running callback only.
struct AnimatorState {
  std::string_view layer;
  std::string_view name;  ///< Empty when there is no such state.
  float phase = 0;        ///< Passes made: 1 at the end of the first, and counting on.
  float length = 0;       ///< Seconds of a pass at a speed of 1.

  /// Takes "state" or "layer.state".
  bool Is(std::string_view stateName) const;
};

/// Plays an `AnimationMachine` on the objects at and below its own.
///
/// Unknown parameters, states and layers are ignored, and read as zero. Deactivating the object takes the machine back
/// to its start; disabling the component only pauses it.
class Animator : public Component {
  ZV_TYPE(Animator, Component);

 public:
  ZV_NESTED_ENUM(UpdateMode, Frame, PhysicsStep, Unscaled);
  /// What goes on while no renderer below the object is seen.
  ZV_NESTED_ENUM(Culling, AlwaysAnimate, SkipPose, Pause);

  static constexpr int kAnyLayer = -1;

  Animator();
  ~Animator() override;

  float speed = 1;
  UpdateMode updateMode = UpdateMode::Frame;
  Culling culling = Culling::AlwaysAnimate;
  /// Whether root motion moves the object when no component on it overrides `RootMoved`. A dynamic body on the
  /// object is walked: the travel becomes its horizontal velocity, and the turn its rotation.
  bool applyRootMotion = true;

  const Ref<AnimationMachine>& Machine() const { return _machine; }
  /// Another machine starts from its first states, keeping the values of the parameters that both have by name and
  /// kind, triggers aside; the same one changes nothing.
  void SetMachine(const Ref<AnimationMachine>& machine);

  bool HasParameter(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  /// Closes about two thirds of the gap to `value` in each `dampTime` seconds.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  int LayerCount() const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// During a transition, the state that is being left.
  AnimatorState CurrentState(int layer = 0) const;
  AnimatorState NextState(int layer = 0) const;
  bool IsInTransition(int layer = 0) const { return !NextState(layer).name.empty(); }
  /// Goes to the state at once. One that is playing already carries on.
  void Play(std::string_view state) { Enter(state, kAnyLayer, std::nullopt, 0); }
  /// Starts the state at that phase, even if it is playing.
  void PlayFrom(std::string_view state, float phase, int layer = kAnyLayer) { Enter(state, layer, phase, 0); }
  void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer) {
    Enter(state, layer, std::nullopt, seconds);
  }

  /// Runs one update by hand: the pose, then root motion, then events. 0 seconds only poses.
  void Advance(float seconds);
  /// That of the latest update. Only the first layer has any.
  const RootMotion& LastMotion() const { return _lastMotion; }
  /// Looks the animated objects up afresh, after the tree below has been rebuilt.
  void Rebind();
  /// Empty when the skeleton has no such bone.
  Ref<SceneObject> Bone(HumanBone bone) const;

  void FieldsChanged() override;

 protected:
  void Disabled() override;
  void PhysicsStep() override;
  void Animate() override;

 private:
  LayerPlayer* FindLayer(int layer) const;
  void Enter(std::string_view state, int layer, std::optional<float> phase, float fadeSeconds);
  bool IsCulled();
  void MoveRoot(const RootTravel& travel, float seconds);
  /// Walks a dynamic body: its horizontal velocity and its heading follow the root.
  void MoveBody(RigidBody& body, const RootMotion& motion);

  Ref<AnimationMachine> _machine;
  std::unique_ptr<MachinePlayer> _player;
  RootMotion _lastMotion;
  List<Ref<Renderer>> _renderers;
  int _nextRendererSearch = 0;  ///< A frame count.
};

}  // namespace engine
