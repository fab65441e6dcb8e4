#include "progress/events/EventBoxItemView.h"

#include <algorithm>
#include <string>

#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void EventBoxItemView::OnCreated() { Bind(); }

void EventBoxItemView::Bind() {
  if (!_priceText) Widgets::BindPart(_priceText, sceneObject(), "_priceText");
  if (!_infoButton)
    if (engine::SceneObject* info = sceneObject()->FindChild("_infoButton"))
      if ((_infoButton = info->FindComponent<engine::Button>())) {
        auto self = weak<EventBoxItemView>();
        _infoButton->onClick.AddListener([self] {
          auto* view = self.get();
          if (!view) return;
          const engine::RectTransform* rt = engine::RectTransform::Of(view->_infoButton->sceneObject());
          view->OnInfoPressed(rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{});
        });
      }
  if (_priceButton) return;
  if (engine::SceneObject* button = sceneObject()->FindChild("_priceButton")) _priceButton = button->FindComponent<engine::Button>();
  if (!_priceButton) return;
  auto self = weak<EventBoxItemView>();
  _priceButton->onClick.AddListener([self] {
    if (auto* view = self.get(); view && view->_onGetRewardPressed) view->_onGetRewardPressed(*view);
  });
}

void EventBoxItemView::Initialize(const Config::EventBox& eventBox, bool canOpen, std::function<void(EventBoxItemView&)> onGetRewardPressed,
                                  InfoPressed onInfoPressed) {
  Bind();
  _eventBox = eventBox;
  _onGetRewardPressed = std::move(onGetRewardPressed);
  _onInfoPressed = std::move(onInfoPressed);
  if (_infoButton) _infoButton->sceneObject()->SetActive(_onInfoPressed && !eventBox.probability.empty());
  const uint64_t cost = eventBox.cost ? eventBox.cost->count : 0;
  if (_priceText) _priceText->SetText("Open for 🍬 " + std::to_string(cost));
  if (_priceButton) _priceButton->SetInteractable(canOpen);
}

void EventBoxItemView::OnInfoPressed(engine::Rect infoRect) {
  if (_onInfoPressed) _onInfoPressed(_eventBox, infoRect);
}

// ---- The odds

void EventBoxProbabilityItem::Initialize(const Config::EventBoxProbability& probability) {
  if (!_groupName) Widgets::BindPart(_groupName, sceneObject(), "_groupName");
  if (!_rewardsText) Widgets::BindPart(_rewardsText, sceneObject(), "_rewardsText");
  if (!_chanceText) Widgets::BindPart(_chanceText, sceneObject(), "_chanceText");
  // The server's texts, shown as they came (the template's texts are plain).
  if (_groupName) _groupName->SetText(probability.groupName);
  if (_rewardsText) _rewardsText->SetText(probability.rewardNames);
  if (_chanceText) _chanceText->SetText(probability.percent);
}

size_t EventBoxProbabilityHint::rows() const { return _content ? _content->children().size() : 0; }

void EventBoxProbabilityHint::Initialize(const std::vector<Config::EventBoxProbability>& probabilities) {
  if (!_content) Widgets::BindPart(_content, sceneObject(), "_content");
  if (!_content) return;
  for (engine::SceneObject* row : _content->children()) engine::SceneObject::Destroy(row);
  engine::SceneObject* prefab = engine::TemplateParts(sceneObject()).GetTemplate("_prefab");
  if (!prefab) return;
  for (const Config::EventBoxProbability& probability : probabilities) {
    engine::SceneObject* row = engine::Instantiate(prefab, _content);
    auto* item = row ? row->FindComponent<EventBoxProbabilityItem>() : nullptr;
    if (!item) break;
    row->SetActive(true);
    item->Initialize(probability);
  }
}

void EventBoxProbabilityHint::Show(engine::Rect rect, const std::vector<Config::EventBoxProbability>& probabilities) {
  Initialize(probabilities);
  PopupWithArrow::Show(rect, false);
}

float PieceCollectorItemView::Fill(uint32_t amount, uint32_t maxAmount) {
  if (maxAmount == 0) return 0;
  return std::min(1.0f, static_cast<float>(amount) / static_cast<float>(maxAmount));
}

void PieceCollectorItemView::OnCreated() { Bind(); }

void PieceCollectorItemView::Bind() {
  if (!_progressText) Widgets::BindPart(_progressText, sceneObject(), "_progressText");
  if (!_progressRect) _progressRect = Widgets::RectPart(sceneObject(), "_progressRect");
  if (!_backgroundRect) _backgroundRect = Widgets::RectPart(sceneObject(), "_backgroundRect");
}

void PieceCollectorItemView::Initialize(const Config::PieceCollector& pieceCollector) {
  Bind();
  _fill = Fill(pieceCollector.amount, pieceCollector.maxAmount);
  if (_progressText)
    _progressText->SetText(pieceCollector.isCollected ? std::string("The reward is collected")
                                                      : std::to_string(pieceCollector.amount) + "/" + std::to_string(pieceCollector.maxAmount));
  if (_progressRect && _backgroundRect) {
    // The bar fills from its start.
    _progressRect->SetPivot({0, 0.5f});
    _progressRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _backgroundRect->width() * _fill);
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kEventBoxItemViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventBoxItemView>("EventBoxItemView");
  engine::ComponentRegistry::Register<Vorl::PieceCollectorItemView>("PieceCollectorItemView");
  engine::ComponentRegistry::Register<Vorl::EventBoxProbabilityItem>("EventBoxProbabilityItem");
  engine::ComponentRegistry::Register<Vorl::EventBoxProbabilityHint>("EventBoxProbabilityHint");
  return true;
}();
}  // namespace
