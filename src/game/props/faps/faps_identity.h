#pragma once

#include "game/core/library.h"
#include "game/prelude.h"
#include "game/props/faps/faps_file.h"

namespace game {

class zvBot;
class zvFAPSGizmo;
class zvFAPSSpawnInfo;

/// The volume in which an item is placed.
struct zvGizmoParams {
  ZV_STRUCT(zvGizmoParams);

  zvGizmoShape gizmoShape = zvGizmoShape::CIRCLE;
  float radius = 1;
  float width = 1;
  float depth = 1;
  float height = 1;
  Vec3 vOffset{0};     ///< Of the spawn point, in the placement frame.
  int resolution = 5;  ///< Boxes of a circular volume.
  bool useHalfStep = false;
};

/// Says which spawnable item an object is, and how it is placed.
class zvFAPSIdentity : public zvLibraryIdentity {
  ZV_TYPE(zvFAPSIdentity, zvLibraryIdentity);

 public:
  zvGizmoParams gizmoParams;
  bool drawGizmo = true;
  bool requireFloor = false;  ///< Only on static floor, and not in water.

  /// The record on its own object; none is added.
  Ref<zvFAPSSpawnInfo> spawnInfo();
  std::string sourceIdentity();
  void SetSourceIdentity(std::string_view source);
  int spawnId();

 private:
  std::optional<Ref<zvFAPSSpawnInfo>> _spawnInfo;
};

/// On every placed copy: who placed it, and what it spawned in turn.
class zvFAPSSpawnInfo : public Component {
  ZV_TYPE(zvFAPSSpawnInfo, Component);

 public:
  static constexpr int kMostAncestors = 13;

  std::string source = "default";  ///< "desk", "mini_Terminal" or "portable_device".
  std::optional<List<Ref<SceneObject>>> children;
  std::optional<List<Ref<zvBot>>> childBots;
  Ref<zvFAPSGizmo> FAPSGizmo;  ///< Where it was placed, and where its bots come back.

  /// Given on first reading, from 0 on, and never again while the program runs.
  int spawnId();
  bool isChildSpawn() const { return static_cast<bool>(_parentSpawnInfo); }
  Ref<zvFAPSSpawnInfo> parentSpawnInfo() const { return _parentSpawnInfo; }
  void SetParentSpawnInfo(const Ref<zvFAPSSpawnInfo>& parent) { _parentSpawnInfo = parent; }
  void AddSpawnedChild(const Ref<SceneObject>& child);
  void AddSpawnedBot(const Ref<zvBot>& bot);
  /// No bot that it spawned is dead.
  bool IsValid();
  /// Removes the item that placed it all, with everything recorded under it.
  void RemoveItem();

  static Ref<zvFAPSSpawnInfo> ScanFromBot(const Ref<zvBot>& bot);
  static Ref<zvFAPSSpawnInfo> ScanUpwardFromCollider(const Ref<Collider>& collider);

 private:
  static inline Static<int> s_spawns{-1};

  int _spawnId = -1;
  Ref<zvFAPSSpawnInfo> _parentSpawnInfo;
};

}  // namespace game
