// The sales' logic: finish routines on the server clock, the sale updates pushes bring, the
// coefficients of gift points.
#include "net/records/SalesConfigRecords.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/CoinPacksRefresh.h"
#include "data/config/GameConfigAccess.h"
#include "data/config/PetsConfig.h"
#include "data/config/TemplateText.h"
#include "net/records/VoiceRoomRecords.h"
#include "net/backend/ServerTime.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include <map>

namespace Vorl::Config {

namespace {

// The finish routines that are running, by sale ("kind:finish time"). Each options load brings
// the sales again; a sale already counted down joins its routine instead of starting another.
struct RunningFinish {
  std::shared_ptr<SaleFinishState> state;
  engine::RoutineHandle routine;
};

std::map<std::string, RunningFinish>& RunningFinishes() {
  static std::map<std::string, RunningFinish> running;
  return running;
}

engine::Routine FinishRoutine(std::string key, int64_t finishTime, std::shared_ptr<SaleFinishState> state) {
  const int64_t now = static_cast<int64_t>(Network::ServerTime::time());
  // One second past the end; an end more than a second back does not wait at all.
  const int64_t wait = finishTime - now + 1;
  if (wait > 0) co_await engine::WaitSeconds(static_cast<double>(wait));
  if (ICoinPacksRefresh* packs = Current::coinPacks()) co_await packs->RefreshCoinPacks();
  auto& running = RunningFinishes();
  if (auto it = running.find(key); it != running.end() && it->second.state == state) running.erase(it);
  state->finished = true;
  state->onFinished.Invoke();
}

bool ActiveUntil(int64_t finishTime) { return finishTime > static_cast<int64_t>(Network::ServerTime::time()); }

}  // namespace

void TimedSale::Initialize(const char* kind) {
  finishTime = Utils::DateUtils::ConvertToDateTime(_finishTime);
  _initialized = true;
  const std::string key = std::string(kind) + ":" + std::to_string(_finishTime);
  auto& running = RunningFinishes();
  if (auto it = running.find(key); it != running.end()) {
    // A routine stopped with its host (a scene reset) no longer counts.
    if (it->second.routine.IsRunning()) {
      _state = it->second.state;
      return;
    }
    running.erase(it);
  }
  auto routine = Merovint::Utils::CoroutinesHost::StartCoroutine(FinishRoutine(key, _finishTime, _state));
  // A sale already over may finish within its first step.
  if (routine.IsRunning()) running[key] = RunningFinish{_state, routine};
}

bool TimedSale::isActive() const { return _initialized && ActiveUntil(_finishTime); }

void MagicVorl::Update(const Network::Events::MagicVorlSaleStart& data) {
  timeDisable = data.timeDisable;
  title = data.title;
  description = data.description;
  imageTemplate = data.imageTemplate;
  packs = data.packs;
}

void SalesConfig::Initialize() {
  if (coinsSale) coinsSale->Initialize();
  else coinsSale = std::make_shared<CoinsSale>();
  if (coinsXNSale) coinsXNSale->Initialize();
  else coinsXNSale = std::make_shared<CoinsXNSale>();
  if (stickers) stickers->Initialize();
}

void SalesConfig::UpdatePercentSale(const PercentSaleEvent& newData) {
  if (!Current::speakersRoomConfig()) return;
  speakersRoomPercentSale = std::make_shared<PercentSaleEvent>(newData);
}

void SalesConfig::UpdateMagicVorlConfig(const Network::Events::MagicVorlSaleStart& data) {
  if (!magicVorl) magicVorl = std::make_shared<MagicVorl>();
  magicVorl->Update(data);
}

void SalesConfig::UpdateStickersSaleConfig(std::shared_ptr<StickersSale> sale) {
  stickers = std::move(sale);
  if (stickers) stickers->Initialize();
}

bool SalesConfig::isLeagueX2SaleActive() const { return ActiveUntil(leagueX2FinishTime); }
bool SalesConfig::isClanLeagueX2SaleActive() const { return ActiveUntil(clanLeagueX2FinishTime); }
bool SalesConfig::isContestX2SaleActive() const { return ActiveUntil(contestX2FinishTime); }

bool SalesConfig::_isPetStorageEnabled() {
  const auto pets = Current::petsConfig();
  return Current::petsEnabled() && pets && pets->petStorage;
}

bool SalesConfig::_isCombinedSaleEnabled() {
  return _isPetStorageEnabled() && Current::petsConfig()->isCombinedX2SaleEnabled;
}

float SalesConfig::CheckCombinedXnSale() {
  // An addition, not a doubling: storage x3 with the combined sale gives 5.
  int factor = Current::petsConfig()->petStorage->multiplier;
  if (_isCombinedSaleEnabled()) factor += 2;
  return static_cast<float>(factor);
}

float SalesConfig::CheckXnSale(bool petStorageSaleNx) const {
  if (!_isPetStorageEnabled()) return isLeagueX2SaleActive() ? 2.0f : 1.0f;
  if (petStorageSaleNx) return CheckCombinedXnSale();
  return 1.0f;
}

float SalesConfig::giftsLeaguePointsCoefficient(bool petStorageSaleNx) const { return CheckXnSale(petStorageSaleNx); }
float SalesConfig::giftsClanLeaguePointsCoefficient() const { return isClanLeagueX2SaleActive() ? 2.0f : 1.0f; }
float SalesConfig::giftsContestPointsCoefficient() const { return isContestX2SaleActive() ? 2.0f : 1.0f; }
float SalesConfig::selfGiftsLeaguePointsCoefficient(bool petStorageSaleNx) const {
  return CheckXnSale(petStorageSaleNx) * selfGiftSendingCoefficient;
}
float SalesConfig::selfGiftsContestPointsCoefficient() const {
  return giftsContestPointsCoefficient() * selfGiftSendingCoefficient;
}

std::string SaleSlidesConfig::GetSaleSlideImageUrl(const std::string& type) const {
  return FillTemplate(FillTemplate(template_, "{type}", type), "{resolution}", Utils::Resolution::currentLowerName());
}

}  // namespace Vorl::Config
