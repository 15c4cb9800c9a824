#pragma once

#include <array>
#include <map>
#include <tuple>

#include "engine/object/clock.h"
#include "engine/object/layers.h"
#include "engine/object/service.h"
#include "engine/physics/simulation/broadphase.h"
#include "engine/physics/simulation/contacts.h"
#include "engine/physics/simulation/solver.h"
#include "engine/physics/simulation/touches.h"

namespace engine {

class Link;
class Suspension;

/// The physical world behind the components: who is in it, and the order of a step.
class Simulation : public Service<Simulation> {
 public:
  static constexpr int kSubsteps = 2;
  /// An asset's serial and version, the scale, and whether it is the hull.
  using ShapeKey = std::tuple<int, uint32_t, std::array<float, 3>, bool>;

  Simulation();

  /// Catches up with all that was done to objects and components. Cheap when nothing was.
  void Sync();
  /// See the calls of the same names in `Physics`.
  void BeginStep();
  void Step();
  void Interpolate();

  void Add(Body& body);
  void Remove(Body& body);
  void TreeChanged() { _orderIsStale = true; }
  /// A body became dynamic or stopped being so.
  void MotionChanged() { _dynamicIsStale = true; }
  std::span<Body* const> Bodies() const { return _bodies; }
  int NewSleepGroup() { return ++_sleepGroups; }

  /// The running step, or else the coming one.
  int StepNumber() const { return _stepNumber; }
  /// From the PhysicsStep phase to the end of the callbacks.
  bool IsStepping() const { return _isStepping; }
  /// While it writes bodies' poses to their objects.
  bool IsShowing() const { return _isShowing; }
  /// The game time of the running frame, also inside a step, to the precision that long runs need.
  static double FrameTime();
  /// The game time that the running step ends at, or that the last one ended at.
  static double StepTime();
  /// From the frame before to the running one.
  float FrameDelta() const { return static_cast<float>(FrameTime() - _lastFrameTime); }
  /// When what is being taken in was written: what a frame wrote, and was not asked for since, is taken in as the next
  /// steps begin, or with the next frame's interpolation.
  double WrittenAt() const;
  /// The end of the first step that can take in what is being written.
  double NextStepEnd() const { return StepTime() + (Clock::InPhysicsStep() && _isCatchingUp ? 0 : Clock::kStep); }
  /// How long before `WrittenAt` the frame or step before it ended.
  float WrittenSince() const { return _isCatchingUp ? _lastFrameDelta : Clock::Delta(); }

  Vec3 gravity{0, -9.81f, 0};
  std::array<LayerMask, kLayerCount> layers;  ///< What each collides with.
  Broadphase broadphase;
  std::map<ShapeKey, std::weak_ptr<const Shape>> sharedShapes;

  // Their members enlist and leave by themselves.
  std::vector<Body*> staleBodies;
  std::vector<Fixture*> staleFixtures;
  std::vector<Carrier*> movers;  ///< Under way, and not dynamic.
  std::vector<Link*> links;
  std::vector<Suspension*> suspensions;

 private:
  void CatchUp();
  void PrepareStep();
  void Substep(int index);
  void CollectAwake();
  /// Tells the ground under a wheel that the wheel's body meets it, through one of that body's solid colliders.
  void NoteWheel(const Suspension& wheel);
  /// In the order of all bodies: only these can be awake or have anything to show.
  std::span<Body* const> DynamicBodies();
  /// Answers whether it moved a body.
  bool ProjectJoints();
  void PutIslandsToSleep();
  void Show(float fraction);
  void BreakJoints();

  Contacts _contacts{broadphase};
  Solver _solver;
  Touches _touches;
  std::vector<Body*> _bodies;  ///< Parents before children.
  std::vector<Body*> _dynamic;
  std::vector<Body*> _awake;
  std::vector<Carrier*> _felt;  ///< The movers that anything meets or pulls on their way through this step.
  std::vector<Link*> _holding;  ///< The links with a dynamic body, the only ones that can do anything in this step.
  int _stepNumber = 1;
  int _sleepGroups = 0;
  double _lastFrameTime = 0;  ///< Of the last frame that was interpolated.
  float _lastFrameDelta = 0;  ///< From the frame before it.
  bool _orderIsStale = false;
  bool _dynamicIsStale = false;
  bool _isStepping = false;
  bool _isShowing = false;
  bool _isCatchingUp = false;  ///< Taking in what the last frame wrote.
};

}  // namespace engine
