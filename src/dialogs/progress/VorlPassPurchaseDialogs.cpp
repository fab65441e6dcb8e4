/*
 * Runs the season pass dialogs: premium packs (also as a gift), level packs, a reward promo and a
 * congratulation. A dialog model first turns its parameter into a type and a statistics value,
 * then the view asks the model for packs, lays out one widget per pack and shows the blocks of
 * that type. A press on a pack goes back from widget to view to model, which calls the pass
 * controller; success hides the view. Texts, sales and pictures come from the shared pass config,
 * which may be absent. The gallery samples at the end feed the same path with made-up packs.
 */
#include "dialogs/progress/VorlPassPurchaseDialogs.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/progress/VorlPassDialogPacks.h"
#include "data/config/GameConfig.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassPacks.h"
#include "progress/pass/VorlPassPanels.h"
#include "progress/pass/VorlPassLevelViews.h"
#include "engine/ui/Markup.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/VorlPassPackData.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::VorlPassPrizeWidget);

namespace Vorl::FeatureDialogs {

using Config::VorlPassDialogsType;
using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;

VORL_DIALOG_RESOURCE(VorlPassDialog, "VorlPassDlg", VorlPassDialogView)
VORL_DIALOG_RESOURCE(VorlPassLevelsDialog, "VorlPassLevelsDlg", VorlPassLevelsDialogView)
VORL_DIALOG_RESOURCE(VorlPassRewardPromoDialog, "VorlPassRewardPromoDlg", VorlPassRewardPromoDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassRewardPromoDialogKey, VorlPassRewardPromoDialog)
VORL_DIALOG_RESOURCE(VorlPassCongratsDialog, "VorlPassCongratsDlg", VorlPassCongratsDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassCongratsDialogKey, VorlPassCongratsDialog)

namespace {

// May be null, and so may the parts inside it: callers test the record and then seasonInfo,
// saleInfo or promoInfo before reading them. A missing record means no sale and no season picture,
// while packs are still laid out.
std::shared_ptr<Config::VorlPassConfig> PassRecord() { return GameConfig::ModuleConfig<Config::VorlPassConfig>(); }

// How many of `count` packs a dialog lays out: a list longer than the dialog has room for is
// cut, with a log that names both figures.
size_t ShownPackCount(size_t count, const char* dialog) {
  // The returned figure is also the loop bound in the views, so packs past the limit get neither a
  // widget nor a callback. The list itself is not shortened.
  if (count <= kMaxPassPackWidgets) return count;
  Logg::LogError(std::string(dialog) + ": " + std::to_string(count) + " packs configured, the first " +
                 std::to_string(kMaxPassPackWidgets) + " shown");
  return kMaxPassPackWidgets;
}

// The pack widgets of a list: as many as there are packs, made from the widget's prefab, the
// others hidden.
template <class Widget>
void FillPacks(std::vector<Widget*>& widgets, engine::SceneObject* container, const char* prefab, size_t count) {
  // Widgets from an earlier fill are reused, and new ones are made only for the shortfall. With 1
  // widget and a count of 3, two are made; with 3 widgets and a count of 2, none is made and the
  // third is hidden below. Without a container only the existing widgets serve.
  while (widgets.size() < count && container) {
    engine::SceneObject* made = engine::Prefabs::Instantiate(prefab, container);
    Widget* widget = made ? made->FindComponentInChildren<Widget>(true) : nullptr;
    // Leaving the loop matters: a prefab that cannot be made, or lacks the widget, would never let
    // the list reach count. The list can therefore end up shorter than count, which is why callers
    // bound their loops by both.
    if (!widget) break;
    widgets.push_back(widget);
  }
  // Shows as well as hides, so a widget hidden by a short list comes back when a longer one
  // follows.
  for (size_t i = 0; i < widgets.size(); ++i) widgets[i]->sceneObject()->SetActive(i < count);
}

// The value that purchases and the pass screen are reported with. The standard type clears
// whatever was there before; a type outside the listed cases keeps the current value.
std::string StatsValueOf(VorlPassDialogsType type, const std::string& current) {
  switch (type) {
    case VorlPassDialogsType::standard: return {};
    case VorlPassDialogsType::albumScreen: return "VorlPassAlbumDialog";
    case VorlPassDialogsType::contestReward: return "VorlPassEventDialog";
    case VorlPassDialogsType::requestVp: return "VorlPassDonateVpPremiumDialog";
    case VorlPassDialogsType::itertion51: return "VorlPassDialog51TargetPromo";
  }
  return current;
}

// A pack bought from one of the pass dialogs, once per press: a purchase done closes the dialog, a
// failure keeps it up with the error on the press (and, where asked, in a notice too).
template <class View, class Model, class Pack>
void PurchasePassPack(View* view, Model* model, const Pack& pack, engine::UiControl* button, bool noticeOnFailure) {
  // Checked before the request starts, so a press without a model leaves the button with no
  // request pending.
  if (!model) return;
  auto self = view->template weak<View>();
  // The answer can come after the view is gone, so the view is held weakly and tested before Hide.
  // The pack is captured by value, since the caller's reference need not last until then. Either
  // done or failed has to be called to finish the request on the button.
  view->StartCallbackRequest(button, [model, pack, self, noticeOnFailure](auto done, auto failed) {
    model->PurchasePack(
        pack,
        [done, self] {
          Logg::Log("PurchasePackSuccess");
          // The request is finished before the view is hidden, while its button is still on show.
          done();
          if (auto* v = self.get()) v->Hide();
        },
        [failed, noticeOnFailure](const std::string& error) {
          // The error goes to the log and to the press in either case; the flag only adds the
          // notice, and that needs the openers to exist.
          Logg::LogError("PurchasePackFailed:" + error);
          failed(error);
          if (noticeOnFailure && UI::Openers::hasInstance()) UI::Openers::instance()->ShowErrorNotification(error);
        });
  });
}

}  // namespace

// ---- The premium pass

VorlPassController* VorlPassDialog::controller() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->vorlPassController : nullptr; }

// Gives 0 for anything but a gift, even if a receiver profile was passed along. For a gift it is
// the profile's user id, or 0 when there is no profile, and CanBuy relies on that 0 to refuse the
// purchase.
uint64_t VorlPassDialog::receiverUserId() const {
  return _type == VorlPassDialogsType::requestVp && _vpReceiverProfile ? _vpReceiverProfile->userId() : 0;
}

bool VorlPassDialog::CanBuy() const { return _type != VorlPassDialogsType::requestVp || receiverUserId() != 0; }

// Takes the type and the receiver from either form of the parameter, a real opening or a preview.
// It has to run before the view is filled, because the packs, the sale rule and the visible blocks
// all follow from the type.
void VorlPassDialog::OnParameter(const VorlPassDialogShow& parameter) {
  if (const auto* given = std::get_if<Config::VorlPassDialogsOpenParameters>(&parameter)) {
    _type = given->type;
    _vpReceiverProfile = given->vpReceiver;
  } else {
    const auto& preview = std::get<VorlPassPacksPreview>(parameter);
    _type = preview.type;
    _vpReceiverProfile = preview.vpReceiver;
  }
  // Must come after the type is set, as the value is derived from it: contestReward, for example,
  // gives "VorlPassEventDialog".
  _customStatVal = StatsValueOf(_type, _customStatVal);
}

// Fills the view from the parameter the model already holds, so a dialog opened without one still
// lays out its packs.
void VorlPassDialog::OnShownWithoutParameter() {
  if (auto* view = _view()) view->Fill(_parameter);
}

// A preview brings its own premium list and needs no controller, whatever its type. Otherwise the
// controller supplies the gift packs for requestVp and the ordinary premium packs for the other
// types; without a controller the list is empty.
std::vector<Payments::VorlPassPackData> VorlPassDialog::ShownPacks() const {
  if (const auto* preview = std::get_if<VorlPassPacksPreview>(&_parameter)) return preview->premium;
  VorlPassController* c = controller();
  if (!c) return {};
  return _type == VorlPassDialogsType::requestVp ? c->GetVorlPassPremiumGiftedPackData() : c->GetVorlPassPremiumPackData();
}

// The argument is unused: the model has already split the parameter into packs, type and receiver,
// and the view reads them from there.
void VorlPassDialogView::Fill(const VorlPassDialogShow&) {
  if (auto* model = _model()) Initialize(model->ShownPacks(), model->type(), model->receiver());
}

void VorlPassDialog::PurchasePack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess,
                                  PurchaseFailed onFailed) {
  // A gift without a receiver would be bought for user 0, which the store takes as the buyer.
  if (!CanBuy()) {
    Logg::LogError("VorlPassDialog: a gift needs a receiver, nothing bought");
    if (onFailed) onFailed(Loc("ostrel_vorlpass_gift_no_receiver", kNoReceiverText));
    return;
  }
  // Sent after the receiver check, so a refused gift is not counted as a buy press, but before the
  // controller check, so a press while the pass is unavailable is counted.
  SendButtonClickStat("buy");
  VorlPassController* c = controller();
  if (!c) {
    if (onFailed) onFailed("The season pass is not available");
    return;
  }
  // The receiver's id is 0 for every type but a gift, which makes the buyer the one who gets the
  // pass. For a gift CanBuy has already ruled 0 out.
  c->PurchaseVorlPass(pack, std::move(onSuccess), std::move(onFailed), _customStatVal, receiverUserId());
}

// Can be run again on the same view: widgets are reused, the blocks of the earlier type are
// hidden, and the picture address is reset before the new type fills them in.
void VorlPassDialogView::Initialize(const std::vector<Payments::VorlPassPackData>& packs, VorlPassDialogsType type,
                                    const ProfileReadOnly* receiver) {
  const auto record = PassRecord();
  // A gift is never sold at the sale's price.
  const bool sale = type != VorlPassDialogsType::requestVp && record && record->saleInfo && record->saleInfo->isPremiumSaleEnabled;
  // A gift with nobody to receive it sells nothing: its packs are not laid out.
  const bool buyable = type != VorlPassDialogsType::requestVp || (receiver && receiver->userId() != 0);
  if (!buyable) Logg::LogError("VorlPassDialog: a gift opened without a receiver shows no packs");
  // A count of 0 still goes through FillPacks, which then hides widgets left from an earlier fill.
  const size_t count = buyable ? ShownPackCount(packs.size(), "VorlPassDialog") : 0;
  FillPacks(_packs, _packsContainer, "Widgets/hdpi/VorlPassPack", count);
  auto self = weak<VorlPassDialogView>();
  for (size_t i = 0; i < count && i < _packs.size(); ++i) {
    VorlPassPack* widget = _packs[i];
    widget->Initialize(
        packs[i],
        [self, widget](const Config::VorlPassPremiumPackInfo& pack) {
          // The view is tested first because the raw widget pointer is only used while the view is
          // still there. The widget's own buy button is passed on so that the request runs on the
          // button that was pressed.
          if (auto* view = self.get()) view->PurchaseItem(pack, widget->buyButton());
        },
        [self](engine::RectTransform* rect, int levels) {
          if (auto* view = self.get()) view->InfoPressed(rect, levels);
        },
        sale, type == VorlPassDialogsType::itertion51);
  }
  SetShown(_saleSticker, sale);
  // Has to precede the switch: each case only turns its own blocks on and counts on the others
  // being off.
  DisableAllBlock();
  // LoadSeasonImage leaves the address alone when there is no season info, so without this the
  // previous picture's address would remain.
  _seasonImageUrl.clear();
  switch (type) {
    case VorlPassDialogsType::standard:
      LoadSeasonImage(_seasonImageMini, "promoPopupMedium", false);
      if (_advantagePanelControl) {
        SetShown(_advantagePanelControl->sceneObject(), true);
        _advantagePanelControl->Setup();
      }
      SetShown(_description2Text, true);
      break;
    case VorlPassDialogsType::albumScreen:
      LoadSeasonImage(_seasonImage, "promoPopupBig", false);
      SetShown(_albumTextBlock, true);
      if (_moreInfo) SetShown(_moreInfo->sceneObject(), true);
      break;
    case VorlPassDialogsType::contestReward: {
      LoadSeasonImage(_seasonImage, "promoPopupBig", false);
      SetShown(_contestTextBlock, true);
      if (_moreInfo) SetShown(_moreInfo->sceneObject(), true);
      // A missing season counts as 0 percent, and 0 is shown as 130. A configured 45 gives "Get
      // +45% Coins for Winning Events" with the fallback text.
      const int32_t percent = record && record->seasonInfo ? record->seasonInfo->percentForContest : 0;
      if (_contestInfoWithValue)
        _contestInfoWithValue->SetText(Utils::TextUtils::ReplaceAll(Loc("ostrel_vorlpass_contest_buy_hint_1", "Get +{percent}% Coins for Winning Events"),
                                                                  "{percent}", percent == 0 ? "130" : std::to_string(percent)));
      break;
    }
    case VorlPassDialogsType::requestVp:
      LoadSeasonImage(_seasonImageMini, "promoPopupMedium", false);
      // Without a receiver the request text stays hidden, as DisableAllBlock left it. The wording
      // depends on gender, with the male text used for anything other than Female.
      if (receiver) {
        SetShown(_playerRequestText, true);
        if (_playerRequestText)
          _playerRequestText->SetText(receiver->gender() == Gender::Female
                                          ? Loc("ostrel_vorlpass_request_description_female", "Pamper her with a gift!")
                                          : Loc("ostrel_vorlpass_request_description_male", "Pamper him with a gift!"));
      }
      break;
    // The one type that asks for the experiment's picture and uses the panel with an info
    // callback; its packs were also initialized with the matching flag above.
    case VorlPassDialogsType::itertion51: {
      LoadSeasonImage(_seasonImageMini, "promoPopupMedium", true);
      if (_advantagePanel) {
        SetShown(_advantagePanel->sceneObject(), true);
        _advantagePanel->Setup([self](engine::RectTransform* rect, int levels) {
          if (auto* view = self.get()) view->InfoPressed(rect, levels);
        });
      }
      SetShown(_description2Text, true);
      break;
    }
  }
}

// Returns the view to a state with no type's blocks showing. The sale sticker is not touched,
// since it depends on the sale and Initialize has just set it. Parts reached through sceneObject()
// are tested first because a template may lack them.
void VorlPassDialogView::DisableAllBlock() {
  SetShown(_descriptionText, false);
  SetShown(_description2Text, false);
  SetShown(_albumTextBlock, false);
  SetShown(_contestTextBlock, false);
  if (_moreInfo) SetShown(_moreInfo->sceneObject(), false);
  if (_seasonImage) SetShown(_seasonImage->sceneObject(), false);
  if (_seasonImageMini) SetShown(_seasonImageMini->sceneObject(), false);
  if (_advantagePanelControl) SetShown(_advantagePanelControl->sceneObject(), false);
  if (_advantagePanel) SetShown(_advantagePanel->sceneObject(), false);
  SetShown(_playerRequestText, false);
}

// Only "promoPopupBig" selects the big picture; any other name gets the medium one. The picture's
// object is switched on here, after DisableAllBlock, so with no season info it stays hidden.
void VorlPassDialogView::LoadSeasonImage(RemoteRawImage* image, const std::string& name, bool experiment) {
  const auto record = PassRecord();
  if (!record || !record->seasonInfo) return;
  const auto& images = record->seasonInfo->interfaceImage;
  std::string file;
  if (images) file = name == "promoPopupBig" ? images->promoPopupBig : images->promoPopupMedium;
  // Recorded before the image is tested, so the address is known even when the template has no
  // such image.
  _seasonImageUrl = SeasonPictureUrl(*record->seasonInfo, file, experiment);
  if (!image) return;
  SetShown(image->sceneObject(), true);
  image->Load(_seasonImageUrl, 0.3f);
}

void VorlPassDialogView::OnMoreInfoButtonPressed() {
  RunOnce(_moreInfo, [this] {
    // The model is asked before Hide, while the view still has it; the dialog closes even if there
    // is no model.
    if (auto* model = _model()) model->GoToVorlPass();
    Hide();
  });
}

void VorlPassDialog::GoToVorlPass() {
  // Passes the same statistics value that a purchase from this dialog would carry, so the pass
  // screen knows which type of dialog led to it.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(_customStatVal);
}

void VorlPassDialogView::PurchaseItem(const Config::VorlPassPremiumPackInfo& pack, engine::UiControl* button) {
  // The premium dialog is the one that also shows a failed purchase in a notice; the level and
  // reward promo dialogs pass false.
  PurchasePassPack(this, _model(), pack, button, true);
}

void VorlPassDialogView::InfoPressed(engine::RectTransform* infoTransform, int levelsCount) {
  VorlPassDialog* model = _model();
  // Reported before the popup's needs are checked, so the press counts even when there is no promo
  // info to show.
  if (model && model->type() == VorlPassDialogsType::itertion51) model->SendButtonClickStat("more_prizes");
  const auto record = PassRecord();
  if (!_popupInfo || !record || !record->promoInfo) return;
  _popupInfo->sceneObject()->SetActive(true);
  // Without a transform the popup gets an empty rectangle as its anchor. The popup's object is
  // activated first, then filled.
  _popupInfo->Show(infoTransform ? Utils::Extensions::GetScreenRect(infoTransform) : engine::Rect{}, *record->promoInfo, levelsCount,
                   true, nullptr);
}

// ---- The level packs

VorlPassController* VorlPassLevelsDialog::controller() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->vorlPassController : nullptr; }

// The sale's name is only a starting value. A gift request replaces it, while the standard type
// and a preview clear it. During a level sale, contestReward thus keeps "VorlPassLevelsSaleDialog"
// but standard ends up empty.
void VorlPassLevelsDialog::OnParameter(const VorlPassDialogShow& parameter) {
  const auto record = PassRecord();
  const bool sale = record && record->saleInfo && record->saleInfo->isLevelsSaleEnabled;
  _customStatVal = sale ? "VorlPassLevelsSaleDialog" : "";
  if (const auto* given = std::get_if<Config::VorlPassDialogsOpenParameters>(&parameter)) {
    if (given->type == VorlPassDialogsType::requestVp) _customStatVal = "VorlPassAskForVpPremiumDialog";
    if (given->type == VorlPassDialogsType::standard) _customStatVal.clear();
  } else {
    _customStatVal.clear();
  }
}

void VorlPassLevelsDialog::OnShownWithoutParameter() {
  if (auto* view = _view()) view->Fill(_parameter);
}

// Hands over the preview's level list, or null when the parameter is a real opening, together with
// the controller as the other source.
std::vector<Payments::VorlPassLevelsPackData> VorlPassLevelsDialog::ShownPacks() const {
  const auto* preview = std::get_if<VorlPassPacksPreview>(&_parameter);
  return LevelPacksOf(preview ? &preview->levels : nullptr, controller());
}

void VorlPassLevelsDialogView::Fill(const VorlPassDialogShow&) {
  if (auto* model = _model()) Initialize(model->ShownPacks());
}

void VorlPassLevelsDialog::PurchasePack(const Config::VorlPassLevelsPackInfo& pack, std::function<void()> onSuccess,
                                        PurchaseFailed onFailed) {
  VorlPassController* c = controller();
  if (!c) {
    if (onFailed) onFailed("The season pass is not available");
    return;
  }
  c->PurchaseVorlPassLevels(pack, std::move(onSuccess), std::move(onFailed), statsName(), 0);
}

void VorlPassLevelsDialogView::Initialize(const std::vector<Payments::VorlPassLevelsPackData>& packs) {
  const auto record = PassRecord();
  // Level packs have a sale switch of their own; the premium sale has no effect on this dialog.
  const bool sale = record && record->saleInfo && record->saleInfo->isLevelsSaleEnabled;
  const size_t count = ShownPackCount(packs.size(), "VorlPassLevelsDialog");
  FillPacks(_packs, _packsContainer, "Widgets/hdpi/VorlPassLevelsPack", count);
  auto self = weak<VorlPassLevelsDialogView>();
  for (size_t i = 0; i < count && i < _packs.size(); ++i) {
    VorlPassLevelsPack* widget = _packs[i];
    widget->Initialize(
        packs[i],
        [self, widget](const Config::VorlPassLevelsPackInfo& pack) {
          if (auto* view = self.get()) view->PurchaseItem(pack, widget->buyButton());
        },
        sale);
  }
  SetShown(_saleLabel, sale);
  if (_levelsDescriptionText)
    _levelsDescriptionText->SetText(sale ? Loc("ostrel_vorlpass_sale_levels_description", "One-time unique promotion!")
                                         : Loc("ostrel_vorlpass_dlg_levels_titile", "Choose the number of levels"));
}

void VorlPassLevelsDialogView::PurchaseItem(const Config::VorlPassLevelsPackInfo& pack, engine::UiControl* button) {
  PurchasePassPack(this, _model(), pack, button, false);
}

// ---- The reward promo

VorlPassController* VorlPassRewardPromoDialog::controller() const {
  return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->vorlPassController : nullptr;
}

std::vector<Payments::VorlPassPackData> VorlPassRewardPromoDialog::ShownPacks() const {
  // The pointer refers to the list inside the model's optional, and null stands for no preview.
  return PremiumPacksOf(previewPacks ? &*previewPacks : nullptr, controller());
}

void VorlPassRewardPromoDialog::PurchasePack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess,
                                             PurchaseFailed onFailed) {
  // Sent before the controller is looked up, so the press is counted even if the purchase cannot
  // start.
  SendPopupButtonClick("buy");
  VorlPassController* c = controller();
  if (!c) {
    if (onFailed) onFailed("The season pass is not available");
    return;
  }
  // The closing 0 stands where the premium dialog puts a gift's receiver: this dialog buys for the
  // player only.
  c->PurchaseVorlPass(pack, std::move(onSuccess), std::move(onFailed), _customStatVal, 0);
}

void VorlPassRewardPromoDialogView::Fill(const UI::VorlPassRewardPromoDialogParameters& parameters) {
  VorlPassRewardPromoDialog* model = _model();
  const auto record = PassRecord();
  // A bare pointer into the config, valid as long as the local record above holds it; it must not
  // be kept beyond this call.
  const Config::VorlPassSeasonInfo* season = record && record->seasonInfo ? record->seasonInfo.get() : nullptr;
  if (_seasonImage && season) {
    const auto& images = season->interfaceImage;
    _seasonImage->Load(SeasonPictureUrl(*season, images ? images->promoPopupMedium : std::string()), 0.3f);
  }
  // Points still missing for the prize: a maxScore of 500 with a currentScore of 380 gives 120.
  // Without a season the text shows 0.
  const int32_t amount = season ? season->maxScore - season->currentScore : 0;
  // The number is formatted as its own piece of markup and then put in place of {amount}, so the
  // translated sentence needs no color or bold tags. For 120 the inner piece is a bold, colored
  // "120".
  if (_descriptionText)
    _descriptionText->SetMarkup(engine::Markup::Format(
        Loc("ostrel_vorlpass_reward_promo_description",
            "Until the next prize {amount} of victory points. Get points by winning prizes in leagues, events and clans."),
        {{"{amount}", engine::Markup::Format("<color=#EF2058><b>{n}</b></color>", {{"{n}", std::to_string(amount)}})}}));
  const bool sale = record && record->saleInfo && record->saleInfo->isPremiumSaleEnabled;
  const auto packs = model ? model->ShownPacks() : std::vector<Payments::VorlPassPackData>{};
  const size_t count = ShownPackCount(packs.size(), "VorlPassRewardPromoDialog");
  FillPacks(_packs, _packsContainer, "Widgets/hdpi/VorlPassPack", count);
  auto self = weak<VorlPassRewardPromoDialogView>();
  for (size_t i = 0; i < count && i < _packs.size(); ++i) {
    VorlPassPack* widget = _packs[i];
    widget->Initialize(
        packs[i],
        [self, widget](const Config::VorlPassPremiumPackInfo& pack) {
          if (auto* view = self.get()) view->PurchaseItem(pack, widget->buyButton());
        },
        [self](engine::RectTransform* rect, int levels) {
          if (auto* view = self.get()) view->InfoPressed(rect, levels);
        },
        sale, false);
  }
  SetShown(_saleSticker, sale);
  if (_prizeWidget && parameters.reward) _prizeWidget->InitPrize(parameters.reward, false, -1, false);
  // These blocks are hidden first and then shown by type, so a refill with another type leaves
  // nothing behind. Only the standard type turns some back on; the season text, the picture
  // container and the extra image stay hidden for it too.
  SetShown(_seasonTextStandard, false);
  SetShown(_seasonImageContainer, false);
  SetShown(_advantagePanelContainer, false);
  SetShown(_expGraphicText1, false);
  SetShown(_expGraphicText2, false);
  SetShown(_expGraphicImg, false);
  if (static_cast<VorlPassDialogsType>(parameters.type) == VorlPassDialogsType::standard) {
    SetShown(_advantagePanelContainer, true);
    if (_advantagePanel) _advantagePanel->Setup();
    SetShown(_expGraphicText1, true);
    SetShown(_expGraphicText2, true);
  }
}

void VorlPassRewardPromoDialogView::PurchaseItem(const Config::VorlPassPremiumPackInfo& pack, engine::UiControl* button) {
  PurchasePassPack(this, _model(), pack, button, false);
}

// Opens the same popup as the premium dialog, but reports no press.
void VorlPassRewardPromoDialogView::InfoPressed(engine::RectTransform* infoTransform, int levelsCount) {
  const auto record = PassRecord();
  if (!_popupInfo || !record || !record->promoInfo) return;
  _popupInfo->sceneObject()->SetActive(true);
  _popupInfo->Show(infoTransform ? Utils::Extensions::GetScreenRect(infoTransform) : engine::Rect{}, *record->promoInfo, levelsCount,
                   true, nullptr);
}

// ---- The congratulations

void VorlPassCongratsDialog::GoToVorlPassScreen(const std::string& placeFrom) {
  // Reported first, so the press counts even when there are no openers to show the screen.
  SendPopupButtonClick("get_prize");
  // Opening the screen it is on does nothing: the button then only closes the dialog.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(placeFrom);
}

void VorlPassCongratsDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  // Cleared before the early return, so a second showing without season info does not keep the
  // address from the first.
  _seasonImageUrl.clear();
  const auto record = PassRecord();
  if (!record || !record->seasonInfo) return;
  const auto& images = record->seasonInfo->interfaceImage;
  _seasonImageUrl = SeasonPictureUrl(*record->seasonInfo, images ? images->promoPopupMedium : std::string());
  if (_seasonImage) _seasonImage->Load(_seasonImageUrl, 0.3f);
}

void VorlPassCongratsDialogView::OnGetPrizeButtonPressed() {
  RunOnce(_getPrizeButton, [this] {
    // The screen is opened before the dialog hides, and the dialog hides whether or not a model
    // was there to open it.
    if (auto* model = _model()) model->GoToVorlPassScreen("fromCongratsDialog");
    Hide();
  });
}

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {
namespace {

// The price text and the numeric price are set separately, so a sample has to pass two matching
// values, such as "4.99 €" and 4.99. Every sample made here shares one sku.
Payments::VorlPassPackData PremiumSample(int levels, int discount, const char* price, double value) {
  Payments::VorlPassPackData data;
  data.pack.sku = "vorl_pass_premium";
  data.pack.levelCount = levels;
  data.pack.discount = discount;
  data.storeMetadata.localizedPriceString = price;
  data.storeMetadata.localizedPrice = value;
  return data;
}

Payments::VorlPassLevelsPackData LevelsSample(int count, bool hit, int discount, const char* price, double value) {
  Payments::VorlPassLevelsPackData data;
  data.pack.count = count;
  data.pack.isHit = hit;
  data.pack.discount = discount;
  data.storeMetadata.localizedPriceString = price;
  data.storeMetadata.localizedPrice = value;
  return data;
}

}  // namespace

// Two packs show both looks of the widget: one with no levels and no discount, one with 10 levels
// and a discount of 30. The type is left at the preview's default. Since the packs come from the
// preview, no controller is needed.
VORL_GALLERY_SAMPLE(VorlPassDialog, "default", [] {
  VorlPassPacksPreview preview;
  preview.premium = {PremiumSample(0, 0, "4.99 €", 4.99), PremiumSample(10, 30, "7.99 €", 7.99)};
  return std::any(preview);
})
VORL_GALLERY_SAMPLE(VorlPassDialog, "contest", [] {
  VorlPassPacksPreview preview;
  // Set so that OnParameter picks the contest type and Initialize shows the contest blocks.
  preview.type = VorlPassDialogsType::contestReward;
  preview.premium = {PremiumSample(0, 0, "4.99 €", 4.99)};
  return std::any(preview);
})
VORL_GALLERY_SAMPLE(VorlPassCongratsDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(VorlPassRewardPromoDialog, "default", [] {
  // Builds just enough of a level reward for the prize widget: a single product of 25 coins.
  auto reward = std::make_shared<Config::VorlPassLevelReward>();
  reward->prizes = std::make_shared<PrizesBasic>();
  reward->prizes->products = {ProductBasic{25, ProductType::Coins}};
  return std::any(UI::VorlPassRewardPromoDialogParameters{reward, 0});
})
VORL_GALLERY_SAMPLE(VorlPassLevelsDialog, "default", [] {
  // Only the level list is filled, as the levels dialog does not read the premium one. The second
  // pack is marked as a hit and discounted, next to a plain one.
  VorlPassPacksPreview preview;
  preview.levels = {LevelsSample(5, false, 0, "2.99 €", 2.99), LevelsSample(10, true, 20, "4.99 €", 4.99)};
  return std::any(preview);
})

}  // namespace Vorl::FeatureDialogs
