#pragma once

#include "game/npc/creatures/agent_animator.h"
#include "game/npc/creatures/snowball.h"
#include "game/prelude.h"

namespace game::zvNavigation {

/// Bounces a crowd snowman's parts twice a second as it walks, and drops them
/// as loose snow when it dies. It sits on the agent's root, so that the parts
/// that it drops outlive the agent.
class zvSnowmanAnimator : public zvAgentAnimator {
  ZV_TYPE(zvSnowmanAnimator, zvAgentAnimator);

 public:
  static constexpr float kDegreesASecond = 720;  ///< Of the bounce: two bounces a second.
  static constexpr float kPartMass = 10;         ///< kg of a dropped part without a `zvSnowLimb`.
  static constexpr float kCollapseVolume = 0.5f;

  Ref<SceneObject> feet;
  Ref<SceneObject> splat;      ///< Made where it collapses and where each loose part falls.
  float rSin = 0;              ///< Degrees of the bounce.
  float lastTimeStamp = 0;     ///< Game seconds.
  float bounceHeight = 0.25f;  ///< Metres; 0.2-0.4 once it has an agent.
  List<zvBouncer> bouncers;
  List<Ref<SceneObject>> bodyParts;
  Ref<AudioClip> collapseSoundClip;
  Ref<zvPlayClipProxy> playClipProxy;  ///< Of its object, looked up once.
  bool notifyGinger = false;           ///< Sends "NotifyGinger" to each loose part.

  void SetAgent(const Ref<NavigationAgent>& meshAgent) override;
  void GotNewTarget(const Vec3& /*position*/) override {}
  void ArriveAtLocation() override {}
  void UpdateAnimation() override;
  void Collapse() override;
  void ActivateBody(const Ref<SceneObject>& part);

 protected:
  void Created() override;

 private:
  Random _chance;
  bool _lookedForProxy = false;
};

}  // namespace game::zvNavigation
