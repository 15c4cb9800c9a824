#pragma once

#include "engine/physics/collision.h"
#include "game/prelude.h"

namespace game {

/// Passes on the collisions of the object it sits on, for a component elsewhere that listens to a body it does not
/// own.
class zvCollisionProxy : public Component {
  ZV_TYPE(zvCollisionProxy, Component);

 public:
  using zvCollisionProxyDelegate = Event<Collision>;

  std::string id = "default";  ///< A label for the scene's author.
  zvCollisionProxyDelegate OnCollisionProxyEnter;
  zvCollisionProxyDelegate OnCollisionProxyExit;
  zvCollisionProxyDelegate OnCollisionProxyStay;

 protected:
  void CollisionBegan(const Collision& collision) override { OnCollisionProxyEnter(collision); }
  void CollisionEnded(const Collision& collision) override { OnCollisionProxyExit(collision); }
  void CollisionStayed(const Collision& collision) override { OnCollisionProxyStay(collision); }
};

}  // namespace game
