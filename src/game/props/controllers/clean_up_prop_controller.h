#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

/// Removes a prop that an avatar without a player dropped, once it has lain 10 s out of everybody's way.
class zvCleanUpPropController : public zvPropController {
  ZV_TYPE(zvCleanUpPropController, zvPropController);

 public:
  bool keepObject = false;  ///< A player has held it: it stays for good.
  bool queuedForRemoval = false;
  std::optional<zvStopWatch> dropTime;

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;

 protected:
  void Disabled() override { queuedForRemoval = false; }

 private:
  static constexpr float kLyingSeconds = 10;
  static constexpr int kPassMilliseconds = 25;

  Routine Removal();
};

}  // namespace game
