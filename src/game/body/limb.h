#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

class zvBodyHelper;

/// One part of a ragdoll: a bone with a body.
// TODO(body): only declared.
class zvLimb : public Component {
  ZV_TYPE(zvLimb, Component);

 public:
  Ref<RigidBody> body() {
    if (!_body) _body = Get<RigidBody>();
    return _body;
  }
  Ref<zvBodyHelper> bodyHelper() { return nullptr; }
  Vec3 GetPosition() { return body() ? body()->Position() : Owner()->Position(); }

 private:
  Ref<RigidBody> _body;
};

}  // namespace game
