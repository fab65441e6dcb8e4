// The start-up data loads: the user, the options, the contest, the translations and the sale
// slides, the second group that releases the queued push events, and the new player's templates.
#include <fstream>
#include <sstream>
#include <thread>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "app/Game.h"
#include "app/shell/LocalizationData.h"
#include "app/startup/GameInitializer.h"
#include "auth/providers/SocialNetwork.h"
#include "core/mapping/RecordReader.h"
#include "core/reactive/FunctionalTask.h"
#include "core/reactive/ParallelTasks.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Ui.h"
#include "net/backend/BackendConnection.h"
#include "net/records/ClansContactsRecords.h"
#include "net/records/OptionsRecords.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/StoryEventContestRecords.h"
#include "shop/offers/SalesSliderController.h"

namespace Vorl {

using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressState;
using Merovint::Utils::ProgressStatePtr;

namespace {

// The answer text as it came: the user record and the translations are read by their owners.
struct StartupRawAnswer {
  // GetRealUser passes this text on to PlayerStats::Load, while GetTranslationsNow parses it
  // itself and reads it as a map of strings.
  Records::RawJson json;
};
VORL_RAW_RECORD(StartupRawAnswer)

// A text resource shipped with the app ("Tutorial/MeTemplate" is Tutorial/MeTemplate.json under
// the assets); none when it is missing.
std::optional<std::string> LoadTextResource(const std::string& path) {
  std::ifstream in(engine::Ui::assetsRoot() + "/" + path + ".json", std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file comes back as an empty string, not as none, so it reaches the caller's parse
  // step and is turned down there, not in the branch for a missing template.
  text << in.rdbuf();
  return text.str();
}

// Runs `work` on a thread of its own and ends when the thread has, checking each end of frame;
// the result is read only after that. A routine stopped meanwhile (at exit) joins the thread as
// its frame goes: `work` owns what it touches, and a joinable thread left there would end the
// process.
engine::Routine OnWorker(std::function<void()> work) {
  // The flag is shared because both the thread and the routine's frame use it. The atomic store
  // after work() and the load in the loop also order memory: once the loop sees true, everything
  // `work` wrote is visible to the code that awaited this routine.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // An exception that leaves a thread's function ends the process, so `work` has to report its
  // failures through the data it shares with the caller, as the two template parsers below do.
  std::jthread worker([work = std::move(work), finished] {
    work();
    finished->store(true);
  });
  while (!finished->load()) co_await engine::WaitForFrameEnd();
}

bool IsFacebookOrOwn(SocnetType t) { return t == SocnetType::Facebook || t == SocnetType::Auth; }
bool IsGoogleOrDevice(SocnetType t) { return t == SocnetType::Google || t == SocnetType::MobileDevice; }

}  // namespace

// Chooses between loading from the server now and starting from the shipped templates. Only a new
// player without isLoadFullOptions gets false; for example isNewPlayer = true with
// isLoadFullOptions = false takes the templates, and setting the second flag to true brings the
// server path back. With no player state the answer is true.
bool GameInitializer::IsRealPath() const {
  PlayerStats* player = _game->playerStats;
  return !player || !player->isNewPlayer || player->isLoadFullOptions;
}

// ---- User

engine::Routine GameInitializer::GetUser(ProgressStatePtr state) {
  // Either branch completes `state` itself, so the questions further down run after the user step
  // has already reported its end.
  if (IsRealPath()) {
    co_await state->SafeContinue(GetRealUser(state));
  } else {
    co_await state->SafeContinue(GetFakeUser(state));
  }
  // Players in this experiment, and those with the dating app enabled, are not asked for their sex
  // here at all.
  if (_game->gameConfig && _game->gameConfig->CheckAvailableExperiment("auto_reg_carrom:target")) co_return;
  if (IsDatingAppEnabled()) co_return;
  PlayerStats* player = _game->playerStats;
  if (!player) co_return;
  const SocnetType current = Merovint::Socnet::SocialNetwork::instance()->currentSocnet();
  // The closure stays in a named local on purpose: the routine it returns reads `this` through the
  // closure object, which therefore has to live until the wait is over. Calling a temporary lambda
  // and keeping only its routine would leave that routine with a dead capture.
  auto ask = [this]() -> engine::Routine {
    auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
    ShowSexSelect(wait);
    co_await engine::WaitFor(*wait);
  };
  // Copied before any question is shown, so a dialog that changes the profile cannot alter the
  // checks that follow. `current` holds one network, so at most one of the three conditions asks:
  // Facebook and Auth go by isNeedSex, Google, MobileDevice and Apple by needConfirm.
  const bool needConfirm = player->profile().needConfirm;
  if (player->isNeedSex && IsFacebookOrOwn(current)) co_await ask();
  if (IsGoogleOrDevice(current) && needConfirm) co_await ask();
  if (current == SocnetType::Apple && needConfirm) co_await ask();
}

engine::Routine GameInitializer::GetRealUser(ProgressStatePtr state) {
  Network::BackendConnection* backend = _game->backendConnection;
  auto answer = state->SubProgressWithResult<std::shared_ptr<StartupRawAnswer>>(1.0f);
  Network::MeGetRequest me;
  co_await state->SafeContinue(backend->SendServerRequestAsync<Network::MeGetRequest, StartupRawAnswer>(answer, me));
  if (answer->isSuccess() && answer->result()) {
    std::string error;
    if (!_game->playerStats->Load(answer->result()->json.text, &error)) {
      state->SetError("Cannot read the user record: " + error);
    } else {
      // Has to follow a successful Load, since the room's copy of the user is refreshed from the
      // profile just read.
      UpdateRoomUserProfile();
      // The clan request has a response state of its own instead of a part of `state`, and nothing
      // here looks at its result or outcome. It is awaited, though, so `state` completes only
      // after it.
      auto clan = std::make_shared<Network::ResponseState<StartupRawAnswer>>();
      Network::GetClanRequest request;
      // The id comes from the record loaded above, which is why the clan cannot be asked for in
      // parallel with the user. The request goes out whatever the id is.
      request.id = _game->playerStats->profile().clanId;
      co_await clan->SafeContinue(backend->SendServerRequestAsync<Network::GetClanRequest, StartupRawAnswer>(clan, request));
    }
  }
  state->Complete();
}

// Fills the player from the shipped template so a new player need not wait for the server, then
// queues the real load for after initialization. The real load is queued on each way out,
// including a missing or unreadable template.
engine::Routine GameInitializer::GetFakeUser(ProgressStatePtr state) {
  const std::optional<std::string> text = LoadTextResource("Tutorial/MeTemplate");
  if (!text) {
    Schedule([this](ProgressStatePtr s) { return GetRealUserAfterInitialization(s); });
    state->Complete();
    co_return;
  }
  // Checked on the worker, read here only after it ended.
  auto valid = std::make_shared<bool>(false);
  // The worker gets its own copy of the text and a shared result, so it stays valid if this
  // routine is stopped meanwhile. It only checks that the text is JSON; the parsed document is
  // dropped and Load reads the text again on the routine's side.
  std::function<void()> parse = [text = *text, valid] {
    simdjson::dom::parser parser;
    *valid = !parser.parse(text).error();
  };
  co_await OnWorker(parse);
  PlayerStats* player = _game->playerStats;
  if (*valid && player) {
    std::string error;
    if (!player->Load(*text, &error)) Logg::LogError("[GameInitializer] The user template does not read: " + error);
    // Without a signed-in social user the fields keep their defaults and are injected like that.
    SocialNetworkUser user;
    if (auto me = Merovint::Socnet::SocialNetwork::instance()->meUser()) {
      user.name = me->name;
      user.avatarUrl = me->avatarUrl;
      user.socialId = me->socialId;
      user.age = me->age;
      // The two enums are bridged by number, so their values have to stay aligned; renumbering one
      // of them would silently swap sexes.
      user.sex = static_cast<Gender>(static_cast<int>(me->sex));
    }
    player->InjectSocialUserData(_game->backendConnection ? _game->backendConnection->sessionUserId() : 0, user);
    Logg::Log("----- Loaded fake profile");
  }
  Schedule([this](ProgressStatePtr s) { return GetRealUserAfterInitialization(s); });
  state->Complete();
}

// Waits for the sync that EndAccountSession resets at logout, so a load queued for the next
// account waits for that account's own initialization. GetRealUser completes `state`, hence no
// Complete here.
engine::Routine GameInitializer::GetRealUserAfterInitialization(ProgressStatePtr state) {
  co_await engine::WaitFor(*_gameInitializedSync);
  co_await state->SafeContinue(GetRealUser(state));
}

engine::Routine GameInitializer::SelectGame(ProgressStatePtr state) {
  (void)state;
  PlayerStats* player = _game->playerStats;
  if (!player || !player->isNeedChooseGame) co_return;
  // The wait may be continued before it is awaited: when no SelectorGameDialog type is registered,
  // ShowGameSelect calls Continue on the spot, and this routine goes straight on.
  auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
  ShowGameSelect(wait);
  co_await engine::WaitFor(*wait);
}

// ---- Options, contest, sale slides, translations

engine::Routine GameInitializer::GetOptions(ProgressStatePtr state) {
  if (IsRealPath()) {
    co_await state->SafeContinue(_game->gameConfig->Load(state));
  } else {
    co_await state->SafeContinue(GetFakeOptions(state));
  }
}

engine::Routine GameInitializer::GetFakeOptions(ProgressStatePtr state) {
  const std::optional<std::string> text = LoadTextResource("Tutorial/OptionsTemplate");
  if (!text) {
    Schedule([this](ProgressStatePtr s) { return GetRealOptionsAfterInitialization(s); });
    state->Complete();
    co_return;
  }
  Mark("Fake options data loaded");
  // These three are shared with the worker and read here only after OnWorker has ended. Unlike the
  // user template, the whole record is deserialized on the worker, and only the finished response
  // is handed to the configuration on this side.
  auto response = std::make_shared<Network::OptionsGetResponse>();
  auto error = std::make_shared<std::string>();
  auto read = std::make_shared<bool>(false);
  std::function<void()> parse = [text = *text, response, error, read] { *read = Records::ReadJson(text, *response, *error); };
  co_await OnWorker(parse);
  Mark("Fake options deserialized");
  if (*read) {
    _game->gameConfig->LoadData(response);
    Mark("Loaded fake options data");
    Mark("Injected social data");
    Logg::Log("----- Loaded fake options");
  } else {
    // The configuration is left as it was; the real options queued below still come.
    Logg::LogError("[GameInitializer] The options template does not read: " + *error);
  }
  Schedule([this](ProgressStatePtr s) { return GetRealOptionsAfterInitialization(s); });
  state->Complete();
}

engine::Routine GameInitializer::GetRealOptionsAfterInitialization(ProgressStatePtr state) {
  co_await engine::WaitFor(*_gameInitializedSync);
  co_await state->SafeContinue(_game->gameConfig->Load(state));
  // Adverts start only on options that loaded; a failed load leaves them uninitialized.
  if (state->isFailed()) co_return;
  // The advert step the start-up chain left for the player's own ad points.
  InitializeAdvertising();
  Mark("Advertisement initialized");
}

engine::Routine GameInitializer::GetContest(ProgressStatePtr state) {
  if (IsRealPath()) {
    co_await state->SafeContinue(_game->playerStats->LoadContest(state));
  } else {
    // Start-up does not wait for the contest on this path: the load is queued and `state`
    // completes at once.
    Schedule([this](ProgressStatePtr s) { return GetContestAfterInitialization(s); });
  }
  state->Complete();
}

engine::Routine GameInitializer::GetContestAfterInitialization(ProgressStatePtr state) {
  co_await engine::WaitFor(*_gameInitializedSync);
  co_await state->SafeContinue(_game->playerStats->LoadContest(state));
  state->Complete();
}

engine::Routine GameInitializer::LoadSaleSlidesList(ProgressStatePtr state) {
  if (!IsRealPath()) Schedule([this](ProgressStatePtr s) { return LoadSaleSlidesListAfterInitialization(s); });
  state->Complete();
  // Nothing is awaited in this body, so this statement is what makes it a coroutine.
  co_return;
}

engine::Routine GameInitializer::LoadSaleSlidesListAfterInitialization(ProgressStatePtr state) {
  co_await engine::WaitFor(*_gameInitializedSync);
  // The call is not awaited, so completing `state` means the list was asked for, not that it has
  // arrived.
  _game->salesSliderController->LoadSaleSlidesList();
  state->Complete();
}

engine::Routine GameInitializer::GetTranslations(ProgressStatePtr state) {
  if (IsRealPath()) {
    co_await state->SafeContinue(GetTranslationsNow(state));
  } else {
    Schedule([this](ProgressStatePtr s) { return GetTranslationsAfterInitialization(s); });
  }
  // Needed for the queued branch, which must not hold start-up; GetTranslationsNow completes
  // `state` on its own.
  state->Complete();
}

engine::Routine GameInitializer::GetTranslationsAfterInitialization(ProgressStatePtr state) {
  co_await engine::WaitFor(*_gameInitializedSync);
  co_await state->SafeContinue(GetTranslationsNow(state));
}

engine::Routine GameInitializer::GetTranslationsNow(ProgressStatePtr state) {
  auto answer = state->SeparateSubProgressWithResult<std::shared_ptr<StartupRawAnswer>>(1.0f);
  Network::GetTranslationsRequest request;
  co_await state->SafeContinue(
      _game->backendConnection->SendServerRequestAsync<Network::GetTranslationsRequest, StartupRawAnswer>(answer, request));
  std::map<std::string, std::string> strings;
  // A text that is no text costs only its own key; the other translations load.
  bool read = false;
  if (answer->isSuccess() && answer->result()) {
    // The parser owns the memory that `root` points into, so it must live until ReadJsonElement is
    // done.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    std::string error;
    if (Records::ParseJsonText(answer->result()->json.text, parser, root, error)) {
      std::vector<Records::ReadError> faults;
      const size_t count = Records::ReadJsonElement(root, strings, faults);
      read = Network::UrlRequestDetail::LogReadErrors(faults, count, {});
    }
  }
  // `read` is true only when the answer arrived, its text parsed and LogReadErrors accepted the
  // faults found. Otherwise the strings already in use stay, the failure is reported, and `state`
  // still completes so that start-up goes on.
  if (read) {
    Shell::LocalizationData::instance().LoadStrings(strings);
  } else {
    Statistic::SendError("can_not_get_translations", "");
    Logg::LogError("Failed to load translates!");
  }
  state->Complete();
}

// ---- The second group

void GameInitializer::RunParallelLoadsTasks() {
  if (IsRealPath()) {
    RunParallelLoadsTasksNow();
  } else {
    Schedule([this](ProgressStatePtr s) { return RunParallelLoadsTasksAfterInitialization(s); });
  }
}

engine::Routine GameInitializer::RunParallelLoadsTasksAfterInitialization(ProgressStatePtr state) {
  co_await engine::WaitFor(*_gameInitializedSync);
  RunParallelLoadsTasksNow();
  state->Complete();
}

// Runs five loads side by side and releases the queued push events when the group ends. Both
// callbacks call ProcessDelayedEvents, since a failed inventory or album load must not keep the
// events queued. The caller does not wait: this returns once the group is started.
void GameInitializer::RunParallelLoadsTasksNow() {
  Logg::LogError("[GameInitializer] RunParallelLoadsTasksNow");
  // The tasks capture this plain pointer, so the player state has to be there and outlive them.
  PlayerStats* player = _game->playerStats;
  // Wraps a routine as a task and casts it to the base type that the ParallelTasks list holds.
  auto task = [](std::function<engine::Routine(ProgressStatePtr)> routine) {
    return std::static_pointer_cast<Merovint::Utils::AsyncTask>(std::make_shared<FunctionalTask>(std::move(routine)));
  };
  auto parallel = std::make_shared<Merovint::Utils::ParallelTasks>(std::vector<Merovint::Utils::AsyncTaskPtr>{
      task([this](ProgressStatePtr s) { return InitializeIap(s); }),
      task([player](ProgressStatePtr s) { return player->contacts().Load(s); }),
      task([player](ProgressStatePtr s) { return player->LoadInventory(s); }),
      task([player](ProgressStatePtr s) { return player->LoadEffectsInventory(s); }),
      task([player](ProgressStatePtr s) { return player->albums().Load(s); }),
  });
  // The callbacks may run after this object is gone. They hold only a weak reference, which does
  // not prolong its life, and check it before touching `this`.
  std::weak_ptr<char> life = _life;
  parallel->Start(
      [this, life] {
        if (life.expired()) return;
        Logg::LogError("[GameInitializer] RunParallelLoadsTasksNow onCompleted");
        ProcessDelayedEvents();
      },
      [this, life](const std::string& error) {
        if (life.expired()) return;
        Logg::LogError("[GameInitializer] RunParallelLoadsTasksNow onFailed: " + error);
        ProcessDelayedEvents();
      });
}

void GameInitializer::ProcessDelayedEvents() {
  SendLoadingProgress(LoadingProgressPhases::processDelayedEvents);
  if (_game->backendConnection) _game->backendConnection->ProcessDelayedEvents();
}

// The product ids are gathered from the configuration, so the options must be in before purchasing
// starts. As a member of the parallel group, this wait also delays the group's completion until
// then.
engine::Routine GameInitializer::InitializeIap(ProgressStatePtr state) {
  co_await engine::WaitFor(*_optionsLoaded);
  co_await InitializePurchasing();
  state->Complete();
}

}  // namespace Vorl
