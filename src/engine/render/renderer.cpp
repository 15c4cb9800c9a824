/*
 * Holds a renderer's material slots, keeps it on the stage while it is enabled, and turns meshes
 * into draw items. Replacing a material, whether by a shared one or by a copy made for this
 * renderer, raises the look version. Drawing resolves every submesh through MaterialToDraw, which
 * bridges short lists and empty slots.
 */
#include "engine/render/renderer.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh.h"
#include "engine/render/own_copy.h"
#include "engine/render/stage.h"
#include "engine/render/view.h"

namespace engine {

ZV_DESCRIBE(Renderer, "") { ZV_FIELDS(_materials, castShadows, receiveShadows, sortingOrder); }

void Renderer::Created() {
  for (const Ref<Material>& material : _materials) {
    // Locking takes a share in the ownership, so the material lives at least as long as this
    // renderer. One that no shared_ptr owns locks to null and is not kept.
    if (auto held = material ? material->weak_from_this().lock() : nullptr) _keptMaterials.push_back(std::move(held));
  }
}

void Renderer::Enabled() { Stage::Get().Add(*this); }

void Renderer::Disabled() { Stage::Get().Remove(*this); }

void Renderer::SetSharedMaterials(List<Ref<Material>> materials) {
  _materials = std::move(materials);
  LookChanged();
}

void Renderer::SetSharedMaterial(const Ref<Material>& material, int slot) {
  if (slot >= _materials.Count()) _materials.Resize(slot + 1);
  // Setting the same material again leaves the look version alone.
  if (_materials[slot] == material) return;
  _materials[slot] = material;
  LookChanged();
}

Ref<Material> Renderer::OwnMaterial(int slot) {
  const Ref<Material> present = SharedMaterial(slot) ? SharedMaterial(slot) : DefaultMaterial();
  // On a second call the slot already holds a copy from the first, which is returned instead of
  // being copied again.
  if (_madeMaterials.Contains(present)) return present;
  // The owning pointer goes into _keptMaterials; the reference is made from the raw pointer.
  const Ref<Material> copy = _keptMaterials.emplace_back(MakeOwnCopy(*present)).get();
  _madeMaterials.Add(copy);
  SetSharedMaterial(copy, slot);
  return copy;
}

List<Ref<Material>> Renderer::OwnMaterials() {
  for (int slot = 0; slot < _materials.Count(); ++slot) OwnMaterial(slot);
  return _materials;
}

bool Renderer::IsVisible() const {
  if (!IsLive()) return false;
  // A live overlay counts as visible without any camera being asked.
  return IsOverlay() || std::ranges::any_of(Stage::Get().cameras,
                                            [&](const Ref<Camera>& camera) { return View(*camera).Sees(*this); });
}

const Material* Renderer::MaterialToDraw(int slot) const {
  // With two materials, slot 5 reads slot 1. With none the index becomes -1, which SharedMaterial
  // answers with null, so the default is drawn.
  const Material* material = SharedMaterial(std::min(slot, _materials.Count() - 1)).Get();
  return material ? material : DefaultMaterial().Get();
}

void Renderer::CollectMesh(const Mesh& mesh, const Mat4& matrix, Color tint, DrawItems& items) const {
  for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
    // The loop's own number goes into the item, so skipping an empty submesh does not shift the
    // materials of those after it.
    if (mesh.GetSubmesh(submesh).indexCount == 0) continue;
    items.push_back(
        {.mesh = &mesh, .submesh = submesh, .material = MaterialToDraw(submesh), .matrix = matrix, .tint = tint});
  }
}

bool Renderer::IsAtLevelDrawnBy(const Camera& camera) const { return !_lodGroup || _lodGroup->Draws(*this, camera); }

}  // namespace engine
