/*
 * Drives small widgets: number badges that switch their object off at zero, a bar whose height
 * follows a progress value at once or over time, and a relay that turns a tap on rich text into an
 * event carrying the link. Parts are looked up in OnCreated and checked for null before they are
 * drawn on. An unforced SetProgress only stores the target and restarts the clock, and Update then
 * does the growing.
 */
#include "ui/widgets/timers/Counters.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::Widgets {

void Counter::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A text assigned beforehand wins over the named part, and the search below the object runs only
  // when both are missing.
  if (!_counterText) _counterText = _counterTextPart;
  if (!_counterText) _counterText = sceneObject()->FindComponentInChildren<engine::Text>(true);
}

void Counter::UpdateCount(int count, const std::string& prefix, const std::string& postfix) {
  // The text may be made after the badge itself.
  if (!_counterText) OnCreated();
  if (_counterText) _counterText->SetText(prefix + std::to_string(count) + postfix);
  sceneObject()->SetActive(count != 0);
}

void CounterWithLimit::SetCount(int count) {
  // With the limit 99, a count of 99 shows "99" and 100 shows "99+".
  if (count > _limit) UpdateCount(_limit, "", "+");
  else Counter::SetCount(count);
}

void VerticalProgressBar::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VerticalProgressBar::SetProgress(float progress, bool force) {
  if (!_back || !_progress) return;
  _clampProgress = std::clamp(progress, 0.0f, 1.0f);
  if (force) {
    _isAnimated = false;
    _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _back->height() * _clampProgress);
    return;
  }
  // Growth starts again from zero height, not from the height the bar has now.
  _animTime = 0;
  _isAnimated = true;
}

void VerticalProgressBar::Update() {
  if (!_isAnimated || _duration <= 0 || !_back || !_progress) return;
  _animTime += engine::Time::deltaTime() / _duration;
  const engine::Vector2 size = _back->size();
  _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
  // With a back 200 high, a target of 0.5 and a duration of 2, one second gives 200 * 0.5 * 0.5 =
  // 50.
  _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       size.y * std::clamp(_animTime, 0.0f, 1.0f) * _clampProgress);
  if (_animTime > 1) _isAnimated = false;
}

void TextMeshProLinkRaycaster::OnCreated() {
  _textLabel = sceneObject()->FindComponent<engine::Text>();
  if (!_textLabel) return;
  // The listener holds a weak handle, so a click that arrives after this component is gone does
  // nothing.
  auto self = weak<TextMeshProLinkRaycaster>();
  _token = _textLabel->onLinkClicked.AddListener([self](const std::string& link) {
    if (auto* r = self.get()) r->Pressed(link);
  });
}

void TextMeshProLinkRaycaster::OnDestroying() {
  if (_textLabel) _textLabel->onLinkClicked.RemoveListener(_token);
}

void TextMeshProLinkRaycaster::OnPointerClick(engine::Vector2 canvasPoint) {
  if (_textLabel) Pressed(_textLabel->LinkAt(canvasPoint));
}

void TextMeshProLinkRaycaster::Pressed(const std::string& link) {
  if (link.empty()) return;
  Vorl::Logg::DebugLog(link);
  onLinkPressed.Invoke(link);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kCountersRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<Counter>("Counter");
  engine::ComponentRegistry::Register<CounterWithLimit>("CounterWithLimit");
  engine::ComponentRegistry::Register<VerticalProgressBar>("VerticalProgressBar");
  engine::ComponentRegistry::Register<TextMeshProLinkRaycaster>("TextMeshProLinkRaycaster");
  return true;
}();
}  // namespace
