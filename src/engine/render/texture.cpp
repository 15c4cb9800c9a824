/*
 * Loads textures from PNG files, hands out sprites that cover a texture, and makes and resizes the
 * textures that cameras draw into. A sprite is made when first asked for and then kept by its
 * border.
 */
#include "engine/render/texture.h"

#include <charconv>

#include "engine/app/screen.h"
#include "engine/object/describe.h"
#include "engine/object/world.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

std::unique_ptr<Asset> ReadTexture(const std::filesystem::path& file, Reader& reader) {
  std::optional<Bitmap> bitmap = Bitmap::Read(file);
  if (!bitmap) {
    reader.Problem("this is not a PNG picture");
    return nullptr;
  }
  auto texture = std::make_unique<Texture>();
  texture->EditPixels() = std::move(*bitmap);
  return texture;
}

}  // namespace

ZV_DESCRIBE(Texture, "") {
  describe.LoadedFrom<Sprite>("textures", ".png", ReadTexture);
  ZV_FIELDS(smooth, repeats, mipmaps);
}

ZV_DESCRIBE(RenderTexture, "") {
  describe.LoadedFrom("render_textures");
  ZV_FIELDS(_width, _height, _depthBits);
}

Ref<Object> Texture::FindPart(std::string_view part, const Wanted& wanted) {
  // A request for a base type of Sprite is met too.
  if (!wanted.type || !Sprite::StaticType().IsA(*wanted.type)) return nullptr;
  int border = 0;
  const char* end = part.data() + part.size();
  // The whole part must be a number: "12" sets a border of 12 on all four sides, "12x" finds
  // nothing, and an empty part leaves the border at 0.
  if (std::from_chars(part.data(), end, border).ptr != end) return nullptr;

  Ref<Sprite>& sprite = _spritesByBorder[border];
  if (!sprite) {
    sprite = Sprite::Create(this);
    sprite->border = Vec4(static_cast<float>(border));
  }
  return sprite;
}

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
  const Ref<RenderTexture> texture = MakeAsset<RenderTexture>();
  texture->Resize(width, height);
  // Anything up to 16 becomes 16, and anything above becomes 24.
  texture->_depthBits = depthBits <= 16 ? 16 : 24;
  return texture;
}

bool RenderTexture::FitToScreen(Ref<RenderTexture>& texture, float fraction, int depthBits) {
  const Vec2 wanted = glm::floor(Screen::Size() * fraction);
  const int width = static_cast<int>(wanted.x);
  const int height = static_cast<int>(wanted.y);
  // Compares the raw fields, since Width() and Height() never go below 1: a size rounded down to 0
  // would not match them and the texture would be remade at each call. A different depth alone
  // does not replace it.
  if (texture && texture->_width == width && texture->_height == height) return false;
  if (texture) Destroy(texture);
  texture = Create(width, height, depthBits);
  return true;
}

void RenderTexture::Resize(int width, int height) {
  _width = width;
  _height = height;
}

Bitmap RenderTexture::Read() const { return Graphics::Get().Read(*this); }

}  // namespace engine
