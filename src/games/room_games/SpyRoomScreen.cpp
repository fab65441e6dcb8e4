/*
 * Drives the spy game's table: entering, resuming, reloading and leaving the room, and drawing the
 * seats, central zone, info panel and countdown. The screen looks up the app's collaborators at
 * each use and registers its view with the room entrance and the spy loop. Events from those two
 * do not draw anything themselves; they make the view read the whole SpyGameState again through
 * ShowState. Likes and follows by the own player are marked in the view before the server answers
 * and taken back on refusal. Listeners have to be registered before the room is entered and
 * removed before the view goes.
 */
#include "games/room_games/SpyRoomScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/utils/log/Logg.h"
#include "dialogs/games/LeaveSpyRoomConfirmationDialog.h"
#include "dialogs/games/SpyGameDialogs.h"
#include "dialogs/progress/VorlPassRequestVpDialog.h"
#include "net/records/SeasonPassRecords.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModuleConfigStandIns.h"
#include "data/player/IRoomEntrance.h"
#include "data/player/IRoomPresence.h"
#include "net/records/SendChatParameters.h"
#include "data/player/ModerationController.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "engine/loop/ApplicationState.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomCollaborators.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/GiftShop.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/RoomChatMentions.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/framework/StatisticPlace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/widgets/timers/Countdowns.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/FunctionalTask.h"

namespace Vorl::RoomGames {

VORL_SCREEN_RESOURCE(SpyRoomScreen, "SpyRoomScreen", SpyRoomScreenView)

namespace {
std::string SpyRoomText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

// The countdown's gradient while the stage runs, and the alert it blends to near the end.
engine::Gradient SpyTimerGradient(engine::Color from, engine::Color to) {
  // Two keys, at 0 and 1, give a plain blend from the first colour to the second.
  engine::Gradient gradient;
  gradient.colorKeys = {{from, 0}, {to, 1}};
  return gradient;
}

// Prefers the manager the links carry and falls back to the global one. Null when neither exists,
// so callers test the result.
UI::UIManager* SpyRoomScreens(const UI::AppLinks* links) {
  if (links && links->uiManager) return links->uiManager;
  return UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
}

void SpyRoomOpenLobby() {
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->OpenLobbyScreen();
}
}  // namespace

// ---- The table's rules

std::string SpyRoomScreenView::GetPlaceHolderText() {
  return SpyRoomText("ostrel_spy_game_user_answer_placeholder_title", "HERE IS THE RESPONSE OF A USER WHO DID NOT WRITE A RESPONSE");
}

// FreemanLose and SpyWin count for the spies; any other end state, None included, counts for the
// freemen. So a Spy with SpyWin gets winIcon, a Freeman with the same state gets defaultIcon, and
// a player with role None gets defaultIcon in both cases.
SpyNumberStatusIconType SpyRoomScreenView::GetEndGameIconType(Config::SpyPlayerRole role, Config::SpyGameEndState gameEndState) {
  const bool spiesWon = gameEndState == Config::SpyGameEndState::FreemanLose || gameEndState == Config::SpyGameEndState::SpyWin;
  const Config::SpyPlayerRole winners = spiesWon ? Config::SpyPlayerRole::Spy : Config::SpyPlayerRole::Freeman;
  return role == winners ? SpyNumberStatusIconType::winIcon : SpyNumberStatusIconType::defaultIcon;
}

// ---- The screen

SpyController* SpyRoomScreen::spyController() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app ? app->spyController : nullptr;
}

bool SpyRoomScreen::inPlay() const {
  SpyController* spy = spyController();
  return spy && spy->state().isLockExit();
}

IRoomEntrance* SpyRoomScreen::roomEntrance() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app ? app->roomEntrance : nullptr;
}

void SpyRoomScreen::OnFaqPressed() {
  UI::FrameworkStatistics::Send("click_button", "FaqButton", "Room");
  const auto config = GameConfig::ModuleConfig<Config::SpyGameConfig>();
  // A missing config is treated like one without rules: the list is empty and no dialog opens.
  auto data = config ? config->GetSpyFaqDataFromConfig(Config::MiniGameTypes::GetGameTypeByBundle()) : std::vector<Config::SpyFaqCategory>{};
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (data.empty() || !ui) {
    Logg::LogWarning("[SpyRoomScreen] No rules to show");
    return;
  }
  ui->ShowDialogImmediately<FeatureDialogs::SpyGameFaqDialog>(FeatureDialogs::SpyGameFaqDialogParameters{true, std::move(data), {}}, false,
                                                               false);
}

// The press is counted before the check, so the statistics include presses made where sharing is
// not available.
void SpyRoomScreen::InviteFriend(const std::string& fromPlace) {
  UI::FrameworkStatistics::Send("click_button", "InviteButton", fromPlace);
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  SpyController* spy = spyController();
  if (!app || !app->shareInvite || !spy) {
    Logg::LogWarning("[SpyRoomScreen] Sharing an invitation is not available");
    return;
  }
  app->shareInvite(SpyRoomText(INVITE_KEY, INVITE_DEFAULT_TEXT), spy->state().OwnId());
}

// Lets the view find out before it puts a friend mark on a seat that no request would follow.
bool SpyRoomScreen::CanFollow() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app && app->follow;
}

// Follows a player for both the seat button and the card. Where following is not available,
// onFailed runs before this method returns, so a caller that shows a mark in advance must have set
// it before the call.
void SpyRoomScreen::Follow(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed) {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  if (!app || !app->follow) {
    if (onFailed) onFailed("Following is not available");
    return;
  }
  // The seat's add-friend and the card's follow count as the table's other presses do.
  SpyController* spy = spyController();
  UI::FrameworkStatistics::Send("click_button", "AddToFriendButton", spy ? spy->state().gameId : std::string(), std::to_string(userId));
  // The success callback captures this lifetime, the links and the user id but not the screen, so
  // it still works after the screen has closed.
  std::weak_ptr<char> life = app->lifetime;
  auto followed = [userId, life, links = _links, onCompleted = std::move(onCompleted)] {
    // Asked for anew: the app may have gone while the request ran.
    if (const SpyRoomCollaborators* now = life.expired() ? nullptr : SpyRoomCollaborators::Of(links); now && now->markInFriend)
      now->markInFriend(userId);
    // Runs after markInFriend, so a caller that redraws from here already finds the player marked
    // as a friend.
    if (onCompleted) onCompleted();
  };
  app->follow(userId, followPlace, std::move(followed), std::move(onFailed));
}

// An id of 0 is an empty seat and has no friend mark.
bool SpyRoomScreen::IsInFriend(uint64_t userId) const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app && app->isInFriend && userId != 0 && app->isInFriend(userId);
}

namespace {
// The seat action of the collaborators while the screen holds a room; none otherwise.
template <class Action>
const Action* SpySeatPaidAction(const SpyRoomCollaborators* app, Action SpyRoomCollaborators::*action, bool inRoom) {
  // Takes a pointer to the member, so one check serves all the paid actions: the app is alive, a
  // room is held and the action is set. The result points into the collaborators' record and is
  // meant to be called at once, not stored.
  return app && inRoom && app->*action ? &(app->*action) : nullptr;
}
}  // namespace

// Does nothing when the check above gives no action, for instance after OnRoomExit has cleared the
// controller. The next two methods behave the same way.
void SpyRoomScreen::KiskUser(uint64_t userId) {
  if (auto* kick = SpySeatPaidAction(SpyRoomCollaborators::Of(_links), &SpyRoomCollaborators::kick, currentRoomController != nullptr))
    (*kick)(userId);
}

void SpyRoomScreen::KickSaveUser(uint64_t userId) {
  if (auto* save = SpySeatPaidAction(SpyRoomCollaborators::Of(_links), &SpyRoomCollaborators::kickSave, currentRoomController != nullptr))
    (*save)(userId);
}

void SpyRoomScreen::SendRobber(uint64_t userId) {
  if (auto* robber = SpySeatPaidAction(SpyRoomCollaborators::Of(_links), &SpyRoomCollaborators::robber, currentRoomController != nullptr))
    (*robber)(userId);
}

// Unlike the other paid actions, this one has a caller waiting for the outcome, so a missing
// action is reported as a failure with both flags false.
void SpyRoomScreen::AdmireTryStart(int cost, uint64_t userId, std::function<void(bool, bool)> onCompleted) {
  auto* admire = SpySeatPaidAction(SpyRoomCollaborators::Of(_links), &SpyRoomCollaborators::admire, currentRoomController != nullptr);
  if (admire) (*admire)(cost, userId, std::move(onCompleted));
  else if (onCompleted) onCompleted(false, false);
}

void SpyRoomScreen::OpenUserProfile(const ProfileReadOnly& profile) {
  UI::FrameworkStatistics::Send("profile_open", "", fromRoom, std::to_string(profile.userId()));
  // Needs the full profile; a card that holds less counts the press and opens nothing. The profile
  // screen gets its own copy, independent of the card's record.
  if (const Profile* full = profile.full()) UI::PlayerCardActions::OpenProfile(std::make_shared<Profile>(*full));
}

void SpyRoomScreen::OpenPrivateChat(const ProfileReadOnly& profile) {
  UI::FrameworkStatistics::Send("personal_chat_click", "", fromRoom);
  if (const Profile* full = profile.full()) UI::PlayerCardActions::OpenPrivateChat(*full);
}

void SpyRoomScreen::OpenComplainScreen(const ProfileReadOnly& profile) {
  if (const Profile* full = profile.full()) UI::PlayerCardActions::OpenComplaint(std::make_shared<ShortProfile>(*full));
}

void SpyRoomScreen::TryShowLockedDialog(uint64_t userId) {
  if (const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links); app && app->tryShowLockedDialog) app->tryShowLockedDialog(userId);
}

const Room::RoomCollaborators* SpyRoomScreen::app() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app ? app->roomCollaborators : nullptr;
}

UI::ITableRichEffects* SpyRoomScreen::richEffects() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app ? app->richEffects : nullptr;
}

// Null for a missing player as well as a missing app or lookup.
std::shared_ptr<const Profile> SpyRoomScreen::ProfileOf(const std::shared_ptr<Player>& player) const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app && app->profileOf && player ? app->profileOf(player) : nullptr;
}

// Tied to currentRoomController: after OnRoomExit this gives null even though the app still has
// its room state.
RoomState* SpyRoomScreen::roomState() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app && currentRoomController ? app->roomState : nullptr;
}

// The single way into the shop for one player; the variants below lead here with an empty
// category. Without a full profile, the openers or a held room, nothing opens.
void SpyRoomScreen::ShowGiftsAndCollectionsShopForUser(Widgets::PlayerIcon* icon, const std::string& placeFrom, const std::string& category) {
  const ProfileReadOnly* shown = icon ? icon->profile() : nullptr;
  const Profile* profile = shown ? shown->full() : nullptr;
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!profile || !ui || !currentRoomController) return;
  // The shop's own copy of the card shown: the gift goes to that player by id.
  ui->ShowGiftAndCollectionsShop(std::make_shared<Profile>(*profile), icon, placeFrom, true, nullptr, nullptr, category);
}

void SpyRoomScreen::ShowGiftsAndCollectionsShopForUserNoRoom(Widgets::PlayerIcon* icon, const std::string& placeFrom, const PlayerReadOnly&) {
  ShowGiftsAndCollectionsShopForUser(icon, placeFrom, {});
}

// The list of gift ids is not used: the call opens the same shop as the other variants.
void SpyRoomScreen::ShowGiftsAndCollectionsShopFreeGifts(Widgets::PlayerIcon* icon, const std::vector<uint32_t>&, const std::string& placeFrom) {
  ShowGiftsAndCollectionsShopForUser(icon, placeFrom, {});
}

void SpyRoomScreen::ShowGiftsAndCollectionsShopDsShortShopGifts(Widgets::PlayerIcon* icon, const std::string& placeFrom) {
  ShowGiftsAndCollectionsShopForUser(icon, placeFrom, {});
}

void SpyRoomScreen::ShowGiftsAndCollectionsShopLeague(Widgets::PlayerIcon* icon, const std::string& placeFrom) {
  ShowGiftsAndCollectionsShopForUser(icon, placeFrom, {});
}

// The ban is checked before the room, so a banned player sees the message even with no room held.
// The statistics count the lines that really go out.
void SpyRoomScreen::SendChatLine(const SendChatParameters& parameters) {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  // A player barred from writing hears how long the ban still runs, and nothing goes out.
  if (app && app->moderationController && app->moderationController->isMessageBanActive()) {
    if (ui) ui->ShowAccordingError(static_cast<int32_t>(UI::SettingsErrorType::banMessage));
    return;
  }
  if (!app || !app->sendChat || !currentRoomController) return;
  UI::FrameworkStatistics::Send("room_send_chat_message_click", parameters.messageType, fromRoom, std::to_string(parameters.repliedUserId));
  app->sendChat(parameters);
}

// Opens the shop for several receivers at once, which is why no profile or seat is passed.
void SpyRoomScreen::OnChatGiftButtonPressed() {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!ui || !currentRoomController) return;
  UI::FrameworkStatistics::Send("room_multigift_click");
  ui->ShowGiftAndCollectionsShopMultiple(true, nullptr, nullptr);
  // The back key closes this shop (the card's shop, the same one, leaves it to the card).
  if (const std::shared_ptr<UI::GiftShop> shop = ui->giftShop()) shop->SetEnableCloseBack(true);
}

// Looks for the player's seat and opens that seat's card. The loop's condition also covers a
// missing view, and an id of 0 is not matched, since empty seats carry it.
void SpyRoomScreen::OpenShopByProfile(const ShortProfile& profile) {
  SpyRoomScreenView* view = _view();
  for (size_t i = 0; view && i < SpyRoomScreenView::kSeatCount; ++i)
    if (profile.userId && view->playerSlots()[i].userId() == profile.userId) return view->OpenSeatCard(i);
  Logg::LogWarning("[SpyRoomScreen] The player of the gift line has no seat here");
}

void SpyRoomScreen::SendComplainSilently(uint64_t userId, const std::string&) {
  SpyController* spy = spyController();
  // The conditional yields a copy of the player list, which lives until the loop ends, so opening
  // the complaint cannot disturb the iteration. Without a controller the list is empty.
  for (const SpyGameUser& user : spy ? spy->state().spyGameUserCollection.spyGameUsers : std::vector<SpyGameUser>{})
    if (userId && user.userId == userId && user.user) return UI::PlayerCardActions::OpenComplaint(std::make_shared<ShortProfile>(*user.user));
}

void SpyRoomScreen::DeleteChatMessage(const std::string& msg, uint64_t userId, const std::string&) {
  // Whether the player may remove it is the server's decision; the line leaves on its push.
  if (const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links); app && app->deleteChatMessage) app->deleteChatMessage(msg, userId);
}

PlayerStats* SpyRoomScreen::playerStats() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app ? app->playerStats : nullptr;
}

// Safe to repeat: OnShowing and ReloadRoutine both call it, and the flag stops a second
// registration that would deliver each event twice. Without a view the flag stays down, so a later
// call tries again.
void SpyRoomScreen::RegisterListeners() {
  if (_listening) return;
  auto* view = _view();
  if (!view) return;
  _listening = true;
  // The objects registered with are remembered, because RemoveListeners has to reach these same
  // ones even if the collaborators give others, or none, by then.
  _listenedEntrance = roomEntrance();
  if (_listenedEntrance) _listenedEntrance->AddRoomTransportListener(view);
  SpyController* spy = spyController();
  _listenedLoop = spy ? spy->spyLoop() : nullptr;
  if (_listenedLoop) {
    _listenedLoop->AddSpyLoopEventsDelegate(&view->loopPanel());
    _listenedLoop->AddSpyUserEventsDelegate(&view->loopPanel());
  }
}

void SpyRoomScreen::RemoveListeners() {
  if (!_listening) return;
  _listening = false;
  auto* view = _view();
  if (_listenedEntrance && view) _listenedEntrance->RemoveRoomTransportListener(view);
  if (_listenedLoop && view) {
    _listenedLoop->RemoveSpyLoopEventsDelegate(&view->loopPanel());
    _listenedLoop->RemoveSpyUserEventsDelegate(&view->loopPanel());
  }
  _listenedEntrance = nullptr;
  _listenedLoop = nullptr;
}

engine::Routine SpyRoomScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Comes before the entry, so that room and game events raised while the room is being entered
  // already reach the view.
  RegisterListeners();
  IRoomEntrance* entrance = roomEntrance();
  SpyController* spy = spyController();
  IRoomPresence* room = spy ? spy->room() : nullptr;
  // With no room the id is 0, while previousRoomId uses -1 for no earlier room, so two unknowns do
  // not pass for the same room.
  const int roomId = room ? room->CurrentRoomId() : 0;
  // Resuming needs all of it: a remembered room, the same room as the current one, and the same
  // entrance object. If any differs, the room is entered anew.
  if (entrance && previousRoomId != -1 && previousRoomId == roomId && currentRoomController == entrance) {
    // Shown again for the room it left on display: the room's start state and the game's
    // snapshot are replayed, with no new entry.
    ++resumeCount;
    entrance->ResumeGameRoom();
  } else if (entrance) {
    // Set before the wait, since the seat actions, the shop and roomState() treat a null
    // controller as no room and would be off while the entry runs.
    currentRoomController = entrance;
    ++enterCount;
    co_await entrance->EnterGameRoom(state->SubProgress(0.5f), RoomPlayTypeEnum::spyRoom);
    // On failure the view is taken off the listeners first, then the lobby is opened, and the
    // notice is asked for last so that it comes after the lobby.
    if (state->isFailed()) {
      Logg::LogError("[SpyRoomScreen] The room could not be entered: " + state->error());
      RemoveListeners();
      SpyRoomOpenLobby();
      UI::UIManager* manager = SpyRoomScreens(_links);
      if (const UI::UiTypePtr type = UI::UiTypes::FindByName("CantFindRoomDialog"); manager && type) manager->ShowDialogOnce(type);
      co_return;
    }
  }
  // The table's parts are wired after the entry. RefreshStage then draws the state as it stands,
  // with the countdown set again, whether or not an event came in the meantime.
  if (auto* view = _view()) {
    view->SetupChat(_life);
    const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
    if (app && app->giftFlights) app->giftFlights->AttachTable(view->giftFlightsLayer(), view);
    view->RefreshStage();
  }
  if (spy && spy->isEnabled()) spy->CheckTutorial("SpyRoomScreen", nullptr);
  // The progress state is moved away here, so nothing after this line may use it.
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

// Listeners stay registered while the screen is hidden, so the game's events still arrive; the
// seat enter and exit handlers test the view's visibility for that reason.
engine::Routine SpyRoomScreen::OnHiding(UI::ProgressStatePtr state) { co_await AScreenWith::OnHiding(std::move(state)); }

// The entrance and the loop hold plain pointers to the view and its panel, so they have to be
// removed before the view is unloaded.
void SpyRoomScreen::OnUnload() { RemoveListeners(); }

// Remembers the room now on display. OnShowing compares it with the current room to choose between
// resuming and entering.
void SpyRoomScreen::EnterRoom() {
  SpyController* spy = spyController();
  previousRoomId = spy && spy->room() ? spy->room()->CurrentRoomId() : -1;
}

// Forgets the room, so the next showing makes a fresh entry and the seat actions stay off until
// then. The listeners are not touched here.
void SpyRoomScreen::OnRoomExit() {
  currentRoomController = nullptr;
  previousRoomId = -1;
}

void SpyRoomScreen::OnExitRoomPressed() {
  UI::FrameworkStatistics::Send("click_button", "exit_room", "");
  SpyController* spy = spyController();
  // Outside a running round, or with no game at all, the player leaves without being asked.
  if (!spy || !spy->state().isLockExit()) {
    ExitRoom();
    return;
  }
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!ui) return;
  // The dialog may outlast the screen, so its action holds a weak reference and does nothing if
  // the screen has gone.
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  FeatureDialogs::LeaveSpyRoomConfirmationParameters confirm;
  confirm.confirmAction = [self] {
    if (auto screen = std::static_pointer_cast<SpyRoomScreen>(self.lock())) screen->ExitRoom();
  };
  ui->ShowDialogImmediately<FeatureDialogs::LeaveSpyRoomConfirmationDialog>(std::move(confirm), false, false);
  ++leaveConfirmations;
}

void SpyRoomScreen::ExitRoom() {
  UI::FrameworkStatistics::Send("room_exit_click", "", fromRoom);
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  // One cached lobby of the three kinds is enough, and the flag goes to RunBehind inverted.
  // Without a manager it stays false, as if no lobby were cached.
  bool cached = false;
  if (UI::UIManager* manager = SpyRoomScreens(_links))
    for (const char* name : {"LobbyScreen", "MiniGamesLobbyScreen", "VoiceGameLobbyScreen"})
      if (const UI::UiTypePtr type = UI::UiTypes::FindByName(name)) cached = cached || manager->IsScreenCached(type);
  // The task's function owns a reference to the screen, because the routine works on its members
  // across several waits.
  auto keep = shared_from_this();
  UI::LoadingScreen::RunBehind(std::make_shared<Merovint::Utils::FunctionalTask>([this, keep](UI::ProgressStatePtr state) {
                                 return ExitRoutine(std::move(state));
                               }),
                               !cached);
}

engine::Routine SpyRoomScreen::ExitRoutine(UI::ProgressStatePtr state) {
  if (currentRoomController) co_await currentRoomController->LeaveGameRoom(state->SubProgress(0.3f), true);
  RemoveListeners();
  OnRoomExit();
  co_await UI::Openers::OpenLobbyScreen(state->SubProgress(0.4f), false);
  state->Complete();
}

void SpyRoomScreen::OnApplicationLostFocus() {
  Logg::Log("[SpyRoomScreen]-App lost focus");
  auto keep = shared_from_this();
  std::make_shared<Merovint::Utils::FunctionalTask>([this, keep](UI::ProgressStatePtr state) { return LostFocusRoutine(std::move(state)); })
      ->Start();
}

engine::Routine SpyRoomScreen::LostFocusRoutine(UI::ProgressStatePtr state) {
  // Passes false where ExitRoutine passes true. The controller and the listeners are kept, so
  // ReloadRoutine can pick the room up again on return.
  if (IRoomEntrance* entrance = currentRoomController) {
    // The room and the seat stay; the server hears where the player is.
    co_await entrance->LeaveGameRoom(state, false);
  } else {
    // Without a held room there is nothing to come back to, so the screen lets go of its listeners
    // and moves to the lobby.
    RemoveListeners();
    co_await UI::Openers::OpenLobbyScreen(state, false);
  }
  state->Complete();
}

void SpyRoomScreen::OnApplicationResume() {
  Logg::Log("[SpyRoomScreen]+App resume");
  // The microphone prompt paused the app itself: the room is still there.
  if (const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links); app && app->permissionPromptPending && app->permissionPromptPending())
    return;
  auto keep = shared_from_this();
  std::make_shared<Merovint::Utils::FunctionalTask>([this, keep](UI::ProgressStatePtr state) { return ReloadRoutine(std::move(state)); })->Start();
}

engine::Routine SpyRoomScreen::ReloadRoutine(UI::ProgressStatePtr state) {
  // Taken before the wait and tested after it: if the screen ended while the reload ran, the
  // routine returns without touching a member.
  std::weak_ptr<char> life = _life;
  IRoomEntrance* entrance = currentRoomController;
  if (!entrance) {
    co_await UI::Openers::OpenLobbyScreen(state, false);
    co_return;
  }
  // Changes nothing when the listeners are still in place; otherwise it puts them back before the
  // reload, so that its events are seen.
  RegisterListeners();
  co_await entrance->ReloadGameRoom(state);
  if (life.expired()) co_return;
  if (state->isFailed()) {
    Logg::Log("Reload room failed - " + state->error());
    // Same way out as a failed entry in OnShowing, except that the room is also forgotten, so the
    // next showing does not try to resume it.
    RemoveListeners();
    OnRoomExit();
    SpyRoomOpenLobby();
    UI::UIManager* manager = SpyRoomScreens(_links);
    if (const UI::UiTypePtr type = UI::UiTypes::FindByName("CantFindRoomDialog"); manager && type) manager->ShowDialogOnce(type);
  }
}

// Ready and cancel are one request with a different flag. Without a controller the error callback
// runs at once, so the pressed button is not left waiting for an answer.
void SpyRoomScreen::ReadySend(std::function<void()> onCompleted, std::function<void(const std::string&)> onError) {
  UI::FrameworkStatistics::Send("click_button", "ReadyButton", "");
  if (SpyController* spy = spyController()) spy->SendReady(true, std::move(onCompleted), std::move(onError));
  else if (onError) onError("no spy game");
}

void SpyRoomScreen::CancelSend(std::function<void()> onCompleted, std::function<void(const std::string&)> onError) {
  UI::FrameworkStatistics::Send("click_button", "CancelButton", "");
  if (SpyController* spy = spyController()) spy->SendReady(false, std::move(onCompleted), std::move(onError));
  else if (onError) onError("no spy game");
}

// ---- The view

SpyRoomScreenView::SpyRoomScreenView() = default;

// The animation routine runs on this object and the pause listener was registered by it, so both
// have to end here.
SpyRoomScreenView::~SpyRoomScreenView() {
  StopAnimations();
  if (_pauseToken) engine::ApplicationState::RemovePauseListener(_pauseToken);
}

void SpyRoomScreenView::OnShow() {
  UI::AScreenView<SpyRoomScreen>::OnShow();
  if (auto* header = _topPanelSwitcher->FindComponent<UI::IStatisticPlaceTaker>()) header->SetupStatisticPlace(TOP_PANEL_STATISTIC_PLACE);
  StartAnimations();
  if (UI::ITableRichEffects* effects = RichEffects()) effects->ShowTable(_richEffectsRoom);
  // Registered at the first showing and kept through hiding, so repeated showings add no second
  // listener. OnApplicationPause itself ignores a hidden view.
  if (!_pauseToken)
    _pauseToken = engine::ApplicationState::AddPauseListener([self = weak<SpyRoomScreenView>()](bool paused) {
      if (SpyRoomScreenView* view = self.get()) view->OnApplicationPause(paused);
    });
}

void SpyRoomScreenView::OnHide() {
  // The countdown's and the dots' routines end with the screen; the next showing starts them
  // from the state.
  StopAnimations();
  // With the key emptied, the next ShowState finds a different one and sets the countdown anew,
  // even if the stage has not changed.
  _timerStage.clear();
  SetupTimer(0);
  if (UI::ITableRichEffects* effects = RichEffects()) effects->HideTable(_richEffectsRoom);
  UI::AScreenView<SpyRoomScreen>::OnHide();
}

UI::ITableRichEffects* SpyRoomScreenView::RichEffects() const {
  SpyRoomScreen* model = _viewModel();
  return model ? model->richEffects() : nullptr;
}

// A pause stops what moves on the table and then lets the screen tell the server; a return starts
// the dots again and reloads the room. A hidden table does neither.
void SpyRoomScreenView::OnApplicationPause(bool paused) {
  SpyRoomScreen* model = _viewModel();
  if (!model || !isVisible()) return;
  if (paused) {
    StopAnimations();
    _timerStage.clear();
    SetupTimer(0);
    model->OnApplicationLostFocus();
  } else {
    StartAnimations();
    model->OnApplicationResume();
  }
}

void SpyRoomScreenView::StartAnimations() {
  // A second routine beside the first would advance the step twice as fast.
  if (_animations.IsRunning()) return;
  _animations = Merovint::Utils::CoroutinesHost::StartCoroutine(AnimationsRoutine());
}

void SpyRoomScreenView::StopAnimations() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_animations);
  // The emptied handle lets StartAnimations start again.
  _animations = {};
}

// Runs without an end of its own, until StopAnimations stops it. It ticks every 0.4 seconds, so
// five steps take two seconds, and all seats get the same step number and move together.
engine::Routine SpyRoomScreenView::AnimationsRoutine() {
  for (;;) {
    co_await engine::WaitSeconds(0.4f);
    ++_animationStep;
    for (SpyPlayerSlot& slot : _playerSlots) slot.Animate(_animationStep);
  }
}

// Joins the view to its template once the parts exist. The callbacks capture this and a seat
// index; the seats and the central zone are members of the view, so they do not outlive what they
// call.
void SpyRoomScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AScreenView<SpyRoomScreen>::BindTemplateParts(parts);
  _centralZone.Bind(parts);
  _infoPanel.Bind(parts);
  for (size_t i = 0; i < kSeatCount; ++i) {
    SpyPlayerSlot& slot = _playerSlots[i];
    slot.Bind(parts, static_cast<int>(i));
    // A player's seat opens the card, an empty one invites a friend.
    slot.onPressed = [this, i](SpyPlayerSlot&) { OnSeatPressed(i); };
    slot.onLikePressed = [this, i](SpyPlayerSlot&) { OnLikePressed(i); };
    slot.onAddFriendPressed = [this, i](SpyPlayerSlot&) { OnAddFriendPressed(i); };
    slot.onVotedPressed = [this, i](SpyPlayerSlot&) { OnVotePressed(i); };
  }
  // The component is optional. SetupTimer has a simpler path for a layout without it.
  _timer = _countdown->FindComponent<Widgets::SecCountdownTimerBack>();
  if (_timer) {
    _timer->_timerText = _timerText;
    _timer->_backgroundGradient = _countdown->FindComponent<engine::UiGradient>();
    _timer->_postFix = "";
    _timer->_alertGradient = SpyTimerGradient(engine::Color::FromBytes(0xd6, 0x30, 0x31), engine::Color::FromBytes(0xff, 0x76, 0x75));
  }
  _centralZone.onReadyPressed = [this] { OnReadinessPressed(true); };
  _centralZone.onCancelPressed = [this] { OnReadinessPressed(false); };
  _centralZone.onInviteFriendPressed = [this] {
    if (auto* model = _viewModel()) model->InviteFriend("RoomButton");
  };
  _centralZone.Initialize();
  // The card may not be found this early; OpenSeatCard calls the wiring again, and the flag in it
  // prevents doubles.
  WireSeatCard();
}

UI::ITableChat* SpyRoomScreenView::chat() const { return _vorlChat ? _vorlChat->FindComponent<UI::ITableChat>() : nullptr; }

// Empty for a player who has no seat here and for id 0, which would otherwise match the first
// empty seat. The seat's transform is null if the seat has no button.
std::optional<UI::ITableGiftSeats::Seat> SpyRoomScreenView::GiftSeatOf(uint64_t userId) const {
  for (const SpyPlayerSlot& slot : _playerSlots)
    if (userId && slot.userId() == userId) {
      engine::Button* seat = slot.seatButton();
      return Seat{slot.slotPosition(), seat ? seat->sceneObject()->FindComponent<engine::RectTransform>() : nullptr, nullptr};
    }
  return std::nullopt;
}

// The chat and the conversations panel are separate optional parts: a missing panel leaves the
// chat usable, and a missing chat still leaves the panel set up, just without its button.
void SpyRoomScreenView::SetupChat(std::weak_ptr<char> life) {
  SpyRoomScreen* model = _viewModel();
  UI::ITableChat* table = chat();
  if (table && model) table->SetupTable(model, model, std::move(life));
  // The conversations over the table, wired with the chat's mentions; the chat's button opens
  // them while the player's state shows it.
  UI::ITableConversations* panel = conversations();
  if (!panel || !model) return;
  panel->SetupTable(model->appLinks(), _vorlChat ? _vorlChat->FindComponent<UI::IRoomChatMentions>() : nullptr);
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(model->appLinks());
  if (table)
    table->SetupConversationsButton(app && app->playerStats && app->playerStats->needShowDialogsIcon, [self = weak<SpyRoomScreenView>()] {
      if (UI::ITableConversations* shown = self ? self->conversations() : nullptr) shown->ShowConversations("from_chat_button");
    });
}

UI::ITableConversations* SpyRoomScreenView::conversations() const {
  return _personalDialogsPanel ? _personalDialogsPanel->FindComponent<UI::ITableConversations>() : nullptr;
}

UI::ITablePlayerCard* SpyRoomScreenView::seatCard() const { return _userHud ? _userHud->FindComponent<UI::ITablePlayerCard>() : nullptr; }

void SpyRoomScreenView::WireSeatCard() {
  UI::ITablePlayerCard* card = seatCard();
  if (!card || _seatCardWired) return;
  // Set before the listeners are added and not cleared here. Adding them twice would run each
  // action twice per press, the paid ones included.
  _seatCardWired = true;
  // Builds a card listener from a screen method that takes a user id; the next helper does it for
  // methods that take the profile. The view model is looked up at the press, so a card without a
  // screen or a profile does nothing.
  auto withUser = [this](void (SpyRoomScreen::*action)(uint64_t)) {
    return [this, action](const ProfileReadOnly* profile) {
      if (SpyRoomScreen* model = _viewModel(); model && profile) (model->*action)(profile->userId());
    };
  };
  auto withProfile = [this](void (SpyRoomScreen::*action)(const ProfileReadOnly&)) {
    return [this, action](const ProfileReadOnly* profile) {
      if (SpyRoomScreen* model = _viewModel(); model && profile) (model->*action)(*profile);
    };
  };
  card->onKickPressed.AddListener(withUser(&SpyRoomScreen::KiskUser));
  card->onKickSavePressed.AddListener(withUser(&SpyRoomScreen::KickSaveUser));
  card->onRobberPressed.AddListener(withUser(&SpyRoomScreen::SendRobber));
  card->onUnlockMessagesPressed.AddListener(withUser(&SpyRoomScreen::TryShowLockedDialog));
  card->onProfilePressed.AddListener(withProfile(&SpyRoomScreen::OpenUserProfile));
  // The player's name goes into the chat's input, to write to them.
  card->onSendMsgPressed.AddListener([this](const ProfileReadOnly* profile) {
    UI::ITableChat* table = chat();
    const Profile* full = profile ? profile->full() : nullptr;
    if (!table || !full) return;
    UI::FrameworkStatistics::Send("room_context_name_in_chat_click");
    table->AddTargetPlayer(std::make_shared<Profile>(*full));
  });
  card->onComplainPressed.AddListener(withProfile(&SpyRoomScreen::OpenComplainScreen));
  card->onPrivatePressed.AddListener([this](const ProfileReadOnly* profile, const std::string&) {
    if (SpyRoomScreen* model = _viewModel(); model && profile) model->OpenPrivateChat(*profile);
  });
  card->onVipSystemBadgePressed.AddListener([](BadgeType badge) { UI::PlayerCardActions::OpenVipSystem(badge, SpyRoomScreen::fromRoom); });
  card->onZoomPhotoPressed.AddListener([](const ProfileReadOnly* profile) {
    if (const auto photo = profile ? profile->photo() : nullptr) UI::PlayerCardActions::ZoomPhoto(profile->userId(), *photo);
  });
  // The season pass: bought for the player, or asked of them.
  card->onRequestVpPressed.AddListener([](const ProfileReadOnly* profile, bool toGive) {
    UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
    const Profile* full = profile ? profile->full() : nullptr;
    if (!ui || !full) return;
    UI::FrameworkStatistics::Send(toGive ? "donate_vp_click" : "ask_for_vp_click", std::to_string(full->userId), "premium");
    // Asking needs just the player's id. Giving continues below and hands the pass dialog a
    // receiver.
    if (!toGive) return ui->ShowDialogImmediately<FeatureDialogs::VorlPassRequestVpDialog>(full->userId);
    Config::VorlPassDialogsOpenParameters parameters;
    parameters.type = Config::VorlPassDialogsType::requestVp;
    auto receiver = std::make_shared<Profile>(*full);
    // This shared pointer points at the read-only face of the profile but owns the whole copy, so
    // the profile lives as long as the dialog's parameters hold it.
    parameters.vpReceiver = std::shared_ptr<ProfileReadOnly>(receiver, receiver->readOnly());
    ui->ShowVorlPassDialog(parameters);
  });
  // Courting: the model charges, asks the server and tells the card how it went.
  card->onFlirtationPressed.AddListener([this](const Room::AdmireTryStart& admire) {
    SpyRoomScreen* model = _viewModel();
    // Whichever way it goes, the card's callback is either passed on or answered with a failure,
    // so the card does not wait forever for a missing screen.
    if (model && admire.profile) model->AdmireTryStart(admire.cost, admire.profile->userId(), admire.onCompleted);
    else if (admire.onCompleted) admire.onCompleted(false, false);
  });
  card->onSubscribePressed.AddListener([this](uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed,
                                              const std::string&) {
    SpyRoomScreen* model = _viewModel();
    if (!model) {
      if (onFailed) onFailed("no room");
      return;
    }
    // The seat's end-of-game mark follows what the card's follow did.
    _followedByMe.insert(userId);
    // The mark has to be in the set before this call: Follow can fail before it returns, and the
    // wrapped callback then removes a mark that must already be there.
    model->Follow(userId, std::move(onCompleted), TakeBackOnFailure(&SpyRoomScreenView::_followedByMe, userId, std::move(onFailed)));
    Refresh();
  });
}

void SpyRoomScreenView::OnReadinessPressed(bool ready) {
  SpyRoomScreen* model = _viewModel();
  if (!model) return;
  // Held weakly because the request may run after the screen has closed; it then fails with a
  // message instead of calling into it.
  std::weak_ptr<UI::IScreenViewModel> self = model->weak_from_this();
  // Once the server answers, the other button shows and this one takes presses again later.
  StartCallbackRequest(ready ? _centralZone.readyButton() : _centralZone.cancelButton(),
                       [self, ready](std::function<void()> done, std::function<void(const std::string&)> failed) {
                         auto screen = std::static_pointer_cast<SpyRoomScreen>(self.lock());
                         if (!screen) return failed("the screen is gone");
                         if (ready) screen->ReadySend(std::move(done), std::move(failed));
                         else screen->CancelSend(std::move(done), std::move(failed));
                       },
                       UI::AfterSuccess::TakesPresses);
}

void SpyRoomScreenView::OnFaqButtonPressed() {
  if (auto* model = _viewModel()) model->OnFaqPressed();
}

void SpyRoomScreenView::OnExitPressed() {
  if (auto* model = _viewModel()) model->OnExitRoomPressed();
}

// Seat numbers come from the server's data, so anything below 0 or from kSeatCount upward gives
// null and the caller decides what to do with it.
SpyPlayerSlot* SpyRoomScreenView::SlotAt(int index) {
  if (index < 0 || static_cast<size_t>(index) >= kSeatCount) return nullptr;
  return &_playerSlots[static_cast<size_t>(index)];
}

SpyPlayerSlot* SpyRoomScreenView::SlotOf(uint64_t userId) {
  // Empty seats report id 0, so a search for 0 would return the first empty seat as if it were a
  // player's.
  if (userId == 0) return nullptr;
  for (auto& slot : _playerSlots)
    if (slot.userId() == userId) return &slot;
  return nullptr;
}

const SpyGameState* SpyRoomScreenView::GameState() const {
  auto* model = _viewModel();
  SpyController* spy = model ? model->spyController() : nullptr;
  return spy ? &spy->state() : nullptr;
}

void SpyRoomScreenView::Refresh() {
  // Cleared before drawing, so a redraw made directly also settles one that was waiting for the
  // next frame.
  _refreshDue = false;
  ShowState(GameState());
}

void SpyRoomScreenView::Update() {
  UI::AScreenView<SpyRoomScreen>::Update();
  // However many player events asked for a redraw since the last frame, one is made here.
  if (_refreshDue) Refresh();
}

// Emptying the key makes the countdown start again from the state, where a plain Refresh leaves a
// running one alone.
void SpyRoomScreenView::RefreshStage() {
  _timerStage.clear();
  Refresh();
}


// Draws the whole table from the state alone, so it can be called after any event and in any
// order. It works in three steps: the seats with their votes and buttons, then the central zone
// and info panel for the stage, and last the countdown, which is set only when its key changed.
void SpyRoomScreenView::ShowState(const SpyGameState* state) {
  if (!state) {
    for (auto& slot : _playerSlots) slot.Reset();
    _centralZone.SetupButtons(false);
    _infoPanel.SetupWaiting(false);
    _timerStage.clear();
    SetupTimer(0);
    return;
  }
  const uint64_t own = state->OwnId();
  const SpyRoundStateEnum stage = state->state;
  // Comes before the seats are drawn, so likes and follows of an earlier game do not appear on
  // this one's players.
  KeepMarksOf(state->gameId);
  const bool voting = stage == SpyRoundStateEnum::VotingRound || stage == SpyRoundStateEnum::ShortVotingRound;
  const bool answering = stage == SpyRoundStateEnum::AnswerRound || stage == SpyRoundStateEnum::ShortAnswerRound;
  const bool endGame = stage == SpyRoundStateEnum::EndGame;
  const SpyGameUser* me = state->GetMe();
  const bool canSeeVotes = me && me->isCanSeeVote();
  // While the own vote is on its way no seat takes another.
  auto* model = _viewModel();
  const bool voteSending = model && model->spyController() && model->spyController()->isVoteSending();
  // The own player may vote when alive, not yet counted as having voted and with no vote on its
  // way. In the short voting the tied players are voted on and cast no vote themselves.
  const bool canVote = voting && me && me->isAlive() && !me->isVoted && !voteSending &&
                       (stage != SpyRoundStateEnum::ShortVotingRound || !state->isMeToDeparture());
  // Players on seats the table does not have, or on a seat already drawn, are left off: one line
  // for them all (a damaged list may name thousands).
  size_t seatless = 0;
  const SpyGameUser* firstSeatless = nullptr;
  // A seat drawn for a player is set up afresh in place; the seats left over are emptied after.
  std::array<bool, kSeatCount> drawn{};
  for (const auto& user : state->spyGameUserCollection.spyGameUsers) {
    // Null for a slot number outside the table. The test below checks that first, so the drawn
    // array is not indexed with a bad number.
    SpyPlayerSlot* slot = SlotAt(user.slotId);
    // A seat given twice shows its first player.
    if (!slot || drawn[static_cast<size_t>(user.slotId)]) {
      // The count is raised after the test, so the pointer keeps the first player left off and the
      // later ones just add to the number.
      if (!seatless++) firstSeatless = &user;
      continue;
    }
    drawn[static_cast<size_t>(user.slotId)] = true;
    slot->Initialize(&user, own);
    // The badge: the tied players' in a short round, the winners' at the end.
    SpyNumberStatusIconType icon = SpyNumberStatusIconType::defaultIcon;
    if (endGame) icon = GetEndGameIconType(user.role, state->gameEndState);
    else if (state->isShortRound && user.isAlive() && state->IsToDeparture(user.userId)) icon = SpyNumberStatusIconType::battleIcon;
    if (endGame) {
      slot->SetupEndGame(user.role, user.gameStatus, user.onlineStatus, icon, IsInFriend(user.userId));
      // The seat was set up afresh above, so the own like and the received count are put back from
      // the view's marks at each draw.
      if (_likedByMe.count(user.userId)) slot->MarkLiked();
      if (const auto count = _likeCounts.find(user.userId); count != _likeCounts.end()) slot->SetupLiked(count->second);
      continue;
    }
    // The last argument, the friend look, is false while the game runs; it is worked out for the
    // end of the game alone.
    slot->SetupSlotInfo(user.role, user.gameStatus, user.onlineStatus, icon, false);
    // In the short round only the tied players answer again; the others' seats stay clear.
    const bool shortOutsider = stage == SpyRoundStateEnum::ShortAnswerRound && !state->IsToDeparture(user.userId);
    // In the voting a player in the game who wrote nothing shows the placeholder (in the short
    // voting only the tied players are to have answered).
    const bool toHaveAnswered = voting && user.isAlive() && (stage != SpyRoundStateEnum::ShortVotingRound || state->IsToDeparture(user.userId));
    // Answers are visible in the answer, voting and result stages. In the short answer round the
    // seats of players who are not tied are left out, even if an earlier answer is still stored.
    if ((answering && !shortOutsider) || voting || stage == SpyRoundStateEnum::VoteResultRound) {
      // The placeholder stands in for a missing text in the voting stages. A tied player with an
      // empty answer in the short voting shows it, while an untied one with an empty answer shows
      // nothing.
      const std::string answer = toHaveAnswered && user.answer.empty() ? GetPlaceHolderText() : user.answer;
      // An empty answer is the writing dots, and only while the player may still write.
      if (answering && user.isAlive() && answer.empty()) slot->SetupAnswerRound();
      else if (!answer.empty()) slot->SetupAnswer(answer);
    }
    // Shared by all seats and draws, so a player without votes still has a list to point at.
    static const std::vector<Config::SpySlotInfo> kNoVoters;
    const std::vector<Config::SpySlotInfo>* voters = &kNoVoters;
    for (const auto& entry : state->votedList)
      if (entry.userChosen && entry.userChosen->userId == user.userId) voters = &entry.userKillers;
    // While voting is open the voters show only to an own player whose state allows it; at the
    // result they show to everyone.
    if (voting || stage == SpyRoundStateEnum::VoteResultRound)
      slot->SetupVotes(*voters, canSeeVotes || stage == SpyRoundStateEnum::VoteResultRound);
    // A seat can be voted for if its player is alive and is not the own player, and in the short
    // voting also tied. The button needs this and canVote together.
    const bool target = user.isAlive() && !user.IsMe(own) &&
                        (stage != SpyRoundStateEnum::ShortVotingRound || state->IsToDeparture(user.userId));
    slot->VoteButtonSetActive(canVote && target);
  }
  // Seats without a player are emptied after the loop and not all at the start, so an occupied
  // seat is not reset on every redraw.
  for (size_t i = 0; i < kSeatCount; ++i)
    if (!drawn[i]) _playerSlots[i].Reset();
  if (seatless)
    Logg::LogError("[SpyRoomScreen] " + std::to_string(seatless) + " player(s) without a seat of this table, the first on seat " +
                   std::to_string(firstSeatless ? firstSeatless->slotId : 0));
  const bool meTied = state->isMeToDeparture();
  switch (stage) {
    case SpyRoundStateEnum::WaitingGame:
    case SpyRoundStateEnum::ReadyGame:
      _centralZone.SetupButtons(state->isReady());
      _infoPanel.SetupWaiting(state->isReady());
      break;
    case SpyRoundStateEnum::StartRound:
      // In a short round only the tied players answer again, so only they are shown the word; the
      // others get the short-round text.
      if (state->isShortRound) {
        if (meTied) _centralZone.SetupWordInfo(state->word);
        else _centralZone.SetupShortStartRound();
        _infoPanel.SetupShortStartRound(state->spyAliveCount);
      } else {
        _centralZone.SetupWordInfo(state->word);
        _infoPanel.SetupStartGame(state->roundNumber, state->spyAliveCount);
      }
      break;
    case SpyRoundStateEnum::AnswerRound:
      _centralZone.Hide();
      _infoPanel.SetupAnswerRound(state->word);
      break;
    case SpyRoundStateEnum::VotingRound:
      _centralZone.Hide();
      _infoPanel.SetupVotingRound(state->word);
      break;
    case SpyRoundStateEnum::ShortAnswerRound:
      _centralZone.Hide();
      _infoPanel.SetupShortAnswerRound(state->word);
      break;
    case SpyRoundStateEnum::ShortVotingRound:
      _centralZone.Hide();
      // A tied player is being voted on and has no vote to cast, so the panel shows them a
      // different text from the one the voters see.
      if (meTied) _infoPanel.OnMeShortVotingRound(state->word);
      else _infoPanel.OnShortVotingRound(state->spyAliveCount);
      break;
    case SpyRoundStateEnum::VoteResultRound:
      _centralZone.Hide();
      _infoPanel.SetupVoteResultRound(state->word);
      break;
    case SpyRoundStateEnum::EndGame:
      _centralZone.Hide();
      _infoPanel.SetupGameEnd(state->freemanWord, state->spyWord);
      break;
  }
  // A player's event shows the state again, but the stage's countdown runs on. The game's pushes
  // still arrive while the app is in the background (the seat is kept), and a stage begun then
  // starts no countdown: the return loads the room again and counts from there.
  if (engine::ApplicationState::isPaused()) return;
  // A duration the server sends anew (the reload's snapshot) sets the countdown again.
  const std::string timerStage = state->gameId + "/" + std::to_string(state->roundNumber) + "/" +
                                 std::to_string(static_cast<int>(stage)) + "/" + std::to_string(state->stageDurationReceivedAt);
  // A vote or an answer leaves the key as it was, and the countdown runs on. A new stage, round or
  // game changes it, and so does a duration received again: for a 30-second stage that arrived 12
  // seconds ago the countdown is set to 18.
  if (timerStage != _timerStage) {
    _timerStage = timerStage;
    // Waiting for players has no time limit, so the countdown is set to 0 whatever duration the
    // state holds.
    SetupTimer(stage == SpyRoundStateEnum::WaitingGame ? 0 : state->StageSecondsLeft());
  }
}

// Takes the seconds left, with 0 for no countdown. The component counts down by itself from there;
// the fallback below shows the number once and hides the countdown when it is under 1.
void SpyRoomScreenView::SetupTimer(int seconds) {
  if (_timer) {
    _timer->SetTime(seconds, SpyTimerGradient(engine::Color::FromBytes(0x6c, 0x5c, 0xe7), engine::Color::FromBytes(0xa2, 0x9b, 0xfe)));
    return;
  }
  // A layout without the countdown component: the seconds as they were at the start.
  _countdown->SetActive(seconds >= 1);
  _timerText->SetText(seconds >= 1 ? std::to_string(seconds) : std::string());
}

std::string SpyRoomScreenView::timerShown() const { return _countdown->isActive() ? _timerText->text() : ""; }

void SpyRoomScreenView::OnVotePressed(size_t index) {
  auto* model = _viewModel();
  SpyController* spy = model ? model->spyController() : nullptr;
  SpyPlayerSlot& slot = _playerSlots[index];
  if (!spy || slot.userId() == 0) return;
  UI::FrameworkStatistics::Send("click_button", "VoteButton", spy->state().gameId, std::to_string(slot.userId()));
  // Copied out of the seat, because a redraw may put another player there before the request runs,
  // and the vote must go to the one pressed.
  const uint64_t target = slot.userId();
  // The seat hid its button at the tap; a refused vote shows the voting again, to vote anew.
  StartCallbackRequest(slot.voteButton(), [spy, target, self = weak<SpyRoomScreenView>()](std::function<void()> done,
                                                                                          std::function<void(const std::string&)> failed) {
    // On refusal the button's own callback runs first and the redraw second, so the vote buttons
    // are worked out again after the request has been closed.
    spy->SendVote(target, std::move(done), [self, failed = std::move(failed)](const std::string& error) {
      failed(error);
      if (SpyRoomScreenView* view = self.get()) view->Refresh();
    });
  });
  // Every other seat's button goes too while the vote is on its way.
  Refresh();
}

void SpyRoomScreenView::OnSeatPressed(size_t index) {
  // A player's seat opens the player's card; an empty seat asks a friend in.
  if (_playerSlots[index].userId() != 0) return OpenSeatCard(index);
  if (auto* model = _viewModel()) model->InviteFriend("RoomSlot");
}

// Opens the card for a seated player other than the own one. Any other press closes a card that is
// still open, so it does not stay up for a seat no longer meant.
void SpyRoomScreenView::OpenSeatCard(size_t index) {
  const SpyPlayerSlot& slot = _playerSlots[index];
  const SpyGameState* state = GameState();
  UI::ITablePlayerCard* card = seatCard();
  SpyRoomScreen* model = _viewModel();
  // The own seat opens no card.
  if (!card || !model || slot.userId() == 0 || (state && slot.userId() == state->OwnId())) return CloseSeatCard();
  // Covers a card that was not there when the template was bound; otherwise it returns at once.
  WireSeatCard();
  if (!card->ShowTablePlayer(model, slot.userId(), static_cast<int>(index)))
    Logg::LogWarning("[SpyRoomScreen] The room holds no player of seat " + std::to_string(index));
}

// Hides the card only if it is on display, so it can be called without checking first.
void SpyRoomScreenView::CloseSeatCard() {
  if (UI::ITablePlayerCard* card = seatCard(); card && card->visible()) card->Hide();
}

// Gives the name on the seat whose player the card shows, or an empty string when the card is
// closed or that player no longer has a seat.
std::string SpyRoomScreenView::seatCardShown() const {
  UI::ITablePlayerCard* card = seatCard();
  const uint64_t shown = card && card->visible() ? card->shownUserId() : 0;
  for (const SpyPlayerSlot& slot : _playerSlots)
    if (shown && slot.userId() == shown) return slot.nameShown();
  return std::string();
}

// The marks are kept by user id, and the same people may play the next game together. A changed
// game id therefore drops them all, while redraws and reloads of the same game keep them.
void SpyRoomScreenView::KeepMarksOf(const std::string& gameId) {
  if (gameId == _marksGameId) return;
  _marksGameId = gameId;
  _likeCounts.clear();
  _likedByMe.clear();
  _followedByMe.clear();
}

void SpyRoomScreenView::OnUserLiked(uint64_t userId, int likedCount) {
  if (userId == 0) return;
  // The number is the player's new total, not an addition, and a negative one is stored as 0.
  // Seats show it at the end of the game, so a count that comes earlier waits here until then.
  _likeCounts[userId] = std::max(0, likedCount);
  Refresh();
}

bool SpyRoomScreenView::IsInFriend(uint64_t userId) const {
  // A follow on its way shows as done; a refused one takes its mark back.
  if (_followedByMe.count(userId)) return true;
  SpyRoomScreen* model = _viewModel();
  return model && model->IsInFriend(userId);
}

void SpyRoomScreenView::OnLikePressed(size_t index) {
  auto* model = _viewModel();
  SpyController* spy = model ? model->spyController() : nullptr;
  SpyPlayerSlot& slot = _playerSlots[index];
  const uint64_t target = slot.userId();
  // A player already liked in this game is not liked again: the second press redraws the seat and
  // sends nothing.
  if (!spy || target == 0 || _likedByMe.count(target)) return Refresh();
  UI::FrameworkStatistics::Send("click_button", "LikeButton", spy->state().gameId, std::to_string(target));
  // The heart shows at once; a refused like gives the button back.
  _likedByMe.insert(target);
  auto self = weak<SpyRoomScreenView>();
  StartCallbackRequest(slot.likeButton(), [spy, target, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
    SpyRoomScreenView* view = self.get();
    if (!view) return failed("the screen is gone");
    // The callback is wrapped with the view's take-back, so a refusal removes the mark, redraws
    // the seat and then still reaches the button's own failure handling.
    spy->SendLike(target, std::move(done), view->TakeBackOnFailure(&SpyRoomScreenView::_likedByMe, target, std::move(failed)));
  });
  Refresh();
}

// Wraps a failure callback so that it first removes one user from the given set of marks. The game
// id is remembered at the press: if a like from one game is refused after the next has begun, the
// ids differ and the new game's marks stay. The original callback runs in either case, even when
// the view is gone.
std::function<void(const std::string&)> SpyRoomScreenView::TakeBackOnFailure(std::set<uint64_t> SpyRoomScreenView::*marks, uint64_t target,
                                                                             std::function<void(const std::string&)> failed) {
  // Only a mark of the game still shown is taken back.
  return [self = weak<SpyRoomScreenView>(), marks, target, gameId = _marksGameId, failed = std::move(failed)](const std::string& error) {
    if (SpyRoomScreenView* view = self.get(); view && view->_marksGameId == gameId) {
      (view->*marks).erase(target);
      view->Refresh();
    }
    failed(error);
  };
}

void SpyRoomScreenView::OnAddFriendPressed(size_t index) {
  SpyRoomScreen* model = _viewModel();
  SpyPlayerSlot& slot = _playerSlots[index];
  const uint64_t target = slot.userId();
  // The seat showed the friend look at the tap: where nothing is sent, the state shows again.
  if (!model || !model->CanFollow() || target == 0 || IsInFriend(target)) return Refresh();
  // The friend mark shows at once and goes again if the server refuses the follow.
  _followedByMe.insert(target);
  auto self = weak<SpyRoomScreenView>();
  std::weak_ptr<UI::IScreenViewModel> screen = model->weak_from_this();
  StartCallbackRequest(slot.addFriendButton(), [screen, target, self](std::function<void()> done,
                                                                     std::function<void(const std::string&)> failed) {
    // The screen and the view are held weakly and checked apart, since the request needs the one
    // to send and the other to undo the mark.
    auto owner = std::static_pointer_cast<SpyRoomScreen>(screen.lock());
    SpyRoomScreenView* view = self.get();
    if (!owner || !view) return failed("the screen is gone");
    owner->Follow(target, std::move(done), view->TakeBackOnFailure(&SpyRoomScreenView::_followedByMe, target, std::move(failed)));
  });
  Refresh();
}

// The event's own arguments are not used: the room id comes from the spy controller's room and the
// players from the game state. The id is stored first, then the table is drawn with a new
// countdown.
void SpyRoomScreenView::OnRoomEnter(const std::vector<std::shared_ptr<Player>>&, int, int, int, int, int, bool, const std::string&, int) {
  if (auto* model = _viewModel()) model->EnterRoom();
  RefreshStage();
}

void SpyRoomScreenView::OnRoomExit() {
  if (auto* model = _viewModel()) model->OnRoomExit();
}

// Redraws from the state instead of seating the given player by hand. The effects come through the
// view model, so when they are present the model is too, and it can be used without a further
// test.
void SpyRoomScreenView::OnUserEnter(int position, const std::shared_ptr<Player>& player) {
  if (!isVisible()) return;
  if (!SlotAt(position)) {
    Logg::LogError("[SpyRoomScreen] A player entered seat " + std::to_string(position) + ", which the table does not have");
    return;
  }
  Refresh();
  // A player who owns a rich enter effect comes in with it over the table.
  if (UI::ITableRichEffects* effects = RichEffects(); effects && player) effects->PlayerEntered(_richEffectsRoom, _viewModel()->ProfileOf(player));
}

void SpyRoomScreenView::OnUserExit(int position, const std::shared_ptr<Player>& player) {
  if (!isVisible()) return;
  if (SpyPlayerSlot* slot = SlotAt(position)) {
    // The card is compared with the seat before the seat is reset; after the reset the seat has
    // lost its player's id and the card would stay open for someone who left.
    if (UI::ITablePlayerCard* card = seatCard(); card && card->visible() && slot->userId() == card->shownUserId()) CloseSeatCard();
    slot->Reset();
  }
  if (UI::ITableRichEffects* effects = RichEffects(); effects && player) effects->PlayerLeft(_richEffectsRoom, _viewModel()->ProfileOf(player));
}

// ---- The loop panel: every event shows the state again.

void SpyLoopPanel::OnConnected() { _view.RefreshStage(); }
// Stage events use RefreshStage, which empties the countdown's key, so each of them sets the clock
// from the state at once and does not wait for the next frame.
void SpyLoopPanel::OnWaiting() { _view.RefreshStage(); }
void SpyLoopPanel::OnReady() { _view.RefreshStage(); }
void SpyLoopPanel::OnRoundStarted() { _view.RefreshStage(); }
void SpyLoopPanel::OnAnswerRound() { _view.RefreshStage(); }
void SpyLoopPanel::OnVotingRound() { _view.RefreshStage(); }
void SpyLoopPanel::OnShortAnswerRound() { _view.RefreshStage(); }
void SpyLoopPanel::OnVoteResultRound() { _view.RefreshStage(); }
void SpyLoopPanel::OnShortVotingRound() { _view.RefreshStage(); }
void SpyLoopPanel::OnGameEnd() { _view.RefreshStage(); }
// The players' pushes come in bursts (every vote of a voting): the table draws them once a frame.
void SpyLoopPanel::OnUserReadyStatus(const Config::SpySlotInfo&) { _view.RefreshSoon(); }
void SpyLoopPanel::OnUserVoted(const Config::SpySlotInfo&, const Config::SpySlotInfo&, const std::vector<Config::SpySlotInfo>&) {
  _view.RefreshSoon();
}
void SpyLoopPanel::OnUserAnswered(const Network::Events::SpyUserAnswer&) { _view.RefreshSoon(); }
void SpyLoopPanel::OnSpyUpdateSlotInfo(const Config::SpySlotInfo&, bool, Config::SpyGameEndState) { _view.RefreshSoon(); }
// Likes take a different way from the other player events, since the count is not read from the
// game state: the view has to store the number from the event before it draws.
void SpyLoopPanel::OnUserLiked(const Config::SpySlotInfo& likedUser, int likedCount) { _view.OnUserLiked(likedUser.userId, likedCount); }

VORL_GALLERY_SAMPLE(SpyRoomScreen, "default", [] { return std::any(Room::RoomShowParameter{}); })

}  // namespace Vorl::RoomGames
