#include "dialogs/shop/BankDialog.h"

#include "analytics/Statistic.h"
#include "app/Game.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/BankPack.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/framework/Gallery.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::FeatureDialogs {

bool BankDialog::CanShow() { return UI::VorlUI::hasInstance() && UI::VorlUI::instance()->PaymentsInitialized(); }

namespace {
BankDialogParameters Resolved(const BankShowParameter& parameter) {
  if (auto* place = std::get_if<std::string>(&parameter)) return BankDialogParameters{*place, {}, false};
  return std::get<BankDialogParameters>(parameter);
}
}  // namespace

engine::Routine BankDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  // A bare show opens the bank from no place, with the store's packs of the moment.
  if (!parameter.has_value()) parameter = std::string();
  co_await ADialogWith::OnShow(std::move(state), std::move(parameter));
}

void BankDialog::OnParameter(const BankShowParameter& parameter) {
  _fromPlace = Resolved(parameter).fromPlace;
  _customStatPlc = _fromPlace;
}

std::vector<Payments::BankPackData> BankDialog::PacksFor(const BankDialogParameters& shown) const {
  MobilePayments* payments = _game ? _game->mobilePayments.get() : nullptr;
  return shown.preview || !payments ? shown.packs : payments->GetPacksData();
}

engine::Routine BankDialog::Buy(UI::ProgressStatePtr state, std::string sku) {
  Statistic::Send("purchase_popup_buy_click", sku, _fromPlace);
  MobilePayments* payments = _game ? _game->mobilePayments.get() : nullptr;
  if (!payments) {
    state->OnFailed(Payments::PaymentStore::kNotInitializedText);
  } else {
    // The coins arrive with the server's answer to the verified purchase (the balance of its
    // status): nothing is added here, so nothing can be counted twice.
    co_await payments->PurchasePack(state, sku, _fromPlace);
  }
  if (auto* view = _view()) view->ShowOutcome(OutcomeText(*state));
}

std::string BankDialog::OutcomeText(const Merovint::Utils::ProgressState& state) {
  if (state.isSuccess()) return "Thank you! Your coins are on your balance.";
  const std::string& error = state.error();
  if (error == "UserCancelled") return "The purchase was cancelled.";
  if (error == Payments::PaymentStore::kDeferredText || error == Payments::PaymentStore::kVerifyingText ||
      error == Payments::PaymentStore::kBusyText || error == Payments::PaymentStore::kNotSavedText)
    return error;
  return "The purchase did not go through: " + error;
}

void BankDialogView::Fill(const BankShowParameter& parameter) {
  ShowOutcome("");
  if (BankDialog* model = _model()) SetProductPacks(model->PacksFor(Resolved(parameter)));
}

void BankDialogView::SetProductPacks(const std::vector<Payments::BankPackData>& packs) {
  for (auto& cell : _cells)
    if (cell) engine::SceneObject::Destroy(cell->sceneObject());
  _cells.clear();
  engine::SceneObject* cellTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_packTemplate");
  if (!cellTemplate) return;
  for (const auto& data : packs) {
    // A pack the store does not sell cannot be bought: no cell.
    if (data.pack.sku.empty()) continue;
    engine::SceneObject* made = engine::Instantiate(cellTemplate, _packsContainer);
    auto* cell = made ? made->FindComponent<Payments::BankPack>() : nullptr;
    if (!cell) continue;
    made->SetActive(true);
    cell->SetData(data);
    cell->buyPack = [this](Payments::BankPack& pack) { OnBuyPressed(pack); };
    _cells.push_back(cell->weak<Payments::BankPack>());
  }
}

void BankDialogView::ShowOutcome(const std::string& text) {
  _statusText->SetText(text);
  _statusText->sceneObject()->SetActive(!text.empty());
}

void BankDialogView::OnBuyPressed(Payments::BankPack& pack) {
  ShowOutcome("");
  StartRequest(pack.buyButton(), [model = _model(), sku = pack.data().pack.sku](UI::ProgressStatePtr state) {
    return model->Buy(std::move(state), sku);
  });
}

VORL_DIALOG_RESOURCE(BankDialog, "BankDlg", BankDialogView)

namespace {
Payments::BankPackData SamplePack(int coins, const char* sku, const char* price, int bonusPercent) {
  Payments::BankPackData data;
  data.pack.count = coins;
  data.pack.sku = sku;
  data.storeMetadata.localizedPriceString = price;
  if (bonusPercent > 0) {
    data.pack.saleBonus = std::make_shared<Config::SaleBonus>();
    data.pack.saleBonus->percent = bonusPercent;
  }
  return data;
}
}  // namespace

VORL_GALLERY_SAMPLE(BankDialog, "default", [] {
  return std::any(BankDialog::ShowParameters{
      "fromMeta",
      {SamplePack(100, "coins_0", "0.99 €", 0), SamplePack(300, "coins_1", "1.99 €", 0), SamplePack(600, "coins_2", "2.99 €", 20),
       SamplePack(1200, "coins_3", "4.99 €", 0), SamplePack(2500, "coins_4", "9.99 €", 30), SamplePack(6000, "coins_5", "19.99 €", 0)},
      true});
})

}  // namespace Vorl::FeatureDialogs
