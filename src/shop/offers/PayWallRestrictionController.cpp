/*
 * Counts down to paywall restrictions and asks the server to start them. Initialize loads the
 * seconds from the config and starts up to two independent routines: a repeating room cycle and a
 * single message countdown. Both end in SendRestrictionStart, whose answer sets
 * isRoomRestrictionActive and may open the message popup. The popup methods only read this shared
 * state. Clear stops both routines and replaces the _life token, so that late answers are dropped.
 */
#include "shop/offers/PayWallRestrictionController.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "data/config/PopupsConfigRecords.h"
#include "net/backend/BackendConnection.h"
#include "shop/payments/MobilePayments.h"
#include "ui/framework/Openers.h"

namespace Vorl {

namespace {

using PayWallRestrictionControllerHost = Merovint::Utils::CoroutinesHost;

// Null both when restrictions are switched off and when there is no config, so callers need one
// test.
std::shared_ptr<Config::RestrictionConfig> PayWallRecord() {
  if (!GameConfig::hasInstance() || !GameConfig::instance()->restrictionEnabled()) return nullptr;
  return GameConfig::instance()->restrictionConfig();
}

float RestrictionPeriod() {
  if (!GameConfig::hasInstance()) return 0;
  auto popups = GameConfig::instance()->popupsConfig();
  return popups && popups->roomRestrictionPopupConfig ? static_cast<float>(popups->roomRestrictionPopupConfig->restrictionPeriod) : 0;
}

}  // namespace

PayWallRestrictionController::~PayWallRestrictionController() { Clear(); }

// Clear comes first because this may run again; otherwise a second room cycle would count the same
// fields down twice as fast.
void PayWallRestrictionController::Initialize() {
  Clear();
  ++initializeCount;
  initialized = true;
  auto record = PayWallRecord();
  if (!record) return;
  secondsLeftToHideRestriction = record->room ? static_cast<float>(record->room->secondLeftToHideRestriction) : 0;
  secondsLeftToShowPopup = record->room ? static_cast<float>(record->room->secondsLeftToShowPopup) : 0;
  secondsToShowMessageRestriction = record->message ? static_cast<float>(record->message->secondsLeftToShowPopup) : 0;
  if (record->room && record->room->isEnabled) {
    const bool running = secondsLeftToHideRestriction > 0;
    // Time already left means a restriction is in force before any server answer. With none left,
    // the flag keeps its earlier value.
    if (running) isRoomRestrictionActive = true;
    StartRoomCycle(running);
  }
  if (record->message && record->message->isEnabled) _messageRoutine = PayWallRestrictionControllerHost::StartCoroutine(MessageCountdown());
}

// The flag, the last answer and the remaining seconds survive; Reset also wipes those.
void PayWallRestrictionController::Clear() {
  initialized = false;
  PayWallRestrictionControllerHost::StopCoroutine(_roomRoutine);
  PayWallRestrictionControllerHost::StopCoroutine(_messageRoutine);
  _roomRoutine = {};
  _messageRoutine = {};
  // An answer to a start sent by the countdowns being stopped belongs to them.
  _life = std::make_shared<char>();
}

void PayWallRestrictionController::Reset() {
  Clear();
  isRoomRestrictionActive = false;
  response.reset();
  secondsLeftToShowPopup = secondsLeftToHideRestriction = secondsToShowMessageRestriction = 0;
}

size_t PayWallRestrictionController::runningCountdowns() const {
  return (_roomRoutine.IsRunning() ? 1u : 0u) + (_messageRoutine.IsRunning() ? 1u : 0u);
}

void PayWallRestrictionController::StartRoomCycle(bool restrictionFirst) {
  // Stopped before the handle is overwritten, or the old cycle would run on with nothing left to
  // stop it.
  PayWallRestrictionControllerHost::StopCoroutine(_roomRoutine);
  _roomRoutine = PayWallRestrictionControllerHost::StartCoroutine(RoomCycle(restrictionFirst));
}

// The room cycle in one routine, so one handle names it: restriction, wait, start request, the
// restriction again. A cycle whose restriction period and wait are both 0 still takes a second, so
// the server is never asked once a frame.
engine::Routine PayWallRestrictionController::RoomCycle(bool restrictionFirst) {
  // Starts as true, so a first pass that skips the restriction and has no wait sends its request
  // at once.
  bool waited = true;
  for (;;) {
    if (restrictionFirst) {
      // Seconds already set by Initialize or by the previous pass are used up first; the period
      // fills in only when none are left.
      if (secondsLeftToHideRestriction <= 0) secondsLeftToHideRestriction = RestrictionPeriod();
      waited = false;
      while (secondsLeftToHideRestriction > 0) {
        co_await engine::WaitSeconds(1);
        secondsLeftToHideRestriction -= 1;
        waited = true;
      }
      secondsLeftToHideRestriction = 0;
      co_await engine::NextFrame{};
      // Read again after the restriction, since the config may have changed meanwhile; a missing
      // record gives no wait.
      auto record = PayWallRecord();
      secondsLeftToShowPopup = record && record->room ? static_cast<float>(record->room->secondsLeftToShowPopup) : 0;
    }
    restrictionFirst = true;
    // Period 0 and wait 0: nothing was awaited above, so the wait becomes 1 and the request goes
    // out a second later.
    if (!waited && secondsLeftToShowPopup <= 0) secondsLeftToShowPopup = 1;
    while (secondsLeftToShowPopup > 0) {
      co_await engine::WaitSeconds(1);
      secondsLeftToShowPopup -= 1;
    }
    secondsLeftToShowPopup = 0;
    SendRestrictionStart();
    // The next restriction starts counting without waiting for the answer, which affects the flag
    // and not the timing.
    secondsLeftToHideRestriction = RestrictionPeriod();
  }
}

engine::Routine PayWallRestrictionController::MessageCountdown() {
  while (secondsToShowMessageRestriction > 0) {
    co_await engine::WaitSeconds(1);
    secondsToShowMessageRestriction -= 1;
  }
  secondsToShowMessageRestriction = 0;
  // Tests the pointer at each check, so payments may also be set after the countdown has begun.
  auto storeReady = [this] { return mobilePayments && mobilePayments->isInitialized(); };
  co_await engine::WaitUntil(storeReady);
  SendRestrictionStart();
}

void PayWallRestrictionController::SendRestrictionStart() {
  if (!backendConnection) return;
  std::weak_ptr<char> life = _life;
  // A failed start changes nothing: the flag and the last answer stay, the countdowns go on.
  backendConnection->SendServerRequestAsync<Network::RestrictionStartRequest, Network::RestrictionStartResponse>(
      Network::RestrictionStartRequest{},
      [this, life](std::shared_ptr<Network::RestrictionStartResponse> answer) {
        // The token is checked before any member is touched, because `this` may already be
        // destroyed when the answer arrives.
        if (life.expired() || !answer) return;
        OnRestrictionGet(*answer);
      },
      nullptr);
}

void PayWallRestrictionController::OnRestrictionGet(const Network::RestrictionStartResponse& answer) {
  // Stored before the popup is tried, since the popup reads both the answer and the flag.
  response = answer;
  isRoomRestrictionActive = answer.result;
  if (answer.result && answer.photos && !answer.photos->empty()) TryToShowMessageRestrictionPopup();
}

bool PayWallRestrictionController::TryToShowRoomRestrictionPopup() {
  if (!PayWallRecord() || secondsLeftToHideRestriction <= 0 || !isRoomRestrictionActive) return false;
  if (!UI::Openers::hasInstance()) return false;
  UI::Openers::instance()->ShowDialogImmediately<UI::PayWallRoomRestrictionDialogKey>(secondsLeftToHideRestriction);
  return true;
}

bool PayWallRestrictionController::TryToShowMessageRestrictionPopup() {
  // A room request answered while the message countdown still runs, say with 240 seconds left,
  // opens nothing here.
  if (!PayWallRecord() || secondsToShowMessageRestriction > 0 || !isRoomRestrictionActive || !response || !response->photos)
    return false;
  if (!UI::Openers::hasInstance()) return false;
  UI::Openers::instance()->ShowDialogImmediately<UI::PayWallMessageRestrictionDialogKey>(*response);
  return true;
}

// The room cycle goes on, and the next server answer sets the flag again.
void PayWallRestrictionController::BuyRestriction() { isRoomRestrictionActive = false; }

}  // namespace Vorl
