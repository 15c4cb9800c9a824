#include <benchmark/benchmark.h>

#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/players/player.h"
#include "game/vehicles/systems/airship_controller.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "game/vehicles/systems/helicopter_system.h"
#include "town_visit.h"

namespace game {
namespace {

/// Seconds that the frog may take to walk into the helicopter, and that its rotor takes to wind up.
constexpr double kLongestWalk = 4;
constexpr double kWindUp = 8;
/// Metres above the ground that the pilot keeps it at, pulsing the throttle.
constexpr float kCruise = 12;
/// The pilot leans it the other way after this many frames, to and fro over the field.
constexpr int kFramesEachWay = 240;
/// The drones circle this high over where they stood, this far out, once in so many seconds.
constexpr float kDroneClimb = 3;
constexpr float kDroneCircle = 4;
constexpr float kDroneLap = 12;

/// The flight school with the frog flying the helicopter to and fro over the field at about 12 m, its rotor blurred
/// and its zones sweeping, the airship awake at its mast with its fans blowing, and the course's drones flying
/// circles by the hangars. Read it beside `Town/Frame`.
class FlightSchoolBench {
 public:
  FlightSchoolBench() {
    VisitTown(
        _application,
        [&] {
          _heli = World::Get().FindByName("helicopter");
          if (!_heli) throw std::runtime_error("the helicopter is missing");
          return _heli->Find("pilot trigger")->Position() + Vec3(1.5f, -1.1f, 0);
        },
        /*fullCrowd=*/false, "FlightSchool_Core");
    // The airship wakes as if boarded, which a bench cannot do with the one frog.
    if (const Ref<SceneObject> airship = World::Get().FindByName("airship")) {
      airship->Get<zvAirshipController>()->UnFreeze();
    }
    // The drones' sticks are worked as their remotes would work them for a player looking through each.
    if (const Ref<SceneObject> course = World::Get().FindByName("drone course")) {
      for (int n = 1;; ++n) {
        const Ref<SceneObject> drone = course->Find(fmt::format("drone {}", n));
        if (!drone) break;
        const Ref<zvFantomDroneVehicle> flight = drone->GetInChildren<zvFantomDroneVehicle>();
        if (flight) _drones.Add({flight, drone->Position(), drone->Position()});
      }
    }
    if (_drones.IsEmpty()) throw std::runtime_error("the drones are missing");
    KeyDown(Key::A);
    for (int frame = 0; frame < kLongestWalk * 60 && !Seated(); ++frame) _application.RunFrame();
    KeyUp(Key::A);
    if (!Seated()) throw std::runtime_error("the frog did not get into the helicopter");
    KeyDown(Key::Space);
    RunSeconds(0.1);
    KeyUp(Key::Space);
    RunSeconds(kWindUp);
    KeyDown(Key::W);
  }

  void RunFrame() {
    if (++_frame % kFramesEachWay == 0) {
      KeyUp(_ahead ? Key::W : Key::S);
      _ahead = !_ahead;
      KeyDown(_ahead ? Key::W : Key::S);
    }
    const bool low = _heli->Position().y < kCruise;
    if (low != _throttle) {
      _throttle = low;
      _throttle ? KeyDown(Key::Space) : KeyUp(Key::Space);
    }
    FlyTheDrones();
    _application.RunFrame();
  }

  float Height() const { return _heli->Position().y; }
  /// Metres that the drones have flown, all together.
  float DronesFlown() const { return _flown; }
  /// Metres that the drones stand above where they stood, the least of them.
  float DroneClimb() const {
    float least = kInfinity;
    for (const Drone& each : _drones) {
      const Ref<RigidBody> body = each.flight->targetBody();
      least = std::min(least, body ? body->Position().y - each.from.y : 0);
    }
    return least;
  }

 private:
  static bool Seated() {
    const auto players = zvPlayerManagement::GetPlayers();
    return players.Count() == 1 && players[0]->avatar && players[0]->avatar->isSeated();
  }
  void RunSeconds(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      FlyTheDrones();
      _application.RunFrame();
    }
  }

  struct Drone {
    Ref<zvFantomDroneVehicle> flight;
    Vec3 from;
    Vec3 last;
  };

  /// Each drone toward its point on a circle over where it stood, as a pilot steers with the sticks: height by
  /// heave, the rest by surge and sway along the drone's own axes, easing off as it nears.
  void FlyTheDrones() {
    const float turned = static_cast<float>(_frame) / 60 / kDroneLap * 360;
    for (int index = 0; index < _drones.Count(); ++index) {
      Drone& each = _drones[index];
      const Ref<RigidBody> body = each.flight->targetBody();
      if (!body) continue;
      _flown += Distance(body->Position(), each.last);
      each.last = body->Position();
      const Vec3 round = AngleAxis(turned + index * 120.0f, kUp) * Vec3(kDroneCircle, 0, 0);
      const Vec3 off = each.from + Vec3(0, kDroneClimb, 0) + round - body->Position();
      const Vec3 speed = body->Velocity();
      const SceneObject& drone = *body->Owner();
      zvFlyingInput& sticks = each.flight->input();
      sticks.heave = Clamp(off.y - speed.y * 0.8f, -1.0f, 1.0f);
      sticks.surge = Clamp((Dot(off, drone.Forward()) * 0.6f - Dot(speed, drone.Forward())) * 0.5f, -1.0f, 1.0f);
      sticks.sway = Clamp((Dot(off, drone.Right()) * 0.6f - Dot(speed, drone.Right())) * 0.5f, -1.0f, 1.0f);
      // As the remote's input does: any heave spins the rotors up.
      if (sticks.heave != 0) each.flight->isSpinning = true;
    }
  }

  engine::BenchApplication _application;
  Ref<SceneObject> _heli;
  List<Drone> _drones;
  float _flown = 0;
  int _frame = 0;
  bool _ahead = true;
  bool _throttle = false;
};

void FlightSchool(benchmark::State& state) {
  FlightSchoolBench school;
  for (auto _ : state) school.RunFrame();
  state.counters["height"] = school.Height();
  state.counters["drones_up"] = school.DroneClimb();
  state.counters["drones_flown"] = school.DronesFlown();
}
BENCHMARK(FlightSchool)->Name("FlightSchool/Frame")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
