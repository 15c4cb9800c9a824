#pragma once

#include "game/prelude.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class zvObject;
class zvObjectLOD;

/// The base of what reacts to the level of detail of the world object beside it.
class zvLOD : public Component {
  ZV_TYPE(zvLOD, Component);

 public:
  Ref<zvObject> obj;

  /// Subscribes once and for good. Enabling the reactor does this.
  virtual void Init();

 protected:
  virtual void InitLOD();
  virtual void OnCull(const Ref<zvObjectLOD>& /*lod*/) {}
  virtual void OnUnCull(const Ref<zvObjectLOD>& /*lod*/) {}
  virtual void OnUpdateLODStatus(const Ref<zvObjectLOD>& lod);
  virtual void ProcessLODChange(int /*level*/) {}

  void Enabled() override { Init(); }

 private:
  bool _inited = false;
};

/// Moves its world object between the registry's active and culled lists.
class zvLODCull : public zvLOD {
  ZV_TYPE(zvLODCull, zvLOD);

 protected:
  void InitLOD() override;
  void OnCull(const Ref<zvObjectLOD>& lod) override;
  void OnUnCull(const Ref<zvObjectLOD>& lod) override;
};

/// Holds the body on its object still while it is culled.
class zvLODBody : public zvLOD {
  ZV_TYPE(zvLODBody, zvLOD);

 public:
  Ref<RigidBody> body();

 protected:
  void InitLOD() override;
  void OnCull(const Ref<zvObjectLOD>& lod) override;
  void ProcessLODChange(int level) override;

 private:
  Ref<RigidBody> _body;
};

}  // namespace game
