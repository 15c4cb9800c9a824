#pragma once

#include "game/prelude.h"

namespace engine {
class NavigationAgent;
}  // namespace engine

namespace game {

class zvPlayClipProxy;

/// What a crowd agent tells the animation of its body. This base keeps the agent and does nothing else.
class zvAgentAnimator : public Component {
  ZV_TYPE(zvAgentAnimator, Component);

 public:
  Ref<NavigationAgent> agent;

  // The slots, in order.
  virtual void SetAgent(const Ref<NavigationAgent>& meshAgent) { agent = meshAgent; }
  virtual void GotNewTarget(const Vec3& /*position*/) {}
  virtual void ArriveAtLocation() {}
  virtual void UpdateAnimation() {}
  virtual void Collapse() {}
};

/// A crowd pig's: it squeals as it collapses.
class zvPigAnimator : public zvAgentAnimator {
  ZV_TYPE(zvPigAnimator, zvAgentAnimator);

 public:
  static constexpr float kCollapseVolume = 0.5f;

  Ref<AudioClip> collapseSoundClip;
  Ref<zvPlayClipProxy> playClipProxy;  ///< Of its object, looked up once.

  void Collapse() override;

 private:
  Random _chance;
  bool _lookedUp = false;
};

}  // namespace game
