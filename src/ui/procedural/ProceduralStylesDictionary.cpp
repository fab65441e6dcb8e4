/*
 * Reads the styles JSON into lists of colours, gradients and fonts, and answers lookups by name.
 * Parse builds a fresh dictionary and moves it into the caller's, so its name maps start unmade.
 * The first lookup that needs them indexes all three lists at once, mapping each name to a
 * position. The lists therefore have to be complete before that lookup: entries added, renamed or
 * reordered afterwards are not indexed again.
 */
#include "ui/procedural/ProceduralStylesDictionary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/utils/log/Logg.h"

namespace Vorl::Procedural {

namespace {

// A missing key, a value of another type and an entry that is not an object all give an empty
// string, since find on a non-object returns end. Parse relies on this when it reads a name before
// checking the entry.
std::string ProceduralStyleText(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double ProceduralStyleNumber(const nlohmann::json& entry, const char* key, double fallback) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_number() ? it->get<double>() : fallback;
}

// "#rrggbb", "#rrggbbaa" or [r, g, b, a] of 0 to 1 (alpha 1 when left out).
bool ProceduralStyleColor(const nlohmann::json& value, engine::Color& out) {
  if (value.is_string()) {
    auto parsed = engine::Color::ParseHtml(value.get<std::string>());
    if (!parsed) return false;
    out = *parsed;
    return true;
  }
  // Three or four numbers are accepted, each clamped to 0 to 1, with alpha starting at 1: [0.5, 0,
  // 2] becomes (0.5, 0, 1, 1). A single part that is not a number rejects the whole colour, and
  // `out` is written only on success.
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
  float parts[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return false;
    parts[i] = std::clamp(value[i].get<float>(), 0.0f, 1.0f);
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// `last` is the highest valid value of the enum and has to grow with it. With last = 3, the number
// 2 is cast, while 4, -1, 1.5 or a string gives the fallback.
template <class E>
E ProceduralStyleEnum(const nlohmann::json& entry, const char* key, E fallback, int last) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer()) return fallback;
  const int v = it->get<int>();
  return v >= 0 && v <= last ? static_cast<E>(v) : fallback;
}

template <class List>
void ProceduralStyleIndex(const List& list, std::map<std::string, size_t, std::less<>>& map, const char* kind) {
  map.clear();
  // emplace leaves an existing key alone, which is what makes the first entry win: names A, B, A
  // give A = 0 and B = 1, with one warning for the third.
  for (size_t i = 0; i < list.size(); ++i)
    if (!map.emplace(list[i].Name, i).second)
      Logg::LogWarning(std::string("[ProceduralStyle] The ") + kind + " '" + list[i].Name + "' is named twice; the first is used");
}

}  // namespace

void ProceduralGradient::ApplyTo(IProceduralGradientTarget* target) const {
  if (!target) return;
  target->SetGradientType(_gradientType);
  target->SetBlendMode(_blendMode);
  target->SetModifyVertices(_modifyVertices);
  target->SetOffset(_offset);
  target->SetZoom(_zoom);
  target->SetEffectGradient(_effectGradient);
}

// Const lookups fill the mutable maps here, so even a lookup through a const reference writes to
// the object the first time.
void ProceduralStylesDictionary::InitIfNeeded() const {
  if (_mapsMade) return;
  ProceduralStyleIndex(_colors, _colorsDictionary, "colour");
  ProceduralStyleIndex(_gradients, _gradientsDictionary, "gradient");
  ProceduralStyleIndex(_fonts, _fontsDictionary, "font");
  _mapsMade = true;
}

engine::Color ProceduralStylesDictionary::GetColor(const std::string& colorName) const {
  InitIfNeeded();
  auto it = _colorsDictionary.find(colorName);
  // The blank test matters because an entry without a name is indexed under the empty string and
  // would otherwise be found. The size test covers a list that has become shorter since it was
  // indexed.
  if (colorName.empty() || it == _colorsDictionary.end() || it->second >= _colors.size()) {
    Logg::LogError("[ProceduralStyle] Requested unknown color '" + colorName + "'");
    return engine::Color::white();
  }
  return _colors[it->second].ColorValue;
}

// Meant for names that may be left out: a blank name returns before the maps are even made.
engine::Color ProceduralStylesDictionary::GetColor(const std::string& colorName, engine::Color defaultColor) const {
  if (colorName.empty()) return defaultColor;
  InitIfNeeded();
  auto it = _colorsDictionary.find(colorName);
  if (it == _colorsDictionary.end() || it->second >= _colors.size()) return defaultColor;
  return _colors[it->second].ColorValue;
}

void ProceduralStylesDictionary::ApplyGradient(const std::string& gradientName, IProceduralGradientTarget* target) const {
  InitIfNeeded();
  auto it = _gradientsDictionary.find(gradientName);
  if (gradientName.empty() || it == _gradientsDictionary.end() || it->second >= _gradients.size()) {
    // The target may be null here, so its name is asked for only when there is one.
    Logg::LogError("[ProceduralStyle] Requested unknown gradient " + gradientName + " for target " +
                   (target ? target->GradientTargetName() : std::string("none")));
    return;
  }
  _gradients[it->second].ApplyTo(target);
}

// Returns a reference into this dictionary, to a list entry or to the default font. It stays valid
// only while the dictionary lives and its fonts are not changed or parsed over.
const std::string& ProceduralStylesDictionary::GetFont(const std::string& fontName) const {
  InitIfNeeded();
  auto it = _fontsDictionary.find(fontName);
  if (fontName.empty() || it == _fontsDictionary.end() || it->second >= _fonts.size()) {
    Logg::LogError("[ProceduralStyle] Requested unknown font " + fontName);
    return _defaultFont;
  }
  return _fonts[it->second]._font;
}

bool ProceduralStylesDictionary::Parse(const std::string& text, ProceduralStylesDictionary& out) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // the one check below covers both broken JSON and a wrong root. `out` is left untouched in that
  // case.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    Logg::LogError("[ProceduralStyle] The styles file is not a JSON object");
    return false;
  }
  ProceduralStylesDictionary read;
  read._defaultFont = ProceduralStyleText(doc, "defaultFont");
  bool ok = true;
  // A missing list, or one that is not an array, reads as empty and is not an error. The empty
  // array is static because the lambda returns a reference that has to outlive the call.
  auto listOf = [&](const char* key) -> const nlohmann::json& {
    static const nlohmann::json kEmpty = nlohmann::json::array();
    auto it = doc.find(key);
    return it != doc.end() && it->is_array() ? *it : kEmpty;
  };
  for (const auto& entry : listOf("colors")) {
    ProceduralColor color{ProceduralStyleText(entry, "name")};
    if (!entry.is_object() || !entry.contains("color") || !ProceduralStyleColor(entry["color"], color.ColorValue)) {
      Logg::LogError("[ProceduralStyle] The colour '" + color.Name + "' has no colour it can read");
      ok = false;
      continue;
    }
    read._colors.push_back(std::move(color));
  }
  for (const auto& entry : listOf("gradients")) {
    if (!entry.is_object()) continue;
    ProceduralGradient g;
    g.Name = ProceduralStyleText(entry, "name");
    g._gradientType = ProceduralStyleEnum(entry, "gradientType", g._gradientType, 3);
    g._blendMode = ProceduralStyleEnum(entry, "blendMode", g._blendMode, 2);
    if (auto it = entry.find("modifyVertices"); it != entry.end() && it->is_boolean()) g._modifyVertices = it->get<bool>();
    // Out-of-range numbers are pulled to the nearest limit and not rejected: an offset of -3
    // becomes -1 and a zoom of 0 becomes 0.1.
    g._offset = std::clamp(static_cast<float>(ProceduralStyleNumber(entry, "offset", g._offset)), -1.0f, 1.0f);
    g._zoom = std::clamp(static_cast<float>(ProceduralStyleNumber(entry, "zoom", g._zoom)), 0.1f, 10.0f);
    // The default black-to-white keys are dropped only when the file brings a non-empty list, so a
    // gradient without colour keys keeps them.
    if (auto keys = entry.find("colorKeys"); keys != entry.end() && keys->is_array() && !keys->empty()) {
      g._effectGradient.colorKeys.clear();
      for (const auto& key : *keys) {
        engine::GradientColorKey k;
        if (!key.is_object() || !key.contains("color") || !ProceduralStyleColor(key["color"], k.color)) {
          Logg::LogError("[ProceduralStyle] The gradient '" + g.Name + "' has a colour key it cannot read");
          ok = false;
          continue;
        }
        k.time = std::clamp(static_cast<float>(ProceduralStyleNumber(key, "time", 0)), 0.0f, 1.0f);
        g._effectGradient.colorKeys.push_back(k);
      }
    }
    // Alpha keys are replaced independently of the colour keys. A key without "alpha" counts as
    // opaque and one without "time" sits at 0.
    if (auto keys = entry.find("alphaKeys"); keys != entry.end() && keys->is_array() && !keys->empty()) {
      g._effectGradient.alphaKeys.clear();
      for (const auto& key : *keys) {
        if (!key.is_object()) continue;
        g._effectGradient.alphaKeys.push_back(
            {std::clamp(static_cast<float>(ProceduralStyleNumber(key, "alpha", 1)), 0.0f, 1.0f),
             std::clamp(static_cast<float>(ProceduralStyleNumber(key, "time", 0)), 0.0f, 1.0f)});
      }
    }
    read._gradients.push_back(std::move(g));
  }
  for (const auto& entry : listOf("fonts"))
    if (entry.is_object()) read._fonts.push_back({ProceduralStyleText(entry, "name"), ProceduralStyleText(entry, "font")});
  // Reached even when some entries failed, so `out` is replaced with what could be read while the
  // result still reports the failure.
  out = std::move(read);
  return ok;
}

}  // namespace Vorl::Procedural
