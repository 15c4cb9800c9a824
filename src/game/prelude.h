#pragma once

#include "engine/engine.h"

// What game headers most often hold a `Ref` to. Include its own header where it is used.
namespace engine {

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class Material;
class Mesh;
class Renderer;
class RigidBody;
class Sprite;
class Text;
class Texture;

}  // namespace engine

namespace game {

using namespace engine;

}  // namespace game
