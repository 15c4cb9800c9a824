/*
 * Readies a text model with its atlas and material, measures words by the model's letter widths,
 * and breaks a paragraph over several displays. `TextDisplay` needs both `resourceDefinition` and
 * `material`; lacking either, `DrawText` returns before it stores the text. `TextDisplayParagraph`
 * takes its room from two corner objects, uses `myText` as the ruler for its words, and copies
 * that display for the lines after the first. `TipDisplayer` hands a random tip to a display at
 * the start.
 */
#include "game/ui/text/text_display.h"

#include "engine/render/material.h"
#include "game/legacy/scene_hopper.h"
#include "game/ui/text/text_manager.h"

namespace game {

ZV_DESCRIBE(TextDisplay, "zvDepreciated") {
  ZV_FIELDS(textModel, align, material, displayText, drawScale, kerning, relativeLoc, resourceDefinition, drawOnAwake,
            xVect, yVect, zVect);
  ZV_OPERATIONS(DrawText, resetModel);
}

ZV_DESCRIBE(TextDisplayParagraph, "zvDepreciated") {
  ZV_FIELDS(myText, bottomLeft, topRight, lineSpacing, cropWidth, drawScale, maxCropWidth, displayText, scaleTarget,
            forceDraw);
  ZV_OPERATIONS(updateText);
}

ZV_DESCRIBE(TipDisplayer, "zvDepreciated") { ZV_FIELDS(tips, display); }

void TextDisplay::Created() {
  if (!material) return;
  if (resourceDefinition) {
    drawnText.clear();
    makeTextModel();
    return;
  }
  // Older scenes name their atlas only through the material that draws it.
  static constexpr std::pair<std::string_view, std::string_view> kAtlasByMaterial[] = {
      {"MyriadPro", "_textDisplayMyriadPro"},         {"MyriadGoldMaterial", "_textDisplayMyriadPro"},
      {"bombasticMaterial", "_textDisplayBombastic"}, {"ScoreNumberMaterial", "_textDisplayScoreNumbers"},
      {"monsterTokenText", "_textDisplayTokens"},     {"appleNumbersMat", "_textDisplayAppleNumbers"},
  };
  // An atlas found here is only stored; the model is made later, by `Started` or `DrawText`.
  for (const auto& [materialName, atlas] : kAtlasByMaterial) {
    if (material->Name() == materialName) resourceDefinition = Load<SceneObject>(atlas);
  }
}

void TextDisplay::Started() {
  // `DrawText` clears `drawOnAwake`, so a display drawn before it starts comes through here and
  // keeps the mesh it has, if any.
  if (!drawOnAwake) {
    if (!textModel) makeTextModel();
    if (textModel->hasMesh()) return;
  }
  init();
  DrawText(displayText);
}

void TextDisplay::makeTextModel() {
  textModel = GetOrAdd<TextModel>();
  textModel->resourceObject = resourceDefinition;
  drawnText.clear();
}

void TextDisplay::init() {
  drawnText.clear();
  if (!textModel) return;
  textModel->init();
  textModel->setMaterial(material);
}

void TextDisplay::resetModel() {
  if (!resourceDefinition || !material) return;
  if (const auto model = Get<TextModel>()) {
    // The quads are reached through the model, so they are released before it is destroyed.
    if (model->quadManager) model->quadManager->unMakeRects();
    model->DestroyObjects();
    Destroy(model);
  }
  makeTextModel();
  init();
}

void TextDisplay::setLightUV(const Rect& rectangle) {
  if (textModel && !textModel->letters.IsEmpty()) textModel->updateLightMap(textModel->letters[0], rectangle, true);
}

float TextDisplay::GetWordWidth(std::string_view word, float scale) {
  float width = 0;
  for (size_t i = 0; i < word.size(); ++i) {
    width += kerning + (textModel ? textModel->getWidth(word.substr(i, 1)) : 0) * scale;
  }
  return width;
}

float TextDisplay::getSpaceWidth(float scale) { return (textModel ? textModel->getSpaceWidth() : 0) * scale + kerning; }

void TextDisplay::DrawTextEditor(std::string_view text) {
  drawnText.clear();
  DrawText(text);
}

void TextDisplay::DrawText(std::string_view text) {
  if (!resourceDefinition || !material) return;
  if (!textModel) makeTextModel();
  // Checked before anything is stored, so a refused draw leaves `displayText` as it was.
  if (!textModel->quadManager) return;
  drawOnAwake = false;
  init();
  displayText = std::string(text);
  // The letters' quads are never laid: a display only measures and prepares.
}

void TextDisplayParagraph::MeasureFrame() {
  if (!bottomLeft || !topRight) return;
  const Vec3 span = topRight->Position() - bottomLeft->Position();
  // Height is left out, so only the horizontal spread of the corners counts. With a corner
  // missing, the earlier width stays.
  maximumWidth = 1.8f * Length(Vec2(span.x, span.z));
}

void TextDisplayParagraph::Started() {
  MeasureFrame();
  if (forceDraw) updateText(displayText);
}

void TextDisplayParagraph::updateText(std::string_view text) {
  MeasureFrame();
  SplitToLines(text, 3);
}

void TextDisplayParagraph::SplitToLines(std::string_view text, int lines) {
  constexpr float kBreakShare = 1.2f;  // A line runs this far past the crop width before a word breaks it.

  List<std::string> words;
  for (size_t start = 0;;) {
    const size_t space = text.find(' ', start);
    words.Add(std::string(text.substr(start, space == text.npos ? text.npos : space - start)));
    if (space == text.npos) break;
    start = space + 1;
  }
  // At least two words are needed; a text without a space ends here and leaves `myText` untouched.
  if (std::min(words.Count() - 1, lines) < 1 || !myText) return;

  const float space = myText->getSpaceWidth(drawScale);
  List<float> widths;
  float total = 0;
  for (const std::string& word : words) total += widths.Add(myText->GetWordWidth(word, drawScale)) + space;
  // A third of the whole, unless that is too wide: a total of 30 with a limit of 20 crops at 10
  // and allows 3 lines, while a limit of 8 crops at 8 and allows 4.
  cropWidth = std::min(total / 3, maxCropWidth);
  myText->Owner()->SetLocalScale(kOne);
  const int lineCount = cropWidth > 0 ? CeilToInt(total / cropWidth) : 1;

  List<std::string> lineTexts{""};
  float running = 0;
  float widest = 0;
  for (int i = 0; i < words.Count(); ++i) {
    // At a crop width of 10 a line may reach 12: after 9, a word of 2.5 stays and one of 3.5
    // breaks. Once `lineCount` lines exist nothing breaks any more, so the last takes all the
    // remaining words.
    const bool breaks = lineTexts.Count() < lineCount && running + widths[i] > kBreakShare * cropWidth;
    if (breaks) {
      lineTexts.Add("");
      running = 0;
    }
    lineTexts.Last() += words[i] + " ";
    running += widths[i] + space;
    widest = std::max(widest, running);
  }

  myText->DrawText(lineTexts[0]);
  const Ref<SceneObject> first = myText->Owner();
  for (int j = 1; j < lineTexts.Count(); ++j) {
    const Ref<SceneObject> line = Instantiate(first, first->Parent());
    line->SetName(first->Name());
    line->SetPosition(first->Position() - Vec3(0, lineSpacing * static_cast<float>(j), 0));
    line->SetRotation(first->Rotation());
    if (const auto display = line->Get<TextDisplay>()) {
      display->init();
      display->DrawText(lineTexts[j]);
    }
  }
  // Only ever shrinks: a widest line of 12 in a room of 9 gives 0.75. A text that fits leaves the
  // scale as it is.
  if (widest > maximumWidth && scaleTarget) scaleTarget->SetLocalScale(kOne * (maximumWidth / widest));
}

void TipDisplayer::Started() {
  // Tips appear only while the default scene hopper has `useDelay` set. The empty list is ruled
  // out first, so the draw below has something to pick.
  if (tips.IsEmpty() || !display || !SceneHopper::DefaultCenter()->useDelay) return;
  display->DrawText(tips[RandomRange(0, tips.Count())]);
}

}  // namespace game
