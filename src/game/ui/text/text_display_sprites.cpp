/*
 * Draws a text as a row of sprite letters under one child object, and keeps the index from letter
 * to record that the layout reads. DrawText is the way in: it clears the earlier phrase, then lays
 * the new one out in the world or on a canvas, taking each character's advance from the manager,
 * which passes the question on to the organiser. Alignment is a shift of the whole phrase, made
 * once the summed advance is known. Old phrases are found by object name, so anything below the
 * owner with that name counts as the component's own and goes with a clear.
 */
#include "game/ui/text/text_display_sprites.h"

#include <charconv>

#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/sprite_renderer.h"

namespace game {

ZV_DESCRIBE(zvSpriteLetter, "zvDepreciated") { ZV_FIELDS(letter, sprite, widthFactor); }

ZV_DESCRIBE(TextSpriteOrganizor, "zvDepreciated") { ZV_FIELDS(spriteLetters); }

ZV_DESCRIBE(TextSpriteManager, "zvDepreciated") {
  ZV_FIELDS(spriteOrganizor, letters, spaceWidth, factors, useFullWidth);
}

ZV_DESCRIBE(TextDisplaySprites, "zvDepreciated") {
  ZV_FIELDS(align, displayText, drawScale, kerning, textSpriteManager, sortOrder, drawOnAwake, startColor, textMaterial,
            isUI);
  ZV_OPERATIONS(DrawText, ClearText, SetSpriteColor);
}

namespace {

constexpr std::string_view kPhraseName = "phrase";

// Walks depth first and adds a parent before its descendants. The starting object itself is not
// tested, and the search goes on below a match.
void CollectNamed(const Ref<SceneObject>& object, std::string_view name, List<Ref<SceneObject>>& found) {
  for (const Ref<SceneObject>& child : object->Children()) {
    if (child->Name() == name) found.Add(child);
    CollectNamed(child, name, found);
  }
}

}  // namespace

// Starts from an empty map, so a call after the list has changed also drops letters that are gone.
// The map holds list positions: with records for "a" at 0 and 5, the later write leaves 5.
void TextSpriteOrganizor::BuildHash() {
  _letterSet.emplace();
  for (int i = 0; i < spriteLetters.Count(); ++i) (*_letterSet)[spriteLetters[i].letter] = i;
}

void TextSpriteOrganizor::init() {
  // The flag makes further calls do nothing, so a list edited after the first call needs BuildHash
  // to be found correctly.
  if (std::exchange(isInited, true)) return;
  BuildHash();
}

const zvSpriteLetter* TextSpriteOrganizor::Find(std::string_view letter) {
  if (!_letterSet) BuildHash();
  const auto found = _letterSet->find(letter);
  // The list is public and may have shrunk since the map was built, so a position past its end
  // counts as a missing letter.
  if (found == _letterSet->end() || !spriteLetters.HasIndex(found->second)) return nullptr;
  return &spriteLetters[found->second];
}

bool TextSpriteOrganizor::HasLetter(std::string_view letter) { return Find(letter) != nullptr; }

float TextSpriteOrganizor::GetWidth(std::string_view letter) {
  const zvSpriteLetter* record = Find(letter);
  return record ? record->widthFactor : 0;
}

Ref<Sprite> TextSpriteOrganizor::GetSprite(std::string_view letter) {
  const zvSpriteLetter* record = Find(letter);
  return record ? record->sprite : nullptr;
}

Ref<TextSpriteOrganizor> TextSpriteManager::Organizor() {
  if (!spriteOrganizor) spriteOrganizor = GetOrAdd<TextSpriteOrganizor>();
  spriteOrganizor->init();
  return spriteOrganizor;
}

Ref<Sprite> TextSpriteManager::GetSprite(std::string_view letter) { return Organizor()->GetSprite(letter); }
float TextSpriteManager::GetWidth(std::string_view letter) { return Organizor()->GetWidth(letter); }
bool TextSpriteManager::HasLetter(std::string_view letter) { return Organizor()->HasLetter(letter); }

// Rebuilds the index even if the organiser was initialised before, which Organizor() alone would
// not do.
void TextSpriteManager::init() { Organizor()->BuildHash(); }

List<float> TextSpriteManager::GenerateSpriteList() {
  Organizor();
  List<float> widths;
  size_t start = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    float width = 1;
    // With factors "0.8|0.7" and three letters, start goes 0, 4, 8. The last is past the length of
    // 7, so the third letter keeps 1. Equality is let through for a trailing bar: the part is then
    // empty and also leaves 1.
    if (!useFullWidth && start <= factors.size()) {
      const size_t bar = factors.find('|', start);
      // Without a further bar the count is still huge after the subtraction, and substr cuts it at
      // the end of the string.
      const std::string_view written = std::string_view(factors).substr(start, bar - start);
      std::from_chars(written.data(), written.data() + written.size(), width);
      start = bar == factors.npos ? factors.size() + 1 : bar + 1;
    }
    widths.Add(width);
  }
  return widths;
}

void TextDisplaySprites::Created() {
  FindPhrases();
  if (textSpriteManager) drawnText.clear();
}

void TextDisplaySprites::Started() {
  if (drawOnAwake) DrawText(displayText);
}

// Takes the last match for each field, so after a canvas drawing both can name the same object.
void TextDisplaySprites::FindPhrases() {
  List<Ref<SceneObject>> phrases;
  CollectNamed(Owner(), kPhraseName, phrases);
  phrase = phrases.IsEmpty() ? nullptr : phrases.Last();
  phraseUI = nullptr;
  for (const auto& candidate : phrases) {
    if (candidate->Get<Rectangle>()) phraseUI = candidate;
  }
}

// Leaves displayText as it is, so the same text can be drawn again. The names are gathered into a
// list first, so the tree is not walked while its objects are being destroyed.
void TextDisplaySprites::ClearText() {
  FindPhrases();
  Destroy(phrase);
  Destroy(phraseUI);
  List<Ref<SceneObject>> phrases;
  CollectNamed(Owner(), kPhraseName, phrases);
  for (const auto& old : phrases) Destroy(old);
  phrase = nullptr;
  phraseUI = nullptr;
  drawnText.clear();
}

// Redraws the current text with the new letters. With an empty manager the old phrase is still
// cleared, and DrawText then returns at once.
void TextDisplaySprites::SetTextManager(const Ref<TextSpriteManager>& manager) {
  textSpriteManager = manager;
  const std::string text = displayText;
  ClearText();
  DrawText(text);
}

void TextDisplaySprites::SetSpriteColor(const Color& color) {
  startColor = color;
  if (isUI) {
    for (const auto& image : GetSpritesUI()) image->color = color;
  } else {
    for (const auto& renderer : GetSprites()) renderer->color = color;
  }
}

List<Ref<SpriteRenderer>> TextDisplaySprites::GetSprites() const { return GetAllInChildren<SpriteRenderer>(); }
List<Ref<Image>> TextDisplaySprites::GetSpritesUI() const { return GetAllInChildren<Image>(); }

// Needs a manager, which DrawText checks before any layout. Kerning is added after scaling: a
// width of 0.7 at draw scale 2 with kerning 0.1 advances 1.5.
std::pair<float, bool> TextDisplaySprites::Advance(std::string_view character) {
  // A character without a record takes a space's room.
  const bool drawn = character != " " && textSpriteManager->HasLetter(character);
  // If the space's own letter has no record its width is 0, and only the kerning is left.
  const float factor = drawn ? textSpriteManager->GetWidth(character) : textSpriteManager->GetSpaceWidth();
  return {factor * drawScale + kerning, drawn};
}

void TextDisplaySprites::DrawText(std::string_view text) {
  if (!textSpriteManager) return;
  // A text drawn before Started runs is not drawn a second time there.
  drawOnAwake = false;
  ClearText();
  // Started passes a view of displayText itself. That works because ClearText does not touch the
  // string and the copy is complete before the old value is replaced.
  displayText = std::string(text);
  if (isUI) {
    Rectangle::Of(Owner())->SetSizeDelta({drawScale, drawScale});
  }
  // ClearText has just emptied drawnText, so this stops an empty text, for which no phrase object
  // is made. Drawing the same text again does build it anew.
  if (displayText == drawnText) return;
  if (isUI) {
    DrawOnCanvas();
  } else {
    DrawInWorld();
  }
  drawnText = displayText;
}

void TextDisplaySprites::DrawInWorld() {
  phrase = SceneObject::Create(std::string(kPhraseName), Owner());
  phrase->SetLayer(Owner()->Layer());
  phrase->SetLocalPosition(Vec3(0));
  phrase->SetRotation(Owner()->Rotation());
  phrase->SetLocalScale(kOne);

  float x = 0;
  for (size_t i = 0; i < displayText.size(); ++i) {
    const std::string character = displayText.substr(i, 1);
    const auto [advance, drawn] = Advance(character);
    if (drawn) {
      const Ref<SceneObject> letter = SceneObject::Create(character, phrase);
      letter->SetLayer(Owner()->Layer());
      letter->SetLocalScale(kOne * drawScale);
      const auto renderer = letter->GetOrAdd<SpriteRenderer>();
      renderer->color = startColor;
      renderer->sortingOrder = sortOrder;
      renderer->sprite = textSpriteManager->GetSprite(character);
      if (textMaterial) renderer->SetSharedMaterial(textMaterial);
      letter->SetLocalPosition({x, 0, 0});
    }
    x += advance;
  }
  // The sum includes the kerning after the last character. For a sum of 1.4 the phrase moves by
  // -0.7 when centred, by -1.4 when aligned right, and stays at 0 when aligned left.
  const float shift = align == ZVTextChunkAlign::CENTER ? -x / 2 : align == ZVTextChunkAlign::RIGHT ? -x : 0;
  phrase->SetLocalPosition({shift, 0, 0});
  totalPhraseWidth = x;
}

void TextDisplaySprites::DrawOnCanvas() {
  phraseUI = SceneObject::Create(std::string(kPhraseName), Owner());
  phraseUI->SetLayer(Owner()->Layer());
  const auto phraseRect = phraseUI->Add<Rectangle>();
  phraseRect->SetAnchors({Vec2(0), Vec2(0)});
  phraseRect->SetPivot(Vec2(0));
  phraseRect->SetAnchoredPosition(Vec2(0));
  phraseRect->SetSizeDelta(Vec2(0));
  phrase = phraseUI;

  float width = 0;
  for (size_t i = 0; i < displayText.size(); ++i) width += Advance(displayText.substr(i, 1)).first;
  // Replaces the square size set in DrawText with the full advance of the text, which is why the
  // widths are summed before the letters are made.
  Rectangle::Of(Owner())->SetSizeDelta({width, drawScale});

  float x = 0;
  for (size_t i = 0; i < displayText.size(); ++i) {
    const std::string character = displayText.substr(i, 1);
    const auto [advance, drawn] = Advance(character);
    if (drawn) {
      const Ref<SceneObject> letter = SceneObject::Create(character, phraseUI);
      letter->SetLayer(Owner()->Layer());
      const auto rect = letter->Add<Rectangle>();
      // The phrase's rectangle has no size, so an anchor halfway along it is the same point as its
      // left end, and x counts from there.
      rect->SetAnchors({Vec2(0.5f, 0), Vec2(0.5f, 0)});
      rect->SetPivot(Vec2(0));
      rect->SetSizeDelta({drawScale, drawScale});
      rect->SetAnchoredPosition({x, 0});
      const auto image = letter->GetOrAdd<Image>();
      image->color = startColor;
      image->SetSprite(textSpriteManager->GetSprite(character));
      if (textMaterial) image->material = textMaterial;
      // Each letter gets the same square whatever its width factor, so a narrow sprite would be
      // stretched without this.
      image->SetKeepAspect(true);
    }
    x += advance;
  }
  const float shift = align == ZVTextChunkAlign::CENTER ? -x / 2 : align == ZVTextChunkAlign::RIGHT ? -x : 0;
  phraseRect->SetAnchoredPosition({shift, 0});
}

}  // namespace game
