#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvFAPSGizmo;
class zvFAPSSpawnInfo;
class zvSwitch;
class zvSwitchParticle;

/// The base of the devices that place one catalogue item.
class zvFAPSItemDisplay : public Component {
  ZV_TYPE(zvFAPSItemDisplay, Component);

 public:
  List<std::string> requiredItems;  ///< Not read.
  std::string item;                 ///< Asset id of the item placed; emptied when the catalogue has none.
  int currentTabIndex = -1;         ///< Not read.

  /// Offered to scene events: paints the device's disk and takes the item's volume again.
  virtual void UpdateMaterial(const Ref<Material>& /*material*/) {}

 protected:
  /// Gives the item's volume to the gizmo, or empties `item` when the catalogue has none.
  void UpdateGizmo(const Ref<zvFAPSGizmo>& gizmo);
  /// Places a copy at the gizmo unless the volume is taken or `maxSpawn` copies stand (no limit below 0).
  void SpawnAt(const Ref<zvFAPSGizmo>& gizmo, std::string_view source, List<Ref<zvFAPSSpawnInfo>>& spawned,
               int32_t& total, int32_t maxSpawn);
};

/// A fixed device bound to one item: its switch places a copy at its gizmo, up to a limit that follows the
/// population density, and its lamps show whether it can place now.
class zvFAPSMiniTerminal : public zvFAPSItemDisplay {
  ZV_TYPE(zvFAPSMiniTerminal, zvFAPSItemDisplay);

 public:
  Ref<Renderer> diskRenderer;
  Ref<zvSwitch> controllerSwitch;
  bool gizmoVisible = true;
  Ref<zvFAPSGizmo> FAPSGizmo;
  int32_t maxSpawn = 5;  ///< Live copies at once; scaled by the density when set up.
  int32_t totalSpawned = 0;
  Ref<zvSwitchParticle> brokenParticle;  ///< On while it cannot place.
  Ref<Renderer> availableRenderer;
  Ref<Renderer> unavailableRenderer;
  bool terminalVisible = true;
  Ref<SceneObject> terminalParent;  ///< The body.
  std::string sourceIdentity = "mini_Terminal";
  bool inited = false;
  bool requestSpawn = false;  ///< Not read.
  List<Ref<zvFAPSSpawnInfo>> spawnedItems;

  /// `maxSpawn` for a density in percent, halves to the even neighbour.
  static int32_t ScaledLimit(float density, int32_t maxSpawn);

  void OnSpawnItem();
  void UpdateMaterial(const Ref<Material>& material) override;

 protected:
  void Frame() override;
  void Destroyed() override;

 private:
  void SetUp();
  void UpdateTerminal();
};

/// The device part of the portable spawner: places its item at its gizmo when asked, with no limit.
class zvFAPSPortableController : public zvFAPSItemDisplay {
  ZV_TYPE(zvFAPSPortableController, zvFAPSItemDisplay);

 public:
  static constexpr float kSpawnInterval = 0.3f;  ///< Seconds.

  std::string sourceIdentity = "portable_device";
  Ref<zvFAPSGizmo> FAPSGizmo;
  Ref<Renderer> availableRenderer;
  Ref<Renderer> unavailableRenderer;
  Ref<Renderer> diskRenderer;
  int32_t totalSpawned = 0;
  List<Ref<zvFAPSSpawnInfo>> spawnedItems;

  zvStopWatch& spawnTime() { return *_spawnTime; }
  const std::string& currentFAPSAssetId() const { return _currentFAPSAssetId; }

  void Init();
  void UpdatePortableUnit();
  void AttemptSpawn();
  void OnSpawnItem();
  void UpdateMaterial(const Ref<Material>& material) override;
  void CheckLocked();
  void SetTargetAsset(std::string_view assetId);

 private:
  zvLazyStopWatch _spawnTime;
  std::string _currentFAPSAssetId;
};

/// Keeps a picker's chosen item.
class zvFAPSTerminal : public Component {
  ZV_TYPE(zvFAPSTerminal, Component);

 public:
  List<std::string>& currentAssetDisplayList();
  /// The catalogue's default item until one is chosen.
  const std::string& selectedAssetId();
  void SetSelectedAssetId(std::string_view id) { _selectedAssetId = id; }
  Ref<SceneObject> currentFileAsset();
  List<std::string>& GetAssetDisplayList() { return currentAssetDisplayList(); }

 private:
  std::optional<List<std::string>> _currentAssetDisplayList;
  std::string _selectedAssetId;
  Ref<SceneObject> _currentFileAsset;
};

}  // namespace game
