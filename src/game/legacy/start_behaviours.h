#pragma once

#include "game/core/scenes/hiders.h"
#include "game/prelude.h"

namespace game {

/// Switches the saved progress profiles on. Nothing else does, so without it no progress is read or kept.
class zvTempStartSteam : public Component {
  ZV_TYPE(zvTempStartSteam, Component);

 protected:
  void Started() override { Start(ActivateSaveData()); }

 private:
  Routine ActivateSaveData();
};

/// Hides its object as it is created.
class zvDeactivateOnStart : public zvHiddenInPlay {
  ZV_TYPE(zvDeactivateOnStart, zvHiddenInPlay);
};

/// Hides an aid to authoring, after the rest of its object has been created.
class zvObjectOnlyInEditor : public Component {
  ZV_TYPE(zvObjectOnlyInEditor, Component);

 protected:
  void Started() override { Owner()->SetActive(false); }
};

/// Hides what only makes sense without a platform service.
class zvAutoRemoveWithSteam : public Component {
  ZV_TYPE(zvAutoRemoveWithSteam, Component);

 protected:
  void Started() override { Owner()->SetActive(false); }
};

/// Destroys its object after a while.
class zvAutoRemove : public Component {
  ZV_TYPE(zvAutoRemove, Component);

 public:
  float delayTime = 2;  ///< Seconds.

 protected:
  void Started() override { _startTime = Clock::Now(); }
  void Frame() override;

 private:
  float _startTime = 0;
};

/// Shows one of several newspapers: the next one each time it is loaded.
class zvNewPaperRenderer : public Component {
  ZV_TYPE(zvNewPaperRenderer, Component);

 public:
  List<Ref<SceneObject>> renderers;

 protected:
  void Created() override;
};

}  // namespace game
