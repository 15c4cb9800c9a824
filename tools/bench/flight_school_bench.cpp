#include <benchmark/benchmark.h>

#include "game/avatar/avatar.h"
#include "game/players/player.h"
#include "game/vehicles/systems/airship_controller.h"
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

/// The flight school with the frog flying the helicopter to and fro over the field at about 12 m, its rotor blurred
/// and its zones sweeping, and the airship awake at its mast with its fans blowing. Read it beside `Town/Frame`.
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
    _application.RunFrame();
  }

  float Height() const { return _heli->Position().y; }

 private:
  static bool Seated() {
    const auto players = zvPlayerManagement::GetPlayers();
    return players.Count() == 1 && players[0]->avatar && players[0]->avatar->isSeated();
  }
  void RunSeconds(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) _application.RunFrame();
  }

  engine::BenchApplication _application;
  Ref<SceneObject> _heli;
  int _frame = 0;
  bool _ahead = true;
  bool _throttle = false;
};

void FlightSchool(benchmark::State& state) {
  FlightSchoolBench school;
  for (auto _ : state) school.RunFrame();
  state.counters["height"] = school.Height();
}
BENCHMARK(FlightSchool)->Name("FlightSchool/Frame")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
