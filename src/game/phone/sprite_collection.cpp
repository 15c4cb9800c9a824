/*
 * Finds sprites by name through a map of list positions, built at the first lookup if not before.
 * A generator feeds a collection its texture and names, one name a line, and can write those names
 * itself as grid cells.
 */
#include "game/phone/sprite_collection.h"

#include "engine/render/sprite.h"

namespace game {

ZV_DESCRIBE(zvSpriteIcon, "zvDereruz.vPhone") { ZV_FIELDS(name, sprite); }

ZV_DESCRIBE(zvSpriteCollection, "zvDereruz.vPhone") { ZV_FIELDS(spriteIcons); }

ZV_DESCRIBE(zvSpriteCollectionGenerator, "zvDereruz.vPhone") {
  ZV_FIELDS(spriteCollection, texture, icons, iconWidth, iconHeight, textureWidth, textureHeight);
}

void zvSpriteCollection::init() {
  if (std::exchange(isInited, true)) return;
  BuildHash();
}

void zvSpriteCollection::BuildHash() {
  // Starts from an empty map, so a rebuild drops names no longer listed.
  iconSet.emplace();
  for (int index = 0; index < spriteIcons.Count(); ++index) iconSet->Set(spriteIcons[index].name, index);
}

bool zvSpriteCollection::HasIcon(std::string_view name) {
  if (!iconSet) BuildHash();
  return iconSet->Contains(std::string(name));
}

Ref<Sprite> zvSpriteCollection::GetSprite(std::string_view name) {
  if (!iconSet) BuildHash();
  if (spriteIcons.IsEmpty()) return nullptr;
  const int* index = iconSet->Find(std::string(name));
  // An unknown name gets the first icon's sprite, so only HasIcon tells a miss from a hit.
  return index && spriteIcons.HasIndex(*index) ? spriteIcons[*index].sprite : spriteIcons[0].sprite;
}

void zvSpriteCollectionGenerator::GenerateSpriteList() {
  if (!spriteCollection) spriteCollection = Get<zvSpriteCollection>();
  if (!spriteCollection) return;
  List<std::string> names;
  std::string_view rest = icons;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    names.Add(std::string(rest.substr(0, end)));
    // "a\nb\n" gives a and b with no empty name at the end, but a blank line between them would
    // add one.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  spriteCollection->GenerateSpriteCollection(texture, names);
}

std::string zvSpriteCollectionGenerator::GenerateSpriteListMapGrid() {
  icons.clear();
  // Partial cells are dropped: a 70 by 32 texture with 32 by 32 icons gives "0_0" and "1_0".
  const int rows = iconHeight > 0 ? textureHeight / iconHeight : 0;
  const int columns = iconWidth > 0 ? textureWidth / iconWidth : 0;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) icons += fmt::format("{}_{}\n", column, row);
  }
  return icons;
}

void zvvOSIconCollectionProfile::CollectIcons() {
  iconCollection = Load<zvSpriteCollection>("icons/" + id);
  if (!iconCollection) LogInfo("icon resource not found {}", id);
}

}  // namespace game
