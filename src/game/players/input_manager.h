#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// A template with an `InputSetup`, under a name.
struct zvInputEntry {
  ZV_STRUCT(zvInputEntry);

  std::string inputType = "standard";
  Ref<SceneObject> source;
};

/// Configures the input from the "standard" template, unless the scene brings an `InputSetup` of its own.
class zvInputManager : public zvSingleton<zvInputManager> {
  ZV_TYPE(zvInputManager, zvSingleton<zvInputManager>);

 public:
  List<zvInputEntry> inputResourceEntries;
  bool WaitForSceneLoad = false;

 protected:
  void Init() override;
  void Created() override;
  void LateFrame() override;
};

}  // namespace game
