#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvObject;

/// Sets alight what fire reaches: one thing struck, or everything flammable within a radius.
class zvFireManager : public zvDynamicSingleton<zvFireManager> {
  ZV_TYPE(zvFireManager, zvDynamicSingleton<zvFireManager>);

 public:
  static constexpr std::string_view kDefaultFlame = "world/effects/defaultFlame";

  bool useDefaultLayers = true;
  LayerMask flammableLayers;  ///< Where radius ignition looks for things that burn.
  Ref<SceneObject> flamePrefab;

  /// A trail's piece on the collider's object is lit; then, with `checkObject`, the world object above it.
  static void Ignite(const Ref<Collider>& collider, bool checkObject = true);
  static void Ignite(const Ref<RigidBody>& body, bool checkObject = true);
  static void Ignite(const Ref<zvObject>& object);
  // Water puts nothing out: these find what was struck and leave it burning.
  static void Extinguish(const Ref<Collider>& collider);
  static void Extinguish(const Ref<RigidBody>& body);
  static void Extinguish(const Ref<zvObject>& object) {}
  /// The flame put on a burning thing that has none of its own.
  static Ref<SceneObject> defaultFlamePrefab() { return Instance()->flamePrefab; }
  /// Lights everything flammable overlapping the sphere.
  static void CheckIgnite(const Vec3& position, float radius) {
    CheckIgnite(position, radius, Instance()->flammableLayers);
  }
  static void CheckIgnite(const Vec3& position, float radius, LayerMask layers);

  /// Water reaching a body puts out the flammable thing on its object.
  void WaterContact(const Ref<RigidBody>& body);
  void SetOnFire(const Ref<RigidBody>& body);
  void SetOnFire(const Ref<SceneObject>& object);

 protected:
  void Init() override;
};

}  // namespace game
