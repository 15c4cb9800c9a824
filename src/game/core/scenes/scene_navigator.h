#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// Switches between the title, the menus and the worlds, and knows the worlds by the names of their core scenes.
class zvSceneNavigator : public zvDynamicSingleton<zvSceneNavigator> {
  ZV_TYPE(zvSceneNavigator, zvDynamicSingleton<zvSceneNavigator>);

 public:
  std::string targetScene;  ///< The last scene asked for, until `LoadTargetScene` takes it.

  /// Replaces all scenes at the end of the frame. The name is used as it is: see `CheckScene`.
  static void GoToScene(std::string_view scene);
  static void LoadTargetScene();
  /// The variant of `destination` that the player's settings ask for.
  static std::string CheckScene(std::string_view destination);

  // The worlds' core scenes. The first two depend on the settings.

  static std::string voveriz();
  static std::string alternate();
  static std::string moon() { return "Moon_Core"; }
  static std::string blood() { return "Blood_Core"; }
  static std::string lockdown() { return "VoverizShire_lockdown_Core"; }
  static std::string summergamesisland() { return "Zubrel_SummerGamesIsland_Core"; }

  // Whether a scene is a world's core scene, in any variant.

  static bool IsVoveriz(std::string_view scene);
  static bool IsVoverizOutside(std::string_view scene);
  static bool IsMoon(std::string_view scene);
  static bool IsAlternate(std::string_view scene);
  static bool IsSnow(std::string_view scene);
  static bool IsSewer(std::string_view scene);
  static bool IsBlood(std::string_view scene);
  static bool IsIlluminati(std::string_view scene);
  static bool IsFlightSchool(std::string_view scene);

  // The same about the scene being played.

  static std::string ActiveSceneName() { return World::Get().ActiveScene()->Name(); }
  static bool IsVoverizShire() { return IsVoveriz(ActiveSceneName()); }
  static bool IsMoonWorld() { return IsMoon(ActiveSceneName()); }
  static bool IsAlternateWorld() { return IsAlternate(ActiveSceneName()); }
  static bool IsSnowWorld() { return IsSnow(ActiveSceneName()); }
  static bool IsSewerWorld() { return IsSewer(ActiveSceneName()); }
  static bool IsBloodWorld() { return IsBlood(ActiveSceneName()); }
  static bool IsIlluminatiWorld() { return IsIlluminati(ActiveSceneName()); }
  static bool IsFlightSchoolWorld() { return IsFlightSchool(ActiveSceneName()); }

  /// The key under which the current world's data is stored; "none" outside the worlds.
  static std::string GetWorldID();

 protected:
  void Init() override { World::Get().KeepAcrossLoads(Owner()); }
};

}  // namespace game
