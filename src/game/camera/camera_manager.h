#pragma once

#include "engine/render/atmosphere.h"
#include "game/camera/camera_component.h"
#include "game/prelude.h"

namespace game {

class zvCameraDisplay;
class zvCameraGrip;
class zvCameraRenderProfile;
class zvPlayer;

/// A named template from which displays are made.
struct zvCameraEntry {
  ZV_STRUCT(zvCameraEntry);

  std::string cameraType = "standard";
  Ref<SceneObject> source;  ///< Holds a `zvCameraDisplay` somewhere.
};

/// The fog that a scene normally has.
struct zvFogSettings {
  ZV_STRUCT(zvFogSettings);

  bool useFog = false;
  FogMode fogMode = FogMode::Linear;
  float fogStartDistance = 40;
  float fogEndDistance = 1000;
  float fogDensity = 0.05f;

  /// Makes this the fog that holds.
  void ResetSettings() const;
};

/// Decides which cameras are seen and where on the screen, and tells the rest of the game where they are.
///
/// A full-screen override beats everything; then come the players' cameras, an arena camera, and last a spectator.
class zvCameraManager : public Component {
  ZV_TYPE(zvCameraManager, Component);

 public:
  using Cameras = List<Ref<zvCameraComponent>>;

  List<zvCameraEntry> cameraResourceEntries;
  Ref<SceneObject> defaultCameraLocation;  ///< Where displays are made; the manager's own place when empty.
  Ref<zvCameraRenderProfile> defaultProfile;
  zvFogSettings origionalFogSettings;
  float gravityScale = 1;

  bool camerasEnabled = true;                                 ///< Cleared behind the loading screen.
  zvCameraType dominantCameraType = zvCameraType::SPECTATOR;  ///< The kind that won the last rebuild.

  /// Found in the scenes, or made. Never empty.
  static Ref<zvCameraManager> Instance();
  /// The manager that was last asked for, if it still exists.
  static Ref<zvCameraManager> CheckInstance();

  // The registry. A change shows when the frame is drawn.

  static void AddCameraComponent(const Ref<zvCameraComponent>& component);
  static void RemoveCameraComponent(const Ref<zvCameraComponent>& component);
  static void RemoveCameraComponentById(int id);
  static void SetDirty() { Instance()->_camListDirty = true; }
  static void SetCameraManagerEnabled(bool enabled) { Instance()->camerasEnabled = enabled; }

  // These see only the cameras that are active and rendering, in the order in which they registered.

  /// Also those that have come since the order was last resolved: a camera that takes over in the middle of a frame
  /// renders from the frame's late pass on, and a sound played or a distance asked for meanwhile must not find none.
  static Cameras GetActiveCameraComponents();
  static int ActivePlayerCameraCount();
  static Ref<zvCameraComponent> GetPrimaryCamera();
  /// One of the player's own cameras, or one that all players share. Spectators do not count.
  static Ref<zvCameraComponent> GetCameraComponentToPlayer(const Ref<zvPlayer>& player);
  /// The camera that the player looks through, whichever it is.
  static Ref<zvCameraComponent> GetAvailableCameraComponentToPlayer(const Ref<zvPlayer>& player);

  // Measured from those cameras' activation transforms; infinity or false when there is none.

  /// The squared distance.
  static float GetNearestCameraDistanceSqrt(const Vec3& position);
  static float GetNearestCameraDistance(const Vec3& position);
  /// The squared distance, leaving height out.
  static float GetBirdsEyeCameraDistanceSqrt(const Vec3& position);
  static bool IsCameraInRange(const Vec3& position, float range);

  /// The first that is registered, rendering or not.
  static Ref<zvCameraComponent> GetArenaCameraComponent();
  static bool IsUsingMovieCamera() { return Instance()->_useFullOverrideCamera; }
  static Ref<SceneObject> GetMovieCameraTransform();
  /// Whose view an engine camera shows; empty when it is nobody's.
  static Ref<zvPlayer> GetPlayerFromCamera(const Ref<Camera>& camera);
  /// Counts the active overrides and then the spectators, from 0.
  static Ref<zvCameraComponent> CameraByLayerId(int index);
  static bool CameraHasActiveId(int index) { return static_cast<bool>(CameraByLayerId(index)); }
  // No camera is shared between views.
  static Ref<Camera> GetSharedCamera() { return nullptr; }
  static Vec3 GetSharedCameraLocation() { return kZero; }

  static Ref<zvCameraRenderProfile> GetDefaultProfile() { return Instance()->defaultProfile; }
  static Ref<zvCameraRenderProfile> GetProfileAtLocation(const Vec3& /*position*/) { return GetDefaultProfile(); }
  /// The template of that name, or else "standard".
  static Ref<SceneObject> GetCameraPrefab(std::string_view name);

  /// The white picture that is seen while there is no camera at all.
  Ref<Camera> defaultBackground();
  /// The pool of displays; the first serves the first place on the screen.
  const List<Ref<zvCameraDisplay>>& cameraDisplays() const { return _cameraDisplays; }

  void SwitchSpectator();
  /// Restores the scene's fog after a change of quality.
  void UpdateFogSettings();

 protected:
  void Started() override;
  void Frame() override;
  void LateFrame() override;

 private:
  using Grips = List<Ref<zvCameraGrip>>;

  template <class Test>
  static Ref<zvCameraComponent> FirstRendering(Test test);
  static float NearestSquared(const Vec3& position, const Vec3& axes);

  void ResolveCameraOrder();
  void UpdateCameraLists();
  void FileCameras();
  /// Answers false for a player's camera that has nobody to show anything to.
  bool FileCamera(const Ref<zvCameraComponent>& camera);
  void ShowWinners();
  void ShowAlone(const Ref<zvCameraComponent>& camera, zvCameraType kind);
  void ShowPlayers();

  void SetCameraTo(const Grips& grips);
  void SetCameraToVs(const Grips& grips);
  void BindDisplays(const Grips& grips, std::span<const Rect> viewports);

  void CheckDefaultCamera(int requiredCams);
  void LoadCameraPrefabs();
  void ChooseCameraTemplate();
  bool MakeDisplay();
  /// Rendering, or active and waiting for the order to be resolved.
  bool IsLooking(const Ref<zvCameraComponent>& camera) const;

  OrderedMap<int, Ref<zvCameraComponent>> _activeCameraComponents;
  List<int> _awaitingOrder;  ///< The ids of those added since the order was last resolved.
  Cameras _spectators;
  Cameras _overrides;
  Cameras _arenas;
  OrderedMap<Ref<zvPlayer>, Cameras> _playerCameras;
  int _selectedSpectator = 0;
  bool _camListDirty = true;
  bool _useFullOverrideCamera = false;
  bool _useHorizontalDivide = false;

  OrderedMap<std::string, Ref<SceneObject>> _cameraPrefabsByName;
  std::string _cameraTypeString = "standard";
  List<Ref<zvCameraDisplay>> _cameraDisplays;
  bool _hasDisplayPool = false;
  Ref<Camera> _defaultBackground;
  std::string _lastFogQuality = "non";
};

}  // namespace game
