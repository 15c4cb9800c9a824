#pragma once

#include "game/prelude.h"

namespace game {

/// The base of a component whose set-up has to wait until the world is loaded and its managers are there.
class zvPostLoadBehaviour : public Component {
  ZV_TYPE(zvPostLoadBehaviour, Component);

 public:
  bool isLoading = true;  ///< Still waiting.
  bool inited = false;

  /// Runs `Initialize` now, unless it has run already.
  void Init();

 protected:
  virtual void Initialize() {}
  /// An override must call this first.
  void LateFrame() override;
};

}  // namespace game
