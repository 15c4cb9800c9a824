#pragma once

#include "game/prelude.h"
#include "game/props/faps/faps_file.h"

namespace game {

/// Holds the catalogue of spawnable items, finds an item by its asset id and places copies of it.
class zvFAPSManager : public Component {
  ZV_TYPE(zvFAPSManager, Component);

 public:
  static constexpr std::string_view kNoLabel = "Category Label...";

  Ref<Material> _defaultDiskMaterial;
  Ref<Material> _categoryDiskMaterial;
  List<zvFAPSLibraryEntry> FAPSLibraryEntries;  ///< In the order in which they are shown.
  std::optional<OrderedMap<std::string, Ref<zvFAPSFile>>> fileByAssetId;
  bool inited = false;

  /// Empty, after a log line, when the scene has none.
  static Ref<zvFAPSManager> instance();
  static bool IsFound() { return static_cast<bool>(instance()); }
  static Ref<zvFAPSFile> GetFileByAssetId(std::string_view assetId);
  /// A copy of the item, at once registered in the world; the caller fills in its spawn record.
  static Ref<SceneObject> InstantiateById(std::string_view assetId, const Vec3& position, const Quat& rotation);
  static List<Ref<zvFAPSFile>> GetAllFAPSFiles();
  static List<zvFAPSLibraryEntry> GetFAPSLibraryEntries();
  /// That of the last category of that label.
  static std::string GetDisplayLabel(std::string_view label);
  static std::string defaultAssetId();
  static Ref<Material> defaultDiskMaterial();
  static Ref<Material> categoryDiskMaterial();

  void GenerateFileByAssetList();

 protected:
  void Destroyed() override;

 private:
  std::string _defaultAssetId;
};

}  // namespace game
