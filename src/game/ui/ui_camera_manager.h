#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/ui/player_menu_type.h"
#include "game/ui/ui_camera.h"

namespace game {

class zvPlayer;
class zvUICameraLayerData;

/// Owns the interface cameras: one for each player, and one for the screens that belong to nobody.
class zvUICameraManager : public zvDynamicSingleton<zvUICameraManager> {
  ZV_TYPE(zvUICameraManager, zvDynamicSingleton<zvUICameraManager>);

 public:
  zvPlayerMenuType defaultPlayerMenuType = zvPlayerMenuType::INGAME;
  Ref<zvUICameraLayerData> uiCameraLayerData;  ///< Without it no layer is found.
  std::string defaultNoPlayerUI = "Join";      ///< The layer shown when no player is left.
  float cameraDisplacementValue = 100;         ///< Metres between the cameras, along x.
  Ref<SceneObject> UICameraPrefab;             ///< Without it the cameras draw nothing.
  int totalPlayers = 4;

  static Ref<zvUICameraManager> GetInstance() { return Instance(); }

  // Both are made on the first request. Only an empty player has none.
  static Ref<zvUICamera> SystemUICamera();
  static Ref<zvUICamera> PlayerUICamera(const Ref<zvPlayer>& player);
  static void RemoveUICamera(const Ref<zvPlayer>& player);
  static void SetUpCameras(int players) { Instance()->totalPlayers = players; }
  /// Switches every camera off; their layers stay as they are.
  static void DeactivateAll();

  // What turns touches into hits on the world, for a player's view and for the arena's. Either may be empty.
  static Ref<zvUIInteractiveCamera> PlayerUIInteractiveCamera(const Ref<zvPlayer>& player);
  static Ref<zvUIInteractiveCamera> ArenaUIInteractiveCamera();

  /// Shows a layer on the system camera, for any device to work.
  static void OpenSystemScreen(std::string_view layerId);
  static void HideSystemScreen(std::string_view layerId);
  static void OpenDefaultNoPlayerScreen() { OpenSystemScreen(Instance()->defaultNoPlayerUI); }

  /// Whether this scene shows deaths at all.
  static bool ShowDeathLayer() { return Instance()->defaultPlayerMenuType != zvPlayerMenuType::CHARACTER_SELECT; }
  /// The template of a layer, or empty.
  static Ref<zvUICameraLayer> CreateUILayer(std::string_view layerId);

 protected:
  void LateFrame() override;

 private:
  Ref<zvUICamera> MakeUICamera();
  void PositionUICamera(const Ref<SceneObject>& object);
  bool IsPointerNeeded() const;

  Ref<zvUICamera> _systemUICamera;
  OrderedMap<Ref<zvPlayer>, Ref<zvUICamera>> _playerUICameras;
  int _positionedCameras = 0;
};

}  // namespace game
