/*
 * Keeps a row of reward boxes and a bar in step with a currency amount. Initialize destroys the
 * old boxes, makes new ones from the template and scrolls the row, while UpdateWidgets refills the
 * existing boxes and leaves the scroll alone. Both store the amount first, reset the three
 * counters, then run the points through CheckProgress in track order, and the bar is fed from
 * those counters. A box holds its own copy of its point and passes a tap to the callback it was
 * given.
 */
#include "progress/events/EventContestProgressPanel.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "progress/events/EventContestProgressView.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

// These three types are only forward-declared in the header, which names them in
// VORL_DECLARED_OPTIONAL_PART; their full definitions come from the includes above.
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::ScrollPane);
VORL_PART_BINDING(Vorl::EventContestProgressView);

namespace Vorl {

namespace {
// The need is widened to 64 bits, so an amount beyond the 32-bit range still compares correctly.
// An amount equal to the need counts as reached.
bool Reached(const Config::ProgressRewardPoint& point, int64_t currentProgress) { return currentProgress >= int64_t{point.needPoints}; }

// Counts one point, in track order, into what the track shows.
void CountTrackPoint(EventContestProgressPanel::Counters& counters, const Config::ProgressRewardPoint& point, bool available) {
  if (available) {
    ++counters.progressCount;
    counters.nearestPointAvailable = point.needPoints;
  } else if (counters.nearestPointNotAvailable == 0) {
    counters.nearestPointNotAvailable = point.needPoints;
  }
}
}  // namespace

// ---- A box of the track

void EventContestProgressItemView::OnCreated() { Bind(); }

// Called from both OnCreated and Initialize, whichever comes first. The flag lets the body run
// once, so a tap is not reported twice through a second listener.
void EventContestProgressItemView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _targetRectTransform = Widgets::RectPart(sceneObject(), "_targetRectTransform");
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button) {
    // The listener holds a weak handle, so a tap arriving after the view is gone does nothing. It
    // reads the callback and the point at the time of the tap, so a later Initialize takes effect
    // without listening again.
    auto self = weak<EventContestProgressItemView>();
    _button->onClick.AddListener([self] {
      if (auto* view = self.get(); view && view->_onGetRewardPressed) view->_onGetRewardPressed(view->_rewardPoint, *view);
    });
  }
}

void EventContestProgressItemView::Initialize(const Config::ProgressRewardPoint& reward, bool isAvailable, Pressed onGetRewardPressed) {
  Bind();
  // The point is copied, so marking the config record as received does not change this box until
  // it is initialized again. The copy must be in place before the calls below, which read its type
  // and received state.
  _rewardPoint = reward;
  _onGetRewardPressed = std::move(onGetRewardPressed);
  if (_pointsText) _pointsText->SetText("🍬 " + std::to_string(reward.needPoints));
  LoadChestImage();
  UpdateAvailableData(isAvailable);
}

void EventContestProgressItemView::LoadChestImage() {
  // Looked up at each load until found: the picture's component may come after the view's binding.
  if (!_chestImage)
    if (engine::SceneObject* chest = sceneObject()->FindChild("_chestImage")) _chestImage = chest->FindComponent<::RemoteRawImage>();
  if (!_chestImage) return;
  // The point's box type picks the event's chest; a picture already shown is not asked again.
  const std::string url =
      EventContestResourcesProvider::GetEventContestRemoteImageUrl("EventContestChest_" + std::to_string(static_cast<int>(_rewardPoint.type)));
  // An empty address means there is no event record or content host, and the template's picture
  // stays.
  if (url.empty() || _chestImage->url() == url) return;
  _chestImage->Load(url, 0.3f);
}

// Changes just the reached state; the received state still comes from the stored point.
void EventContestProgressItemView::UpdateAvailableData(bool isAvailable) {
  _isAvailable = isAvailable;
  CheckGetRewardState();
  UpdateReceivedStat();
}

bool EventContestProgressItemView::glows() const { return _isAvailable && !_rewardPoint.isReceived; }

void EventContestProgressItemView::CheckGetRewardState() {
  if (_particles) _particles->SetActive(glows());
  // A box that can be taken stands out a little.
  if (auto* box = _boxImage ? engine::RectTransform::Of(_boxImage) : nullptr) {
    const float scale = glows() ? TargetScale : 1.0f;
    box->SetLocalScale({scale, scale, 1});
  }
}

float EventContestProgressItemView::alpha() const { return _rewardPoint.isReceived ? ReceivedAlpha : DefaultAlpha; }

// The points text, arrow and box share one opacity. An arrow or box without an OpacityGroup is
// left as it is, since none is added here.
void EventContestProgressItemView::UpdateReceivedStat() {
  if (_pointsText) _pointsText->SetAlpha(alpha());
  if (_arrowImage)
    if (auto* group = _arrowImage->FindComponent<engine::OpacityGroup>()) group->SetAlpha(alpha());
  if (_boxImage)
    if (auto* group = _boxImage->FindComponent<engine::OpacityGroup>()) group->SetAlpha(alpha());
}

// ---- The track

EventContestProgressPanel::Counters EventContestProgressPanel::Count(const std::vector<Config::ProgressRewardPoint>& rewards,
                                                                      int64_t currentProgress) {
  // Applies the same counting rule as CheckProgress but needs no panel, so the counters can be
  // worked out for a list on its own.
  Counters counters;
  for (const Config::ProgressRewardPoint& point : rewards) CountTrackPoint(counters, point, Reached(point, currentProgress));
  return counters;
}

// Has to run before each pass over the points; otherwise the new counts would add to those of the
// previous pass.
void EventContestProgressPanel::ResetProgressValues() { _progressCount = _nearestPointAvailable = _nearestPointNotAvailable = 0; }

bool EventContestProgressPanel::CheckIsAvailable(const Config::ProgressRewardPoint& point) const { return Reached(point, _currentProgress); }

// Reads the stored amount through CheckIsAvailable, so _currentProgress must be set before the
// first point is counted.
void EventContestProgressPanel::CheckProgress(const Config::ProgressRewardPoint& point) {
  Counters counters = this->counters();
  CountTrackPoint(counters, point, CheckIsAvailable(point));
  _progressCount = counters.progressCount;
  _nearestPointAvailable = counters.nearestPointAvailable;
  _nearestPointNotAvailable = counters.nearestPointNotAvailable;
}

void EventContestProgressPanel::TestProgress() {
  // The copy keeps the argument from being a reference to _rewards itself, which UpdateWidgets
  // assigns to.
  const std::vector<Config::ProgressRewardPoint> rewards = _rewards;
  UpdateWidgets(rewards, _currentProgress, true);
}

float EventContestProgressPanel::ScrollPosition(int64_t progressCount, size_t count) {
  if (count == 0) return 0;
  // Taking off half a box aims at the middle of the last reached one: 3 of 5 gives (3 - 0.5) / 5 =
  // 0.5. With none reached the value would be negative and is clamped to 0.
  return std::clamp((static_cast<float>(progressCount) - offset) / static_cast<float>(count), 0.0f, 1.0f);
}

void EventContestProgressPanel::OnCreated() { Bind(); }

void EventContestProgressPanel::Bind() {
  // The parts' own components may come after this one's: what is still missing is looked for
  // again at each use.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Looked up again while it is null, so a Bind that ran too early does no lasting harm.
  if (!_prefab) _prefab = engine::TemplateParts(sceneObject()).GetTemplate("_prefab");
}

void EventContestProgressPanel::Initialize(const std::vector<Config::ProgressRewardPoint>& rewards, int64_t currentProgress,
                                           EventContestProgressItemView::Pressed onGetRewardPressed) {
  // The dialog fills the track as it is made, before the track's own creation hook.
  Bind();
  _onPressed = std::move(onGetRewardPressed);
  _rewards = rewards;
  _currentProgress = currentProgress;
  ResetProgressValues();
  // The list is cleared right after the boxes are destroyed, so no pointer to a destroyed view
  // stays in it.
  for (EventContestProgressItemView* view : _itemViews) engine::SceneObject::Destroy(view->sceneObject());
  _itemViews.clear();
  for (const Config::ProgressRewardPoint& point : rewards) {
    // Without a template or a content object no boxes are made, yet the points are still counted
    // below and the bar and scroll position stay right.
    engine::SceneObject* made = _prefab && _content ? engine::Instantiate(_prefab, _content) : nullptr;
    if (auto* view = made ? made->FindComponent<EventContestProgressItemView>() : nullptr) {
      // Switched on explicitly, so the box shows even if the template is kept inactive.
      made->SetActive(true);
      view->Initialize(point, CheckIsAvailable(point), _onPressed);
      _itemViews.push_back(view);
    }
    CheckProgress(point);
  }
  if (_progressView) _progressView->SetProgress(_progressCount, _currentProgress, _nearestPointAvailable, _nearestPointNotAvailable);
  // Uses the number of points rather than the number of boxes made, and needs the final count from
  // the loop above.
  _scrollPosition = ScrollPosition(_progressCount, rewards.size());
  if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(_scrollPosition);
}

void EventContestProgressPanel::UpdateWidgets(const std::vector<Config::ProgressRewardPoint>& rewards, int64_t currentProgress,
                                              bool withProgress) {
  Bind();
  _rewards = rewards;
  _currentProgress = currentProgress;
  ResetProgressValues();
  for (size_t i = 0; i < rewards.size(); ++i) {
    // Boxes are matched to points by index and keep the callback from the last Initialize. Points
    // beyond the existing boxes are counted but get no box, so a longer list needs Initialize.
    if (i < _itemViews.size()) _itemViews[i]->Initialize(rewards[i], CheckIsAvailable(rewards[i]), _onPressed);
    CheckProgress(rewards[i]);
  }
  // Without withProgress the counters are already new while the bar still shows the old amount,
  // until a later call sets it.
  if (withProgress && _progressView)
    _progressView->SetProgress(_progressCount, _currentProgress, _nearestPointAvailable, _nearestPointNotAvailable);
}

}  // namespace Vorl

namespace {
// The constant exists to run the registration during static initialization; both components are
// registered under their class names.
[[maybe_unused]] const bool kEventContestProgressRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestProgressItemView>("EventContestProgressItemView");
  engine::ComponentRegistry::Register<Vorl::EventContestProgressPanel>("EventContestProgressPanel");
  return true;
}();
}  // namespace
