#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

using engine::ParticleSystem;

/// The dust that a rotor's down-wash raises from the ground below it, and the spray from water below, each shown only
/// while the rotor turns fast enough and the surface is near.
class zvTrackingFloorDust : public Component {
  ZV_TYPE(zvTrackingFloorDust, Component);

 public:
  Ref<SceneObject> rootTransform;  ///< Its own object, which carries the ground particles.
  Ref<SceneObject> waterTransform;
  Ref<SceneObject> trackingTransform;  ///< The point followed, on the aircraft.
  List<Ref<ParticleSystem>> groundParticles;
  List<Ref<ParticleSystem>> waterParticles;
  bool checkWater = true;
  float checkDistance = 30;    ///< Metres.
  float useParticleDPS = 160;  ///< Degrees a second of rotor below which nothing shows.
  bool groundEnabled = false;
  bool waterEnabled = false;
  bool waterDetected = false;  ///< Cleared at each water check; nothing sets it.
  LayerMask dustLayers;        ///< Unused.
  float checkRadius = 1;       ///< Unused.

  void ShowGroundParticles();
  void HideGroundParticles();
  void ShowWaterParticles();
  void HideWaterParticles();
  static void SetPartcileVisibility(const List<Ref<ParticleSystem>>& list, bool state);
  /// After each physics step of the aircraft: its rotor's rate, how far the ground and the water lie below the tracked
  /// point (infinity for none), and the ground's normal.
  void UpdatePhysics(float rate, float groundDistance, float waterDistance, const Vec3& groundNormal);

 protected:
  void Started() override;
};

/// A renderer and one of its material slots.
struct zvMaterialTarget {
  ZV_STRUCT(zvMaterialTarget);
  Ref<Renderer> rend;
  int id = 0;
};

/// A material, and the slots that it goes into.
struct zvMaterialRequest {
  ZV_STRUCT(zvMaterialRequest);
  Ref<Material> mat;
  List<zvMaterialTarget> targets;
};

/// Dresses an object as it starts by putting chosen materials into chosen slots of its renderers.
class zvTargetMaterials : public Component {
  ZV_TYPE(zvTargetMaterials, Component);

 public:
  List<zvMaterialRequest> materialRequests;
  bool setOnStart = true;

  virtual void SetMaterials();

 protected:
  void Started() override {
    if (setOnStart) SetMaterials();
  }
  /// Puts `material` into that slot, when the renderer has it.
  static void Put(const zvMaterialTarget& target, const Ref<Material>& material);
};

/// Puts one material drawn from a list into every slot that it names.
class zvRandomTargetMaterials : public zvTargetMaterials {
  ZV_TYPE(zvRandomTargetMaterials, zvTargetMaterials);

 public:
  List<Ref<Material>> materialOptions;
  bool overrideRandom = true;

  void SetMaterials() override;
};

}  // namespace game
