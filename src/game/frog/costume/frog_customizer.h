#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// The sizes of one frog's head and body, as shares of the model's own.
struct FrogScales {
  ZV_STRUCT(FrogScales);
  float headScale = 1;
  float bodyScale = 1;
};

/// Puts a frog's skin, body mesh and sizes on its body model.
class zvFrogCustomizer : public Component {
  ZV_TYPE(zvFrogCustomizer, Component);

 public:
  Ref<zvFrogPlayer> frogPlayer;  ///< Found above the customizer when not authored.
  List<Ref<Mesh>> meshes;        ///< The first one becomes the body's mesh.
  Ref<SkinnedMeshRenderer> frogRenderer;
  Ref<SkinnedMeshRenderer> avatarRenderer;  ///< Wears the same material as the body.
  LayerMask Avatar;
  LayerMask pixelLayer;
  Ref<SceneObject> head;
  Ref<SceneObject> body;
  bool inited = false;

  /// Once: the frog's own material, the first mesh and the frog's sizes.
  void Init();
  /// A missing material leaves the one shown.
  void SetUniqueMaterial(const Ref<Material>& material);
  void SetDefaultMaterial();

 protected:
  void Started() override { Init(); }

 private:
  void ShowMaterial(const Ref<Material>& material);
};

}  // namespace game
