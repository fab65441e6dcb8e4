#pragma once
#include <string>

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
};

}  // namespace Vorl::Widgets
