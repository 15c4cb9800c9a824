/*
 * Simulates particles in world space and gathers them into one mesh for drawing. Once a frame
 * PostIK moves the living particles, bounces them off colliders and drops the expired ones, then
 * AdvanceCycle pays out the rate and the bursts through Emit. Collect rebuilds _drawn from the
 * same _particles for the view it is given. Play, Stop and Pause only change the state of the
 * cycle, which PostIK reads on its next run.
 */
#include "engine/particles/particle_system.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"

namespace engine {

ZV_DESCRIBE(ParticleBurst, "") {
  ZV_FIELDS_IN(kDurations, time);
  ZV_FIELDS(count);
}

ZV_DESCRIBE(ParticleSystem, "") {
  describe.Order(1000);  // After whatever moves the emitter in the same phase.
  ZV_FIELDS(playOnEnable, looping, emitting, bursts, mostParticles, shape, rotation, colors, sizeOverLife);
  ZV_FIELDS(colorOverLife, collidesWith, mesh, textureRect);
  ZV_FIELDS_IN(kDurations, duration, lifetime, stretch);
  ZV_FIELDS_IN(kRates, rate, drag);
  ZV_FIELDS_IN(kOpenings, angle);
  ZV_FIELDS_IN(kLengths, radius, boxSize, size);
  ZV_FIELDS_IN(kSpeeds, speed);
  ZV_FIELDS_IN(kTurningSpeeds, spin);
  ZV_FIELDS_IN(kFactors, gravity);
  ZV_FIELDS_IN(kShares, bounce, lifeLoss);
  ZV_OPERATIONS(Play, Stop, Pause, Clear);
}

void ReadValue(Reader& reader, const Value& from, Spread& to) {
  Vec2 ends(to.least, to.most);
  ReadValue(reader, from, ends);
  to = {ends.x, ends.y};
}

void ParticleSystem::Play() {
  for (const auto& system : GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  // The pause is lifted too, because PostIK skips a paused system and the particles still in the
  // air would hang there.
  for (const auto& system : GetAllInChildren<ParticleSystem>()) system->_isPlaying = system->_isPaused = false;
}

void ParticleSystem::Pause() {
  for (const auto& system : GetAllInChildren<ParticleSystem>()) system->_isPaused = true;
}

void ParticleSystem::Emit(int count, const ParticleOverrides& overrides) {
  if (!IsLive()) return;
  // An overridden position replaces only the emitter's, and the offset from DrawStart is still
  // added. An overridden velocity replaces both the drawn direction and the speed.
  const Vec3 origin = overrides.position.value_or(Owner()->Position());
  if (!IsFinite(origin) || !IsFinite(overrides.velocity.value_or(kZero))) RaiseFault("a particle is not a number");

  const Quat facing = Owner()->Rotation();
  // Whatever exceeds the limit is dropped, not queued: with 490 of 500 alive, a call for 30 adds
  // 10.
  for (; count > 0 && std::ssize(_particles) < mostParticles; --count) {
    const Ray start = DrawStart();
    _particles.push_back({
        .position = origin + facing * start.origin,
        .velocity = overrides.velocity.value_or(facing * start.direction * speed.Draw()),
        .color = overrides.color.value_or(colors.IsEmpty() ? kWhite : colors[RandomRange(0, colors.Count())]),
        .axis = mesh ? RandomOnSphere() : kForward,
        .size = overrides.size.value_or(size.Draw()),
        .rotation = overrides.rotation.value_or(rotation.Draw()),
        .spin = spin.Draw(),
        .lifetime = overrides.lifetime.value_or(lifetime.Draw()),
    });
  }
}

void ParticleSystem::Enabled() {
  Base::Enabled();
  if (playOnEnable) Begin();
}

void ParticleSystem::Disabled() {
  Base::Disabled();
  _isPlaying = _isPaused = false;
  Clear();
}

void ParticleSystem::PostIK() {
  const float seconds = Clock::Delta();
  if (_isPaused || !IsAlive() || seconds <= 0) return;
  // Moving comes first, so that particles emitted in this frame are drawn where they start.
  // _isPlaying is read afterwards, so a ParticlesHit handler that calls Stop also prevents this
  // frame's emission.
  MoveParticles(seconds);
  if (_isPlaying) AdvanceCycle(seconds);
}

void ParticleSystem::Begin() {
  _isPaused = false;
  // Only a stopped system starts from zero; a paused or running one keeps its place in the cycle.
  if (!std::exchange(_isPlaying, true)) _time = _owed = 0;
}

void ParticleSystem::AdvanceCycle(float seconds) {
  if (emitting) {
    _owed += rate * seconds;
    // At a rate of 10 and frames of 0.25 seconds, 2.5 are owed: 2 start and 0.5 is carried, so the
    // next frame starts 3. The limit keeps a huge debt within the range of int, and whole
    // particles above it are forgotten.
    const int due = static_cast<int>(std::min<float>(_owed, mostParticles));
    _owed = std::fmod(_owed, 1.0f);
    Emit(due);
  }
  EmitBursts(_time, _time + seconds);
  _time += seconds;
  if (_time < duration) return;

  _isPlaying = looping;
  // With a duration of 2, a step of 0.5 from 1.75 reaches 2.25 and wraps to 0.25; the bursts in
  // that first quarter second are then emitted below, or they would be missed. A zero duration is
  // kept away from fmod, which would give NaN.
  _time = duration > 0 ? std::fmod(_time, duration) : 0;
  if (looping) EmitBursts(0, _time);
}

void ParticleSystem::EmitBursts(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    // The start is included and the end is not, so a burst on the border between two frames goes
    // off once.
    if (emitting && burst.time >= from && burst.time < to) Emit(burst.count);
  }
}

Ray ParticleSystem::DrawStart() const {
  if (shape == EmitterShape::Sphere) {
    const Vec3 inside = RandomInSphere();
    return {inside * radius, Normalized(inside)};
  }
  if (shape == EmitterShape::Box)
    return {(Vec3{RandomValue(), RandomValue(), RandomValue()} - 0.5f) * boxSize, kForward};
  const Vec3 inDisc(RandomInCircle(), 0);
  // The tilt grows with the distance from the middle of the unit disc: at an angle of 25, a point
  // halfway out leaves at 12.5 degrees. It uses the disc before scaling, so the cone also opens
  // from a radius of 0.
  return {inDisc * radius, AngleAxis(angle * Length(inDisc), Cross(kForward, inDisc)) * kForward};
}

void ParticleSystem::MoveParticles(float seconds) {
  const Vec3 fall = Physics::Gravity() * gravity * seconds;
  // Exponential decay slows a particle equally over a second, however many frames that second is
  // cut into.
  const float slowing = std::exp(-drag * seconds);
  List<ParticleHits> struck;
  for (Particle& particle : _particles) {
    const Vec3 from = particle.position;
    particle.velocity = (particle.velocity + fall) * slowing;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
    if (collidesWith != LayerMask()) Collide(particle, from, struck);
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // Handlers are told only after the loop and the removal, since one that calls Emit or Clear
  // changes _particles, which would break the iteration.
  for (const ParticleHits& hits : struck) {
    Owner()->Notify<Hook::ParticlesHit>(hits);
    if (hits.object != Owner()) hits.object->Notify<Hook::ParticlesHit>(hits);
  }
}

void ParticleSystem::Collide(Particle& particle, const Vec3& from, List<ParticleHits>& struck) {
  constexpr float kClearance = 0.01f;
  // The line covers the whole way of this frame, so a fast particle cannot skip over a thin
  // collider.
  const auto hit = CastLine(from, particle.position, collidesWith, QueryTriggers::Ignore);
  if (!hit) return;

  const int known = struck.IndexWhere([&](const ParticleHits& hits) { return hits.object == hit->object; });
  ParticleHits& hits = known >= 0 ? struck[known] : struck.Add({this, hit->object});
  hits.hits.Add({hit->collider, hit->point, hit->normal, particle.velocity});

  // Set slightly off the surface, so that the next line does not begin on it. The rest of this
  // frame's movement is given up.
  particle.position = hit->point + hit->normal * kClearance;
  particle.velocity = Reflect(particle.velocity, hit->normal) * bounce;
  particle.age += particle.lifetime * lifeLoss;
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds{_particles.empty() ? Owner()->Position() : _particles.front().position, kZero};
  float growth = 1;
  // Starting from 1 covers an empty curve, which Collect draws at full size.
  for (const Curve::Key& key : sizeOverLife.keys) growth = std::max(growth, key.value);
  for (const Particle& particle : _particles) {
    bounds.Encapsulate(Bounds{particle.position, particle.size * growth + glm::abs(particle.velocity) * stretch});
  }
  return bounds;
}

void ParticleSystem::Collect(const DrawView& view, DrawItems& items) {
  if (_particles.empty()) return;
  std::vector<const Particle*> farToNear;
  for (const Particle& particle : _particles) farToNear.push_back(&particle);
  // Blended particles must be drawn from the farthest to the nearest to cover each other
  // correctly.
  std::ranges::sort(farToNear, std::greater(),
                    [&](auto* each) { return LengthSquared(each->position - view.position); });

  _drawn.Clear();
  for (const Particle* particle : farToNear) {
    const float life = InverseLerp(0.0f, particle->lifetime, particle->age);
    const float width = particle->size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life));
    const Vec4 color = ToLinear(particle->color * colorOverLife.Evaluate(life));
    if (mesh) {
      const Quat tumble = AngleAxis(particle->rotation, particle->axis);
      _drawn.Append(*mesh, 0, ComposeMatrix(particle->position, tumble, Vec3(width)), color);
    } else {
      AddSquare(*particle, width, color, view);
    }
  }
  // The item refers to _drawn itself, which the next Collect clears and fills again.
  items.push_back({.mesh = &_drawn, .material = MaterialToDraw()});
}

void ParticleSystem::AddSquare(const Particle& particle, float width, const Vec4& color, const DrawView& view) {
  const Vec3 away = particle.position - view.position;
  const Vec3 streak = ProjectOnPlane(particle.velocity * stretch, Normalized(away));
  const Quat facing =
      stretch > 0 ? LookRotation(away, -streak) : LookRotation(away) * AngleAxis(particle.rotation, kForward);
  // Only movement across the line of sight lengthens the square: at 4 metres a second across it, a
  // stretch of 0.25 makes a width of 0.5 into 0.5 by 1.5.
  const Vec2 extent(width, width + Length(streak));

  const int first = _drawn.VertexCount();
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    _drawn.positions.Add(particle.position + facing * Vec3((uv - 0.5f) * extent, 0));
    _drawn.normals.Add(facing * kBack);
    _drawn.uvs.Add(textureRect.Min() + uv * textureRect.Size());
    _drawn.colors.Add(color);
  }
  _drawn.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace engine
