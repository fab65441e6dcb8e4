/*
 * Shows one VIP pack with its prices and passes a press on to the purchase action set by the
 * screen. Initialize derives the texts from the pack data through the static helpers;
 * OnBuyButtonPressed starts the purchase and routes its answer back, even if the tile is gone by
 * then. The screen has to set buyPack, as a press without it does nothing.
 */
#include "shop/payments/vip/VipPack.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include "app/shell/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Openers.h"

namespace Vorl::Payments {

namespace {
const bool kVipPackRegistered = [] {
  if (!engine::ComponentRegistry::Has("VipPack")) engine::ComponentRegistry::Register<VipPack>("VipPack");
  return true;
}();

std::string Localized(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }

using Utils::TextUtils;
}  // namespace

void VipPack::OnCreated() {
  (void)kVipPackRegistered;
  engine::TemplateParts parts(sceneObject());
  // The parts have to be bound before the listener is added, because the button is used without a
  // null check.
  BindDeclaredParts(parts);
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  _buyButton->onClick.AddListener([this] { OnBuyButtonPressed(); });
}

uint32_t VipPack::DaysOf(double vipTime) {
  // Written as a negation so that NaN ends here too; converting it to an integer would be
  // undefined. Part days are dropped: 172799 seconds give 1 day.
  if (!(vipTime > 0)) return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(vipTime) / 86400ULL);
}

std::string VipPack::GetDaysText(uint32_t days, bool isVipSubscriptionEnabled) {
  // Months are whole blocks of 30 days, rounded down: 30 stays "30 days", 59 gives 1 month and 90
  // gives 3.
  if (days > 30 && isVipSubscriptionEnabled)
    return TextUtils::ReplaceAll(Localized("ostrel_supervip_n_months", "{amount} months"), "{amount}", std::to_string(days / 30));
  return TextUtils::ReplaceAll(Localized("ostrel_supervip_n_days", "{amount} days"), "{amount}", std::to_string(days));
}

std::string VipPack::FormatPrice(double value) {
  if (!std::isfinite(value)) return "0";
  // Cents, ties to the even neighbour (the current rounding mode is to nearest, ties to even).
  const double cents = std::nearbyint(value * 100.0);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", cents / 100.0);
  // "5.00" is cut to "5." and then to "5". The point stops the loop, so "100.00" keeps the zeros
  // of its whole part.
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string VipPack::WeeklyPriceText(const std::string& localizedPriceString, double localizedPrice, uint32_t days) {
  // The floor of 1 also keeps a pack of 0 days from dividing by zero. For "$9.99" and 30 days
  // there are 4 weeks, 2.4975 rounds to 2.5, and the text becomes "$2.5".
  const uint32_t weeks = std::max<uint32_t>(1, days / 7);
  const std::string weekly = FormatPrice(localizedPrice / static_cast<double>(weeks));
  static const std::regex kNumber(R"(\d+\s?\d*\.?\,?\d*)");
  std::smatch match;
  // A price text without a digit has no place for the number, so the weekly price stands alone,
  // without a currency.
  if (!std::regex_search(localizedPriceString, match, kNumber)) return weekly;
  return match.prefix().str() + weekly + match.suffix().str();
}

std::string VipPack::StickerText(double discount) { return discount > 0 ? FormatPrice(discount) + "%" : std::string(); }

void VipPack::SetVisible(bool visible) {
  _visible = visible;
  if (_canvasGroup) {
    // Transparency alone would leave the tile pressable, so input is switched together with it.
    // Without a group, the whole object is switched off instead.
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(visible);
    _canvasGroup->SetBlocksRaycasts(visible);
  } else {
    sceneObject()->SetActive(visible);
  }
}

void VipPack::Initialize(const VipPackData& data) {
  SetVisible(true);
  // The data is kept because a later press takes its sku from here.
  _data = data;
  const uint32_t days = DaysOf(data.pack.vipTime);
  const std::string period = GetDaysText(days, GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>());
  const std::string& price = data.storeMetadata.localizedPriceString;
  const std::string weekly = WeeklyPriceText(price, data.storeMetadata.localizedPrice, days);
  std::string costInWeek = TextUtils::ReplaceAll(Localized("money_in_time", "{amount} in week"), "{currency}", "");
  _costInWeek->SetText(TextUtils::ReplaceAll(costInWeek, "{amount}", weekly));
  _title->SetText(price + " / " + period);
  // While a purchase runs, the button is left as the press handling set it; enabling it on a
  // refresh would invite a second purchase.
  if (!_presses.IsRunning(_buyButton)) _buyButton->SetInteractable(true);
  const std::string sticker = StickerText(data.pack.discount);
  if (_stickerText) _stickerText->SetText(sticker);
  if (_sticker) _sticker->SetActive(!sticker.empty());
}

void VipPack::OnBuyButtonPressed() {
  if (!buyPack) return;
  // The answer may come after the tile is destroyed, so the callbacks hold a weak reference and
  // check it before each use.
  auto self = weak<VipPack>();
  _presses.StartCallback(
      _buyButton,
      [self, buy = buyPack, sku = _data.pack.sku](std::function<void()> done, std::function<void(const std::string&)> failed) {
        buy(
            sku,
            [self, done] {
              // The press is ended before the tile is looked up, so it ends even when the tile no
              // longer exists.
              done();
              if (auto* tile = self.get()) tile->OnPurchased();
            },
            [self, failed](const std::string& error) {
              failed(error);
              if (auto* tile = self.get()) tile->OnFailed(error);
            });
      },
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }},
      // Another tile, or the same one later, may be bought once the answer is in.
      UI::AfterSuccess::TakesPresses);
}

bool VipPack::isBuying() const { return _presses.IsRunning(_buyButton); }

void VipPack::OnPurchased() {
  // The congratulation is optional: without a config, with super VIP off or without the openers,
  // the purchase ends with no dialog.
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->superVipEnabled && UI::Openers::hasInstance()) UI::Openers::instance()->ShowSuperVipCongratsDialog();
}

void VipPack::OnFailed(const std::string& error) { (void)error; }

}  // namespace Vorl::Payments
