#pragma once

#include "game/prelude.h"

namespace game {

class zvAttachment;

/// Ties a rope to its post as the scene starts: a boat to a jetty post, a blimp to its mooring.
class zvMooring : public Component {
  ZV_TYPE(zvMooring, Component);

 public:
  Ref<zvAttachment> attachment;
  Ref<SceneObject> post;    ///< Where the rope is tied.
  Ref<RigidBody> postBody;  ///< Empty to tie it to the world.

 protected:
  void Started() override;
};

}  // namespace game
