#pragma once

#include <span>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace engine {

/// Takes pictures of its surroundings when asked, one along each axis, which glossy surfaces within its box mirror in
/// place of the sky.
class ReflectionProbe : public Component {
  ZV_TYPE(ReflectionProbe, Component);

 public:
  int resolution = 64;    ///< Pixels along the side of a face.
  Vec3 size{10, 10, 10};  ///< Metres: the box about its object that it lights, unturned.
  int importance = 1;     ///< Where boxes overlap, the higher lights.

  /// The enabled probe whose box holds the point and whose importance is highest, the nearest of equals; empty where
  /// none does.
  static Ref<ReflectionProbe> LightingAt(const Vec3& point);
  /// The same among `probes`.
  static const ReflectionProbe* LightingAt(const Vec3& point, std::span<const ReflectionProbe* const> probes);
  /// The enabled probes in the loaded scenes.
  static std::vector<const ReflectionProbe*> AllLive();
  /// How the picture of each face is taken: its camera's turn, whose right and up are the picture's.
  static Quat FaceRotation(int face);

  /// Takes its pictures as the screen is next drawn, from where it is then. Does nothing while disabled.
  void Render();
  /// Towards +x, -x, +y, -y, +z and -z. Empty until the first pictures after a `Render`.
  const List<Ref<RenderTexture>>& Faces() const { return _faces; }
  /// Takes the pictures asked for; the screen's drawing does this before its cameras.
  static void TakeThePicturesAskedFor();

 protected:
  void Destroyed() override;

 private:
  void TakePictures();

  List<Ref<RenderTexture>> _faces;
  bool _isAsked = false;
};

}  // namespace engine
