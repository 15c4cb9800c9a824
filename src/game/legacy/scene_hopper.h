#pragma once

#include "game/prelude.h"

namespace game {
namespace zvDepreciated {

/// Goes to a scene by way of a loading scene, which it leaves after a short while; kept across loads.
class SceneHopper : public Component {
  ZV_TYPE(SceneHopper, Component);

 public:
  static constexpr float kDefaultDelay = 0.4f;  ///< Seconds on the loading scene without a delay asked for.
  static constexpr std::string_view kObjectName = "Scene Hopper";

  float myDelay = kDefaultDelay;  ///< Seconds on the loading scene when a delay was asked for.
  bool useDelay = false;
  std::string lastSceneSelected;
  std::string nextScene = "FirstLoadScene";
  std::string loadingScreen = "LoadingScene";

  /// The shared hopper; made on an object of its own when there is none.
  static Ref<SceneHopper> DefaultCenter();

  void QueueNextScene(const std::string& scene);
  void QueueNextScene(const std::string& scene, float delay);
  bool showTip() const { return useDelay; }
  /// Leaves the loading scene for `nextScene` after the delay.
  void TimeToGo();
  void GoSelected();

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  Routine WaitAndGo(float seconds);
};

/// In the loading scene of a hop: sends the shared hopper on.
class SceneHopperHelper : public Component {
  ZV_TYPE(SceneHopperHelper, Component);

 protected:
  void Started() override;
};

/// Asks, a moment after it starts, for an operation "goStart" that no class has; nothing follows.
class SceneHopperBegin : public Component {
  ZV_TYPE(SceneHopperBegin, Component);

 public:
  std::string loadFirstLevel;  ///< Not read.

 protected:
  void Started() override;
};

/// A splash that the Menu action leaves for "navigation".
class ExitDisclaimerScene : public Component {
  ZV_TYPE(ExitDisclaimerScene, Component);

 protected:
  void Frame() override;
};

/// In the older navigator's loading scene: tells it that the loading scene is ready.
class zvLoadingScene : public Component {
  ZV_TYPE(zvLoadingScene, Component);

 protected:
  void Started() override;

 private:
  Routine BeginLoad();
};

/// Quits the game from the eleventh frame of its scene on.
class GoExit : public Component {
  ZV_TYPE(GoExit, Component);

 public:
  static constexpr int kFrames = 10;  ///< Frames before the quit is asked for.

  int cnt = 0;

 protected:
  void Frame() override;
};

/// Goes on to "navigation" three seconds after it starts.
class GoMainScene : public Component {
  ZV_TYPE(GoMainScene, Component);

 public:
  static constexpr float kSeconds = 3;

 protected:
  void Started() override;

 private:
  Routine GoVoveriz();
};

}  // namespace zvDepreciated

using zvDepreciated::SceneHopper;

}  // namespace game
