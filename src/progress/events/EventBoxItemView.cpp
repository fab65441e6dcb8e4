/*
 * Fills the views of an event's boxes, their odds and its piece collectors from configuration
 * records, and passes presses back through the callbacks given to Initialize. The views look up
 * their template parts first and test them for null, so a template may lack some of them. The odds
 * hint rebuilds its rows whenever it is shown. A collector takes its effect and picture state in
 * Initialize, while later piece counts come through UpdatePiece; both paths end in the same
 * progress drawing.
 */
#include "progress/events/EventBoxItemView.h"

#include <algorithm>
#include <string>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestResourcesProvider.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::LeagueRewardEffect);

namespace Vorl {

namespace {
constexpr int kEventBoxCurrencyProduct = 63;

// Loads the picture unless it is the one already shown.
void LoadEventBoxPicture(::RemoteRawImage* image, const std::string& url) {
  // An empty address is skipped as well, which leaves the current picture in place instead of
  // clearing it.
  if (image && !url.empty() && image->url() != url) image->Load(url, 0.3f);
}
}  // namespace

void EventBoxItemView::OnCreated() { Bind(); }

void EventBoxItemView::Bind() {
  // Called from OnCreated and again from Initialize, so the parts are bound whichever of the two
  // comes first.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void EventBoxItemView::OnInfoButtonPressed() {
  // Without an info button, or without a rectangle on it, the callback still runs and receives an
  // empty rectangle.
  const engine::RectTransform* rt = _infoButton ? engine::RectTransform::Of(_infoButton->sceneObject()) : nullptr;
  OnInfoPressed(rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{});
}

void EventBoxItemView::GetRewardPressed() {
  if (_onGetRewardPressed) _onGetRewardPressed(*this);
}

void EventBoxItemView::Initialize(const Config::EventBox& eventBox, bool canOpen, std::function<void(EventBoxItemView&)> onGetRewardPressed,
                                  InfoPressed onInfoPressed) {
  Bind();
  _eventBox = eventBox;
  _onGetRewardPressed = std::move(onGetRewardPressed);
  _onInfoPressed = std::move(onInfoPressed);
  // Tests the member, not the parameter, which was moved from just above. The button shows only
  // when there are odds to list and someone to receive the press.
  if (_infoButton) _infoButton->sceneObject()->SetActive(_onInfoPressed && !eventBox.probability.empty());
  // A box without a cost record is priced at 0, and the button text then says so.
  const uint64_t cost = eventBox.cost ? eventBox.cost->count : 0;
  // The picture's name ends in the numeric value of the box type: a type with value 2 asks for
  // "EventContestChest_2".
  LoadEventBoxPicture(_boxImage, EventContestResourcesProvider::GetEventContestRemoteImageUrl(
                                     "EventContestChest_" + std::to_string(static_cast<int>(eventBox.type))));
  if (GameConfig::hasInstance())
    LoadEventBoxPicture(_currencyImage, GameConfig::instance()->GetProductImageUrl(kEventBoxCurrencyProduct, ProductSize::middle));
  if (_priceText)
    _priceText->SetText(Utils::TextUtils::ReplaceAll(
        LocalizationData::instance().GetString("ostrel_event_contest_dlg_price_btn_text", "Open for {amount}"), "{amount}", std::to_string(cost)));
  // The caller decides whether the box can be opened; the cost is not compared with any balance
  // here.
  if (_priceButton) _priceButton->SetInteractable(canOpen);
}

void EventBoxItemView::OnInfoPressed(engine::Rect infoRect) {
  if (_onInfoPressed) _onInfoPressed(_eventBox, infoRect);
}

// ---- The odds

void EventBoxProbabilityItem::Initialize(const Config::EventBoxProbability& probability) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The server's texts, shown as they came (the template's texts are plain).
  if (_groupName) _groupName->SetText(probability.groupName);
  if (_rewardsText) _rewardsText->SetText(probability.rewardNames);
  if (_chanceText) _chanceText->SetText(probability.percent);
}

size_t EventBoxProbabilityHint::rows() const { return _content ? _content->children().size() : 0; }

// The old rows are removed before the row template is looked up, so a missing template leaves the
// hint without rows instead of with outdated ones.
void EventBoxProbabilityHint::Initialize(const std::vector<Config::EventBoxProbability>& probabilities) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_content) return;
  for (engine::SceneObject* row : _content->children()) engine::SceneObject::Destroy(row);
  engine::SceneObject* prefab = engine::TemplateParts(sceneObject()).GetTemplate("_prefab");
  if (!prefab) return;
  for (const Config::EventBoxProbability& probability : probabilities) {
    engine::SceneObject* row = engine::Instantiate(prefab, _content);
    auto* item = row ? row->FindComponent<EventBoxProbabilityItem>() : nullptr;
    // The rows come from one template, so if the first copy lacks the item component the others
    // would too, and the loop stops.
    if (!item) break;
    row->SetActive(true);
    item->Initialize(probability);
  }
}

void EventBoxProbabilityHint::Show(engine::Rect rect, const std::vector<Config::EventBoxProbability>& probabilities) {
  // The rows are built before the base class shows the popup, so its content is in place by then.
  Initialize(probabilities);
  PopupWithArrow::Show(rect, false);
}

// Share of the pieces collected, from 0 to 1: 3 of 12 gives 0.25, and 15 of 12 is capped at 1. A
// maximum of 0 gives 0 and avoids the division.
float PieceCollectorItemView::Fill(uint32_t amount, uint32_t maxAmount) {
  if (maxAmount == 0) return 0;
  return std::min(1.0f, static_cast<float>(amount) / static_cast<float>(maxAmount));
}

void PieceCollectorItemView::OnCreated() { Bind(); }

void PieceCollectorItemView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Falls back to a search by name only while the declared part is unbound, so repeated calls keep
  // a rectangle already found.
  if (!_progressRect) _progressRect = Widgets::RectPart(sceneObject(), "_progressRect");
  if (!_backgroundRect) _backgroundRect = Widgets::RectPart(sceneObject(), "_backgroundRect");
}

void PieceCollectorItemView::OnPreviewPressed() {
  // The preview holds an effect of this collector only when _effectShown is set; without that test
  // a press could report the effect of an earlier collector.
  if (!_onPreviewEffectPressed || !_effectShown || !_effectRewardPreview) return;
  const EffectItem& effect = _effectRewardPreview->effect();
  _onPreviewEffectPressed(effect.type, effect.version, effect.effectId);
}

void PieceCollectorItemView::Initialize(const Config::PieceCollector& pieceCollector, PreviewPressed onPreviewEffectPressed) {
  Bind();
  _pieceCollector = pieceCollector;
  _onPreviewEffectPressed = std::move(onPreviewEffectPressed);
  // The effect a full collector gives, its press previewing it.
  std::vector<EffectItem> effects;
  if (pieceCollector.effects) {
    // The list is taken as a local copy, because the collector arrives as const and is only read
    // here.
    EffectsList list = *pieceCollector.effects;
    effects = list.allEffects();
  }
  _effectShown = !effects.empty();
  if (_effectRewardPreview) {
    _effectRewardPreview->sceneObject()->SetActive(_effectShown);
    // Only the first effect is previewed, even if the collector gives several; front() is valid
    // because _effectShown means the list is not empty.
    if (_effectShown) _effectRewardPreview->Initialize(effects.front());
  }
  if (_previewButton) _previewButton->sceneObject()->SetActive(_effectShown);
  // Draws from _pieceCollector, so it must come after the assignment above.
  ShowProgress();
  // Only a new collector changes the picture: a piece arriving leaves it as it is.
  if (_effectRemoteRawImage)
    if (auto* group = _effectRemoteRawImage->FindComponent<engine::OpacityGroup>())
      group->SetAlpha(pieceCollector.isCollected ? LockedAlphaValue : 1.0f);
}

float PieceCollectorItemView::effectAlpha() const {
  auto* group = _effectRemoteRawImage ? _effectRemoteRawImage->FindComponent<engine::OpacityGroup>() : nullptr;
  // With no picture or no opacity group nothing dims the picture, so it counts as fully opaque.
  return group ? group->alpha() : 1.0f;
}

std::string PieceCollectorItemView::progressText() const { return _progressText ? _progressText->text() : std::string(); }

void PieceCollectorItemView::SetProgressText(const Config::PieceCollector& collector) {
  if (!_progressText) return;
  // A collected reward replaces the count with a message; otherwise 3 pieces of 12 read "3/12".
  _progressText->SetText(collector.isCollected
                             ? LocalizationData::instance().GetString("ostrel_event_contest_dlg_reward_collected", "The reward is collected")
                             : std::to_string(collector.amount) + "/" + std::to_string(collector.maxAmount));
}

void PieceCollectorItemView::UpdatePiece(const Config::PieceCollector& latest) {
  // The whole record is replaced, but only the text and the bar are redrawn; the effect preview
  // and its button stay as Initialize left them.
  _pieceCollector = latest;
  ShowProgress();
}

void PieceCollectorItemView::ShowProgress() {
  Bind();
  // The fill follows the amounts alone: the collected flag changes the text, not the length of the
  // bar.
  _fill = Fill(_pieceCollector.amount, _pieceCollector.maxAmount);
  SetProgressText(_pieceCollector);
  if (_progressRect && _backgroundRect) {
    // The bar fills from its start.
    _progressRect->SetPivot({0, 0.5f});
    // The width is a share of the background's current width: 200 at a fill of 0.25 gives 50. A
    // later change of the background's width shows only after the next call.
    _progressRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _backgroundRect->width() * _fill);
  }
}

}  // namespace Vorl

namespace {
// Registers the four components during static initialisation, each under the name it can be found
// by; the constant exists only to run this.
[[maybe_unused]] const bool kEventBoxItemViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventBoxItemView>("EventBoxItemView");
  engine::ComponentRegistry::Register<Vorl::PieceCollectorItemView>("PieceCollectorItemView");
  engine::ComponentRegistry::Register<Vorl::EventBoxProbabilityItem>("EventBoxProbabilityItem");
  engine::ComponentRegistry::Register<Vorl::EventBoxProbabilityHint>("EventBoxProbabilityHint");
  return true;
}();
}  // namespace
