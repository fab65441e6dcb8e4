#include "shop/payments/LandingPageController.h"

#include <algorithm>

#include "data/config/ModulesConfig.h"
#include "data/config/NiceOfferRecords.h"
#include "shop/payments/MobilePayments.h"

namespace Vorl {

bool LandingPageController::IsLandingPageEnabled() const {
  auto bank = Config::ModulesConfig::instance().GetModuleConfig<Config::BankConfig>();
  if (!bank || !bank->landingPage) return false;
  const Config::LandingPageConfig& page = *bank->landingPage;
  if (page.status == Config::LandingPageStatus::Enable) return true;
  if (page.status != Config::LandingPageStatus::ByCurrencyCode) return false;
  if (!mobilePayments || !mobilePayments->isInitialized()) return false;
  const std::string currency = mobilePayments->GetStoreCurrencyCode();
  return !currency.empty() && std::find(page.currencyList.begin(), page.currencyList.end(), currency) != page.currencyList.end();
}

}  // namespace Vorl
