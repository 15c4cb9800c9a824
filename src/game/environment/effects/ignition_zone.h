#pragma once

#include "game/core/objects/object_component.h"
#include "game/prelude.h"

namespace game {

class zvCHAPSBehaviour;

/// One flammable piece of a trail, such as spilt fuel: it catches from what burns on it and lights what touches it.
class zvIgnitionZone : public zvObjectComponent {
  ZV_TYPE(zvIgnitionZone, zvObjectComponent);

 public:
  static constexpr Vec2 kSize{0.3f, 0.05f};  ///< Metres across and high; its length is the piece's.

  using IgniteDelegate = std::function<void(int)>;

  Vec3 A;
  Vec3 B;
  Ref<BoxCollider> bc;
  float igniteLength = 0;  ///< Metres from A to B.
  bool isFlammable = false;
  bool ignited = false;
  int segmentIndex = 0;  ///< The first vertex of the trail's quad that this zone stands for.
  Ref<SceneObject> flamePrefab;
  IgniteDelegate igniteDelegate;  ///< Told the piece's index when it catches, so that the trail lights its neighbours.

  /// Lays the piece from A to B, ready to burn.
  void PlaceZone(const Vec3& a, const Vec3& b);
  bool IsFlammable() const { return isFlammable; }
  /// Once, until it is placed again.
  void Ignite();
  /// Takes it out of the fire: not flammable, and too small to touch.
  void Diffuse();
  Ref<zvCHAPSBehaviour> chaps();

 protected:
  void CollisionBegan(const Collision& collision) override;
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  /// An incendiary fire on the body lights the piece; a burning piece lights the body.
  void Touched(const Ref<RigidBody>& body);

  Ref<zvCHAPSBehaviour> _chaps;
};

}  // namespace game
