/*
 * Fills the shared part of an offer view from one content record. Initialize binds the parts,
 * keeps its own copy of the content, then runs the pet, products, store and description steps in
 * that order, and takes the buy action last. The steps read the copy rather than the argument, so
 * the copy has to come first. The pet step turns one tick's yield into a day's, and ShowRewards
 * displays the result. Parts are optional, so a template without one simply shows less.
 */
#include "progress/pets/PetRealOfferContentItemViewBase.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <regex>

#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ProfileCarriedRecords.h"
#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetOffersController.h"
#include "ui/widgets/ProductSlotWithHint.h"

namespace Vorl {

namespace {

constexpr int64_t kSecondsInDay = 24 * 60 * 60;

// Checks against the maximum divided by b before multiplying, so the product never wraps: 5 by 24
// gives 120, while 2^63 by 2 stops at the maximum. A zero or negative b yields 0.
uint64_t SaturatingProduct(uint64_t a, int64_t b) {
  if (a == 0 || b <= 0) return 0;
  const auto ub = static_cast<uint64_t>(b);
  return a > std::numeric_limits<uint64_t>::max() / ub ? std::numeric_limits<uint64_t>::max() : a * ub;
}

}  // namespace

PetRealOfferContentItemViewBase::PetRealOfferContentItemViewBase() : _rewardSlots(std::make_unique<Payments::ProductSlots>()) {}
PetRealOfferContentItemViewBase::~PetRealOfferContentItemViewBase() = default;

void PetRealOfferContentItemViewBase::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_petBoxView) _petBoxView = root->FindComponentInChildren<PetBoxViewWithCount>(true);
  if (!_rewardTemplate) _rewardTemplate = engine::Prefabs::FindTemplate(root, "_productSlotTemplate");
  // Initialize calls OnCreated again, so the listener is added once; a second one would send each
  // press twice. Without a button the flag stays false and a later call can still bind.
  if (_bound || !_buyButton) return;
  _bound = true;
  _buyButton->onClick.AddListener([this] { OnBuyPressed(); });
}

int64_t PetRealOfferContentItemViewBase::TicksPerDay() {
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  // A tick length of 0 or past a day still counts one tick a day.
  const uint64_t tick = pets && pets->tickDuration > 0 ? pets->tickDuration : 3600;
  // 86400 seconds over the tick length, remainder dropped: 3600 gives 24, 7000 gives 12. Clamping
  // to a day first keeps the cast in range and the quotient at 1 or more.
  return std::max<int64_t>(1, kSecondsInDay / static_cast<int64_t>(std::min<uint64_t>(tick, kSecondsInDay)));
}

const Config::Pet* PetRealOfferContentItemViewBase::offeredPet() const {
  return _petOfferContent.pets.empty() ? nullptr : &_petOfferContent.pets.front();
}

void PetRealOfferContentItemViewBase::Initialize(const Config::PetOfferContent& petOfferContent, BuyAction buyAction) {
  OnCreated();
  _petOfferContent = petOfferContent;
  InitializePetInfo();
  InitializeProducts(_petOfferContent.products);
  InitializeStoreInfo();
  InitializeDescription();
  _buyAction = std::move(buyAction);
}

void PetRealOfferContentItemViewBase::InitializePetInfo() {
  // Cleared first, so a second Initialize with a petless offer does not keep the former pet's
  // yield.
  _rewards.clear();
  _petBoxCount = 0;
  _petBoxMultiplier = 0;
  const Config::Pet* pet = offeredPet();
  if (!pet) {
    Logg::LogError("[PetRealOfferContentItemViewBase] _petOfferContent.pets.IsNullOrEmpty()");
    ShowRewards();
    return;
  }
  const int64_t ticks = TicksPerDay();
  if (pet->production) {
    for (const ProductBasic& product : pet->production->products) _rewards.push_back({SaturatingProduct(product.count, ticks), product.id});
    if (const auto& box = pet->production->petBox) {
      const int32_t maxTicks = pet->production->maxTickAmount;
      // The boxes of a day: one box per full storage; a storage of no size counts once.
      const int64_t multiplier = maxTicks > 0 ? ticks / maxTicks : 1;
      // With 24 ticks a day and a storage of 8, the multiplier is 3 and a box count of 2 makes 6 a
      // day. A storage of 48 gives 0, and so no box.
      _petBoxMultiplier = multiplier;
      _petBoxCount = static_cast<int64_t>(std::min<uint64_t>(
          SaturatingProduct(static_cast<uint64_t>(std::max(box->count, 0)), multiplier), static_cast<uint64_t>(INT32_MAX)));
    }
  }
  ShowRewards();
}

void PetRealOfferContentItemViewBase::ShowRewards() {
  if (_rewardsPanel) _rewardSlots->Fill(_rewards, _rewardTemplate, _rewardsPanel, nullptr, ProductSize::middle, nullptr);
  if (!_petBoxView) return;
  const Config::Pet* pet = offeredPet();
  // No box a day (none yielded, or a storage that fills less than once a day): the view hides.
  std::shared_ptr<PetBox> box = _petBoxCount > 0 && pet && pet->production ? pet->production->petBox : nullptr;
  _petBoxView->Initialize(box, _petBoxMultiplier);
}

std::string PetRealOfferContentItemViewBase::OldPriceText(const std::string& localizedPrice, double price, int32_t discount) {
  if (discount <= 0 || discount >= 100 || !std::isfinite(price) || price <= 0) return {};
  // At 7.00 with a discount of 30 this is 7 / 0.7 = 10, so "$7.00" becomes "$10". The guard above
  // keeps the divisor over zero.
  const float before = static_cast<float>(price) / (1.0f - static_cast<float>(discount) / 100.0f);
  if (!std::isfinite(before) || before > 1e15f) return {};
  // nearbyint follows the thread's rounding mode, so it is set to nearest, ties to even (12.5
  // gives 12), and put back afterwards.
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const auto rounded = static_cast<long long>(std::nearbyint(before));
  std::fesetround(previous);
  static const std::regex kNumber(R"(\d+\s?\d*\.?\,?\d*)");
  std::smatch match;
  if (!std::regex_search(localizedPrice, match, kNumber)) return {};
  const std::string number = match.str();
  const std::string replacement = std::to_string(rounded);
  std::string text = localizedPrice;
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), number, replacement);
  return text;
}

void PetRealOfferContentItemViewBase::InitializeStoreInfo() {
  const auto product = PetOffersController::StoreProductOf(_petOfferContent.sku);
  if (!product) {
    Logg::LogError("[PetRealOfferContentItemViewBase] Can't GetStoreProductInfoById id=" + _petOfferContent.sku);
    return;
  }
  if (_priceText) _priceText->SetText(product->localizedPriceString);
  if (_oldPriceText) {
    const std::string old = OldPriceText(product->localizedPriceString, product->localizedPrice, _petOfferContent.discount);
    _oldPriceText->SetText(old);
    _oldPriceText->sceneObject()->SetActive(!old.empty());
  }
}

void PetRealOfferContentItemViewBase::ShowDiscount() {
  if (!_discountText) return;
  const int32_t discount = _petOfferContent.discount;
  // 100 passes here but not in OldPriceText, so a full discount has its label and no old price. 0
  // hides the label quietly; -5 or 130 also logs a warning.
  const bool shown = discount > 0 && discount <= 100;
  if (!shown && discount != 0) Logg::LogWarning("[PetRealOfferContentItemViewBase] A discount out of range: " + std::to_string(discount));
  _discountText->SetText(shown ? "-" + std::to_string(discount) + "%" : std::string());
  _discountText->sceneObject()->SetActive(shown);
}

void PetRealOfferContentItemViewBase::SetButtonInteractable(bool value) {
  if (_buyButton) _buyButton->SetInteractable(value);
}

void PetRealOfferContentItemViewBase::OnBuyPressed() {
  if (!_buyAction || (_buyButton && !_buyButton->interactable())) return;
  _buyAction(_petOfferContent.sku);
}

}  // namespace Vorl
