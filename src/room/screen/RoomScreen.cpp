/*
 * Runs the table screen: it picks the controller that enters the room, connects the view to the
 * room state, and passes the player's answers and chat lines on to that controller. OnShowing
 * either resumes the room the player still sits in or goes through ChooseController and the
 * controller's InitializeRoom. Room listeners are attached before the entry, because the view
 * learns of the entry from them, and are detached in OnHiding. Services are reached through app(),
 * which gives none once the app's lifetime marker has expired. Callbacks that may outlive the
 * screen hold a weak copy of _life and test it first.
 */
#include "room/screen/RoomScreen.h"
#include "room/screen/TablePayments.h"

#include "room/extras/GiftsNewbieToPlayerController.h"
#include "data/player/ModerationController.h"

#include "progress/pass/MultiQuestService.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/ClansContactsRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Prefab.h"
#include "games/dating/DatingRoutesController.h"
#include "games/room_games/ToDController.h"
#include "games/story/SaveTheGirlController.h"
#include "progress/pass/DailyTaskController.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ReportsStoreTrackRecords.h"
#include "net/records/RoomRequestsRecords.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationBridge.h"
#include "room/game/IRoomController.h"
#include "room/game/Player.h"
#include "room/game/RoomController.h"
#include "room/game/RoomState.h"
#include "room/game/tutorial/TutorialRoomController.h"
#include "dialogs/games/YouKickedDialog.h"
#include "notifications/InGameNotificationController.h"
#include "room/chat/RoomChatView.h"
#include "room/chat/TranslationService.h"
#include "room/extras/MessageStickersController.h"
#include "room/game/EntertainersController.h"
#include "net/records/RelationsEventsRecords.h"
#include "social/relations/RelationsController.h"
#include "room/screen/CentralZone.h"
#include "room/screen/RoomChatHookup.h"
#include "room/screen/RoomDecorView.h"
#include "room/screen/RoomDialogsController.h"
#include "room/screen/RoomPopups.h"
#include "room/screen/RoomScreenGallery.h"
#include "room/screen/RoomScreenView.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/SettingsErrorType.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Room::RoomDecorView);

namespace Vorl::Room {

VORL_SCREEN_RESOURCE(RoomScreen, "RoomScreen", RoomScreenView)
VORL_GALLERY_SAMPLE(RoomScreen, "empty", [] { return std::any(RoomShowParameter{}); })
VORL_GALLERY_SAMPLE(RoomScreen, "full_table_mid_round", [] { return MakeFullTableMidRoundSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "seat_states", [] { return MakeSeatStatesSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "player_card", [] { return MakePlayerCardSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "player_card_universal", [] { return MakeUniversalPlayerCardSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "player_card_without_seat", [] { return MakePlayerCardWithoutSeatSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "change_room_menu", [] { return MakeChangeRoomMenuSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "change_room_with_photos", [] { return MakeChangeRoomWithPhotosSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "chat_opening", [] { return MakeChatOpeningSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "room_changing", [] { return MakeRoomChangingSample(); })
VORL_GALLERY_SAMPLE(RoomScreen, "tutorial_first_step", [] { return MakeTutorialFirstStepSample(); })

namespace {
// Gives none while there is no Openers instance, so callers test the result before opening
// anything.
UI::Openers* Facade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

void ShowCantFindRoom(const RoomCollaborators* game) {
  if (!game || !game->uiManager) return;
  // The dialog type is looked up by its name at run time; if no type has that name, nothing is
  // shown.
  if (const UI::UiTypePtr type = UI::UiTypes::FindByName("CantFindRoomDialog")) game->uiManager->ShowDialogOnce(type);
}
}  // namespace

RoomScreen::RoomScreen() = default;
RoomScreen::~RoomScreen() {
  // After an unload no view is marked as given and no notices are left, so repeating those two
  // steps here does nothing. They matter for a screen destroyed without an unload, whose view and
  // notices would otherwise stay with the tutorial controller and the room state.
  HandViewToTutorial(false);
  RemoveFeatureSubscriptions();
  DisposeRoomNotices();
  RemoveShowHooks();
}

// _gameLife starts out expired, so the app counts as gone until OnInitialized or OnShowing has
// fetched the marker from the links.
bool RoomScreen::gameAlive() const { return _links && !_gameLife.expired(); }
const RoomCollaborators* RoomScreen::app() const {
  return gameAlive() ? _links->collaborators<RoomCollaborators>() : nullptr;
}
const UI::AppLinks* RoomScreen::appLinks() const { return gameAlive() ? _links : nullptr; }
RoomScreenView* RoomScreen::roomScreenView() const { return _view(); }

RoomState* RoomScreen::roomState() const {
  if (const RoomCollaborators* g = app(); g && g->roomState) return g->roomState;
  // Without the app, as in the gallery, the room state is searched for in the scene; the result
  // can still be none.
  return engine::Scene::FindFirstOfType<RoomState>(true);
}

PlayerStats* RoomScreen::playerStats() const {
  if (const RoomCollaborators* g = app()) return g->playerStats;
  return nullptr;
}

bool RoomScreen::canGoBack() const {
  RoomScreenView* view = _view();
  // A screen without a view may be left; only a view in the tutorial forbids it.
  return !(view && view->isTutorial());
}

bool RoomScreen::holdsQueuedDialogs() const {
  RoomScreenView* view = _view();
  return view && view->isTutorial();
}

bool RoomScreen::inPlay() const {
  const RoomCollaborators* g = app();
  return g && g->toDController && g->toDController->isOwnTurnAtTable();
}

void RoomScreen::OnInitialized() {
  AScreenWith::OnInitialized();
  if (_links) _gameLife = _links->linksLife();
  if (RoomScreenView* view = _view()) view->tutorialRoomAdapter();
}

void RoomScreen::HandViewToTutorial(bool shown) {
  const RoomCollaborators* g = app();
  if (!g || !g->tutorialRoomController) return;
  TutorialRoomController& tutorial = *g->tutorialRoomController;
  if (shown) {
    // Remembered so that the later call can tell this screen's view from one that another screen
    // has handed over since.
    _viewGivenToTutorial = _view();
    tutorial.SetRoomView(_viewGivenToTutorial);
  } else if (_viewGivenToTutorial && tutorial.roomView() == _viewGivenToTutorial) {
    // Only this screen's own view is taken back; another room screen's stays.
    tutorial.SetRoomView(nullptr);
  }
  // Forgotten even if another screen's view was found in place, so a second hiding call changes
  // nothing.
  if (!shown) _viewGivenToTutorial = nullptr;
}

engine::Routine RoomScreen::AsyncLoadDefaultAvatar(UI::ProgressStatePtr state) {
  // The screen can be destroyed during the reload. The weak copy lives in the coroutine's own
  // frame, so testing it afterwards does not touch the screen.
  std::weak_ptr<char> life = _life;
  co_await UI::Dialogs::ReloadUser(state);
  if (life.expired()) co_return;
  if (state->isFailed()) Logg::LogError("[RoomScreen] The own user record could not be reloaded: " + state->error());
}

// ---- Showing and hiding

void RoomScreen::OnParameter(const RoomShowParameter& shown) {
  if (shown.roomPlayType == RoomPlayTypeEnum::todRoom) {
    engine::Preferences::SetInt("todLobbyBtnHintShown", 1);
    engine::Preferences::Save();
  }
  // Holds for one show: OnHiding and OnRoomExit both set it back to 0.
  if (RoomState* room = roomState()) room->SetRefUserId(shown.refUserId);
}

engine::Routine RoomScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // An expired marker is fetched again on each show. If it is still expired, app() gives none and
  // the show takes the branch without the app further down.
  if (_links && _gameLife.expired()) _gameLife = _links->linksLife();
  // A show without a room parameter enters a plain room, not the one of the previous show.
  _parameter = RoomShowParameter{};
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  RoomState* room = roomState();
  // Must come before the entry, since the new notices fill their seat copy from the room's entry
  // event.
  RenewRoomNotices();
  HandChatCollaborators();
  // The view hears the room's entry itself, so it listens before the room is entered.
  AddEventDelegates();
  const RoomCollaborators* g = app();
  // Before the room is entered, so that the seats show the newbie-gift markers as they fill.
  if (g && g->giftsNewbieToPlayerController && _view()) g->giftsNewbieToPlayerController->Initialize(_view()->playerSlots());
  IRoomController* normal = g ? g->roomController : nullptr;
  // Only the normal controller resumes a room, and only the one EnterRoom last noted. If the
  // player left the screen in room 42 and the state still says 42, the room is resumed; with 43,
  // or after OnRoomExit has set the id to -1, the full entry below runs.
  if (room && _currentRoomController && _currentRoomController == normal && _previousRoomId == room->roomId &&
      _previousRoomId > 0) {
    // Back from another screen to the room the player still sits in: the room replays itself.
    HandViewToTutorial(true);
    normal->ResumeRoom();
  } else if (g) {
    co_await ChooseController(state);
    // Before the room starts: the tutorial room's first step already needs the view.
    HandViewToTutorial(true);
    if (_currentRoomController) {
      // Reports into half of the show's progress; the tutorial question in ChooseController
      // reports into a half of its own.
      co_await _currentRoomController->InitializeRoom(state->SubProgress(0.5f), _parameter.isVoiceRoom,
                                                      _parameter.roomPlayType);
    }
    // A failed entry does not end the routine. The subscriptions and exit actions below are still
    // made, while opening the shop and completing the state are skipped, so the state stays
    // failed.
    if (state->isFailed()) {
      Logg::LogError("[RoomScreen] The room could not be entered: " + state->error());
      if (auto* ui = Facade()) ui->OpenLobbyScreen();
      ShowCantFindRoom(g);
    }
  } else if (room && room->roomStartState()) {
    // Without the app (the gallery): the room state as it stands.
    room->InitializeRoom(room->roomStartState(), true, true);
  }
  MakeFeatureSubscriptions();
  MakeShowHooks();
  SubscribeToRelations();
  SetExitRoomActions(true);
  // This form of any_cast gives a null pointer instead of throwing when the parameter holds no
  // shop settings.
  if (!state->isFailed()) OpenShopByParameters(std::any_cast<RoomShopSettings>(&_parameter.shopSettings));
  if (g && g->toDController) g->toDController->CheckFirstMatches();
  if (!state->isFailed()) {
    Logg::Log("[RoomScreen] Shown " + Summary());
    state->Complete();
  }
}

engine::Routine RoomScreen::ChooseController(UI::ProgressStatePtr state) {
  const RoomCollaborators* g = app();
  if (!g) co_return;
  // The normal controller is the default; only an unfinished tutorial reported by the server
  // replaces it. With the dating module enabled the server is not asked at all.
  IRoomController* next = g->roomController;
  if (!GameConfig::ModuleEnabled<Config::DatingAppModuleConfig>() && g->backendConnection && g->tutorialRoomController) {
    // A tutorial the server still has for the player is played first; no answer, a failed
    // request or a finished tutorial plays the normal room.
    auto child = state->SeparateSubProgressWithResult<std::shared_ptr<Network::TutorialGetResponse>>(0.5f);
    co_await g->backendConnection->SendServerRequestAsync<Network::TutorialGetRequest, Network::TutorialGetResponse>(
        child, Network::TutorialGetRequest());
    // The app may have gone while the request was under way, and g would then point at
    // collaborators that no longer exist. The earlier choice of controller is left as it was.
    if (!gameAlive()) co_return;
    const auto& answer = child->result();
    if (child->isSuccess() && answer && answer->result && answer->result->state != TutorialStep::StepError &&
        answer->result->state != TutorialStep::StepLast) {
      // The tutorial controller gets the server's state here, before OnShowing calls its
      // InitializeRoom.
      g->tutorialRoomController->Initialize(answer->result);
      next = g->tutorialRoomController;
    }
  }
  _currentRoomController = next;
}

// The chosen controller and the noted room id are not reset here, and that is what lets the next
// show resume the room. Only OnRoomExit clears both.
engine::Routine RoomScreen::OnHiding(UI::ProgressStatePtr state) {
  HandViewToTutorial(false);
  if (const RoomCollaborators* g = app(); g && g->giftsNewbieToPlayerController) g->giftsNewbieToPlayerController->Reset();
  RemoveFeatureSubscriptions();
  RemoveShowHooks();
  // Room events are the table's only while it shows; the next show replays the room.
  RemoveEventsDelegates();
  if (RoomState* room = roomState()) room->SetRefUserId(0);
  state->Complete();
  co_return;
}

void RoomScreen::OnUnload() {
  HandViewToTutorial(false);
  // Relation events are kept over a hide and given up here, unlike the room listeners, which
  // OnHiding already removes.
  UnsubscribeFromRelations();
  RemoveFeatureSubscriptions();
  RemoveShowHooks();
  RemoveEventsDelegates();
  DisposeRoomNotices();
}

void RoomScreen::HandChatCollaborators() {
  RoomScreenView* view = _view();
  Chat::RoomChatView* chat = view ? view->chatView() : nullptr;
  RoomChatHookup* hookup = chat ? chat->sceneObject()->FindComponent<RoomChatHookup>() : nullptr;
  // Reached only if the view, its chat and the hookup component all exist; otherwise the chat is
  // left as it was.
  if (hookup) hookup->SetupTable(this, this, _life);
}

void RoomScreen::DisposeRoomNotices() {
  if (_popups) _popups->Dispose();
  _popups.reset();
  if (_roomDialogsController) _roomDialogsController->Dispose();
  _roomDialogsController.reset();
}

void RoomScreen::RenewRoomNotices() {
  // The old pair goes before the room is checked, so without a room no notices are left over from
  // an earlier show.
  DisposeRoomNotices();
  RoomState* room = roomState();
  const RoomCollaborators* g = app();
  if (!room) return;
  // Without the app the notification controller is null: the popups still register and follow the
  // seats, but show nothing.
  _popups = std::make_unique<RoomPopups>(g ? g->inGameNotificationController : nullptr, room, playerStats());
  _roomDialogsController = std::make_unique<RoomDialogsController>(
      room, playerStats(), [this, life = std::weak_ptr<char>(_life)](std::shared_ptr<const Profile> sender, bool golden) {
        // The lifetime is tested before app() is called, because app() reads members of this
        // screen.
        const RoomCollaborators* current = life.expired() ? nullptr : app();
        if (!current || !current->uiManager) return;
        FeatureDialogs::YouKickedDialog::ShowParameters parameters{std::move(sender), golden, nullptr};
        // The dialog may outlive this screen's show; the save goes to the room the player sits in.
        parameters.saveFromKick = [this, life] {
          if (life.expired()) return;
          if (PlayerStats* stats = playerStats()) PaySaveFromKick(stats->profile().userId);
        };
        FeatureDialogs::YouKickedDialog::ShowFor(*current->uiManager, std::move(parameters));
      });
}

// ---- The room's listeners

void RoomScreen::AddEventDelegates() {
  RoomState* room = roomState();
  RoomScreenView* view = _view();
  if (!room || !view) return;
  // The listeners are moved, not doubled, when the room state has changed. _listenedRoom keeps the
  // old one, since roomState() now returns the new one.
  if (_listenedRoom && _listenedRoom != room) RemoveEventsDelegates();
  _listenedRoom = room;
  if (view->centralZone()) room->AddRoomLoopEventsDelegate(view->centralZone());
  // The quest chains choose the active quest of the room first, so the view shows it.
  if (const RoomCollaborators* g = app(); g && g->multiQuestService) room->AddTransportEventsDelegate(g->multiQuestService);
  room->AddTransportEventsDelegate(view);
  room->AddKickEventsDelegate(view);
  room->AddRoomQueueEventsDelegate(view);
  room->AddRoomUserEventsDelegate(view);
  if (RoomDecorView* decor = view->roomDecorView()) {
    // Captures nothing, so the decor can keep this callback past the screen's life. A missing
    // config or an unknown background gives an empty address.
    decor->Setup([](int backgroundId) {
      GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
      return config ? config->GetRoomBackgroundImageUrl(std::to_string(backgroundId)).value_or(std::string()) : std::string();
    });
    room->AddDecorEventsDelegate(decor);
  }
}

void RoomScreen::RemoveEventsDelegates() {
  RoomState* room = _listenedRoom;
  // Cleared first, so that a second call, such as OnUnload after OnHiding, finds no room and
  // returns.
  _listenedRoom = nullptr;
  RoomScreenView* view = _view();
  if (!room || !view) return;
  // Mirrors AddEventDelegates: a listener added there must be taken out here too, or the room
  // would go on calling it while the screen is hidden.
  if (view->centralZone()) room->RemoveRoomLoopEventsDelegate(view->centralZone());
  if (const RoomCollaborators* g = app(); g && g->multiQuestService) room->RemoveTransportEventsDelegate(g->multiQuestService);
  room->RemoveTransportEventsDelegate(view);
  room->RemoveKickEventsDelegate(view);
  room->RemoveRoomQueueEventsDelegate(view);
  room->RemoveRoomUserEventsDelegate(view);
  if (RoomDecorView* decor = view->roomDecorView()) room->RemoveDecorEventsDelegate(decor);
}

void RoomScreen::EnterRoom() {
  // OnShowing compares this id with the room state's to decide between resuming and entering anew.
  if (RoomState* room = roomState()) _previousRoomId = room->roomId;
  Logg::Log("[RoomScreen] Entered " + Summary());
}

void RoomScreen::OnRoomExit() {
  // With no controller and the id at -1, both conditions for resuming fail, and the next show
  // enters a room from the start.
  _currentRoomController = nullptr;
  _previousRoomId = -1;
  StopPopupWatchers();
  SetExitRoomActions(false);
  if (RoomState* room = roomState()) room->SetRefUserId(0);
  if (const RoomCollaborators* g = app(); g && g->toDController) g->toDController->toDCompetitionService.ClearStateContainer();
}

void RoomScreen::SetExitRoomActions(bool set) {
  const RoomCollaborators* g = app();
  if (!g) return;
  // Stays empty when set is false, and assigning the empty function is how the actions are
  // cleared. A new holder of the action needs its assignment below only once, for both cases.
  std::function<void()> leave;
  // The action is stored in controllers that may outlive this screen, so it holds _life weakly and
  // does nothing once the screen is gone.
  if (set) leave = [life = std::weak_ptr<char>(_life), this] {
    if (!life.expired()) ExitRoomWithoutChangeScreen();
  };
  if (g->saveTheGirlController) {
    g->saveTheGirlController->dailyTaskStgService().exitRoomAction = leave;
    g->saveTheGirlController->dailyTaskHiddenStgService().exitRoomAction = leave;
  }
  if (g->dailyTaskController) g->dailyTaskController->targetsExitRoomAction = leave;
  // The dating routes' action is the screen's while it shows; the others stay until the room is left.
  if (g->datingRoutesController) g->datingRoutesController->exitRoomToDatingRoutesAction = leave;
}

// ---- Back key

bool RoomScreen::OnGoBackHandle() {
  // The back key counts as handled on every path. In the tutorial it is swallowed without effect;
  // elsewhere it leaves the room if canExitRoom is set and otherwise shows the exit menu.
  RoomState* room = roomState();
  if (room && room->isTutorial) return true;
  if (canExitRoom) {
    // Leaving by the back key takes the player to the lobby the room was opened from.
    ExitRoom();
    return true;
  }
  if (RoomScreenView* view = _view()) view->ShowHardExitMenu();
  return true;
}

// Builds a line for the log, such as "room 7: Ann, Ben". Free seats and players without a profile
// are left out, and without a room the line is empty.
std::string RoomScreen::Summary() const {
  RoomState* room = roomState();
  if (!room || !room->roomId) return "";
  std::string names;
  for (const auto& player : room->players) {
    if (!player || !player->profile) continue;
    names += (names.empty() ? "" : ", ") + player->profile->firstName;
  }
  return "room " + std::to_string(room->roomId) + ": " + names;
}

// ---- The round and the chat

void RoomScreen::OnUserAnswered(PlayerAnswer answer, const std::string& placeFrom) {
  RoomState* room = roomState();
  if (!_currentRoomController || !room || answer == PlayerAnswer::Nothing) return;
  // Only a player of this round's pair who has not answered yet answers, and only once a round.
  const uint64_t own = room->OwnUserId();
  // Stays empty if the signed-in player is neither the spinning nor the chosen one, or has no id
  // yet; the answer is then dropped below.
  std::shared_ptr<Player> me;
  for (const auto& p : {room->spinningPlayer(), room->spinnedToPlayer()})
    if (p && own && p->userId() == own) me = p;
  const std::string& roundId = room->roomLoopContainer().roundId();
  // The round id is checked besides the player's own answer, so a second press in the same round
  // is dropped even while that answer still reads Nothing.
  if (!me || me->answer != PlayerAnswer::Nothing || roundId == _answeredRoundId) {
    Logg::Log("[RoomScreen] Answer from " + placeFrom + " dropped: not this player's turn to answer");
    return;
  }
  // Noted before anything is sent, so a repeated call set off by the steps below is already turned
  // away.
  _answeredRoundId = roundId;
  if (const RoomCollaborators* g = app(); g && g->inGameNotificationController && g->inGameNotificationController->notificationBridge())
    g->inGameNotificationController->notificationBridge()->ProvideMyVorlAnswer(answer);
  // Yes is reported as "2"; any other answer that gets this far is reported as "1".
  Statistic::Send("vorl_answer_click", answer == PlayerAnswer::Yes ? "2" : "1", placeFrom);
  _currentRoomController->AnswerMePlayer(answer);
}

void RoomScreen::SendFakePositiveAnswer(uint64_t userId) {
  // Without a partner there is nobody whose silence could count.
  if (userId == 0) return;
  Network::FakePositiveAnswerRequest request;
  request.otherUserId = userId;
  // No reply is handled, so a failed request goes unnoticed here.
  UI::Dialogs::SendWithoutCallbacks(std::move(request));
}

void RoomScreen::SendChatMessage(const SendChatParameters& parameters) {
  // A player barred from writing sees how long the ban still runs, and nothing goes out.
  if (const RoomCollaborators* g = app(); g && g->moderationController && g->moderationController->isMessageBanActive()) {
    if (auto* ui = Facade()) ui->ShowAccordingError(static_cast<int32_t>(UI::SettingsErrorType::banMessage));
    // The typed line stays for when the ban is over.
    if (RoomScreenView* view = _view(); view && view->chatView()) view->chatView()->KeepUnsentInput();
    return;
  }
  // The ban is tested first, so a barred player sees the message even when there is no controller
  // to send through.
  if (!_currentRoomController) return;
  // Counted when sending starts, whatever comes of it; lines stopped by a ban are not counted.
  Statistic::Send("room_send_chat_message_click", parameters.messageType, STAT_FROM_ROOM,
                  std::to_string(parameters.repliedUserId));
  Merovint::Utils::CoroutinesHost::StartCoroutine(_currentRoomController->SendChat(parameters));
}

void RoomScreen::SendChatLine(const SendChatParameters& parameters) {
  // The view takes the line if there is one. Without a view it goes straight to SendChatMessage,
  // with its ban check and statistic.
  if (RoomScreenView* view = _view()) view->OnSendMessage(parameters);
  else SendChatMessage(parameters);
}

void RoomScreen::OnChatGiftButtonPressed() {
  if (RoomScreenView* view = _view()) view->OnMultipleGiftsPressed();
}

void RoomScreen::InitializeChat() {
  if (!_currentRoomController) return;
  // The progress object is made for this call and not read here, so loading the chat neither holds
  // up nor fails the screen's own progress.
  Merovint::Utils::CoroutinesHost::StartCoroutine(
      _currentRoomController->InitializeChat(std::make_shared<Merovint::Utils::ProgressState>()));
}

}  // namespace Vorl::Room

namespace Vorl::Room {

// ---- Feature events relayed to the table

void RoomScreen::UpdateRoomButtons() {
  if (RoomScreenView* view = _view()) view->UpdateRoomButtons();
}

void RoomScreen::OnChangedQuestCount() { UpdateRoomButtons(); }

void RoomScreen::OnTotalUnreadMessagesChanged() {
  if (RoomScreenView* view = _view()) view->UpdateMessengerCounter();
}

void RoomScreen::OnAutoTranslateReceived(const std::string& messageId, const std::string& text) {
  if (RoomScreenView* view = _view()) view->SetAutoTranslatedText(messageId, text);
}

void RoomScreen::OnFlirtationStateChanged(uint64_t userId, std::shared_ptr<Config::LoveHouseConfig> loveHouse,
                                          std::shared_ptr<Config::FlirtationConfig> flirtation) {
  if (RoomScreenView* view = _view()) view->OnRelationshipChanged(userId, std::move(loveHouse), std::move(flirtation));
}

std::string RoomScreen::GetDecorBackgroundUrl(int backgroundId) const {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Yields an empty string both when there is no config and when the config knows no image for the
  // id.
  return config ? config->GetRoomBackgroundImageUrl(std::to_string(backgroundId)).value_or(std::string()) : std::string();
}

void RoomScreen::OnDoubleRewardedChangeToDoubleDoubleRewardChange() {
  if (RoomScreenView* view = _view()) view->UpdateAdsButton();
}

void RoomScreen::OnRequestedVpByMe(uint64_t userId) {
  // The pass requests live on the seated player's profile: its card then tells that it was asked
  // already. A player without a seat asked nothing here.
  RoomState* room = roomState();
  const std::shared_ptr<Player> player = room ? room->FindUserPlayer(userId) : nullptr;
  if (!player) return;
  // The signed-in player's id is added to the other player's profile. If the profile, its request
  // data or the player's stats are missing, nothing is noted, but the buttons are still updated.
  PlayerStats* stats = playerStats();
  if (player->profile && player->profile->requestVpParams && stats)
    player->profile->requestVpParams->AddNewRequestedUser(stats->profile().userId);
  UpdateRoomButtons();
}

void RoomScreen::OnRoomLabelUpdated(const std::string& text) {
  const RoomCollaborators* g = app();
  // Only the normal controller is told of the new label, and only while it runs the room; during a
  // tutorial the text goes to the view alone.
  if (g && _currentRoomController && _currentRoomController == g->roomController)
    g->roomController->UpdateRoomLabelText(text);
  if (RoomScreenView* view = _view()) {
    view->SetRoomLabel(text);
    view->CheckRoomEntertainerChatRoutine(text);
  }
}

void RoomScreen::OnDeleteChatMessage(uint64_t userId, const std::string& text) {
  RoomScreenView* view = _view();
  if (Chat::RoomChatView* chat = view ? view->chatView() : nullptr) chat->DeleteMessage(userId, text);
}

// ---- Relations

void RoomScreen::SubscribeToRelations() {
  const RoomCollaborators* g = app();
  // Called on each show; the flag keeps a later show from registering the same callbacks a second
  // time.
  if (_isSubscribedToRelations || !g || !g->relationsController) return;
  _isSubscribedToRelations = true;
  RelationsController* relations = g->relationsController;
  std::weak_ptr<char> life = _life;
  // The undo step below keeps a plain pointer to the relations controller, and this marker tells
  // whether the app behind it still exists.
  std::weak_ptr<char> gameLife = g->lifetime;
  const uint64_t progress = relations->onRelationProgressChanged.Add([this, life](const Network::Events::RelationProgressChanged& data) {
    if (!life.expired()) OnRelationProgressChanged(data);
  });
  const uint64_t added = relations->onNewRelationAdded.Add([this, life](const Network::Events::NewRelationAdded& data) {
    if (!life.expired()) OnNewRelationAdded(data);
  });
  // Both registration numbers go into one undo step, so the two subscriptions are removed
  // together. If the app is gone, the step returns without touching the controller.
  _relationSubscriptions.push_back([relations, progress, added, gameLife] {
    if (gameLife.expired()) return;
    relations->onRelationProgressChanged.RemoveRegistration(progress);
    relations->onNewRelationAdded.RemoveRegistration(added);
  });
}

void RoomScreen::UnsubscribeFromRelations() {
  // The list is moved out before the steps run, so a step that led back here would find nothing to
  // run twice.
  auto undo = std::move(_relationSubscriptions);
  _relationSubscriptions.clear();
  for (auto& u : undo) u();
}

void RoomScreen::OnRelationProgressChanged(const Network::Events::RelationProgressChanged& data) {
  PlayerStats* stats = playerStats();
  // Changes of the signed-in player's own relations are not passed on. Without stats there is no
  // id to compare, and every change reaches the view.
  if (stats && data.userId == stats->profile().userId) return;
  if (RoomScreenView* view = _view()) view->UpdateRelationProgress(data);
}

void RoomScreen::OnNewRelationAdded(const Network::Events::NewRelationAdded& data) {
  PlayerStats* stats = playerStats();
  // Own additions are left out by the same id check as progress changes, so both kinds of event
  // reach the view for the same set of users.
  if (stats && data.userId == stats->profile().userId) return;
  if (RoomScreenView* view = _view()) view->AddNewRelationProgress(data);
}

}  // namespace Vorl::Room
