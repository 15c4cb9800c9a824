#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/frame_cost.h"
#include "engine/render/gl/gpu_assets.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/view_block.h"
#include "engine/render/material.h"

namespace engine {

/// What holds for all items of a pass.
struct Pass {
  ViewBlock block;
  Rect pixels;
  const Texture* target = nullptr;
  bool isShadow = false;
  bool isMirrored = false;
  bool foggy = false;
  int lamps = 0;
  int cascades = 0;
  int shadowTaps = 0;
};

/// Turns draw items into draw calls, into whichever framebuffer is bound.
class ItemPainter {
 public:
  explicit ItemPainter(GpuAssets& assets);

  /// The pass must last until the next one begins.
  void Begin(const Pass& pass);
  void Paint(std::span<const DrawList::Entry> entries);
  /// Fills what nothing opaque has covered.
  void PaintSky(const Sky& sky);

  FrameCost cost;

 private:
  void UploadInstances(std::span<const DrawList::Entry> entries);
  void PaintRun(const DrawList::Entry& first, size_t firstInstance, int count);
  void UseMaterial(const DrawList::Entry& entry);
  ShaderVariant VariantFor(const DrawList::Entry& entry) const;
  /// Answers whether there is one that can be read in this pass.
  bool BindTexture(const Texture* texture, TextureUnit unit);
  void SetState(const DrawList::Entry& entry) const;

  GpuAssets& _assets;
  Shaders _shaders;
  GlBuffer _viewBlock;
  GlBuffer _instances;
  Texture _noise;
  const Pass* _pass = nullptr;
};

/// Limits drawing and clearing to those pixels.
void SetScissor(const Rect& pixels);

}  // namespace engine
