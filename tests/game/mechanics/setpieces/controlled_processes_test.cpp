/*
 * Runs a siren and a taxi sign through the toggle that sits beside them on the same object, and
 * directly through their own methods. The siren has two parts that can be stopped apart, the
 * looping wail and the flashing lamps. The tests read the wail from the audio source and the lamps
 * from which child objects are active.
 */
#include "game/mechanics/setpieces/controlled_processes.h"
#include "engine/audio/audio_source.h"
#include "game/vehicles/seats/vehicle_controllables.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A siren of three lamps with its wail, and a taxi's sign, each beside the toggle of its vehicle.
class ControlledProcesses : public EngineTest {
 protected:
  ControlledProcesses() {
    // Each lamp starts dark, with its "off" child showing. The template has to be written before
    // the spawn below names it.
    WriteContent("templates/lamp.json", R"({"children": [{"name": "on", "active": false}, {"name": "off"}]})");
    siren = Spawn(R"({"components": {"zvToggleProcessControllable": {},
        "AudioSource": {"clip": "vehicles/wail", "loop": true},
        "zvSirenProcess": {"siren": ".:AudioSource", "sirenLights": [
          {"on": "./a/on", "off": "./a/off"}, {"on": "./b/on", "off": "./b/off"}, {"on": "./c/on", "off": "./c/off"}]}},
        "children": [{"name": "a", "template": "lamp"}, {"name": "b", "template": "lamp"}, {"name": "c", "template": "lamp"}]})")
                ->Get<zvSirenProcess>();
    RunFrames(1);
  }
  /// Which lamps are lit, as "a", "ab" and so on.
  std::string Lit() const {
    // Also checks on every call that each lamp shows exactly one of its two children.
    std::string lit;
    for (const char* lamp : {"a", "b", "c"}) {
      const Ref<SceneObject> light = siren->Owner()->Find(lamp);
      if (light->Find("on")->IsActive()) lit += lamp;
      EXPECT_NE(light->Find("on")->IsActive(), light->Find("off")->IsActive()) << "lit or dark, never both";
    }
    return lit;
  }

  Ref<zvSirenProcess> siren;
};

TEST_F(ControlledProcesses, TheVehiclesToggleStartsTheSirenLightingOneLampAtATimeEach200Ms) {
  siren->controller->OnToggleProcess();
  EXPECT_TRUE(siren->sirenOn);
  EXPECT_TRUE(siren->siren->IsPlaying());
  std::string seen;
  // Samples before waiting, so the first letter shows that a lamp lights at once. Seven samples
  // cover two full rounds and the return to the first lamp.
  for (int step = 0; step < 7; ++step) {
    seen += Lit();
    RunSeconds(0.2);
  }
  EXPECT_EQ(seen, "abcabca");
}

TEST_F(ControlledProcesses, TwoTogglesWithin200MsLeaveEveryLampDarkAndTheFirstFlashLightsNoneAfter) {
  siren->ToggleProcess();
  RunSeconds(0.1);
  siren->ToggleProcess();
  EXPECT_FALSE(siren->sirenOn);
  EXPECT_FALSE(siren->siren->IsPlaying());
  // Half a second of samples runs past the 200 ms mark, where a flash left pending by the first
  // toggle would light a lamp.
  for (int step = 0; step < 5; ++step) {
    EXPECT_EQ(Lit(), "");
    RunSeconds(0.1);
  }
}

TEST_F(ControlledProcesses, EndProcessStopsOnlyTheWailAndStartProcessOnlyTheLamps) {
  siren->ToggleProcess();
  siren->EndProcess();
  EXPECT_FALSE(siren->siren->IsPlaying());
  RunSeconds(0.2);
  EXPECT_EQ(Lit(), "b") << "still flashing";
  // Puts out the flashing that EndProcess left running, so the "a" below shows StartProcess
  // beginning again at the first lamp.
  siren->EndSiren();
  siren->StartProcess();
  EXPECT_FALSE(siren->siren->IsPlaying());
  EXPECT_EQ(Lit(), "a");
}

TEST_F(ControlledProcesses, ASirenWithoutLampsStillWailsAndATaxiSignLightsWhole) {
  const auto bare = Spawn(R"({"components": {"AudioSource": {"clip": "vehicles/wail"},
      "zvSirenProcess": {"siren": ".:AudioSource"}}})")
                        ->Get<zvSirenProcess>();
  // This siren has no toggle beside it, so it is switched directly.
  bare->ToggleProcess();
  RunSeconds(0.5);
  EXPECT_TRUE(bare->siren->IsPlaying());

  const auto sign = Spawn(R"({"components": {"zvToggleProcessControllable": {}, "zvTaxiSignProcess": {"taxiLights": [
      {"on": "./a/on", "off": "./a/off"}, {"on": "./b/on", "off": "./b/off"}]}},
      "children": [{"name": "a", "template": "lamp"}, {"name": "b", "template": "lamp"}]})")
                        ->Get<zvTaxiSignProcess>();
  RunFrames(1);
  // One press lights both lamps together and the next puts both out.
  for (bool lit : {true, false}) {
    sign->controller->OnToggleProcess();
    for (const char* lamp : {"a/on", "b/on"}) EXPECT_EQ(sign->Owner()->Find(lamp)->IsActive(), lit);
  }
}

}  // namespace
}  // namespace game
