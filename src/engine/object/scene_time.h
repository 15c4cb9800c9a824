#pragma once

namespace engine {

/// Game seconds since the scene last loaded singly began to play; since the engine started, before any such load.
float SinceSceneLoaded();

}  // namespace engine
