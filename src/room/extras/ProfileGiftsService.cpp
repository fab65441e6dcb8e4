/*
 * Collects gift partners from server events and, on the way back from a partner's profile to the
 * room, asks for the VIP promotion check. OnGiftsReceived fills the list, CheckOpenProfileScreen
 * raises a flag when the shown profile is in it, and OnScreenChanged acts on that flag. It then
 * calls Clear, which also removes both listeners, so the check runs at most once per Initialize.
 */
#include "room/extras/ProfileGiftsService.h"

#include <algorithm>

#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/backend/BackendEventDispatch.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

using Network::BackendEventDispatch;
using Network::Events::GiftsReceived;

ProfileGiftsService::~ProfileGiftsService() { Clear(); }

void ProfileGiftsService::Initialize(bool isNeedShowVipPromoDialog) {
  // Removes the listeners of an earlier call first, so repeated calls do not register them twice.
  Clear();
  ++initializeCount;
  initialized = true;
  if (!isNeedShowVipPromoDialog) return;
  BackendEventDispatch::AddEventsListener<GiftsReceived>({this, &ProfileGiftsService::OnGiftsReceived});
  if (auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr) {
    _lastScreen = manager->currentScreen() ? manager->currentScreen()->name() : std::string();
    _screenToken = manager->onScreenChanged.Add([this](UI::UiTypePtr type) { OnScreenChanged(type); });
  }
  _listening = true;
}

void ProfileGiftsService::Clear() {
  _profiles.clear();
  // A flag left from the last period would fire the promotion with no gift partner in sight.
  _isNeedShowDialog = false;
  initialized = false;
  if (!_listening) return;
  _listening = false;
  BackendEventDispatch::RemoveListener<GiftsReceived>({this, &ProfileGiftsService::OnGiftsReceived});
  if (auto* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr)
    manager->onScreenChanged.RemoveRegistration(_screenToken);
  _screenToken = 0;
}

void ProfileGiftsService::Add(uint64_t userId) {
  if (userId != 0 && std::find(_profiles.begin(), _profiles.end(), userId) == _profiles.end()) _profiles.push_back(userId);
}

void ProfileGiftsService::OnGiftsReceived(const GiftsReceived& event) {
  PlayerStats* stats = PlayerStats::Current();
  const uint64_t me = stats ? stats->profile().userId : 0;
  if (me == 0) return;
  // If the player's id is 3, a gift from 3 to 3, 5 and 9 adds 5 and 9; a gift from 7 to 3 and 5
  // adds 7 alone.
  if (event.senderId == me) {
    for (const auto& receiver : event.receivers)
      if (receiver.receiverId != me) Add(receiver.receiverId);
    return;
  }
  for (const auto& receiver : event.receivers)
    if (receiver.receiverId == me) {
      Add(event.senderId);
      return;
    }
}

void ProfileGiftsService::CheckOpenProfileScreen(const ProfileReadOnly* profile) {
  if (!profile) return;
  PlayerStats* stats = PlayerStats::Current();
  // While the player's own id is unknown the gender test is skipped and the list alone decides.
  if (stats && stats->profile().userId != 0 && stats->profile().gender == profile->gender()) return;
  if (std::find(_profiles.begin(), _profiles.end(), profile->userId()) != _profiles.end()) _isNeedShowDialog = true;
}

void ProfileGiftsService::OnScreenChanged(UI::UiTypePtr screenType) {
  const std::string previous = _lastScreen;
  _lastScreen = screenType ? screenType->name() : std::string();
  // The step must be direct: ProfileScreen followed by RoomScreen runs the check, but with another
  // screen in between, previous holds that screen's name and nothing runs.
  if (_lastScreen != "RoomScreen" || !_isNeedShowDialog || previous != "ProfileScreen") return;
  ++promotionChecks;
  if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->CheckVipPromoDialog("ProfileGiftsService");
  Clear();
}

}  // namespace Vorl
