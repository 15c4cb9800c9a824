#pragma once

#include "game/prelude.h"

namespace game {

class zvFAPSFile;

/// Makes the items of the spawnable catalogues.
// TODO(props): only declared. Its template is managers/items.
class zvFAPSManager : public Component {
  ZV_TYPE(zvFAPSManager, Component);

 public:
  static bool IsFound() { return static_cast<bool>(FindInScenes<zvFAPSManager>()); }
  static std::shared_ptr<zvFAPSFile> GetFileByAssetId(std::string_view /*assetId*/) { return nullptr; }
  // TODO(props): make the item of that id.
  static Ref<SceneObject> InstantiateById(std::string_view /*assetId*/, const Vec3& /*position*/,
                                          const Quat& /*rotation*/) {
    return nullptr;
  }
};

}  // namespace game
