#include "dialogs/progress/VorlPassPurchaseDialogs.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "data/config/GameConfig.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassPacks.h"
#include "data/config/VorlPassPackData.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"

namespace Vorl::FeatureDialogs {

using Config::VorlPassDialogsType;
using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;

VORL_DIALOG_RESOURCE(VorlPassDialog, "VorlPassDlg", VorlPassDialogView)
VORL_DIALOG_RESOURCE(VorlPassLevelsDialog, "VorlPassLevelsDlg", VorlPassLevelsDialogView)

namespace {

std::shared_ptr<Config::VorlPassConfig> PassRecord() { return GameConfig::ModuleConfig<Config::VorlPassConfig>(); }

// The pack widgets of a list: as many as there are packs, made from the widget's prefab, the
// others hidden.
template <class Widget>
void FillPacks(std::vector<Widget*>& widgets, engine::SceneObject* container, const char* prefab, size_t count) {
  while (widgets.size() < count && container) {
    engine::SceneObject* made = engine::Prefabs::Instantiate(prefab, container);
    Widget* widget = made ? made->FindComponentInChildren<Widget>(true) : nullptr;
    if (!widget) break;
    widgets.push_back(widget);
  }
  for (size_t i = 0; i < widgets.size(); ++i) widgets[i]->sceneObject()->SetActive(i < count);
}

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
  if (!model) return;
  auto self = view->template weak<View>();
  view->StartCallbackRequest(button, [model, pack, self, noticeOnFailure](auto done, auto failed) {
    model->PurchasePack(
        pack,
        [done, self] {
          Logg::Log("PurchasePackSuccess");
          done();
          if (auto* v = self.get()) v->Hide();
        },
        [failed, noticeOnFailure](const std::string& error) {
          Logg::LogError("PurchasePackFailed:" + error);
          failed(error);
          if (noticeOnFailure && UI::Openers::hasInstance()) UI::Openers::instance()->ShowErrorNotification(error);
        });
  });
}

}  // namespace

// ---- The premium pass

VorlPassController* VorlPassDialog::controller() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->vorlPassController : nullptr; }

uint64_t VorlPassDialog::receiverUserId() const {
  return _type == VorlPassDialogsType::requestVp && _vpReceiverProfile ? _vpReceiverProfile->userId() : 0;
}

void VorlPassDialog::OnParameter(const VorlPassDialogShow& parameter) {
  if (const auto* given = std::get_if<Config::VorlPassDialogsOpenParameters>(&parameter)) {
    _type = given->type;
    _vpReceiverProfile = given->vpReceiver;
  } else {
    _type = std::get<VorlPassPacksPreview>(parameter).type;
  }
  _customStatVal = StatsValueOf(_type, _customStatVal);
}

void VorlPassDialog::OnShownWithoutParameter() {
  if (auto* view = _view()) view->Fill(_parameter);
}

std::vector<Payments::VorlPassPackData> VorlPassDialog::ShownPacks() const {
  if (const auto* preview = std::get_if<VorlPassPacksPreview>(&_parameter)) return preview->premium;
  VorlPassController* c = controller();
  if (!c) return {};
  return _type == VorlPassDialogsType::requestVp ? c->GetVorlPassPremiumGiftedPackData() : c->GetVorlPassPremiumPackData();
}

void VorlPassDialogView::Fill(const VorlPassDialogShow&) {
  if (auto* model = _model()) Initialize(model->ShownPacks(), model->type(), model->receiver());
}

void VorlPassDialog::PurchasePack(const Config::VorlPassPremiumPackInfo& pack, std::function<void()> onSuccess,
                                  PurchaseFailed onFailed) {
  SendButtonClickStat("buy");
  VorlPassController* c = controller();
  if (!c) {
    if (onFailed) onFailed("The season pass is not available");
    return;
  }
  c->PurchaseVorlPass(pack, std::move(onSuccess), std::move(onFailed), _customStatVal, receiverUserId());
}

void VorlPassDialogView::Initialize(const std::vector<Payments::VorlPassPackData>& packs, VorlPassDialogsType type,
                                    const ProfileReadOnly* receiver) {
  const auto record = PassRecord();
  // A gift is never sold at the sale's price.
  const bool sale = type != VorlPassDialogsType::requestVp && record && record->saleInfo && record->saleInfo->isPremiumSaleEnabled;
  FillPacks(_packs, _packsContainer, "Widgets/hdpi/VorlPassPack", packs.size());
  auto self = weak<VorlPassDialogView>();
  for (size_t i = 0; i < packs.size() && i < _packs.size(); ++i) {
    VorlPassPack* widget = _packs[i];
    widget->Initialize(
        packs[i],
        [self, widget](const Config::VorlPassPremiumPackInfo& pack) {
          if (auto* view = self.get()) view->PurchaseItem(pack, widget->buyButton());
        },
        [self](engine::RectTransform* rect, int levels) {
          if (auto* view = self.get()) view->InfoPressed(rect, levels);
        },
        sale, type == VorlPassDialogsType::itertion51);
  }
  SetShown(_saleSticker, sale);
  const bool gift = type == VorlPassDialogsType::requestVp && receiver;
  SetShown(_description2Text, !gift);
  SetShown(_playerRequestText, gift);
  if (gift && _playerRequestText)
    _playerRequestText->SetText(receiver->gender() == Gender::Female
                                    ? Loc("ostrel_vorlpass_request_description_female", "Pamper her with a gift!")
                                    : Loc("ostrel_vorlpass_request_description_male", "Pamper him with a gift!"));
}

void VorlPassDialogView::PurchaseItem(const Config::VorlPassPremiumPackInfo& pack, engine::UiControl* button) {
  PurchasePassPack(this, _model(), pack, button, true);
}

void VorlPassDialogView::InfoPressed(engine::RectTransform* infoTransform, int levelsCount) {
  VorlPassDialog* model = _model();
  if (model && model->type() == VorlPassDialogsType::itertion51) model->SendButtonClickStat("more_prizes");
  const auto record = PassRecord();
  if (!_popupInfo || !record || !record->promoInfo) return;
  _popupInfo->sceneObject()->SetActive(true);
  _popupInfo->Show(infoTransform ? Utils::Extensions::GetScreenRect(infoTransform) : engine::Rect{}, *record->promoInfo, levelsCount,
                   true, nullptr);
}

// ---- The level packs

VorlPassController* VorlPassLevelsDialog::controller() const { return DialogsCollaborators::Of(_links) ? DialogsCollaborators::Of(_links)->vorlPassController : nullptr; }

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

std::vector<Payments::VorlPassLevelsPackData> VorlPassLevelsDialog::ShownPacks() const {
  if (const auto* preview = std::get_if<VorlPassPacksPreview>(&_parameter)) return preview->levels;
  VorlPassController* c = controller();
  return c ? c->GetVorlPassLevelsPackData() : std::vector<Payments::VorlPassLevelsPackData>{};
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
  const bool sale = record && record->saleInfo && record->saleInfo->isLevelsSaleEnabled;
  FillPacks(_packs, _packsContainer, "Widgets/hdpi/VorlPassLevelsPack", packs.size());
  auto self = weak<VorlPassLevelsDialogView>();
  for (size_t i = 0; i < packs.size() && i < _packs.size(); ++i) {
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

}  // namespace Vorl::FeatureDialogs

namespace Vorl::FeatureDialogs {
namespace {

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

VORL_GALLERY_SAMPLE(VorlPassDialog, "default", [] {
  VorlPassPacksPreview preview;
  preview.premium = {PremiumSample(0, 0, "4.99 €", 4.99), PremiumSample(10, 30, "7.99 €", 7.99)};
  return std::any(preview);
})
VORL_GALLERY_SAMPLE(VorlPassLevelsDialog, "default", [] {
  VorlPassPacksPreview preview;
  preview.levels = {LevelsSample(5, false, 0, "2.99 €", 2.99), LevelsSample(10, true, 20, "4.99 €", 4.99)};
  return std::any(preview);
})

}  // namespace Vorl::FeatureDialogs
