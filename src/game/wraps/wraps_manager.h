#pragma once

#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvRigLibrary;
class zvWRAPSCostumeLibrary;
class zvWRAPSDefinition;
class zvWRAPSDirectory;
class zvWRAPSFile;
class zvWRAPSLibrary;

/// What there is for one kind of creature.
struct zvCreatureDefinition {
  ZV_STRUCT(zvCreatureDefinition);

  zvCreatureType type = zvCreatureType::FROG;
  Ref<zvWRAPSDirectory> directory;
  Ref<SceneObject> creatureSystem;  ///< The template of its avatars.
};

/// Finds the templates, rigs and wearable things of every kind of creature. Without it, every look-up finds nothing.
class zvWRAPSManager : public Component {
  ZV_TYPE(zvWRAPSManager, Component);

 public:
  LayerMask defaultWalkableLayers;
  List<zvCreatureDefinition> WRAPSDefinitions;
  // Built once from the definitions; the first of a type wins.
  OrderedMap<zvCreatureType, Ref<zvWRAPSDirectory>> directoryByType;
  OrderedMap<zvCreatureType, Ref<SceneObject>> creatureSystemsByType;
  Ref<zvWRAPSDefinition> WRAPSSpaceImmunity;  ///< What lets its wearer do without air.
  Ref<zvWRAPSDefinition> WRAPSEasyMode;
  Ref<zvWRAPSDefinition> WRAPSFireProof;

  static Ref<zvWRAPSManager> instance();
  static bool IsFound() { return static_cast<bool>(instance()); }
  void Init();

  static Ref<SceneObject> GetCreatureSystem(zvCreatureType type);
  static Ref<zvRigLibrary> GetRigLibrary(zvCreatureType type);
  static Ref<zvWRAPSCostumeLibrary> GetCostumeLibrary(zvCreatureType type);

  /// From the first library that holds exactly that id.
  static Ref<zvWRAPSFile> GetFileByAssetId(zvCreatureType type, std::string_view assetId);
  /// Unlike the look-up by asset id, a miss yields the first file of the last library.
  static Ref<zvWRAPSFile> GetFileByNameId(zvCreatureType type, std::string_view id);
  static List<Ref<zvWRAPSFile>> GetAllWRAPSFiles(zvCreatureType type);
  static List<Ref<zvWRAPSFile>> GetDefaultFiles(zvCreatureType type) { return GetAllWRAPSFiles(type); }
  static List<Ref<zvWRAPSFile>> GetDefinitionsFiles(zvCreatureType type, const Ref<zvWRAPSDefinition>& definition);

  static LayerMask DefaultWalkableLayers();
  static bool IsSpaceImmune(std::string_view assetId) { return IsListed(&Self::WRAPSSpaceImmunity, assetId); }
  static bool IsEasymode(std::string_view assetId) { return IsListed(&Self::WRAPSEasyMode, assetId); }
  static bool IsFireProof(std::string_view assetId) { return IsListed(&Self::WRAPSFireProof, assetId); }

 private:
  void CreateDirectory();
  static Ref<zvWRAPSDirectory> DirectoryOf(zvCreatureType type);
  static bool IsListed(Ref<zvWRAPSDefinition> Self::*list, std::string_view assetId);

  bool _inited = false;
};

}  // namespace game
