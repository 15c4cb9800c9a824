#pragma once

#include "game/prelude.h"

namespace game {

/// A material and the texture that it takes on a phone.
struct zvMaterialEntry {
  ZV_STRUCT(zvMaterialEntry);

  Ref<Material> mat;
  Ref<Texture> iosTexture;
};

/// Gives materials their lighter textures when the scene starts.
class zvPlatformMaterials : public Component {
  ZV_TYPE(zvPlatformMaterials, Component);

 public:
  List<zvMaterialEntry> pMaterials;

 protected:
  void Started() override;
};

}  // namespace game
