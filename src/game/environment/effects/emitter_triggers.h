#pragma once

#include "game/body/pose/auto_animation_component.h"
#include "game/prelude.h"
#include "game/save/collectables/collectable_component.h"

namespace game {

/// Emits an effect where a collectable is collected.
class zvCollectableEmitterOnCollect : public zvCollectableComponent {
  ZV_TYPE(zvCollectableEmitterOnCollect, zvCollectableComponent);

 public:
  std::string managerId = "smash";
  std::string emitterId = "bulb";

  void OnCollectObject() override;
};

/// The base of what emits an effect at one of some places, by chance, on an animation's tick.
class zvTickingEmitter : public zvAutoAnimationComponent {
  ZV_TYPE(zvTickingEmitter, zvAutoAnimationComponent);

 public:
  std::string managerId;
  std::string emitterId;
  List<Ref<SceneObject>> locations;

 protected:
  void EmitSomewhere() const;
};

/// Emits while a camera is near.
class zvAutoEmitter : public zvTickingEmitter {
  ZV_TYPE(zvAutoEmitter, zvTickingEmitter);

 public:
  float viewRange = 40;

  void UpdateAnimation(const zvAutoAnimationData& data) override;
};

/// Gives itself away to a camera that stands still, neither too near nor too far.
class zvAutoRevealEmitter : public zvTickingEmitter {
  ZV_TYPE(zvAutoRevealEmitter, zvTickingEmitter);

 public:
  float maxViewRange = 40;
  float minViewRange = 10;

  void UpdateAnimation(const zvAutoAnimationData& data) override;

 private:
  float _lastCameraSqrt = -1;  ///< The squared distance at the last tick.
};

/// Emits at each body that enters or leaves its trigger.
class zvEmitterTrigger : public Component {
  ZV_TYPE(zvEmitterTrigger, Component);

 public:
  std::string emitterManagerId;
  std::string emitterId;

  void DeployEmitter(const Ref<RigidBody>& body) const;
  int nextTriggerId() { return ++_triggerId; }

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
  void TriggerEnded(const Ref<Collider>& other) override { TriggerBegan(other); }

 private:
  int _triggerId = -1;
};

}  // namespace game
