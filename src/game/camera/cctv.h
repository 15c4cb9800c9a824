#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace engine {
class RenderTexture;
}

namespace game {

class zvObjectVisibility;

/// A camera that watches a spot for the screens that show it. It never draws by itself, only when a screen asks.
class zvCCTVCamera : public Component {
  ZV_TYPE(zvCCTVCamera, Component);

 public:
  Ref<Camera> cam;                  ///< The one on this object when empty.
  float maxRenderInterval = 0.05f;  ///< Seconds between two pictures at the most.
  float lastRenderTime = 0;
  std::string cctvGroup = "cctv";
  bool allowCCTV = true;  ///< Joins its group when it starts.

  /// Draws into its own target, unless it drew within the interval.
  void Render();
  /// Draws into `texture`; at once when that is a new target.
  void RenderToTexture(const Ref<RenderTexture>& texture);

 protected:
  void Started() override;
};

/// The cameras of one name, in the order in which they joined.
struct zvCCTVGroup {
  List<Ref<zvCCTVCamera>> cameras;

  void AddCCTVCamera(const Ref<zvCCTVCamera>& camera) { cameras.Add(camera); }
  /// Empty for an empty group.
  Ref<zvCCTVCamera> GetRandomCamera() const;
  /// The one at `id`, counted round the group; empty for an empty group.
  Ref<zvCCTVCamera> GetNextCamera(int id) const;
  /// `id`, or 0 past the end.
  int Clip(int id) const { return id < cameras.Count() ? id : 0; }
};

/// Keeps the groups of closed-circuit cameras by name.
class zvCCTVManager : public zvDynamicSingleton<zvCCTVManager> {
  ZV_TYPE(zvCCTVManager, zvDynamicSingleton<zvCCTVManager>);

 public:
  static Ref<zvCCTVManager> GetInstance() { return Instance(); }
  static void AddCCTVToGroup(const std::string& groupName, const Ref<zvCCTVCamera>& camera);
  /// The named group, else the group "cctv", else empty.
  static std::shared_ptr<zvCCTVGroup> GetGroupByName(const std::string& name);

  OrderedMap<std::string, std::shared_ptr<zvCCTVGroup>> groups;
};

/// A screen that shows what a closed-circuit camera sees, while somebody near looks at it, and static otherwise. It
/// can go round the cameras of a group, with a moment of static between two.
class zvCCTVDisplay : public Component {
  ZV_TYPE(zvCCTVDisplay, Component);

 public:
  static constexpr float kWarmUp = 3;  ///< Seconds after it is made before it shows anything.

  bool useMultiDisplay = false;  ///< It is several screens, each with its own tracker.
  List<Ref<zvObjectVisibility>> objectVisibilities;
  Ref<zvObjectVisibility> oVisibility;  ///< The tracker of a single screen: found or added.
  Ref<zvCCTVCamera> cctvCamera;         ///< The camera shown.
  Ref<RenderTexture> rTexture;          ///< Where the camera draws; its own target when empty.
  bool renderCCTVGroup = false;         ///< Goes round a group rather than showing one camera.
  std::string cctvGroupName = "cctv";
  float switchInterval = 5;  ///< Seconds on each camera.
  int cctvCameraId = 0;
  bool useRandomSelection = false;
  float switchTime = 0;
  bool hasSelected = false;
  float staticPause = 1;  ///< Seconds of static between two cameras.
  float pauseTime = 0;
  bool showStatic = false;
  Ref<Material> staticMaterial;
  Ref<Material> displayMaterial;  ///< The screen's own when empty.
  bool allowCCTV = true;          ///< Cleared when it starts: the screens show static.
  float startTime = 0;

  /// Puts the material on its screen or screens.
  void SetMaterial(const Ref<Material>& material);
  bool NeedsDrawing();

 protected:
  void Created() override;
  void Started() override;
  void LateFrame() override;

 private:
  Ref<zvObjectVisibility> SingleScreen();
  void RenderCamera(const Ref<zvCCTVCamera>& camera);
  void RenderGroup();
};

}  // namespace game
