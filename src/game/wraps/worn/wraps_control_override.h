#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// What a worn item of one style, such as "jet" or "balloon", acts on.
struct zvWRAPSControlOverrideSetting {
  ZV_STRUCT(zvWRAPSControlOverrideSetting);

  std::string name;
  Ref<RigidBody> bodyOverride;
  Ref<SceneObject> transformOverride;
  List<Ref<SceneObject>> fixingOverrides;
};

/// On an avatar controller: lets worn items push and steer something other than the avatar, such as its vehicle.
class zvWRAPSControlOverride : public Component {
  ZV_TYPE(zvWRAPSControlOverride, Component);

 public:
  List<zvWRAPSControlOverrideSetting> settings;  ///< The first of a name counts.
  OrderedMap<std::string, zvWRAPSControlOverrideSetting> settingsByName;
  Ref<RigidBody> overrideForceBody;
  float forceMultiplier = 5;
  bool inited = false;

  /// Builds `settingsByName`, once.
  void Init();
  /// `style` itself, or "default" when there is no such setting.
  std::string ValidateSetting(std::string_view style);
  Ref<RigidBody> GetControlBody(std::string_view style) { return SettingFor(style).bodyOverride; }
  Ref<SceneObject> GetControlTransform(std::string_view style) { return SettingFor(style).transformOverride; }
  List<Ref<SceneObject>> GetFixings(std::string_view style) { return SettingFor(style).fixingOverrides; }

  void ApplyForce(const Vec3& force, ForceMode mode);
  /// With `useTime` it pushes for `seconds`, whatever the mode; otherwise once.
  void StartAddingForce(const Vec3& force, float seconds, bool useTime, ForceMode mode);

 private:
  zvWRAPSControlOverrideSetting SettingFor(std::string_view style);
};

}  // namespace game
