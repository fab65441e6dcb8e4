#include "progress/events/EventBoxItemView.h"

#include <algorithm>
#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void EventBoxItemView::OnCreated() { Bind(); }

void EventBoxItemView::Bind() {
  if (!_priceText) Widgets::BindPart(_priceText, sceneObject(), "_priceText");
  if (_priceButton) return;
  if (engine::SceneObject* button = sceneObject()->FindChild("_priceButton")) _priceButton = button->FindComponent<engine::Button>();
  if (!_priceButton) return;
  auto self = weak<EventBoxItemView>();
  _priceButton->onClick.AddListener([self] {
    if (auto* view = self.get(); view && view->_onGetRewardPressed) view->_onGetRewardPressed(*view);
  });
}

void EventBoxItemView::Initialize(const Config::EventBox& eventBox, bool canOpen, std::function<void(EventBoxItemView&)> onGetRewardPressed) {
  Bind();
  _type = eventBox.type;
  _onGetRewardPressed = std::move(onGetRewardPressed);
  const uint64_t cost = eventBox.cost ? eventBox.cost->count : 0;
  if (_priceText) _priceText->SetText("Open for 🍬 " + std::to_string(cost));
  if (_priceButton) _priceButton->SetInteractable(canOpen);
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
  return true;
}();
}  // namespace
