#pragma once

#include "game/prelude.h"

namespace game {

/// A billboard: turns its +z to whichever camera is about to draw it, so that each view of a split screen sees its
/// face. Anything that should read right from the front, such as text, is turned half round beneath it.
class zvFaceCameraAlways : public Component {
  ZV_TYPE(zvFaceCameraAlways, Component);

 public:
  bool forceShow = false;        ///< Switches the renderer on when it starts.
  Ref<Renderer> targetRenderer;  ///< The one on its own object when empty; with none, it stays still.
  bool hasRenderer = false;

 protected:
  void Started() override;
  void AboutToBeDrawn(const Ref<Camera>& camera) override;
};

}  // namespace game
