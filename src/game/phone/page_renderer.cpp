/*
 * Builds phone pages from data tables and runs them. The type of each element picks the function
 * that makes its text, image or widget, and the selectable widgets are then gathered into one list
 * for the navigation keys. The web page renderer adds header, body, footer and scrolling:
 * RenderApp draws a page or reuses the kept one, UpdateControls turns input into selection and
 * scroll, and UpdateView places the body by that scroll. The status bar runs apart from this, in a
 * loop of its own.
 */
#include "game/phone/page_renderer.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "game/mechanics/spawn_points.h"
#include "game/phone/libraries.h"
#include "game/phone/notification_center.h"
#include "game/phone/os_notification.h"
#include "game/phone/v_os.h"
#include "game/phone/widgets/os_prefab.h"
#include "game/players/player.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/save/saved_information.h"
#include "game/save/unlockable_costume_archive.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

namespace {

constexpr std::string_view kPrefabFolder = "vPhone/prefabsRAY/";
constexpr std::string_view kImageFolder = "vPhone/images/";

/// A new child of the target, hung from its top left.
Ref<Rectangle> AddPlainChild(const Ref<SceneObject>& target, std::string name, Vec2 pivot) {
  // Both anchors sit in the target's top left corner, so the child does not stretch with the
  // target. It starts at 0 by 0 until a caller or a layout sizes it.
  const Ref<SceneObject> object = SceneObject::Create(std::move(name), target);
  const Ref<Rectangle> rect = object->Add<Rectangle>();
  rect->SetAnchors({{0, 1}, {0, 1}});
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
  return rect;
}

// An unknown name gives no value, which leaves the choice to the caller: text falls back to the
// top left, while a section keeps its layout's alignment.
std::optional<Alignment> ReadAlign(const Value& value) {
  const std::string& align = value.AsText();
  if (align == "left") return Alignment::TopLeft;
  if (align == "center") return Alignment::Top;
  if (align == "right") return Alignment::TopRight;
  return std::nullopt;
}

/// The part of a trophy id before its first "_".
std::string KindOf(const std::string& id) { return id.substr(0, id.find('_')); }

}  // namespace

// Accepts numbers written as text. strtod takes the leading number and ignores the rest, so
// "120px" gives 120; text with no leading number leaves the end pointer at the start and gives
// none.
std::optional<double> ReadPhoneNumber(const Value& value) {
  if (value.IsNumber()) return value.AsDouble();
  if (!value.IsText()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(value.AsText().c_str(), &end);
  if (end == value.AsText().c_str()) return std::nullopt;
  return number;
}

// A coordinate that is missing or unreadable keeps its present value, so an element may move along
// one axis alone.
void PlaceAtPhonePosition(Rectangle& rect, const Value& element) {
  Vec2 position = rect.AnchoredPosition();
  if (const auto x = ReadPhoneNumber(element["x"])) position.x = static_cast<float>(*x);
  if (const auto y = ReadPhoneNumber(element["y"])) position.y = static_cast<float>(*y);
  rect.SetAnchoredPosition(position);
}

void SizeToPhoneSize(Rectangle& rect, const Value& element) {
  if (const auto width = ReadPhoneNumber(element["width"])) rect.SetWidth(static_cast<float>(*width));
  if (const auto height = ReadPhoneNumber(element["height"])) rect.SetHeight(static_cast<float>(*height));
}

std::optional<int> ReadPhoneInt(const Value& value) {
  const auto number = ReadPhoneNumber(value);
  if (!number) return std::nullopt;
  // So 24.5 gives 24 and 25.5 gives 26.
  return static_cast<int>(std::nearbyint(*number));  // The default rounding sends halves to the even neighbour.
}

// Channels run from 0 to 255 in the table and from 0 to 1 in the result, so 51 becomes 0.2. All
// four are required: without "a" there is no colour, and the caller keeps its own.
std::optional<Color> ReadPhoneColor(const Value& table) {
  constexpr float kChannel = 255;
  const auto r = ReadPhoneNumber(table["r"]);
  const auto g = ReadPhoneNumber(table["g"]);
  const auto b = ReadPhoneNumber(table["b"]);
  const auto a = ReadPhoneNumber(table["a"]);
  if (!r || !g || !b || !a) return std::nullopt;
  return Color{static_cast<float>(*r) / kChannel, static_cast<float>(*g) / kChannel, static_cast<float>(*b) / kChannel,
               static_cast<float>(*a) / kChannel};
}

ZV_DESCRIBE(zvOSPageRenderer, "zvDereruz.vPhone") {
  ZV_FIELDS(OS, font, currentSelection, isPlayerUnique, moveInterval, useAxisNav);
}

void zvOSPageRenderer::SetFrozen(bool frozen) {
  _frozen = frozen;
  // Noted on freezing and on thawing alike, so IsCalm stays false for kFrozenCalm after the thaw.
  // A press that ends the freeze is thus not also taken by the page beneath.
  frozenTime = Clock::Now();
}

bool zvOSPageRenderer::IsCalm() const { return !_frozen && Clock::Now() - frozenTime >= kFrozenCalm; }

void zvOSPageRenderer::WipeDisplay(const Ref<SceneObject>& parent) {
  if (!parent) return;
  // This covers the widgets of the whole renderer, not just those under the parent. Holders that
  // share a renderer therefore have to be wiped before any of them is drawn, the order that
  // RenderApp keeps.
  for (const auto& widget : Owner()->GetAllInChildren<zvOSPrefab>(Inactive::Include)) widget->DestroyPrefab();
  for (const auto& child : parent->Children()) Destroy(child);
}

void zvOSPageRenderer::SyncVariables() {
  for (const auto& widget : Owner()->GetAllInChildren<zvOSPrefab>(Inactive::Include)) {
    widget->SetTargetOS(OS);
    if (const auto variable = widget.As<IOSVariable>()) {
      // A page not marked as unique to a player reads the shared values, under number 0.
      variable->SetPlayerController(isPlayerUnique && OS ? OS->GetPlayerNum() : 0);
      variable->SyncVariable();
    }
  }
}

// Moves the index and unmarks the other rows; marking the chosen one is left to CheckSelectables.
// If the widget is not in the list, the index stays where it was.
void zvOSPageRenderer::SetCurrentSelection(const Ref<IOSSelectable>& selectable) {
  selectables.RemoveWhere([](const Ref<IOSSelectable>& entry) { return !entry; });
  for (int index = 0; index < selectables.Count(); ++index) {
    if (selectables[index] == selectable) {
      currentSelection = index;
    } else {
      selectables[index]->SetUnselected();
    }
  }
}

void zvOSPageRenderer::CheckSelectables(const Ref<zvPlayer>& player) {
  selectables.RemoveWhere([](const Ref<IOSSelectable>& entry) { return !entry; });
  if (selectables.IsEmpty() || !player || !player->Actions) return;
  // Dropping dead rows can leave the index past the end, and the selection then returns to the
  // top.
  if (!selectables.HasIndex(currentSelection)) currentSelection = 0;
  selectables[currentSelection]->SetSelected();

  const zvPlayerActions& actions = *player->Actions;
  // Down wins when both directions are pressed in the same frame.
  int step = actions.NavigateDown.WasPressed() ? 1 : actions.NavigateUp.WasPressed() ? -1 : 0;
  const bool pressed = step != 0;
  if (!pressed) step = actions.NavigateDown.IsHeld() ? 1 : actions.NavigateUp.IsHeld() ? -1 : 0;
  // A fresh press moves at once, while a held key has to wait until moveInterval has passed since
  // the last move. Presses set lastMove too, so the first repeat also waits the full interval.
  if (step != 0 && (pressed || Clock::Now() - lastMove > moveInterval)) {
    selectables[currentSelection]->SetUnselected();
    // Clamped rather than wrapped: with five rows, Down on index 4 stays on 4.
    currentSelection = std::clamp(currentSelection + step, 0, selectables.Count() - 1);
    selectables[currentSelection]->SetSelected();
    lastMove = Clock::Now();
  }
  // Runs after the move, so a press in the same frame goes to the newly chosen row.
  selectables[currentSelection]->UpdateControls(player);
}

void zvOSPageRenderer::GatherSelectables() {
  // The list is rebuilt from all widgets under this renderer, not just the ones last drawn.
  // Calling it after the body and again after the footer thus leaves the rows of both in it,
  // without duplicates.
  selectables.Clear();
  for (const auto& widget : Owner()->GetAllInChildren<zvOSPrefab>(Inactive::Include)) {
    if (const auto selectable = widget.As<IOSSelectable>()) {
      selectable->SetParentPage(Ref<zvOSPageRenderer>(this));
      selectables.Add(selectable);
    }
  }
  if (selectables.IsEmpty()) return;
  if (!selectables.HasIndex(currentSelection)) currentSelection = 0;
  selectables[currentSelection]->SetSelected();
}

void zvOSPageRenderer::DrawElements(const Value& elements, const Ref<SceneObject>& target, bool seekSelectables) {
  if (!target) return;
  LogInfo("draw Elements called {} {}", seekSelectables ? "True" : "False", target->Name());
  // Carries over from element to element until another one names its own, so an earlier element
  // can choose what a later list shows. The starting value matches none of the lists drawn here.
  std::string systemdata = "outfit";
  for (const Value& element : elements.Items()) {
    if (!element.IsTable() || !element["type"].IsText()) continue;
    if (element.Has("systemdata")) systemdata = element["systemdata"].ToText();
    const std::string& type = element["type"].AsText();
    LogInfo("element {}", type);
    if (type == "text") {
      if (element.Has("content")) AddTextElement(element, target);
    } else if (type == "image") {
      if (element.Has("image")) AddImageElement(element, target);
    } else if (type == "iconimage") {
      if (element.Has("iconkey") && element.Has("icon")) AddIconImageElement(element, target);
    } else if (type == "prefab") {
      if (element.Has("prefab")) AddPrefabElement(element, target);
    } else if (type == "tip") {
      AddTextElement(zvTipsLibrary::GetInstance()->GetNextTip(), target);
    } else if (type == "extratip") {
      AddTextElement(zvTipsLibrary::GetInstance()->GetExtraTip(), target);
    } else if (type == "spawnpoint") {
      if (element.Has("prefab")) DrawSpawnPoints(element, target);
    } else if (type == "displaymessages") {
      if (element.Has("prefab")) DrawMessages(element, target);
    } else if (type == "gridbuttonlist") {
      if (systemdata == "expressions" && element.Has("button")) DrawExpressions(element, target);
    } else if (type == "trophylist") {
      DrawTrophies(systemdata, target);
    }
  }
  // Waits for the end of the loop, when the widgets exist. The page header passes false and leaves
  // the gathering to the body and footer.
  if (seekSelectables) GatherSelectables();
}

void zvOSPageRenderer::DrawSpawnPoints(const Value& element, const Ref<SceneObject>& target) {
  for (const zvSpawnLocationData& location : zvSpawnPointManager::savedLocations()) {
    // The destination travels inside the action text: a location named "dock" gives
    // "spawnpoint:dock".
    AddPrefabElement(Value::MakeTable({{"action", "spawnpoint:" + location.destination},
                                       {"prefab", element["prefab"]},
                                       {"description", location.description},
                                       {"title", "\u2022"},
                                       {"sprite", location.displaySprite}}),
                     target);
  }
}

void zvOSPageRenderer::DrawMessages(const Value& element, const Ref<SceneObject>& target) {
  const int player = OS ? OS->GetPlayerNum() : 0;
  List<std::string> codes = zvOSNotificationCenter::GetSavedMessages(player);
  // Public codes go behind the player's own and the loop below runs backwards, so the public ones
  // are drawn first. With the player's a, b and the public c, the order is c, b, a.
  if (player != 0) codes.AddAll(zvOSNotificationCenter::GetSavedMessages(0));
  const std::string folder = OS && OS->vNotification ? OS->vNotification->contentFolder : "vPhone/messages/content/";
  for (int index = codes.Count() - 1; index >= 0; --index) {
    if (!zvOSNotification::IsSafeCode(codes[index])) continue;
    Value widget = LoadText(folder + codes[index]);
    if (!widget.IsTable()) continue;
    // The content file's own table serves as the widget's data. Action and prefab replace whatever
    // it holds, while description and title are filled in just where it has none.
    widget.Set("action", "notification:" + codes[index]);
    widget.Set("prefab", element["prefab"]);
    if (!widget.Has("description")) widget.Set("description", widget["subject"]);
    if (!widget.Has("title")) widget.Set("title", "\u2022");
    AddPrefabElement(widget, target);
  }
}

void zvOSPageRenderer::DrawExpressions(const Value& element, const Ref<SceneObject>& target) {
  List<Ref<zvOSPrefab>> grid;
  for (const Value& entry : zvExpressionLibrary::GetInstance()->GetExpressionData().Items()) {
    if (entry["broken"].AsBool()) continue;
    const Value widget = Value::MakeTable({{"title", entry["title"]},
                                           {"description", entry["description"]},
                                           {"id", entry["id"]},
                                           {"type", "prefab"},
                                           {"action", "expression:" + entry["style"].ToText()},
                                           {"prefab", element["button"]}});
    if (const auto made = AddPrefabElement(widget, target)) grid.Add(made);
  }
  // Needs the finished grid: inside the loop above, the early widgets would be given a list that
  // lacks the later ones.
  for (const auto& widget : grid) widget->SetRelatives(grid);
}

void zvOSPageRenderer::DrawTrophies(const std::string& systemdata, const Ref<SceneObject>& target) {
  // Ties the kind of a saved id to the icon drawn for it. The whole part before the first "_" has
  // to match, so "defaultB_3" gives "trophy_2" and not the icon of "default".
  struct Kind {
    std::string_view prefix;
    std::string_view icon;
  };
  static constexpr Kind kTrophies[] = {
      {"default", "trophy_1"}, {"defaultB", "trophy_2"}, {"defaultC", "trophy_halloween"}};
  static constexpr Kind kMicroscopes[] = {{"lab", "microscope"}, {"spacerocks", "spacerocks"}};
  static constexpr Kind kKeys[] = {{"keycard", "keycard"}, {"citykey", "keytothecity"}};

  std::span<const Kind> kinds;
  std::string iconkey = "TrophiesIcons";
  int perRow = 6;
  Vec2 size{90, 90};
  if (systemdata == "trophies") {
    kinds = kTrophies;
  } else if (systemdata == "microscopes") {
    kinds = kMicroscopes;
  } else if (systemdata == "keys") {
    kinds = kKeys;
    iconkey = "KeyItemsIcons";
    perRow = 2;
    size = {200, 100};
  } else if (systemdata == "costumes") {
    return DrawCostumes(target);
  } else {
    return;
  }
  // A row never holds more than the page has room for, so that no icon is drawn past its edge, unseen.
  float room = 0;
  // A layout group is asked first for its room; without one the rectangle's own width is used, and
  // with neither the room stays 0.
  if (const auto group = target->Get<LayoutGroup>()) {
    room = group->Room(kHorizontal);
  } else if (const auto page = target->Get<Rectangle>()) {
    room = page->Width();
  }
  // On a page 350 wide, trophies of 90 go 3 to a row and keys of 200 go 1 to a row. Room for less
  // than one icon, or an unknown room of 0, keeps the preset count, so the count cannot drop to 0.
  if (room >= size.x) perRow = std::min(perRow, FloorToInt(room / size.x));

  Ref<SceneObject> row;
  int inRow = 0;
  const auto addIcon = [&](std::string_view icon) {
    // A row is made when an icon needs it, so a list without matches leaves no empty row behind.
    // With six to a row, the seventh icon opens the second.
    if (!row || inRow == perRow) {
      row = AddPlainChild(target, "hlayout", {0, 1})->Owner();
      row->Add<HorizontalLayout>()->SetExpandWidth(false);
      inRow = 0;
    }
    AddIconImageElement(Value::MakeTable({{"iconkey", iconkey},
                                          {"icon", std::string(icon)},
                                          {"useprefered", true},
                                          {"width", size.x},
                                          {"height", size.y}}),
                        row);
    ++inRow;
  };
  const Value trophies = zvSaveDataManager::GetArrayList(zvSaveDataManager::KEYS, "trophies");
  for (const Value& id : trophies.Items()) {
    // An id without "_" is its own kind. Each saved id adds an icon, so three "lab" ids show three
    // microscopes; an id of another kind shows nothing on this page.
    const std::string kind = KindOf(id.ToText());
    for (const Kind& known : kinds) {
      if (known.prefix == kind) addIcon(known.icon);
    }
  }
  // The launch codes are a saved flag and not an entry in the trophy list, so they are asked for
  // separately and come last.
  if (systemdata == "keys" && zvSaveDataManager::GetBoolean(zvSaveDataManager::KEYS, "launchcodes")) {
    addIcon("launchcodes");
  }
}

void zvOSPageRenderer::DrawCostumes(const Ref<SceneObject>& target) {
  constexpr int kPerRow = 4;
  zvUnlockableCostumeArchive::CheckArchive();
  List<Ref<zvWRAPSCostumeFile>> costumes;
  List<Ref<zvWRAPSCostumeFile>> accessories;
  for (const std::string& id : zvSavedInformation::GetUnlockedCostumeItems()) {
    const Ref<zvWRAPSCostumeFile> file = zvUnlockableCostumeArchive::GetCostumeFileById(id);
    // Ids that no longer lead to a file with a costume are passed over.
    if (!file || !file->costume) continue;
    LogInfo(" COSTUME ENTRY  {}", file->costume->assetId);
    // Exactly these two classes, not what derives from them.
    if (&file->costume->GetType() == &zvWRAPSLegacyCostume::StaticType()) costumes.Add(file);
    if (&file->costume->GetType() == &zvWRAPSLegacyAccessory::StaticType()) accessories.Add(file);
  }
  // Row and count live outside both loops, so accessories continue in the last costume row: 5
  // costumes and 2 accessories make a row of 4 and a row of 3.
  Ref<SceneObject> row;
  int inRow = 0;
  for (const List<Ref<zvWRAPSCostumeFile>>* group : {&costumes, &accessories}) {
    for (const Ref<zvWRAPSCostumeFile>& file : *group) {
      if (!row || inRow == kPerRow) {
        row = AddPlainChild(target, "hlayout", {0, 1})->Owner();
        row->Add<HorizontalLayout>()->SetExpandWidth(false);
        inRow = 0;
      }
      LogInfo(" ADD SPROTE   {}", file->costume->assetId);
      AddIconSpritelement(Value::MakeTable({{"useprefered", true}, {"width", 100}, {"height", 100}}), row,
                          file->fullSprite);
      ++inRow;
    }
  }
}

// Returns null when the prefab cannot be loaded or carries no widget, so a caller that collects
// widgets has to test the result.
Ref<zvOSPrefab> zvOSPageRenderer::AddPrefabElement(const Value& element, const Ref<SceneObject>& target) {
  const Ref<SceneObject> original = Load<SceneObject>(std::string(kPrefabFolder) + element["prefab"].ToText());
  if (!original) {
    LogError("No phone widget {}", element["prefab"].ToText());
    return nullptr;
  }
  const Ref<SceneObject> made = Instantiate(original, target);
  const Ref<zvOSPrefab> widget = made->Get<zvOSPrefab>();
  if (!widget) return nullptr;
  const Ref<Rectangle> rect = widget->GetRect();
  // Pose, scale and position are reset so that those stored in the original do not shift the copy
  // inside its new parent.
  made->SetLocalPose({}, {});
  made->SetLocalScale(Vec3(1));
  rect->SetAnchoredPosition({0, 0});
  // Set before the data, so that the widget already has its operating system when SetData runs.
  widget->SetTargetOS(OS);
  widget->SetData(element);
  return widget;
}

void zvOSPageRenderer::AddImageElement(const Value& element, const Ref<SceneObject>& target) {
  // The pivot is the lower left corner, so y places the image's bottom edge. Icons and text use
  // the upper left.
  const Ref<Rectangle> rect = AddPlainChild(target, "ImageDisplay", {0, 0});
  const Ref<Image> image = rect->Owner()->Add<Image>();
  image->SetTexture(Load<Texture>(std::string(kImageFolder) + element["image"].ToText()));
  image->SetNativeSize();
  const Ref<LayoutElement> layout = rect->Owner()->Add<LayoutElement>();
  const auto width = ReadPhoneNumber(element["width"]);
  const auto height = ReadPhoneNumber(element["height"]);
  // With "useprefered" the layout group places the image and takes the given sides as wishes.
  // Otherwise the image leaves the layout and uses its own x, y, width and height; a side that is
  // not given stays at the texture's native size.
  if (element["useprefered"].AsBool()) {
    if (width) layout->SetPreferredWidth(static_cast<float>(*width));
    if (height) layout->SetPreferredHeight(static_cast<float>(*height));
  } else {
    layout->SetIgnoresLayout(true);
    SizeToPhoneSize(*rect, element);
  }
  PlaceAtPhonePosition(*rect, element);
}

void zvOSPageRenderer::AddIconSpritelement(const Value& element, const Ref<SceneObject>& target,
                                           const Ref<Sprite>& sprite) {
  const Ref<Rectangle> rect = AddPlainChild(target, "IconImageDisplay", {0, 1});
  const Ref<Image> image = rect->Owner()->Add<Image>();
  image->SetSprite(sprite);
  image->SetNativeSize();
  image->SetKeepAspect(true);
  // Without a width of its own the box stays as wide as the screen, and the sprite keeps its
  // proportions inside it.
  if (OS) rect->SetWidth(OS->GetScreenWidth());
  const Ref<LayoutElement> layout = rect->Owner()->Add<LayoutElement>();
  const auto width = ReadPhoneNumber(element["width"]);
  const auto height = ReadPhoneNumber(element["height"]);
  // This case wins over "ignorelayout", which is not read after the return. With neither flag the
  // size is applied, but x and y are not.
  if (element["useprefered"].AsBool()) {
    if (width) layout->SetPreferredWidth(static_cast<float>(*width));
    if (height) layout->SetPreferredHeight(static_cast<float>(*height));
    return;
  }
  if (element["ignorelayout"].AsBool()) {
    layout->SetIgnoresLayout(true);
    PlaceAtPhonePosition(*rect, element);
  }
  SizeToPhoneSize(*rect, element);
}

void zvOSPageRenderer::AddIconImageElement(const Value& element, const Ref<SceneObject>& target) {
  // The icon collections belong to the operating system, so without one nothing can be drawn; an
  // unknown collection key likewise draws nothing.
  if (!element.Has("icon") || !OS) return;
  const auto collection = OS->GetIconCollection(element["iconkey"].ToText());
  if (!collection) return;
  AddIconSpritelement(element, target, collection->GetSprite(element["icon"].ToText()));
}

void zvOSPageRenderer::AddTextElement(const Value& element, const Ref<SceneObject>& target) {
  constexpr float kMinSize = 24;
  constexpr float kMaxSize = 32;
  const Ref<Rectangle> rect = AddPlainChild(target, "TextDisplay", {0, 1});
  const Ref<Text> text = rect->Owner()->Add<Text>();
  if (font) {
    LogInfo("attempted to set the font here ");
    text->SetFont(font);
  }
  text->SetRichText(true);
  text->SetBestFit(kMinSize, kMaxSize);
  // A missing or unreadable size becomes 32, the upper end of the best-fit range.
  text->SetFontSize(static_cast<float>(ReadPhoneInt(element["fontsize"]).value_or(static_cast<int>(kMaxSize))));
  text->SetLineSpacing(1);
  text->SetAlignment(ReadAlign(element["align"]).value_or(Alignment::TopLeft));
  text->SetWrap(true);
  text->SetText(element["content"].ToText());
  text->color = ReadPhoneColor(element["color"]).value_or(kBlack);
  // Inside the layout the group decides place and size, so x, y, width and height count just for
  // text that leaves it.
  if (element["ignorelayout"].AsBool()) {
    rect->Owner()->Add<LayoutElement>()->SetIgnoresLayout(true);
    PlaceAtPhonePosition(*rect, element);
    SizeToPhoneSize(*rect, element);
  }
}

ZV_DESCRIBE(zvOSWebPagePageRenderer, "zvDereruz.vPhone") {
  ZV_FIELDS(screenHolder, pageHolder, pageVerticalLayoutGroup, footerHolder, footerVerticalLayoutGroup, bgPanel,
            headerBgPanel, headerVerticalLayoutGroup, titleHolder, scrollBar);
}

void zvOSWebPagePageRenderer::RenderApp(const Value& data) {
  OS = data["OS"].AsRef<zvvOS>();
  page = data["appProfile"];
  // A page drawn on an earlier visit is kept and merely reset. DrawPage reads forceRedraw from the
  // page itself, so the flag decides about the next visit, not this one.
  if (!pageDrawn || forceRedraw) {
    // The home page is the default parent; it is set before DrawPage, which may replace it with
    // the page's own "parentpage".
    if (OS) parentPage = OS->homePage;
    UpdateDimensions();
    WipePage();
    if (titleHolder) WipeDisplay(titleHolder->Owner());
    if (footerHolder) WipeDisplay(footerHolder->Owner());
    DrawPage();
    pageDrawn = true;
  } else {
    OpenOnFirstRow();
  }
  LogInfo("Renderer App is called");
  // Must follow WipePage, which ends the listening; the other way round a freshly drawn page would
  // get no input.
  StartInteractivity();
  SyncVariables();
  SyncHeaderVariables();
}

void zvOSWebPagePageRenderer::OpenOnFirstRow() {
  // A page kept from an earlier visit must not open on the row that was last pressed: on the stuck page that is
  // "Give up", and one more Return would give up again.
  selectables.RemoveWhere([](const Ref<IOSSelectable>& entry) { return !entry; });
  if (selectables.HasIndex(currentSelection)) selectables[currentSelection]->SetUnselected();
  currentSelection = 0;
  offsetPageScroll = 0;
  // Reset together with the scroll, so that KeepSelectionInView takes row 0 as already followed
  // and the page opens at its very top.
  _followedSelection = 0;
  if (!selectables.IsEmpty()) selectables.First()->SetSelected();
}

void zvOSWebPagePageRenderer::UpdateDimensions() {
  if (!OS) return;
  const float width = OS->GetScreenWidth();
  for (const auto& holder : {screenHolder, pageHolder, footerHolder, titleHolder}) {
    if (holder) holder->SetWidth(width);
  }
  // The background covers the full screen, while the holders above take just its width and keep
  // their own heights.
  if (bgPanel) Rectangle::Of(bgPanel->Owner())->SetSize({width, OS->GetScreenHeight()});
}

void zvOSWebPagePageRenderer::WipePage() {
  // Cleared first, because the list refers to widgets that the wipe is about to destroy.
  selectables.Clear();
  if (pageHolder) WipeDisplay(pageHolder->Owner());
  EndInteractivity();
  currentSelection = 0;
}

void zvOSWebPagePageRenderer::WipeHeader() {
  if (titleHolder) WipeDisplay(titleHolder->Owner());
}

void zvOSWebPagePageRenderer::WipeFooter() {
  if (footerHolder) WipeDisplay(footerHolder->Owner());
}

// A value that the section leaves out keeps what the layout has at present. Margins are rounded to
// whole numbers, while spacing may be fractional.
void zvOSWebPagePageRenderer::ApplySection(const Value& section, const Ref<VerticalLayout>& layout) {
  if (!layout) return;
  Edges padding = layout->Padding();
  if (const auto value = ReadPhoneInt(section["marginLeft"])) padding.left = static_cast<float>(*value);
  if (const auto value = ReadPhoneInt(section["marginRight"])) padding.right = static_cast<float>(*value);
  if (const auto value = ReadPhoneInt(section["topMargin"])) padding.top = static_cast<float>(*value);
  if (const auto value = ReadPhoneInt(section["bottomMargin"])) padding.bottom = static_cast<float>(*value);
  layout->SetPadding(padding);
  if (const auto spacing = ReadPhoneNumber(section["spacing"])) layout->SetSpacing(static_cast<float>(*spacing));
  if (const auto align = ReadAlign(section["align"])) layout->SetAlignment(*align);
}

void zvOSWebPagePageRenderer::DrawPage() {
  useAxisNav = page["useaxisnav"].AsBool();
  isPlayerUnique = page["playerunique"].AsBool();
  if (page["parentpage"].IsText()) parentPage = page["parentpage"].AsText();
  forceRedraw = page["forceredraw"].AsBool();
  if (const auto color = ReadPhoneColor(page["bgColor"]); color && bgPanel) bgPanel->color = *color;
  // Scrolling and the status bar are on unless the page turns them off; the other flags have to be
  // turned on.
  canScroll = page["canscroll"].AsBool(true);
  scrollSelectable = page["scrollselectable"].AsBool();
  showStatusBar = page["showstatusbar"].AsBool(true);
  canExit = true;
  if (scrollBar) scrollBar->SetActive(false);

  if (titleHolder) {
    const Value& header = page["header"];
    if (header.IsTable()) {
      titleHolder->Owner()->SetActive(true);
      ApplySection(header, headerVerticalLayoutGroup);
      if (headerBgPanel) {
        if (const auto color = ReadPhoneColor(header["bgColor"])) headerBgPanel->color = *color;
        // Both keys colour the same panel, and "color" comes second, so it wins when the header
        // has both.
        if (const auto color = ReadPhoneColor(header["color"])) headerBgPanel->color = *color;
      }
      DrawElements(header["elements"], titleHolder->Owner(), false);
    } else {
      // KeepSelectionInView also reads this state: an inactive header takes no room at the top of
      // the screen.
      titleHolder->Owner()->SetActive(false);
    }
  }
  const Value& body = page["body"];
  ApplySection(body, pageVerticalLayoutGroup);
  if (pageHolder) DrawElements(body["elements"], pageHolder->Owner(), true);
  const Value& footer = page["footer"];
  ApplySection(footer, footerVerticalLayoutGroup);
  if (footerHolder) DrawElements(footer["elements"], footerHolder->Owner(), true);
}

void zvOSWebPagePageRenderer::StartInteractivity() {
  // RenderApp comes here on each visit, and the flag keeps a kept page from adding its handlers a
  // second time.
  if (std::exchange(appIsListening, true) || !OS) return;
  LogInfo("START APP LISTENING ");
  OS->onUpdateControls.Add(this, &zvOSWebPagePageRenderer::UpdateControls);
  OS->onUpdateView.Add(this, &zvOSWebPagePageRenderer::UpdateView);
}

void zvOSWebPagePageRenderer::EndInteractivity() {
  if (!std::exchange(appIsListening, false) || !OS) return;
  LogInfo("END APP LISTENING ");
  OS->onUpdateControls.Remove(this, &zvOSWebPagePageRenderer::UpdateControls);
  OS->onUpdateView.Remove(this, &zvOSWebPagePageRenderer::UpdateView);
}

void zvOSWebPagePageRenderer::SyncHeaderVariables() {
  if (!titleHolder) return;
  // Goes through the holder itself, so header widgets are synced even when it lies outside this
  // renderer's own object.
  for (const auto& widget : titleHolder->Owner()->GetAllInChildren<zvOSPrefab>(Inactive::Include)) {
    widget->SetTargetOS(OS);
    if (const auto variable = widget.As<IOSVariable>()) {
      if (isPlayerUnique && OS) variable->SetPlayerController(OS->GetPlayerNum());
      variable->SyncVariable();
    }
  }
}

void zvOSWebPagePageRenderer::UpdateControls(Ref<zvPlayer> player) {
  if (!IsCalm() || !player || !player->Actions || !pageHolder) return;
  const zvPlayerActions& actions = *player->Actions;
  const bool nav = actions.NavigateDown.IsHeld() || actions.NavigateUp.IsHeld();
  if (!selectables.IsEmpty() && scrollSelectable) CheckSelectables(player);
  // The look stick waits while a navigation key is held, so that it does not pull against the
  // scroll that follows the chosen row.
  if (!nav) {
    if (canScroll) {
      const float room = pageHolder->Height() - (OS ? OS->GetScreenHeight() : 0);
      offsetPageScroll += actions.Look.Value().y * Clock::Delta() * kScrollSpeed;
      // A body of 1500 on a screen of 1000 can scroll from 0 to 500. For a body shorter than the
      // screen the room is negative, and the inner max turns it into 0 so that the page stays put.
      offsetPageScroll = std::min(std::max(offsetPageScroll, 0.0f), std::max(room, 0.0f));
    } else {
      offsetPageScroll = 0;
    }
  }
  if (actions.Cancel.WasPressed() && canExit && OS) OS->LaunchApplication(parentPage);
}

void zvOSWebPagePageRenderer::KeepSelectionInView(float screen) {
  // Without a stick or a finger the page must still show the row that is chosen.
  if (!selectables.HasIndex(currentSelection)) return;
  const auto widget = selectables[currentSelection].As<zvOSPrefab>();
  // Acts once per change of row; after that the stick may scroll the chosen row out of view
  // without being pulled back.
  if (!widget || selectables.Count() < 2 || currentSelection == _followedSelection) return;
  _followedSelection = currentSelection;
  // Measures down from the top of the body and allows for the pivot. A row 100 high at y -350 with
  // its pivot in the middle has its top at 350 - 50 = 300 and its bottom at 400.
  const float top = -widget->GetYPosition() - widget->GetHeight() * (1 - widget->GetRect()->Pivot().y);
  const float bottom = top + widget->GetHeight();
  const float header = titleHolder && titleHolder->Owner()->IsActive() ? titleHolder->Height() + kStatusBarHeight : 0;
  // With a screen of 1000, a row ending at 1200 raises a scroll of 0 to 200 plus the slack.
  if (bottom - offsetPageScroll > screen) offsetPageScroll = bottom - screen + kSelectableSlack;
  // Comes second so that the top wins: a row too tall for the space shows its beginning below the
  // header.
  if (top - offsetPageScroll < header) offsetPageScroll = std::max(top - header - kSelectableSlack, 0.0f);
}

void zvOSWebPagePageRenderer::UpdateView(Ref<zvPlayer> player) {
  if (frozen() || !player || !pageHolder || !OS) return;
  const float body = pageHolder->Height();
  const float screen = OS->GetScreenHeight();
  float scroll = 0;
  if (scrollSelectable) {
    KeepSelectionInView(screen);
    if (body > screen) {
      // The limit goes past the body's end by the slack: a body of 1500 on a screen of 1000 may
      // scroll by 500 plus kSelectableSlack. A body that fits keeps a scroll of 0.
      offsetPageScroll = std::min(offsetPageScroll, body - (screen - kSelectableSlack));
      scroll = offsetPageScroll;
    }
  } else if (canScroll && body >= screen) {
    scroll = offsetPageScroll;
  }
  // The body hangs from the top of the screen: a scroll of 0 shows its top.
  pageHolder->SetAnchoredPosition({pageHolder->AnchoredPosition().x, scroll - body});
  // The header is placed without the scroll, so it stays still while the body moves, lowered by
  // the status bar's height when that bar is shown.
  if (titleHolder) {
    const float header = titleHolder->Height();
    titleHolder->SetAnchoredPosition(
        {titleHolder->AnchoredPosition().x, showStatusBar ? -header - kStatusBarHeight : -header});
  }
}

ZV_DESCRIBE(zvOSStatusBar, "zvDereruz.vPhone") { ZV_FIELDS(tTime, tPercent, iBattery, batteryImages, OS); }

void zvOSStatusBar::ShowBar() {
  Owner()->SetActive(true);
  // A bar that is already updating must not get a second loop.
  if (!isUpdating) Start(KeepUpdating());
}

void zvOSStatusBar::HideBar() {
  // The loop is not stopped here; it sees the flag when its one-second wait is over.
  isUpdating = false;
  Owner()->SetActive(false);
}

Routine zvOSStatusBar::KeepUpdating() {
  isUpdating = true;
  while (isUpdating) {
    UpdateDisplay();
    co_await Seconds(1);
  }
}

void zvOSStatusBar::UpdateDisplay() {
  UpdateTime();
  UpdateBattery();
}

void zvOSStatusBar::UpdateTime() {
  const DateTime now = Clock::LocalDate();
  // Two digits each, on a 24-hour clock: five past nine in the morning reads "09:05".
  if (tTime) tTime->SetText(fmt::format("{:02}:{:02}", now.hour, now.minute));
}

void zvOSStatusBar::UpdateBattery() {
  constexpr int kFullBattery = 4;
  if (tPercent) tPercent->SetText("100%");
  // Index 4 is the fifth picture; with a shorter list the sprite stays as it is.
  if (iBattery && batteryImages.HasIndex(kFullBattery)) iBattery->SetSprite(batteryImages[kFullBattery]);
}

}  // namespace game
