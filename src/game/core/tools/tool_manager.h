#pragma once

#include "game/core/file_register.h"
#include "game/core/singleton.h"
#include "game/core/tools/tool_library.h"
#include "game/prelude.h"

namespace game {

/// Makes tools by their asset ids. In a scene without one, no tool is known.
class zvToolManager : public zvSingleton<zvToolManager> {
  ZV_TYPE(zvToolManager, zvSingleton<zvToolManager>);

 public:
  List<zvToolLibraryEntry> toolsLibraryEntries;

  static Ref<zvToolFile> GetFileByAssetId(std::string_view assetId);
  static List<Ref<zvToolFile>> GetAllToolFiles();
  /// The new tool, with its world object initialised and active. Empty for an unknown asset id.
  static Ref<SceneObject> InstantiateById(std::string_view assetId, const Vec3& position, const Quat& rotation);

 protected:
  void Init() override { GenerateFileByAssetList(); }

 private:
  void GenerateFileByAssetList();

  zvFileRegister<zvToolFile> _fileByAssetId;
};

}  // namespace game
