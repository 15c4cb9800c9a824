#pragma once

#include "game/core/style_manager.h"
#include "game/environment/effects/emitter_material.h"
#include "game/environment/effects/emitter_ref.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

/// A family of effects, each asked for by its id. An unknown effect is silently left out.
class zvEmitterManager : public zvStyleManager<zvEmitterManager> {
  ZV_TYPE(zvEmitterManager, zvStyleManager<zvEmitterManager>);

 public:
  using MaterialPtr = std::shared_ptr<zvEmitterMaterial>;

  List<MaterialPtr> emitterMaterials;  ///< The first is the fallback for any surface.

  static void Emit(std::string_view managerId, std::string_view materialId, const Vec3& position, const Vec3& normal,
                   const Emission& emission = {});
  // The normal is the up of the rotation or of the object.
  static void Emit(std::string_view managerId, std::string_view materialId, const Vec3& position, const Quat& rotation,
                   const Emission& emission = {});
  static void Emit(std::string_view managerId, std::string_view materialId, const Ref<SceneObject>& at,
                   const Emission& emission = {});
  /// Emits a creature's step on the kind of ground that `collider` is.
  static void Emit(std::string_view managerId, const Ref<Collider>& collider, const Vec3& position,
                   const Quat& rotation, float intensity = 1, zvCreatureType creatureType = zvCreatureType::FROG);

  static void AddEmitterManager(const Ref<zvEmitterManager>& manager) { AddManager(manager); }
  static void CheckForManagers();
  /// Empty in a scene without a surface manager.
  static Ref<zvEmitterManager> GetEmitterManagerById(std::string_view managerId);
  static bool ManagerHasMaterial(std::string_view managerId, std::string_view materialId) {
    return FindMaterial(managerId, materialId) != nullptr;
  }
  static MaterialPtr GetEmitterMaterial(const zvEmitterRef& effect) {
    return FindMaterial(effect.manager, effect.material);
  }
  static Ref<zvPaintTrailRenderer> GetPaintTrailRenderer(const zvEmitterRef& effect);

  MaterialPtr GetEmitterMaterialbyId(std::string_view materialId) const;
  MaterialPtr GetEmitterMaterial(zvSurfaceType surfaceType) const { return FindForSurface(surfaceType, ""); }
  MaterialPtr GetEmitterMaterial(zvSurfaceType surfaceType, zvCreatureType creatureType) const;

 protected:
  void Enabled() override { AddEmitterManager(this); }

 private:
  static MaterialPtr FindMaterial(std::string_view managerId, std::string_view materialId);
  MaterialPtr FindForSurface(zvSurfaceType surfaceType, std::string_view partOfId) const;
};

}  // namespace game
