#pragma once

#include "game/legacy/quad_mesh.h"

namespace game {

/// A letter atlas: a grid of letter cells in one texture, with a width factor for each letter.
class TextManager : public QuadManager {
  ZV_TYPE(TextManager, QuadManager);

 public:
  List<Rect> uvRects;  ///< One a letter, in pixels from the sheet's top.
  List<float> widthPer;
  std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@%?+=',.";
  std::string spaceWidth = "n";  ///< The letter whose width a space takes.
  /// One a letter, as a share of a cell's width; a number may end in "f".
  std::string factors =
      "0.8f|0.7f|0.66f|0.7f|0.68f|0.66f|0.62f|0.7f|0.4f|0.55f|0.68f|0.66f|0.75f|0.7f|0.85f|0.66f|0.82f|0.66f|0.64f|"
      "0.64f|0.72f|0.74f|0.95f|0.66f|0.66f|0.72f|0.8f|0.7f|0.66f|0.7f|0.68f|0.66f|0.62f|0.7f|0.4f|0.55f|0.68f|0.66f|"
      "0.75f|0.7f|0.85f|0.66f|0.82f|0.66f|0.64f|0.64f|0.72f|0.74f|0.95f|0.66f|0.66f|0.72f|0.74f|0.48f|0.72f|0.7f|"
      "0.68f|0.72f|0.7f|0.68f|0.7f|0.7f|0.4f|1|1|1|0.66f|0.66f|1|1|1";
  List<std::string> numbers;  ///< `factors`, split.
  bool useFullWidth = false;  ///< Every letter a whole cell wide.

  std::optional<UVQuad> getLetterQuad(std::string_view letter) override;
  /// Cuts the grid, row by row. With the defaults 70 cells serve 71 letters, and the last has none.
  void MakeUVRects() override;
  void unMakeRects() override { madeRects = false; }
  /// 0 for a letter that the atlas lacks.
  float getLetterPercent(std::string_view letter) override;
  float getSpacePercent() override { return getLetterPercent(spaceWidth); }

  float letterSpace(int index);
  /// Empty past the cells.
  Rect getRectUV(int index);
  /// -1 for a character that the atlas lacks.
  List<int> getUVArray(std::string_view text) const;
  List<std::optional<UVQuad>> getLetterQuads(std::string_view text);
  UVQuad getQuad(int index);
  bool isValid(int index) const { return index >= 0 && index < static_cast<int>(letters.size()); }

 protected:
  void Created() override;

 private:
  int IndexOf(std::string_view letter) const;
  float Factor(int index) const;
};

/// A sprite mesh that answers letter widths from a `TextManager`.
class TextModel : public MeshObject {
  ZV_TYPE(TextModel, MeshObject);

 public:
  Ref<SceneObject> resourceObject;  ///< Carries the `TextManager`.

  /// Also takes the resource's manager when it has none.
  void init() override;

  virtual float getSpaceWidth();
  virtual float getLetterShift(std::string_view letter);
  virtual float getWidth(std::string_view letter);
  virtual float getHeight();

 private:
  Ref<TextManager> Manager() const;
};

}  // namespace game
