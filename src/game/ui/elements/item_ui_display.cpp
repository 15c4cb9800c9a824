#include "game/ui/elements/item_ui_display.h"

#include "engine/canvas/rectangle.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

ZV_DESCRIBE(zvUIMaterialDef, "zvCamera.ui") { ZV_FIELDS(matId, renderers); }
ZV_DESCRIBE(zvItemUIDisplay, "zvCamera.ui") {
  ZV_FIELDS(pTransform, rTransform, useRectTransform, hasOrigionalScale, origionalScale, origionalRectScale,
            xtraRenderers, multipleMaterials, defRenderers);
}
ZV_DESCRIBE(zvFAPSUIDisplay, "zvFAPS") {}

void zvItemUIDisplay::SetScale(float value) {
  if (useRectTransform && rTransform) {
    if (!std::exchange(hasOrigionalScale, true)) origionalRectScale = rTransform->SizeDelta();
    rTransform->SetSizeDelta(origionalRectScale * value);
    return;
  }
  if (!pTransform) return;
  if (!std::exchange(hasOrigionalScale, true)) origionalScale = pTransform->LocalScale();
  pTransform->SetLocalScale(origionalScale * value);
}

void zvItemUIDisplay::SetYaw(float degrees) {
  const Ref<SceneObject> turned = useRectTransform ? (rTransform ? rTransform->Owner() : nullptr) : pTransform;
  if (!turned) return;
  const Vec3 euler = turned->LocalEuler();
  turned->SetLocalEuler({euler.x, degrees, euler.z});
}

Ref<Renderer> zvItemUIDisplay::itemRenderer() {
  if (!_renderer) _renderer = Owner()->GetInChildren<Renderer>(Inactive::Include);
  return _renderer;
}

void zvItemUIDisplay::SetMaterial(const Ref<Material>& material) {
  if (const Ref<Renderer> main = itemRenderer()) main->SetSharedMaterial(material);
  for (const Ref<Renderer>& extra : xtraRenderers) {
    if (extra) extra->SetSharedMaterial(material);
  }
}

void zvItemUIDisplay::SetMaterial(const List<Ref<Material>>& materials) {
  if (!multipleMaterials) {
    if (const Ref<Renderer> main = itemRenderer()) main->SetSharedMaterials(materials);
    for (const Ref<Renderer>& extra : xtraRenderers) {
      if (extra) extra->SetSharedMaterials(materials);
    }
    return;
  }
  if (materials.IsEmpty()) return;
  if (const Ref<Renderer> main = itemRenderer()) main->SetSharedMaterial(materials[0]);
  for (const zvUIMaterialDef& def : defRenderers) {
    if (!materials.HasIndex(def.matId)) continue;
    for (const Ref<Renderer>& renderer : def.renderers) {
      if (renderer) renderer->SetSharedMaterial(materials[def.matId]);
    }
  }
}

}  // namespace game
