/*
 * Keeps the client's sales in step with the server, from the ping echo and from pushed events. A
 * new sale is first written to the sales record of GameConfig; then the controller's Initialize
 * reads it back, sets the finish time and, for the double points and MagicVorl sales, starts a
 * countdown. After that the dialogs are offered. SalesController holds these controllers, applies
 * what a ping brings and answers the connection's request for PingDataStatus, whose flags tell
 * which sales the client lacks. Finish times are compared with the device clock, while the ping
 * gives seconds remaining.
 */
#include "shop/offers/SalesController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <algorithm>
#include <string>

#include "core/utils/log/Logg.h"
#include "shop/ShopCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "core/mapping/RecordImpl.h"
#include "core/mapping/RecordReader.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "engine/device/Preferences.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/SocketMessages.h"
#include "net/backend/SocketRecords.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/OffersRecords.h"
#include "net/records/RoomEventsRecords.h"
#include "data/config/MagicBoxesConfig.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/pets/PetsController.h"
#include "shop/offers/CompletionTimer.h"
#include "shop/offers/OfferClocks.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

// The sales of the ping echo as the sales read them; the wire catalogue keeps them whole.
struct SalesInfoData {
  std::vector<Config::MagicBox> magicBoxPacks;
  // Server seconds from which the client may ask for magic boxes again; 0: none.
  uint64_t enableMagicBox = 0;
  std::shared_ptr<Config::StickersSale> stickersSale;
  // Seconds of the double league, clan-league and contest points sales; 0 or less: none.
  int64_t x2LeagueRemainTime = 0;
  int64_t x2ClanLeagueRemainTime = 0;
  int64_t x2ContestRemainTime = 0;
  std::shared_ptr<Config::PercentSaleEvent> speakersRoomPercentSale;
};
// The keys are those of the server's JSON and differ from the member names; the percent sale comes
// as "league_points_bonus", the name its flag has in GetSalesStatus.
VORL_RECORD(SalesInfoData, VORL_FIELD_AS(magicBoxPacks, "magicbox"), VORL_FIELD_AS(enableMagicBox, "magicbox_enable_time"),
            VORL_FIELD_AS(stickersSale, "stickers_sale"), VORL_FIELD_AS(x2LeagueRemainTime, "x2_league"),
            VORL_FIELD_AS(x2ClanLeagueRemainTime, "x2_clan"), VORL_FIELD_AS(x2ContestRemainTime, "x2_contest"),
            VORL_FIELD_AS(speakersRoomPercentSale, "league_points_bonus"))
VORL_RECORD_IMPL(SalesInfoData)

using Network::BackendConnection;
using Network::BackendEventDispatch;
using Offers::OfferClock;
using Offers::OfferClocks;

namespace {

std::shared_ptr<Config::SalesConfig> SalesRecord() { return GameConfig::hasInstance() ? GameConfig::instance()->sales : nullptr; }

int64_t SalesDeviceNow() { return OfferClocks::Now(OfferClock::Device); }

UI::Openers* SalesUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

const char* X2Prefix(SaleX2Controller::Kind kind) {
  switch (kind) {
    case SaleX2Controller::Kind::League: return "[X2 League Sale] ";
    case SaleX2Controller::Kind::ClanLeague: return "[X2 Clan League Sale] ";
    case SaleX2Controller::Kind::Contest: return "[X2 Contest Sale] ";
  }
  return "";
}

// "ACTIVE to <Unix seconds>" or "not active", as the sales' verbose lines say it.
std::string ActiveText(bool active, int64_t finishTime) {
  return active ? "ACTIVE to " + std::to_string(finishTime) : std::string("not active");
}

// Takes no arguments, so that ApplySales can keep its instances in a table as plain function
// pointers. Without a UIManager nothing is shown.
template <class Dialog>
void ShowSaleDialog() {
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->ShowDialogOnce<Dialog>();
}

}  // namespace

// ---- Double points sales

SaleX2Controller::SaleX2Controller(Kind kind) : _kind(kind) {
  // The listener is bound to `this`, so the object has to stay at one address, and the destructor
  // has to name the same object and method to remove it.
  BackendConnection::AddEventsListener<Network::Events::SaleX2Activate>(
      BackendEventDispatch::Listener<Network::Events::SaleX2Activate>(this, &SaleX2Controller::OnPromo));
}

SaleX2Controller::~SaleX2Controller() {
  BackendConnection::RemoveListener<Network::Events::SaleX2Activate>(
      BackendEventDispatch::Listener<Network::Events::SaleX2Activate>(this, &SaleX2Controller::OnPromo));
  Merovint::Utils::CoroutinesHost::StopCoroutine(_timer);
}

int64_t SaleX2Controller::StoredFinishTime() const {
  auto sales = SalesRecord();
  if (!sales) return 0;
  switch (_kind) {
    case Kind::League: return sales->leagueX2FinishTime;
    case Kind::ClanLeague: return sales->clanLeagueX2FinishTime;
    case Kind::Contest: return sales->contestX2FinishTime;
  }
  return 0;
}

void SaleX2Controller::StoreFinishTime(int64_t unixSeconds) const {
  auto sales = SalesRecord();
  if (!sales) return;
  switch (_kind) {
    case Kind::League: sales->UpdateLeagueX2FinishTime(unixSeconds); break;
    case Kind::ClanLeague: sales->UpdateClanLeagueX2FinishTime(unixSeconds); break;
    case Kind::Contest: sales->UpdateContestX2FinishTime(unixSeconds); break;
  }
}

// May be called again for a new finish time: a countdown already running is replaced, not doubled.
// `onStarted` is invoked on each call that finds time left; for a sale already over the call
// returns without invoking an event.
void SaleX2Controller::Initialize() {
  if (!SalesRecord()) {
    isActive = false;
    return;
  }
  finishTime = StoredFinishTime();
  isActive = OfferClocks::SecondsTo(OfferClock::Device, finishTime) > 0;
  if (verboseLogging) Logg::Log(X2Prefix(_kind) + ActiveText(isActive, finishTime));
  if (!isActive) return;
  onStarted.Invoke();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_timer);
  _timer = Merovint::Utils::CoroutinesHost::StartCoroutine(Tick());
}

engine::Routine SaleX2Controller::Tick() {
  // Compared once a second, so a device clock set forward ends the sale too.
  do co_await engine::WaitSeconds(1);
  while (OfferClocks::SecondsTo(OfferClock::Device, finishTime) >= 1);
  // The state is cleared before the event, so listeners see the sale as ended.
  isActive = false;
  finishTime = 0;
  // The handle is dropped before the event too: a listener that calls Initialize would otherwise
  // stop the very routine it is called from.
  _timer = {};
  if (verboseLogging) Logg::Log(std::string(X2Prefix(_kind)) + "completed by timer");
  onCompleted.Invoke();
}

void SaleX2Controller::Reset() {
  isActive = false;
  // The running tick sees no time left at its next second and ends the sale with its event.
  finishTime = 0;
}

void SaleX2Controller::OnPromo(const Network::Events::SaleX2Activate& event) {
  // The controllers listen to the same event and each takes its own kind. The two enumerations are
  // compared by number, so their values have to agree.
  if (static_cast<int>(event.type) != static_cast<int>(_kind)) return;
  if (_kind == Kind::League && !SalesRecord()) return;
  // The cap keeps the signed value positive: 2^63 would otherwise turn negative and read as long
  // finished.
  StoreFinishTime(static_cast<int64_t>(std::min<uint64_t>(event.finishTime, INT64_MAX)));
  Initialize();
  if (auto* ui = SalesUi()) ui->CheckSalesX2Dialogs("started");
}

// ---- The double-action sale

MagicVorlSaleController::MagicVorlSaleController() : _timer(std::make_unique<Offers::CompletionTimer>()) {
  BackendConnection::AddEventsListener<Network::Events::MagicVorlSaleStart>(
      BackendEventDispatch::Listener<Network::Events::MagicVorlSaleStart>(this, &MagicVorlSaleController::OnStart));
  BackendConnection::AddEventsListener<Network::Events::MagicVorlSaleFinish>(
      BackendEventDispatch::Listener<Network::Events::MagicVorlSaleFinish>(this, &MagicVorlSaleController::OnFinish));
}

MagicVorlSaleController::~MagicVorlSaleController() {
  BackendConnection::RemoveListener<Network::Events::MagicVorlSaleStart>(
      BackendEventDispatch::Listener<Network::Events::MagicVorlSaleStart>(this, &MagicVorlSaleController::OnStart));
  BackendConnection::RemoveListener<Network::Events::MagicVorlSaleFinish>(
      BackendEventDispatch::Listener<Network::Events::MagicVorlSaleFinish>(this, &MagicVorlSaleController::OnFinish));
}

// Copies the texts, the picture address and the finish time from the record. A call that finds no
// record changes `isActive` alone and leaves the rest as it was.
void MagicVorlSaleController::Initialize() {
  auto sales = SalesRecord();
  if (!sales || !sales->magicVorl) {
    isActive = false;
    return;
  }
  record = sales->magicVorl;
  titleText = record->title;
  descriptionText = record->description;
  finishTime = std::max<int64_t>(record->timeDisable, 0);
  isActive = OfferClocks::SecondsTo(OfferClock::Device, finishTime) > 0;
  urlMainPicture = record->imageTemplate;
  const std::string placeholder = "{resolution}";
  // An address "sale_{resolution}.png" with a resolution named "hd" becomes "sale_hd.png"; one
  // without the placeholder is used as it is.
  if (auto at = urlMainPicture.find(placeholder); at != std::string::npos)
    urlMainPicture.replace(at, placeholder.size(), GameConfig::CurrentResolutionName());
  if (verboseLogging) Logg::Log("[MagicVorlSale] " + ActiveText(isActive, finishTime));
  // Invoked for a sale that is already over as well, unlike in SaleX2Controller, so a listener has
  // to read `isActive`.
  onStarted.Invoke();
  _timer->Start(static_cast<double>(OfferClocks::SecondsTo(OfferClock::Device, finishTime)), [this] {
    isActive = false;
    if (verboseLogging) Logg::Log("[MagicVorlSale] completed by timer");
    onCompleted.Invoke();
  });
}

// Stops the countdown and invokes no event itself, whereas a double points sale that is reset
// while its tick runs still ends with `onCompleted`.
void MagicVorlSaleController::Reset() {
  isActive = false;
  finishTime = 0;
  _timer->Stop();
}

void MagicVorlSaleController::OnStart(const Network::Events::MagicVorlSaleStart& event) {
  auto sales = SalesRecord();
  if (!sales) return;
  // The record is updated first, as Initialize reads from there and not from the event.
  sales->UpdateMagicVorlConfig(event);
  Initialize();
  if (auto* ui = SalesUi()) ui->CheckMagicalVorlDialog("started");
}

void MagicVorlSaleController::OnFinish(const Network::Events::MagicVorlSaleFinish&) {
  isActive = false;
  // Stopped before the event, so that the countdown does not report the end a second time.
  _timer->Stop();
  onCompleted.Invoke();
}

// ---- The speakers-room percent sale

void SaleSpeakersRoomPercentController::Initialize() {
  finishTime = 0;
  auto sales = SalesRecord();
  if (sales && sales->speakersRoomPercentSale)
    finishTime = SalesDeviceNow() + static_cast<int64_t>(std::min<uint64_t>(sales->speakersRoomPercentSale->remainTime, INT32_MAX));
  if (verboseLogging)
    Logg::Log(std::string("[Speakers room percent leagues sale] ") + (isActive() ? "ACTIVE" : "not active") + " time: " +
              std::to_string(finishTime));
}

bool SaleSpeakersRoomPercentController::isActive() const { return OfferClocks::SecondsTo(OfferClock::Device, finishTime) > 0; }

uint32_t SaleSpeakersRoomPercentController::percent() const {
  auto sales = SalesRecord();
  return isActive() && sales && sales->speakersRoomPercentSale ? sales->speakersRoomPercentSale->percent : 0;
}

void SaleSpeakersRoomPercentController::CheckSalePercentDialog(bool fastShow) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto sales = SalesRecord();
  // The dialog needs the speakers room configured and enabled as well as a running sale; otherwise
  // the call does nothing.
  if (!config || !config->speakersRoomConfig() || !config->speakersRoomEnabled() || !sales ||
      !sales->speakersRoomPercentSale || !isActive())
    return;
  auto* ui = SalesUi();
  if (!ui) return;
  if (fastShow) ui->ShowDialogImmediately<UI::SalePercentDialogKey>();
  else ui->ShowDialogWhenPossible<UI::SalePercentDialogKey>();
}

// ---- The sales controller

SalesController::SalesController() = default;

SalesController::~SalesController() {
  // The connection is held by the links themselves, so it is read there while the root's other
  // members may already be gone.
  if (Network::BackendConnection* backend = _links ? _links->backendConnection : nullptr) {
    // Both callbacks capture `this`, so they are taken off a connection that may live longer.
    backend->getPingData = nullptr;
    backend->onPingDataReceived.RemoveRegistration(_pingRegistration);
  }
}

void SalesController::SetupDependencies(const UI::AppLinks* links) {
  // Removed before `_links` is replaced, so that calling this again does not leave two handlers
  // for one ping.
  if (app() && app()->backendConnection) app()->backendConnection->onPingDataReceived.RemoveRegistration(_pingRegistration);
  _pingRegistration = 0;
  _links = links;
  const ShopCollaborators* game = app();
  if (!game || !game->backendConnection) return;
  game->backendConnection->getPingData = [this]() -> std::optional<Network::PingDataStatus> { return GetSalesStatus(); };
  _pingRegistration = game->backendConnection->onPingDataReceived.Add([this](const Network::Ping& ping) { PingDataReceived(ping); });
}

// Sets up the controllers from the sales record, so the config has to be loaded by then; without a
// record they end up inactive.
void SalesController::Initialize() {
  ++initializeCount;
  initialized = true;
  x2League.Initialize();
  x2ClanLeague.Initialize();
  x2Contest.Initialize();
  magicVorl.Initialize();
  saleSpeakersRoomPercentController.Initialize();
}

void SalesController::Reset() {
  Clear();
  magicVorl.Reset();
  x2League.Reset();
  x2ClanLeague.Reset();
  x2Contest.Reset();
  saleSpeakersRoomPercentController.Reset();
}

bool SalesController::isCombinedSaleActive() const {
  return app() && app()->petsController && app()->petsController->petsSaleNxService().isSalesNxActive;
}

int64_t SalesController::combinedSaleFinishTime() const {
  return app() && app()->petsController ? app()->petsController->petsSaleNxService().salesNxFinishTime : 0;
}

void SalesController::CheckSalePercentDialog(bool fastShow) {
  onSalePercentChecked.Invoke(fastShow);
  saleSpeakersRoomPercentController.CheckSalePercentDialog(fastShow);
}

// A 1 marks a sale the client lacks, a 0 one it has. Without a sales record the flags other than
// `magicbox` are 1.
Network::PingDataStatus SalesController::GetSalesStatus() const {
  Network::PingDataStatus status;
  const bool boxes = app() && app()->magicBoxesController && app()->magicBoxesController->isBoxesAvailable();
  uint64_t enableTime = 0;
  try {
    // stoull throws on text that does not start with a number or is out of range; both count as 0,
    // which means no waiting time.
    enableTime = std::stoull(engine::Preferences::GetString(kMagicBoxEnableTimeKey, "0"));
  } catch (const std::exception&) {
    enableTime = 0;
  }
  // The comparison is strict: with an enable time of 5000 and no boxes available, server second
  // 5000 still gives 0 and 5001 gives 1.
  status.magicbox = !boxes && OfferClocks::Now(OfferClock::ServerFrame) > static_cast<int64_t>(enableTime) ? 1 : 0;
  auto sales = SalesRecord();
  const bool stickers = sales && sales->stickers && sales->stickers->isActive();
  status.x2_stickers = stickers ? 0 : 1;
  // The three double points flags read the stored finish times and not the `isActive` of the
  // controllers.
  status.x2_league = !sales || sales->leagueX2FinishTime == 0 ? 1 : 0;
  status.x2_clan = !sales || sales->clanLeagueX2FinishTime == 0 ? 1 : 0;
  status.x2_contest = !sales || sales->contestX2FinishTime == 0 ? 1 : 0;
  status.league_points_bonus = !sales || !sales->speakersRoomPercentSale || sales->speakersRoomPercentSale->remainTime == 0 ? 1 : 0;
  return status;
}

void SalesController::PingDataReceived(const Network::Ping& pingData) {
  if (!pingData.response || !pingData.response->salesInfo || pingData.response->salesInfo->json.empty()) return;
  SalesInfoData sales;
  std::string error;
  // A field of the wrong type is left out and logged; the others still apply.
  Records::ReadJson(pingData.response->salesInfo->json.text, sales, error);
  if (!error.empty()) Logg::LogWarning("[SalesController] Ping sales: " + error);
  ApplySales(sales);
}

// Applies the parts that came and leaves the state of missing ones untouched. Magic box packs need
// a config and the other sales a sales record; otherwise they are skipped.
void SalesController::ApplySales(const SalesInfoData& info) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  bool newSales = false;
  if (!info.magicBoxPacks.empty() && config) {
    if (!config->magicBoxesConfig) config->magicBoxesConfig = std::make_shared<MagicBoxesConfig>();
    MagicBoxesController* boxes = app() ? app()->magicBoxesController : nullptr;
    config->magicBoxesConfig->ResetPacks(info.magicBoxPacks, boxes ? &boxes->packsReset : nullptr);
    newSales = true;
  }
  // 0 means that no time came, so the stored one stays for GetSalesStatus.
  if (info.enableMagicBox != 0) engine::Preferences::SetString(kMagicBoxEnableTimeKey, std::to_string(info.enableMagicBox));
  auto sales = SalesRecord();
  if (info.stickersSale && sales) {
    // The record gets its own copy, independent of the parsed data, which goes when
    // PingDataReceived returns.
    sales->UpdateStickersSaleConfig(std::make_shared<Config::StickersSale>(*info.stickersSale));
    ShowSaleDialog<UI::X2StickersDialogKey>();
    onActivatedX2Stickers.Invoke();
  }
  struct X2 {
    int64_t remain;
    SaleX2Controller* sale;
    void (*show)();
  };
  const X2 x2s[] = {{info.x2LeagueRemainTime, &x2League, &ShowSaleDialog<UI::SalesX2DialogKey>},
                    {info.x2ClanLeagueRemainTime, &x2ClanLeague, &ShowSaleDialog<UI::X2ClanDialogKey>},
                    {info.x2ContestRemainTime, &x2Contest, &ShowSaleDialog<UI::X2ContestDialogKey>}};
  for (const X2& x2 : x2s) {
    if (x2.remain <= 0 || !sales) continue;
    // Seconds remaining become a finish time: 3600 left at 1000 is stored as 4600. Initialize has
    // to follow, as it reads the stored value and starts the countdown.
    x2.sale->StoreFinishTime(SalesDeviceNow() + x2.remain);
    x2.sale->Initialize();
    x2.show();
  }
  if (info.speakersRoomPercentSale && sales) {
    sales->UpdatePercentSale(*info.speakersRoomPercentSale);
    // Runs at once, while the remaining seconds are fresh, and before the dialog check, which
    // needs the sale active.
    saleSpeakersRoomPercentController.Initialize();
    if (auto* ui = SalesUi()) ui->CheckSalePercentDialog(true);
  }
  // Held back to the end, so that listeners find the other sales of the same ping applied. Of
  // these sales, new magic box packs are what sets the flag.
  if (newSales) onActivatedNewSales.Invoke();
}

}  // namespace Vorl
