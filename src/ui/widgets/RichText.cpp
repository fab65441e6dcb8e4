#include "ui/widgets/RichText.h"

namespace Vorl::Widgets {

using engine::Markup;

void RichText::RegisterSprites() {
  static const bool done = [] {
    Markup::RegisterInlineSprite("vorlPassPoints", "⭐");
    Markup::RegisterInlineSprite("coin", "🪙");
    Markup::RegisterInlineSprite("coins", "🪙");
    Markup::RegisterInlineSprite("heart", "❤️");
    Markup::RegisterInlineSprite("crown", "👑");
    Markup::RegisterInlineSprite("leaguePoints", "🏆");
    Markup::RegisterInlineSprite("heart2", "💗");
    Markup::RegisterInlineSprite("flash", "⚡");
    Markup::RegisterInlineSprite("vorles", "💋");
    // The product pictures ProductToTextWithImages writes into texts.
    Markup::RegisterInlineSprite("chance", "🍀");
    Markup::RegisterInlineSprite("kick", "👢");
    Markup::RegisterInlineSprite("wheel", "🎡");
    Markup::RegisterInlineSprite("contestPoint", "🏅");
    Markup::RegisterInlineSprite("clanPoint", "🛡️");
    Markup::RegisterInlineSprite("actionPoint", "🎯");
    Markup::RegisterInlineSprite("energy", "💎");
    Markup::RegisterInlineSprite("spin", "🎰");
    Markup::RegisterInlineSprite("piece", "🧩");
    Markup::RegisterInlineSprite("oceanPoint", "🌊");
    Markup::RegisterInlineSprite("spacePoint", "🚀");
    // The pets' collector rating and a hint's mark beside a text.
    Markup::RegisterInlineSprite("petsRating", "🐾");
    Markup::RegisterInlineSprite("hint", "❔");
    // Pet food by the pets' variant (the same pictures as the pets' own food sprites), and the
    // event currency by the event's variant.
    const char* food[] = {"🍖", "🦴", "🐟", "🥕"};
    for (int variant = 1; variant <= 4; ++variant)
      Markup::RegisterInlineSprite("food" + std::to_string(variant), food[variant - 1]);
    for (int variant = 1; variant <= 9; ++variant)
      Markup::RegisterInlineSprite("event" + std::to_string(variant), "🎟️");
    return true;
  }();
  (void)done;
}

Markup RichText::Color(const Markup& markup, const std::string& htmlColor) {
  // A colour is a setting, never outside text; anything but a hex colour is dropped.
  for (char c : htmlColor)
    if (!(c == '#' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return markup;
  return Markup("<color=" + htmlColor + ">") + markup + Markup("</color>");
}

Markup RichText::GameText(std::string_view ours, std::initializer_list<std::pair<std::string_view, Markup::Value>> values) {
  return Markup::Format(ours, values);
}

Markup RichText::Bold(const Markup& markup) { return Markup("<b>") + markup + Markup("</b>"); }
Markup RichText::Size(const Markup& markup, int size) {
  return Markup("<size=" + std::to_string(size) + ">") + markup + Markup("</size>");
}
Markup RichText::Link(const Markup& markup, const std::string& id) {
  std::string safe;
  for (char c : id)
    if (c != '"' && c != '>' && c != '<') safe += c;
  return Markup("<link=\"" + safe + "\">") + markup + Markup("</link>");
}

namespace {
[[maybe_unused]] const bool kRichTextRegistered = (RichText::RegisterSprites(), true);
}

}  // namespace Vorl::Widgets
