/*
 * Keeps a list of sprites as one mesh of quads. Building gives each sprite four vertices by its
 * place in the list, asks the quad manager for sizes and texture corners, and fills buffers that
 * stay with the component. Later updates change one sprite's part of those buffers and, if asked,
 * copy them to the mesh. An update does nothing for a sprite that has not been through a build.
 */
#include "game/legacy/quad_mesh.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

ZV_DESCRIBE(UVQuad, "zvDepreciated") { ZV_FIELDS(A, B, C, D, width, height); }

ZV_DESCRIBE(SpriteDefinition, "zvDepreciated") {
  ZV_FIELDS(A, B, C, D, letter, id, updateById, scale, position, upVector, xVector, yVector, aWidth, aHeight,
            useLetterWidth);
}

ZV_DESCRIBE(QuadManager, "zvDepreciated") { ZV_FIELDS(textureSize, letterWidth, letterHeight, cols, rows, worldScale); }

ZV_DESCRIBE(MeshObject, "zvDepreciated") { ZV_FIELDS(meshRenderer, upVect, xVect, yVect, letters, quadManager); }

void UVQuad::updateQuadFromRect(const Rect& pixels, float textureSize) {
  const float left = pixels.x / textureSize;
  const float right = (pixels.x + pixels.width) / textureSize;
  // Pixel rows count downward while v grows upward: on a sheet of 512, a rectangle at y = 73 and
  // 73 high spans v from about 0.715 to 0.857.
  const float bottom = (textureSize - (pixels.y + pixels.height)) / textureSize;
  const float top = (textureSize - pixels.y) / textureSize;
  // The left corners take the rectangle's right edge: the sheet's letters are drawn mirrored.
  A = {right, bottom};
  B = {left, bottom};
  C = {right, top};
  D = {left, top};
  width = pixels.width;
  height = pixels.height;
}

void UVQuad::fastMap(float x, float y, float w, float h) {
  A = {x, y};
  B = {x + w, y};
  C = {x, y + h};
  D = {x + w, y + h};
}

// The arguments are -1 or 1 and pick the side. A width of 0.25 at scale 2 puts the corners 0.25 to
// either side of the position, provided that xVector has unit length.
Vec3 SpriteDefinition::Corner(float alongX, float alongY) const {
  const float halfWidth = aWidth * scale / 2;
  const float halfHeight = aHeight * scale / 2;
  return position + xVector * (alongX * halfWidth) + yVector * (alongY * halfHeight);
}

UVQuad QuadManager::getIDQuad(int i) {
  // The quads are made on first need, so this has to come before the list is looked at. If the
  // list is still empty, the answer is a quad with all corners at zero.
  forceUVRects();
  if (uvQuads.HasIndex(i)) return uvQuads[i];
  return uvQuads.IsEmpty() ? UVQuad() : uvQuads[0];
}

void MeshObject::init() {
  meshRenderer = GetOrAdd<MeshRenderer>();
  meshRenderer->SetSharedMesh(nullptr);
  mesh = meshRenderer->OwnMesh();
}

void MeshObject::setMaterial(const Ref<Material>& material) {
  if (meshRenderer) meshRenderer->SetSharedMaterial(material);
}

// The list must already reach the sprite's four indices; callers rely on isInited for that, which
// populateMesh sets after sizing the lists.
void MeshObject::WriteQuad(List<Vec2>& into, const SpriteDefinition& sprite, const UVQuad& quad) {
  into[sprite.A] = quad.A;
  into[sprite.B] = quad.B;
  into[sprite.C] = quad.C;
  into[sprite.D] = quad.D;
}

void MeshObject::updateSpriteLetter(SpriteDefinition& sprite, bool updateMesh) {
  if (!sprite.isInited || !quadManager) return;
  const std::optional<UVQuad> quad = quadManager->getLetterQuad(sprite.letter);
  if (!quad) return;
  WriteQuad(displayUV, sprite, *quad);
  if (updateMesh) HandOver();
}

void MeshObject::updateSpriteID(SpriteDefinition& sprite, bool updateMesh) {
  if (!sprite.isInited || !quadManager) return;
  WriteQuad(displayUV, sprite, quadManager->getIDQuad(sprite.id));
  if (updateMesh) HandOver();
}

void MeshObject::updateLightMap(SpriteDefinition& sprite, const Rect& rectangle, bool updateMesh) {
  if (!sprite.isInited) return;
  UVQuad full;
  full.fastMap(rectangle.x, rectangle.y, rectangle.width, rectangle.height);
  WriteQuad(lightMapUV, sprite, full);
  if (updateMesh) HandOver();
}

void MeshObject::updateSpritePosition(SpriteDefinition& sprite, bool updateMesh) {
  if (!sprite.isInited) return;
  displayVertices[sprite.A] = sprite.getAPos();
  displayVertices[sprite.B] = sprite.getBPos();
  displayVertices[sprite.C] = sprite.getCPos();
  displayVertices[sprite.D] = sprite.getDPos();
  if (updateMesh) HandOver();
}

SpriteDefinition MeshObject::createShapeSprite(int id, const Vec3& position, float scale, float width, float height) {
  SpriteDefinition sprite;
  sprite.id = id;
  sprite.position = position;
  sprite.scale = scale;
  sprite.aWidth = width;
  sprite.aHeight = height;
  sprite.updateById = true;
  // Keeps populateMesh from replacing the given size with the manager's cell size.
  sprite.useLetterWidth = false;
  return sprite;
}

// The size stays zero until populateMesh takes it from the quad manager, so without a manager the
// quad collapses to a point.
SpriteDefinition MeshObject::createLetterSprite(std::string_view letter, const Vec3& position, float scale) {
  SpriteDefinition sprite;
  sprite.letter = std::string(letter);
  sprite.position = position;
  sprite.scale = scale;
  return sprite;
}

void MeshObject::populateMesh() {
  const int corners = 4 * letters.Count();
  displayVertices.Resize(corners);
  displayUV.Resize(corners);
  lightMapUV.Resize(corners);
  List<Vec3> normals;
  normals.Resize(corners);
  List<int> triangles;
  triangles.Resize(6 * letters.Count());

  for (int k = 0; k < letters.Count(); ++k) {
    SpriteDefinition& sprite = letters[k];
    // The size has to be settled before updateSpritePosition works out the corners below.
    if (sprite.useLetterWidth && quadManager) {
      sprite.aWidth = quadManager->getDisplayWidth();
      sprite.aHeight = quadManager->getDisplayHeight();
    }
    // Set before the updates below, which return at once for a sprite without it.
    sprite.isInited = true;
    // The vertices follow from the place in the list: sprite 3 owns 12 to 15 and indices 18 to 23.
    // A change in the order or number of sprites therefore needs a new build.
    sprite.A = 4 * k;
    sprite.B = 4 * k + 1;
    sprite.C = 4 * k + 2;
    sprite.D = 4 * k + 3;
    if (sprite.updateById) {
      // These calls fill the buffers without handing over, so the mesh is written once, after the
      // loop.
      updateSpriteID(sprite, false);
    } else {
      updateSpriteLetter(sprite, false);
    }
    updateLightMap(sprite, false);
    updateSpritePosition(sprite, false);
    for (int corner = 0; corner < 4; ++corner) normals[4 * k + corner] = sprite.upVector;
    for (int i = 0; const int vertex : {sprite.A, sprite.B, sprite.C, sprite.C, sprite.B, sprite.D}) {
      triangles[6 * k + i++] = vertex;
    }
  }

  if (!mesh) init();
  mesh->Clear();
  // Copied, because later updates edit these buffers; the normals and indices are local and can be
  // moved.
  mesh->positions = displayVertices;
  mesh->uvs = displayUV;
  mesh->secondUvs = lightMapUV;
  mesh->normals = std::move(normals);
  mesh->indices = std::move(triangles);
  mesh->colors.Resize(corners);
  for (Vec4& color : mesh->colors) color = Vec4(1);
  mesh->Changed();
}

// Sends the whole buffers even for one sprite, so a batch is cheaper with updateMesh false on all
// but the last call. Normals, indices and colours keep their values from the build.
void MeshObject::HandOver() {
  if (!mesh) return;
  mesh->positions = displayVertices;
  mesh->uvs = displayUV;
  mesh->secondUvs = lightMapUV;
  mesh->Changed();
}

}  // namespace game
