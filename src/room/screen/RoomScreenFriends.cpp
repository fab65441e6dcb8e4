// The ways out of the room through other players: joining a friend's table and its queue, the
// recent partners of the change-room menu, the matched players of a change with photos, and the
// voice rooms. Which menu the change-room control opens is decided here too.
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "core/reactive/FunctionalTask.h"
#include "data/config/GameConfig.h"
#include "net/records/ProfileConfigRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "dialogs/social/JoinFriendDialog.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "room/game/BottleWithFriendController.h"
#include "room/game/IRoomController.h"
#include "room/game/RoomChangeWithPhotoService.h"
#include "room/game/RoomState.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/RoomScreen.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/dating/DatingRoutesOnboardingModel.h"
#include "games/dating/DatingRoutesController.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "room/screen/RoomScreenView.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl::Room {

namespace {

// Only the temporary pointer made here holds the task, and the caller gets no handle to await or
// cancel it. The routine must own what it uses, as it may run on after the calling method has
// returned.
void AsTask(std::function<engine::Routine(UI::ProgressStatePtr)> routine) {
  std::make_shared<Merovint::Utils::FunctionalTask>(std::move(routine))->Start();
}

engine::Routine OpenLobby(UI::ProgressStatePtr state) { return UI::Openers::OpenLobbyScreen(state, false); }

}  // namespace

// ---- Joining a friend

void RoomScreen::JoinToFriend() {
  Statistic::Send("join_friend_pressed");
  AsTask([this, keep = shared_from_this()](UI::ProgressStatePtr state) { return GetContactsOnline(state); });
}

// Fetches the friends online for the current play type, then opens the dialog whose presses lead
// to OnJoinFriendUserPressed. The screen can go away during the wait, so the weak copy of _life is
// tested after the co_await, before a member is touched.
engine::Routine RoomScreen::GetContactsOnline(UI::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  PlayerStats* stats = playerStats();
  if (!stats) {
    state->Complete();
    co_return;
  }
  RoomState* room = roomState();
  const auto playType = static_cast<int32_t>(room ? room->roomPlayType() : RoomPlayTypeEnum::bottleRoom);
  // A failed fetch opens nothing; the task itself ends well either way.
  auto fetch = state->SeparateSubProgress(1);
  co_await stats->contacts().GetOnlineContacts(fetch, false, playType);
  if (life.expired()) co_return;
  if (!fetch->isFailed()) {
    FriendListDialogData data;
    // A press may come after the screen is gone, so the handler tests its own copy of life before
    // it uses this.
    data.onUserPressed = [this, life](const ShortProfile& friendProfile) {
      if (!life.expired()) OnJoinFriendUserPressed(friendProfile);
    };
    data.friendListType = FriendListType::JoinToFriend;
    data.players = stats->contacts().profilesOnline;
    if (const RoomCollaborators* g = app(); g && g->uiManager) g->uiManager->ShowDialogOnce<FeatureDialogs::JoinFriendDialog>(std::any(data));
  }
  state->Complete();
}

// Both join paths end here. With a controller the join is its work; without one the lobby opens
// instead. The callers pass a sub-progress and read isFailed() from it afterwards, so both
// branches must report to the given state.
engine::Routine RoomScreen::JoinFriend(UI::ProgressStatePtr state, uint64_t friendId) {
  if (IRoomController* controller = _currentRoomController) co_await controller->JoinFriend(state, friendId);
  else co_await OpenLobby(state);
}

void RoomScreen::HideJoinFriendDialog() {
  if (const RoomCollaborators* g = app(); g && g->uiManager) g->uiManager->HideDialog<FeatureDialogs::JoinFriendDialog>();
}

void RoomScreen::OnJoinFriendUserPressed(const ShortProfile& friendProfile) {
  Statistic::Send("join_friend_select_user");
  HideJoinFriendDialog();
  // The task outlives this call, so it gets its own copy of the profile. The pointer also marks
  // this very press: choosing the same friend twice makes two different pointers.
  const auto chosen = std::make_shared<ShortProfile>(friendProfile);
  AsTask([this, keep = shared_from_this(), chosen](UI::ProgressStatePtr state) -> engine::Routine {
    // The inner lambda is the coroutine and captures nothing: its arguments are copied into the
    // coroutine frame, so they last across the co_await even if the outer closure is destroyed
    // meanwhile.
    return [](RoomScreen* self, UI::ProgressStatePtr state, std::shared_ptr<ShortProfile> chosen) -> engine::Routine {
      std::weak_ptr<char> life = self->_life;
      // The friend is known before the answer: a full table queues the player while the join is
      // still under way, and the queue takes the friend from here.
      self->_transitJoinProfile = chosen;
      // The server may seat the player at the friend's table before it answers the join: an
      // answer that comes after that entry changes nothing more on the table.
      RoomState* room = self->roomState();
      // Remembered before the wait, to tell later whether the player has moved. Pressed in room 12
      // and answered while still in 12, the changing animation starts; if the room state already
      // says 40, it is left alone.
      const int pressedInRoom = room ? room->roomId : 0;
      auto join = state->SeparateSubProgress(1);
      co_await self->JoinFriend(join, chosen->userId);
      if (life.expired()) co_return;
      if (join->isFailed()) {
        Logg::LogError("[RoomScreen] Unable to join friend " + std::to_string(chosen->userId) + ": " + join->error());
        // Clears the friend only if it is still the one this press stored; a later press may have
        // put another pointer there, and that one must stay.
        if (self->_transitJoinProfile == chosen) self->_transitJoinProfile.reset();
        if (const RoomCollaborators* g = self->app(); g && g->uiManager)
          if (const UI::UiTypePtr type = UI::UiTypes::FindByName("CantFindRoomDialog")) g->uiManager->ShowDialogOnce(type);
      } else if (RoomScreenView* view = self->roomScreenView(); view && self->roomState() && self->roomState()->roomId == pressedInRoom) {
        view->SetRoomChangingAnimation(true);
      }
      state->Complete();
    }(this, state, chosen);
  });
}

void RoomScreen::ApplyFriendProfileToQueue() {
  // Hands the friend chosen last to the player's stats, where LeaveJoinFriendQueue later clears
  // it. With no friend chosen this stores an empty pointer, which also wipes an earlier one.
  if (PlayerStats* stats = playerStats()) stats->friendToJoin = _transitJoinProfile;
}

void RoomScreen::LeaveJoinFriendQueue() {
  Statistic::Send("join_friend_exit_queue");
  AsTask([this, keep = shared_from_this()](UI::ProgressStatePtr state) -> engine::Routine {
    return [](RoomScreen* self, UI::ProgressStatePtr state) -> engine::Routine {
      std::weak_ptr<char> life = self->_life;
      auto leave = state->SeparateSubProgress(1);
      // leave carries the outcome of either branch, and the friend is forgotten only when it did
      // not fail: after a failed exit the player may still be queued, so friendToJoin has to stay.
      if (IRoomController* controller = self->_currentRoomController) co_await controller->RemoveFromQueue(leave);
      else co_await OpenLobby(leave);
      if (life.expired()) co_return;
      if (!leave->isFailed()) {
        const RoomCollaborators* g = self->app();
        if (g && g->bottleWithFriendController) g->bottleWithFriendController->ClearLastFriendToJoin("left queue by user request");
        if (PlayerStats* stats = self->playerStats()) stats->friendToJoin.reset();
      }
      state->Complete();
    }(this, state);
  });
}

// ---- The change-room menu

void RoomScreen::OnShowExitDropdownPressed() {
  // The first case that applies decides the menu: partners still loading, partners for an
  // onboarding quest, the interactions list if the config turns it on, matched players for a
  // change with photos, and last the plain menu. Some of these wait for an answer, so the menu may
  // open after this method has returned.
  Statistic::Send("room_exit_menu_click");
  if (_isOnboardingPartnersLoading) return;
  if (ShowOnboardingPartnersInMenu()) return;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->interactionTopEnabled) {
    GetInteractionsList();
    return;
  }
  const RoomCollaborators* g = app();
  RoomState* room = roomState();
  const bool withPhoto = g && g->changeWithPhotoService && g->changeWithPhotoService->isActive();
  if (!withPhoto || !room || room->roomPlayType() != RoomPlayTypeEnum::bottleRoom) {
    if (RoomScreenView* view = roomScreenView()) view->ShowExitDropdown(nullptr, nullptr, nullptr);
    return;
  }
  std::weak_ptr<char> life = _life;
  g->changeWithPhotoService->GetMatchedUsers(MATCHED_USERS_COUNT, [this, life](const std::vector<Network::MatchedProfileData>* users) {
    if (!life.expired()) OnMatchedUsersReceived(users);
  });
}

// Returns true when it has taken over the menu, so the caller must then open nothing itself. The
// menu comes from one of two callbacks: the first fills it with the partners, the second opens the
// plain one.
bool RoomScreen::ShowOnboardingPartnersInMenu() {
  const RoomCollaborators* g = app();
  DatingRoutesOnboardingService* onboarding = g ? g->datingRoutesOnboardingService : nullptr;
  DatingRoutesOnboardingModel* model = onboarding ? onboarding->GetModel() : nullptr;
  const auto* quest = g && g->datingRoutesController ? g->datingRoutesController->GetActiveQuest() : nullptr;
  if (!onboarding || !onboarding->isEnabled() || !model || model->selectedPartners().empty() || !quest || quest->type != "tasks_with_user")
    return false;
  // The menu waits for the partners; a second press meanwhile does nothing.
  _isOnboardingPartnersLoading = true;
  std::weak_ptr<char> life = _life;
  // The flag is raised before this call, so a callback that came at once would still have the last
  // word and lower it. Until one of them runs, further presses stop at the loading test.
  onboarding->GetPartnersForQuest(
      [this, life](const std::vector<ShortProfile>& partners) {
        if (life.expired()) return;
        _isOnboardingPartnersLoading = false;
        if (RoomScreenView* view = roomScreenView()) view->ShowExitDropdown(nullptr, nullptr, &partners);
      },
      [this, life] {
        if (life.expired()) return;
        _isOnboardingPartnersLoading = false;
        if (RoomScreenView* view = roomScreenView()) view->ShowExitDropdown(nullptr, nullptr, nullptr);
      });
  return true;
}

void RoomScreen::GetInteractionsList() {
  AsTask([this, keep = shared_from_this()](UI::ProgressStatePtr state) { return GetInteractionsOnline(state); });
}

engine::Routine RoomScreen::GetInteractionsOnline(UI::ProgressStatePtr state) {
  std::weak_ptr<char> life = _life;
  PlayerStats* stats = playerStats();
  if (!stats) {
    state->Complete();
    co_return;
  }
  auto fetch = state->SeparateSubProgress(1);
  co_await stats->contacts().GetOnlineInteractions(fetch);
  if (life.expired()) co_return;
  if (!fetch->isFailed()) {
    FriendListDialogData data;
    data.onUserPressed = [this, life](const ShortProfile& partner) {
      if (!life.expired()) OnJoinInteractionUserPressed(partner);
    };
    data.players = stats->contacts().interactionsOnline;
    // data is a local of this block, so the pointer is good only while ShowExitDropdown runs.
    if (RoomScreenView* view = roomScreenView()) view->ShowExitDropdown(&data, nullptr, nullptr);
  }
  state->Complete();
}

// Here the changing animation starts with the press, not with the answer, so the task has to stop
// it when the join is refused. The room number is taken before the task starts: refused while
// still in room 12, the animation stops; after an entry into room 40 it is not touched.
void RoomScreen::OnJoinInteractionUserPressed(const ShortProfile& partner) {
  Statistic::Send("interaction_contact_click");
  HideJoinFriendDialog();
  const uint64_t partnerId = partner.userId;
  _transitJoinProfile = std::make_shared<ShortProfile>(partner);
  RoomState* room = roomState();
  const int pressedInRoom = room ? room->roomId : 0;
  AsTask([this, keep = shared_from_this(), partnerId, pressedInRoom](UI::ProgressStatePtr state) -> engine::Routine {
    return [](RoomScreen* self, UI::ProgressStatePtr state, uint64_t partnerId, int pressedInRoom) -> engine::Routine {
      std::weak_ptr<char> life = self->_life;
      auto join = state->SeparateSubProgress(1);
      co_await self->JoinFriend(join, partnerId);
      if (life.expired()) co_return;
      // A refused join leaves the player at this table: the change it began is over, unless an
      // entry has ended it already.
      if (join->isFailed())
        if (RoomScreenView* view = self->roomScreenView(); view && self->roomState() && self->roomState()->roomId == pressedInRoom)
          view->SetRoomChangingAnimation(false);
      state->Complete();
    }(this, state, partnerId, pressedInRoom);
  });
  if (RoomScreenView* view = roomScreenView()) view->SetRoomChangingAnimation(true);
}

// ---- Change with photos

void RoomScreen::OnMatchedUsersReceived(const std::vector<Network::MatchedProfileData>* users) {
  // The list is kept so that OnProfilePressed can find the position of the chosen player. A null
  // answer still opens the menu, only with no matched players in it.
  if (users) _matchedProfiles = *users;
  MatchedPlayersData data;
  if (users) data.players = *users;
  std::weak_ptr<char> life = _life;
  data.onProfilePressed = [this, life](const Network::MatchedProfileData& profile) {
    if (!life.expired()) OnProfilePressed(profile);
  };
  if (RoomScreenView* view = roomScreenView()) view->ShowExitDropdown(nullptr, &data, nullptr);
}

// Reports which suggestion was taken, closes the menu and sends the join request. The position
// counts from zero in _matchedProfiles: the second of three is sent as "1", a player not found
// there as "-1". Entries without a profile are passed over.
void RoomScreen::OnProfilePressed(const Network::MatchedProfileData& profile) {
  const uint64_t userId = profile.profile ? profile.profile->userId : 0;
  int index = -1;
  for (size_t i = 0; i < _matchedProfiles.size(); ++i)
    if (_matchedProfiles[i].profile && _matchedProfiles[i].profile->userId == userId) {
      index = static_cast<int>(i);
      break;
    }
  Statistic::Send("room_selection_dating_suggest", "selected", std::to_string(index), std::to_string(userId));
  if (RoomScreenView* view = roomScreenView()) view->HideDropdown();
  const RoomCollaborators* g = app();
  if (!g || !g->changeWithPhotoService) return;
  std::weak_ptr<char> life = _life;
  g->changeWithPhotoService->SendJoinRoomRequest(
      profile.roomId, userId, FROM_ROOM,
      [this, life](uint64_t refUserId) {
        if (life.expired()) return;
        if (RoomState* room = roomState()) room->SetRefUserId(refUserId);
      },
      [](const std::string& error) { Logg::LogError("[RoomScreen] Joining a matched player's room failed: " + error); });
}

// onCompleted, if set, is called on both paths, with an empty list when there is no service or the
// answer is null. The inner callback holds only onCompleted and not the screen, so it needs no
// life test.
void RoomScreen::OnMatchedUserRefreshPressed(std::function<void(const std::vector<Network::MatchedProfileData>&)> onCompleted) {
  const RoomCollaborators* g = app();
  if (!g || !g->changeWithPhotoService) {
    if (onCompleted) onCompleted({});
    return;
  }
  g->changeWithPhotoService->GetMatchedUsers(MATCHED_USERS_COUNT, [onCompleted](const std::vector<Network::MatchedProfileData>* users) {
    const bool none = !users || users->empty();
    if (onCompleted) onCompleted(users ? *users : std::vector<Network::MatchedProfileData>{});
    Statistic::Send("click_button", "matched_players_refresh_pressed", "", none ? "empty" : "success");
  });
}

// The promo dialog also serves when the config is not there; only the redesign value leads to the
// feature dialog.
void RoomScreen::ShowVipFeatureDialog() {
  auto vip = GameConfig::ModuleConfig<Config::VipSubscriptionConfig>();
  if (vip && vip->vipSubscriptionDesignType == Config::VipRedesignType::redesign)
    OpenVipFeatureDialog(static_cast<int32_t>(BenefitType::ChangeRoomWithPhoto));
  else
    OpenVipPromoDialog("dropdown");
}

// ---- Voice rooms

void RoomScreen::SearchSpeakersRoom() {
  if (const RoomCollaborators* g = app(); g && g->speakersRoomController) g->speakersRoomController->SearchSpeakersRoom(STAT_FROM_ROOM);
  ExitRoomWithoutChangeScreen();
}

}  // namespace Vorl::Room
