/*
 * Turns text held in the records into enum values, fills the nested records some classes start
 * with, and keeps the shared image and runtime defaults. Parsing does not report bad text: it
 * falls back to SolidColor, Child or no flag. Only the font styles are cached in their record; the
 * other parsers run again at each call.
 */
#include "ui/procedural/ProceduralComponentData.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "core/utils/log/Logg.h"

namespace Vorl::Procedural {

namespace {

// Returns a view into the caller's text, so it must not outlive that string. The cast matters
// because std::isspace is undefined for negative char values, which UTF-8 bytes can be.
std::string_view ProceduralTrimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

bool AProceduralComponentData::HasLayoutSizes() const {
  return minWidth >= 0 || minHeight >= 0 || preferredWidth >= 0 || preferredHeight >= 0 || flexibleWidth >= 0 ||
         flexibleHeight >= 0;
}

int PTextData::fontStylesParsed() const {
  // -1 means not parsed yet; 0 is a finished result, so text without a known flag is not parsed
  // again. Set fontStyles before the first call, since a later change is not noticed.
  if (_fontStylesParsed >= 0) return _fontStylesParsed;
  static constexpr std::pair<std::string_view, int> kFlags[] = {
      {"Normal", kFontNormal},         {"Bold", kFontBold},
      {"Italic", kFontItalic},         {"Underline", kFontUnderline},
      {"LowerCase", kFontLowerCase},   {"UpperCase", kFontUpperCase},
      {"SmallCaps", kFontSmallCaps},   {"Strikethrough", kFontStrikethrough},
      {"Superscript", kFontSuperscript}, {"Subscript", kFontSubscript},
      {"Highlight", kFontHighlight}};
  int flags = 0;
  std::string_view rest = fontStyles;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    // For "Bold, Italic" the parts are Bold (1) and, once trimmed, Italic (2), giving 3.
    const std::string_view part = ProceduralTrimmed(rest.substr(0, comma));
    for (const auto& [name, value] : kFlags)
      if (part == name) flags |= value;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  _fontStylesParsed = flags;
  return flags;
}

const PImageData& PImageData::defaultImageData() {
  // Made once and never destroyed, so the reference stays valid during static destruction too.
  static const PImageData& data = *[] {
    auto* d = new PImageData;
    d->imageColor = "whiteOpaque";
    return d;
  }();
  return data;
}

PImageData PImageData::FromAddress(std::string url, AspectMode fitMode) {
  PImageData data;
  data.imageUrl = std::move(url);
  data.imageFitMode = fitMode;
  return data;
}

ProceduralBackgroundType PBackgroundData::bgTypeParsed() const {
  static constexpr std::pair<std::string_view, ProceduralBackgroundType> kTypes[] = {
      {"SolidColor", ProceduralBackgroundType::SolidColor},
      {"Gradient", ProceduralBackgroundType::Gradient},
      {"Image", ProceduralBackgroundType::Image},
      {"ImageToSolidColor", ProceduralBackgroundType::ImageToSolidColor},
      {"ImageToGradient", ProceduralBackgroundType::ImageToGradient}};
  const std::string_view text = ProceduralTrimmed(bgType);
  for (const auto& [name, value] : kTypes)
    if (Records::KeyEqualsIgnoreCase(text, name)) return value;
  int number = -1;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number from 0 to 4: "2" gives Image, while "2x" and "5" fall through
  // to SolidColor. A new enum value needs both this bound and the table above extended.
  if (!text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size() && number >= 0 && number <= 4)
    return static_cast<ProceduralBackgroundType>(number);
  return ProceduralBackgroundType::SolidColor;
}

PCoinsPanelData::PCoinsPanelData() {
  coinIcon.reset(std::make_unique<PImageData>());
  plusIcon.reset(std::make_unique<PImageData>());
  background.reset(std::make_unique<PImageData>());
  countText.reset(std::make_unique<PTextData>());
}

PSmallGameBannerWithTextData::PSmallGameBannerWithTextData() {
  artIcon.reset(std::make_unique<PImageData>());
  playIcon.reset(std::make_unique<PImageData>());
}

BorderBindType PagerSettings::borderBindingParsed() const {
  if (borderBinding == "Border") return BorderBindType::Border;
  return BorderBindType::Child;
}

const std::shared_ptr<AProceduralRuntimeData>& ProceduralRuntimeVoid::Empty() {
  static const std::shared_ptr<AProceduralRuntimeData> empty = std::make_shared<ProceduralRuntimeVoid>();
  return empty;
}

void AProceduralRuntimeData::LogNotRuntimeType() {
  Logg::LogError("[AProceduralRuntimeData] Trying to Create type that is not inherited from AProceduralRuntimeData");
}

}  // namespace Vorl::Procedural
