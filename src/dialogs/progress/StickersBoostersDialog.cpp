#include "dialogs/progress/StickersBoostersDialog.h"

#include <algorithm>
#include <cmath>

#include "analytics/Statistic.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/common/RevertAction.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "ui/framework/StickerFlights.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(StickersBoostersDialog, "StickersBoostersDlg", StickersBoostersDialogView)

namespace {

using Rarity = Albums::UnknownStrickers::Rarity;

[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<UnknownSticker>("UnknownSticker");
  return true;
}();

std::string StickerUrl(int32_t id) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->albums ? config->albums->GetStickerIconURL(id, true) : std::string();
}

std::string RarityName(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare: return UI::Dialogs::Loc("ostrel_stickers_booster_dialog_rare_sticker", "Rare");
    case Rarity::Legendary: return UI::Dialogs::Loc("ostrel_stickers_booster_dialog_legendary_sticker", "Legendary");
    case Rarity::Common: break;
  }
  return UI::Dialogs::Loc("ostrel_stickers_booster_dialog_common_sticker", "Common");
}

}  // namespace

// ---- One slot

void UnknownSticker::BindParts() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_unknownImage, "_unknownImage");
  parts.BindOptional(_image, "_image");
  parts.BindOptional(_rarenessText, "_rarenessText");
  parts.BindOptional(_rarenessImage, "_rarenessImage");
}

void UnknownSticker::OnDestroying() { engine::Routines::Stop(_animation); }

void UnknownSticker::ShowFace(bool uncovered) {
  if (_unknownImage) _unknownImage->SetActive(!uncovered);
  if (_image) _image->sceneObject()->SetActive(uncovered);
  if (_rarenessImage) _rarenessImage->SetActive(uncovered);
}

void UnknownSticker::Initialize(const std::vector<int32_t>& stickers, float animationDelay, bool firstTime) {
  BindParts();
  engine::Routines::Stop(_animation);
  const bool hadStickers = !_stickers.empty();
  _stickers = stickers;
  const bool flipBack = hadStickers && !firstTime;
  if (!flipBack) {
    if (auto* rect = sceneObject()->FindComponent<engine::RectTransform>()) rect->SetLocalScale({1, 1, 1});
    ShowFace(false);
  }
  if (!_stickers.empty()) {
    sceneObject()->SetActive(true);
    if (flipBack) AnimateToInitial(false, animationDelay);
  } else {
    sceneObject()->SetActive(false);
  }
  _uncovered = false;
}

void UnknownSticker::Uncover(const Albums::StickerWithRarity& sticker, float animationDelay) {
  _rarity = sticker.rarity;
  _stickerId = sticker.id;
  engine::Routines::Stop(_animation);
  if (!_stickers.empty()) AnimateToUncovered(_stickerId, animationDelay);
  _uncovered = true;
}

void UnknownSticker::AnimateToUncovered(int32_t stickerId, float animationDelay) {
  engine::Routines::Stop(_animation);
  _animation = engine::Routines::Start(this, Flip(true, false, animationDelay, StickerUrl(stickerId)));
}

void UnknownSticker::AnimateToInitial(bool hide, float animationDelay) {
  sceneObject()->SetActive(true);
  engine::Routines::Stop(_animation);
  _animation = engine::Routines::Start(this, Flip(false, hide, animationDelay, {}));
}

// A turn about the vertical axis, drawn as the card's width going to nothing and back; the face
// changes half way.
engine::Routine UnknownSticker::Flip(bool toUncovered, bool hide, float animationDelay, std::string url) {
  auto self = weak<UnknownSticker>();
  if (animationDelay > 0) co_await engine::WaitSeconds(animationDelay);
  if (!self.get()) co_return;
  if (toUncovered && _image && !url.empty()) _image->Load(url, 0.0f);
  const float duration = std::max(0.01f, _params.animationTime);
  float elapsed = 0;
  bool turned = false;
  while (true) {
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (auto* rect = sceneObject()->FindComponent<engine::RectTransform>()) rect->SetLocalScale({std::abs(std::cos(t * 3.14159265f)), 1, 1});
    if (!turned && t > 0.5f) {
      turned = true;
      ShowFace(toUncovered);
      if (toUncovered) UpdateRaritySticker();
    }
    if (t >= 1.0f) break;
    co_await engine::NextFrame();
    if (!self.get()) co_return;
    elapsed += engine::Time::deltaTime();
  }
  if (!toUncovered) {
    if (hide) sceneObject()->SetActive(false);
    Logg::Log("AnimateToInitial finished at " + std::to_string(engine::Time::unscaledTime()));
  }
}

void UnknownSticker::AnimatePickup() {
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  if (!animator || _stickerId == 0) return;
  animator->Animate(StickerUrl(_stickerId), "albumsSticker", sceneObject()->FindComponent<engine::RectTransform>(), 1, nullptr);
}

void UnknownSticker::UpdateRaritySticker() {
  if (_rarenessText) _rarenessText->SetText(RarityName(_rarity));
}

// ---- The dialog

PlayerStats* StickersBoostersDialog::playerStats() const { return _links ? _links->playerStats : nullptr; }

UI::IStickerFlights* StickersBoostersDialog::notifications() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app ? app->stickerFlights : nullptr;
}

const Albums::StickersBoosters* StickersBoostersDialog::offer() const {
  if (_shownOffer) return _shownOffer.get();
  PlayerStats* player = playerStats();
  return player ? player->stickersBoosters.get() : nullptr;
}

engine::Routine StickersBoostersDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  const auto* place = std::any_cast<std::string>(&parameter);
  if (const auto* given = std::any_cast<Albums::StickersBoosters>(&parameter)) _shownOffer = std::make_shared<Albums::StickersBoosters>(*given);
  Statistic::Send("stickers_boosters_dialog_view", "", place ? *place : std::string());
  if (auto* view = _view()) view->Initialize(true, notifications());
  Statistic::Send("sale_X2_contest_dialog_opened");
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
}

void StickersBoostersDialog::OnTimerEnd() {
  if (auto* view = _view()) view->Hide();
}

engine::Routine StickersBoostersDialog::BuyStickers(UI::ProgressStatePtr state) {
  PlayerStats* player = playerStats();
  const Albums::StickersBoosters* shown = offer();
  Network::BackendConnection* backend = _links ? _links->backendConnection : nullptr;
  if (!player || !shown || !backend) {
    state->OnFailed("The sticker booster is not available");
    co_return;
  }
  const uint64_t price = static_cast<uint64_t>(std::max(0, shown->coins));
  const uint64_t coins = player->money().value();
  if (coins < price) {
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowNotEnoughMoneyDialog(static_cast<int32_t>(UI::NotEnoughMoneyReason::BuyStickerBooster),
                                                        static_cast<int64_t>(price - coins));
    state->OnFailed("not enough money");
    co_return;
  }
  // The price leaves the shown balance at once; the undo gives exactly it back on a failure.
  Utils::RevertAction undo;
  player->TakeCoins(price, undo);
  auto answer = state->SubProgressWithResult<std::shared_ptr<Network::BuyStickersBoosterResponse>>(1);
  std::weak_ptr<UI::IDialogViewModel> life = weak_from_this();
  co_await backend->SendServerRequestAsync<Network::BuyStickersBoosterRequest, Network::BuyStickersBoosterResponse>(
      answer, Network::BuyStickersBoosterRequest{});
  if (life.expired()) co_return;
  if (state->isFailed() || !answer->result()) {
    undo.ApplyRevert();
    if (!state->isFailed()) state->OnFailed("The sticker booster was not bought");
    co_return;
  }
  const std::shared_ptr<Network::BuyStickersBoosterResponse> result = answer->result();
  if (auto* view = _view()) co_await view->Uncover(result->receivedStickersIds);
  if (life.expired()) co_return;
  if (result->stickersBoosters) {
    player->stickersBoosters = result->stickersBoosters;
    _shownOffer.reset();
  }
}

// ---- The view

void StickersBoostersDialogView::OnCreated() {
  UI::AnimatedAppearDialogView<StickersBoostersDialog>::OnCreated();
  _stickers.clear();
  _stickersRows.clear();
  if (engine::SceneObject* rows = sceneObject()->FindChild("_stickersRows", true))
    for (engine::SceneObject* row : rows->children()) _stickersRows.push_back(row);
  for (engine::SceneObject* row : _stickersRows) row->FindComponentsInChildren<UnknownSticker>(_stickers, true);
  for (UnknownSticker* slot : _stickers) slot->SetParams(_stickersAnim);
}

float StickersBoostersDialogView::RevealSeconds(size_t count) const {
  return _stickersAnim.animationsDelay * static_cast<float>(count) + _stickersAnim.animationsBeginDelay + _stickersAnim.animationTime;
}

void StickersBoostersDialogView::Initialize(bool firstTime, UI::IStickerFlights* inGameNotificationController) {
  if (_stickers.empty()) OnCreated();
  _inGameNotificationController = inGameNotificationController;
  StickersBoostersDialog* model = _model();
  const Albums::StickersBoosters* offer = model ? model->offer() : nullptr;
  const int32_t coins = offer ? offer->coins : 0;
  if (_costButtonCaption)
    _costButtonCaption->SetText(
        Utils::TextUtils::ReplaceAll(UI::Dialogs::Loc("ostrel_stickers_booster_dialog_buy", "Buy for {amount}"), "{amount}", std::to_string(coins)));
  const size_t slots = offer ? offer->stickers.size() : 0;
  if (slots > _stickers.size())
    Logg::LogError("[StickersBoostersDialog] " + std::to_string(slots) + " slots offered, " + std::to_string(_stickers.size()) + " shown");
  for (size_t i = 0; i < _stickers.size(); ++i) {
    if (i < slots)
      _stickers[i]->Initialize(offer->stickers[i].stickers, _stickersAnim.animationsBeginDelay + _stickersAnim.animationsDelay * static_cast<float>(i),
                               firstTime);
    else _stickers[i]->Initialize({}, 0, firstTime);
  }
  for (engine::SceneObject* row : _stickersRows) {
    bool any = false;
    for (engine::SceneObject* child : row->children()) any = any || child->isActive();
    row->SetActive(any);
  }
  if (firstTime) {
    UI::Dialogs::SetShown(_receiveButton ? _receiveButton->sceneObject() : nullptr, false);
    UI::Dialogs::SetShown(_buyButton->sceneObject(), true);
  } else {
    engine::Routines::Stop(_buttons);
    _buttons = engine::Routines::Start(this, ShowBuyAfter(RevealSeconds(std::min(slots, _stickers.size()))));
  }
}

engine::Routine StickersBoostersDialogView::ShowBuyAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (_receiveButton) {
    _receiveButton->SetInteractable(true);
    _receiveButton->sceneObject()->SetActive(false);
  }
  _buyButton->sceneObject()->SetActive(true);
}

void StickersBoostersDialogView::OnBuyPressed() {
  StickersBoostersDialog* model = _model();
  if (!model) return;
  if (_inGameNotificationController) _inGameNotificationController->SetStickersAnimationsPaused(true);
  auto self = weak<StickersBoostersDialogView>();
  std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
  StartRequest(_buyButton, [held, self](UI::ProgressStatePtr state) -> engine::Routine {
    auto dialog = std::dynamic_pointer_cast<StickersBoostersDialog>(held.lock());
    if (dialog) co_await dialog->BuyStickers(state);
    // The flights go on at every end: a refusal, a failure or the reveal done.
    if (auto* view = self.get()) view->ResumeStickerAnimations();
  });
}

void StickersBoostersDialogView::ResumeStickerAnimations() {
  if (_inGameNotificationController) _inGameNotificationController->SetStickersAnimationsPaused(false);
}

engine::Routine StickersBoostersDialogView::Uncover(std::vector<Albums::StickerWithRarity> received) {
  std::vector<UnknownSticker*> covered;
  for (UnknownSticker* slot : _stickers)
    if (slot->hasStickers()) covered.push_back(slot);
  if (received.size() > covered.size()) {
    Logg::LogError("[StickersBoostersDialog] " + std::to_string(received.size()) + " stickers received for " + std::to_string(covered.size()) +
                   " slots: the others are not shown");
    received.resize(covered.size());
  }
  for (size_t i = 0; i < received.size(); ++i) {
    covered[i]->Uncover(received[i], _stickersAnim.animationsDelay * static_cast<float>(i));
    if (_inGameNotificationController) _inGameNotificationController->PreventStickerAnimation(received[i].id);
  }
  auto self = weak<StickersBoostersDialogView>();
  co_await engine::WaitSeconds(RevealSeconds(received.size()));
  auto* view = self.get();
  if (!view) co_return;
  view->ResumeStickerAnimations();
  if (view->_receiveButton) view->_receiveButton->sceneObject()->SetActive(true);
  view->_buyButton->sceneObject()->SetActive(false);
}

void StickersBoostersDialogView::OnReceivePressed() {
  Statistic::Send("stickers_boosters_receive");
  if (_receiveButton) _receiveButton->SetInteractable(false);
  int withStickers = 0;
  for (UnknownSticker* slot : _stickers)
    if (slot->hasStickers() && slot->uncovered()) {
      slot->AnimatePickup();
      ++withStickers;
    }
  if (Widgets::FlyingPrizesAnimator::hasInstance())
    _stickersAnimation = Widgets::FlyingPrizesAnimator::instance()->Flush(nullptr, nullptr);
  auto self = weak<StickersBoostersDialogView>();
  engine::Routines::Stop(_buttons);
  _buttons = engine::Routines::Start(this, [](engine::Weak<StickersBoostersDialogView> view, float seconds) -> engine::Routine {
    co_await engine::WaitSeconds(seconds);
    if (auto* v = view.get()) {
      StickersBoostersDialog* model = v->_model();
      v->Initialize(false, model ? model->notifications() : nullptr);
    }
  }(self, 0.2f * static_cast<float>(withStickers)));
}

void StickersBoostersDialogView::ShowHelp() {
  Statistic::Send("stickers_boosters_help_view");
  UI::Dialogs::SetShown(_helpPopup, true);
}

void StickersBoostersDialogView::OnHide() {
  UI::AnimatedAppearDialogView<StickersBoostersDialog>::OnHide();
  // A hide mid-reveal must not leave the in-game flights paused.
  ResumeStickerAnimations();
  engine::Routines::Stop(_stickersAnimation);
  engine::Routines::Stop(_buttons);
}

namespace {

Albums::StickersBoosters SampleOffer() {
  Albums::StickersBoosters offer;
  offer.coins = 50;
  for (Rarity rarity : {Rarity::Common, Rarity::Common, Rarity::Rare, Rarity::Legendary}) {
    Albums::UnknownStrickers slot;
    slot.rarity = rarity;
    slot.stickers = {11, 12, 13};
    offer.stickers.push_back(slot);
  }
  return offer;
}

}  // namespace

VORL_GALLERY_SAMPLE(StickersBoostersDialog, "default", [] { return std::any(SampleOffer()); })

}  // namespace Vorl::FeatureDialogs
