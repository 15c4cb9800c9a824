#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// Keeps the save profiles.
// TODO(save): only declared.
class zvSaveDataManager : public zvDynamicSingleton<zvSaveDataManager> {
  ZV_TYPE(zvSaveDataManager, zvDynamicSingleton<zvSaveDataManager>);

 public:
  static constexpr std::string_view SCP = "zvSaveProfileSCP";

  static Ref<zvSaveDataManager> GetInstance() { return Instance(); }
  static int GetInteger(std::string_view /*profile*/, std::string_view /*id*/) { return 0; }
  void ActivateSaveData() {}
};

}  // namespace game
