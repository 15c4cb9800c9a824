#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace engine {
class InputDevice;
}

namespace game {

class zvAvatar;
class zvPlayer;
class zvPlayerActions;
class zvPlayerSpawnPosition;
class zvPlayerSpawnSet;
class zvRespawnLocation;

/// The registry of the players' slots, and the place where people join. Every scene holds one.
///
/// Without one, the static operations do nothing and answer as if nobody were playing.
class zvPlayerManagement : public Component {
  ZV_TYPE(zvPlayerManagement, Component);

 public:
  Ref<SceneObject> playerPrefab;  ///< Carries a `zvPlayer`.
  int playerLimit = 2;            ///< While multi-player is on.
  bool canSpawnPlayers = true;
  bool isPersistent = false;  ///< It keeps its slots across scene loads.
  bool doPurge = false;       ///< It drops all slots on its first frame.

  int maxPlayers = 2;  ///< `playerLimit`, or 1 while multi-player is off.
  bool disableMouse = false;
  bool mouseVisible = true;
  List<Ref<zvPlayer>> players;  ///< In the order of their joining.

  std::shared_ptr<zvPlayerActions> keyboardListener;   ///< Watched for joins.
  std::shared_ptr<zvPlayerActions> joystickListener;   ///< The same; it follows whichever pad is active.
  std::shared_ptr<zvPlayerActions> universalListener;  ///< Pads, touch and keys at once, for menus and a lone player.

  /// Empty, after a warning, when the scenes hold none.
  static Ref<zvPlayerManagement> Instance();
  /// Whether `Instance` has found one; this does not search.
  static bool IsFound() { return static_cast<bool>(CachedManager<zvPlayerManagement>()); }

  // How many may play.

  bool allowMulti() const { return _allowMulti; }
  void SetAllowMulti(bool allow);
  static void SetAllowSpltscreen(bool allow);
  static bool GetAllowSplitscreen();
  static int GetMaxPlayers();
  static bool GetSupportsAvatar();

  // Making and removing slots.

  /// Empty when as many as may play already have an avatar.
  Ref<zvPlayer> CreatePlayer(const Ref<InputDevice>& device);
  /// A slot on the universal listener; empty when the slots are all taken.
  Ref<zvPlayer> CreateUniversalPlayer();
  /// The player of screens that belong to nobody. It is not among the slots, and never gets an avatar.
  static Ref<zvPlayer> GetUniversalPlayer();
  static void CreateTouchControlPlayer();
  /// Does nothing while multi-player is on.
  static void CreateKeyboardPlayer();
  /// Rebuilds a slot from its `GetGUID`; empty when that device is missing or taken.
  static Ref<zvPlayer> CreatePlayerFromGUID(std::string_view guid);
  void LoadSavedPlayers();
  void PurgePlayers();

  // Who uses what. The universal listener counts as using every device.

  Ref<zvPlayer> FindPlayerUsingJoystick(const Ref<InputDevice>& device) const;
  Ref<zvPlayer> FindPlayerUsingKeyboard() const;
  bool ThereIsNoPlayerUsingJoystick(const Ref<InputDevice>& device) const { return !FindPlayerUsingJoystick(device); }
  bool ThereIsNoPlayerUsingKeyboard() const { return !FindPlayerUsingKeyboard(); }
  static bool HasTouchPlayer();
  static Ref<zvPlayer> GetTouchPlayer();
  static bool IsUniversalPlayer(const Ref<zvPlayer>& player);
  static bool IsControllerPlayer(const Ref<zvPlayer>& player);
  /// The slot that joined by the keys, which plays with the keyboard and mouse alone.
  static bool IsKeyboardPlayer(const Ref<zvPlayer>& player);
  static bool IsScreenInteractionPlayer(const Ref<zvPlayer>& /*player*/) { return true; }

  // Slots and their avatars, in the order of joining.

  static List<Ref<zvPlayer>> GetPlayers();
  /// Those who are waiting to be given an avatar.
  static List<Ref<zvPlayer>> GetPlayersNoAvatar();
  /// Whether there is any slot, with an avatar or without.
  static bool HasActivePlayers() { return !GetPlayers().IsEmpty(); }
  /// Leaves out avatars in the after-life.
  static int GetActivePlayerCount();
  static List<Ref<zvAvatar>> GetActivePlayers();
  static bool HasPlayersPlaying();
  static void UpdateWasPlaying();
  /// Empty while that player has no avatar.
  static Ref<zvPlayer> GetPlayerById(int playerNum);
  static Ref<zvAvatar> GetAvatarById(int playerNum);
  static bool IsAvatarDead(int playerNum);
  static List<Ref<zvAvatar>> GetPlayersInRange(const Vec3& point, float range);
  static bool PlayersInRange(const Vec3& point, float range) { return !GetPlayersInRange(point, range).IsEmpty(); }
  static Ref<zvAvatar> GetClosestPlayer(const Vec3& point);

  // The pointer. The interface enables the mouse while a menu needs it.

  static void DisableMouse();
  static void EnableMouse();
  void ShowCursor() { mouseVisible = true; }
  void HideCursor() { mouseVisible = false; }
  void HandleMouseVisibility();

  // Where players start and come back.

  /// That player starts there from now on, whatever set is asked for.
  static void SetPlayerNextSpawnPosition(int playerNum, const Ref<zvPlayerSpawnPosition>& position);
  /// An unknown set falls back to the default one. May be empty.
  static Ref<zvPlayerSpawnPosition> GetPlayerSpawnPosition(int playerNum, std::string_view setName);
  static void SetSpawnLocationString(std::string_view setName);
  /// Goes back to the default set.
  static void CollectSpawnLocationString();
  /// The set that the world's loader asks for, which is not `spawnLocationString`.
  static std::string GetSpawnLocationString();
  static void AddRespawnLocation(const Ref<zvRespawnLocation>& location);
  /// The first that was registered, wherever `point` is.
  static Ref<zvRespawnLocation> GetNearestRespawnLocation(const Vec3& point);

  std::string spawnLocationString = "default";  ///< The spawn set in use.
  std::string defaultSpawnString = "default";

 protected:
  void Started() override;
  void PhysicsStep() override;
  void LateFrame() override;
  void Disabled() override;

 private:
  void Init();
  void MakeListeners();
  void ReadMultiPlayerSetting();
  void OnDeviceDetached(const Ref<InputDevice>& device);

  void CheckForNewPlayers();
  static bool JoinButtonWasPressedOnListener(const std::shared_ptr<zvPlayerActions>& listener);
  /// Answers whether it made a slot.
  bool JoinWithPad(const Ref<InputDevice>& device);
  void JoinWithKeyboard();
  bool HasRoom() const { return players.Count() < maxPlayers; }
  Ref<zvPlayer> AddSlot();
  void GiveUniversalControls(const Ref<zvPlayer>& player);

  void GatherSpawnLocations();

  Ref<zvPlayer> _universalPlayer;
  Ref<zvPlayer> _keyboardPlayer;
  int _nextPlayer = 1;
  bool _allowMulti = false;
  bool _inited = false;
  bool _hasCheckedSavedPlayers = false;

  OrderedMap<std::string, Ref<zvPlayerSpawnSet>> _playerSpawnLocations;
  OrderedMap<int, Ref<zvPlayerSpawnPosition>> _lastPlayerSpawnPositions;
  List<Ref<zvRespawnLocation>> _respawnLocations;
};

/// The player management under the name that newer scenes use.
class zvPlayerManagementV2 : public zvPlayerManagement {
  ZV_TYPE(zvPlayerManagementV2, zvPlayerManagement);
};

}  // namespace game
