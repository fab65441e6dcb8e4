#include "ui/widgets/RichText.h"

#include "engine/ui/UiElements.h"

namespace Vorl::Widgets {

void RichText::RegisterSprites() {
  static const bool done = [] {
    engine::Text::RegisterInlineSprite("vorlPassPoints", "⭐");
    engine::Text::RegisterInlineSprite("coin", "🪙");
    engine::Text::RegisterInlineSprite("heart", "❤️");
    engine::Text::RegisterInlineSprite("crown", "👑");
    return true;
  }();
  (void)done;
}

std::string RichText::Escape(const std::string& playerText) { return engine::Text::Escape(playerText); }

std::string RichText::Color(const std::string& markup, const std::string& htmlColor) {
  // A colour is a setting, never player text; anything but a hex colour is dropped.
  for (char c : htmlColor)
    if (!(c == '#' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return markup;
  return "<color=" + htmlColor + ">" + markup + "</color>";
}

std::string RichText::Bold(const std::string& markup) { return "<b>" + markup + "</b>"; }
std::string RichText::Size(const std::string& markup, int size) { return "<size=" + std::to_string(size) + ">" + markup + "</size>"; }
std::string RichText::Link(const std::string& markup, const std::string& id) {
  std::string safe;
  for (char c : id)
    if (c != '"' && c != '>' && c != '<') safe += c;
  return "<link=\"" + safe + "\">" + markup + "</link>";
}

namespace {
[[maybe_unused]] const bool kRichTextRegistered = (RichText::RegisterSprites(), true);
}

}  // namespace Vorl::Widgets
