/*
 * Turns the track's counters into the width of a bar and shows a hint on tap. SetProgress stores
 * how many points are missing and sizes the bar through TargetWidth; OnPointerClick later uses the
 * stored number for the hint. The hint needs a popup handed over through SetHint beforehand.
 */
#include "progress/events/EventContestProgressView.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

// With needs 10, 30 and 60 at 40 points, the count is 2 and the fraction is (40 - 30) / (60 - 30)
// = 1/3, so the width is 80 + 57 + 26.7, about 163.7, if the background is at least that wide.
float EventContestProgressView::TargetWidth(int64_t progressCount, int64_t currentPoints, int64_t nearestPointAvailable,
                                            int64_t nearestPointNotAvailable, float backgroundWidth) {
  // Zero means no point is left ahead, which also holds for an empty track, so this test comes
  // before the one for no currency.
  if (nearestPointNotAvailable == 0) return backgroundWidth;
  if (currentPoints == 0) return 0;
  const int64_t span = nearestPointNotAvailable - nearestPointAvailable;
  // A span of zero or less would divide by zero or turn the fraction round, so it counts as no
  // progress past the last box.
  const double x = span > 0 ? std::clamp(static_cast<double>(currentPoints - nearestPointAvailable) / static_cast<double>(span), 0.0, 1.0) : 0.0;
  // Before the first box just the lead-in of 57 units is filled: 5 of 10 points gives 28.5.
  if (nearestPointAvailable == 0) return static_cast<float>(x * Offset);
  const double width = static_cast<double>(std::max<int64_t>(progressCount - 1, 0)) * ItemWidth + Offset + x * ItemWidth;
  // An unknown background width of 0 must not cap the bar to nothing, so the width is then left
  // uncapped.
  return static_cast<float>(std::min<double>(width, backgroundWidth > 0 ? backgroundWidth : width));
}

void EventContestProgressView::OnCreated() { Bind(); }

void EventContestProgressView::Bind() {
  // Finding either rect marks the view as bound, which keeps a later Bind from adding the click
  // listener again.
  if (_progressRect || _backgroundRect) return;
  _progressRect = Widgets::RectPart(sceneObject(), "_progressRect");
  _backgroundRect = Widgets::RectPart(sceneObject(), "_backgroundRect");
  _rectForHint = Widgets::RectPart(sceneObject(), "_rectForHint");
  if (auto* button = sceneObject()->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<EventContestProgressView>()] {
      if (auto* view = self.get()) view->OnPointerClick();
    });
}

std::string EventContestProgressView::HintText(int64_t nextPoints) {
  const std::string text = LocalizationData::instance().GetString("ostrel_event_contest_rewards_progress_hint", "{amount} left to reward");
  // The localised text is ours; the amount goes in as the currency's sign and the number.
  return engine::Markup::Format(text, {{"{amount}", engine::Markup(Utils::Extensions::ProductToTextWithImages(ProductType::EventCurrency)) +
                                                        engine::Markup::Plain(std::to_string(nextPoints))}})
      .str();
}

void EventContestProgressView::OnPointerClick() {
  Bind();
  // _nextPoints is zero or negative once every point is reached, because the nearest unreached
  // need is then 0, and the tap shows nothing.
  if (_nextPoints <= 0 || !_hint) return;
  // Without a rect of its own for the hint, the bubble is placed by the whole bar.
  const engine::RectTransform* at = _rectForHint ? _rectForHint : engine::RectTransform::Of(sceneObject());
  _hint->Show(at ? Utils::Extensions::GetScreenRect(at) : engine::Rect{}, engine::Markup(HintText(_nextPoints)), false, false, nullptr);
  Statistic::Send("hint_show", "event_contest_rewards_progress_hint", "");
}

void EventContestProgressView::SetProgress(int64_t progressCount, int64_t currentPoints, int64_t nearestPointAvailable,
                                           int64_t nearestPointNotAvailable) {
  Bind();
  // With the next need at 60 and 40 points held this is 20; the tap handler relies on its sign.
  _nextPoints = nearestPointNotAvailable - currentPoints;
  const float background = _backgroundRect ? _backgroundRect->width() : 0;
  const float width = TargetWidth(progressCount, currentPoints, nearestPointAvailable, nearestPointNotAvailable, background);
  if (_progressRect) {
    // The bar fills from its start.
    _progressRect->SetPivot({0, 0.5f});
    _progressRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  }
}

float EventContestProgressView::filledWidth() const { return _progressRect ? _progressRect->width() : 0; }

}  // namespace Vorl

namespace {
// Registers the component by name during static initialization.
[[maybe_unused]] const bool kEventContestProgressViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestProgressView>("EventContestProgressView");
  return true;
}();
}  // namespace
