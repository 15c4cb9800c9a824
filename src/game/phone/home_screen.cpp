/*
 * Draws a phone launcher from a profile and moves a highlight over it by buttons or touch.
 * RenderApp takes the OS and the profile, DrawIcons lays out the icons and sorts them into pages,
 * rows and columns, and the OS's update events then drive UpdateControls. Buttons and touches
 * share currentPage, currentCol and currentRow, from which GetSelectedItem finds the icon to
 * highlight. Layout must come before input, since moving and selecting read the lists that it
 * fills.
 */
#include "game/phone/home_screen.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"
#include "game/save/achievements/achievement_object.h"

namespace game {

ZV_DESCRIBE(zvvOSAppIcon, "zvDereruz.vPhone") { ZV_FIELDS(appIcon, appTitle, appId); }

ZV_DESCRIBE(zvOSAppPageRenderer, "zvDereruz.vPhone") {
  ZV_FIELDS(iconPrefab, hilite, dockHolder, pageHolder, useDock, dockRow, maxRows, maxCols);
}

// Icons.

Ref<Rectangle> zvvOSAppIcon::GetRect() {
  if (!rectTransform) rectTransform = Rectangle::Of(Owner());
  return rectTransform;
}

void zvvOSAppIcon::RenderIcon(const Ref<Sprite>& sprite, const std::string& title) {
  if (appIcon) appIcon->SetSprite(sprite);
  if (appTitle) appTitle->SetText(title);
}

Vec2 zvvOSAppIcon::GetPos() { return GetRect()->AnchoredPosition(); }

void zvvOSAppIcon::ButtonComplete(const zvTouchInstance& /*touch*/) {
  if (appPage) appPage->SubmitAction(appId);
}

void zvvOSAppIcon::ButtonBegin(const zvTouchInstance& /*touch*/) {
  if (appPage) appPage->SetSelectedIcon(this);
}

// The home screen.

void zvOSAppPageRenderer::SetFrozen(bool frozen) {
  _frozen = frozen;
  // The time is stamped on thawing as well as on freezing, so UpdateControls ignores input for
  // kFrozenCalm after either.
  frozenTime = Clock::Now();
}

void zvOSAppPageRenderer::RenderApp(const Value& data) {
  // Once a page is drawn the OS is kept, so EndInteractivity removes its handlers from the object
  // that StartInteractivity added them to.
  if (!OS || !pageDrawn) OS = data["OS"].AsRef<zvvOS>();
  appProfile = data["appProfile"];
  if (!DrawIcons()) return LogError("The home page cannot be drawn from {}", appProfile.ToJson());
  pageDrawn = true;
  StartInteractivity();
}

// Checks the profile's keys before it changes anything, so a refused profile leaves the former
// layout as it was.
bool zvOSAppPageRenderer::DrawIcons() {
  static constexpr std::string_view kKeys[] = {"iconkey",    "dockRow", "useDock", "marginX",  "marginY", "iconWidth",
                                               "iconHeight", "xGap",    "yGap",    "pageCols", "pageRows"};
  for (const std::string_view key : kKeys) {
    if (!appProfile.Has(key)) return false;
  }
  if (!appProfile["useDock"].IsBool() || !OS) return false;
  const auto number = [&](std::string_view key) { return ReadPhoneNumber(appProfile[key]).value_or(0); };
  dockRow = ReadPhoneInt(appProfile["dockRow"]).value_or(dockRow);
  LogInfo("dockRow {}", dockRow);
  useDock = appProfile["useDock"].AsBool();
  marginX = static_cast<float>(number("marginX"));
  marginY = static_cast<float>(number("marginY"));
  iconWidth = static_cast<float>(number("iconWidth"));
  iconHeight = static_cast<float>(number("iconHeight"));
  xGap = static_cast<float>(number("xGap"));
  yGap = static_cast<float>(number("yGap"));
  // At least one column and one row keep the wrapping below and the column limits in MoveHilite
  // valid.
  maxCols = std::max(1, ReadPhoneInt(appProfile["pageCols"]).value_or(maxCols));
  maxRows = std::max(1, ReadPhoneInt(appProfile["pageRows"]).value_or(maxRows));

  const List<Ref<zvvOSAppIcon>> pageIcons = DrawIconGrid(kPageOrigin, OS->page, pageHolder);
  pageList.Clear();
  pageList.Add({{}});
  int column = 0;
  // This split must wrap just as DrawIconGrid does, or an icon's place in the list would differ
  // from its place on screen. With 3 columns, 2 rows and 7 icons, page 0 takes 3 and 3, and page 1
  // takes the seventh.
  for (int index = 0; index < pageIcons.Count(); ++index) {
    pageList.Last().Last().Add(pageIcons[index]);
    // Stopping at the last icon avoids an empty row or page after a full one: 9 icons on a 3 by 3
    // grid stay on one page.
    if (index == pageIcons.Count() - 1) break;
    if (++column < maxCols) continue;
    column = 0;
    if (pageList.Last().Count() < maxRows) {
      pageList.Last().Add({});
    } else {
      pageList.Add({{}});
    }
  }
  dockList = DrawIconGrid(kDockOrigin, OS->apps, dockHolder);

  currentPage = 0;
  currentCol = 0;
  currentRow = useDock ? dockRow : 0;
  MoveHilite(0, 0);
  return true;
}

List<Ref<zvvOSAppIcon>> zvOSAppPageRenderer::DrawIconGrid(Vec2 origin, const List<zvUIvAppDefinition>& definitions,
                                                          const Ref<Rectangle>& holder) {
  List<Ref<zvvOSAppIcon>> placed;
  if (!iconPrefab || !holder) return placed;
  int column = 0;
  int row = 0;
  Vec2 at = origin;
  for (const auto& definition : definitions) {
    // Locked applications are passed over before the column moves on, so they leave no gap.
    if (CheckAppIsLocked(definition)) continue;
    // A known id gets its existing icon, which is only placed anew; its size, picture and title
    // stay as first set.
    Ref<zvvOSAppIcon> icon = createdApplications.Get(definition.id);
    if (!icon) {
      icon = Instantiate(iconPrefab, holder->Owner())->Get<zvvOSAppIcon>();
      if (!icon) continue;
      const Ref<Rectangle> rect = icon->GetRect();
      rect->SetAnchors({{0, 1}, {0, 1}});
      rect->SetPivot({0, 0});
      rect->SetSize({iconWidth, iconHeight});
      icon->osSystem = OS;
      icon->RenderIcon(definition.icon, definition.name);
      icon->appId = definition.id;
      icon->SetAppPage(this);
      createdApplications.Set(definition.id, icon);
    }
    placed.Add(icon);
    icon->currentRow = row;
    icon->currentCol = column;
    icon->GetRect()->SetAnchoredPosition({at.x + (iconWidth + xGap) * static_cast<float>(column), at.y});
    if (++column < maxCols) continue;
    column = 0;
    if (++row < maxRows) {
      at.y -= iconWidth + yGap;  // The rows step by the icon's width.
    } else {
      row = 0;
      // Pages lie side by side, one screen width apart; MoveHilite slides the holder by that same
      // width.
      at.x += OS->GetScreenWidth();
      at.y = origin.y;
    }
  }
  return placed;
}

bool zvOSAppPageRenderer::CheckAppIsLocked(const zvUIvAppDefinition& definition) const {
  if (definition.hideOnHomeScreen || !definition.allowOnMobile) return true;
  return definition.achievementRequired && (!definition.achievement || !definition.achievement->IsUnlocked());
}

void zvOSAppPageRenderer::UpdateControls(Ref<zvPlayer> player) {
  if (_frozen || Clock::Now() - frozenTime < kFrozenCalm || !player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  inputState.navY = actions.NavigateDown.WasPressed() ? 1 : actions.NavigateUp.WasPressed() ? -1 : 0;
  inputState.navX = actions.NavigateLeft.WasPressed() ? -1 : actions.NavigateRight.WasPressed() ? 1 : 0;
  inputState.select = actions.Submit.WasPressed();
  inputState.cancel = actions.Cancel.WasPressed();
  // Moving comes first, so a submit in the same frame launches the newly highlighted icon.
  if (inputState.navX != 0 || inputState.navY != 0) {
    LogInfo("move hilite app");
    MoveHilite(inputState.navX, inputState.navY);
  }
  if (inputState.select) {
    if (const auto icon = GetSelectedItem()) SubmitAction(icon->appId);
  }
  if (inputState.cancel) {
    inputState.Reset();
    if (OS) OS->ProcessAction("os", "closephone");
  }
  inputState.Reset();
}

void zvOSAppPageRenderer::MoveHilite(int dx, int dy) {
  if (pageList.IsEmpty()) return;
  const auto rowsOf = [&](int pageIndex) { return pageList.HasIndex(pageIndex) ? pageList[pageIndex].Count() : 0; };
  currentRow += dy;
  // A row past the page's last one becomes the dock when going down, or the last row when going
  // up. On a page with one row and dockRow 3, down takes row 0 to 1 and then 3; up takes 3 to 2
  // and then 0.
  if (currentRow >= rowsOf(currentPage) && currentRow != dockRow) {
    currentRow = dy > 0 ? dockRow : rowsOf(currentPage) - 1;
  }
  currentCol += dx;
  // Pages turn only above the dock. Only the last row of the last page can be short, so waiting
  // for maxCols leaves no page out of reach.
  if (currentCol >= maxCols && currentRow < dockRow) {
    if (pageList.HasIndex(currentPage + 1)) {
      ++currentPage;
      currentCol = 0;
      currentRow = std::min(currentRow, rowsOf(currentPage) - 1);
    } else {
      currentCol = maxCols - 1;
    }
  } else if (currentCol < 0 && currentRow < dockRow) {
    if (currentPage > 0) {
      --currentPage;
      currentCol = maxCols - 1;
      currentRow = std::min(currentRow, rowsOf(currentPage) - 1);
    } else {
      currentCol = 0;
    }
  }
  currentRow = std::clamp(currentRow, 0, dockRow);
  if (OnDock()) {
    // The inner maximum gives an empty dock an upper bound of 0, since std::clamp needs its bounds
    // in order.
    currentCol = std::clamp(currentCol, 0, std::max(dockList.Count() - 1, 0));
  } else if (pageList[currentPage].HasIndex(currentRow)) {
    currentCol = std::min(currentCol, pageList[currentPage][currentRow].Count() - 1);
  }
  if (pageHolder && OS) {
    pageHolder->SetAnchoredPosition(
        {-static_cast<float>(currentPage) * OS->GetScreenWidth(), pageHolder->AnchoredPosition().y});
  }
  LogInfo("currentPage :{} currentCol:{} currentRow:{}", currentPage, currentCol, currentRow);
  PlaceHilite();
}

void zvOSAppPageRenderer::PlaceHilite() {
  const auto icon = GetSelectedItem();
  if (!icon || !hilite) return;
  Vec2 at = icon->GetPos() + kHiliteOffset;
  // A page icon's position includes the pages to its left, which the highlight must leave out: an
  // icon at x 457 on page 1 puts it at 457 - 5 - 450 = 2.
  if (!OnDock()) at.x -= static_cast<float>(currentPage) * kPhoneWidth;
  hilite->SetAnchoredPosition(at);
}

Ref<zvvOSAppIcon> zvOSAppPageRenderer::GetSelectedItem() const {
  if (OnDock()) return dockList.HasIndex(currentCol) ? dockList[currentCol] : nullptr;
  if (!pageList.HasIndex(currentPage) || !pageList[currentPage].HasIndex(currentRow)) return nullptr;
  const auto& row = pageList[currentPage][currentRow];
  return row.HasIndex(currentCol) ? row[currentCol] : nullptr;
}

void zvOSAppPageRenderer::SubmitAction(const std::string& appId) {
  if (OS) OS->LaunchApplication(appId);
}

void zvOSAppPageRenderer::SetSelectedIcon(const Ref<zvvOSAppIcon>& icon) {
  if (!icon) return;
  currentCol = icon->currentCol;
  // DrawIconGrid numbers dock icons from row 0 like page icons, so the dock list decides which row
  // is meant.
  currentRow = dockList.Contains(icon) ? dockRow : icon->currentRow;
  PlaceHilite();
}

void zvOSAppPageRenderer::StartInteractivity() {
  // Swapping the flag lets RenderApp call this on each redraw without adding the handlers twice.
  if (std::exchange(appIsListening, true) || !OS) return;
  LogInfo("START APP LISTENING ");
  OS->onUpdateControls.Add(this, &zvOSAppPageRenderer::UpdateControls);
  OS->onUpdateView.Add(this, &zvOSAppPageRenderer::UpdateView);
}

void zvOSAppPageRenderer::EndInteractivity() {
  if (!std::exchange(appIsListening, false) || !OS) return;
  LogInfo("END APP LISTENING ");
  OS->onUpdateControls.Remove(this, &zvOSAppPageRenderer::UpdateControls);
  OS->onUpdateView.Remove(this, &zvOSAppPageRenderer::UpdateView);
}

}  // namespace game
