#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// Offers worn items another body to push, by style.
// TODO(wraps): only declared.
class zvWRAPSControlOverride : public Component {
  ZV_TYPE(zvWRAPSControlOverride, Component);

 public:
  Ref<RigidBody> GetControlBody(std::string_view /*style*/) { return nullptr; }
  Ref<SceneObject> GetControlTransform(std::string_view /*style*/) { return nullptr; }
  List<Ref<SceneObject>> GetFixings(std::string_view /*style*/) { return {}; }
  void ApplyForce(const Vec3& /*force*/, ForceMode /*mode*/) {}
  void StartAddingForce(const Vec3& /*force*/, float /*time*/, bool /*useTime*/, ForceMode /*mode*/) {}
};

}  // namespace game
