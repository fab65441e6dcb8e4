#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Markup.h"

namespace Vorl::Widgets {

// Builders for the widgets' markup. Text from players or the server goes in only as a value of
// engine::Markup::Format (or through engine::Markup::Plain).
class RichText {
 public:
  // The inline sprites the widgets' texts use (":vorlPassPoints:", ...); made once.
  static void RegisterSprites();
  // "<color=#RRGGBB>…</color>" around `markup`.
  static engine::Markup Color(const engine::Markup& markup, const std::string& htmlColor);
  static engine::Markup Bold(const engine::Markup& markup);
  static engine::Markup Size(const engine::Markup& markup, int size);
  static engine::Markup Link(const engine::Markup& markup, const std::string& id);
  // A text of the game's own content (a module's options, a translation): its tags style and its
  // sprite codes (":heart:") draw as their icons, and each placeholder ("{amount}") is filled
  // with its value, which shows as typed. Never for a player's text or a name.
  static engine::Markup GameText(std::string_view ours,
                                 std::initializer_list<std::pair<std::string_view, engine::Markup::Value>> values = {});
};

}  // namespace Vorl::Widgets
