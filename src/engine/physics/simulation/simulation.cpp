#include "engine/physics/simulation/simulation.h"

#include <numeric>

#include "engine/object/clock.h"
#include "engine/object/world.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/link.h"
#include "engine/physics/simulation/suspension.h"

namespace engine {
namespace {

constexpr float kSubstepSeconds = Clock::kStep / Simulation::kSubsteps;
constexpr double kStepTime = 0.02;  // Clock::kStep, as the clock counts it.

/// Sets of awake bodies that lean on each other, and so can only sleep together.
class Islands {
 public:
  explicit Islands(std::span<Body* const> awake) : _parents(awake.size()) {
    std::iota(_parents.begin(), _parents.end(), 0);
    for (int index = 0; Body * body : awake) body->island = index++;
  }

  void Join(const Body* a, const Body* b) {
    if (a && b && a->IsAwake() && b->IsAwake()) _parents[Of(*a)] = Of(*b);
  }
  int Of(const Body& body) {
    int at = body.island;
    while (_parents[at] != at) at = _parents[at] = _parents[_parents[at]];
    return at;
  }

 private:
  std::vector<int> _parents;
};

}  // namespace

Simulation::Simulation() { layers.fill(LayerMask::All()); }

void Simulation::Add(Body& body) {
  _bodies.push_back(&body);
  TreeChanged();
  MotionChanged();
}

void Simulation::Remove(Body& body) {
  std::erase(_bodies, &body);
  std::erase(_dynamic, &body);
}

std::span<Body* const> Simulation::DynamicBodies() {
  if (std::exchange(_dynamicIsStale, false)) {
    _dynamic.clear();
    std::ranges::copy_if(_bodies, std::back_inserter(_dynamic), &Body::IsDynamic);
  }
  return _dynamic;
}

void Simulation::Sync() {
  // A body's own fixtures right after it, while what they share is at hand. By index, since syncing may list more
  // bodies, and a fixture that joins another body leaves this one's list.
  for (size_t index = 0; index < staleBodies.size(); ++index) {
    Body& body = *staleBodies[index];
    body.SyncPose();
    for (size_t at = 0; at < body.fixtures.size(); ++at) {
      if (body.fixtures[at]->IsStale()) body.fixtures[at]->Sync();
    }
  }
  for (size_t index = 0; index < staleFixtures.size(); ++index) {
    if (staleFixtures[index]->IsStale()) staleFixtures[index]->Sync();
  }
  staleFixtures.clear();
  for (Body* body : staleBodies) body->SyncMass();
  staleBodies.clear();
}

void Simulation::BeginStep() {
  CatchUp();
  Show(1);
  Sync();
  for (Carrier* mover : movers) mover->Pursue();
  _isStepping = true;
}

void Simulation::Step() {
  PrepareStep();
  for (int index = 0; index < kSubsteps; ++index) Substep(index);
  for (Carrier* mover : _felt) mover->PlaceBeforeArrival(0);
  for (Body* body : _awake) body->EndStep();
  for (Suspension* wheel : suspensions) NoteWheel(*wheel);
  _touches.Review(broadphase);
  PutIslandsToSleep();
  ++_stepNumber;

  Show(1);
  Sync();
  _touches.Tell();
  BreakJoints();
  Sync();
  _isStepping = false;
}

void Simulation::Interpolate() {
  CatchUp();
  _lastFrameDelta = static_cast<float>(FrameTime() - std::exchange(_lastFrameTime, FrameTime()));
  Show(Clock::StepFraction());
}

void Simulation::CatchUp() {
  _isCatchingUp = true;
  Sync();
  _isCatchingUp = false;
}

double Simulation::WrittenAt() const {
  if (_isCatchingUp) return _lastFrameTime;
  return Clock::InPhysicsStep() ? StepTime() : FrameTime();
}

double Simulation::StepTime() { return Clock::StepCount() * kStepTime; }

// The frame's time lies less than a step beyond the last step's end, and at or beyond the running one's.
double Simulation::FrameTime() { return (Clock::StepCount() + Clock::StepFraction()) * kStepTime; }

void Simulation::PrepareStep() {
  Sync();
  std::erase_if(movers, [](Carrier* mover) { return !mover->BeginMotion(); });
  // A solver that was built for threads tells kinematic bodies apart by this.
  for (int index = 0; Carrier * mover : movers) mover->Native().setWorldArrayIndex(index++);
  for (Body* body : _bodies) body->BeginStep();
  for (Link* link : links) link->BeginStep();
  for (Suspension* suspension : suspensions) suspension->BeginStep();

  // Only what something meets or pulls is placed on its way through the step, and only links that hold a dynamic body
  // are solved. The rest, such as the limbs of every standing frog, wait at the end of their way, where queries after
  // the step find them, and cost nothing in the substeps.
  _felt.clear();
  std::ranges::copy_if(movers, std::back_inserter(_felt), &Carrier::IsFeltOnTheWay);
  _holding.clear();
  std::ranges::copy_if(links, std::back_inserter(_holding), &Link::MayHold);
}

void Simulation::NoteWheel(const Suspension& wheel) {
  if (!wheel.standsOn || !wheel.body || !wheel.hit) return;
  const auto solid =
      std::ranges::find_if(wheel.body->fixtures, [](const Fixture* fixture) { return !fixture->isTrigger; });
  if (solid != wheel.body->fixtures.end()) _touches.NoteWheel(*wheel.standsOn, **solid, *wheel.hit, Clock::kStep);
}

void Simulation::CollectAwake() {
  _awake.clear();
  std::ranges::copy_if(DynamicBodies(), std::back_inserter(_awake), &Body::IsAwake);
}

void Simulation::Substep(int index) {
  for (Carrier* mover : _felt) mover->PlaceBeforeArrival((kSubsteps - index) * kSubstepSeconds);
  for (Link* link : _holding) link->SpreadWaking();
  CollectAwake();
  for (Body* body : _awake) body->Accelerate(kSubstepSeconds);

  for (Suspension* suspension : suspensions) suspension->AddRows(_solver, kSubstepSeconds, index == 0);
  _contacts.Find(kSubstepSeconds, index == 0);
  CollectAwake();
  for (Link* link : _holding) link->AddRows(_solver, kSubstepSeconds);

  _touches.BeforeSolving(_contacts.Found());
  _solver.Solve(_awake, _contacts.Found(), kSubstepSeconds);
  _touches.AfterSolving(_contacts.Found());
  for (Link* link : _holding) link->SumImpulses();
  for (Suspension* suspension : suspensions) suspension->TakeImpulses(kSubstepSeconds);

  for (Body* body : _awake) body->Advance(kSubstepSeconds);
  // Each of the two can undo the other's work.
  constexpr int kMostRounds = 4;
  _contacts.UndoCrossings();
  for (int round = 1; ProjectJoints() && round < kMostRounds; ++round) {
    if (!_contacts.UndoCrossings()) break;
  }
}

bool Simulation::ProjectJoints() {
  // Each pass settles at least one more link of every chain, from its root outwards.
  constexpr int kMostPasses = 8;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    bool moved = false;
    for (Link* link : _holding) moved |= link->Project();
    if (!moved) return pass > 0;
  }
  return true;
}

void Simulation::PutIslandsToSleep() {
  if (std::ranges::none_of(_awake, &Body::IsDrowsy)) return;
  Islands islands(_awake);
  std::vector<Body*> restless;
  const auto join = [&](Body* a, const Carrier* carrierA, Body* b, const Carrier* carrierB) {
    islands.Join(a, b);
    const auto isDriven = [](const Carrier* carrier) {
      return carrier && carrier->IsMoving() && !carrier->IsDynamic();
    };
    if (a && a->IsAwake() && isDriven(carrierB)) restless.push_back(a);
    if (b && b->IsAwake() && isDriven(carrierA)) restless.push_back(b);
  };
  for (const Contact& contact : _contacts.Found()) {
    join(contact.a->body, contact.a->carrier, contact.b->body, contact.b->carrier);
  }
  for (const Link* link : links) join(link->own, link->own, link->other, link->other);
  for (const Suspension* wheel : suspensions) join(wheel->body, wheel->body, wheel->groundBody, wheel->groundBody);
  std::ranges::copy_if(_awake, std::back_inserter(restless), [](const Body* body) { return !body->IsDrowsy(); });

  constexpr int kStaysAwake = -1;
  std::vector<int> groups(_awake.size());
  for (const Body* body : restless) groups[islands.Of(*body)] = kStaysAwake;
  for (Body* body : _awake) {
    int& group = groups[islands.Of(*body)];
    if (group == 0) group = NewSleepGroup();
    if (group != kStaysAwake) body->Sleep(group);
  }
}

void Simulation::Show(float fraction) {
  Sync();
  if (std::exchange(_orderIsStale, false)) {
    for (Body* body : _bodies) {
      body->depth = 0;
      for (Ref<SceneObject> above = body->Object().Parent(); above; above = above->Parent()) ++body->depth;
    }
    std::ranges::stable_sort(_bodies, {}, &Body::depth);
    MotionChanged();
  }
  _isShowing = true;
  for (Body* body : DynamicBodies()) body->Show(fraction);
  _isShowing = false;
}

void Simulation::BreakJoints() {
  std::vector<std::pair<Ref<Joint>, float>> broken;
  for (const Link* link : links) {
    if (link->IsOverloaded()) broken.emplace_back(&link->joint, Length(link->force));
  }
  for (const auto& [joint, force] : broken) {
    if (!joint || joint->IsDoomed()) continue;
    Destroy(joint);
    joint->Owner()->Notify<Hook::JointBroke>(force);
  }
}

}  // namespace engine
