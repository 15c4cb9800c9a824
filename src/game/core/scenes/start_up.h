#pragma once

#include "game/prelude.h"

namespace game {

/// Puts the stored volumes in the mixer, and goes on at once to the second scene of the project's list.
class zvFirstScene : public Component {
  ZV_TYPE(zvFirstScene, Component);

 protected:
  void Started() override;
};

/// Loads the navigator's queued scene once its own scene has been seen for a few frames.
class zvLoadingScreenRelay : public Component {
  ZV_TYPE(zvLoadingScreenRelay, Component);

 public:
  void LoadScene();

 protected:
  void Frame() override;

 private:
  int _framesSeen = 0;
};

/// The connection screen, which goes on when the player confirms. There is no service to wait for.
class zvWaitForSteamLoad : public Component {
  ZV_TYPE(zvWaitForSteamLoad, Component);

 public:
  List<Ref<SceneObject>> connectedGO;
  List<Ref<SceneObject>> connectingGO;

  void GoMenu();
  void GoNotConnected();

 protected:
  void Started() override { ShowConnected(false); }
  void Frame() override;

 private:
  void ShowConnected(bool connected);

  bool _isConnected = false;
};

}  // namespace game
