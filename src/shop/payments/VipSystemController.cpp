/*
 * Answers what VIP level, points and benefits the player has by reading the config's VIP record on
 * each call, so no copy of the level is kept here. Initialize subscribes to the backend service's
 * level and points events; a level event gathers the levels passed, hands them to AddRewards and
 * then raises onLevelUpdated for the screens. SetupDependencies has to come before Initialize,
 * since without the service nothing gets subscribed. The level and gradient pointers handed out
 * lead into the config's record and are good just as long as that record lives.
 */
#include "shop/payments/VipSystemController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>
#include <charconv>

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/RewardRecords.h"
#include "net/backend/ServerTime.h"
#include "shop/payments/vip/VipSystemBackendService.h"
#include "ui/framework/Openers.h"

namespace Vorl {

using Config::VipSystemLevel;

VipSystemController::VipSystemController() = default;
// The service's handlers capture `this`, so they are taken off while both objects still exist.
VipSystemController::~VipSystemController() { Clear(); }

void VipSystemController::SetupDependencies(PlayerStats* playerStats, Network::BackendConnection* backendConnection) {
  _playerStats = playerStats;
  _backendConnection = backendConnection;
  // Made on the first call and then kept, so the registration ids held here still belong to this
  // service when the dependencies are set again.
  if (!_vipSystemBackendService)
    _vipSystemBackendService = std::make_unique<Payments::VipSystemBackendService>(backendConnection);
}

void VipSystemController::Initialize() {
  // Drops the registrations of an earlier options load first; two live handlers would reward the
  // same level twice.
  Clear();
  ++initializeCount;
  initialized = true;
  // The counter and the flag are already set here: `initialized` tells that the call ran, even
  // when the system is disabled and no event is followed.
  if (!_vipSystemBackendService || !isEnabled()) return;
  _levelSubscription = _vipSystemBackendService->onLevelUpdated.Add(
      [this](const uint32_t& from, const uint32_t& to) { OnLevelUpdated(from, to); });
  _pointsSubscription = _vipSystemBackendService->onPointsUpdated.Add([this] { OnPointsUpdated(); });
}

void VipSystemController::Clear() {
  initialized = false;
  if (_vipSystemBackendService) {
    if (_levelSubscription) _vipSystemBackendService->onLevelUpdated.RemoveRegistration(_levelSubscription);
    if (_pointsSubscription) _vipSystemBackendService->onPointsUpdated.RemoveRegistration(_pointsSubscription);
  }
  // Zero stands for "no registration", which makes a second Clear do nothing to the service.
  _levelSubscription = _pointsSubscription = 0;
}

const Config::VipSystemConfig* VipSystemController::Record() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config ? config->vipSystemConfig().get() : nullptr;
}

bool VipSystemController::isEnabled() const {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->vipSystemEnabled()) return false;
  const auto* record = Record();
  // A module switched on without a record still counts as enabled, which is why the getters below
  // test the record as well.
  return !record || !record->levels.empty();
}

int VipSystemController::currentLevelNumber() const {
  const auto* record = Record();
  return isEnabled() && record ? static_cast<int>(record->currentLevel) : 0;
}

uint64_t VipSystemController::currentPoints() const {
  const auto* record = Record();
  return isEnabled() && record ? record->currentVipPoints : 0;
}

uint64_t VipSystemController::endDate() const {
  const auto* record = Record();
  return isEnabled() && record ? record->finishTime : 0;
}

int VipSystemController::GetSaleLeftTimer() const {
  const auto* record = Record();
  return isEnabled() && record ? Network::ServerTime::GetDurationByEndTime(record->saleFinishTimestamp) : 0;
}

// Not tied to isEnabled: the list can be read while the module is off.
const std::vector<VipSystemLevel>* VipSystemController::levels() const {
  const auto* record = Record();
  return record ? &record->levels : nullptr;
}

const VipSystemLevel* VipSystemController::GetCurrentLevel() const {
  const auto* list = levels();
  if (!list || list->empty()) return nullptr;
  const int number = currentLevelNumber();
  // Number 0 means no level or a disabled system and yields the first entry whatever its id: with
  // levels 1 to 5 listed, a player at 0 gets level 1.
  if (number == 0) return &list->front();
  for (const auto& level : *list)
    if (level.levelId == number) return &level;
  return nullptr;
}

const VipSystemLevel* VipSystemController::GetLastLevel() const {
  const auto* list = levels();
  if (!list || list->empty()) return nullptr;
  // Goes by the highest id, not by the position, so the order of the server's list does not
  // matter.
  const VipSystemLevel* last = &list->front();
  for (const auto& level : *list)
    if (level.levelId > last->levelId) last = &level;
  return last;
}

bool VipSystemController::IsBenefitActive(BenefitType type) const {
  // Needed before GetCurrentLevel, which answers level 0 with the first listed level; its benefits
  // would otherwise count for a player without a level.
  if (currentLevelNumber() == 0) return false;
  const VipSystemLevel* level = GetCurrentLevel();
  if (!level) return false;
  for (const auto& benefit : level->benefits)
    if (benefit.type == type) return benefit.isActive;
  return false;
}

const VipSystemLevel* VipSystemController::GetLevelByItemId(const std::string& id) const {
  const auto* list = levels();
  int number = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
  // The whole id has to be a number: "3" finds level 3, while "3a", " 3" and an empty id give
  // null.
  if (!list || list->empty() || id.empty() || ec != std::errc() || end != id.data() + id.size()) return nullptr;
  for (const auto& level : *list)
    if (level.levelId == number) return &level;
  return nullptr;
}

namespace {
// Whether the benefit is active is not looked at: the colour getters below describe what an item
// of that level looks like.
const Config::VipBenefit* FirstBenefit(const VipSystemLevel* level, BenefitType type) {
  if (!level) return nullptr;
  for (const auto& benefit : level->benefits)
    if (benefit.type == type) return &benefit;
  return nullptr;
}
}  // namespace

ColorGradient VipSystemController::GetNameColorByItemId(const std::string& id) const {
  const auto* benefit = FirstBenefit(GetLevelByItemId(id), BenefitType::nameColor);
  if (benefit && benefit->reward && benefit->reward->nonPrizeReward && benefit->reward->nonPrizeReward->nameColorGradient)
    return *benefit->reward->nonPrizeReward->nameColorGradient;
  return {};
}

const ColorGradient* VipSystemController::GetMessageColorByItemId(const std::string& id) const {
  const auto* benefit = FirstBenefit(GetLevelByItemId(id), BenefitType::messageColor);
  // Points into the record, null when the gradient is absent, whereas the name colour above is
  // returned as a copy.
  if (benefit && benefit->reward && benefit->reward->nonPrizeReward) return benefit->reward->nonPrizeReward->messageColorGradient.get();
  return nullptr;
}

bool VipSystemController::IsShowHint() const {
  const auto* record = Record();
  return isEnabled() && record && record->isShowHint;
}

bool VipSystemController::IsNewLevelHint() const {
  const auto* record = Record();
  return isEnabled() && record && record->isNewLevelHintEnabled;
}

void VipSystemController::SendNewLevelHintEnabled() {
  if (_vipSystemBackendService) _vipSystemBackendService->SendNewLevelHintEnabled();
}

void VipSystemController::OnLevelUpdated(const uint32_t& from, const uint32_t& to) {
  // Every level passed is rewarded once, the level reached among them: a jump over levels grants
  // what each of them gives, as stepping through them would.
  std::vector<const VipSystemLevel*> reached;
  // `from` is excluded and `to` included: a push from 2 to 5 gathers levels 3, 4 and 5. When `to`
  // is not above `from`, nothing is gathered.
  if (const auto* list = levels())
    for (const auto& level : *list)
      if (level.levelId > static_cast<int>(from) && level.levelId <= static_cast<int>(to)) reached.push_back(&level);
  AddRewards(reached, [] {
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::VipSystemLevelIncreasedDialogKey>();
  });
  // Raised after the prizes are added but without awaiting the profile reload, so listeners must
  // not count on the new looks yet.
  onLevelUpdated.Invoke();
}

void VipSystemController::OnPointsUpdated() { onPointsUpdated.Invoke(); }

// The level prizes are the client's mirror of what the server grants with the level: the server
// sends them in no answer or push of their own. So they are added here exactly once per level
// reached, and nowhere else; their coins excepted, which like every credit of coins reach the
// balance only as the server reports it.
void VipSystemController::AddRewards(const std::vector<const VipSystemLevel*>& reached, std::function<void()> onProfileUpdated) {
  bool looksChange = false;
  for (const VipSystemLevel* level : reached) {
    if (!level) continue;
    for (const auto& benefit : level->benefits) {
      if (benefit.reward && benefit.reward->prizeReward && _playerStats) {
        // Works on a copy, because erasing the coins in place would strip them from the config's
        // record.
        PrizesBasic prizes = *benefit.reward->prizeReward;
        std::erase_if(prizes.products, [](const auto& product) { return product.id == ProductType::Coins; });
        _playerStats->AddPrizesBasic(&prizes);
      }
      // Gathered over all the levels, so several such benefits still lead to a single reload and a
      // single callback.
      looksChange = looksChange || benefit.type == BenefitType::nameColor || benefit.type == BenefitType::badge ||
                    benefit.type == BenefitType::messageColor;
    }
  }
  // Without a change of looks the callback does not run, and so the level dialog of OnLevelUpdated
  // does not open.
  if (!looksChange || !_vipSystemBackendService) return;
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  std::weak_ptr<char> life = _life;
  // The lambda captures nothing and takes all it needs as parameters, which are kept in the
  // coroutine's frame; captures would die with the temporary lambda at the first suspension.
  // `alive` expires with the controller, and then `done` is not called.
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      [](Payments::VipSystemBackendService* service, Merovint::Utils::ProgressStatePtr s, std::weak_ptr<char> alive,
         std::function<void()> done) -> engine::Routine {
        co_await service->UpdateProfileData(s);
        if (!alive.expired() && done) done();
      }(_vipSystemBackendService.get(), state, life, std::move(onProfileUpdated)));
}

void VipSystemController::OpenVipSystemFromFreeCoinsScreen() {
  if (!UI::Openers::hasInstance()) return;
  UI::Openers* ui = UI::Openers::instance();
  ui->ShowVipSystemScreen();
  ui->ShowDialogAfterExitScreen<UI::FreeNoviceCoinsDialogKey>();
}

}  // namespace Vorl
