/*
 * Every way of painting, by mouse, from a saved level or from a table of sprite ids, ends in
 * `PlaceNewPixel`, which keeps one tile a cell in `_sprites`. The loaders hand over a tile's kind
 * and sprite through the board's own `toolType` and `selectedId`, so a load leaves both as its
 * last tile set them. The mouse goes from a hit on the drawing surface, through its texture
 * coordinate and the render camera, to a point relative to the organizer. Palette buttons are
 * copies of one template that report their index back through `SetSelected`.
 */
#include "game/ui/pixels/pixel_organizor.h"

#include "engine/input/input.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/pointer_press.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/players/touch/sprite_strip.h"

namespace game {

ZV_DESCRIBE(zvSpriteDefine, "") { ZV_FIELDS(id, blockType, spriteDisplay); }

ZV_DESCRIBE(zvPixelOrganizor, "") {
  ZV_FIELDS(worldScale, spriteButton, spriteContainer, selectedId, spriteList, dragger, pickCamera, renderCam,
            pickCollider, toolType, spriteDisplay, saveFolder, spriteSomethingFolder, saveName, isEditing);
  ZV_OPERATIONS(LoadSelected, SetForEditing, DrawSpriteSelection, WipeLevel, SetSelected);
}

ZV_DESCRIBE(zvSpriteSelector, "") { ZV_FIELDS(spriteRenderer, selectedId, pixelOrganizor); }

namespace {

constexpr float kBoardDepth = 5;  // The board lies this far in front of the organizer, along world z.
constexpr int kTopRow = 200;      // A sprite-id table's first row.

}  // namespace

// The keys are those that `PlaceNewPixelFromHash` reads back, so the two must change together. x
// and y are cell indices, not metres.
Value zvSpriteDefine::GetHash(const Vec2& cell) const {
  return Value::MakeTable({{"id", id}, {"x", cell.x}, {"y", cell.y}, {"b", blockType}});
}

// The ranges are tested on the id plus one, not on the palette index: index 42 comes in as 43 and
// gives `kPassFront`.
int zvPixelOrganizor::ToolForId(int n) {
  constexpr int kSolid = 0;
  constexpr int kBody = 1;
  constexpr int kPassFront = 2;
  constexpr int kSixth = 5;
  if ((n >= 43 && n <= 45) || n == 86 || (n >= 88 && n <= 92) || (n >= 94 && n <= 96) || n == 107 || n == 109 ||
      (n >= 112 && n <= 115)) {
    return kPassFront;
  }
  if (n == 87 || n == 108) return kSixth;
  if (n == 106 || (n >= 129 && n <= 133)) return kBody;
  return kSolid;
}

// A board counts once both references are set, whether or not the mouse button is held.
bool zvPixelOrganizor::AnyPicking() {
  return std::ranges::any_of(FindAllInScenes<zvPixelOrganizor>(), [](const Ref<zvPixelOrganizor>& board) {
    return board->pickCamera && board->pickCollider;
  });
}

Ref<Sprite> zvPixelOrganizor::PaletteSprite(int id) const { return spriteList.HasIndex(id) ? spriteList[id] : nullptr; }

// x and y are metres from the organizer. The tile placed takes its sprite from `selectedId` and
// its template from `toolType`, so callers set those first.
void zvPixelOrganizor::PlaceNewPixel(float x, float y, float /*z*/) {
  if (!spriteContainer) {
    spriteContainer = SceneObject::Create("SpriteContainer", Owner()->Parent());
    spriteContainer->SetPosition(Owner()->Position());
    spriteContainer->SetRotation(Owner()->Rotation());
  }
  // Floored rather than cut toward zero, so that cells left of the origin keep their full width:
  // with a `worldScale` of 0.5, x = 1.2 falls in cell 2 and x = -0.2 in cell -1.
  const std::pair<int, int> cell{FloorToInt(x / worldScale), FloorToInt(y / worldScale)};

  // The same tool over a tile only swaps its sprite. Another tool needs another template, so the
  // old tile is taken out first, which is also all that erasing does.
  if (const auto held = _sprites.find(cell); held != _sprites.end()) {
    zvSpriteDefine& tile = held->second;
    if (toolType != kEraseTool && tile.blockType == toolType) {
      tile.id = selectedId;
      if (tile.spriteDisplay) tile.spriteDisplay->SetSprite(PaletteSprite(selectedId));
      return;
    }
    if (tile.spriteDisplay) tile.spriteDisplay->Destroy();
    _sprites.erase(held);
  }
  if (toolType == kEraseTool) return;

  // A palette index or a tool without a template cannot be placed.
  if (!spriteDisplay.HasIndex(toolType) || !spriteDisplay[toolType] || !spriteList.HasIndex(selectedId)) return;
  const Vec3 origin = Owner()->Position();
  const Vec3 position{std::floor(x) + origin.x, std::floor(std::floor(y) + worldScale * 0.5f) + origin.y,
                      origin.z + kBoardDepth};
  const Ref<zvSpriteDisplay> original = spriteDisplay[toolType];
  const Ref<zvSpriteDisplay> copy = Instantiate(original, position, original->Owner()->Rotation(), spriteContainer);
  // Just over a cell, so that no seam shows between tiles.
  copy->Owner()->SetLocalScale(kOne * (worldScale * 1.01f));
  copy->SetSprite(PaletteSprite(selectedId));
  _sprites[cell] = {.id = selectedId, .blockType = toolType, .spriteDisplay = copy};
}

// `PlaceNewPixel` divides by `worldScale` again, so column and row come out as the cell. An `n` of
// 88 sets tool 2 and palette index 87.
void zvPixelOrganizor::PlaceNewPixelFromId(int column, int row, int n) {
  toolType = ToolForId(n);
  selectedId = n - 1;
  PlaceNewPixel(worldScale * static_cast<float>(column), worldScale * static_cast<float>(row), -kBoardDepth);
}

void zvPixelOrganizor::PlaceNewPixelFromHash(const Value& tile) {
  toolType = tile["b"].AsInt(0);
  selectedId = tile["id"].AsInt(0);
  PlaceNewPixel(std::floor(tile["x"].AsFloat()) * worldScale, std::floor(tile["y"].AsFloat()) * worldScale,
                -kBoardDepth);
}

// Tiles are laid over what the board already holds; nothing is wiped first. A level without a
// "grid" array is logged and leaves the board as it was.
void zvPixelOrganizor::Render(std::string_view name) {
  const Value level = LoadText(saveFolder + std::string(name));
  if (!level["grid"].IsArray()) {
    LogWarning("PIXEL LEVEL NOT FOUND {}", name);
    return;
  }
  for (const Value& tile : level["grid"].Items()) PlaceNewPixelFromHash(tile);
}

void zvPixelOrganizor::LoadSpriteSomething(std::string_view name) {
  const Value table = LoadText(spriteSomethingFolder + std::string(name));
  for (int r = 0; r < table.Count(); ++r) {
    const Value& row = table[r];
    for (int c = 0; c < row.Count(); ++c) {
      const int v = row[c].AsInt(-1);
      // The table runs downward while the board's y grows upward, so rows are counted down from
      // the top. A 42 in row 3, column 7 lands in cell (7, 197) as palette index 42 with tool 2.
      // Negative entries leave their cell alone.
      if (v >= 0) PlaceNewPixelFromId(c, kTopRow - r, v + 1);
    }
  }
}

std::string zvPixelOrganizor::SaveLevel() const {
  Value grid = Value::MakeArray();
  // The map is ordered by column, then row, so the order in which tiles were painted does not show
  // in the text.
  for (const auto& [cell, tile] : _sprites) {
    grid.Add(tile.GetHash({static_cast<float>(cell.first), static_cast<float>(cell.second)}));
  }
  return Value::MakeTable({{"grid", grid}}).ToJson();
}

// The container and the map must be emptied together, since the map's tiles refer to objects
// inside the container. The next tile placed makes a new container where the organizer then
// stands.
void zvPixelOrganizor::WipeLevel() {
  Destroy(spriteContainer);
  spriteContainer = nullptr;
  _sprites.clear();
}

void zvPixelOrganizor::WipeLevelImmediate() {
  // Nothing waits on the tiles: the container goes from every search at once either way.
  WipeLevel();
}

void zvPixelOrganizor::SetSelected(int id) {
  selectedId = id;
  if (spriteButton) spriteButton->sprite = PaletteSprite(id);
}

void zvPixelOrganizor::SetForEditing() {
  DrawSpriteList();
  isEditing = true;
}

List<std::string> zvPixelOrganizor::ToolWindowGUI() { return {"solid", "body", "pass_front", "pass_back", "erase"}; }

Vec3 zvPixelOrganizor::RoundVector(const Vec3& vector) { return glm::floor(vector); }

// The copies join the button's parent, so the button may leave it only after the loop. It then
// sits one level up, apart from the copies.
void zvPixelOrganizor::DrawSpriteList() {
  if (!spriteButton) return;
  const Ref<SceneObject> button = spriteButton->Owner();
  int made = 0;
  for (const Ref<Sprite>& sprite : spriteList) {
    if (!sprite) continue;
    const Ref<SceneObject> copy = Instantiate(button, button->Position() + Vec3(static_cast<float>(made), 0, 0),
                                              button->Rotation(), button->Parent());
    if (const auto selector = copy->Get<zvSpriteSelector>()) {
      selector->selectedId = made;
      selector->pixelOrganizor = this;
      if (const auto renderer = copy->Get<SpriteRenderer>()) renderer->sprite = sprite;
    }
    ++made;
  }
  if (const Ref<SceneObject> parent = button->Parent()) button->SetParent(parent->Parent());
  if (const Ref<SceneObject> parent = Owner()->Parent()) parent->SetPosition(button->Position() + Vec3(0, 1, 0));
  // Copies stand one unit apart, so their count is also the strip's length: 12 sprites give limits
  // of 12, -12 and 12.
  if (dragger) dragger->SetLimits(static_cast<float>(made), static_cast<float>(-made), static_cast<float>(made));
}

// The surface's texture coordinate serves as a viewport point of `renderCam`. Taking off the
// organizer's position gives the relative point that `PlaceNewPixel` expects. `Frame` checks the
// camera beforehand.
Vec3 zvPixelOrganizor::ConvertToPixel(const Vec2& uv) const {
  return renderCam->ViewportToWorld(Vec3(uv, kBoardDepth)) - Owner()->Position();
}

// With a `worldScale` of 1, 3.7 snaps to 3 and -0.2 to -1; z passes through.
Vec3 zvPixelOrganizor::ScaleToUnit(const Vec3& point) const {
  const auto snap = [&](float value) { return Round(std::floor(value) / worldScale) * worldScale; };
  return {snap(point.x), snap(point.y), point.z};
}

// Acts on every frame while the button is held, so a drag keeps painting. Staying over one cell
// with the same tool merely sets its sprite again.
void zvPixelOrganizor::Frame() {
  constexpr float kPickReach = 100;
  if (!pickCamera || !pickCollider || !renderCam || !Input::Keyboard().Get(Mouse::Left).IsHeld()) return;
  const Ray ray = pickCamera->ScreenToRay(Input::Keyboard().PointerPosition());
  const auto hit = CastRayAt(pickCollider, ray.origin, ray.direction, kPickReach);
  if (!hit) return;
  const Vec3 point = ScaleToUnit(ConvertToPixel(TextureCoordinate(*hit)));
  PlaceNewPixel(point.x, point.y, point.z);
}

void zvSpriteSelector::Started() {
  if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
}

void zvSpriteSelector::Frame() {
  if (!pixelOrganizor || !pixelOrganizor->pickCamera) return;
  const Ref<Collider> pressed = ColliderPressed(*pixelOrganizor->pickCamera);
  // Matched by owner, since the press yields a collider and the button knows only its own object.
  if (pressed && pressed->Owner() == Owner()) pixelOrganizor->SetSelected(selectedId);
}

}  // namespace game
