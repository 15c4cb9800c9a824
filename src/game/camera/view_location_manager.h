#pragma once

#include "game/prelude.h"

namespace game {

/// A camera shot of a menu page, known by the page's id.
struct zvViewLocation {
  ZV_STRUCT(zvViewLocation);
  std::string id;
  Ref<SceneObject> viewLocation;  ///< Where the camera stands, and how it looks.
};

/// The camera shots of a menu scene.
class zvViewLocationManager : public Component {
  ZV_TYPE(zvViewLocationManager, Component);

 public:
  std::string id;
  List<zvViewLocation> viewLocations;

  /// The manager of that id in the loaded scenes, or empty.
  static Ref<zvViewLocationManager> GetManagerById(std::string_view managerId);
  /// The shot of that id, else the first; empty only when it has none.
  const zvViewLocation* GetViewLocationById(std::string_view locationId) const;
};

}  // namespace game
