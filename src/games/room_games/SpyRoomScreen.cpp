#include "games/room_games/SpyRoomScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/IRoomEntrance.h"
#include "data/player/IRoomPresence.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyRoomCollaborators.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "core/reactive/FunctionalTask.h"

namespace Vorl::RoomGames {

VORL_SCREEN_RESOURCE(SpyRoomScreen, "SpyRoomScreen", SpyRoomScreenView)

namespace {
std::string SpyRoomText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

std::string SpyAliveText(int count) {
  return SpyRoomText("ostrel_spy_game_spy_alive_count_title_" + std::to_string(count), "Find 2 spies");
}

void SpyRoomShow(engine::Text* text, const std::string& value) {
  if (!text) return;
  text->SetText(value);
  text->sceneObject()->SetActive(!value.empty());
}

UI::UIManager* SpyRoomScreens(const UI::AppLinks* links) {
  if (links && links->uiManager) return links->uiManager;
  return UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
}

void SpyRoomOpenLobby() {
  if (UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr) ui->OpenLobbyScreen();
}
}  // namespace

// ---- A seat

void SpyPlayerSlot::Bind(const engine::TemplateParts& parts, int index) {
  const std::string prefix = "_seat" + std::to_string(index);
  _number = parts.Find<engine::Text>(prefix + "Number");
  _name = parts.Find<engine::Text>(prefix + "Name");
  _status = parts.Find<engine::Text>(prefix + "Status");
  _answer = parts.Find<engine::Text>(prefix + "Answer");
  _votes = parts.Find<engine::Text>(prefix + "Votes");
  _voteButton = parts.Find<engine::Button>(prefix + "VoteButton");
  _seatButton = parts.Find<engine::Button>(prefix + "Button");
  Reset();
}

void SpyPlayerSlot::Initialize(const SpyGameUser* user, uint64_t ownUserId) {
  if (!user) {
    Reset();
    return;
  }
  _userId = user->userId;
  _slotNumber = user->slotId;
  // The badge reads the seat's number from one.
  SpyRoomShow(_number, _slotNumber >= 0 ? std::to_string(_slotNumber + 1) : std::string());
  std::string name = user->user && !user->user->firstName.empty() ? user->user->firstName : "#" + std::to_string(_slotNumber + 1);
  if (user->IsMe(ownUserId)) name += " " + SpyRoomText("ostrel_you", "(you)");
  SpyRoomShow(_name, name);
  std::string status;
  if (user->gameStatus != Config::SpyUserGameStatus::Standard) status = "✖";
  else if (user->role == Config::SpyPlayerRole::None && user->onlineStatus == Config::SpyUserOnlineStatus::Ready) status = "✔";
  else if (user->onlineStatus == Config::SpyUserOnlineStatus::Afk) status = "💤";
  else if (user->onlineStatus == Config::SpyUserOnlineStatus::Left) status = "🚪";
  SpyRoomShow(_status, status);
}

void SpyPlayerSlot::Reset() {
  _userId = 0;
  _slotNumber = -1;
  SpyRoomShow(_number, "");
  SpyRoomShow(_name, "");
  SpyRoomShow(_status, "");
  DisableAnswer();
}

void SpyPlayerSlot::SetupAnswer(const std::string& answer, bool answering) { SpyRoomShow(_answer, answering && answer.empty() ? "…" : answer); }

void SpyPlayerSlot::DisableAnswer() {
  SpyRoomShow(_answer, "");
  SpyRoomShow(_votes, "");
  VoteButtonSetActive(false);
}

void SpyPlayerSlot::VoteButtonSetActive(bool active) {
  if (_voteButton) _voteButton->sceneObject()->SetActive(active);
}

void SpyPlayerSlot::SetupVotes(int count, bool canSee) { SpyRoomShow(_votes, canSee && count > 0 ? "🗳 " + std::to_string(count) : ""); }

std::string SpyPlayerSlot::nameShown() const { return _name ? _name->text() : std::string(); }
std::string SpyPlayerSlot::answerShown() const { return _answer && _answer->sceneObject()->isActive() ? _answer->text() : std::string(); }
bool SpyPlayerSlot::voteButtonShown() const { return _voteButton && _voteButton->sceneObject()->isActive(); }

// ---- The central zone

void SpyCentralZone::SetButtons(bool shown, bool isReady) {
  _buttonsPanel->SetActive(shown);
  _readyButton->sceneObject()->SetActive(shown && !isReady);
  _cancelButton->sceneObject()->SetActive(shown && isReady);
}

void SpyCentralZone::SetupButtons(bool isReady) {
  _centralZone->SetActive(true);
  _singleInfoPanel->SetActive(false);
  SetButtons(true, isReady);
}

void SpyCentralZone::SetupWordInfo(const std::string& word) {
  _centralZone->SetActive(true);
  SetButtons(false, false);
  _singleInfoPanel->SetActive(true);
  SpyRoomShow(_singleStatusText, SpyRoomText("ostrel_spy_game_your_word_title", "Your word"));
  _singleInfoText->SetText(word);
}

void SpyCentralZone::SetupShortStartRound() {
  _centralZone->SetActive(true);
  SetButtons(false, false);
  _singleInfoPanel->SetActive(true);
  SpyRoomShow(_singleStatusText, SpyRoomText("ostrel_spy_game_battle_center_title", "Selected players re-describe the words"));
  _singleInfoText->SetText("");
}

void SpyCentralZone::Hide() { _centralZone->SetActive(false); }
bool SpyCentralZone::readyShown() const { return _centralZone->isActive() && _readyButton->sceneObject()->isActive(); }
bool SpyCentralZone::cancelShown() const { return _centralZone->isActive() && _cancelButton->sceneObject()->isActive(); }

// ---- The screen

SpyController* SpyRoomScreen::spyController() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app ? app->spyController : nullptr;
}

IRoomEntrance* SpyRoomScreen::roomEntrance() const {
  const SpyRoomCollaborators* app = SpyRoomCollaborators::Of(_links);
  return app ? app->roomEntrance : nullptr;
}

void SpyRoomScreen::RegisterListeners() {
  if (_listening) return;
  auto* view = _view();
  if (!view) return;
  _listening = true;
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
  RegisterListeners();
  IRoomEntrance* entrance = roomEntrance();
  SpyController* spy = spyController();
  IRoomPresence* room = spy ? spy->room() : nullptr;
  const int roomId = room ? room->CurrentRoomId() : 0;
  if (entrance && previousRoomId != -1 && previousRoomId == roomId && currentRoomController == entrance) {
    // Shown again for the room it left on display: the room's start state and the game's
    // snapshot are replayed, with no new entry.
    ++resumeCount;
    entrance->ResumeGameRoom();
  } else if (entrance) {
    currentRoomController = entrance;
    ++enterCount;
    co_await entrance->EnterGameRoom(state->SubProgress(0.5f), RoomPlayTypeEnum::spyRoom);
    if (state->isFailed()) {
      Logg::LogError("[SpyRoomScreen] The room could not be entered: " + state->error());
      RemoveListeners();
      SpyRoomOpenLobby();
      UI::UIManager* manager = SpyRoomScreens(_links);
      if (const UI::UiTypePtr type = UI::UiTypes::FindByName("CantFindRoomDialog"); manager && type) manager->ShowDialogOnce(type);
      co_return;
    }
  }
  if (auto* view = _view()) view->ShowState(spy ? &spy->state() : nullptr);
  if (spy && spy->isEnabled()) spy->CheckTutorial("SpyRoomScreen", nullptr);
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine SpyRoomScreen::OnHiding(UI::ProgressStatePtr state) { co_await AScreenWith::OnHiding(std::move(state)); }

void SpyRoomScreen::OnUnload() { RemoveListeners(); }

void SpyRoomScreen::EnterRoom() {
  SpyController* spy = spyController();
  previousRoomId = spy && spy->room() ? spy->room()->CurrentRoomId() : -1;
}

void SpyRoomScreen::OnRoomExit() {
  currentRoomController = nullptr;
  previousRoomId = -1;
}

void SpyRoomScreen::OnExitRoomPressed() {
  UI::FrameworkStatistics::Send("click_button", "exit_room", "");
  SpyController* spy = spyController();
  if (!spy || !spy->state().isLockExit()) {
    ExitRoom();
    return;
  }
  UI::UIManager* manager = SpyRoomScreens(_links);
  if (!manager) return;
  UI::Dialogs::MessageConfirmationDialogData confirm;
  confirm.title = SpyRoomText("ostrel_spy_game_leave_title", "Leave the game?");
  confirm.description = SpyRoomText("ostrel_spy_game_leave_description", "The game is under way: if you leave, you will lose it.");
  confirm.buttonTextYes = SpyRoomText("leave", "Leave");
  confirm.buttonTextNo = SpyRoomText("ostrel_continue", "Continue");
  confirm.hideAnyway = true;
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  confirm.onButtonYesPressed = [self] {
    if (auto screen = std::static_pointer_cast<SpyRoomScreen>(self.lock())) screen->ExitRoom();
  };
  manager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(confirm));
  ++leaveConfirmations;
}

void SpyRoomScreen::ExitRoom() {
  UI::FrameworkStatistics::Send("room_exit_click", "", fromRoom);
  std::weak_ptr<IScreenViewModel> self = weak_from_this();
  bool cached = false;
  if (UI::UIManager* manager = SpyRoomScreens(_links))
    for (const char* name : {"LobbyScreen", "MiniGamesLobbyScreen", "VoiceGameLobbyScreen"})
      if (const UI::UiTypePtr type = UI::UiTypes::FindByName(name)) cached = cached || manager->IsScreenCached(type);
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

void SpyRoomScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AScreenView<SpyRoomScreen>::BindTemplateParts(parts);
  _centralZone.BindDeclaredParts(parts);
  for (size_t i = 0; i < kSeatCount; ++i) {
    _playerSlots[i].Bind(parts, static_cast<int>(i));
    if (engine::Button* vote = _playerSlots[i].voteButton()) vote->onClick.AddListener([this, i] { OnVotePressed(i); });
  }
  _centralZone.readyButton()->onClick.AddListener([this] { OnReadinessPressed(true); });
  _centralZone.cancelButton()->onClick.AddListener([this] { OnReadinessPressed(false); });
}

void SpyRoomScreenView::OnReadinessPressed(bool ready) {
  SpyRoomScreen* model = _viewModel();
  if (!model) return;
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

void SpyRoomScreenView::OnExitPressed() {
  if (auto* model = _viewModel()) model->OnExitRoomPressed();
}

SpyPlayerSlot* SpyRoomScreenView::SlotAt(int index) {
  if (index < 0 || static_cast<size_t>(index) >= kSeatCount) return nullptr;
  return &_playerSlots[static_cast<size_t>(index)];
}

SpyPlayerSlot* SpyRoomScreenView::SlotOf(uint64_t userId) {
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

void SpyRoomScreenView::Refresh() { ShowState(GameState()); }

void SpyRoomScreenView::SetInfo(const std::string& status, const std::string& info) {
  SpyRoomShow(_stageStatusText, status);
  SpyRoomShow(_stageInfoText, info);
}

void SpyRoomScreenView::ShowState(const SpyGameState* state) {
  for (auto& slot : _playerSlots) slot.Reset();
  if (!state) {
    _centralZone.SetupButtons(false);
    SetInfo(SpyRoomText("ostrel_push_the_button_title", "Push the button"), SpyRoomText("ostrel_ready_title", "Ready"));
    SetupTimer(0);
    return;
  }
  const uint64_t own = state->OwnId();
  const SpyRoundStateEnum stage = state->state;
  const bool voting = stage == SpyRoundStateEnum::VotingRound || stage == SpyRoundStateEnum::ShortVotingRound;
  const bool answering = stage == SpyRoundStateEnum::AnswerRound || stage == SpyRoundStateEnum::ShortAnswerRound;
  const SpyGameUser* me = state->GetMe();
  const bool canSeeVotes = me && me->isCanSeeVote();
  const bool canVote = voting && me && me->isAlive() && !me->isVoted && (stage != SpyRoundStateEnum::ShortVotingRound || !state->isMeToDeparture());
  for (const auto& user : state->spyGameUserCollection.spyGameUsers) {
    SpyPlayerSlot* slot = SlotAt(user.slotId);
    if (!slot) {
      // A seat the table does not have: the player is left off, not drawn over another.
      Logg::LogError("[SpyRoomScreen] No seat " + std::to_string(user.slotId) + " for player " + std::to_string(user.userId));
      continue;
    }
    slot->Initialize(&user, own);
    if (answering || voting || stage == SpyRoundStateEnum::VoteResultRound) slot->SetupAnswer(user.answer, answering && user.isAlive());
    int votes = 0;
    for (const auto& entry : state->votedList)
      if (entry.userChosen && entry.userChosen->userId == user.userId) votes = static_cast<int>(entry.userKillers.size());
    if (voting || stage == SpyRoundStateEnum::VoteResultRound) slot->SetupVotes(votes, canSeeVotes || stage == SpyRoundStateEnum::VoteResultRound);
    const bool target = user.isAlive() && !user.IsMe(own) &&
                        (stage != SpyRoundStateEnum::ShortVotingRound || state->IsToDeparture(user.userId));
    slot->VoteButtonSetActive(canVote && target);
  }
  switch (stage) {
    case SpyRoundStateEnum::WaitingGame:
    case SpyRoundStateEnum::ReadyGame:
      _centralZone.SetupButtons(state->isReady());
      if (state->isReady()) SetInfo("", SpyRoomText("ostrel_spy_game_waiting_users_title", "Wait, we're recruiting players"));
      else SetInfo(SpyRoomText("ostrel_push_the_button_title", "Push the button"), SpyRoomText("ostrel_ready_title", "Ready"));
      break;
    case SpyRoundStateEnum::StartRound: {
      _centralZone.SetupWordInfo(state->word);
      std::string round = SpyRoomText("ostrel_amount_round_title", "{amount} round");
      if (auto at = round.find("{amount}"); at != std::string::npos) round.replace(at, 8, std::to_string(state->roundNumber));
      SetInfo(round, SpyAliveText(state->spyAliveCount));
      break;
    }
    case SpyRoundStateEnum::AnswerRound:
      _centralZone.SetupWordInfo(state->word);
      SetInfo(SpyRoomText("ostrel_spy_game_description_of_the_word_title", "Description of the word"), state->word);
      break;
    case SpyRoundStateEnum::VotingRound:
      _centralZone.SetupWordInfo(state->word);
      SetInfo(SpyRoomText("ostrel_spy_game_voting_in_progress_titile", "Voting in progress"), state->word);
      break;
    case SpyRoundStateEnum::ShortAnswerRound:
      _centralZone.SetupShortStartRound();
      SetInfo(SpyRoomText("ostrel_spy_game_battle_description", "Participants in a draw describe the words"), state->word);
      break;
    case SpyRoundStateEnum::ShortVotingRound:
      _centralZone.SetupWordInfo(state->word);
      SetInfo(SpyRoomText("ostrel_spy_game_battle_voting_titile", "Vote for the tie participant"), SpyAliveText(state->spyAliveCount));
      break;
    case SpyRoundStateEnum::VoteResultRound:
      _centralZone.SetupWordInfo(state->word);
      SetInfo(SpyRoomText("ostrel_spy_game_voting_end_titile", "Voting results"), state->word);
      break;
    case SpyRoundStateEnum::EndGame:
      _centralZone.Hide();
      SetInfo(SpyRoomText("ostrel_spy_game_freeman_word_title", "The word of the peaceful") + ": " + state->freemanWord,
              SpyRoomText("ostrel_spy_game_spy_word_title", "Spy word") + ": " + state->spyWord);
      break;
  }
  SetupTimer(stage == SpyRoundStateEnum::WaitingGame ? 0 : state->currentStageDuration);
}

void SpyRoomScreenView::SetupTimer(int seconds) {
  _secondsLeft = std::max(0, seconds);
  _shownSeconds = -1;
  _timerText->sceneObject()->SetActive(seconds >= 1);
  if (seconds >= 1) _timerText->SetText(std::to_string(seconds));
}

void SpyRoomScreenView::Update() {
  if (_secondsLeft <= 0) return;
  _secondsLeft = std::max(0.0, _secondsLeft - engine::Time::deltaTime());
  const int seconds = static_cast<int>(std::ceil(_secondsLeft));
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  _timerText->SetText(std::to_string(seconds));
}

std::string SpyRoomScreenView::stageStatusShown() const { return _stageStatusText->sceneObject()->isActive() ? _stageStatusText->text() : ""; }
std::string SpyRoomScreenView::stageInfoShown() const { return _stageInfoText->sceneObject()->isActive() ? _stageInfoText->text() : ""; }
std::string SpyRoomScreenView::timerShown() const { return _timerText->sceneObject()->isActive() ? _timerText->text() : ""; }

void SpyRoomScreenView::OnVotePressed(size_t index) {
  auto* model = _viewModel();
  SpyController* spy = model ? model->spyController() : nullptr;
  SpyPlayerSlot& slot = _playerSlots[index];
  if (!spy || slot.userId() == 0) return;
  UI::FrameworkStatistics::Send("click_button", "VoteButton", spy->state().gameId, std::to_string(slot.userId()));
  const uint64_t target = slot.userId();
  StartCallbackRequest(slot.voteButton(), [spy, target](std::function<void()> done, std::function<void(const std::string&)> failed) {
    spy->SendVote(target, std::move(done), std::move(failed));
  });
}

void SpyRoomScreenView::OnRoomEnter(const std::vector<std::shared_ptr<Player>>&, int, int, int, int, int, bool, const std::string&, int) {
  if (auto* model = _viewModel()) model->EnterRoom();
  Refresh();
}

void SpyRoomScreenView::OnRoomExit() {
  if (auto* model = _viewModel()) model->OnRoomExit();
}

void SpyRoomScreenView::OnUserEnter(int position, const std::shared_ptr<Player>&) {
  if (!isVisible()) return;
  if (!SlotAt(position)) {
    Logg::LogError("[SpyRoomScreen] A player entered seat " + std::to_string(position) + ", which the table does not have");
    return;
  }
  Refresh();
}

void SpyRoomScreenView::OnUserExit(int position, const std::shared_ptr<Player>&) {
  if (!isVisible()) return;
  if (SpyPlayerSlot* slot = SlotAt(position)) slot->Reset();
}

// ---- The loop panel: every event shows the state again.

void SpyLoopPanel::OnConnected() { _view.Refresh(); }
void SpyLoopPanel::OnWaiting() { _view.Refresh(); }
void SpyLoopPanel::OnReady() { _view.Refresh(); }
void SpyLoopPanel::OnRoundStarted() { _view.Refresh(); }
void SpyLoopPanel::OnAnswerRound() { _view.Refresh(); }
void SpyLoopPanel::OnVotingRound() { _view.Refresh(); }
void SpyLoopPanel::OnShortAnswerRound() { _view.Refresh(); }
void SpyLoopPanel::OnVoteResultRound() { _view.Refresh(); }
void SpyLoopPanel::OnShortVotingRound() { _view.Refresh(); }
void SpyLoopPanel::OnGameEnd() { _view.Refresh(); }
void SpyLoopPanel::OnUserReadyStatus(const Config::SpySlotInfo&) { _view.Refresh(); }
void SpyLoopPanel::OnUserVoted(const Config::SpySlotInfo&, const Config::SpySlotInfo&, const std::vector<Config::SpySlotInfo>&) { _view.Refresh(); }
void SpyLoopPanel::OnUserAnswered(const Network::Events::SpyUserAnswer&) { _view.Refresh(); }
void SpyLoopPanel::OnSpyUpdateSlotInfo(const Config::SpySlotInfo&, bool, Config::SpyGameEndState) { _view.Refresh(); }

VORL_GALLERY_SAMPLE(SpyRoomScreen, "default", [] { return std::any(Room::RoomShowParameter{}); })

}  // namespace Vorl::RoomGames
