/*
 * Drives a MachinePlayer for one object. The update mode decides whether the physics step or the
 * frame advances it. An advance moves the machine on, evaluates and writes the pose, moves the
 * object by the clips' root travel and sends their events last, so that receivers find the pose
 * and the place of the same update. The parameter and layer calls go straight to the player, and
 * take an unknown name or index as nothing to do.
 */
#include "engine/animation/animator.h"

#include "engine/animation/machine_player.h"
#include "engine/animation/skeleton.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

AnimatorState StateOf(const LayerPlayer& layer, const StatePlayer& state) {
  return {layer.Layer().name, state.State().name, static_cast<float>(state.Phase()), state.Length()};
}

}  // namespace

ZV_DESCRIBE(Animator, "engine") {
  ZV_FIELDS(_machine, speed, updateMode, culling, applyRootMotion);
  ZV_OPERATIONS(Play, SetTrigger, ResetTrigger, SetMachine);
  // Within a physics step, after the game has set its parameters.
  describe.Order(1000);
}

// Without the first test, an empty name asked for would match the empty state that stands for
// none.
bool AnimatorState::Is(std::string_view stateName) const { return !name.empty() && NamesState(stateName, layer, name); }

Animator::Animator() : _player(std::make_unique<MachinePlayer>()) {}
Animator::~Animator() = default;

void Animator::SetMachine(const Ref<AnimationMachine>& machine) {
  _machine = machine;
  _player->Switch(machine);
}

void Animator::FieldsChanged() { _player->Switch(_machine); }

bool Animator::HasParameter(std::string_view name) const { return _player->FindParameter(name) != nullptr; }

float Animator::GetFloat(std::string_view name) const {
  const float* parameter = _player->FindParameter(name);
  return parameter ? *parameter : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  float* parameter = _player->FindParameter(name);
  // A value that is not finite leaves the old one in place. Damping starts from the stored value,
  // so a NaN let in here would come back in every damped step.
  if (parameter && IsFinite(value)) *parameter = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  // The exponential is the share of the gap that stays. With a dampTime of 0.1, a step of 0.1
  // leaves about 0.37 of it, and two steps of 0.05 leave the same, so the result does not hang on
  // the frame rate.
  SetFloat(name, dampTime > 0 ? Lerp(value, GetFloat(name), std::exp(-deltaTime / dampTime)) : value);
}

int Animator::LayerCount() const { return static_cast<int>(_player->Layers().size()); }

LayerPlayer* Animator::FindLayer(int layer) const {
  return layer >= 0 && layer < LayerCount() ? &_player->Layers()[layer] : nullptr;
}

float Animator::LayerWeight(int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player ? player->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (LayerPlayer* player = FindLayer(layer)) player->weight = Clamp01(weight);
}

AnimatorState Animator::CurrentState(int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player ? StateOf(*player, player->Current()) : AnimatorState{};
}

AnimatorState Animator::NextState(int layer) const {
  const LayerPlayer* player = FindLayer(layer);
  return player && player->Next() ? StateOf(*player, *player->Next()) : AnimatorState{};
}

void Animator::Enter(std::string_view state, int layer, std::optional<float> phase, float fadeSeconds) {
  for (int index = 0; index < LayerCount(); ++index) {
    LayerPlayer& player = *FindLayer(index);
    // With any layer allowed, the first one that has the state takes it and the later ones are
    // left alone.
    const int found = layer == kAnyLayer || layer == index ? player.Layer().FindState(state) : -1;
    if (found < 0) continue;
    // During a transition the state being entered counts as the playing one. Asking for the state
    // that is being left therefore starts it again.
    const bool isPlaying = (IsInTransition(index) ? NextState(index) : CurrentState(index)).Is(state);
    if (phase || !isPlaying) player.Enter(found, phase.value_or(0), fadeSeconds);
    return;
  }
}

void Animator::Rebind() { _player->Unbind(); }

Ref<SceneObject> Animator::Bone(HumanBone bone) const { return GetOrAdd<Skeleton>()->Bone(bone); }

void Animator::Disabled() {
  _lastMotion = {};
  // Disabling the component alone leaves the machine where it stands; it restarts only when the
  // object is no longer active.
  if (!Owner()->IsActive()) _player->Restart();
}

void Animator::PhysicsStep() {
  if (updateMode == UpdateMode::PhysicsStep) Advance(Clock::Delta());
}

void Animator::Animate() {
  switch (updateMode) {
    case UpdateMode::Frame: return Advance(Clock::Delta());
    case UpdateMode::Unscaled: return Advance(Clock::RealDelta());
    // IK starts from a clean pose also in a frame that has no step.
    case UpdateMode::PhysicsStep: return _player->WritePose();
  }
}

void Animator::Advance(float seconds) {
  constexpr float kLongestUpdate = 60;
  const bool culled = IsCulled();
  if (!_machine || (culled && culling == Culling::Pause)) {
    _lastMotion = {};
    return;
  }
  const float played = seconds * speed;
  std::vector<ClipEvent> events;
  // Zero, negative and NaN times play nothing, yet the pose is still evaluated and written. The
  // upper bound limits how much a single long frame can play: 100 seconds at a speed of 1 count as
  // 60.
  const RootTravel travel = _player->Advance(played > 0 ? std::min(played, kLongestUpdate) : 0, events);
  _player->Evaluate(*Owner(), culled);
  _player->WritePose();
  if (seconds > 0) {
    MoveRoot(travel, seconds);
  } else {
    _lastMotion = {};
  }
  // The events are in a list of this call's own, so a receiver may change state or advance the
  // animator without disturbing the loop.
  for (const ClipEvent& event : events) Owner()->Send(event.name, event.argument, IfUnheard::Ignore);
}

bool Animator::IsCulled() {
  // What a rig wears changes as it plays.
  constexpr int kFramesBetweenSearches = 30;
  if (culling == Culling::AlwaysAnimate) return false;
  if (Clock::FrameCount() >= _nextRendererSearch) {
    _renderers = GetAllInChildren<Renderer>();
    _nextRendererSearch = Clock::FrameCount() + kFramesBetweenSearches;
  }
  // The list can be up to 30 frames old, so a renderer in it may be gone by now.
  const auto isSeen = [](const Ref<Renderer>& renderer) { return renderer && renderer->IsVisible(); };
  // An object without renderers is never culled, since there is nothing to tell whether it is
  // seen.
  return !_renderers.IsEmpty() && _renderers.IndexWhere(isSeen) < 0;
}

void Animator::MoveRoot(const RootTravel& travel, float seconds) {
  SceneObject& owner = *Owner();
  // The 0 as fourth component makes the offset a direction: the object's rotation and scale apply
  // to it, but its position does not.
  const RootMotion motion{Vec3(owner.LocalToWorld() * Vec4(travel.offset, 0)), AngleAxis(travel.yaw, kUp), seconds};
  _lastMotion = motion;
  // A listener takes over the motion entirely. Neither the body nor the pose is moved here then,
  // whatever applyRootMotion says.
  if (owner.Wants(Hook::RootMoved)) {
    owner.Notify<Hook::RootMoved>(motion);
    return;
  }
  if (!applyRootMotion) return;
  const Ref<RigidBody> body = owner.Get<RigidBody>();
  if (body && body->IsEnabled() && !body->IsKinematic()) return MoveBody(*body, motion);
  // A kinematic body travels there in the next step, and pushes what it meets on the way.
  if (travel.offset != kZero || travel.yaw != 0) {
    // The turn is multiplied on the right, so it is about the object's own up axis. Normalizing
    // keeps rounding errors from building up over many updates.
    owner.SetPose(owner.Position() + motion.translation, Normalized(owner.Rotation() * motion.rotation));
  }
}

void Animator::MoveBody(RigidBody& body, const RootMotion& motion) {
  // The clip walks; gravity and the ground have the say upright, and walls stop it as they stop anything thrown.
  const Vec3 walked = motion.Velocity();
  body.SetVelocity({walked.x, body.Velocity().y, walked.z});
  // Even a body that its contacts may not turn follows the clip's turns.
  if (motion.rotation != kIdentity) body.SetRotation(Normalized(body.Rotation() * motion.rotation));
}

}  // namespace engine
