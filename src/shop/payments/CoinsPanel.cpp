#include "shop/payments/CoinsPanel.h"

#include <algorithm>
#include <limits>

#include "shop/ShopCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/SaleSticker.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/WidgetParts.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(UI::SaleSticker);

namespace {
// The panel enabled last; weak, so a destroyed one reads as none.
engine::Weak<CoinsPanel>& Current() {
  static engine::Weak<CoinsPanel> current;
  return current;
}
}  // namespace

CoinsPanel* CoinsPanel::currentVisible() { return Current().get(); }

namespace {

MobilePayments* PanelPayments() {
  auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  return ui && ShopCollaborators::Of(ui->links()) ? ShopCollaborators::Of(ui->links())->mobilePayments : nullptr;
}

}  // namespace

void CoinsPanel::OnShown() {
  UI::ValuePanel::OnShown();
  UpdateSaleSticker();
  if ((_payments = PanelPayments())) {
    _paymentsLife = _payments->lifetime();
    _packsSub = _payments->packsUpdated.Add({this, &CoinsPanel::UpdateSaleSticker});
    _storeSub = _payments->storeInitializedAction.Add({this, &CoinsPanel::UpdateSaleSticker});
  }
  Current() = weak<CoinsPanel>();
}

void CoinsPanel::Start() {
  UI::ValuePanel::Start();
  // A panel enabled as its layout was made finds its sticker part only now.
  UpdateSaleSticker();
}

void CoinsPanel::OnHidden() {
  UnsubscribeSticker();
  // Disabling another panel leaves the current one in place.
  if (Current().get() == this) Current() = {};
  UI::ValuePanel::OnHidden();
}

void CoinsPanel::UnsubscribeSticker() {
  if (_payments && !_paymentsLife.expired()) {
    _payments->packsUpdated.RemoveRegistration(_packsSub);
    _payments->storeInitializedAction.RemoveRegistration(_storeSub);
  }
  _payments = nullptr;
  _packsSub = _storeSub = 0;
  WatchSaleEnd(nullptr);
}

void CoinsPanel::WatchSaleEnd(std::shared_ptr<Config::TimedSale> sale) {
  if (_watchedSale) _watchedSale->onFinished().RemoveRegistration(_saleEndSub);
  _saleEndSub = 0;
  _watchedSale = std::move(sale);
  // Refreshed once, when the sale ends; a panel gone by then is not reached.
  if (_watchedSale)
    _saleEndSub = _watchedSale->onFinished().Add([self = weak<CoinsPanel>()] {
      if (auto* panel = self.get()) panel->UpdateSaleSticker();
    });
}

UI::SaleSticker* CoinsPanel::saleSticker() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  return _saleSticker;
}

void CoinsPanel::UpdateSaleSticker() {
  if (!saleSticker()) return;
  using Type = UI::SaleSticker::Type;
  auto localized = [](const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); };
  auto secondsTo = [](const Config::TimedSale& sale) {
    return static_cast<int>(std::clamp<int64_t>(Offers::OfferClocks::SecondsLeft(Offers::OfferClock::Device, sale._finishTime), 0,
                                                std::numeric_limits<int>::max()));
  };
  auto sales = GameConfig::hasInstance() ? GameConfig::instance()->sales : nullptr;
  if (sales && sales->coinsSale && sales->coinsSale->isActive()) {
    const bool blackFriday = sales->coinsSale->type == "blackfriday";
    _saleSticker->Setup(blackFriday ? "Black Friday" : localized("coins_sale_sticker", "Sale!"), secondsTo(*sales->coinsSale),
                        blackFriday ? Type::Black : Type::Red);
    WatchSaleEnd(sales->coinsSale);
    return;
  }
  if (sales && sales->coinsXNSale && sales->coinsXNSale->isActive()) {
    _saleSticker->Setup(localized("coins_sale_sticker", "Sale!"), secondsTo(*sales->coinsXNSale), Type::Red);
    WatchSaleEnd(sales->coinsXNSale);
    return;
  }
  WatchSaleEnd(nullptr);
  MobilePayments* payments = _payments && !_paymentsLife.expired() ? _payments : PanelPayments();
  if (payments && payments->isSaleActive()) {
    if (!_player) _player = UI::PlayerView();
    const bool christmas = _player && _player->christmasEnabled();
    _saleSticker->Setup("+100% " + localized("bonus", "bonus"), 0, christmas ? Type::CoinsBonusSale : Type::Orange);
    return;
  }
  _saleSticker->Setup("", 0, Type::Orange);
}

int64_t CoinsPanel::GetValue() {
  if (!_player) _player = UI::PlayerView();
  if (!_player) return 0;
  return ShownCount(_player->money());
}

void CoinsPanel::SubscribeToValueUpdates() {
  if (_moneySubscription) return;
  if (!_player) _player = UI::PlayerView();
  if (_player) _moneySubscription = _player->onMoneyChanged().Add({this, &CoinsPanel::OnMoneyChanged});
}

void CoinsPanel::UnsubscribeFromValueUpdates() {
  if (_player && _moneySubscription) _player->onMoneyChanged().RemoveRegistration(_moneySubscription);
  _moneySubscription = 0;
}

void CoinsPanel::OnMoneyChanged(const uint64_t&) { OnValueChanged(); }

void CoinsPanel::OnWillManuallyChanged() {
  UnsubscribeFromValueUpdates();
  Lift(true);
}

// The panel follows the balance again once the hand-set value has had its time, whether or not a
// caller keeps it lifted: a shop that raised it over itself would otherwise leave it showing a
// stale number (the coins a purchase flew in) while the server's balance moves on.
void CoinsPanel::OnValueUpdatedFromSource() {
  if (!_liftedByCaller) Lift(false);
  CancelManualChanging();
  SubscribeToValueUpdates();
}

void CoinsPanel::BringToFront() {
  _liftedByCaller = true;
  Lift(true);
}

void CoinsPanel::PullBack() {
  _liftedByCaller = false;
  Lift(false);
}

void CoinsPanel::Lift(bool lifted) {
  _inFront = lifted;
  // Over the dialogs: the top layer is drawn above the main one, where the dialogs are.
  if (auto* rt = engine::RectTransform::Of(sceneObject())) rt->SetLayer(lifted ? engine::Ui::kTopUILayer : engine::Ui::kDefaultLayer);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kCoinsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::CoinsPanel>("CoinsPanel");
  return true;
}();
}  // namespace
