/*
 * Puts timed packs and league passes on sale, offers them in a dialog, buys them and loads them
 * afresh after a purchase. A raised packsReset starts Initialize, which clears the old state,
 * waits for the store, sorts its packs into the two lists and starts the sale timer. A purchase
 * holds a shared gate until it fails, its flight ends or ten seconds pass; taking the bought pack
 * off sale and the reload both wait behind that gate. The server's push starts the reload, whose
 * packs lead back to Initialize. SetupDependencies has to come first, as it makes both
 * subscriptions and hands over the store, server and player pointers.
 */
#include "progress/inventory/MagicBoxesController.h"

#include <algorithm>
#include <charconv>

#include "core/mapping/RecordImpl.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/MagicBoxesConfig.h"
#include "engine/loop/Time.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/PurchasesLeaguesRecords.h"
#include "data/player/IStorePurchase.h"
#include "core/reactive/ProgressState.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "net/records/LeagueRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl {

// These names are compared with a pack's `type` text by IsMagicBoxType, so they must match the
// configuration letter for letter. A value outside the enum falls through to the empty name.
const char* MagicBoxTypeName(MagicBoxTypes type) {
  switch (type) {
    case MagicBoxTypes::p_nvc_m: return "p_nvc_m";
    case MagicBoxTypes::p_nvc_m_e: return "p_nvc_m_e";
    case MagicBoxTypes::p_rnw: return "p_rnw";
    case MagicBoxTypes::p_rs: return "p_rs";
    case MagicBoxTypes::p_lp: return "p_lp";
  }
  return "";
}

namespace {

// The packs' reload answers a bare list; it is read as this record's one member.
struct ReloadedMagicBoxPacks {
  std::vector<Config::MagicBox> packs;
};
VORL_RECORD(ReloadedMagicBoxPacks, VORL_FIELD(packs))
VORL_RECORD_IMPL(ReloadedMagicBoxPacks)

struct MagicBoxPacksAnswer {
  Records::RawJson json;
};
// The answer is kept as unparsed JSON text, since a bare list has no member name a record could
// match; ReinitializeMagicboxPacks wraps it before reading.
VORL_RAW_RECORD(MagicBoxPacksAnswer)

// True once the gate is open, or `seconds` of engine time after it was made.
std::function<bool()> GateOpenOrTimedOut(Merovint::Utils::WaitCallbackPtr gate, double seconds) {
  // The deadline is fixed here, not at the first check: made at engine time 50 with 10 seconds,
  // the wait ends at 60 at the latest. A null gate counts as open. The predicate shares ownership
  // of the gate, so replacing animationCallback meanwhile neither frees nor changes the one being
  // waited on.
  const double until = engine::Time::time() + seconds;
  return [gate, until] { return !gate || !gate->keepWaiting() || engine::Time::time() >= until; };
}

// Gives an empty name when there is no UI manager or no current screen, so callers can compare it
// with a screen name without checks of their own.
std::string CurrentScreenName() {
  UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  UI::IScreenViewModel* screen = manager ? manager->currentScreen() : nullptr;
  return screen ? screen->name() : std::string();
}

}  // namespace

using Network::BackendEventDispatch;
using Network::Events::MagicboxPurchased;

// The gate starts open, so isAnimationWaiting is false before the first purchase and an early push
// from the server reloads without delay.
MagicBoxesController::MagicBoxesController() {
  animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();
  animationCallback->Continue();
}

// The dispatcher is reached through static calls and is not owned by the controller, so its
// listener has to be taken off here. packsReset is a member and goes with the object.
MagicBoxesController::~MagicBoxesController() {
  BackendEventDispatch::RemoveListener<MagicboxPurchased>({this, &MagicBoxesController::OnBoxPurchasedReceived});
}

void MagicBoxesController::SetupDependencies(Game* game, Network::BackendConnection* backendConnection,
                                             IStorePurchase* mobilePayments, PlayerStats* playerStats) {
  _game = game;
  _playerStats = playerStats;
  _backendConnection = backendConnection;
  _mobilePayments = mobilePayments;
  // Each listener is removed before it is added, so a second call with other dependencies does not
  // leave two subscriptions, which would run every initialisation and every push twice.
  packsReset.Remove({this, &MagicBoxesController::StartInitialize});
  packsReset.Add({this, &MagicBoxesController::StartInitialize});
  BackendEventDispatch::RemoveListener<MagicboxPurchased>({this, &MagicBoxesController::OnBoxPurchasedReceived});
  BackendEventDispatch::AddEventsListener<MagicboxPurchased>({this, &MagicBoxesController::OnBoxPurchasedReceived});
}

// Initialize calls this as its first step, so _initialize is deliberately not among the stopped
// routines: stopping it would end the caller. lastShowTime and lastInRoomShowTime are kept, so a
// reload of the packs does not make an automatic show due earlier.
void MagicBoxesController::Reset() {
  Logg::Log("[MagicBoxesController] Reset");
  ++resetCount;
  engine::Routines::Stop(_afterFlight);
  engine::Routines::Stop(_reload);
  engine::Routines::Stop(_disableTimer);
  engine::Routines::Stop(_inRoomShow);
  _isInitialized = false;
  boxesAvailable = false;
  leaguePassAvailable = false;
  magicboxPacks.clear();
  leaguepassPacks.clear();
  magicboxButtonState.SetActive(false);
  leaguepassButtonState.SetActive(false);
  // A new gate, open: nothing waits for a flight that belongs to the last account.
  animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();
  animationCallback->Continue();
  onReset.Invoke();
}

void MagicBoxesController::StartInitialize() {
  // On the component: an initialisation ends with it, and a new one replaces the running one.
  engine::Routines::Stop(_initialize);
  _initialize = engine::Routines::Start(this, Initialize(std::make_shared<Merovint::Utils::ProgressState>()));
}

// Both the field and the preference are written: the field serves the checks of this run, the
// decimal text is what Initialize reads back at the next one.
void MagicBoxesController::UpdateLastShowingTime() {
  lastShowTime = Network::ServerTime::time();
  engine::Preferences::SetString(kLastShowTimeKey, std::to_string(lastShowTime));
}

engine::Routine MagicBoxesController::Initialize(Merovint::Utils::ProgressStatePtr state) {
  Reset();
  Logg::Log("[MagicBoxesController] Initialize");
  const std::string stored = engine::Preferences::GetString(kLastShowTimeKey, "0");
  uint64_t parsed = 0;
  // Text that does not start with a number, or one too large for 64 bits, gives 0, which means no
  // counted show yet. Digits followed by other characters still give the number in front.
  lastShowTime = std::from_chars(stored.data(), stored.data() + stored.size(), parsed).ec == std::errc() ? parsed : 0;
  Merovint::Utils::WaitCallbackPtr store = _mobilePayments ? _mobilePayments->storeInitialized() : nullptr;
  if (store) co_await engine::WaitFor(*store);
  else co_await engine::NextFrame{};
  // Asked for only after the wait, because the packs carry store data that is there once the store
  // is up.
  std::vector<Payments::MagicBoxPackData> packs = _mobilePayments ? _mobilePayments->GetMagicBoxPacksData() : std::vector<Payments::MagicBoxPackData>{};
  // With no packs _isInitialized stays false, so a later request for a dialog logs the milder "not
  // initialized" warning instead of an error. The state is completed all the same, so that whoever
  // waits on it goes on.
  if (packs.empty()) {
    state->Complete();
    co_return;
  }
  // The presence of `leaguePass` alone decides the list; the pack's `type` plays no part. The
  // order within each kind is kept, which matters because the first magic box sets the sale time.
  for (auto& pack : packs) (pack.pack.leaguePass ? leaguepassPacks : magicboxPacks).push_back(std::move(pack));
  _isInitialized = true;
  // Only the first magic box decides availability and the time the boxes stay on sale.
  if (!magicboxPacks.empty() && magicboxPacks.front().pack.timeout > 0) {
    boxesAvailable = true;
    engine::Routines::Stop(_disableTimer);
    // Kept in engine seconds, like the timer, while the show times are server seconds; the two
    // must not be mixed. At engine time 100 a timeout of 7200 gives 7300.
    _boxesEndTime = engine::Time::time() + static_cast<double>(magicboxPacks.front().pack.timeout);
    _disableTimer = engine::Routines::Start(this, DisableTimer(magicboxPacks.front().pack.timeout));
    // Only this first type starts the room routine. p_nvc_m_e shares its treatment in canShowAuto,
    // but not here.
    if (IsMagicBoxType(magicboxPacks.front().pack.type, MagicBoxTypes::p_nvc_m)) {
      engine::Routines::Stop(_inRoomShow);
      _inRoomShow = engine::Routines::Start(this, AutoShowDialogInRoom());
    }
    initialized.Invoke();
  } else {
    Logg::LogError(magicboxPacks.empty() ? "Can't initialize magic boxes controller, packs.count == null"
                                         : "Can't initialize magic boxes controller, packs.count.timeout <= 0");
  }
  // Passes do not depend on the boxes: they go on sale even when the first box had no time left,
  // and have an event of their own.
  if (!leaguepassPacks.empty()) {
    leaguePassAvailable = true;
    leaguepassInitialized.Invoke();
  }
  // Reset turned both buttons off, and they come back only after the events above, so listeners of
  // those events still find them inactive.
  if (isBoxesAvailable()) magicboxButtonState.SetActive(true);
  if (isLeaguepassAvailable()) leaguepassButtonState.SetActive(true);
  animationCallback = std::make_shared<Merovint::Utils::WaitCallback>();
  animationCallback->Continue();
  state->Complete();
}

// With a delay of 7200 and a last show at 1000, the lobby may open the boxes from 8201, as the
// comparison is strict. The first two types skip the delay, but still need the boxes to be on
// sale.
bool MagicBoxesController::canShowAuto() const {
  if (!isBoxesAvailable()) return false;
  if (!magicboxPacks.empty()) {
    const std::string& type = magicboxPacks.front().pack.type;
    if (IsMagicBoxType(type, MagicBoxTypes::p_nvc_m) || IsMagicBoxType(type, MagicBoxTypes::p_nvc_m_e)) return true;
  }
  // Unsigned: a stored time later than now counts as long past.
  return Network::ServerTime::time() - lastShowTime > _autoShowingDelay;
}

bool MagicBoxesController::canShowAutoInRoom() const {
  if (!isBoxesAvailable() || !UI::UIManager::hasInstance() || CurrentScreenName() != "RoomScreen") return false;
  // Counted from the later show, so that a room does not repeat what the lobby has just shown.
  return Network::ServerTime::time() >= std::max(lastShowTime, lastInRoomShowTime) + _autoShowingInRoomDelay;
}

// Loops until the list is empty, the first box's timeout is too short, or Reset stops it. Each
// pass sleeps until a show is due, checks the screen and the delay again, and then shows or polls.
engine::Routine MagicBoxesController::AutoShowDialogInRoom() {
  for (;;) {
    if (magicboxPacks.empty() || magicboxPacks.front().pack.timeout < kInRoomLastHourSeconds) co_return;
    const uint64_t now = Network::ServerTime::time();
    const uint64_t due = std::max(lastShowTime, lastInRoomShowTime) + _autoShowingInRoomDelay;
    // The comparison comes before the subtraction because both values are unsigned: a due time
    // already past would otherwise wrap to an enormous wait.
    double wait = due > now ? static_cast<double>(due - now) : 0.0;
    // Awake no later than an hour before the boxes go.
    const double lastHour = _boxesEndTime - static_cast<double>(kInRoomLastHourSeconds) - engine::Time::time();
    // If a show is due in 5000 seconds and the boxes go in 6000, the wait is cut to 2400. The
    // delay has not passed at that point, so the check below fails and the routine polls every 30
    // seconds until it has.
    if (lastHour < wait) wait = std::max(0.0, lastHour);
    if (wait >= 1) co_await engine::WaitSeconds{wait};
    if (!canShowAutoInRoom()) {
      co_await engine::WaitSeconds{kInRoomPollSeconds};
      continue;
    }
    // Set before the request, so the next show is measured from this attempt even if the dialog
    // request is dropped. The false for needUpdateTime leaves lastShowTime alone: a show in a room
    // does not push back the lobby's.
    lastInRoomShowTime = Network::ServerTime::time();
    ShowMagicBoxesDialog("roomAutoshow", false, false);
    co_await engine::WaitSeconds{kInRoomPollSeconds};
  }
}

void MagicBoxesController::ShowMagicBoxesDialog(const std::string& fromPlace, bool needUpdateTime, bool isForce) {
  if (!isForce && CurrentScreenName() == "DatingRoutesScreen") return;
  if (!boxesAvailable) {
    if (!_isInitialized) Logg::LogWarning("[MagicBoxesController] Magic boxes was not initialized");
    else Logg::LogError("[MagicBoxesController] Magic boxes unavailable");
    return;
  }
  if (magicboxPacks.empty()) {
    Logg::LogError("[MagicBoxesController] Can't show magic boxes dialog, because didnt found packs");
    return;
  }
  // Recorded before the checks on the opener, so the list also holds requests that were then
  // dropped.
  dialogRequests.emplace_back(fromPlace, needUpdateTime);
  if (!UI::Openers::hasInstance()) return;
  // Placed for the next frame; a request while the dialog is shown or waiting is dropped.
  if (UI::Openers::IsDialogPresent(&UI::UiTypes::Of<UI::MagicBoxesDialogKey>())) return;
  UI::Openers::instance()->ShowDialogImmediately<UI::MagicBoxesDialogKey>(
      std::any(MagicBoxData(PackFilter::magicbox, magicboxPacks, fromPlace, needUpdateTime)), isForce, false);
  // The dialog cannot reach the controller: its request counts as the show.
  if (needUpdateTime) UpdateLastShowingTime();
}

bool MagicBoxesController::ShowLeaguePassDialog(const std::string& fromPlace) {
  if (!leaguePassAvailable) {
    if (!_isInitialized) Logg::LogWarning("[MagicBoxesController] League pass was not initialized");
    else Logg::LogError("[MagicBoxesController] league pass unavailable");
    return false;
  }
  if (leaguepassPacks.empty()) {
    Logg::LogError("[MagicBoxesController] League pass packs == null");
    return false;
  }
  // Without player stats there is no league to refuse on, and the current league counts as 0, so
  // every pass with a level above 0 is offered.
  const League* league = _playerStats ? &_playerStats->league() : nullptr;
  if (league && league->status() != LeagueStatus::active) {
    std::string text;
    if (league->status() == LeagueStatus::unavailableNewbie) {
      const uint64_t minimum = GameConfig::hasInstance() ? GameConfig::instance()->minVorlesForLeagues : 0;
      text = Vorl::Utils::TextUtils::ReplaceAll(LocalizationData::instance().GetString("league_not_enough_vorls_placeholder_text", "Not enough vorls. Required {value}"),
                           "{value}", std::to_string(minimum));
    } else {
      text = LocalizationData::instance().GetString("league_waiting_placeholder_text",
                                                    "Please wait. Rewards are being sent out and new groups are forming.");
    }
    if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::LeaguepassUnavailableDialogKey>(std::any(text));
    return false;
  }
  // A pass is of use only above the current league: in league 3, a pass of level 3 is left out and
  // one of level 4 is offered.
  const uint32_t current = league ? league->leagueId : 0;
  std::vector<Payments::MagicBoxPackData> usable;
  for (const auto& pack : leaguepassPacks)
    if (pack.pack.leaguePass && pack.pack.leaguePass->level > current) usable.push_back(pack);
  if (usable.empty()) {
    Logg::LogError("[MagicBoxesController] Can't show league pass dialog, because didnt found packs");
    return false;
  }
  leaguePassRequests.push_back(fromPlace);
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowDialogImmediately<UI::MagicBoxesDialogKey>(
        std::any(MagicBoxData(PackFilter::leaguepass, std::move(usable), fromPlace, false)), false, false);
  return true;
}

engine::Routine MagicBoxesController::DisableTimer(int64_t seconds) {
  co_await engine::WaitSeconds{static_cast<double>(seconds)};
  // The boxes may have been bought or withdrawn during the wait; the check keeps
  // magicboxesDisabled from being raised a second time.
  if (boxesAvailable) DisableMagicboxes();
}

// Sets the buttons from what is on sale now, not simply to active, since a kind may have run out
// while the failed purchase was under way.
void MagicBoxesController::RestoreButtons() {
  magicboxButtonState.SetActive(isBoxesAvailable());
  leaguepassButtonState.SetActive(isLeaguepassAvailable());
}

// Returns a copy, so a purchase keeps its pack's data even when the lists are cleared or reloaded
// before the store answers.
std::optional<Payments::MagicBoxPackData> MagicBoxesController::GetPackDataBySku(const std::string& sku) const {
  for (const auto* packs : {&magicboxPacks, &leaguepassPacks})
    for (const Payments::MagicBoxPackData& data : *packs)
      if (data.pack.sku == sku) return data;
  return std::nullopt;
}

void MagicBoxesController::PurchasePack(const std::string& sku, const std::string& fromPlc) {
  const std::optional<Payments::MagicBoxPackData> found = GetPackDataBySku(sku);
  if (!found) {
    Logg::LogError("Dont found magic box pack data in MagicBoxedDialog > PurchasePack");
    purchaseFailed.Invoke();
    return;
  }
  // The kind is the list that holds it: a pack in both counts as a magic box, as it is found first.
  const bool leaguePass = std::none_of(magicboxPacks.begin(), magicboxPacks.end(), [&](const auto& p) { return p.pack.sku == sku; });
  // What this purchase bought and where it was made are its own: a second purchase does not
  // change what the first one's answer credits or tells.
  const Payments::MagicBoxPackData& bought = *found;
  Statistic::Send("purchase_magic_pack_clicked", std::to_string(bought.pack.id), fromPlc);
  // Nothing of a pass is changed here: the league moves when the server has verified the
  // purchase, so a failed purchase leaves the league as it was.
  (leaguePass ? leaguepassButtonState : magicboxButtonState).SetActive(false);
  // The new gate is closed and belongs to this purchase alone. It is passed on as well as stored,
  // because a later purchase or a Reset replaces animationCallback.
  auto gate = std::make_shared<Merovint::Utils::WaitCallback>();
  animationCallback = gate;
  // Runs on the shared host and not on this component, so the purchase is followed to its answer
  // even if the controller is destroyed meanwhile; hence the static method and the weak reference.
  Merovint::Utils::CoroutinesHost::StartCoroutine(Purchase(weak<MagicBoxesController>(), _mobilePayments, bought, fromPlc, gate));
}

engine::Routine MagicBoxesController::Purchase(engine::Weak<MagicBoxesController> self, IStorePurchase* payments,
                                               Payments::MagicBoxPackData purchasingBox, std::string place,
                                               Merovint::Utils::WaitCallbackPtr gate) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  if (payments) co_await state->SafeContinue(payments->PurchasePack(state, purchasingBox.pack.sku, place));
  else state->OnFailed("no purchase facade");
  // Resolved only after the await: a pointer taken before it could point to a controller destroyed
  // during the purchase. Every later use depends on this check.
  MagicBoxesController* alive = self.get();
  if (!state->isSuccess()) {
    // Opened before the check on the controller, as no flight follows a failed purchase and a
    // reload may be waiting on this gate.
    gate->Continue();
    Statistic::Send("purchase_magic_pack_failed", state->error(), place);
    if (!alive) co_return;
    alive->RestoreButtons();
    alive->purchaseFailed.Invoke();
    co_return;
  }
  Statistic::Send("purchase_magic_pack_success", "", place);
  if (!alive) co_return;
  if (PlayerStats* player = alive->_playerStats) {
    // The verified pack's contents are mirrored on the player, never its coins.
    for (const auto& product : purchasingBox.pack.products)
      MirrorPurchasedProduct(*player, product.productId, static_cast<int64_t>(product.count));
    for (const auto& good : purchasingBox.pack.set) player->inventory().AddExpiredGood(good);
    if (purchasingBox.pack.leaguePass) {
      Statistic::Send("leaguepass_purchase_success", std::to_string(player->league().leagueId),
                      std::to_string(purchasingBox.pack.leaguePass->level));
      player->UpdateLeagueStatus();
    }
  }
  // On success the gate is left closed for the flight, and the button stays off: it is set again
  // by the next initialisation, or by a purchase that fails.
  alive->_afterFlight = engine::Routines::Start(alive, alive->DisableAfterFlight(purchasingBox.pack.sku, gate));
  alive->purchaseSuccess.Invoke(purchasingBox);
}

engine::Routine MagicBoxesController::DisableAfterFlight(std::string sku, Merovint::Utils::WaitCallbackPtr gate) {
  const std::function<bool()> flightOver = GateOpenOrTimedOut(gate, kFlightTimeoutSeconds);
  co_await engine::WaitUntil{flightOver};
  // After a time-out the gate is still closed; opening it here ends isAnimationWaiting for
  // everyone else who holds it.
  if (gate) gate->Continue();
  std::erase_if(magicboxPacks, [&](const auto& p) { return p.pack.sku == sku; });
  std::erase_if(leaguepassPacks, [&](const auto& p) { return p.pack.sku == sku; });
  // A kind is withdrawn only with its last pack: of two boxes, buying one leaves the other on
  // sale. The availability check avoids a second event when the timer or a push has already
  // withdrawn it.
  if (magicboxPacks.empty() && boxesAvailable) DisableMagicboxes();
  if (leaguepassPacks.empty() && leaguePassAvailable) DisableLeaguepass();
  // Raised whether or not packs remain, so that readers of the lists take up the removal.
  initialized.Invoke();
}

void MagicBoxesController::OnBoxPurchasedReceived(const MagicboxPurchased& data) {
  const auto named = [&](const std::vector<Payments::MagicBoxPackData>& packs) {
    return std::any_of(packs.begin(), packs.end(), [&](const auto& p) { return p.pack.id == data.id; });
  };
  // With no flight playing, the whole kind is withdrawn at once, though only its flag changes: the
  // list stays until the reload replaces it. During a flight DisableAfterFlight does this work, so
  // the pack does not vanish in mid-animation.
  if (!isAnimationWaiting()) {
    if (named(magicboxPacks)) DisableMagicboxes();
    else if (named(leaguepassPacks)) DisableLeaguepass();
  }
  // One reload per push, after the flight (or its time-out).
  engine::Routines::Stop(_reload);
  // Gets the gate as it is at the push: the running purchase's, or an open one, which lets the
  // reload go ahead directly. Stopping the earlier reload first makes several quick pushes end in
  // one request.
  _reload = engine::Routines::Start(this, ReloadAfterFlight(animationCallback));
}

engine::Routine MagicBoxesController::ReloadAfterFlight(Merovint::Utils::WaitCallbackPtr gate) {
  const std::function<bool()> flightOver = GateOpenOrTimedOut(gate, kFlightTimeoutSeconds);
  co_await engine::WaitUntil{flightOver};
  if (_playerStats) _playerStats->UpdateLeagueStatus();
  co_await ReinitializeMagicboxPacks();
}

engine::Routine MagicBoxesController::ReinitializeMagicboxPacks() {
  if (!_backendConnection) co_return;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<MagicBoxPacksAnswer>>>();
  co_await _backendConnection->SendServerRequestAsync<Network::GetMagicBoxPacks, MagicBoxPacksAnswer>(state, Network::GetMagicBoxPacks());
  // Leaves the configuration untouched on failure, so the packs are not replaced by an empty list.
  if (!state->isSuccess() || !state->result()) {
    Logg::LogError("[MagicBoxesController] Can't reinitialize magic boxes: " + state->error());
    co_return;
  }
  ReloadedMagicBoxPacks reloaded;
  std::string error;
  // An answer of [a,b] is read as {"packs":[a,b]}; an empty answer becomes {"packs":[]}, which is
  // a valid list of none and not an error.
  if (!Records::ReadJson("{\"packs\":" + (state->result()->json.empty() ? std::string("[]") : state->result()->json.text) + "}",
                         reloaded, error)) {
    Logg::LogError("[MagicBoxesController] Can't reinitialize magic boxes: " + error);
    co_return;
  }
  if (GameConfig::hasInstance() && GameConfig::instance()->magicBoxesConfig)
    GameConfig::instance()->magicBoxesConfig->ResetPacks(std::move(reloaded.packs), &packsReset);
}

}  // namespace Vorl
