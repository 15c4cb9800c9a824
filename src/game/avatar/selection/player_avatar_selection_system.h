#pragma once

#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/core/scenes/post_load_behaviour.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvPlayer;
class zvSelectAvatarCameraController;
class zvViewableAvatarPlinth;

/// One player browsing the plinths.
class zvSelectionPlayer : public Record {
  ZV_TYPE(zvSelectionPlayer, Record);

 public:
  bool inGame = false;
  Ref<zvPlayer> player;
  Ref<zvSelectAvatarCameraController> playerCamera;
  int selectedEntry = -1;  ///< The plinth it looks at; -1 for none.

  zvStopWatch& selectionTime() { return *_selectionTime; }
  zvStopWatch& lastLeft() { return *_lastLeft; }
  zvStopWatch& lastRight() { return *_lastRight; }
  bool selecting() const { return _selecting; }
  /// Stopping also lets go of the plinth.
  void SetSelecting(bool selecting);

 private:
  zvLazyStopWatch _selectionTime;
  zvLazyStopWatch _lastLeft;
  zvLazyStopWatch _lastRight;
  bool _selecting = false;
};

/// Gives each player without an avatar one: picked at a row of plinths, or else the next free one of the world.
class zvPlayerAvatarSelectionSystem : public zvPostLoadBehaviour {
  ZV_TYPE(zvPlayerAvatarSelectionSystem, zvPostLoadBehaviour);

 public:
  List<Ref<zvSelectAvatarCameraController>> spareCameras;  ///< Handed back after a pick, and used again first.
  List<Ref<zvViewableAvatarPlinth>> plinths;
  OrderedMap<int, Ref<zvViewableAvatarPlinth>> plinthById;
  Ref<zvSelectAvatarCameraController> cameraPrefab;
  OrderedMap<Ref<zvPlayer>, std::shared_ptr<zvSelectionPlayer>> selectionPlayersByPlayer;
  bool ready = false;
  List<zvAvatarPlinthDefinition> plinthDefinitions;
  int currentPlinth = 0;
  Ref<SceneObject> endPiece;      ///< Stays beside the last plinth.
  Vec3 plinthDisplace{-1, 0, 0};  ///< Which way the row grows.
  float totalDisplace = 0;
  bool avatarsGenerated = false;

  bool useCharacterSelection() const { return _useCharacterSelection; }

  void CheckReady();
  bool PlayersLoaded();
  void CreatePlinths();
  virtual void GenerateAvatarDisplays();
  Ref<zvViewableAvatarPlinth> GetNextViewablePlinth() const;
  Ref<zvViewableAvatarPlinth> GetViewData(int view) const;
  void AddNewSelectionPlayer(const Ref<zvPlayer>& player);
  /// The pick of the plinth that the player is looking at.
  void PlayerSelectRequest(const Ref<zvPlayer>& player);
  /// Without the plinths: gives each player without an avatar the next free one.
  virtual void CheckForSpawnPlayer();
  /// Sets a frog off on its own feet and behind the player's camera, from its home when `fromHome`; other creatures
  /// start limp.
  static void StartPlaying(const Ref<zvAvatar>& avatar, const Ref<zvPlayer>& player, bool fromHome);

 protected:
  void Initialize() override;
  void LateFrame() override;
  void Frame() override;
  void PhysicsStep() override;

 private:
  /// Picks the plinth that the record looks at; on success the player stops browsing.
  bool TryPick(zvSelectionPlayer& selection);
  void Browse(zvSelectionPlayer& selection);

  bool _useCharacterSelection = true;
};

/// Spawns one display avatar, once the managers are there.
class zvCharacterSelectionCreation : public Component {
  ZV_TYPE(zvCharacterSelectionCreation, Component);

 public:
  Ref<SceneObject> avatarPrefab;
  bool isLoading = true;

  Ref<SceneObject> spawnTransform();
  virtual void GenerateAvatarDisplay();

 protected:
  void LateFrame() override;

 private:
  Ref<SceneObject> _spawnTransform;
};

}  // namespace game
