/*
 * Runs the timed pets offer with two routines, one that waits for its end and one that waits for
 * the store before opening the dialog. A load or a modules update leads to CheckTimer, which
 * starts the end routine; that one finishes in RemoveOffer, which calls the owner's callback and
 * then tells the listeners. The record is not kept here but read from the config at each use, so
 * every step sees its current state. SetupDependencies has to come before Initialize, or no
 * modules updates arrive.
 */
#include "progress/pets/PetOffersController.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesController.h"
#include "net/records/PetRecords.h"
#include "net/backend/ServerTime.h"
#include "progress/pets/PetsController.h"
#include "ui/framework/StorePurchases.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;

namespace {
constexpr const char* kPetsOfferModule = "pets_offer";
}  // namespace

PetOffersController::PetOffersController() = default;

// The modules listener and the end routine both hold a bare pointer to this object, so both must
// go before it does.
PetOffersController::~PetOffersController() {
  Clear();
  StopRoutines();
}

std::shared_ptr<Config::PetOffersConfig> PetOffersController::config() {
  return GameConfig::ModuleEnabled<Config::PetOffersConfig>() ? GameConfig::ModuleConfig<Config::PetOffersConfig>() : nullptr;
}

bool PetOffersController::isEnabled() const { return config() != nullptr; }

bool PetOffersController::IsOfferConfigActiveAndHaveContent() const {
  auto record = config();
  return record && !record->content.empty();
}

void PetOffersController::Initialize(std::function<void()> clearPetOffer) {
  Clear();
  // A load replaces the last one's offer and its end; a dialog waiting for the store stays (it
  // looks at the offer once the store is ready).
  CoroutinesHost::StopCoroutine(_timer);
  _timer = {};
  // Set before CheckTimer below, because the end routine it starts reaches this callback through
  // RemoveOffer.
  _clearPetOffer = std::move(clearPetOffer);
  if (_modulesController)
    _modulesSubscription =
        _modulesController->onModulesUpdated.Add([this](const std::vector<std::string>& types) { OnModulesUpdate(types); });
  ++initializeCount;
  initialized = true;
  if (isEnabled()) CheckTimer();
}

// Drops only the subscription and leaves both routines running; Reset and the destructor stop
// those separately.
void PetOffersController::Clear() {
  initialized = false;
  if (_modulesController && _modulesSubscription) _modulesController->onModulesUpdated.RemoveRegistration(_modulesSubscription);
  _modulesSubscription = 0;
}

void PetOffersController::Reset() {
  Clear();
  StopRoutines();
  checkedPlaces.clear();
}

void PetOffersController::StopRoutines() {
  CoroutinesHost::StopCoroutine(_timer);
  _timer = {};
  CoroutinesHost::StopCoroutine(_offerCoroutine);
  _offerCoroutine = {};
}

bool PetOffersController::endRoutineRunning() const { return _timer.IsRunning(); }

std::optional<platform::StoreProductMetadata> PetOffersController::StoreProductOf(const std::string& sku) {
  return UI::StorePurchases::StoreProductOf(sku);
}

engine::Routine PetOffersController::EndRoutine(PetOffersController* self, int seconds) {
  co_await engine::WaitSeconds(static_cast<float>(seconds));
  // The handle is let go first: the end may start the next offer's routine.
  self->_timer = {};
  // With the handle already empty, the stop inside RemoveOffer does not hit the routine that is
  // making this call.
  self->RemoveOffer();
}

int PetOffersController::GetLeftTimer() const {
  auto record = config();
  if (!record || record->finishTime == 0) return 0;
  // The server's number is unsigned and may be anything: the difference is taken in 64 bits and
  // saturated, so a far finish time does not wrap into the past.
  const uint64_t finish = std::min<uint64_t>(record->finishTime, static_cast<uint64_t>(INT64_MAX / 2));
  const int64_t left = static_cast<int64_t>(finish) - static_cast<int64_t>(Network::ServerTime::realtimeSinceStartup());
  // With a finish of 1000 and a clock of 940, 60 seconds are left; at a clock of 1040 the
  // difference of -60 becomes 0.
  return static_cast<int>(std::clamp<int64_t>(left, 0, INT_MAX));
}

// Raises onStarted at every call with time left, not once per offer, so listeners must bear
// repeats. A running wait is replaced, which lets a changed finish time take effect.
void PetOffersController::CheckTimer() {
  const int left = GetLeftTimer();
  if (left < 1) return;
  onStarted.Invoke();
  CoroutinesHost::StopCoroutine(_timer);
  _timer = CoroutinesHost::StartCoroutine(EndRoutine(this, left));
}

void PetOffersController::RemoveOffer() {
  CoroutinesHost::StopCoroutine(_timer);
  _timer = {};
  if (_clearPetOffer) _clearPetOffer();
  onCompleted.Invoke();
}

// The place is noted even when no offer runs. True means only that the wait has begun: the routine
// may still end without a dialog.
bool PetOffersController::CheckAndShowOfferDialog(const std::string& fromPlc) {
  checkedPlaces.push_back(fromPlc);
  if (!isEnabled()) return false;
  CoroutinesHost::StopCoroutine(_offerCoroutine);
  _offerCoroutine = CoroutinesHost::StartCoroutine(TryShowOfferDialog(fromPlc));
  return true;
}

// The place is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine PetOffersController::TryShowOfferDialog(std::string fromPlc) {
  double waitTimer = 0;
  // At most 30 waits of half a second; a store that is ready already costs none.
  while (!UI::StorePurchases::IsInitialized() && waitTimer < 15) {
    co_await engine::WaitSeconds(0.5);
    waitTimer += 0.5;
  }
  if (!UI::StorePurchases::IsInitialized()) co_return;
  auto record = config();

  if (!record || record->content.empty()) co_return;
  const UI::UiTypePtr type = UI::UiTypes::FindByName("PetRealOffersDialog");
  if (!type || !UI::Openers::hasInstance()) {
    Logg::LogWarning("[PetOffersController] The pets offer's dialog is not available");
    co_return;
  }
  // The dialog's argument is a std::string inside the std::any and has to be read back as exactly
  // that type.
  UI::Openers::instance()->ShowDialogImmediately(type, std::any(fromPlc), false, false);
}

void PetOffersController::PurchasePack(const std::string& skuId, std::function<void()> success,
                                       std::function<void(const std::string&)> failed, const std::string& fromPlc) {
  UI::StorePurchases::PurchasePack(skuId, fromPlc, std::move(success), std::move(failed));
}

// Looks the sku up in the current record, so after a purchase this must run before RemoveOffer
// drops it.
void PetOffersController::ShowRewardedDialog(const std::string& sku) {
  auto record = config();
  if (!record || !_petsController) return;
  // Points into the record's content, which the shared pointer above keeps alive until the method
  // returns.
  const Config::PetOfferContent* bought = nullptr;
  for (const Config::PetOfferContent& content : record->content)
    if (content.sku == sku) {
      bought = &content;
      break;
    }
  if (!bought) {
    Logg::LogError("[PetOffersController] The pets offer holds no content sold as " + sku);
    return;
  }
  std::optional<ProductBasic> food;
  // Only the first food product counts: with entries of 5 and 3 the dialog gets 5. Without food
  // the pets are still shown, with an empty optional.
  for (const ProductBasic& product : bought->products)
    if (product.id == ProductType::Food) {
      food = product;
      break;
    }
  _petsController->ShowGrantedPets(food);
}

void PetOffersController::OnModulesUpdate(const std::vector<std::string>& moduleTypes) {
  if (std::find(moduleTypes.begin(), moduleTypes.end(), kPetsOfferModule) == moduleTypes.end()) return;
  if (!isEnabled()) return;
  CheckTimer();
  // Asked even when CheckTimer started nothing, as for an offer without end.
  CheckAndShowOfferDialog("auto");
}

}  // namespace Vorl
