/*
 * Puts one facade in front of whichever payment back-end the configuration selects, and joins the
 * configured packs with the store's data for their skus. InitializePurchasing picks the back-end;
 * until then the queries passed on to it answer with null, false or nothing. The events belong to
 * the facade and are lent to each back-end by pointer, so listeners stay attached when the
 * back-end is replaced. The pack getters look at the current configuration on each call and answer
 * a missing piece with an empty result and a report or log line, not with an exception.
 */
#include "shop/payments/MobilePayments.h"

#include <memory>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "data/config/AdvertRecords.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "data/config/MagicBoxesConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "net/records/StoreProductRecords.h"
#include "shop/payments/store/PaymentPrivacy.h"
#include "shop/payments/store/PaymentStore.h"
#include "shop/payments/store/PaymentUdp.h"

namespace Vorl {

using Payments::BankPackData;
using Payments::StoreProductMetadata;
using Payments::VipPackData;

namespace {

// Null before the game configuration exists, so callers test the result before reading it.
const GameConfig* CurrentConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

// Sends the short detail to the statistics and the readable reason to the log: detail "products"
// goes with "Failed to get packs data: products is null".
void ReportPackFault(const char* key, const std::string& detail, const std::string& prefix, const std::string& reason) {
  Statistic::SendError(key, detail);
  Logg::LogError("[MobilePayments] " + prefix + ": " + reason);
}

// Each entry with the store's data of its sku; an entry the store does not know keeps its place
// as an empty record, so views keep their order.
template <class Data, class Pack>
std::vector<Data> JoinStoreData(const MobilePayments& payments, const std::vector<Pack>& packs, const char* key, const std::string& subject) {
  // The result has exactly one record per pack, in the same order: if the store knows the first
  // and third of three skus, the second record is a default one. Callers may match by position but
  // must expect records without a sku or price.
  std::vector<Data> list;
  list.reserve(packs.size());
  for (const auto& pack : packs) {
    if (auto product = payments.GetStoreProductInfoById(pack.sku)) {
      list.push_back(Data{pack, product->metadata});
      continue;
    }
    Statistic::SendError(key, "null_store_product - " + pack.sku);
    Logg::LogError("[MobilePayments] Failed getting " + subject + ", can not get store product info by id " + pack.sku);
    list.push_back(Data{});
  }
  return list;
}

}  // namespace

// Unlike ReportPackFault, this one has a fixed statistics key and takes the log message whole.
void MobilePayments::ReportOfferFault(const std::string& detail, const std::string& message) {
  Statistic::SendError("purchases_payment_offer_packs_error", detail);
  Logg::LogError("[MobilePayments] " + message);
}

MobilePayments::~MobilePayments() = default;

// The pointers are only stored here and reach a back-end when InitializePurchasing makes one. Call
// this first; a later call does not change a back-end already in use.
void MobilePayments::SetupDependencies(Network::BackendConnection* backendConnection, UI::UIManager* uiManager,
                                       PaymentOffersController* paymentOffersController) {
  _backendConnection = backendConnection;
  _uiManager = uiManager;
  _paymentOffersController = paymentOffersController;
}

engine::Routine MobilePayments::InitializePurchasing(Payments::PurchasingSkus skus) {
  const GameConfig* config = CurrentConfig();
  // A new back-end per set-up. Start-up sets purchases up again after a maintenance break or a
  // lost connection without a logout: the old back-end lets go of its store first, or the new one
  // would find the store taken and never initialise. The payment page sells
  // when its module is on with its products, the store portal in the editions built for it, the
  // platform store otherwise.
  ResetForNewSetup();
  // The order decides when several conditions hold: a configured payment page wins even in an
  // edition built for the portal, and the platform store is what remains, also when there is no
  // configuration at all.
  std::shared_ptr<Payments::IPayment> backend;
  if (config && config->privacyStoreEnabled() && config->privacyStoreConfig())
    backend = std::make_shared<Payments::PaymentPrivacy>(&storeInitializedAction, &packsUpdated, &onPurchaseSuccess,
                                                         &verboseLogging, _life);
  else if (config && config->buildConfig && config->buildConfig->isUdpEnabled)
    backend = std::make_shared<Payments::PaymentUdp>(&storeInitializedAction, &packsUpdated, &onPurchaseSuccess,
                                                     &verboseLogging, _life);
  else
    backend = std::make_shared<Payments::PaymentStore>(&storeInitializedAction, &packsUpdated, &onPurchaseSuccess,
                                                       &verboseLogging, _life);
  // Published before the set-up is awaited, so queries made meanwhile already go to the new
  // back-end and no longer to the one just reset.
  _currentPayments = backend;
  backend->SetupDependencies(_backendConnection, _uiManager, _paymentOffersController);
  // The local pointer keeps this back-end alive through the wait, even if another set-up replaces
  // _currentPayments before it ends.
  co_await backend->InitializePurchasing(std::move(skus));
}

// The back-end is reset but not released, so later queries still go to the same object.
void MobilePayments::Reset() {
  if (_currentPayments) _currentPayments->Reset();
}

// InitializePurchasing calls this before it builds the next back-end; on the first set-up there is
// none yet and nothing happens.
void MobilePayments::ResetForNewSetup() {
  if (_currentPayments) _currentPayments->ResetForNewSetup();
}

bool MobilePayments::isInitialized() const { return _currentPayments && _currentPayments->isInitialized(); }

// Looks for a sale bonus in the configured coin packs without asking the store about their skus. A
// missing part of the configuration simply means no sale here, while GetPacksData reports the same
// gap as an error.
bool MobilePayments::isSaleActive() const {
  if (!isInitialized()) return false;
  const GameConfig* config = CurrentConfig();
  if (!config || !config->products || !config->products->productsIaps || !config->products->productsIaps->coinsPacks ||
      !config->products->productsIaps->coinsPacks->packs)
    return false;
  for (const auto& pack : *config->products->productsIaps->coinsPacks->packs)
    if (pack.saleBonus) return true;
  return false;
}

// Null while no back-end has been made, so a caller has to test the pointer before waiting on it.
Merovint::Utils::WaitCallbackPtr MobilePayments::storeInitialized() const {
  return _currentPayments ? _currentPayments->storeInitialized() : nullptr;
}

std::optional<Payments::VorlPayProduct> MobilePayments::GetStoreProductInfoById(const std::string& skuId) const {
  return _currentPayments ? _currentPayments->GetStoreProductInfoById(skuId) : std::nullopt;
}

// Narrows the back-end's product to its store metadata; no value means the sku is unknown or no
// back-end exists yet.
std::optional<platform::StoreProductMetadata> MobilePayments::StoreProductOf(const std::string& skuId) const {
  auto product = GetStoreProductInfoById(skuId);
  if (!product) return std::nullopt;
  return product->metadata;
}

// An empty code stands for no back-end, and LandingPageController::IsLandingPageEnabled never
// takes an empty code as a listed currency.
std::string MobilePayments::GetStoreCurrencyCode() const {
  return _currentPayments ? _currentPayments->GetStoreCurrencyCode() : std::string();
}

// Searches the joined list, so a pack the store does not know is not found even though it is
// configured. Each call goes through GetPacksData and therefore repeats its error reports.
std::optional<Config::ProductsPack> MobilePayments::CoinPackOf(const std::string& skuId) const {
  // Entries unknown to the store are left in the list as empty records, and an empty sku could
  // match one of those.
  if (skuId.empty()) return std::nullopt;
  for (const BankPackData& data : GetPacksData())
    if (data.pack.sku == skuId) return data.pack;
  return std::nullopt;
}

std::vector<BankPackData> MobilePayments::GetPacksData() const {
  const char* key = "purchases_pack_error";
  const std::string prefix = "Failed to get packs data";
  const GameConfig* config = CurrentConfig();
  // The comma operator runs the report first and then yields the empty list as the returned value.
  // The checks go from the outside in, so the report names the first missing link and nothing
  // behind a null pointer is read.
  if (!isInitialized()) return ReportPackFault(key, "not_initialized_iap", prefix, "not initialized in apps"), std::vector<BankPackData>{};
  if (!config || !config->products) return ReportPackFault(key, "products", prefix, "products is null"), std::vector<BankPackData>{};
  const auto& iaps = config->products->productsIaps;
  if (!iaps) return ReportPackFault(key, "productsIaps", prefix, "products.productsIaps is null"), std::vector<BankPackData>{};
  if (!iaps->coinsPacks)
    return ReportPackFault(key, "coinsPacks", prefix, "products.productsIaps.coinsPacks is null"), std::vector<BankPackData>{};
  if (!iaps->coinsPacks->packs)
    return ReportPackFault(key, "coinsPacks.packs", prefix, "products.productsIaps.coinsPacks.packs is null"), std::vector<BankPackData>{};
  return JoinStoreData<BankPackData>(*this, *iaps->coinsPacks->packs, key, "packs data");
}

namespace {
using VipList = std::vector<Config::VipPacksInfo> Config::ProductsIaps::*;

// Shared by the three VIP lists; the member pointer says which list of the products to read. The
// lists are plain vectors, so there is no null check for them, and an empty one gives an empty
// result without a report.
std::vector<VipPackData> VipPacks(const MobilePayments& payments, VipList list, const char* key, const std::string& prefix,
                                  const std::string& subject) {
  const GameConfig* config = CurrentConfig();
  if (!payments.isInitialized()) return ReportPackFault(key, "not_initialized_iap", prefix, "not initialized in apps"), std::vector<VipPackData>{};
  if (!config || !config->products) return ReportPackFault(key, "products", prefix, "products is null"), std::vector<VipPackData>{};
  const auto& iaps = config->products->productsIaps;
  if (!iaps) return ReportPackFault(key, "productsIaps", prefix, "products.productsIaps is null"), std::vector<VipPackData>{};
  return JoinStoreData<VipPackData>(payments, (*iaps).*list, key, subject);
}

using VipSingle = std::shared_ptr<Config::VipPacksInfo> Config::ProductsIaps::*;

// The single-pack counterpart of VipPacks. Here the pack itself is a pointer and may be missing,
// which is reported under the subject's name; on every failure the caller gets a default record.
VipPackData VipPack(const MobilePayments& payments, VipSingle single, const std::string& prefix, const std::string& subject) {
  const char* key = "purchases_super_vip_trial_pack_error";
  const GameConfig* config = CurrentConfig();
  if (!payments.isInitialized()) return ReportPackFault(key, "not_initialized_iap", prefix, "not initialized in apps"), VipPackData{};
  if (!config || !config->products) return ReportPackFault(key, "products", prefix, "products is null"), VipPackData{};
  const auto& iaps = config->products->productsIaps;
  if (!iaps) return ReportPackFault(key, "productsIaps", prefix, "products.productsIaps is null"), VipPackData{};
  const auto& pack = (*iaps).*single;
  if (!pack) return ReportPackFault(key, "vipPacks", prefix, "products.productsIaps." + subject + " is null"), VipPackData{};
  // Wrapping the pack in a list of one reuses the store lookup and its error report. The join
  // yields one record per entry, so front() exists even for an unknown sku and is then the default
  // record.
  auto joined = JoinStoreData<VipPackData>(payments, std::vector<Config::VipPacksInfo>{*pack}, key, subject);
  return joined.front();
}
}  // namespace

std::vector<VipPackData> MobilePayments::GetVipPacksData() const {
  return VipPacks(*this, &Config::ProductsIaps::vipPacks, "purchases_vip_pack_error", "Failed to get vip packs", "vip packs data");
}
std::vector<VipPackData> MobilePayments::GetSuperVipPacksData() const {
  return VipPacks(*this, &Config::ProductsIaps::superVipPacks, "purchases_super_vip_pack_error", "Failed to get super vip packs",
                  "super vip packs data");
}
// Shares its statistics key with the regular super VIP packs; the log text is what names the sale
// list.
std::vector<VipPackData> MobilePayments::GetSuperVipSalePacksData() const {
  return VipPacks(*this, &Config::ProductsIaps::superVipSalePacks, "purchases_super_vip_pack_error",
                  "Failed to get super vip sale packs", "super vip sale packs data");
}
VipPackData MobilePayments::GetSuperVipTrialPackData() const {
  return VipPack(*this, &Config::ProductsIaps::superVipTrialPack, "Failed to get super vip trial pack", "superVipTrialPack");
}
VipPackData MobilePayments::GetSuperVipSaleTrialPackData() const {
  return VipPack(*this, &Config::ProductsIaps::superVipTrialSalePack, "Failed to get super vip trial sale pack",
                 "superVipTrialSalePack");
}

// Made for display: an empty string covers both a store that is not ready and an unknown sku, and
// neither is reported from here.
std::string MobilePayments::StorePriceOf(const std::string& skuId) const {
  const auto product = isInitialized() ? GetStoreProductInfoById(skuId) : std::nullopt;
  return product ? product->metadata.localizedPriceString : std::string();
}

// The shorter overloads fill in a sale id of 0, an empty source and a recipient id of 0, then go
// through the full overload, so the back-end check exists once.
engine::Routine MobilePayments::PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom) {
  co_await PurchasePack(std::move(state), std::move(skuId), std::move(placeFrom), 0, std::string(), 0);
}

engine::Routine MobilePayments::PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                                             std::string source) {
  co_await PurchasePack(std::move(state), std::move(skuId), std::move(placeFrom), 0, std::move(source), 0);
}

engine::Routine MobilePayments::PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                                             int32_t saleId, std::string source, uint64_t idUserTo) {
  // The back-end is held for the whole purchase: a sign-in that replaces it meanwhile does not
  // pull it from under the waiting buyer.
  auto backend = _currentPayments;
  if (!backend) {
    // Failing the state gives whoever watches the purchase an end to it; returning alone would
    // leave the state undecided.
    state->OnFailed(Payments::PaymentStore::kNotInitializedText);
    co_return;
  }
  co_await backend->PurchasePack(state, std::move(skuId), std::move(placeFrom), saleId, std::move(source), idUserTo);
}

engine::Routine MobilePayments::UpdatePacks() {
  // Before the store is set up a finished sale still reloads the packs it priced.
  if (_currentPayments) co_await _currentPayments->UpdatePacks();
  else co_await Payments::PaymentStore::ReloadCoinPacks(_backendConnection, &packsUpdated, lifetime(), verboseLogging);
}

namespace {

// The pass packs of one list of the options; the common checks as for the other packs.
template <class Data, class Source>
std::vector<Data> VorlPassPacks(const MobilePayments& payments, Source source, const std::string& subject) {
  // The pass packs report under the same statistics key as the coin packs, and the subject in the
  // detail tells the lists apart.
  const char* key = "purchases_pack_error";
  const std::string prefix = "Failed to get " + subject;
  const GameConfig* config = CurrentConfig();
  if (!payments.isInitialized()) return ReportPackFault(key, "not_initialized_iap", prefix, "not initialized in apps"), std::vector<Data>{};
  if (!config || !config->products) return ReportPackFault(key, "products", prefix, "products is null"), std::vector<Data>{};
  const auto& iaps = config->products->productsIaps;
  if (!iaps) return ReportPackFault(key, "productsIaps", prefix, "products.productsIaps is null"), std::vector<Data>{};
  // The source function hands back a pointer into the configuration instead of a copy, with null
  // standing for a list that is not configured. An empty but present list passes and gives an
  // empty result.
  const auto* packs = source(*iaps);
  if (!packs) return ReportPackFault(key, subject, prefix, subject + " is null"), std::vector<Data>{};
  return JoinStoreData<Data>(payments, *packs, key, subject);
}

}  // namespace

// The lambda takes the address of the list inside the premium pack only when that pack exists, so
// VorlPassPacks sees a plain null for a missing one.
std::vector<Payments::VorlPassPackData> MobilePayments::GetVorlPassPacksData() const {
  return VorlPassPacks<Payments::VorlPassPackData>(
      *this, [](const Config::ProductsIaps& i) { return i.vorlPassPremiumPack ? &i.vorlPassPremiumPack->packs : nullptr; },
      "vorlPassPremiumPack");
}

std::vector<Payments::VorlPassPackData> MobilePayments::GetVorlPassGiftedPacksData() const {
  return VorlPassPacks<Payments::VorlPassPackData>(
      *this, [](const Config::ProductsIaps& i) { return i.vorlPassPremiumGiftedPack ? &i.vorlPassPremiumGiftedPack->packs : nullptr; },
      "vorlPassPremiumGiftedPack");
}

// The level packs sit behind two pointers, the pack and its own list, and both are tested before
// the list is handed on.
std::vector<Payments::VorlPassLevelsPackData> MobilePayments::GetVorlPassLevelsPacksData() const {
  return VorlPassPacks<Payments::VorlPassLevelsPackData>(
      *this,
      [](const Config::ProductsIaps& i) { return i.vorlPassLevelPack && i.vorlPassLevelPack->packs ? i.vorlPassLevelPack->packs.get() : nullptr; },
      "vorlPassLevelPack");
}

// Magic boxes come from their own configuration, not from the store products. Having none is not
// reported as an error: it gives an empty list, and a log line only with verbose logging on.
std::vector<Payments::MagicBoxPackData> MobilePayments::GetMagicBoxPacksData() const {
  const GameConfig* config = CurrentConfig();
  // Serves as both the flag and the log text: it stays null when there are boxes to join.
  const char* missing = nullptr;
  if (!config || !config->magicBoxesConfig) missing = "GameConfig.instance.magicBoxesConfig is null";
  else if (config->magicBoxesConfig->magicBoxPacks.empty()) missing = "GameConfig.instance.magicBoxPacks.Count == 0";
  if (missing) {
    if (verboseLogging) Logg::Log(std::string("[MobilePayments] Failed to get magic box packs: ") + missing);
    return {};
  }
  // Store readiness is not asked beforehand, so without a back-end every box comes back as an
  // empty record with its own error report.
  return JoinStoreData<Payments::MagicBoxPackData>(*this, config->magicBoxesConfig->magicBoxPacks, "purchases_magic_pack_error",
                                                   "magic box packs data");
}

// A missing advert configuration or box is a quiet case, logged only when verbose, while a
// configured box whose sku the store does not know is reported as an error. In each of these cases
// the caller gets an empty record.
Payments::MagicBoxPackData MobilePayments::GetRemarketingBoxPackData() const {
  const auto ads = GameConfig::ModuleConfig<Config::AdsConfig>();
  if (!ads || !ads->remarketingBox) {
    if (verboseLogging)
      Logg::Log(ads ? "[MobilePayments] Failed to get remarketing box pack: : GameConfig.instance.adsConfig.remarketingBox is null"
                    : "[MobilePayments] Failed to get remarketing box pack: GameConfig.instance.adsConfig is null");
    return {};
  }
  const auto& box = *ads->remarketingBox;
  auto product = GetStoreProductInfoById(box.sku);
  if (!product) {
    Statistic::SendError("purchases_magic_pack_error", "null_store_product - " + box.sku);
    Logg::LogError("[MobilePayments] Failed getting remarketing box pack data, can not get store product info by id " + box.sku);
    return {};
  }
  return {box, product->metadata};
}

// Follows the same checks as the other pack getters, but fills a record with its own copy of the
// store's texts and price, so it joins the data in its own loop instead of through JoinStoreData.
std::vector<Config::RestrictionPackData> MobilePayments::GetRestrictionPackData() const {
  const char* key = "purchases_restriction_pack_error";
  const std::string prefix = "Failed to get restriction packs";
  using List = std::vector<Config::RestrictionPackData>;
  const GameConfig* config = CurrentConfig();
  if (!isInitialized()) return ReportPackFault(key, "not_initialized_iap", prefix, "not initialized in apps"), List{};
  if (!config || !config->products) return ReportPackFault(key, "products", prefix, "products is null"), List{};
  const auto& iaps = config->products->productsIaps;
  if (!iaps) return ReportPackFault(key, "productsIaps", prefix, "products.productsIaps is null"), List{};
  if (!iaps->restrictionProduct)
    return ReportPackFault(key, "restrictiocnPacks", prefix, "products.productsIaps.restrictionProduct is null"), List{};
  List list;
  for (const auto& pack : iaps->restrictionProduct->packs) {
    if (auto product = GetStoreProductInfoById(pack.sku)) {
      const auto& m = product->metadata;
      // The five values are passed by position, so their order has to match the fields of
      // StoreMetaData: price text, title, description, currency code, numeric price.
      list.emplace_back(pack, Config::RestrictionPackData::StoreMetaData{m.localizedPriceString, m.localizedTitle,
                                                                          m.localizedDescription, m.isoCurrencyCode, m.localizedPrice});
      continue;
    }
    Statistic::SendError(key, "null_store_product - " + pack.sku);
    Logg::LogError("[MobilePayments] Failed to get restriction packs, can not get store product info by id " + pack.sku);
    // An unknown sku keeps its place as an empty pair, so the result is as long as the configured
    // list and in its order.
    list.emplace_back(Config::RestrictionPackInfo{}, Config::RestrictionPackData::StoreMetaData{});
  }
  return list;
}

// The offers live in the pets module's configuration, so the products are not consulted. Store
// readiness is tested first, and until the store is ready that is the only fault reported.
std::vector<PetOfferData> MobilePayments::GetPetOffersPacksData() const {
  const char* key = "purchases_pet_offers_error";
  const std::string prefix = "Failed to get pet offer packs";
  if (!isInitialized()) return ReportPackFault(key, "not_initialized_iap", prefix, "not initialized in apps"), std::vector<PetOfferData>{};
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  if (!pets) return ReportPackFault(key, "petsConfig", prefix, "petsConfig is null"), std::vector<PetOfferData>{};
  if (!pets->petOffers) return ReportPackFault(key, "petOffers", prefix, "petOffers?.offers is null"), std::vector<PetOfferData>{};
  return JoinStoreData<PetOfferData>(*this, pets->petOffers->realOffers, key, "pet offer packs");
}

}  // namespace Vorl
