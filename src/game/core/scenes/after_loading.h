#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

/// Keeps objects switched off until the scene has loaded.
class zvActivateAfterLoading : public Component {
  ZV_TYPE(zvActivateAfterLoading, Component);

 public:
  List<Ref<SceneObject>> targets;
  std::string launchUIOnLoad;  ///< "StartSettings" opens that layer as well; no other is known.

 protected:
  void Started() override;
  void Frame() override;

 private:
  bool _loaded = false;
};

/// Opens a system screen some time after the scene has loaded.
class zvShowUIAfterLoading : public Component {
  ZV_TYPE(zvShowUIAfterLoading, Component);

 public:
  std::string ui = "StartSettings";
  float delay = 0;  ///< Real seconds.

 protected:
  void Frame() override;

 private:
  int _framesSeen = 0;
  std::optional<zvStopWatch> _loadedTime;  ///< Runs from the end of loading.
  bool _displayed = false;
};

}  // namespace game
