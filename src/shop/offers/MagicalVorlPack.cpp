/*
 * Fills one coin pack tile from its sale record and the store's price, then runs a press on its
 * button through the callback the dialog set. Initialize comes first, because the sku that is
 * bought and the coins that are flown are both read from the record it keeps. A press warns the
 * visible coins panel before the purchase starts; success then launches the coins' flight, and
 * failure takes the warning back.
 */
#include "shop/offers/MagicalVorlPack.h"

#include "engine/ui/Prefab.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/payments/CoinsPanel.h"
#include "shop/offers/OfferStore.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::Offers {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);

void MagicalVorlPack::OnCreated() { Bind(); }

void MagicalVorlPack::Bind() {
  // Runs from both OnCreated and Initialize, so filling the tile does not depend on which of them
  // comes first.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void MagicalVorlPack::Initialize(const Config::MagicVorl::MagicVorlPackData& data) {
  Bind();
  _data = data;
  const MobilePayments* payments = OfferStore::Payments();
  const auto product = payments ? payments->GetStoreProductInfoById(data.sku) : std::nullopt;
  // Missing payments and a sku the store does not know end here alike: the texts stay as they were
  // and the button goes dead.
  if (!product) {
    Logg::LogError("Failed to get pack " + data.sku);
    if (_buyButton) _buyButton->SetInteractable(false);
    return;
  }
  if (_costText) _costText->SetText(product->metadata.localizedPriceString);
  // The cast makes the sum 64-bit. A count of 1000 with 500 free coins shows 1500 here and 1000 in
  // the old amount.
  if (_coinsText) _coinsText->SetText(std::to_string(static_cast<int64_t>(data.count) + data.freeCoins));
  if (_oldCoinsText) _oldCoinsText->SetText(std::to_string(data.count));
  // Needed on a refill, since an earlier one without a store product may have switched the button
  // off.
  if (_buyButton) _buyButton->SetInteractable(true);
}

void MagicalVorlPack::OnBuyButtonPressed() {
  if (!buyPack) return;
  // Off until the answer; the pack may be bought again after it.
  auto self = weak<MagicalVorlPack>();
  _presses.StartCallback(
      _buyButton,
      [self, buy = buyPack, sku = _data.sku](std::function<void()> done, std::function<void(const std::string&)> failed) {
        // The balance is counted up by the coins' flight, not by the server's answer.
        if (CoinsPanel* coins = CoinsPanel::currentVisible()) coins->WillManuallyChangeValue();
        // The sku was copied at the press, so a refill during the purchase cannot change what is
        // bought.
        buy(
            sku,
            [self, done] {
              // The request is closed before the tile is looked up, so it ends even when the tile
              // died meanwhile; only the tile's own reaction is skipped then.
              done();
              if (auto* pack = self.get()) pack->OnBought();
            },
            [self, failed](const std::string& error) {
              failed(error);
              if (auto* pack = self.get()) pack->OnBuyFailed();
            });
      },
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }}, UI::AfterSuccess::TakesPresses);
}

void MagicalVorlPack::OnBought() {
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  if (!animator || !_coinsIcon) return;
  animator->Animate(ProductType::Coins, _coinsIcon, static_cast<int64_t>(_data.count) + _data.freeCoins, nullptr);
  _coinsAnimation = animator->Flush(nullptr, nullptr);
}

void MagicalVorlPack::OnBuyFailed() {
  if (CoinsPanel* coins = CoinsPanel::currentVisible()) coins->CancelManualChanging();
}

void MagicalVorlPack::CancelCoinsAnimation() {
  if (_coinsAnimation.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_coinsAnimation);
  // Back to the empty handle the tile starts with, so nothing refers to the stopped flight.
  _coinsAnimation = {};
}

}  // namespace Vorl::Offers

namespace {
[[maybe_unused]] const bool kMagicalVorlPackRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Offers::MagicalVorlPack>("MagicalVorlPack");
  return true;
}();
}  // namespace
