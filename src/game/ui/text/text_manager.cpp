/*
 * Cuts a letter atlas into cells and answers a letter's texture quad and its share of a cell's
 * width, which TextModel turns into display sizes. A letter's position in the letters string is
 * its index for rectangle, quad and factor alike, so the string, the grid and the factors must
 * keep the same order. The factors are read from a list that MakeUVRects fills, so the queries for
 * widths and cells call forceUVRects first.
 */
#include "game/ui/text/text_manager.h"

#include <charconv>

#include "game/core/texts.h"

namespace game {

ZV_DESCRIBE(TextManager, "zvDepreciated") { ZV_FIELDS(letters, spaceWidth, factors, useFullWidth); }

ZV_DESCRIBE(TextModel, "zvDepreciated") { ZV_FIELDS(resourceObject); }

namespace {

// Keeps empty parts, so that each factor stays at its letter's position: "0.8||0.7" gives three
// parts, the middle one empty.
List<std::string> SplitOnBars(std::string_view text) {
  List<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    parts.Add(std::string(text.substr(start, bar == text.npos ? text.npos : bar - start)));
    if (bar == text.npos) return parts;
    start = bar + 1;
  }
}

/// A factor as written, with or without a trailing "f"; 1 for one that cannot be read.
float ReadFactor(std::string_view written) {
  // from_chars does not take the suffix as part of a number, and the check below wants the whole
  // text read. So "0.8f" gives 0.8, while "0.8x" gives 1.
  if (written.ends_with('f')) written.remove_suffix(1);
  float value = 1;
  const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
  return error == std::errc() && end == written.data() + written.size() ? value : 1;
}

}  // namespace

void TextManager::Created() {
  if (!Contains(letters, spaceWidth) || spaceWidth.empty()) spaceWidth = letters.substr(0, 1);
}

int TextManager::IndexOf(std::string_view letter) const {
  // Only the first character is looked up; any others are ignored.
  if (letter.empty()) return -1;
  const size_t index = letters.find(letter.front());
  return index == letters.npos ? -1 : static_cast<int>(index);
}

float TextManager::Factor(int index) const { return numbers.HasIndex(index) ? ReadFactor(numbers[index]) : 1; }

void TextManager::MakeUVRects() {
  const int count = static_cast<int>(letters.size());
  if (useFullWidth) {
    numbers.Clear();
    for (int i = 0; i < count; ++i) numbers.Add("1.0f");
  } else {
    numbers = SplitOnBars(factors);
  }
  uvRects.Clear();
  uvQuads.Clear();
  widthPer.Clear();
  uvRects.Resize(count);
  uvQuads.Resize(count);
  widthPer.Resize(count);
  // A grid of more cells than letters cuts only as many cells as there are letters.
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int index = r * cols + c;
      if (index >= count) continue;
      // Cells run row by row: with 10 columns, index 23 is column 3 of row 2.
      uvRects[index] = {Round(letterWidth * static_cast<float>(c)), Round(letterHeight * static_cast<float>(r)),
                        letterWidth, letterHeight};
      uvQuads[index].updateQuadFromRect(uvRects[index], textureSize);
    }
  }
  madeRects = true;
}

float TextManager::getLetterPercent(std::string_view letter) {
  forceUVRects();
  const int index = IndexOf(letter);
  return index < 0 ? 0 : Factor(index);
}

// An index without a factor gets a whole cell's width, whereas getLetterPercent answers 0 for a
// letter that is not in the atlas.
float TextManager::letterSpace(int index) {
  forceUVRects();
  return Factor(index) * letterWidth;
}

Rect TextManager::getRectUV(int index) {
  forceUVRects();
  return uvRects.HasIndex(index) ? uvRects[index] : Rect();
}

List<int> TextManager::getUVArray(std::string_view text) const {
  List<int> indices;
  for (const char character : text) indices.Add(IndexOf(std::string_view(&character, 1)));
  return indices;
}

std::optional<UVQuad> TextManager::getLetterQuad(std::string_view letter) {
  forceUVRects();
  const int index = IndexOf(letter);
  // A letter past the grid's cells has none.
  if (index < 0 || index >= std::min(rows * cols, uvQuads.Count())) return std::nullopt;
  return uvQuads[index];
}

List<std::optional<UVQuad>> TextManager::getLetterQuads(std::string_view text) {
  List<std::optional<UVQuad>> quads;
  for (const char character : text) quads.Add(getLetterQuad(std::string_view(&character, 1)));
  return quads;
}

// Does not tell a missing cell apart as getLetterQuad does: an index outside the list simply gets
// a default quad.
UVQuad TextManager::getQuad(int index) {
  forceUVRects();
  return uvQuads.HasIndex(index) ? uvQuads[index] : UVQuad();
}

void TextModel::init() {
  MeshObject::init();
  if (!quadManager && resourceObject) quadManager = resourceObject->Get<TextManager>();
}

Ref<TextManager> TextModel::Manager() const { return quadManager.As<TextManager>(); }

float TextModel::getWidth(std::string_view letter) {
  const auto manager = Manager();
  return manager ? manager->getLetterPercent(letter) * manager->getDisplayWidth() : 0;
}

// Half of the cell's unused width, to the left. A share of 0.7 at display width 2 gives -0.3; a
// full-width letter gives 0.
float TextModel::getLetterShift(std::string_view letter) {
  const auto manager = Manager();
  return manager ? (1 - manager->getLetterPercent(letter)) * manager->getDisplayWidth() * -0.5f : 0;
}

float TextModel::getSpaceWidth() {
  const auto manager = Manager();
  return manager ? manager->getSpacePercent() * manager->getDisplayWidth() : 0;
}

float TextModel::getHeight() {
  const auto manager = Manager();
  return manager ? manager->getDisplayHeight() : 0;
}

}  // namespace game
