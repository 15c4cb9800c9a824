#pragma once

#include "game/core/library.h"
#include "game/prelude.h"

namespace game {

/// A camera controller that avatars can ask for by id. Its template's root carries the controller.
class zvAvatarCameraControllerFile : public zvLibraryFile {
  ZV_TYPE(zvAvatarCameraControllerFile, zvLibraryFile);
};

/// The camera controllers that an avatar may use. The first stands in for any that is missing.
class zvAvatarCameraControllerLibrary : public zvLibrary<zvAvatarCameraControllerFile> {
  ZV_TYPE(zvAvatarCameraControllerLibrary, zvLibrary<zvAvatarCameraControllerFile>);
};

}  // namespace game
