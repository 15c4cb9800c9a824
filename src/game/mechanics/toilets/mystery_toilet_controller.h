#pragma once

#include "game/prelude.h"

namespace game {

/// The toilet that sends a frog down the pipes. Does nothing yet.
// TODO(toilets): the toilet itself; only where a frog comes out is declared.
class zvMysteryToiletController : public Component {
  ZV_TYPE(zvMysteryToiletController, Component);

 public:
  Ref<SceneObject> pipeSpawnLocation;

  /// The scene's, looked up once.
  static Ref<zvMysteryToiletController> GetInstance();
};

}  // namespace game
