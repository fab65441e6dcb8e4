// The change-room menu on the table: opened from the room's menu control, its choices go to the
// model, and its countdown follows the room's exit lock.
#include "core/utils/log/Logg.h"
#include "room/screen/RoomCollaborators.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/VoiceRoomRecords.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/FriendListDialogData.h"
#include "engine/ui/Prefab.h"
#include "room/game/RoomChangeWithPhotoService.h"
#include "room/game/RoomState.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "analytics/Statistic.h"
#include "net/records/RoomMusicRecords.h"
#include "dialogs/games/LeaveRoomConfirmationDialog.h"
#include "games/room_games/ToDController.h"
#include "room/chat/RoomChatView.h"
#include "room/screen/CentralZone.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

namespace {
// How long a change waits for the next table before the table is the player's again.
}  // namespace

// Picks the form of the menu from the room settings and moves the event listeners along when the
// form changes. It may be called again at any time: with the same form the listeners stay as they
// are. The closing call to HardExitPopup attaches the exit popup to the form now in use.
void RoomScreenView::InitDropdown() {
  if (!_dropDownView) return;
  // The form laid out for photos of matched players when the room settings have the change with
  // photos on, else the standard one.
  const auto settings = GameConfig::ModuleConfig<Config::RoomSettingsConfig>();
  const bool isDatingApp = settings && settings->roomChange && settings->roomChange->withPhoto && settings->roomChange->withPhoto->isEnabled;
  // The events follow the menu in use.
  const bool subscribed = !_dropdownTokens.empty();
  // Listeners must come off while _roomDropdown still points at the old form; after the switch
  // below, the tokens would be offered to another menu's events.
  if (subscribed && _dropDownView->isDatingApp() != isDatingApp) UnsubscribeDropdownEvents();
  _dropDownView->Initialize(isDatingApp);
  _roomDropdown = _dropDownView->GetActiveDropDown();
  // Empty tokens after an earlier subscription mean the form was switched, so the new form gets
  // the listeners. A view that had not subscribed stays unsubscribed.
  if (subscribed && _dropdownTokens.empty()) SubscribeDropdownEvents();
  HardExitPopup();
}

bool RoomScreenView::isDatingAppMenu() const { return _dropDownView && _dropDownView->isDatingApp(); }

void RoomScreenView::SubscribeDropdownEvents() {
  // Tokens already present mean the listeners are attached, so a second call changes nothing.
  if (!_roomDropdown || !_dropdownTokens.empty()) return;
  ChangeRoomDropdown& menu = *_roomDropdown;
  // The order is a contract with UnsubscribeDropdownEvents, which finds each token by its
  // position. A new event needs a matching entry there and a change to the count tested there.
  _dropdownTokens = {
      menu.onRandomRoomPressed.AddListener([this](bool isVoice) { OnChangeRoomRandomPressed(isVoice); }),
      menu.onPlayTodPressed.AddListener([this] { OnChangeRoomTodPressed(); }),
      menu.onInternationalRoomPressed.AddListener([this] { OnInternationalRoomPressed(); }),
      menu.onExitRoomPressed.AddListener([this] { OnExitRoomPressed(); }),
      menu.onSearchSpeakersRoomPressed.AddListener([this] { OnSearchSpeakersRoomPressed(); }),
      menu.onJoinToFriendPressed.AddListener([this] { OnJoinToFriendPressed(); }),
      menu.onLeaveJoiningQueuePressed.AddListener([this] { OnLeaveJoiningQueuePressed(); }),
      menu.onGetPremiumPressed.AddListener([this] { OnGetPremiumPressed(); }),
      menu.onOnboardingPartnerPressed.AddListener([this](const ShortProfile& partner) { OnOnboardingPartnerInDropdownPressed(&partner); }),
      menu.onMatchedUsersRefreshPressed.AddListener([this](const std::function<void()>& answered) { OnMatchedUsersRefreshPressed(answered); }),
  };
}

void RoomScreenView::UnsubscribeDropdownEvents() {
  // With no menu there is nothing to remove listeners from. Forgetting the tokens lets a later
  // SubscribeDropdownEvents go through.
  if (!_roomDropdown) {
    _dropdownTokens.clear();
    return;
  }
  ChangeRoomDropdown& menu = *_roomDropdown;
  // Guards the fixed indexes 0 to 9 used below.
  if (_dropdownTokens.size() == 10) {
    menu.onRandomRoomPressed.RemoveListener(_dropdownTokens[0]);
    menu.onPlayTodPressed.RemoveListener(_dropdownTokens[1]);
    menu.onInternationalRoomPressed.RemoveListener(_dropdownTokens[2]);
    menu.onExitRoomPressed.RemoveListener(_dropdownTokens[3]);
    menu.onSearchSpeakersRoomPressed.RemoveListener(_dropdownTokens[4]);
    menu.onJoinToFriendPressed.RemoveListener(_dropdownTokens[5]);
    menu.onLeaveJoiningQueuePressed.RemoveListener(_dropdownTokens[6]);
    menu.onGetPremiumPressed.RemoveListener(_dropdownTokens[7]);
    menu.onOnboardingPartnerPressed.RemoveListener(_dropdownTokens[8]);
    menu.onMatchedUsersRefreshPressed.RemoveListener(_dropdownTokens[9]);
  }
  _dropdownTokens.clear();
}

// A missing truth-or-dare controller counts as no lock, so leaving is then not held up.
bool RoomScreenView::IsExitLockedByCompetition() const {
  const RoomCollaborators* g = app();
  return g && g->toDController && g->toDController->toDCompetitionService.isLockToExitRoom;
}

// Runs the action at once when no competition holds the player or there is no UI to ask with;
// otherwise it waits for the dialog's confirmation. Callers can't assume the action has run when
// this returns.
void RoomScreenView::ConfirmLeaveThen(std::function<void()> action) {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!IsExitLockedByCompetition() || !ui) {
    action();
    return;
  }
  // The confirmation outlives neither the view nor a later show: its action checks both.
  auto self = weak<RoomScreenView>();
  ui->ShowDialogImmediately<FeatureDialogs::LeaveRoomConfirmationDialog>(
      FeatureDialogs::LeaveRoomConfirmationDialog::ShowParameters{[self, action = std::move(action)] {
        // The actions passed in capture the raw view pointer, so they may run only once the weak
        // handle has shown that the view is alive.
        if (RoomScreenView* view = self.get(); view && view->isVisible()) action();
      }},
      false, false);
}

void RoomScreenView::OnChangeRoomRandomPressed(bool isVoice) {
  Statistic::Send("room_random_click");
  ConfirmLeaveThen([this, isVoice] {
    // The room is read when the action runs, not at the press, since a confirmation may come
    // between the two. Without a room, a bottle room is asked for.
    RoomState* r = room();
    OnChangeRoomPressed(false, isVoice, r ? r->roomPlayType() : RoomPlayTypeEnum::bottleRoom);
  });
}

void RoomScreenView::OnChangeRoomTodPressed() {
  Statistic::Send("room_play_tod_click");
  OnChangeRoomPressed(false, false, RoomPlayTypeEnum::todRoom);
}

void RoomScreenView::OnInternationalRoomPressed() { OnChangeRoomPressed(true, false, RoomPlayTypeEnum::bottleRoom); }

void RoomScreenView::OnExitRoomPressed() {
  ConfirmLeaveThen([this] {
    RoomScreen* model = _viewModel();
    if (!model) return;
    // Set before ExitRoom, so code that runs during the exit already finds it.
    _exitToMeta = true;
    model->ExitRoom();
  });
}

void RoomScreenView::OnSearchSpeakersRoomPressed() {
  if (RoomScreen* model = _viewModel()) model->SearchSpeakersRoom();
}

void RoomScreenView::OnJoinToFriendPressed() {
  if (RoomScreen* model = _viewModel()) model->JoinToFriend();
}

void RoomScreenView::OnLeaveJoiningQueuePressed() {
  // Frees the menu for a new change. A timeout still waiting from SetRoomChangingAnimation finds
  // the flag down and does nothing.
  _roomChanging = false;
  if (RoomScreen* model = _viewModel()) model->LeaveJoinFriendQueue();
}

void RoomScreenView::OnGetPremiumPressed() {
  if (RoomScreen* model = _viewModel()) model->ShowVipFeatureDialog();
}

// The click is counted even for a null partner, with an empty id; the model is told only of a real
// one.
void RoomScreenView::OnOnboardingPartnerInDropdownPressed(const ShortProfile* partner) {
  Statistic::Send("dating_routes_onboarding_button_click", "partner_choosing", "from_room_menu",
                  partner ? std::to_string(partner->userId) : std::string());
  if (RoomScreen* model = _viewModel(); model && partner) model->OnOnboardingPartnerSelected(*partner, "room_menu");
}

void RoomScreenView::OnMatchedUsersRefreshPressed(std::function<void()> answered) {
  RoomScreen* model = _viewModel();
  if (!model) return;
  auto self = weak<RoomScreenView>();
  model->OnMatchedUserRefreshPressed([self, answered](const std::vector<Network::MatchedProfileData>& players) {
    // The answer may come after the view has gone or lost its menu, so both are checked; answered
    // runs in either case.
    if (RoomScreenView* view = self.get(); view && view->_roomDropdown) view->_roomDropdown->OnMatchedPlayersRefreshed(players);
    answered();
  });
}

void RoomScreenView::OnChangeRoomPressed(bool international, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  RoomScreen* model = _viewModel();
  // One change at a time: the press waits for the next table's entry.
  if (!model || _roomChanging) return;
  // When this returns true nothing has been marked or cleared yet, so the table stays as it was
  // and the next press is accepted.
  if (model->TryLockChangeRoom()) return;
  // Marked before the model is asked, so another press arriving during that call is turned away.
  SetRoomChangingAnimation(true);
  ClearRoomToChange();
  model->ChangeRoom(international, isVoice, roomPlayType);
  if (Chat::RoomChatView* chat = chatView()) chat->HideReplyPanel();
}

// Raises or lowers the changing state and starts a timeout when it is raised. Each call takes a
// new attempt number, which disarms earlier timeouts: one started as attempt 4 does nothing once a
// later call has brought the count to 5.
void RoomScreenView::SetRoomChangingAnimation(bool changing) {
  _roomChanging = changing;
  const uint64_t attempt = ++_roomChangeAttempt;
  if (!changing) return;
  // A change that brings no table ends after a while: the player is at this table still, and
  // the control takes presses again.
  RoomState* r = room();
  // The lambda takes its values as parameters and captures nothing. Parameters are copied into the
  // coroutine's frame, while captures would live in the temporary lambda object and dangle after
  // the first wait.
  StartRoutine([](RoomScreenView* self, int fromRoomId, uint64_t attempt) -> engine::Routine {
    co_await engine::WaitSeconds(kRoomChangeWaitSeconds);
    RoomState* now = self->room();
    // The wait is pointless if the change has ended, a newer one has begun, the room is gone or
    // another table has come. With fromRoomId 12 and a current room 15, the player has moved and
    // nothing is undone.
    if (!self->_roomChanging || attempt != self->_roomChangeAttempt || !now || now->roomId != fromRoomId) co_return;
    Logg::LogWarning("[RoomScreenView] No table came " + std::to_string(static_cast<int>(kRoomChangeWaitSeconds)) +
                     " s after the room change; the player stays at room " + std::to_string(fromRoomId));
    self->_roomChanging = false;
    // The table the player still sits at shows its round again.
    if (self->_centralZone && !now->isTutorial && now->roomPlayType() == RoomPlayTypeEnum::bottleRoom)
      self->_centralZone->ShowCurrentState();
  }(this, r ? r->roomId : 0, attempt));
}

void RoomScreenView::ClearRoomToChange() {
  MovePlayersToPlaces();
  HideCenterRoom();
  if (_centralZone && _centralZone->waitingIcon()) _centralZone->waitingIcon()->SetVisible(true);
}

// The popup found by name is stored on the active form, so after InitDropdown switches forms, the
// next call looks it up for the new one if it has none. Null when there is no active menu.
HardExitDropdown* RoomScreenView::HardExitPopup() {
  if (!_roomDropdown) return nullptr;
  // The popup's component is made with its object: taken at the first use.
  if (!_roomDropdown->hardExitDrop())
    _roomDropdown->SetHardExitDrop(engine::TemplateParts(sceneObject()).Find<HardExitDropdown>("_hardExitDrop"));
  return _roomDropdown->hardExitDrop();
}

void RoomScreenView::ShowChangeRoomMenu() { ShowExitDropdown(nullptr, nullptr, nullptr); }

// Gathers what the menu shows at the moment of opening. A missing source doesn't stop it: the
// value falls back to false, None, bottleRoom or an empty promo.
void RoomScreenView::ShowExitDropdown(const FriendListDialogData* data, const MatchedPlayersData* matchedUsers,
                                      const std::vector<ShortProfile>* onboardingPartners) {
  if (!_roomDropdown) return;
  RoomState* r = room();
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Needs both the switch and the config; one without the other leaves the speakers choice off.
  const bool speakers = config && config->speakersRoomEnabled() && config->speakersRoomConfig();
  VoiceCommunicationInterfaceType voiceType = VoiceCommunicationInterfaceType::None;
  if (auto voice = GameConfig::ModuleConfig<Config::VoiceCommunicationConfig>(); voice && voice->isVoiceInterfaceEnable)
    voiceType = static_cast<VoiceCommunicationInterfaceType>(voice->voiceInterfaceType);
  PremiumPromoDropdownData promo;
  const RoomCollaborators* g = app();
  if (g && g->changeWithPhotoService && g->changeWithPhotoService->isEnabled()) {
    auto& photoModel = g->changeWithPhotoService->GetModel();
    const bool superVip = g->playerStats && g->playerStats->isSuperVip();
    // The promo is wanted when no attempts are available and the player is not super VIP. Without
    // player stats the player counts as not super VIP.
    promo.isNeedShowPromo = !photoModel.attemptsAvailable() && !superVip;
    promo.timeLeftTillNextAttempt = photoModel.timeTillNextAttempt;
  }
  _roomDropdown->Show(config && config->foreignRoomEnabled(), speakers, data, matchedUsers, voiceType,
                      r ? r->roomPlayType() : RoomPlayTypeEnum::bottleRoom, promo, onboardingPartners);
  // Comes after Show, because it does nothing unless the menu reports itself open.
  TakeBackKeyForDropdown();
}

// The back key closes the open menu; the menu closed any other way gives the key back.
void RoomScreenView::TakeBackKeyForDropdown() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!ui || !_roomDropdown || !_roomDropdown->isOpen()) return;
  ChangeRoomDropdown* menu = _roomDropdown;
  // Each form of the menu is the view's own part and goes with it.
  if (_dropdownClosedListened != menu) {
    // Remembering the form keeps a reopening of the same menu from adding a second listener.
    _dropdownClosedListened = menu;
    menu->onClosed.AddListener([this] {
      // When the back key itself closed the menu, the flag is already down and the handler is left
      // alone.
      if (!_dropdownHoldsBackKey) return;
      _dropdownHoldsBackKey = false;
      if (UI::Openers* facade = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) facade->SetBackButtonHandler(nullptr);
    });
  }
  _dropdownHoldsBackKey = true;
  auto self = weak<RoomScreenView>();
  // The handler is kept outside the view and may outlast it, so it holds a weak handle.
  ui->SetBackButtonHandler([self] {
    RoomScreenView* view = self.get();
    if (!view) return;
    // Lowered before hiding, so an onClosed raised by Hide does not replace this handler while it
    // is still running.
    view->_dropdownHoldsBackKey = false;
    view->HideDropdown();
  });
}

void RoomScreenView::HideDropdown() {
  if (_roomDropdown) _roomDropdown->Hide();
}

}  // namespace Vorl::Room
