#pragma once

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {
namespace zvDepreciated {

/// A vertex of the cover's ring, as it was before the iris moved it.
struct zvVertRef {
  ZV_STRUCT(zvVertRef);
  int id = 0;     ///< Index in the cover mesh.
  float rad = 0;  ///< Mesh units from the mesh's origin.
  Vec3 vert;      ///< Mesh space.
};

/// Closes the picture to a point, as an iris does, then leaves for another scene: a screen cover with a round hole,
/// drawn by its own camera over the view, whose ring is pulled into the middle.
class zvPinHoleTransition : public Component {
  ZV_TYPE(zvPinHoleTransition, Component);

 public:
  static constexpr float kRingRadius = 6;  ///< Mesh units: vertices nearer the origin than this move.

  Ref<Renderer> meshRenderer;    ///< Draws the cover; hidden until the transition starts.
  Ref<MeshRenderer> meshFilter;  ///< Holds the cover mesh, which becomes its own.
  std::string sceneOnComplete = "none";
  std::string currentDoorId = "hideout_A";  ///< Kept with the door; not read.
  bool isTeleport = false;                  ///< Closing does not change scene.
  Ref<Camera> targetCamera;                 ///< Draws the cover; enabled at the start.
  bool isActivated = false;
  List<zvVertRef> shrinkIds;
  float duration = 5;  ///< Seconds from the start to shut.

  void ActivateTransition();
  /// The end: unless a teleport, the mapped `sceneOnComplete` through the scene navigator.
  void ResultActivity();

  static float easeInBack(float start, float end, float value);
  static float easeOutBack(float start, float end, float value);
  static float easeOutBounce(float start, float end, float value);

 protected:
  /// An iris that would close on a scene this build lacks is a problem of the content: it would stay shut.
  void Loaded(Reader& reader) override;
  void Started() override;
  void Frame() override;
  void Disabled() override { isActivated = false; }

 private:
  Routine Transition();

  Ref<Mesh> _mesh;
  std::vector<Vec3> _displayVertices;
  float _deltaTime = 0;  ///< Seconds, of the last frame.
};

}  // namespace zvDepreciated

using zvDepreciated::zvPinHoleTransition;

}  // namespace game
