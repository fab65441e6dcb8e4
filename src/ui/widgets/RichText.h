#pragma once
#include <string>

namespace Vorl::Widgets {

// Builders for the rich subset of the engine's texts. Player text always goes through Escape
// (or the builders that take plain text) before it is joined into markup.
class RichText {
 public:
  // The inline sprites the widgets' texts use (":vorlPassPoints:", ...); made once.
  static void RegisterSprites();
  static std::string Escape(const std::string& playerText);
  // "<color=#RRGGBB>…</color>" around already formed markup.
  static std::string Color(const std::string& markup, const std::string& htmlColor);
  static std::string Bold(const std::string& markup);
  static std::string Size(const std::string& markup, int size);
  static std::string Link(const std::string& markup, const std::string& id);
};

}  // namespace Vorl::Widgets
