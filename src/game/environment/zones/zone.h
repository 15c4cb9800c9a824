#pragma once

#include "game/prelude.h"

namespace game {

/// One shape of a zone: a sphere or a box about a pivot, cut at the pivot's height, and perhaps turned inside out.
struct zvZoneDefinition {
  ZV_STRUCT(zvZoneDefinition);

  /// Also notes the three detected values. Never true without a pivot.
  bool IsValid(const Vec3& position);

  float radius = 250;
  bool checkDistance = true;
  bool checkAbove = true;  ///< Keeps only what is at or above the pivot.
  bool checkBelow = true;  ///< Keeps only what is below it. Ignored with `checkAbove`.
  bool checkBox = false;
  float w = 540;
  float h = 85;
  float d = 625;
  Ref<SceneObject> pTransform;  ///< The pivot.
  bool useWorldSpace = false;   ///< The box ignores the pivot's rotation and scale.
  bool exclusionZone = false;

  // What the last test found.
  bool detectedValidity = false;
  bool detectedInsideBox = false;
  float detectedSqrDistance = kInfinity;
};

/// A part of the world that is active while a camera is inside it.
class zvZone : public Component {
  ZV_TYPE(zvZone, Component);

 public:
  int priority = 0;  ///< Of several that hold a point, the highest counts.
  Event<Ref<zvZone>> OnActivateZone;
  Event<Ref<zvZone>> OnDeactivateZone;
  List<zvZoneDefinition> zones;
  List<Ref<zvZone>> childzones;  ///< Validated only while this one is active.
  bool requireAll = false;       ///< Every definition must hold, not just one.

  // Over the valid definitions, since the last validation began.
  bool detectedInsideBox = false;
  float detectedSqrDistance = kInfinity;

  bool isActive() const { return _active; }
  void SetIsActive(bool active);

  virtual void ActivateZone();
  /// Takes all the zones below it along.
  virtual void DeactivateZone();
  virtual void AddChildZone(const Ref<zvZone>& zone) { childzones.AddUnique(zone); }
  /// Makes the zone active exactly if it holds one of the activators, and goes on with its children if so.
  virtual void Validate(const List<Ref<SceneObject>>& activators);
  virtual bool IsValid(const Ref<SceneObject>& transform) { return transform && IsValid(transform->Position()); }
  virtual bool IsValid(const Vec3& position);

 private:
  bool _active = false;
};

/// A zone within a sector.
class zvArea : public zvZone {
  ZV_TYPE(zvArea, zvZone);
};

}  // namespace game
