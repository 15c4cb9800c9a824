#pragma once

#include "game/core/scenes/post_load_behaviour.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarController;
class zvPlayer;

/// A fast-travel destination: a spot in this world, or the entry of another.
struct zvSpawnLocationData {
  ZV_STRUCT(zvSpawnLocationData);

  std::string destination;  ///< A saved location id, or a world id.
  std::string description;
  Ref<Sprite> displaySprite;
  std::string scene;  ///< For a world's entry, the scene to load.
};

/// A cubicle or pad that players may travel to once someone has left through it.
class zvSpawnPoint : public Component {
  ZV_TYPE(zvSpawnPoint, Component);

 public:
  zvSpawnLocationData locationData;

  Ref<zvAvatarController> avatarController();
  bool hasAvatarController() { return static_cast<bool>(avatarController()); }
  bool isAvailable();
  void TakePlayer(const Ref<zvPlayer>& player);
  void PlayerExit(const Ref<zvAvatar>& avatar);

 protected:
  void Started() override;

 private:
  Ref<zvAvatarController> _avatarController;
};

/// The destinations of the phone's travel page, and the journey to one.
class zvSpawnPointManager : public zvDynamicSingleton<zvSpawnPointManager> {
  ZV_TYPE(zvSpawnPointManager, zvDynamicSingleton<zvSpawnPointManager>);

 public:
  List<zvSpawnLocationData> sceneSpawnPoints;  ///< One entry per world.
  std::optional<OrderedMap<std::string, zvSpawnLocationData>> locationDataByScene;
  bool hasSpawnpoints = false;

  /// The current world, the spots already visited here, and the other worlds already visited.
  static List<zvSpawnLocationData> savedLocations();
  /// False when the player could not be sent there.
  static bool ActivateSpawnPoint(const Ref<zvPlayer>& player, const std::string& destination) {
    return Instance()->_ActivateSpawnPoint(player, destination);
  }
  static zvSpawnLocationData defaultLocationData();

  void ScanForSpawnPoints();
  static void ScanForSpawnPoints(List<Ref<zvSpawnPoint>>& found, bool includeInactive);
  List<zvSpawnLocationData> _GetSavedSpawnLocations();
  bool _ActivateSpawnPoint(const Ref<zvPlayer>& player, const std::string& destination);
  Ref<zvSpawnPoint> _FindSpawnPoint(std::string_view destination) const;
  List<Ref<zvSpawnPoint>> _GetSpawnPoints() const { return _spawnPoints; }

 protected:
  void Init() override;

 private:
  void BuildTable();

  List<Ref<zvSpawnPoint>> _spawnPoints;
};

/// Opens the world entries of the manager beside it from a new install: once the world has loaded, each is saved as
/// available in it, but for the entry of this very scene, which the page lists first when it is the current world.
class zvOpenDestinations : public zvPostLoadBehaviour {
  ZV_TYPE(zvOpenDestinations, zvPostLoadBehaviour);

 protected:
  void Initialize() override;
};

}  // namespace game
