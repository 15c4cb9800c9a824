#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "game/prelude.h"
#include "game/wraps/worn/expression_controllers.h"

namespace game {

struct zvMEMOLocationEvent;

/// Keeps a record of its wearer's knocks in the red of its meshes' vertex colours, from 0 to 1. They never heal.
class zvDamageableSkin : public zvWRAPSListener {
  ZV_TYPE(zvDamageableSkin, zvWRAPSListener);

 public:
  List<Ref<SkinnedMeshRenderer>> skins;
  float maxColorDamage = 0.1f;  ///< The strength of impact that does full damage.
  bool isScattered = false;     ///< The first late frame has run.

  /// Adds a few dents by chance.
  void ScatterHoles();

 protected:
  void LateFrame() override {
    if (!std::exchange(isScattered, true)) PrepareMeshForColor();
  }
  void AddMEMOListeners(zvMEMOSystem& memos) override;

 private:
  void BodyImpactEvent(const zvMEMOLocationEvent& e);
  void ExplosiveBodyImpact(const zvMEMOLocationEvent& e);
  void PrepareMeshForColor();
  void ProcessImpact(const Vec3& point, const Vec3& velocity, float radius);
  void Mark(SkinnedMeshRenderer& skin, const Vec3& point, float strength, float radius) const;

  bool _isPrepared = false;
};

}  // namespace game
