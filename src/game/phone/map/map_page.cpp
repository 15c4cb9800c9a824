/*
 * Shows a scrolling tile map whose tiles appear one at a time while the player has signal.
 * DrawPage builds a blank tile for each grid cell; SyncVariables blanks them again, restarts the
 * reveal and centres on the player. UpdateControls then changes the scroll offsets, while
 * UpdateView reveals tiles and moves the page holder to those offsets. Tile codes link the page to
 * the world map, whose active zones are looked up in mapEntries by code.
 */
#include "game/phone/map/map_page.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/rectangle.h"
#include "game/avatar/avatar.h"
#include "game/phone/sprite_collection.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"

namespace game {

ZV_DESCRIBE(zvMapGridElement, "zvDereruz.vPhone") { ZV_FIELDS(mapId, mapDisplaySprite, emptyDisplay, mapImage); }
ZV_DESCRIBE(zvMapDisplayIcon, "zvDereruz.vPhone") {
  ZV_FIELDS(iconId, id, displaySprite, displayImage, loc, width, height);
}
ZV_DESCRIBE(zvOSMapPagePageRenderer, "zvDereruz.vPhone") {
  ZV_FIELDS(offsetPageScrollX, offsetPageScrollY, mapGridIconCollection, mapIconCollection, emptyMapSprite, lastLoad,
            defaultInterval, loaded, timeOut, outOfRange, mapIconWidth);
}

namespace {

/// A picture hung from the top left of `holder`, outside the page's layout.
Ref<Image> AddMapPicture(const Ref<SceneObject>& holder, std::string name, const Ref<Sprite>& sprite, Vec2 size) {
  const Ref<SceneObject> object = SceneObject::Create(std::move(name), holder);
  const Ref<Rectangle> rect = object->Add<Rectangle>();
  rect->SetAnchors({{0, 1}, {0, 1}});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
  const Ref<Image> image = object->Add<Image>();
  image->SetSprite(sprite);
  image->SetNativeSize();
  image->SetKeepAspect(true);
  object->Add<LayoutElement>()->SetIgnoresLayout(true);
  // Set last, so that the requested size replaces the sprite's native one.
  rect->SetSize(size);
  return image;
}

Ref<zvSpriteCollection> LoadCollection(std::string_view name) { return Load<zvSpriteCollection>(std::string(name)); }

Ref<Sprite> SpriteOf(const Ref<zvSpriteCollection>& collection, std::string_view name) {
  return collection ? collection->GetSprite(name) : nullptr;
}

}  // namespace

void zvMapGridElement::SetBlank() {
  if (mapImage) mapImage->SetSprite(emptyDisplay);
}

void zvMapGridElement::SetLoaded() {
  if (mapImage) mapImage->SetSprite(mapDisplaySprite);
}

void zvOSMapPagePageRenderer::DrawPage() {
  const Value& body = page["body"];
  if (body.IsTable() && body.Has("map") && pageHolder) DrawMap(body["map"], pageHolder->Owner());
  Base::DrawPage();
}

void zvOSMapPagePageRenderer::DrawMap(const Value& map, const Ref<SceneObject>& holder) {
  mapGridIconCollection = LoadCollection("icons/" + map["iconkey"].ToText());
  mapIconCollection = LoadCollection(kIconCollection);
  const float gWidth = map["gWidth"].AsFloat();
  const float gHeight = map["gHeight"].AsFloat();
  const float mWidth = map["mWidth"].AsFloat();
  const float mHeight = map["mHeight"].AsFloat();
  // Whole tiles only, and none for a missing or zero tile size: a map 1000 wide with tiles of 256
  // has 3 columns.
  const int columns = gWidth > 0 ? static_cast<int>(std::floor(mWidth / gWidth)) : 0;
  const int rows = gHeight > 0 ? static_cast<int>(std::floor(mHeight / gHeight)) : 0;
  mapIconWidth = columns;
  if (columns < 1) return;
  for (int x = 0; x < columns; ++x) {
    for (int z = 0; z < rows; ++z) {
      // One code names the sprite, the tile and the zone. Tile 2_1 with cells of 256 hangs at
      // (512, -256), as y falls going down.
      const std::string code = fmt::format("{}_{}", x, z);
      const Ref<Image> image = AddMapPicture(holder, "mapIconDisplay", emptyMapSprite, {gWidth, gHeight});
      Rectangle::Of(image->Owner())->SetAnchoredPosition({gWidth * static_cast<float>(x), -(gHeight * z)});
      mapEntries.Set(code, zvMapGridElement{.mapId = code,
                                            .mapDisplaySprite = SpriteOf(mapGridIconCollection, code),
                                            .emptyDisplay = emptyMapSprite,
                                            .mapImage = image});
    }
  }
}

void zvOSMapPagePageRenderer::SyncVariables() {
  Base::SyncVariables();
  for (auto& [code, tile] : mapEntries) tile.SetBlank();
  loaded = 0;
  outOfRange = false;
  // The reveal pace and the signal timeout both start counting here, so time before the page was
  // shown is left out.
  lastLoad = Clock::Now();
  if (OS) CenterToPlayer(OS->activePlayer);
  LoadMapIcons();
}

void zvOSMapPagePageRenderer::UpdateMapDisplay() {
  const Ref<zvWorldMapObject> map = zvWorldMapObject::GetInstance();
  const Ref<zvPlayer> player = OS ? OS->activePlayer : nullptr;
  const float strength = map && player && player->avatar ? map->GetSignalStrength(player->avatar->location()) : 0;
  if (strength > 0) {
    // At the default 5 s, strength 1 gives a tile each 0.05 s and strength 0.5 one each 2.525 s.
    if (Clock::Now() - lastLoad < RevealInterval(strength)) return;
    const auto& zones = map->GetActiveZones();
    if (zones && zones->HasIndex(loaded)) {
      if (zvMapGridElement* tile = mapEntries.Find((*zones)[loaded])) tile->SetLoaded();
      // Counted even if the page has no such tile, so an unknown code cannot hold up the ones
      // after it.
      ++loaded;
    }
    lastLoad = Clock::Now();
    return;
  }
  if (Clock::Now() - lastLoad > timeOut) {
    // UpdateView stops while this is set, so the alert is raised once; SyncVariables clears it.
    outOfRange = true;
    if (OS) OS->LaunchNotification("systemok", "nosignal");
  }
}

void zvOSMapPagePageRenderer::UpdateView(Ref<zvPlayer> /*player*/) {
  // A sleeping page does nothing: it raises no alert over another application.
  if (frozen() || outOfRange) return;
  UpdateMapDisplay();
  if (outOfRange) return;
  if (pageHolder) pageHolder->SetAnchoredPosition({offsetPageScrollX, offsetPageScrollY});
  if (titleHolder) {
    const float top = showStatusBar ? kStatusBarHeight : 0;
    titleHolder->SetAnchoredPosition({titleHolder->AnchoredPosition().x, -top - titleHolder->Height()});
  }
}

void zvOSMapPagePageRenderer::UpdateControls(Ref<zvPlayer> player) {
  if (frozen() || !player || !player->Actions || outOfRange) return;
  const zvPlayerActions& actions = *player->Actions;
  const float stepX = actions.NavigateLeft.IsHeld() ? kStep : actions.NavigateRight.IsHeld() ? -kStep : 0;
  const float stepY = actions.NavigateDown.IsHeld() ? kStep : actions.NavigateUp.IsHeld() ? -kStep : 0;
  if (canScroll) {
    const float width = OS ? OS->GetScreenWidth() : 0;
    const float height = OS ? OS->GetScreenHeight() : 0;
    const float side = static_cast<float>(mapIconWidth) * kTileUnits;
    offsetPageScrollX += stepX;
    offsetPageScrollY += stepY;
    // The later limit wins, so a map narrower than the screen stays at 0. With 16 columns and a
    // screen 450 wide, side is 4096 and x runs from -3646 to 0; with a height of 800, y runs from
    // 90 to 3376.
    if (offsetPageScrollX < width - side) offsetPageScrollX = width - side;
    if (offsetPageScrollX > 0) offsetPageScrollX = 0;
    if (offsetPageScrollY > side - (height - 80)) offsetPageScrollY = side - (height - 80);
    if (offsetPageScrollY < 90) offsetPageScrollY = 90;
  } else {
    offsetPageScrollX = 0;
    offsetPageScrollY = 0;
  }
  if (actions.Submit.WasPressed()) {
    // Centring sets the offsets without limits; the next call applies them if the page can scroll.
    CenterToPlayer(player);
    LoadMapIcons();
  }
  if (actions.Cancel.WasPressed() && canExit && OS) OS->LaunchApplication(parentPage);
}

void zvOSMapPagePageRenderer::CenterToPlayer(const Ref<zvPlayer>& player) {
  if (player && player->avatar) CenterToWorldLocation(player->avatar->location());
}

void zvOSMapPagePageRenderer::CenterToWorldLocation(const Vec3& position) {
  const Ref<zvWorldMapObject> map = zvWorldMapObject::GetInstance();
  if (!map || !OS) return;
  const Vec2 unit = map->GetUnitLocation(position);
  const float side = static_cast<float>(mapIconWidth) * kTileUnits;
  // Puts the point half a screen in from the left: unit 0.5 on a side of 4096 with a screen 450
  // wide gives 225 - 2048 = -1823. The signs are reversed for y, because the holder must rise to
  // show what lies further down.
  offsetPageScrollX = OS->GetScreenWidth() * 0.5f - unit.x * side;
  offsetPageScrollY = unit.y * side - OS->GetScreenHeight() * 0.5f - 150;
}

// Scales a map fraction to holder units, with y negative downwards: (0.25, 0.5) on a side of 4096
// becomes (1024, -2048). Without a world map the answer is the corner.
Vec2 zvOSMapPagePageRenderer::GetMap2DLocation(const Vec3& position) const {
  const Ref<zvWorldMapObject> map = zvWorldMapObject::GetInstance();
  if (!map) return {0, 0};
  const Vec2 unit = map->GetUnitLocation(position);
  const float side = static_cast<float>(mapIconWidth) * kTileUnits;
  return {unit.x * side, -(unit.y * side)};
}

void zvOSMapPagePageRenderer::LoadMapIcons() {
  const Ref<zvWorldMapObject> map = zvWorldMapObject::GetInstance();
  if (!map) return;
  if (!displayIcons) displayIcons.emplace();
  if (!mapIconCollection) mapIconCollection = LoadCollection(kIconCollection);
  const List<zvMapIcon> icons = map->GetMapIcons();
  // Icons that have ended are listed first and removed after the loops, so displayIcons is not
  // changed while it is walked.
  List<int> gone;
  for (const auto& [id, drawn] : *displayIcons)
    if (!map->MapIconExists(id)) gone.Add(id);
  for (const zvMapIcon& icon : icons) {
    zvMapDisplayIcon* drawn = displayIcons->Find(icon.id);
    if (drawn) {
      // An icon already drawn takes only the new place; its picture stays.
      drawn->loc = icon.loc;
    } else if (pageHolder) {
      displayIcons->Set(icon.id, plotIcon(icon, pageHolder->Owner()));
      drawn = displayIcons->Find(icon.id);
    }
    if (!drawn || !drawn->displayImage) continue;
    const Vec2 at = GetMap2DLocation(drawn->loc);
    // The picture hangs by its top left corner, so half its size centres it: 32 by 32 at (1024,
    // -2048) goes to (1008, -2032).
    Rectangle::Of(drawn->displayImage->Owner())
        ->SetAnchoredPosition({at.x - drawn->width * 0.5f, at.y + drawn->height * 0.5f});
  }
  for (int id : gone) {
    // The picture goes first, as the entry holds the reference needed to destroy it.
    if (const zvMapDisplayIcon* drawn = displayIcons->Find(id); drawn && drawn->displayImage)
      Destroy(drawn->displayImage->Owner());
    displayIcons->Remove(id);
  }
}

// Leaves the picture at the holder's corner for LoadMapIcons to place. The icon collection must be
// loaded before this, or the picture gets no sprite.
zvMapDisplayIcon zvOSMapPagePageRenderer::plotIcon(const zvMapIcon& mapIcon, const Ref<SceneObject>& holder) {
  zvMapDisplayIcon icon{.iconId = mapIcon.iconId, .id = mapIcon.id, .loc = mapIcon.loc};
  icon.displaySprite = SpriteOf(mapIconCollection, mapIcon.iconId);
  icon.displayImage = AddMapPicture(holder, "mapIcon_" + mapIcon.iconId, icon.displaySprite, {icon.width, icon.height});
  return icon;
}

}  // namespace game
