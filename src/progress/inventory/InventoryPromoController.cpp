#include "progress/inventory/InventoryPromoController.h"

#include <charconv>
#include <optional>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/InventoryCatalogueRecords.h"
#include "data/config/ModulesController.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "progress/leagues/LeaguesScreenShowParameters.h"
#include "ui/framework/InternalLinks.h"
#include "ui/framework/VipSystemScreenParameters.h"

namespace Vorl {

namespace {

constexpr const char* kPromoModule = "inventory_promo";

// The parameter's natural text: a text without its quotes, anything else as it was written.
std::string ParameterText(const Records::RawJson& parameter) {
  const std::string& text = parameter.text;
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text == "null" ? std::string() : text;
}

// A number or a numeric text; none for anything else, or one out of the type's range.
template <class T>
std::optional<T> ParameterNumber(const Records::RawJson& parameter) {
  const std::string text = ParameterText(parameter);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

const Config::InventoryPromoConfig* PromoConfig() {
  if (!GameConfig::hasInstance()) return nullptr;
  return GameConfig::instance()->inventoryPromoConfig().get();
}

}  // namespace

InventoryPromoController::~InventoryPromoController() { Clear(); }

bool InventoryPromoController::enabled() const {
  return GameConfig::hasInstance() && GameConfig::instance()->inventoryPromoEnabled() &&
         GameConfig::instance()->inventoryPromoConfig() != nullptr;
}

void InventoryPromoController::Initialize() {
  Clear();
  ++initializeCount;
  if (!enabled()) return;
  if (_playerStats) _playerStats->onInventoryLoaded.Add({this, &InventoryPromoController::InjectInventoryPromoData});
  if (_modulesController) _modulesController->onModulesUpdated.Add({this, &InventoryPromoController::OnModulesUpdated});
  initialized = true;
}

void InventoryPromoController::Clear() {
  // Only what Initialize registered is taken off: a second Clear (the destructor's, after the
  // owner cleared it) leaves collaborators alone, which may be gone by then.
  if (!initialized) return;
  if (_playerStats) _playerStats->onInventoryLoaded.Remove({this, &InventoryPromoController::InjectInventoryPromoData});
  if (_modulesController) _modulesController->onModulesUpdated.Remove({this, &InventoryPromoController::OnModulesUpdated});
  initialized = false;
}

void InventoryPromoController::OnModulesUpdated(const std::vector<std::string>& modules) {
  if (std::find(modules.begin(), modules.end(), kPromoModule) == modules.end() || !enabled()) return;
  Initialize();
  if (_isInventoryLoaded) InjectInventoryPromoData();
}

void InventoryPromoController::InjectInventoryPromoData() {
  const Config::InventoryPromoConfig* config = PromoConfig();
  if (!config || config->items.empty() || !_playerStats) return;
  Inventory& inventory = _playerStats->inventory();
  for (const Config::InventoryPromoItem& item : config->items) {
    if (!item.reward || item.reward->goods.empty()) continue;
    // A copy: the configuration's good stays as the server sent it.
    ExpiredGood good = item.reward->goods.front();
    InventoryBag* bag = inventory.GetBag(good.type);
    if (!bag) {
      Logg::LogWarning("[InventoryPromoController] No bag for the promo good " + good.id);
      continue;
    }
    // The receipt rules of a bag would lock an owned equal good, lift an owned frame a level and
    // push owned hats out: a promo good only stands in for a good the player lacks.
    const bool owned = std::any_of(bag->goods.begin(), bag->goods.end(),
                                   [&](const ExpiredGood& g) { return g.type == good.type && g.id == good.id; });
    if (owned) continue;
    good.isLocked = true;
    bag->goods.push_back(good);
    bag->Sort();
    bag->onBagChanged.Invoke();
  }
  _isInventoryLoaded = true;
}

void InventoryPromoController::OpenTargetScreen(const ExpiredGoodReadOnly& expiredGood) {
  TryOpenInternalLinkByGoodId(ExpiredGood(expiredGood));
}

void InventoryPromoController::OpenTargetScreen(const ExpiredGood& expiredGood) { TryOpenInternalLinkByGoodId(expiredGood); }

void InventoryPromoController::TryOpenInternalLinkByGoodId(const ExpiredGood& expiredGood) {
  const Config::InventoryPromoConfig* config = PromoConfig();
  if (!config || config->items.empty()) return;
  for (const Config::InventoryPromoItem& item : config->items) {
    if (!item.reward) continue;
    for (const ExpiredGood& good : item.reward->goods) {
      if (good.id == expiredGood.id && good.type == expiredGood.type) {
        OpenInternalLink(item);
        return;
      }
    }
  }
}

void InventoryPromoController::OpenInternalLink(const Config::InventoryPromoItem& item) {
  Statistic::Send("vip_system_screen_click", ParameterText(item.internalParameter), "fromInventory");
  std::any parameter = GetInternalLinkParameter(item);
  // A promo whose parameter is no number opens nothing: the screen would open at the wrong place.
  const bool needsParameter = item.iconType != Config::InventoryPromoIconType::Nothing ||
                              (item.internalLink == InternalLinkType::MutualVorlHowToGet && !item.internalParameter.empty());
  if (needsParameter && !parameter.has_value()) {
    Logg::LogWarning("[InventoryPromoController] The promo's parameter is no number: " + ParameterText(item.internalParameter));
    return;
  }
  if (_internalLinks) _internalLinks->OpenInternalLink(item.internalLink, "", "", std::move(parameter));
}

std::any InventoryPromoController::GetInternalLinkParameter(const Config::InventoryPromoItem& item) const {
  switch (item.iconType) {
    case Config::InventoryPromoIconType::League:
      if (auto league = ParameterNumber<uint32_t>(item.internalParameter)) {
        LeaguesScreenShowParameters parameters;
        parameters.leagueIdAutoScroll = *league;
        return parameters;
      }
      return {};
    case Config::InventoryPromoIconType::VipSystem:
      if (auto page = ParameterNumber<int32_t>(item.internalParameter)) {
        VipSystemScreenParameters parameters;
        parameters.pageIndex = *page;
        return parameters;
      }
      return {};
    default:
      break;
  }
  if (item.internalLink == InternalLinkType::MutualVorlHowToGet && !item.internalParameter.empty())
    if (auto animation = ParameterNumber<int32_t>(item.internalParameter)) return *animation;
  return {};
}

}  // namespace Vorl
