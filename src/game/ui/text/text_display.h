#pragma once

#include "game/prelude.h"

namespace game {

class TextModel;

ZV_ENUM(TextChunkAlign, CENTER, LEFT, RIGHT);

/// Prepares a letter mesh for a text from an atlas, and measures words. It places no letters.
class TextDisplay : public Component {
  ZV_TYPE(TextDisplay, Component);

 public:
  Ref<TextModel> textModel;
  TextChunkAlign align = TextChunkAlign::LEFT;
  Ref<Material> material;
  std::string displayText = "text";
  float drawScale = 1;
  float kerning = 0;  ///< Added after every character.
  Vec3 relativeLoc{0};
  Ref<SceneObject> resourceDefinition;  ///< Carries the `TextManager`; chosen by the material's name when empty.
  bool drawOnAwake = false;
  Vec3 xVect{1, 0, 0};
  Vec3 yVect{0, 1, 0};
  Vec3 zVect{0, 0, 1};
  std::string drawnText;

  virtual void makeTextModel();
  /// Throws the model away with its atlas's cells, and makes it anew.
  virtual void resetModel();
  virtual void init();
  virtual void setLightUV(const Rect& rectangle);
  virtual void DrawTextEditor(std::string_view text);
  virtual float GetWordWidth(std::string_view word, float scale);
  virtual float getSpaceWidth(float scale);
  virtual void DrawText(std::string_view text);

 protected:
  void Created() override;
  void Started() override;
};

/// Splits a sentence into lines of about the same width, and shrinks `scaleTarget` until the widest fits its frame.
class TextDisplayParagraph : public Component {
  ZV_TYPE(TextDisplayParagraph, Component);

 public:
  Ref<TextDisplay> myText;  ///< Draws the first line; the others are copies of its object.
  Ref<SceneObject> bottomLeft;
  Ref<SceneObject> topRight;
  float lineSpacing = 1.6f;  ///< Metres between lines.
  float maximumWidth = 0;
  float cropWidth = 11;
  float drawScale = 0.035f;
  float maxCropWidth = 21;
  std::string displayText = "some example text that is descriptive about something";
  Ref<SceneObject> scaleTarget;
  bool forceDraw = false;

  void updateText(std::string_view text);
  /// A text of one word is not laid out.
  void SplitToLines(std::string_view text, int lines);

 protected:
  void Started() override;

 private:
  void MeasureFrame();
};

/// Shows a tip chosen by chance while scene hops wait on the loading screen.
class TipDisplayer : public Component {
  ZV_TYPE(TipDisplayer, Component);

 public:
  List<std::string> tips;
  Ref<TextDisplay> display;

 protected:
  void Started() override;
};

}  // namespace game
