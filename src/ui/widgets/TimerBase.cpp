#include "ui/widgets/TimerBase.h"

#include <algorithm>
#include <cstdio>

#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Widgets {

void TimerBase::SetEndTime(Vorl::Utils::DateTime endTime) {
  _endTime = endTime;
  gameObject()->SetActive(true);
  _nextRefresh = 0;
  Refresh();
}

std::string TimerBase::FormattedTimeLeft() const {
  const int64_t left = std::max<int64_t>(0, (_endTime - Vorl::Utils::DateTime::Now()).ticks / Vorl::Utils::DateTime::kTicksPerSecond);
  char buffer[32];
  if (left >= 3600)
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                  static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
  else
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
  return buffer;
}

void TimerBase::Update() {
  if (engine::Time::unscaledTime() >= _nextRefresh) Refresh();
}

void TimerBase::Refresh() {
  _nextRefresh = engine::Time::unscaledTime() + 1.0;
  if (!_text) _text = gameObject()->GetComponentInChildren<engine::Text>(true);
  if (_text) _text->SetText(FormattedTimeLeft());
}

}  // namespace Vorl::Widgets

namespace {
// Prefabs name it in their components.
[[maybe_unused]] const bool kRegistered = [] {
  if (!engine::ComponentRegistry::Has("TimerBase")) engine::ComponentRegistry::Register<Vorl::Widgets::TimerBase>("TimerBase");
  return true;
}();
}  // namespace
