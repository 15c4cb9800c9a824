#include "game/wraps/wraps_manager.h"

#include "game/core/singleton.h"
#include "game/wraps/wraps_definition.h"
#include "game/wraps/wraps_directory.h"
#include "game/wraps/wraps_file.h"

namespace game {

ZV_DESCRIBE(zvCreatureDefinition, "zvWRAPS") { ZV_FIELDS(type, directory, creatureSystem); }
ZV_DESCRIBE(zvWRAPSManager, "zvWRAPS") {
  ZV_FIELDS(defaultWalkableLayers, WRAPSDefinitions, WRAPSSpaceImmunity, WRAPSEasyMode, WRAPSFireProof);
}

Ref<zvWRAPSManager> zvWRAPSManager::instance() {
  const auto manager = FindManager<zvWRAPSManager>({});
  if (manager) {
    manager->Init();
  } else {
    LogError("WRAPS MANAGER REQUESTED BEFORE AVAILABLE");
  }
  return manager;
}

void zvWRAPSManager::Init() {
  if (std::exchange(_inited, true)) return;
  LogInfo("INIT WRAPSMAnager");
  CreateDirectory();
}

void zvWRAPSManager::CreateDirectory() {
  directoryByType = {};
  creatureSystemsByType = {};
  for (const zvCreatureDefinition& definition : WRAPSDefinitions) {
    creatureSystemsByType.TryAdd(definition.type, definition.creatureSystem);
    if (directoryByType.TryAdd(definition.type, definition.directory)) {
      LogInfo("zvCreatureDefinition added {}", EnumName(definition.type));
    } else {
      LogError("zvWRAPSManager:: Duplicate Directory ??");
    }
  }
}

Ref<zvWRAPSDirectory> zvWRAPSManager::DirectoryOf(zvCreatureType type) {
  const Ref<zvWRAPSManager> manager = instance();
  return manager ? manager->directoryByType.Get(type) : nullptr;
}

Ref<SceneObject> zvWRAPSManager::GetCreatureSystem(zvCreatureType type) {
  const Ref<zvWRAPSManager> manager = instance();
  const Ref<SceneObject> creature = manager ? manager->creatureSystemsByType.Get(type) : nullptr;
  if (!creature) LogError("creature Asset not found {}", EnumName(type));
  return creature;
}

Ref<zvRigLibrary> zvWRAPSManager::GetRigLibrary(zvCreatureType type) {
  const Ref<zvWRAPSDirectory> directory = DirectoryOf(type);
  return directory ? directory->rigLibrary : nullptr;
}

Ref<zvWRAPSCostumeLibrary> zvWRAPSManager::GetCostumeLibrary(zvCreatureType type) {
  const Ref<zvWRAPSDirectory> directory = DirectoryOf(type);
  return directory ? directory->costumeLibrary : nullptr;
}

Ref<zvWRAPSFile> zvWRAPSManager::GetFileByAssetId(zvCreatureType type, std::string_view assetId) {
  const Ref<zvWRAPSDirectory> directory = DirectoryOf(type);
  if (!directory) return nullptr;
  Ref<zvWRAPSFile> answer;
  for (const Ref<zvWRAPSLibrary>& library : directory->Libraries()) {
    answer = library->GetFileById(assetId);
    if (answer && answer->assetId == assetId) return answer;
  }
  LogInfo("file not found {}  {}  {}", EnumName(type), assetId, answer ? answer->assetId : "");
  return nullptr;
}

Ref<zvWRAPSFile> zvWRAPSManager::GetFileByNameId(zvCreatureType type, std::string_view id) {
  const Ref<zvWRAPSDirectory> directory = DirectoryOf(type);
  if (!directory) return nullptr;
  Ref<zvWRAPSFile> answer;
  for (const Ref<zvWRAPSLibrary>& library : directory->Libraries()) {
    answer = library->GetFileByName(id);
    if (answer && answer->id == id) break;
  }
  return answer;
}

List<Ref<zvWRAPSFile>> zvWRAPSManager::GetAllWRAPSFiles(zvCreatureType type) {
  List<Ref<zvWRAPSFile>> files;
  if (const Ref<zvWRAPSDirectory> directory = DirectoryOf(type)) {
    for (const Ref<zvWRAPSLibrary>& library : directory->Libraries()) files.AddAll(library->Files());
  }
  return files;
}

List<Ref<zvWRAPSFile>> zvWRAPSManager::GetDefinitionsFiles(zvCreatureType type,
                                                           const Ref<zvWRAPSDefinition>& definition) {
  List<Ref<zvWRAPSFile>> files;
  for (const std::string& assetId : definition->AllWRAPSIDs()) {
    if (const Ref<zvWRAPSFile> file = GetFileByAssetId(type, assetId)) files.Add(file);
  }
  return files;
}

LayerMask zvWRAPSManager::DefaultWalkableLayers() {
  return IsFound() ? instance()->defaultWalkableLayers : LayerMask();
}

bool zvWRAPSManager::IsListed(Ref<zvWRAPSDefinition> Self::*list, std::string_view assetId) {
  const Ref<zvWRAPSDefinition> definition = IsFound() ? (*instance()).*list : nullptr;
  return definition && definition->HasWRAPSItem(assetId);
}

}  // namespace game
