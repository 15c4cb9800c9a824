#pragma once

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// The texture corners of one quad: A lower left, B lower right, C upper left, D upper right as laid out.
struct UVQuad {
  ZV_STRUCT(UVQuad);

  Vec2 A{0};
  Vec2 B{0};
  Vec2 C{0};
  Vec2 D{0};
  float width = 0;  ///< Of the rectangle it was cut from, in pixels.
  float height = 0;

  /// From a rectangle of pixels counted from the sheet's top. Letters come out mirrored left to right, and v grows up.
  void updateQuadFromRect(const Rect& pixels, float textureSize);
  /// From a rectangle already in texture units, the right way round.
  void fastMap(float x, float y, float w, float h);
};

/// One quad of a sprite mesh, centred on `position` and spanned by its x and y vectors.
struct SpriteDefinition {
  ZV_STRUCT(SpriteDefinition);

  int A = 0;  ///< The indices of its four vertices in the mesh.
  int B = 1;
  int C = 2;
  int D = 3;
  std::string letter = "a";  ///< The character whose texture quad it shows.
  int id = 0;                ///< The quad shown in place of `letter` while `updateById` is set.
  bool updateById = false;
  float scale = 1;
  Vec3 position{0};
  Vec3 upVector{0, 0, 1};  ///< The quad's normal.
  Vec3 xVector{1, 0, 0};
  Vec3 yVector{0, 1, 0};
  float aWidth = 0;  ///< Unscaled, in metres.
  float aHeight = 0;
  bool isInited = false;       ///< It has vertices in the mesh.
  bool useLetterWidth = true;  ///< Takes its size from the quad manager when the mesh is built.

  Vec3 getAPos() const { return Corner(-1, -1); }
  Vec3 getBPos() const { return Corner(1, -1); }
  Vec3 getCPos() const { return Corner(-1, 1); }
  Vec3 getDPos() const { return Corner(1, 1); }

 private:
  Vec3 Corner(float alongX, float alongY) const;
};

/// Cuts a square texture sheet into a grid of cells, and answers the sizes of a sprite mesh's quads.
class QuadManager : public Component {
  ZV_TYPE(QuadManager, Component);

 public:
  float textureSize = 512;  ///< Side of the sheet, in pixels.
  float letterWidth = 50;   ///< Of a cell, in pixels.
  float letterHeight = 73;
  int cols = 10;
  int rows = 7;
  float worldScale = 0.005f;  ///< Metres a pixel.
  bool madeRects = false;     ///< The texture quads exist.
  List<UVQuad> uvQuads;       ///< One a cell, filled by a derived manager.

  virtual float getDisplayWidth() const { return letterWidth * worldScale; }
  virtual float getDisplayHeight() const { return letterHeight * worldScale; }
  virtual float getWidth() const { return letterWidth; }
  virtual float getHeight() const { return letterHeight; }
  /// Empty for a letter without a cell.
  virtual std::optional<UVQuad> getLetterQuad(std::string_view /*letter*/) { return std::nullopt; }
  virtual void forceUVRects() {
    if (!madeRects) MakeUVRects();
  }
  virtual void MakeUVRects() {}
  virtual void unMakeRects() {}
  virtual float getLetterPercent(std::string_view /*letter*/) { return 0; }
  virtual float getSpacePercent() { return 0; }

  /// The quad of that number, or the first for a number past the end.
  UVQuad getIDQuad(int i);
};

/// Draws a list of sprites as one mesh of quads, each textured from the quad manager's sheet.
class MeshObject : public Component {
  ZV_TYPE(MeshObject, Component);

 public:
  Ref<MeshRenderer> meshRenderer;
  Ref<Mesh> mesh;
  Vec3 upVect{0, 0, 1};
  Vec3 xVect{1, 0, 0};
  Vec3 yVect{0, 1, 0};
  List<SpriteDefinition> letters;  ///< In mesh order.
  Ref<QuadManager> quadManager;
  List<Vec3> displayVertices;  ///< Four a sprite, as are the two below.
  List<Vec2> displayUV;
  List<Vec2> lightMapUV;  ///< The mesh's second set: each quad covered fully, for light maps.

  /// Takes, or adds, the renderer of its object, and gives it a new empty mesh.
  virtual void init();
  virtual bool hasMesh() const { return static_cast<bool>(mesh); }
  virtual void DestroyObjects() {}
  virtual void setMaterial(const Ref<Material>& material);
  /// Builds the mesh afresh from `letters`.
  virtual void populateMesh();
  void updateSpriteLetter(SpriteDefinition& sprite) { updateSpriteLetter(sprite, true); }
  virtual void updateLightMap(SpriteDefinition& sprite, const Rect& rectangle, bool updateMesh);
  void updateLightMap(SpriteDefinition& sprite, bool updateMesh) { updateLightMap(sprite, {0, 0, 1, 1}, updateMesh); }
  /// A letter without a quad keeps the coordinates that it had.
  virtual void updateSpriteLetter(SpriteDefinition& sprite, bool updateMesh);
  void updateSpriteID(SpriteDefinition& sprite) { updateSpriteID(sprite, true); }
  virtual void updateSpriteID(SpriteDefinition& sprite, bool updateMesh);
  void updateSpritePosition(SpriteDefinition& sprite) { updateSpritePosition(sprite, true); }
  virtual void updateSpritePosition(SpriteDefinition& sprite, bool updateMesh);
  /// A sprite of a numbered quad, of its own size.
  virtual SpriteDefinition createShapeSprite(int id, const Vec3& position, float scale, float width, float height);
  virtual SpriteDefinition createLetterSprite(std::string_view letter, const Vec3& position, float scale);

 private:
  void WriteQuad(List<Vec2>& into, const SpriteDefinition& sprite, const UVQuad& quad);
  void HandOver();
};

}  // namespace game
