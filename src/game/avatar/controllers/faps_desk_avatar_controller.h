#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvSpawnGizmo;
class zvZoneViewAvatarCameraController;

/// What a desk's player asks for besides leaving.
struct zvFAPSSeatedInput : zvSeatedInput {
  void Reset() override {
    spawnRequested = false;
    removeRequested = false;
    zvSeatedInput::Reset();
  }

  bool spawnRequested = false;
  bool removeRequested = false;
};

/// The seat at the desk where catalogue items are placed on the ground with a gizmo, and taken off again.
class zvFAPSDeskAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvFAPSDeskAvatarController, zvSeatedAvatarController);

 public:
  static constexpr float kSpawnInterval = 0.3f;  ///< Seconds between two placings.

  Ref<zvSpawnGizmo> gizmo;
  Ref<SceneObject> cameraPosition;      ///< Where the player's view is held.
  std::string sourceIdentity = "desk";  ///< Marks the items that this desk places.
  bool firstSpawn = false;
  Ref<zvZoneViewAvatarCameraController> zoneCamera;
  bool isViewing = false;

  zvStopWatch& spawnTime() { return *_spawnTime; }
  const std::string& currentFAPSAssetId() const { return _currentFAPSAssetId; }

  zvFAPSSeatedInput& input() override { return _input; }
  zvFAPSSeatedInput& FAPSInput() { return _input; }

  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override { OnProcessPhysics(avatar); }
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;

  void CheckLocked();
  void RequestSpawn();
  /// Told by the item picker which item comes next.
  void SetTargetAsset(std::string_view assetId);

 private:
  bool SpawnTooSoon() { return !firstSpawn && _spawnTime->Seconds() < kSpawnInterval; }

  zvLazyStopWatch _spawnTime;
  std::string _currentFAPSAssetId;
  zvFAPSSeatedInput _input;
};

}  // namespace game
