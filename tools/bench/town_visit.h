#pragma once

#include <functional>
#include <stdexcept>

#include "bench_application.h"
#include "engine/engine.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "support/input_events.h"

namespace game {

/// Loads the home town, or another world's core scene, as a player has it, puts the green frog's home where `home`
/// answers once it has loaded, and picks that frog by the keys, as a player joining does; with `fullCrowd`, the
/// townsfolk at full density, as the town's own frame is measured. Throws when it does not load or no frog is picked.
inline void VisitTown(engine::BenchApplication& application, const std::function<Vec3()>& home, bool fullCrowd = false,
                      std::string_view world = {}) {
  constexpr double kLongestLoad = 60;
  const auto runSeconds = [&](double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) application.RunFrame();
  };
  constexpr int kFullDensity = 100;
  zvSaveSystem::SetPlatformDefaults();
  if (fullCrowd) zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, kFullDensity);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  zvSceneNavigator::GoToScene(world.empty() ? std::string_view(zvSceneNavigator::voveriz()) : world);
  application.RunFrame();
  for (int frame = 0; frame < kLongestLoad * 60 && zvSceneLoading::IsLoading(); ++frame) application.RunFrame();
  if (zvSceneLoading::IsLoading()) throw std::runtime_error("the world did not load");
  const Ref<SceneObject> frogsHome = World::Get().FindByName("green frog's home");
  if (!frogsHome) throw std::runtime_error("the green frog has no home");
  frogsHome->SetPose(home(), kIdentity);
  for (int press = 0; press < 2; ++press) {
    KeyDown(Key::Space);
    runSeconds(0.1);
    KeyUp(Key::Space);
    runSeconds(1);
  }
  if (zvPlayerManagement::GetPlayers().Count() != 1) throw std::runtime_error("no frog was picked");
}

}  // namespace game
