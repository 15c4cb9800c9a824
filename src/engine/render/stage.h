#pragma once

#include <span>
#include <vector>

#include "engine/object/list.h"
#include "engine/object/ref.h"
#include "engine/object/service.h"

namespace engine {

class Atmosphere;
class Camera;
class ColorVolume;
class Light;
class Renderer;

/// All enabled components that a picture is made of. They enter and leave by themselves.
class Stage : public Service<Stage> {
 public:
  // In the order of enabling.
  List<Ref<Camera>> cameras;
  List<Ref<Light>> lights;
  List<Ref<Atmosphere>> atmospheres;
  List<Ref<ColorVolume>> colorVolumes;

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  /// Good until a renderer is enabled or disabled.
  std::span<Renderer* const> Renderers() const { return _renderers; }

 private:
  std::vector<Renderer*> _renderers;
};

}  // namespace engine
