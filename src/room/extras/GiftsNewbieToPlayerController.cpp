/*
 * Plays the paid-gift animation on one random seat at a time and sends random configured gifts.
 * Initialize takes the seats and the module configuration, which the other methods check before
 * they answer, and starts an endless routine that Reset stops. Sending goes through the gifts
 * controller, and a shortfall of money leads to a dialog.
 */
#include "room/extras/GiftsNewbieToPlayerController.h"

#include <limits>

#include "data/config/GameConfig.h"
#include "net/records/GiftCatalogueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "room/extras/GiftsController.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "ui/framework/Openers.h"

namespace Vorl {

namespace {
constexpr int32_t kNewbieBuyGiftReason = 4;
bool ModuleOn() { return GameConfig::ModuleEnabled<Config::GiftsNewbieToPlayerConfig>(); }
}  // namespace

void GiftsNewbieToPlayerController::Initialize(std::vector<Room::PlayerSlot*> playerSlots) {
  if (!ModuleOn()) return;
  _config = GameConfig::ModuleConfig<Config::GiftsNewbieToPlayerConfig>();
  if (!_config) return;
  _playerSlots.clear();
  for (Room::PlayerSlot* slot : playerSlots)
    if (slot) _playerSlots.push_back(slot->weak<Room::PlayerSlot>());
  // Initialize may run again while a loop is live; without this stop two loops would blink seats
  // side by side.
  if (_paidGiftsCoroutine.IsRunning()) StopRoutine(_paidGiftsCoroutine);
  _paidGiftsCoroutine = StartRoutine(BlinkLoop());
}

void GiftsNewbieToPlayerController::Reset() {
  _playerSlots.clear();
  if (_paidGiftsCoroutine.IsRunning()) StopRoutine(_paidGiftsCoroutine);
}

bool GiftsNewbieToPlayerController::IsGiftsActive() const {
  if (!ModuleOn() || !_config) return false;
  if (_roomState && _roomState->isTutorial) return false;
  PlayerStats* stats = PlayerStats::Current();
  const uint64_t vorles = stats ? stats->profile().vorlesCount : 0;
  // With vorlLimit 100, a count of 99 passes and 100 does not; missing stats count as 0. Testing
  // the limit above zero first keeps a negative one from turning huge in the unsigned cast.
  return _config->vorlLimit > 0 && vorles < static_cast<uint64_t>(_config->vorlLimit);
}

GiftsNewbieToPlayerExp GiftsNewbieToPlayerController::GetExpType() const {
  if (!ModuleOn() || !_config) return GiftsNewbieToPlayerExp::disabled;
  switch (_config->expGroup) {
    case 1: return GiftsNewbieToPlayerExp::openShop;
    case 2: return GiftsNewbieToPlayerExp::immediateGift;
    default: return GiftsNewbieToPlayerExp::disabled;
  }
}

uint32_t GiftsNewbieToPlayerController::GetPaidGiftId() {
  if (!ModuleOn() || !_config || _config->gifts.empty()) return 0;
  // Both ends are included, so three gifts give indexes 0 to 2. The empty list has to return
  // earlier, as size() - 1 would wrap round.
  std::uniform_int_distribution<size_t> pick(0, _config->gifts.size() - 1);
  return _config->gifts[pick(_random)];
}

void GiftsNewbieToPlayerController::SendRandomGift(const ProfileReadOnly* profile) {
  if (!profile || !_giftsController) return;
  // The receiver as the room knows it, so that the local change shows on the seat.
  std::shared_ptr<Profile> receiver;
  if (_roomState)
    for (const auto& player : _roomState->players)
      if (player && player->profile && player->profile->userId == profile->userId()) receiver = player->profile;
  if (!receiver) receiver = std::make_shared<Profile>(*profile);
  uint64_t required = 0;
  if (_giftsController->TrySendGift({receiver}, GetPaidGiftId(), 1, false, required, nullptr, nullptr, nullptr, false, false, false))
    return;
  PlayerStats* stats = PlayerStats::Current();
  const uint64_t held = stats ? stats->money().value() : 0;
  // A gift the configuration lacks is refused with nothing to top up.
  if (required <= held) return;
  // Here required exceeds held, so the unsigned difference cannot wrap: 500 needed with 120 held
  // asks for 380. The cap keeps the cast within int64_t.
  if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowNotEnoughMoneyDialog(kNewbieBuyGiftReason,
                                 static_cast<int64_t>(std::min<uint64_t>(required - held, std::numeric_limits<int64_t>::max())));
}

engine::Routine GiftsNewbieToPlayerController::BlinkLoop() {
  const double delay = _config && _config->blinkDelay > 0 ? _config->blinkDelay : 1;
  while (true) {
    co_await engine::WaitSeconds(delay);
    std::vector<Room::PlayerSlot*> shown;
    // Seats are looked at afresh for each blink, since one may have been destroyed or lost its
    // marker during the wait.
    for (const auto& weak : _playerSlots)
      if (Room::PlayerSlot* slot = weak.get(); slot && slot->paidGiftEnable()) shown.push_back(slot);
    if (shown.empty()) continue;
    std::uniform_int_distribution<size_t> pick(0, shown.size() - 1);
    shown[pick(_random)]->PlayPaidGiftAnimation();
  }
}

}  // namespace Vorl
