#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace engine {
class Rectangle;
}  // namespace engine

namespace game {

/// Which renderers of a preview take which material of a list.
struct zvUIMaterialDef {
  ZV_STRUCT(zvUIMaterialDef);

  int matId = 0;  ///< Index into the list of materials.
  List<Ref<Renderer>> renderers;
};

/// The small 3D preview of an item in a picker's cell: it is sized, turned and painted by its cell.
class zvItemUIDisplay : public Component {
  ZV_TYPE(zvItemUIDisplay, Component);

 public:
  Ref<SceneObject> pTransform;  ///< The preview's pivot; found from the renderer when empty.
  Ref<Rectangle> rTransform;    ///< Sized and turned instead, with `useRectTransform`.
  bool useRectTransform = false;
  bool hasOrigionalScale = false;     ///< The first size has been taken, for either path.
  Vec3 origionalScale{0};             ///< Local scale of `pTransform` when first sized.
  Vec2 origionalRectScale{0};         ///< Size delta of `rTransform` when first sized.
  List<Ref<Renderer>> xtraRenderers;  ///< Take the same material as the item's renderer.
  bool multipleMaterials = false;     ///< Map a list of materials by `defRenderers`.
  List<zvUIMaterialDef> defRenderers;

  /// A multiple of the first size.
  virtual void SetScale(float value);
  /// Degrees about the local up axis, keeping the other two angles.
  void SetYaw(float degrees);
  /// The first renderer on its object or below it, kept once found.
  Ref<Renderer> itemRenderer();
  void SetMaterial(const Ref<Material>& material);
  void SetMaterial(const List<Ref<Material>>& materials);

 private:
  Ref<Renderer> _renderer;
};

/// The preview of a spawnable item.
class zvFAPSUIDisplay : public zvItemUIDisplay {
  ZV_TYPE(zvFAPSUIDisplay, zvItemUIDisplay);
};

}  // namespace game
