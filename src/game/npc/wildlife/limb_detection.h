#pragma once

#include "engine/physics/rigid_body.h"
#include "game/core/singleton.h"
#include "game/frog/player/frog_data.h"
#include "game/prelude.h"

namespace game {

/// Tells what a body belongs to, by the tag of the body's object: a player frog, an NPC frog, an animal, or which frog
/// owns it. Made on the first question in a scene, unless the scene holds one.
class zvLimbDetection : public zvDynamicSingleton<zvLimbDetection> {
  ZV_TYPE(zvLimbDetection, zvDynamicSingleton<zvLimbDetection>);

 public:
  /// The movement body or a ragdoll limb of a player frog.
  static bool IsPlayerBody(const Ref<RigidBody>& body) { return Instance()->_IsPlayerBody(body); }
  /// An NPC frog's body or a limb of its ragdoll.
  static bool IsNPCBody(const Ref<RigidBody>& body) { return Instance()->_IsNPCBody(body); }
  /// Pigeons and other small animals.
  static bool IsAnimal(const Ref<RigidBody>& body) { return Instance()->_IsAnimal(body); }
  /// What a predator may take: an animal, a player's body or an NPC's.
  static bool IsPrey(const Ref<RigidBody>& body) { return IsAnimal(body) || IsPlayerBody(body) || IsNPCBody(body); }
  static bool IsShark(const Ref<RigidBody>& /*body*/) { return false; }
  static bool IsAlligator(const Ref<RigidBody>& /*body*/) { return false; }
  /// The frog whose movement body, limb or bumper it is.
  static Ref<zvFrogData> GetFrogPlayer(const Ref<RigidBody>& body) { return Instance()->_GetFrogPlayer(body); }

  virtual bool _IsPlayerBody(const Ref<RigidBody>& body);
  virtual bool _IsNPCBody(const Ref<RigidBody>& body);
  virtual bool _IsAnimal(const Ref<RigidBody>& body);
  virtual Ref<zvFrogData> _GetFrogPlayer(const Ref<RigidBody>& body);

 protected:
  static bool HasTag(const Ref<RigidBody>& body, std::initializer_list<std::string_view> tags);
  /// The one lookup of a body's frog, which `zvBodyDetection` answers as well.
  static Ref<zvFrogData> FindFrog(const Ref<RigidBody>& body);
};

/// The same answers as `zvLimbDetection`, for scenes that place this one.
class zvBodyDetection : public zvLimbDetection {
  ZV_TYPE(zvBodyDetection, zvLimbDetection);

 public:
  Ref<zvFrogData> _GetFrogPlayer(const Ref<RigidBody>& body) override { return FindFrog(body); }
};

}  // namespace game
