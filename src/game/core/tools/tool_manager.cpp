/*
 * Finds tools by asset id and makes them in the world. GenerateFileByAssetList fills the index
 * from the catalogues, and the static methods read it through the instance, so they find nothing
 * before it has run. With no manager they give null or an empty list.
 */
#include "game/core/tools/tool_manager.h"

#include "game/core/objects/object.h"
#include "game/core/scan.h"

namespace game {

ZV_DESCRIBE(zvToolManager, "zvTools") { ZV_FIELDS(toolsLibraryEntries); }

Ref<zvToolFile> zvToolManager::GetFileByAssetId(std::string_view assetId) {
  const auto manager = Instance();
  return manager ? manager->_fileByAssetId.Find(assetId) : nullptr;
}

List<Ref<zvToolFile>> zvToolManager::GetAllToolFiles() {
  const auto manager = Instance();
  return manager ? manager->_fileByAssetId.All() : List<Ref<zvToolFile>>{};
}

Ref<SceneObject> zvToolManager::InstantiateById(std::string_view assetId, const Vec3& position, const Quat& rotation) {
  const Ref<zvToolFile> file = GetFileByAssetId(assetId);
  // An unknown id, an absent manager and a file without a prefab all give null, which callers must
  // expect.
  if (!file || !file->filePrefab) return nullptr;

  const Ref<SceneObject> tool = Instantiate(file->filePrefab, position, rotation);
  // Initialised here so that the caller receives an object that has already been through
  // ForceInit.
  if (const auto object = zvScan::ScanUpwardForType<zvObject>(tool)) object->ForceInit();
  return tool;
}

void zvToolManager::GenerateFileByAssetList() {
  LogInfo("attempt to instantiate the instance");
  for (const zvToolLibraryEntry& entry : toolsLibraryEntries) {
    if (!entry.library) continue;
    for (const Ref<zvToolFile>& file : entry.library->Files()) _fileByAssetId.Add(file);
  }
}

}  // namespace game
