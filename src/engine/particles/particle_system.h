#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/rect.h"
#include "engine/object/layers.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem;

/// A figure drawn anew for each particle. Content writes one number or [least, most].
struct Spread {
  float Draw() const { return least == most ? least : RandomRange(least, most); }

  float least = 0;
  float most = least;
};
void ReadValue(Reader& reader, const Value& from, Spread& to);

/// Where particles start and which way they go. The cone and the box send them along the object's z.
ZV_ENUM(EmitterShape, Cone, Sphere, Box);

/// Particles that start together, `time` seconds into each cycle.
struct ParticleBurst {
  ZV_STRUCT(ParticleBurst);

  float time = 0;
  int count = 10;
};

/// What a manual emission decides for itself, in world space.
struct ParticleOverrides {
  std::optional<Vec3> position;  ///< Of the emitter's shape.
  std::optional<Vec3> velocity;
  std::optional<Color> color;
  std::optional<float> rotation;  ///< Degrees.
  std::optional<float> size;
  std::optional<float> lifetime;
};

/// The particles of one system that struck one object in one frame. Both sides are told, through `ParticlesHit`.
struct ParticleHits {
  struct Hit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 velocity;  ///< Before the bounce.
  };

  Ref<ParticleSystem> system;
  Ref<SceneObject> object;  ///< That of the body, or else of the collider.
  List<Hit> hits;
};

/// Makes, moves and draws particles: squares that face the camera, or small meshes. They live in world space.
class ParticleSystem : public Renderer {
  ZV_TYPE(ParticleSystem, Renderer);

 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    Vec3 axis;  ///< That a mesh tumbles about.
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  bool playOnEnable = true;
  bool looping = true;
  float duration = 1;    ///< Of one cycle.
  bool emitting = true;  ///< Off holds back the rate and the bursts, but not `Emit`.
  float rate = 0;        ///< Particles a second.
  List<ParticleBurst> bursts;
  int mostParticles = 500;

  EmitterShape shape = EmitterShape::Cone;
  float angle = 25;  ///< Degrees from the cone's axis to its side.
  float radius = 0;
  Vec3 boxSize{1};

  Spread lifetime{1};
  Spread speed{3};
  Spread size{0.3f};
  Spread rotation;     ///< Degrees.
  Spread spin;         ///< Degrees a second.
  List<Color> colors;  ///< Each particle takes one by chance. White without any.

  float gravity = 0;  ///< As a share of the world's.
  float drag = 0;     ///< Rate per second.
  Curve sizeOverLife;
  Gradient colorOverLife;

  LayerMask collidesWith;
  float bounce = 0;    ///< The share of its speed that a particle keeps.
  float lifeLoss = 0;  ///< The share of its lifetime that a hit costs.

  Ref<Mesh> mesh;  ///< Drawn in place of a square.
  /// The part of the material's texture on each square, in texture coordinates: one cell of a sheet.
  Rect textureRect{0, 0, 1, 1};
  float stretch = 0;  ///< Lengthens a square by the way that it goes in this many seconds.

  /// Starts the cycle, or goes on after a pause. Like `Stop` and `Pause`, it acts on the systems below this one too.
  void Play();
  /// Ends the emission; what is in the air lives on.
  void Stop();
  void Pause();
  void Clear() { _particles.clear(); }
  bool IsPlaying() const { return _isPlaying && !_isPaused; }
  bool IsAlive() const { return _isPlaying || !_particles.empty(); }

  /// Starts particles at once, also while stopped.
  void Emit(int count, const ParticleOverrides& overrides = {});
  const std::vector<Particle>& Particles() const { return _particles; }

  Bounds WorldBounds() const override;
  void Collect(const DrawView& view, DrawItems& items) override;

 protected:
  void Enabled() override;
  void Disabled() override;
  void PostIK() override;
  Ref<Material> DefaultMaterial() const override { return mesh ? Material::Plain() : Material::PlainBlended(); }

 private:
  void Begin();
  void AdvanceCycle(float seconds);
  void EmitBursts(float from, float to);
  /// Where a particle starts within the shape, and its direction, in the object's space.
  Ray DrawStart() const;
  void MoveParticles(float seconds);
  void Collide(Particle& particle, const Vec3& from, List<ParticleHits>& struck);
  void AddSquare(const Particle& particle, float width, const Vec4& color, const DrawView& view);

  std::vector<Particle> _particles;
  Mesh _drawn;
  float _time = 0;  ///< Within the cycle.
  float _owed = 0;  ///< The fraction of a particle that the rate has not paid out yet.
  bool _isPlaying = false;
  bool _isPaused = false;
};

}  // namespace engine
