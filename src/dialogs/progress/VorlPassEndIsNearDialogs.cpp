/*
 * Drives the season pass's full-screen promo, its end-is-near offers and a dialog that reports
 * itself as shown. The promo view reads the season and prizes from the module config; its model
 * sends statistics and opens the pass screen. The end-is-near models await the base showing, then
 * call Fill with their kind, which finds the widgets before laying out premium or level packs. A
 * press on a pack goes through the view's Purchase to the model's PurchasePack and the controller,
 * and callbacks bring the outcome back.
 */
#include "dialogs/progress/VorlPassEndIsNearDialogs.h"

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "engine/device/Unicode.h"
#include "ui/framework/Openers.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/VorlPassDialogPacks.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/RewardRecords.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "progress/pass/VorlPassPacks.h"
#include "progress/pass/VorlPassPanels.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(Widgets::HorizontalPager);

VORL_DIALOG_RESOURCE(VorlPassEndIsNearBuyInPastDialog, "VorlPassEndIsNearBuyInPastDlg", VorlPassEndIsNearBuyInPastDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassEndIsNearBuyInPastDialogKey, VorlPassEndIsNearBuyInPastDialog)
VORL_DIALOG_RESOURCE(VorlPassEndIsNearLevelsDialog, "VorlPassEndIsNearLevelsDlg", VorlPassEndIsNearLevelsDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassEndIsNearLevelsDialogKey, VorlPassEndIsNearLevelsDialog)
VORL_DIALOG_RESOURCE(VorlPassEndIsNearNeverBuyDialog, "VorlPassEndIsNearNeverBuyDlg", VorlPassEndIsNearNeverBuyDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassEndIsNearNeverBuyDialogKey, VorlPassEndIsNearNeverBuyDialog)

VORL_DIALOG_RESOURCE(VorlPassFullScreenPromoDialog, "VorlPassFullScreenPromoDlg", VorlPassFullScreenPromoDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassFullScreenPromoDialogKey, VorlPassFullScreenPromoDialog)
// A season with its four best prizes.
VORL_GALLERY_SAMPLE(VorlPassFullScreenPromoDialog, "default", [] {
  // The promo's Fill takes its season from the module config and not from the showing's parameter,
  // so the sample has to load a config before it returns.
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  // The list has four entries because Fill closes the promo on any other count. Each entry carries
  // the reward its isPremium flag selects: premiumReward when true, freeReward when false.
  const std::string season = R"({"seasonInfo":{"name":"Season 12","seasonId":12,"levelId":3,"bestPrizesInfo":{"prizeList":[
      {"levelId":20,"isPremium":true,"itemName":"Golden bottle","premiumReward":{"status":0,"prizes":{"bottles":[3]}}},
      {"levelId":5,"isPremium":false,"itemName":"Coins","freeReward":{"status":0,"prizes":{"products":[{"id":1,"count":500}]}}},
      {"levelId":12,"isPremium":true,"itemName":"Crystals","premiumReward":{"status":0,"prizes":{"products":[{"id":3,"count":5}]}}},
      {"levelId":30,"isPremium":true,"itemName":"Crystals","premiumReward":{"status":0,"prizes":{"products":[{"id":3,"count":9}]}}}]}},
      "finishInfo":{"popupsPeriods":[]}})";
  registry.UpdateModules({{"vorl_pass", true, {season}}});
  return std::any(UI::VpFullScreenOpenParams{true});
})

void VorlPassFullScreenPromoDialog::GoToVorlPass() {
  // Sent before the opener is looked up, so a press counts even when there is no opener to take
  // the player on.
  Statistic::Send("vp_promo_popup_clicked", statsName(), "");
  // On the pass screen itself the button only closes the promo.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(statsName());
}

// The statistic counts pages from one: page 0 is sent as "1".
void VorlPassFullScreenPromoDialog::SendScrollStat(int page) { Statistic::Send("vp_promo_popup_swiped", statsName(), std::to_string(page + 1)); }

void VorlPassFullScreenPromoDialogView::Fill(const UI::VpFullScreenOpenParams& parameters) {
  // The record must stay in scope for the whole method, as season and prizes point into it.
  const auto record = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  const Config::VorlPassSeasonInfo* season = record && record->seasonInfo ? record->seasonInfo.get() : nullptr;
  // Static, so that the prizes reference has a list to bind to when the season or its prize info
  // is absent.
  static const std::vector<Config::BestPrizesPrizeData> kNone;
  const auto& prizes = season && season->bestPrizesInfo ? season->bestPrizesInfo->prizeList : kNone;
  // This also guards against a missing season: without one the list is empty, its size is not 4
  // and the method returns. Past this point season is non-null and prizes[0] to prizes[3] exist,
  // which the code below relies on without checking again.
  if (prizes.size() != 4) {
    Logg::LogError(VorlPassFullScreenPromoDialog::kConfigError);
    Hide();
    return;
  }
  // An absent widget is skipped. A prize whose selected reward is missing is still set up, with
  // null prizes but with its level and name.
  const auto show = [](VorlPassFullscreenRewardView* view, VorlPassPrizeType type, const Config::BestPrizesPrizeData& entry) {
    if (!view) return;
    const auto& reward = entry.isPremium ? entry.premiumReward : entry.freeReward;
    view->Setup(type, reward ? reward->prizes : nullptr, entry.levelId, entry.itemName, false);
  };
  // The place in the config list alone decides the frame; nothing sorts by level. In the sample
  // the level 20 entry comes first and so takes the bottle frame, and the level 30 entry comes
  // last and takes the third page's.
  show(_p1bottle, VorlPassPrizeType::bottle, prizes[0]);
  show(_p1frame1, VorlPassPrizeType::good, prizes[1]);
  show(_p1frame2, VorlPassPrizeType::good, prizes[2]);
  show(_p3frame, VorlPassPrizeType::good, prizes[3]);
  // The name goes in before the upper-casing. The other way round the placeholder would have
  // become {SEASON} and the replacement would not find it. With the fallback text and the name
  // Season 12, the second line reads "SEASON 12", quotes included.
  const std::string title = engine::Unicode::ToUpper(Utils::TextUtils::ReplaceAll(
      UI::Dialogs::Loc("ostrel_vorlpass_fullscreen_title1", "Meet\n{season}"), "{season}", "\"" + season->name + "\""));
  if (_p1Title) _p1Title->SetText(title);
  if (_p2Title) _p2Title->SetText(title);
  if (_p3Title) _p3Title->SetText(title);
  // Without an interface image record the address is built from an empty picture name.
  if (_p2PromoImage) {
    const auto& images = season->interfaceImage;
    _p2PromoImage->Load(SeasonPictureUrl(*season, images ? images->fullScreenPromoSlide2 : std::string()), 0.3f);
  }
  if (_closeCrossBtn) _closeCrossBtn->sceneObject()->SetActive(parameters.showCloseCross);
  // A non-zero registration means the listener is already there, so a repeated Fill does not add
  // another and count each swipe twice.
  if (_pager && !_pageListener) {
    // The page it opens on is no scroll of the player's.
    _pager->defaultPosition = Widgets::HorizontalPager::DefaultPosition::Unused;
    _pageListener = _pager->onPageChanged.Add([self = weak<VorlPassFullScreenPromoDialogView>()](const int& page) {
      if (auto* view = self.get()) view->OnPageScroll(page);
    });
  }
}

// The registration is taken off the pager before the base tears down, and zeroed so that it can't
// be removed again.
void VorlPassFullScreenPromoDialogView::OnDestroying() {
  if (_pageListener && _pager) _pager->onPageChanged.RemoveRegistration(_pageListener);
  _pageListener = 0;
  AnimatedAppearDialogView::OnDestroying();
}

// Hiding doesn't depend on the model: the promo closes even when there is none to open the pass
// screen.
void VorlPassFullScreenPromoDialogView::OnGoToVpButtonPressed() {
  RunOnce(_goToVpButton, [this] {
    if (auto* model = _model()) model->GoToVorlPass();
    Hide();
  });
}

void VorlPassFullScreenPromoDialogView::OnPageScroll(int page) {
  if (auto* model = _model()) model->SendScrollStat(page);
}

VORL_DIALOG_RESOURCE(VorlPassEndDialog, "VorlPassEndDlg", VorlPassEndDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassEndDialogKey, VorlPassEndDialog)
VORL_GALLERY_SAMPLE(VorlPassEndDialog, "default", [] { return std::any(); })

engine::Routine VorlPassEndDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // The base showing is awaited first, so the save request goes out only after it has completed.
  // Nothing here waits for the request or learns how it ended.
  co_await ADialogWith::OnShowWith(std::move(state), given);
  Network::ShownPopupSaveRequest request;
  request.popup = kPopupName;
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
}

namespace {

// The result can be null and so can the records inside it, so callers check each step. They also
// keep the returned pointer in a local while they use anything inside it.
std::shared_ptr<Config::VorlPassConfig> EndIsNearPassRecord() { return GameConfig::ModuleConfig<Config::VorlPassConfig>(); }

}  // namespace

// Null when the dialog's links lead to no collaborators; PurchasePack and the pack getters handle
// that case.
VorlPassController* VorlPassEndIsNearDialogBase::controller() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app ? app->vorlPassController : nullptr;
}

// The preview is dropped first, so that a showing without one doesn't inherit the packs of an
// earlier showing. It is kept as a copy, because the pack getters read it after this call's
// pointer is out of reach. Fill comes after the await, since it asks the model for those packs.
engine::Routine VorlPassEndIsNearDialogBase::OnShowWith(UI::ProgressStatePtr state, const VorlPassEndIsNearPreview* given) {
  _preview.reset();
  if (const auto* preview = given) _preview = *preview;
  co_await ADialogWith::OnShowWith(std::move(state), given);
  if (auto* view = _view()) view->Fill(kind());
}

// A preview replaces the controller's packs altogether; the two are never merged, even if the
// preview's list is empty.
std::vector<Payments::VorlPassPackData> VorlPassEndIsNearDialogBase::PremiumPacks() const {
  return PremiumPacksOf(_preview ? &_preview->premium : nullptr, controller());
}

std::vector<Payments::VorlPassLevelsPackData> VorlPassEndIsNearDialogBase::LevelPacks() const {
  return LevelPacksOf(_preview ? &_preview->levels : nullptr, controller());
}

// The click is sent before the controller is checked, so it counts presses and not started
// purchases. Without a controller onFailed is called at once, which lets the view's waiting button
// request end.
void VorlPassEndIsNearDialogBase::PurchasePack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess,
                                               std::function<void(const std::string&)> onFailed) {
  SendPopupButtonClick("buy");
  VorlPassController* c = controller();
  if (!c) {
    if (onFailed) onFailed("The season pass is not available");
    return;
  }
  c->PurchaseVorlPass(pack, std::move(onSuccess), std::move(onFailed), _fromParam, 0);
}

// Has the same name and callbacks as the premium overload, so the view's Purchase template can
// call either by the pack's type.
void VorlPassEndIsNearDialogBase::PurchasePack(const Config::VorlPassLevelsPackInfo& pack, std::function<void()> onSuccess,
                                               std::function<void(const std::string&)> onFailed) {
  SendPopupButtonClick("buy");
  VorlPassController* c = controller();
  if (!c) {
    if (onFailed) onFailed("The season pass is not available");
    return;
  }
  c->PurchaseVorlPassLevels(pack, std::move(onSuccess), std::move(onFailed), _fromParam, 0);
}

// Must run before FillPremium and FillLevels, which pair these lists with packs and prizes by
// index. The order in which the widgets are found therefore decides which pack or prize each one
// shows.
void VorlPassEndIsNearDialogView::FindWidgets() {
  // The widgets' components exist once the whole dialog is made, after this view's creation.
  _premiumPacks.clear();
  _levelPacks.clear();
  _prizeWidgets.clear();
  sceneObject()->FindComponentsInChildren<VorlPassPack>(_premiumPacks, true);
  sceneObject()->FindComponentsInChildren<VorlPassLevelsPack>(_levelPacks, true);
  sceneObject()->FindComponentsInChildren<VorlPassPrizeWidget>(_prizeWidgets, true);
}

// False until FindWidgets has found a level pack widget, even if the block's object is active.
bool VorlPassEndIsNearDialogView::levelsBlockShown() const { return _packsBlock && _packsBlock->isActive() && !_levelPacks.empty(); }

void VorlPassEndIsNearDialogView::Fill(VorlPassEndIsNearKind kind) {
  FindWidgets();
  const auto record = EndIsNearPassRecord();
  const Config::VorlPassSeasonInfo* season = record && record->seasonInfo ? record->seasonInfo.get() : nullptr;
  if (_seasonTitle) _seasonTitle->SetText(season ? season->name : std::string());
  // Without a season the timer keeps whatever it had, while the title above is cleared.
  if (_timer && season) _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(season->endTime), Utils::DateTimeKind::Utc));
  if (_seasonImage && season && kind != VorlPassEndIsNearKind::Levels) {
    const auto& images = season->interfaceImage;
    _seasonImage->Load(SeasonPictureUrl(*season, images ? images->promoPopupMedium : std::string()), 0.3f);
  }
  if (_promoText && kind == VorlPassEndIsNearKind::BuyInPast) {
    // With the season at level 3 the text promises 7 prizes; without a season the level counts as
    // 0 and it promises 4.
    const int32_t amount = (season ? season->levelId : 0) + 4;
    _promoText->SetMarkup(engine::Markup::Format(
        UI::Dialogs::Loc("ostrel_vorlpass_prize_right_now",
                         "Buy a Vorl Pass and collect <b><size=38><color=#E8BF55FF>{amount} of prizes</color></size></b> right now!"),
        {{"{amount}", std::to_string(amount)}}));
  }
  // Of the two premium kinds only NeverBuy passes the sale flag to the pack widgets; BuyInPast
  // shows the same packs without it.
  if (kind == VorlPassEndIsNearKind::Levels) FillLevels();
  else FillPremium(kind == VorlPassEndIsNearKind::NeverBuy);
}

void VorlPassEndIsNearDialogView::FillPremium(bool sale) {
  VorlPassEndIsNearDialogBase* model = _model();
  const auto packs = model ? model->PremiumPacks() : std::vector<Payments::VorlPassPackData>{};
  // Packs beyond the number of widgets are left out, so a config that outgrows the layout is
  // logged.
  if (packs.size() > _premiumPacks.size())
    Logg::LogError("[VorlPassEndIsNearDialog] " + std::to_string(packs.size()) + " premium packs configured, " +
                   std::to_string(_premiumPacks.size()) + " shown");
  // The widgets keep these callbacks, so they hold the view weakly; the raw widget pointer is used
  // only after the view is found alive.
  auto self = weak<VorlPassEndIsNearDialogView>();
  for (size_t i = 0; i < _premiumPacks.size(); ++i) {
    VorlPassPack* widget = _premiumPacks[i];
    // Set both ways, so a repeated Fill can bring a widget back. With three widgets and one pack,
    // the first is shown and the other two are hidden.
    widget->sceneObject()->SetActive(i < packs.size());
    if (i >= packs.size()) continue;
    widget->Initialize(
        packs[i],
        [self, widget](const Config::VorlPassPremiumPackInfo& pack) {
          if (auto* view = self.get()) view->Purchase(pack, widget->buyButton());
        },
        [self](engine::RectTransform* rect, int levels) {
          if (auto* view = self.get()) view->InfoPressed(rect, levels);
        },
        sale, false);
  }
}

void VorlPassEndIsNearDialogView::FillLevels() {
  VorlPassEndIsNearDialogBase* model = _model();
  const auto packs = model ? model->LevelPacks() : std::vector<Payments::VorlPassLevelsPackData>{};
  // The block offers the last and the next-to-last pack: with fewer than two there is nothing
  // to lay out in it, and it stays hidden.
  const bool block = packs.size() >= 2 && _levelPacks.size() >= 2;
  if (!block) Logg::LogError("[VorlPassEndIsNearLevelsDialog] " + std::to_string(packs.size()) + " level packs: no levels block");
  UI::Dialogs::SetShown(_packsBlock, block);
  auto self = weak<VorlPassEndIsNearDialogView>();
  for (size_t i = 0; i < _levelPacks.size(); ++i) {
    VorlPassLevelsPack* widget = _levelPacks[i];
    // At most two widgets are used, and none when the block is hidden; any others are switched
    // off.
    widget->sceneObject()->SetActive(block && i < 2);
    if (!block || i >= 2) continue;
    // Packs are taken from the end of the list: with three packs, widget 0 gets pack 2 and widget
    // 1 gets pack 1. At least two packs are certain here, so the index can't fall below zero.
    widget->Initialize(
        packs[packs.size() - 1 - i],
        [self, widget](const Config::VorlPassLevelsPackInfo& pack) {
          if (auto* view = self.get()) view->Purchase(pack, widget->buyButton());
        },
        false);
  }
  const auto record = EndIsNearPassRecord();
  static const std::vector<Config::EndingDialogPrizeData> kNone;
  const auto& prizes = record && record->finishInfo ? record->finishInfo->vorlPassEndIsNearLevelsDialogData : kNone;
  // Every prize widget needs an entry, or the whole block is hidden instead of being half filled.
  // Extra entries are ignored. The check also keeps prizes[i] below in range.
  if (prizes.size() < _prizeWidgets.size()) {
    Logg::LogWarning("Insufficient count prizes for Ending Dialog in module!!");
    UI::Dialogs::SetShown(_prizesBlock, false);
    return;
  }
  UI::Dialogs::SetShown(_prizesBlock, true);
  for (size_t i = 0; i < _prizeWidgets.size(); ++i) {
    const auto& entry = prizes[i];
    const auto& reward = entry.isPremium ? entry.premiumReward : entry.freeReward;
    _prizeWidgets[i]->InitPrize(reward, false, entry.levelId, entry.isPremium);
  }
}

// Serves both pack types. The pack is copied into the request, since the reference belongs to the
// widget's callback, and the model is held weakly so that a waiting request doesn't keep a closed
// dialog alive.
template <class Pack>
void VorlPassEndIsNearDialogView::Purchase(const Pack& pack, engine::UiControl* button) {
  VorlPassEndIsNearDialogBase* model = _model();
  if (!model) return;
  std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
  auto self = weak<VorlPassEndIsNearDialogView>();
  StartCallbackRequest(button, [held, self, pack](auto done, auto failed) {
    // The cast is needed because the weak pointer is to the general view model, which has no
    // PurchasePack. The locked pointer keeps the dialog alive during the call.
    auto dialog = std::dynamic_pointer_cast<VorlPassEndIsNearDialogBase>(held.lock());
    if (!dialog) {
      // Failing explicitly ends the request; returning silently would leave it without an answer.
      failed("The dialog is gone");
      return;
    }
    dialog->PurchasePack(
        pack,
        [done, self] {
          // The request is finished first and whether or not the view still exists; only the
          // hiding needs the view. A failure leaves the dialog open for another try.
          Logg::Log("PurchasePackSuccess");
          done();
          if (auto* view = self.get()) view->Hide();
        },
        [failed](const std::string& error) {
          Logg::LogError("PurchasePackFailed:" + error);
          failed(error);
        });
  });
}

// Does nothing without promo info to show. With no transform to point at, the popup gets an empty
// rectangle.
void VorlPassEndIsNearDialogView::InfoPressed(engine::RectTransform* infoTransform, int levelsCount) {
  const auto record = EndIsNearPassRecord();
  if (!_popupInfo || !record || !record->promoInfo) return;
  _popupInfo->sceneObject()->SetActive(true);
  _popupInfo->Show(infoTransform ? Utils::Extensions::GetScreenRect(infoTransform) : engine::Rect{}, *record->promoInfo, levelsCount, true,
                   nullptr);
}

namespace {

// Two level packs are the fewest that FillLevels lays out. As it reads from the end, the pack of
// 10 comes first and the pack of 5 second. The same preview serves all three end-is-near samples,
// each of which uses only the list its kind needs.
VorlPassEndIsNearPreview EndPreview() {
  VorlPassEndIsNearPreview preview;
  Payments::VorlPassPackData premium;
  premium.pack.sku = "vorl_pass_premium";
  premium.storeMetadata.localizedPriceString = "4.99 €";
  premium.storeMetadata.localizedPrice = 4.99;
  preview.premium = {premium};
  for (int count : {5, 10}) {
    Payments::VorlPassLevelsPackData levels;
    levels.pack.count = count;
    levels.storeMetadata.localizedPriceString = count == 5 ? "2.99 €" : "4.99 €";
    levels.storeMetadata.localizedPrice = count == 5 ? 2.99 : 4.99;
    preview.levels.push_back(levels);
  }
  return preview;
}

}  // namespace

VORL_GALLERY_SAMPLE(VorlPassEndIsNearNeverBuyDialog, "default", [] { return std::any(EndPreview()); })
VORL_GALLERY_SAMPLE(VorlPassEndIsNearBuyInPastDialog, "default", [] { return std::any(EndPreview()); })
VORL_GALLERY_SAMPLE(VorlPassEndIsNearLevelsDialog, "default", [] { return std::any(EndPreview()); })

}  // namespace Vorl::FeatureDialogs
