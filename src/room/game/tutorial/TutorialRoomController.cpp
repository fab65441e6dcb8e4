/*
 * Plays the tutorial as one coroutine, feeding made-up round events for room 0 to the room loop
 * and awaiting the adapter's on-screen step routines. Initialize supplies the data, InitializeRoom
 * builds the bots' room and starts the run, and the player's answer, chance tap and gift each
 * release a WaitCallback the routine waits on. Completed steps go to the server and are also kept
 * in _currentStep, so a later run resumes by step number. Experiment tags choose the stages. The
 * room view can vanish during any wait, so the adapter is looked up again afterwards.
 */
#include "room/game/tutorial/TutorialRoomController.h"

#include <algorithm>

#include "analytics/FBStatisticService.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "data/player/IgnoredAnswer.h"
#include "data/player/PlayerStats.h"
#include "net/backend/BackendConnection.h"
#include "net/records/RoomRequestsRecords.h"
#include "room/game/RoomState.h"

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using Merovint::Utils::WaitCallback;
using ProfilePtr = std::shared_ptr<Profile>;

namespace {

// Gives the number the room loop takes for an answer: 2 for Yes, 1 for whatever else the enum
// holds.
int Wire(PlayerAnswer answer) { return answer == PlayerAnswer::Yes ? 2 : 1; }

// Looks the step up among the enum's names; a value without a name comes back as its digits, so
// the log line still shows where a run started.
std::string StepName(TutorialStep step) {
  for (auto& [value, name] : VorlEnumNames(static_cast<TutorialStep*>(nullptr)))
    if (value == step) return name;
  return std::to_string(static_cast<int>(step));
}

void Progress(const std::string& value) { Statistic::Send("tutorial_progress", value, ""); }

// A missing profile or photo gives an empty string, so the statistic can be sent regardless.
std::string Photo100(const ProfilePtr& p) { return p && p->photo ? p->photo->x100 : std::string(); }

// Matches by pointer, not by user id. A null profile, which a stage without a bot produces, leaves
// the list alone.
void TutorialRoomControllerRemove(std::vector<ProfilePtr>& list, const ProfilePtr& p) {
  if (p) std::erase(list, p);
}

}  // namespace

// The signals are created once and reused by every run, so they need a Reset before a new wait.
// They are shared pointers because the name and age dialogs are handed their own reference.
TutorialRoomController::TutorialRoomController()
    : _userAnsweredSync(std::make_shared<WaitCallback>()),
      _userIncreasedChanceSync(std::make_shared<WaitCallback>()),
      _userSendedGiftSync(std::make_shared<WaitCallback>()),
      _userChangeAgeSync(std::make_shared<WaitCallback>()),
      _userChangeNameSync(std::make_shared<WaitCallback>()) {}

// The routine and the bot's answer both work through this object, so they must be stopped before
// it goes.
TutorialRoomController::~TutorialRoomController() { StopRoutine(); }

void TutorialRoomController::SetupDependencies(RoomState* roomState, Network::BackendConnection* backendConnection) {
  IRoomController::SetupDependencies(roomState);
  _backendConnection = backendConnection;
}

void TutorialRoomController::Initialize(std::shared_ptr<TutorialData> data) {
  // The client's own progress wins over a server state that lags behind, but only the same
  // account's progress.
  PlayerStats* stats = PlayerStats::Current();
  const uint64_t own = stats ? stats->profile().userId : 0;
  // Progress kept for another account, or for none (id 0), is dropped here so that it cannot push
  // the new account past steps it has not done.
  if (own != _currentStepUserId) {
    _currentStep = TutorialStep::StepInit;
    _currentStepUserId = own;
  }
  _data = std::move(data);
  // Only ever raises the state: with 400 reached here, a server state of 200 becomes 400, while
  // one of 600 stays 600.
  if (_data && static_cast<int>(_data->state) < static_cast<int>(_currentStep)) _data->state = _currentStep;
}

// Stops the run first, then forgets the progress together with its owner's id, so the next account
// begins with the state the server gives it.
void TutorialRoomController::ClearForLogout() {
  StopRoutine();
  _currentStep = TutorialStep::StepInit;
  _currentStepUserId = 0;
  _data.reset();
}

// Follows the routine handle and not the room state's flag, so it turns false as soon as the
// routine clears _routine, even though the routine still has lines to run.
bool TutorialRoomController::isTutorial() const { return _routine.IsRunning(); }

// Losing the view ends the run only while the current stage needs the room. The profile stage
// clears that flag first, because it goes on at the profile screen.
void TutorialRoomController::SetRoomView(ITutorialRoomView* view) {
  _roomView = view;
  if (!view && _routine.IsRunning() && _tutorialRequiredRoomView) StopRoutine();
}

// The hint is asked for each time a view attaches, whether or not a run is under way.
void TutorialRoomController::SetSettingsView(ITutorialSettingsView* view) {
  _settingsView = view;
  if (view) view->ShowTutorialHint();
}

void TutorialRoomController::StopRoutine() {
  // A tutorial cut short leaves no tutorial room behind: the next room is an ordinary one (the
  // back key leaves it, its round shows where it stands) until a new run starts.
  if (_routine.IsRunning() && _roomState) _roomState->isTutorial = false;
  // Both flags are reset before the coroutine is stopped, since these checks rely on the handle
  // still reporting a running routine.
  if (_routine.IsRunning() && _roomView) _roomView->SetTutorial(false);
  if (!_routine.empty()) CoroutinesHost::StopCoroutine(_routine);
  // A bot's delayed answer belongs to the run that scheduled it.
  if (!_botAnswer.empty()) CoroutinesHost::StopCoroutine(_botAnswer);
  _routine = {};
  _botAnswer = {};
}

// Sends either the reached state or a bare statistic. No callbacks are passed, so a failed request
// goes unnoticed here; _currentStep covers a state the server did not get.
void TutorialRoomController::Send(int value, bool isState) {
  if (!_backendConnection) return;
  if (isState) {
    Network::TutorialSetStateRequest request;
    request.state = value;
    _backendConnection->SendServerRequestAsync<Network::TutorialSetStateRequest, IgnoredAnswer>(request, nullptr, nullptr);
  } else {
    Network::TutorialSendStepStatisticsRequest request;
    request.stepId = value;
    _backendConnection->SendServerRequestAsync<Network::TutorialSendStepStatisticsRequest, IgnoredAnswer>(request, nullptr, nullptr);
  }
}

// Leaves _currentStep as it is, so a run cut off between two such sub-steps does not count them as
// progress.
void TutorialRoomController::SendStepStatistic(TutorialStep step) { Send(static_cast<int>(step), false); }

// Records the step locally whether or not a connection exists, which lets Initialize resume from
// it within the same session.
void TutorialRoomController::OnStepCompleted(TutorialStep step) {
  Send(static_cast<int>(step), true);
  _currentStep = step;
}

// True when at least one of the tags is present. Without data or an experiments list it is false,
// which gives the ordinary course: profile stage, then receiving and sending a gift, then the last
// step.
bool TutorialRoomController::HasTag(std::initializer_list<const char*> tags) const {
  if (!_data || !_data->experiments) return false;
  for (const char* tag : tags)
    if (std::find(_data->experiments->begin(), _data->experiments->end(), tag) != _data->experiments->end()) return true;
  return false;
}

// These groups skip the profile stage and get the stage of giving many gifts at once.
bool TutorialRoomController::CheckNGiftStep() const {
  return HasTag({"tutor_improve_fb_target1_group", "tutor_improve_fb_target2_group", "tutor_improve_gg_target1_group",
                 "tutor_improve_gg_target2_group", "tutor_improve_v2_target1_group", "tutor_improve_v2_target2_group",
                 "tutor_improve_v2_target3_group", "tutor_improve_v3_control_group"});
}
// This group also skips the profile stage but is not in CheckNGiftStep, so it goes on to the plain
// gift stage instead.
bool TutorialRoomController::SkipProfileStep() const { return HasTag({"tutor_improve_v3_target_group"}); }
// A needed photo counts as well as the tags, but only when the data carries an experiments list.
// The result opens the age dialog and is passed to the last step.
bool TutorialRoomController::CheckTargetGG() const {
  if (!_data || !_data->experiments) return false;
  return HasTag({"tutor_improve_gg_target1_group", "tutor_improve_gg_target2_group"}) || _data->isNeedPhoto;
}
// Each tag here is also in CheckNGiftStep. That must stay so: these groups leave out the separate
// gift stage and receive their gift inside the many-gifts stage.
bool TutorialRoomController::CheckReceiveNGiftStepAndSkipGiftReceive() const {
  return HasTag({"tutor_improve_gg_target2_group", "tutor_improve_v2_target1_group", "tutor_improve_v2_target2_group",
                 "tutor_improve_v2_target3_group", "tutor_improve_v3_control_group"});
}
bool TutorialRoomController::CheckLinkSocNet() const {
  return HasTag({"tutor_improve_v2_target2_group", "tutor_improve_v2_target3_group", "tutor_improve_v3_control_group",
                 "tutor_improve_v3_target_group"});
}
// The tag is also in CheckNGiftStep, so the panel stage follows the many-gifts stage in the same
// run.
bool TutorialRoomController::CheckMultiGiftStep() const { return HasTag({"tutor_improve_fb_target2_group"}); }

// ---- Room operations of the tutorial room

engine::Routine TutorialRoomController::InitializeRoom(State, bool, RoomPlayTypeEnum) {
  if (!_data || !_roomState) co_return;
  auto snapshot = RoomState::LocalSnapshot(RoomState::LocalSettings(), _data->players);
  _roomState->InitializeRoom(snapshot, true, false);
  // Two runs would share the same signals and bot answer, so an earlier one has to end first.
  // Stopping it clears the room's tutorial flag, which the new routine sets again.
  StopRoutine();
  _routine = CoroutinesHost::StartCoroutine(TutorialRoutine(_data));
}

// Finishes once the message is handed over, without waiting for a new room to arrive.
engine::Routine TutorialRoomController::ChangeRoom(State, bool isForeign, bool isVoice, RoomPlayTypeEnum roomPlayType) {
  if (_backendConnection)
    _backendConnection->SendSocketsMessage(Network::RoomChangeData(isForeign, isVoice, static_cast<int>(roomPlayType), std::nullopt));
  co_return;
}

// Nothing is sent to the server; the tap only releases the wait in round two.
engine::Routine TutorialRoomController::IncrementChance(State) {
  _userIncreasedChanceSync->Continue();
  co_return;
}

void TutorialRoomController::AnswerMePlayer(PlayerAnswer answer) {
  // Stored before the signal, because the resumed routine reads it, as does the bot's delayed
  // answer in round two.
  _playerAnswer = answer;
  _userAnsweredSync->Continue();
}

void TutorialRoomController::OnGiftsSent(uint64_t, const std::vector<GiftPack>& gifts) {
  // Kept before the signal, since the resumed gift stage passes this list to its closing step.
  _sentGifts = gifts;
  _userSendedGiftSync->Continue();
  Statistic::SendTutorialGift("step_6_gift_store_gift_clicked", gifts.empty() ? std::string() : std::to_string(gifts.front().giftId));
}

// ---- The tutorial routine

engine::Routine TutorialRoomController::TutorialRoutine(std::shared_ptr<TutorialData> data) {
  // Fixed for the whole run: the stage conditions compare with where the run started, not with
  // steps finished since. Starting at 400 skips round one and plays everything from round two;
  // starting at 500 goes straight to the profile data.
  const int saved = static_cast<int>(data->state);
  Logg::Log("Starting tutorial: " + StepName(data->state));
  // Clears what an earlier run left signalled, so that the waits below need a new tap.
  _userAnsweredSync->Reset();
  _userIncreasedChanceSync->Reset();
  if (_roomView) _roomView->SetTutorial(true);
  _roomState->isTutorial = true;
  _tutorialRequiredRoomView = true;

  const Profile* own = PlayerStats::OwnProfile();
  // Without a loaded profile the script still runs, as a male user with id 1. The values are
  // copied before the first wait, so the profile pointer is not used after it.
  const bool loaded = own && own->userId != 0;
  const Gender userGender = loaded ? own->gender : Gender::Male;
  const uint64_t userId = loaded ? own->userId : 1;
  const bool female = loaded && own->gender == Gender::Female;
  auto& loop = _roomState->roomLoopContainer();

  // The server's data should hold enough bots of the other sex; when it does not, other bots
  // stand in, and a stage without any bot is left out rather than reading past a list.
  std::vector<ProfilePtr> oppositeGenderPlayers, others;
  for (const auto& p : data->players) {
    if (!p || p->userId == userId) continue;
    others.push_back(p);
    if (p->gender != userGender) oppositeGenderPlayers.push_back(p);
  }
  // Tries the preferred pool first and then the fallback, leaving out bots already used. With an
  // empty pool and three fallback bots, one of them excluded, the index is drawn from 0 to 1. Null
  // comes back only when both lists are exhausted, and the stages check for it.
  auto draw = [this](const std::vector<ProfilePtr>& pool, const std::vector<ProfilePtr>& fallback,
                     const std::vector<ProfilePtr>& exclude) -> ProfilePtr {
    for (const auto* list : {&pool, &fallback}) {
      std::vector<ProfilePtr> candidates;
      for (const auto& p : *list)
        if (std::find(exclude.begin(), exclude.end(), p) == exclude.end()) candidates.push_back(p);
      if (!candidates.empty()) return candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(random)];
    }
    Logg::LogError("Tutorial: the tutorial data has no bot left for a stage; it is skipped");
    return nullptr;
  };
  std::vector<ProfilePtr> used;
  const ProfilePtr vorlingUser = draw(oppositeGenderPlayers, others, used);
  if (saved == static_cast<int>(TutorialStep::StepInit) && _ui.statisticService)
    _ui.statisticService->SendDefaultEvent("remarketing_tutor_started");

  // Asked for anew at each use: the view can be detached during a wait, and a pointer kept across
  // it would dangle.
  auto adapter = [this]() -> ITutorialRoomAdapter* { return _roomView ? &_roomView->tutorialRoomAdapter() : nullptr; };

  // Round one: the player spins.
  if (saved <= 200 && vorlingUser && adapter()) {
    Statistic::Send("tutorial_start");
    loop.OnRoundStarted(userId, 0, "tutorial", nullptr, nullptr);
    loop.OnRoundSpinned(0, "tutorial", userId, vorlingUser->userId, 0, 0);
    co_await adapter()->ProcessTutorial1Step();
    OnStepCompleted(TutorialStep::Step_1);
    Progress("1");
    Statistic::SendTutorial("step_1_next_button_clicked");
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorial2Step();
    OnStepCompleted(TutorialStep::Step_2);
    Progress("2");
    co_await engine::WaitFor(*_userAnsweredSync);
    loop.OnPlayerAnswered(Wire(_playerAnswer), 0, userId, vorlingUser->userId, userId, vorlingUser->userId, 0, "tutorial");
    Statistic::SendTutorialPhoto(_playerAnswer == PlayerAnswer::Yes ? "step_2_yes_button_clicked" : "step_2_no_button_clicked",
                                 Photo100(vorlingUser));
    OnStepCompleted(TutorialStep::Step_3);
    Progress("3");
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorial3Step();
    OnStepCompleted(TutorialStep::Step_4);
    Progress("4");
  }

  // Round two: a bot spins to the player.
  TutorialRoomControllerRemove(oppositeGenderPlayers, vorlingUser);
  // Removing the bot from the preferred pool is not enough, because the fallback list is never
  // trimmed; this list keeps the bot from being drawn again there.
  used.push_back(vorlingUser);
  // The bots at indexes 5 and 10 leave the preferred pool only, so they can still be drawn through
  // the fallback. Shorter player lists are covered by the bounds check.
  for (size_t i : {size_t{5}, size_t{10}})
    if (i < data->players.size() && data->players[i]) TutorialRoomControllerRemove(oppositeGenderPlayers, data->players[i]);
  const ProfilePtr playingUser = draw(oppositeGenderPlayers, others, used);
  if (saved <= 400 && playingUser && adapter()) {
    loop.OnRoundStarted(playingUser->userId, 0, "tutorial", nullptr, nullptr);
    Statistic::SendTutorial("step_3_next_button_clicked");
    co_await adapter()->ProcessTutorial4_1Step();
    loop.OnRoundSpinned(0, "tutorial", playingUser->userId, userId, 0, 0);
    co_await engine::WaitFor(*_userIncreasedChanceSync);
    Statistic::SendTutorial("tutorialStep4IncreaseChanceButtonClicked");
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorial4_2Step();
    // The bot answers as the player last answered; the answer belongs to this run and this room.
    std::weak_ptr<char> life = _life;
    const uint64_t botId = playingUser->userId;
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine's frame. Captures would be lost with the temporary lambda at the first wait.
    _botAnswer = CoroutinesHost::StartCoroutine([](TutorialRoomController* self, std::weak_ptr<char> life, uint64_t botId,
                                                   uint64_t userId) -> engine::Routine {
      co_await engine::WaitSeconds(3);
      // The life token is tested before self is touched. The other checks drop the answer once the
      // tutorial is over or another room has replaced room 0.
      if (life.expired() || !self->_roomState->isTutorial || self->_roomState->roomId != 0) co_return;
      self->_roomState->roomLoopContainer().OnPlayerAnswered(Wire(self->_playerAnswer), 0, botId, userId, botId, userId, 0,
                                                             "tutorial");
    }(this, life, botId, userId));
    // The bot answers 3 seconds after its routine starts, ahead of the 4 given here, so a longer
    // delay there needs a larger number here.
    co_await _roomState->WaitAnswersAndTimeout(4);
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorial4_3Step();
    OnStepCompleted(TutorialStep::Step_5);
    Progress("5");
  }

  // Profile data.
  auto reload = [this] {
    if (_roomView) _roomView->ProcessLoadUser();
  };
  if (data->isNeedName && saved <= 500 && _ui.canShowChangeNameDialog && _ui.canShowChangeNameDialog() && _ui.showChangeNameDialog) {
    // Reset before the dialog opens, because the dialog gets this very signal and the routine
    // resumes on it.
    _userChangeNameSync->Reset();
    _ui.showChangeNameDialog(ChangeNameDialogParameters{_userChangeNameSync, reload});
    co_await engine::WaitFor(*_userChangeNameSync);
  }
  if ((data->isNeedAge || CheckTargetGG()) && saved <= 500 && _ui.canShowChangeAgeDialog && _ui.canShowChangeAgeDialog() &&
      _ui.showChangeAgeDialog) {
    _userChangeAgeSync->Reset();
    std::weak_ptr<char> life = _life;
    ChangeAgeDialogParameters parameters;
    parameters.tutorialCb = _userChangeAgeSync;
    // The dialog holds this callback and may outlive the controller, hence the life check.
    parameters.sendStepStatistic = [this, life](TutorialStep step) {
      if (!life.expired()) SendStepStatistic(step);
    };
    parameters.updateUserInfo = reload;
    _ui.showChangeAgeDialog(parameters);
    co_await engine::WaitFor(*_userChangeAgeSync);
    OnStepCompleted(TutorialStep::Step_5_5_Change_age);
  }

  // The profile stage ends this run; the next showing of the room goes on from step 600.
  if (!CheckNGiftStep() && !SkipProfileStep() && saved <= 500) {
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorial5Step();
    // From here on the room view may go away without ending the run, as the next wait is for the
    // profile screen.
    _tutorialRequiredRoomView = false;
    const double deadline = engine::Time::time() + maxWaitSeconds;
    auto profileShown = [this, deadline] { return profileView != nullptr || engine::Time::time() >= deadline; };
    co_await engine::WaitUntil(profileShown);
    // The step is not marked complete on this path, so the next run offers it again.
    if (!profileView) {
      Logg::LogError("Tutorial: the profile screen never showed; the profile step waits for the next run");
      _routine = {};
      co_return;
    }
    co_await profileView->ProcessTutorialStep5();
    OnStepCompleted(TutorialStep::Step_6);
    Progress("6");
    _routine = {};
    co_return;
  }
  _tutorialRequiredRoomView = true;

  // Builds a fresh pack of 7 gifts addressed to the player. With no profile loaded, the male gift
  // is used and the receiver is user 1.
  auto giftFor = [&] {
    GiftReceiver giftReceiver;
    giftReceiver.receiverId = userId;
    GiftGoodsPack pack;
    pack.count = 7;
    pack.giftId = female ? data->giftIdFemale : data->giftIdMale;
    giftReceiver.gifts.push_back(pack);
    return giftReceiver;
  };

  // Receive a gift and send one.
  if (!CheckReceiveNGiftStepAndSkipGiftReceive() && saved <= 600 && playingUser && adapter()) {
    // A gift sent before this stage must not count as the one asked for here.
    _userSendedGiftSync->Reset();
    SendStepStatistic(TutorialStep::Step_6_1);
    co_await adapter()->ProcessTutorial6_1Step(playingUser->userId, CheckNGiftStep());
    co_await engine::WaitSeconds(1);
    _roomState->OnGiftsReceived(playingUser->userId, nullptr, {giftFor()}, {});
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorial6_2Step(playingUser->userId, CheckNGiftStep());
    SendStepStatistic(TutorialStep::Step_6_2);
    co_await engine::WaitFor(*_userSendedGiftSync);
    SendStepStatistic(TutorialStep::Step_6_3);
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorial6_3Step(playingUser->userId, _sentGifts, CheckNGiftStep());
    // Groups with the many-gifts stage still have it ahead, so they stop at the step before it;
    // the others are done with gifts. The fb_target1 group, for instance, plays both stages.
    OnStepCompleted(CheckNGiftStep() ? TutorialStep::Step_6_NGift : TutorialStep::Step_7);
    Progress("7");
  }

  // Give many gifts at once.
  TutorialRoomControllerRemove(oppositeGenderPlayers, playingUser);
  used.push_back(playingUser);
  const ProfilePtr playingGiftUser = draw(oppositeGenderPlayers, others, used);
  if (saved <= 620 && CheckNGiftStep() && playingGiftUser && adapter()) {
    _userSendedGiftSync->Reset();
    SendStepStatistic(TutorialStep::Step_6_NGift_1);
    co_await adapter()->ProcessTutorialNGift_1Step(playingGiftUser->userId, userGender, false);
    // Groups that skipped the separate gift stage receive their gift here, before they are asked
    // to give one.
    if (CheckReceiveNGiftStepAndSkipGiftReceive()) {
      co_await engine::WaitSeconds(1);
      _roomState->OnGiftsReceived(playingGiftUser->userId, nullptr, {giftFor()}, {});
      SendStepStatistic(TutorialStep::Step_6_NGift_2);
    }
    std::weak_ptr<char> life = _life;
    // Both actions are handed to the room screen, which may call them after this step or this
    // controller has ended.
    auto click = [this, life] {
      if (!life.expired()) SendStepStatistic(TutorialStep::Step_6_NGift_3);
    };
    auto longTap = [this, life] {
      if (!life.expired()) SendStepStatistic(TutorialStep::Step_6_NGift_4);
    };
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorialNGift_2Step(playingGiftUser->userId, userGender, click, longTap,
                                                   CheckReceiveNGiftStepAndSkipGiftReceive());
    co_await engine::WaitFor(*_userSendedGiftSync);
    SendStepStatistic(TutorialStep::Step_6_NGift_5);
    co_await engine::WaitSeconds(3.5);
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorialNGift_3Step(playingGiftUser->userId, userGender, false);
    // With the panel stage still to come, the progress stops short of Step_7, so an interrupted
    // run can return to the panel.
    OnStepCompleted(CheckMultiGiftStep() ? TutorialStep::Step_6_MultiGift : TutorialStep::Step_7);
  }

  // The multi-gift panel.
  if (saved <= 630 && CheckMultiGiftStep() && adapter()) {
    _userSendedGiftSync->Reset();
    SendStepStatistic(TutorialStep::Step_6_MultiGift_1);
    co_await adapter()->ProcessTutorialMultiGiftPanel_1Step();
    SendStepStatistic(TutorialStep::Step_6_MultiGift_2);
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorialMultiGiftPanel_2Step();
    co_await engine::WaitFor(*_userSendedGiftSync);
    SendStepStatistic(TutorialStep::Step_6_MultiGift_3);
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorialMultiGiftPanel_3Step();
    co_await engine::WaitSeconds(3.5);
    if (!adapter()) co_return;
    co_await adapter()->ProcessTutorialMultiGiftPanel_4Step();
    OnStepCompleted(TutorialStep::Step_7);
  }

  // The last step: to a real room.
  if (saved <= 700 && adapter()) {
    co_await adapter()->ProcessTutorial7Step(data->coinsCount, CheckTargetGG(), CheckLinkSocNet());
    OnStepCompleted(TutorialStep::StepLast);
    Statistic::SendTutorial("step_8_change_room_button_clicked");
  }

  Logg::Log("Tutorial completed!");
  Progress("end");
  if (_ui.statisticService) _ui.statisticService->SendDefaultEvent("remarketing_tutor_finished");
  if (_roomView) _roomView->SetTutorial(false);
  _tutorialRequiredRoomView = false;
  // Cleared before the startup dialogs are checked, so isTutorial() is already false there; the
  // room state's own flag drops only after that call.
  _routine = {};
  if (_ui.checkStartupDialogs) _ui.checkStartupDialogs(true);
  _roomState->isTutorial = false;
}

}  // namespace Vorl
