#pragma once

#include "game/body/limb.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/wraps/creature_type.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class zvAvatarPhysiology;
class zvCharacterRig;
class zvInteractionFocusEntry;
class zvObject;
class zvObjectFocusEntry;
class zvPhysiologyAsset;
class zvScanResult;
struct zvExplosionImpact;

/// The working part of a physiology piece: what the body function does.
class zvPhysiologicalProcess : public Component {
  ZV_TYPE(zvPhysiologicalProcess, Component);

 public:
  bool inited = false;

  /// The piece on this object.
  Ref<zvPhysiologyAsset> asset();
  /// That of the wearer of the piece.
  Ref<zvAvatarPhysiology> physiology();
  zvCreatureType creatureType();
  virtual Ref<zvObject> obj();
  virtual Ref<SceneObject> ballisticImpactParent();

  void Init();
  virtual void AssignToRig(const Ref<zvCharacterRig>& /*rig*/) { ActivateProcess(); }
  virtual void TriggerProcess() {}
  virtual void ActivateProcess() {}

 private:
  Ref<zvAvatarPhysiology> _physiology;
  Ref<zvPhysiologyAsset> _asset;
  Ref<zvObject> _obj;
};

/// The eyes, which look for things to do.
class zvVision : public zvPhysiologicalProcess {
  ZV_TYPE(zvVision, zvPhysiologicalProcess);

 public:
  float scanRadius = 3;

  Vec3 lookPosition() const { return Owner()->Position(); }
  Vec3 lookDirection() const { return Owner()->Forward(); }
  List<std::shared_ptr<zvInteractionFocusEntry>> ScanInteractions() const;
  List<std::shared_ptr<zvObjectFocusEntry>> ScanObjects() const;

  /// Measures every entry from the eyes, then puts those in view first and the nearest in front before the rest.
  template <class Entry>
  void ResolveOrder(List<std::shared_ptr<Entry>>& entries) const {
    for (const auto& entry : entries) entry->UpdatePositionalData(lookPosition(), lookDirection());
    if (entries.Count() < 2) return;
    // Both ways, so that two entries that each claim to go first keep their order.
    entries.Sort([](const auto& x, const auto& y) { return CompareTo(*x, *y) < 0 && CompareTo(*y, *x) > 0; });
  }

  static int CompareTo(const zvScanResult& x, const zvScanResult& y);
};

/// Farts.
class zvAnus : public zvPhysiologicalProcess {
  ZV_TYPE(zvAnus, zvPhysiologicalProcess);

 public:
  std::string managerId = "bodyImpact";
  std::string emitterId = "fart";

  void TriggerProcess() override { Fart(); }
  void Fart();
};

/// Marks a mouth; the jaws on the same piece do the work.
class zvMouth : public zvPhysiologicalProcess {
  ZV_TYPE(zvMouth, zvPhysiologicalProcess);
};

/// A trail behind a fast avatar.
class zvContrail : public zvPhysiologicalProcess {
  ZV_TYPE(zvContrail, zvPhysiologicalProcess);

 public:
  static constexpr float kSecondsPerSpeed = 0.04f;
  static constexpr float kShortestTrail = 1;
  static constexpr float kLongestTrail = 2.5f;

  Ref<SceneObject> trailPrefab;
  Ref<TrailRenderer> trail;
  bool hasTrails = false;
  float minVelocity = 20;
  bool useTrail = false;

  float relativeVelocity() const { return _relativeVelocity; }
  void SetRelativeVelocity(float speed);
  void ActivateContrail();
  void DeactivateContrail();

 private:
  void StartTrail();
  void StopTrail();

  float _relativeVelocity = 0;
};

/// A part of a body that takes bullets and blasts.
class zvFleshImpact : public zvPhysiologicalProcess, public zvIBallistics {
  ZV_TYPE(zvFleshImpact, zvPhysiologicalProcess);

 public:
  static constexpr float kPushRadius = 0.4f;

  float damageMultiplier = 1;
  zvPhysiologyDamageTier damageTier = zvPhysiologyDamageTier::BODY;

  /// Those on this object, listed once.
  const List<Ref<Collider>>& colliders();

  void AssignToRig(const Ref<zvCharacterRig>& rig) override;
  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  virtual void ExplosiveImpact(const zvExplosionImpact& /*impact*/) {}
  std::string GetImpactName() override;
  virtual void ApplyForceAtPosition(const Vec3& worldPosition, const Vec3& impactForce, ForceMode mode);
  Ref<SceneObject> ballisticImpactParent() override { return zvPhysiologicalProcess::ballisticImpactParent(); }
  Ref<zvObject> obj() override { return zvPhysiologicalProcess::obj(); }

 private:
  std::optional<List<Ref<Collider>>> _colliders;
};

/// Snow, which neither bleeds nor is pushed.
class zvSnowImpact : public zvFleshImpact {
  ZV_TYPE(zvSnowImpact, zvFleshImpact);

 public:
  std::string GetImpactName() override { return "snow"; }
  void ApplyForceAtPosition(const Vec3& worldPosition, const Vec3& impactForce, ForceMode mode) override;
};

}  // namespace game
