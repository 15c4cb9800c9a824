#pragma once

#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/object/component.h"
#include "engine/render/draw_item.h"
#include "engine/render/material.h"

namespace engine {

class LODGroup;

/// The base of all that is seen. To put triangles on the screen, derive from this and give bounds and draw items.
///
/// A class that overrides `Created`, `Enabled` or `Disabled` calls this one's too.
class Renderer : public Component {
  ZV_TYPE(Renderer, Component);

 public:
  bool castShadows = true;
  bool receiveShadows = true;
  int sortingOrder = 0;  ///< Among transparent things, higher is drawn later.
  bool hosted = false;   ///< Cameras pass it over, because another renderer calls its `Collect`.

  // One material for each submesh. A shared one is the asset itself, so writing to it changes all its users.

  const List<Ref<Material>>& SharedMaterials() const { return _materials; }
  void SetSharedMaterials(List<Ref<Material>> materials);
  /// Empty for a slot that does not exist.
  Ref<Material> SharedMaterial(int slot = 0) const { return _materials.HasIndex(slot) ? _materials[slot] : nullptr; }
  /// Adds slots as needed.
  void SetSharedMaterial(const Ref<Material>& material, int slot = 0);
  /// The slot's material after making it a copy that belongs to this renderer, if it was not one yet.
  Ref<Material> OwnMaterial(int slot = 0);
  List<Ref<Material>> OwnMaterials();
  /// Never null: slots that are lacking repeat the last, and an empty one has the default.
  const Material* MaterialToDraw(int slot = 0) const;

  /// Whether it is enabled and within the view of an enabled camera.
  bool IsVisible() const;

  /// A box in the world around all that it draws.
  virtual Bounds WorldBounds() const = 0;
  /// Adds what it draws. Asked only when a picture is really made, after culling and the callbacks, and perhaps
  /// several times for one view. It must not change the scene.
  virtual void Collect(const DrawView& view, DrawItems& items) = 0;
  /// Lets it keep to some cameras, beyond what their masks and ranges say.
  virtual bool IsDrawnBy(const Camera& /*camera*/) const { return true; }
  /// Whether the level of detail that `camera` draws holds it; true when it belongs to no `LODGroup`.
  bool IsAtLevelDrawnBy(const Camera& camera) const;
  /// The group whose levels list it, if any.
  Ref<LODGroup> Group() const { return _lodGroup; }
  /// An overlay is drawn by no camera, but over the whole screen after all of them.
  virtual bool IsOverlay() const { return false; }

  /// Changes when the mesh, a material or the tint is replaced.
  uint32_t LookVersion() const { return _lookVersion; }
  void FieldsChanged() override { LookChanged(); }

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;

  /// What stands in for a missing material.
  virtual Ref<Material> DefaultMaterial() const { return Material::Plain(); }
  /// Adds an item for each submesh.
  void CollectMesh(const Mesh& mesh, const Mat4& matrix, Color tint, DrawItems& items) const;
  void LookChanged() { ++_lookVersion; }

 private:
  friend class Stage;
  friend class LODGroup;

  List<Ref<Material>> _materials;
  List<Ref<Material>> _madeMaterials;
  std::vector<std::shared_ptr<Material>>
      _keptMaterials;  ///< Those, and those made by the renderer that this is a copy of.
  int _place = -1;     ///< Among the stage's renderers.
  Ref<LODGroup> _lodGroup;
  uint32_t _lookVersion = 0;
};

}  // namespace engine
