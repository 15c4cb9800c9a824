#pragma once

#include "game/prelude.h"

namespace engine {
class MeshCollider;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class zvFrogPlayer;
class zvMovieCameraComponent;

/// Freezes a skinned mesh's pose, once at the start, into the shape of a mesh collider.
class zvAlligatorBakeMesh : public Component {
  ZV_TYPE(zvAlligatorBakeMesh, Component);

 public:
  Ref<SkinnedMeshRenderer> skinnedMesh;
  Ref<MeshCollider> meshCol;

 protected:
  void Started() override;
};

/// Fades sand off a material: its "_sandblend" goes from 1 to 0 in about 3.3 s, and then stays.
class zvAlligatorFadeSand : public Component {
  ZV_TYPE(zvAlligatorFadeSand, Component);

 public:
  static constexpr std::string_view kSandBlend = "_sandblend";
  static constexpr float kFadeRate = 0.3f;  ///< Of the blend, a second.

  Ref<Material> mat;
  float sandBlend = 1;  ///< -1 once the fade is over.

 protected:
  void Started() override;
  void Frame() override;
};

/// The giant sand alligator's trigger. A frog that walks in is watched; once it is more than 15 m off, the sand
/// storm rises, the mounds sink, the buried alligator turns into the giant one and the movie camera looks on. Once.
class zvAlligatorTrigger : public Component {
  ZV_TYPE(zvAlligatorTrigger, Component);

 public:
  static constexpr float kWakeDistance = 15;  ///< Metres from the trigger.
  static constexpr float kMoundStep = 0.15f;  ///< Metres each 0.05 s.
  static constexpr float kMoundDrop = 1.5f;   ///< Metres: it steps while the drop so far is below.

  Ref<zvMovieCameraComponent> overrideCamera;
  bool isActivated = false;
  Ref<SceneObject> sandAlligator;
  Ref<SceneObject> giantAlligator;
  Ref<SceneObject> sandStorm;
  Ref<SceneObject> mounds;
  Ref<AudioSource> wakeSound;
  bool isWatchingPlayer = false;
  Ref<zvFrogPlayer> watchingPlayer;

  void TriggerActivatedByPlayer(const Ref<zvFrogPlayer>& frog);

 protected:
  void Created() override;
  void Frame() override;
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  Routine Activate();
  Routine DropMounds();
};

}  // namespace game
