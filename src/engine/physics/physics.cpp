/*
 * Holds the simulation and exposes its gravity and layer table. The constructor reads both from
 * the project, and later changes go through the static setters, which wake the world only if
 * something really changed.
 */
#include "engine/physics/physics.h"

#include "engine/object/describe.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// Bodies at rest would not notice new gravity or layer rules, so all are woken and their fixtures
// marked as changed in this step.
void WakeEverything() {
  for (Body* body : Simulation::Get().Bodies()) {
    body->Wake();
    for (Fixture* fixture : body->fixtures) fixture->changedAtStep = Simulation::Get().StepNumber();
  }
}

// An unknown name is reported and gives a negative number, which SetLayersCollide then ignores.
int LayerInProject(const std::string& name) {
  const int layer = LayerByName(name);
  if (layer < 0) Content::Get().AddProblem("project.json: physics: there is no layer \"" + name + "\"");
  return layer;
}

}  // namespace

// The simulation has to exist before the settings are read, because SetLayersCollide reaches it
// through Simulation::Get().
Physics::Physics() : _simulation(std::make_unique<Simulation>()) {
  const Value& settings = Content::Get().Project()["physics"];
  for (int axis = 0; axis < 3; ++axis) {
    // An axis that the project leaves out keeps the simulation's own default.
    _simulation->gravity[axis] = settings["gravity"][axis].AsFloat(_simulation->gravity[axis]);
  }
  for (const auto& [name, others] : settings["passesThrough"].Entries()) {
    const int layer = LayerInProject(name);
    // The text "all" shuts off every layer, this one included; otherwise the loop ends at once.
    for (int other = 0; other < kLayerCount && others.AsText() == "all"; ++other) SetLayersCollide(layer, other, false);
    for (const Value& other : others.Items()) SetLayersCollide(layer, LayerInProject(other.AsText()), false);
  }
}

Physics::~Physics() = default;

Vec3 Physics::Gravity() { return Simulation::Get().gravity; }

void Physics::SetGravity(const Vec3& gravity) {
  if (!IsFinite(gravity)) RaiseFault("gravity is not finite");
  if (std::exchange(Simulation::Get().gravity, gravity) != gravity) WakeEverything();
}

bool Physics::LayersCollide(int a, int b) { return IsLayer(a) && Simulation::Get().layers[a].Contains(b); }

void Physics::SetLayersCollide(int a, int b, bool collide) {
  if (!IsLayer(a) || !IsLayer(b) || LayersCollide(a, b) == collide) return;
  // Both masks are written together, so the table stays symmetric and the check above need only
  // look at one direction.
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& mask = Simulation::Get().layers[layer];
    mask = collide ? mask | LayerMask::Only(other) : mask & ~LayerMask::Only(other);
  }
  WakeEverything();
}

void Physics::BeginStep() { _simulation->BeginStep(); }
void Physics::Step() { _simulation->Step(); }
void Physics::Interpolate() { _simulation->Interpolate(); }

}  // namespace engine
