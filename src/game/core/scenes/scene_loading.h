#pragma once

#include "game/core/singleton.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvUICamera;
class zvUILoadingLayerData;

/// Says whether the scene is still loading, and keeps the loading screen up for as long as it is.
///
/// Every scene, even one with nothing to load, counts as loading for two seconds after this is first asked.
class zvSceneLoading : public zvDynamicSingleton<zvSceneLoading> {
  ZV_TYPE(zvSceneLoading, zvDynamicSingleton<zvSceneLoading>);

 public:
  float minimumLoadScreenTime = 2;  ///< Real seconds.
  bool removeLoading = true;        ///< Take the screen down and switch the cameras on when the scene is ready.

  std::shared_ptr<zvUILoadingLayerData> cameraLoadingData;  ///< What the screen says; null until it is shown.

  static std::string ObjectName() { return "zvSceneLoading"; }

  static bool IsLoading() { return !Instance()->_finishedLoading; }
  static bool CheckIsLoading() { return IsLoading(); }

  // Both start the timer without showing the screen.
  static void StartLoading() { Instance(); }
  static void IgnoreLoading() { Instance(); }

  static void ShowLoadingScreen();
  /// `progress` runs from 0 to 100.
  static void UpdateLoadingMessage(std::string_view message, float progress);

  bool MinimumDisplayTimePassed() const { return _loadTimer.Seconds() > minimumLoadScreenTime; }

 protected:
  void Init() override { _loadTimer.Restart(); }
  void Started() override { Initialize(); }
  void LateFrame() override;

 private:
  Ref<zvUICamera> _loadingCamera;
  zvStopWatch _loadTimer;
  bool _finishedLoading = false;
};

}  // namespace game
