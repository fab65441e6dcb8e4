#include "progress/events/EventContestTextPainter.h"

#include <string>

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TextOutline.h"
#include "engine/ui/UiElements.h"
#include "net/records/EventContestRecords.h"

namespace Vorl {

void EventContestTextPainter::Paint() {
  if (!_text) _text = sceneObject()->FindComponent<engine::Text>();
  if (!_text) return;
  engine::Color text = _colorTextDefault;
  engine::Color outline = _colorOutlineDefault;
  auto record = GameConfig::hasInstance() && GameConfig::ModuleEnabled<Config::EventContestConfig>()
                    ? GameConfig::ModuleConfig<Config::EventContestConfig>()
                    : nullptr;
  if (record && !record->colorText.empty() && !record->colorOutline.empty()) {
    // The event names its colours without the "#"; one written with it reads the same, and a
    // colour that does not read keeps its default.
    auto html = [](const std::string& c) { return c.rfind('#', 0) == 0 ? c : "#" + c; };
    if (auto parsed = engine::Color::ParseHtml(html(record->colorText))) text = *parsed;
    if (auto parsed = engine::Color::ParseHtml(html(record->colorOutline))) outline = *parsed;
  }
  _text->SetColor(text);
  engine::SetTextOutlineColor(_text, outline);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEventTextPainterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestTextPainter>("EventContestTextPainter");
  return true;
}();
}  // namespace
