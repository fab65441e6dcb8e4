// What the player does to another player at the table: each action names a seated player by user
// id and does nothing when no seat holds that user.
#include "social/relations/ShowMatchedDialogService.h"
#include <algorithm>

#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Routine.h"
#include "net/records/RoomEventsRecords.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/progress/VorlPassRequestVpDialog.h"
#include "net/records/SeasonPassRecords.h"
#include "net/records/Profile.h"
#include "room/game/RoomController.h"
#include "social/relations/UserSubscriptionsController.h"
#include "social/messages/DialogLockedService.h"
#include "room/game/Player.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreenView.h"
#include "room/screen/SelectedUserHUD.h"
#include "room/game/EntertainersController.h"
#include "core/utils/text/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/records/ShortProfile.h"
#include "social/messages/PersonalDialogScreen.h"
#include "social/messages/RoomPersonalDialogsPanel.h"
#include "net/backend/BackendConnection.h"
#include "net/records/StoryEventContestRecords.h"
#include "notifications/InGameNotificationController.h"
#include "ui/dialogs/common/SupportService.h"
#include "notifications/NotificationBuilder.h"
#include "notifications/NotificationCreator.h"
#include "core/utils/log/Logg.h"
#include "ui/framework/Openers.h"

namespace Vorl::Room {

// Carries out what is chosen on a player's card or in the chat, looking the user up in the room
// state at the moment of the call. Opening a profile, the locked dialog, the match dialog and a
// private chat need that seat and stop without it; gifts, complaints and following work from an id
// or a copied profile and so also serve someone who has left. A silent complaint runs from
// SendComplainSilently through SendComplainAndTell to SendComplain, with _complaintsInFlight
// holding back repeats. Coroutines that wait test _life before they touch the screen again.
void RoomScreen::OpenUserProfile(uint64_t userId) {
  RoomState* room = roomState();
  const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
  if (!player || !player->profile) return;
  const std::string id = std::to_string(userId);
  Statistic::Send("profile_open", "", STAT_FROM_ROOM_CONTEXT_MENU, id);
  // Zero counts as no border and sends nothing more; a border id of 3 sends a second statistic
  // carrying "3".
  if (const int32_t border = player->profile->avatarBorderId)
    Statistic::Send("hall_of_fame_screen_player_click", "month_room", std::to_string(border), id);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenProfileScreen(std::any(player->profile), userId);
}

void RoomScreen::TryShowLockedDialog(uint64_t userId) {
  RoomState* room = roomState();
  const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
  const RoomCollaborators* g = app();
  if (player && player->profile && g && g->dialogLockedService) g->dialogLockedService->TryShowLockedDialog(player->profile);
}

void RoomScreen::OnRelationsPressed(uint64_t userId) {
  RoomState* room = roomState();
  const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
  const RoomCollaborators* g = app();
  // The profile is passed dereferenced, not as the shared pointer TryShowLockedDialog hands over,
  // so the null test before it is required.
  if (player && player->profile && g && g->showMatchedDialogService) g->showMatchedDialogService->TryShowMatchDialog(*player->profile);
}

void RoomScreen::OpenInventory() {
  Statistic::Send("inventory_screen_click", "", STAT_FROM_ROOM_CONTEXT_MENU);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("InventoryScreen", {});
}

void RoomScreen::GoToCoinsShop(const std::string& fromPlace) {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!ui) return;
  // When the bank cannot show, another dialog takes its place, so the press still gets an answer;
  // fromPlace is not passed on in that case.
  if (FeatureDialogs::BankDialog::CanShow()) ui->ShowDialogImmediately<FeatureDialogs::BankDialog>(fromPlace);
  else ui->ShowDialogImmediately<FeatureDialogs::IapsNotInitializedDialog>();
}

// Takes the player of a configured seat off the table and puts them back after a configured wait,
// by handing made-up exit and enter events to the room controller as if they had arrived.
engine::Routine RoomScreen::TestEffect() {
  std::weak_ptr<char> life = _life;
  const RoomCollaborators* g = app();
  RoomState* room = roomState();
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!g || !g->roomController || !room || !config) co_return;
  const int seat = config->roomAvatareEffectTestPlace;
  // A seat outside the list or an empty one ends the test before anything changes: in a list of
  // twelve, 0 to 11 pass this check if someone sits there, while -1 and 12 do not.
  if (seat < 0 || static_cast<size_t>(seat) >= room->players.size() || !room->players[static_cast<size_t>(seat)]) co_return;
  const std::shared_ptr<Player> player = room->players[static_cast<size_t>(seat)];
  if (!player->profile) co_return;
  // This reference keeps the profile alive through the wait, when the seat may no longer hold it,
  // so that the same profile can come back.
  const std::shared_ptr<Profile> profile = player->profile;
  Network::Events::RoomUserExit exit;
  exit.roomId = room->roomId;
  exit.userId = profile->userId;
  g->roomController->OnUserExit(exit);
  co_await engine::WaitSeconds(config->roomAvatareEffectTestDuration);
  // The screen may have gone during the wait, so life is tested before app(), which is called on
  // this object. The collaborators are asked for anew because they too may have changed.
  if (life.expired() || !app() || !app()->roomController) co_return;
  Network::Events::RoomUserEnter enter;
  enter.roomId = room->roomId;
  enter.position = seat;
  enter.user = profile;
  app()->roomController->OnUserEnter(enter);
}


// Tries three ways in turn: the card at the player's seat, the card without a seat, and the gift
// shop itself when the view has no card.
void RoomScreen::OpenShopByProfile(const ShortProfile& profile) {
  RoomScreenView* view = _view();
  // A seat can be found only through a view, so a seat that is not null also proves the view is
  // there for the second half of the test.
  if (PlayerSlot* seat = view ? view->FindPlayerSlot(profile.userId) : nullptr; seat && view->selectedUserHud()) {
    view->selectedUserHud()->Show(seat);
    return;
  }
  // The player has left the table: their card without a seat, placed as the last seat's.
  auto receiver = std::make_shared<Profile>();
  // Fills just the ShortProfile part of the new profile; the fields Profile adds keep their
  // defaults, so nothing beyond the short form is known about this player.
  static_cast<ShortProfile&>(*receiver) = profile;
  if (SelectedUserHUD* card = view ? view->selectedUserHud() : nullptr) {
    // The receiver is moved away here, and the return that follows keeps the shop call below from
    // using the emptied pointer.
    card->ShowWithoutRoomSlot(PlayerReadOnly(std::make_shared<Player>(std::move(receiver), 11)), 11);
    return;
  }
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowGiftAndCollectionsShop(std::move(receiver), nullptr, "fromChat", true, nullptr, nullptr);
}

// The sender needs no seat, as the conversation opens from the profile that came with the shake.
// In a layout without the panel nothing opens; the fallback to a screen belongs to
// OpenPrivateChat.
void RoomScreen::ShakeReceived(const std::shared_ptr<ShortProfile>& sender, bool) {
  RoomScreenView* view = _view();
  if (sender && view && view->personalDialogsPanel()) view->personalDialogsPanel()->Show("from_player_hud", sender);
}

// Without a room state the answer is false, as it is in isToDRoom, so two false answers do not
// prove that a room of some other kind is open.
bool RoomScreen::isVoiceRoom() const {
  RoomState* room = roomState();
  return room && room->isVoiceRoom();
}

bool RoomScreen::isToDRoom() const {
  RoomState* room = roomState();
  return room && room->isTodRoom();
}

void RoomScreen::OpenPrivateChat(const ProfileReadOnly& profile) {
  Statistic::Send("personal_chat_click", "", STAT_FROM_ROOM_CONTEXT_MENU);
  RoomState* room = roomState();
  const std::shared_ptr<Player> player = room ? room->FindUserPlayer(profile.userId()) : nullptr;
  if (!player || !player->profile || !UI::Openers::hasInstance()) return;
  // A copy of the short part, taken now: the conversation gets its own record, and later changes
  // to the seat's profile do not reach it.
  auto partner = std::make_shared<ShortProfile>(*player->profile);
  // The conversation opens over the table; a layout without the panel opens its screen.
  if (RoomScreenView* view = _view(); view && view->personalDialogsPanel()) {
    view->personalDialogsPanel()->Show("from_player_hud", partner);
    return;
  }
  UI::Openers::instance()->ShowScreenNamed(
      "PersonalDialogScreen", std::any(PersonalDialogShowParameter(PersonalDialogScreenParams{std::make_shared<ShortProfile>(*player->profile), false, ""})));
}

// Without a profile the dialog still opens, just with no receiver set.
void RoomScreen::ShowBuyVpDialogForGift(const ProfileReadOnly* profile) {
  if (!UI::Openers::hasInstance()) return;
  Config::VorlPassDialogsOpenParameters parameters;
  parameters.type = Config::VorlPassDialogsType::requestVp;
  if (profile) {
    // The receiver's card as the table holds it, or a copy of the card shown.
    RoomState* room = roomState();
    const std::shared_ptr<Player> player = room ? room->FindUserPlayer(profile->userId()) : nullptr;
    // The seat's own profile is shared when there is one. Otherwise a copy is made, since the raw
    // pointer passed in gives no ownership and may not last as long as the dialog.
    std::shared_ptr<Profile> card = player && player->profile ? player->profile : std::make_shared<Profile>(*profile);
    // The pointer leads to the read-only view but shares ownership of the whole card, so the view
    // cannot outlive the profile it reads from. Building it from the view alone would lose that
    // tie.
    parameters.vpReceiver = std::shared_ptr<ProfileReadOnly>(card, card->readOnly());
  }
  UI::Openers::instance()->ShowVorlPassDialog(parameters);
}

void RoomScreen::SubscribeOnUser(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed,
                                 const std::string& from) {
  Statistic::Send("user_subscriptions_button_click", "subscribe", STAT_FROM_ROOM, std::to_string(userId));
  const RoomCollaborators* g = app();
  if (!g || !g->userSubscriptionsController) {
    // The failure is told before the method returns, so a caller waiting for one of the two
    // callbacks is not left without an answer.
    if (onFailed) onFailed("Following is not available");
    return;
  }
  g->userSubscriptionsController->AddUserSubscription(userId, std::move(onCompleted), std::move(onFailed), from);
}

void RoomScreen::ShowRequestVpDialog(uint64_t userId) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<FeatureDialogs::VorlPassRequestVpDialog>(userId);
}

void RoomScreen::OpenComplainScreen(const ProfileReadOnly& profile) {
  RoomState* room = roomState();
  const std::shared_ptr<Player> player = room ? room->FindUserPlayer(profile.userId()) : nullptr;
  // The seat's profile comes first; for someone who has left, a full Profile is built from the
  // read-only view and its short part copied before that temporary ends. Both ways give the same
  // pointer type, which the std::any below needs.
  auto card = player && player->profile ? std::make_shared<ShortProfile>(*player->profile)
                                        : std::make_shared<ShortProfile>(static_cast<const ShortProfile&>(Profile(profile)));
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamedWithProgress("ComplainScreen", std::any(card));
}

namespace {
// The reason a line reported from the chat's menu goes with.
constexpr int kChatLineComplaintReason = 4;
}  // namespace

// Allows one complaint per user at a time: two quick reports on user 42 send one request, even if
// their texts differ, while reports on 42 and 57 both go out. User id 0 is ignored.
void RoomScreen::SendComplainSilently(uint64_t userId, const std::string& messageText) {
  if (userId == 0) return;
  if (std::find(_complaintsInFlight.begin(), _complaintsInFlight.end(), userId) != _complaintsInFlight.end()) return;
  // The id goes in before the coroutine starts, because the coroutine takes it out: if it ran to
  // its end at once, an id added afterwards would stay and block later complaints about that user.
  _complaintsInFlight.push_back(userId);
  Merovint::Utils::CoroutinesHost::StartCoroutine(SendComplainAndTell(userId, messageText));
}

// The text is taken by value because the coroutine goes on after SendComplainSilently has
// returned, when a reference to the caller's string might no longer hold.
engine::Routine RoomScreen::SendComplainAndTell(uint64_t userId, std::string messageText) {
  std::weak_ptr<char> life = _life;
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  co_await SendComplain(state, userId, kChatLineComplaintReason, std::move(messageText));
  // The list below belongs to the screen, so a screen that ended during the request must not be
  // touched.
  if (life.expired()) co_return;
  // Removed before the outcome is looked at, so that a complaint that failed can be sent again.
  std::erase(_complaintsInFlight, userId);
  // A failure goes to the log alone; the player sees the notification just for a complaint that
  // was taken.
  if (!state->isSuccess()) {
    Logg::LogWarning("[RoomScreen] The complaint about " + std::to_string(userId) + " was not taken: " + state->error());
    co_return;
  }
  const RoomCollaborators* g = app();
  NotificationCreator* creator = g && g->inGameNotificationController ? g->inGameNotificationController->notificationCreator() : nullptr;
  // The complaint has already been taken at this point; a missing creator costs only the message
  // about it.
  if (!creator) co_return;
  creator->CreateNotification(NotificationBuilder::CreateNotificationSetting()
                                  .AddMessage(LocalizationData::instance().GetString(
                                      "ostrel_report_notification", "We will process your complaint as soon as possible."))
                                  .Build());
}

// The outcome comes back through state, not as a result, so the caller keeps its own pointer and
// reads it after the wait.
engine::Routine RoomScreen::SendComplain(UI::ProgressStatePtr state, uint64_t userId, int reasonId, std::string messageText) {
  const RoomCollaborators* g = app();
  co_await SupportService::SendComplaint(state, g ? g->backendConnection : nullptr, userId, reasonId, std::move(messageText));
}

// The third argument is not used: the message is named by its text and its author's id.
void RoomScreen::DeleteChatMessage(const std::string& msg, uint64_t userId, const std::string&) {
  if (const RoomCollaborators* g = app(); g && g->entertainersController) g->entertainersController->DeleteRoomChatMessage(msg, userId);
}

}  // namespace Vorl::Room
