/*
 * Pours paint from a spout. OpenTap sets the source up if needed and starts the Pour routine,
 * which each frame casts a ray down, moves the end of the visible stream, emits an effect and
 * extends a mark on the surface hit. Width and strength follow how far and how fast the spout has
 * moved. The routine ends when CloseTap clears `isPouring` or the volume runs out.
 */
#include "game/environment/effects/drip_source.h"

#include "engine/physics/queries.h"
#include "engine/render/material.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/effects/emitter_material.h"
#include "game/environment/effects/line_drawer.h"
#include "game/environment/effects/paint_trail_renderer.h"

namespace game {

ZV_DESCRIBE(zvDripSource, "zvEffects") {
  ZV_FIELDS(isPouring, unlimited, capacity, pourRate, volume, dripDrawer, dropTarget, pourLayers, EmitterRef,
            fuelRendererPrefab, fuelRenderer, lastMark, pourMaterial, useColor, drawColor, lineWidth, isEmpty, wFact,
            dynamicIntensity, drawIntensity, shareRenderer, shareRendererName, dripAlpha, dripWidth, distScale,
            distScaleTarg);
  ZV_OPERATIONS(OpenTap, CloseTap);
}

ZV_DESCRIBE(zvPaintCanCustomizer, "zvEffects") { ZV_FIELDS(paintColor); }

void zvPaintCanCustomizer::Created() {
  // SetUp copies drawColor into the line drawer, so a colour set after that no longer reaches the
  // visible stream.
  if (const auto drip = GetInChildren<zvDripSource>(Inactive::Include)) drip->drawColor = paintColor;
}

void zvDripSource::SetUp() {
  // A tap opened before the first frame sets itself up at once.
  if (_isSetUp) return;
  _isSetUp = true;
  volume = static_cast<float>(capacity);
  // The shared renderer is looked for before the prefab is used, so sources with the same name end
  // up with one between them. If the object found has no renderer, the prefab steps in.
  if (shareRenderer) {
    if (const auto shared = World::Get().FindByName(shareRendererName))
      fuelRenderer = shared->Get<zvPaintTrailRenderer>();
  }
  if (!fuelRenderer && fuelRendererPrefab) {
    fuelRenderer = Instantiate(fuelRendererPrefab);
    // Later sources find it by name.
    if (fuelRenderer && shareRenderer) fuelRenderer->Owner()->SetName(shareRendererName);
  }
  if (!dripDrawer) dripDrawer = GetOrAdd<zvLineDrawer>();
  dripDrawer->mat = pourMaterial;
  // Only the alpha is replaced, and the marks drawn in Pour use this same colour.
  drawColor.a = dripAlpha;
  dripDrawer->c1 = dripDrawer->c2 = drawColor;
  dripDrawer->lineWidth = dripWidth;
  dripDrawer->StartLine(Owner(), dropTarget);
  dripDrawer->EndLine();
}

void zvDripSource::OpenTap() {
  // An empty source stays shut, and a second call while pouring must not start a second routine.
  if (isEmpty || isPouring) return;
  SetUp();
  lastMark = -1;
  // The stream starts with no length, until the first ray finds the ground.
  if (dropTarget) dropTarget->SetPosition(Owner()->Position());
  if (dripDrawer) dripDrawer->ActivateLine();
  isPouring = true;
  Start(Pour());
}

void zvDripSource::CloseTap() {
  if (!isPouring) return;
  lastMark = -1;
  isPouring = false;
  if (dripDrawer) dripDrawer->EndLine();
}

Routine zvDripSource::Pour() {
  constexpr float kReach = 10;  // Metres that the stream falls at most.
  constexpr float kRampLength = 10;
  constexpr float kWaveDrift = 0.03f;
  constexpr float kNearTarget = 0.1f;
  constexpr float kTravelScale = 10;
  float travelled = 0;
  float speed = 0;
  Vec3 lastPosition = Owner()->Position();
  wFact = 0;
  while (isPouring) {
    // Checked at the start of a frame, so the volume can end slightly below 0.
    if (volume <= 0) isEmpty = true;
    if (isEmpty) {
      CloseTap();
      co_return;
    }
    const Vec3 spout = Owner()->Position();
    if (const auto hit = CastRay(spout, -kUp, kReach, pourLayers)) {
      if (dropTarget) dropTarget->SetPosition(hit->point);
      // Closes 3% of the gap each frame; once within 0.1 a new target is drawn, so the waves in
      // the width never settle into an even rhythm.
      distScale += (distScaleTarg - distScale) * kWaveDrift;
      if (std::abs(distScaleTarg - distScale) < kNearTarget) distScaleTarg = RandomRange(0.7f, 2.0f);
      const float ramp = std::min(travelled / kRampLength, 1.0f);
      // The width grows in with the distance moved, and a wave rides on it. With travelled at 5
      // and distScale at 1 it is 0.375 + 0.25 * sin(1), about 0.59; once the ramp is full it stays
      // between 0.5 and 1.
      wFact = 0.75f * ramp + 0.25f * std::sin(0.2f * travelled * distScale);
      const float strength = dynamicIntensity ? 1 - 0.6f * speed : ramp;
      const std::optional<Color> color = useColor ? std::optional(drawColor) : std::nullopt;
      if (!EmitterRef.manager.empty())
        zvEmitterManager::Emit(EmitterRef.manager, EmitterRef.material, hit->point, FromToRotation(kUp, hit->normal),
                               {.color = color});
      const int previous = lastMark;
      if (const auto material = zvEmitterManager::GetEmitterMaterial(EmitterRef)) {
        // `speed` lies between 0 and 1, so a fast spout narrows the mark from 0.7 to 0.4 of its
        // width.
        lastMark = material->DrawMark(lastMark, hit->point, hit->normal, wFact * lineWidth * (0.7f - 0.3f * speed),
                                      strength * drawIntensity, drawColor);
      }
      // Paint is used up only in frames where DrawMark answers a new index, and in proportion to
      // the frame's time.
      if (lastMark != previous && !unlimited) volume -= pourRate * Clock::Delta();
    } else {
      if (dropTarget) dropTarget->SetPosition(spout);
      // Forgets the mark from before the gap, so DrawMark is handed -1 at the next hit.
      lastMark = -1;
    }
    const float step = kTravelScale * Distance(spout, lastPosition);
    travelled += step;
    // Moves a tenth of the way to the latest step, which is capped at 1, so one jerk of the spout
    // does not show at once.
    speed += (std::min(step, 1.0f) - speed) * 0.1f;
    lastPosition = spout;
    co_await NextFrame();
  }
}

}  // namespace game
