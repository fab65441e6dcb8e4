#include "progress/events/EventContestProgressPanel.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "progress/events/EventContestProgressView.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

namespace {
bool Reached(const Config::ProgressRewardPoint& point, int64_t currentProgress) { return currentProgress >= int64_t{point.needPoints}; }
}  // namespace

// ---- A box of the track

void EventContestProgressItemView::OnCreated() { Bind(); }

void EventContestProgressItemView::Bind() {
  if (_bound) return;
  _bound = true;
  Widgets::BindPart(_pointsText, sceneObject(), "_pointsText");
  Widgets::BindPart(_particles, sceneObject(), "_particles");
  Widgets::BindPart(_boxImage, sceneObject(), "_boxImage");
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button) {
    auto self = weak<EventContestProgressItemView>();
    _button->onClick.AddListener([self] {
      if (auto* view = self.get(); view && view->_onGetRewardPressed) view->_onGetRewardPressed(view->_rewardPoint, *view);
    });
  }
}

void EventContestProgressItemView::Initialize(const Config::ProgressRewardPoint& reward, bool isAvailable, Pressed onGetRewardPressed) {
  Bind();
  _rewardPoint = reward;
  _onGetRewardPressed = std::move(onGetRewardPressed);
  if (_pointsText) _pointsText->SetText("🍬 " + std::to_string(reward.needPoints));
  LoadChestImage();
  UpdateAvailableData(isAvailable);
}

void EventContestProgressItemView::LoadChestImage() {
  if (!_chestImage)
    if (engine::SceneObject* chest = sceneObject()->FindChild("_chestImage")) _chestImage = chest->FindComponent<::RemoteRawImage>();
  if (!_chestImage) return;
  // The point's box type picks the event's chest; a picture already shown is not asked again.
  const std::string url =
      EventContestResourcesProvider::GetEventContestRemoteImageUrl("EventContestChest_" + std::to_string(static_cast<int>(_rewardPoint.type)));
  if (url.empty() || _chestImage->url() == url) return;
  _chestImage->Load(url, 0.3f);
}

void EventContestProgressItemView::UpdateAvailableData(bool isAvailable) {
  _isAvailable = isAvailable;
  CheckGetRewardState();
  UpdateReceivedStat();
}

bool EventContestProgressItemView::glows() const { return _isAvailable && !_rewardPoint.isReceived; }

void EventContestProgressItemView::CheckGetRewardState() {
  if (_particles) _particles->SetActive(glows());
}

float EventContestProgressItemView::alpha() const { return _rewardPoint.isReceived ? ReceivedAlpha : DefaultAlpha; }

void EventContestProgressItemView::UpdateReceivedStat() {
  if (_pointsText) _pointsText->SetAlpha(alpha());
  if (_boxImage)
    if (auto* group = _boxImage->FindComponent<engine::OpacityGroup>()) group->SetAlpha(alpha());
}

// ---- The track

EventContestProgressPanel::Counters EventContestProgressPanel::Count(const std::vector<Config::ProgressRewardPoint>& rewards,
                                                                      int64_t currentProgress) {
  Counters counters;
  for (const Config::ProgressRewardPoint& point : rewards) {
    if (Reached(point, currentProgress)) {
      ++counters.progressCount;
      counters.nearestPointAvailable = point.needPoints;
    } else if (counters.nearestPointNotAvailable == 0) {
      counters.nearestPointNotAvailable = point.needPoints;
    }
  }
  return counters;
}

float EventContestProgressPanel::ScrollPosition(int64_t progressCount, size_t count) {
  if (count == 0) return 0;
  return std::clamp((static_cast<float>(progressCount) - offset) / static_cast<float>(count), 0.0f, 1.0f);
}

void EventContestProgressPanel::OnCreated() { Bind(); }

void EventContestProgressPanel::Bind() {
  // The parts' own components may come after this one's: what is still missing is looked for
  // again at each use.
  if (!_content) Widgets::BindPart(_content, sceneObject(), "_content");
  if (!_prefab) _prefab = engine::TemplateParts(sceneObject()).GetTemplate("_prefab");
  if (!_progressView)
    if (engine::SceneObject* bar = sceneObject()->FindChild("_progressView")) _progressView = bar->FindComponent<EventContestProgressView>();
  if (!_scrollRect)
    if (engine::SceneObject* scroll = sceneObject()->FindChild("_scrollRect")) _scrollRect = scroll->FindComponent<engine::ScrollPane>();
}

void EventContestProgressPanel::Initialize(const std::vector<Config::ProgressRewardPoint>& rewards, int64_t currentProgress,
                                           EventContestProgressItemView::Pressed onGetRewardPressed) {
  // The dialog fills the track as it is made, before the track's own creation hook.
  Bind();
  _onPressed = std::move(onGetRewardPressed);
  for (EventContestProgressItemView* view : _itemViews) engine::SceneObject::Destroy(view->sceneObject());
  _itemViews.clear();
  if (_prefab && _content)
    for (const Config::ProgressRewardPoint& point : rewards) {
      engine::SceneObject* made = engine::Instantiate(_prefab, _content);
      auto* view = made ? made->FindComponent<EventContestProgressItemView>() : nullptr;
      if (!view) break;
      made->SetActive(true);
      view->Initialize(point, Reached(point, currentProgress), _onPressed);
      _itemViews.push_back(view);
    }
  UpdateWidgets(rewards, currentProgress);
  _scrollPosition = ScrollPosition(Count(rewards, currentProgress).progressCount, rewards.size());
  if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(_scrollPosition);
}

void EventContestProgressPanel::UpdateWidgets(const std::vector<Config::ProgressRewardPoint>& rewards, int64_t currentProgress) {
  Bind();
  for (size_t i = 0; i < _itemViews.size() && i < rewards.size(); ++i) {
    _itemViews[i]->Initialize(rewards[i], Reached(rewards[i], currentProgress), _onPressed);
  }
  const Counters counters = Count(rewards, currentProgress);
  if (_progressView)
    _progressView->SetProgress(counters.progressCount, currentProgress, counters.nearestPointAvailable, counters.nearestPointNotAvailable);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEventContestProgressRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestProgressItemView>("EventContestProgressItemView");
  engine::ComponentRegistry::Register<Vorl::EventContestProgressPanel>("EventContestProgressPanel");
  return true;
}();
}  // namespace
