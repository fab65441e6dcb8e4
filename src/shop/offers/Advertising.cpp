/*
 * Runs adverts from the first active ad point to the granted reward. Initialize builds the source
 * and wires its callbacks, which reach the main thread through Post and Update; polling then waits
 * for a loaded video, and the Show methods test the point before handing it to the source. A
 * finished rewarded video leads through VideoClosed to CheckAdsReward, which is also run by a
 * server push, a reconnect and a resume. RewardCheck then asks the server and ApplyReward passes
 * the grant on. The state shared along this path is the shown marker, held in memory and in the
 * preferences, and the interrupted flag.
 */
#include "shop/offers/Advertising.h"

#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "shop/offers/AdPointType.h"

#include <algorithm>
#include <array>
#include <random>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "shop/ShopCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/DateTime.h"
#include "data/config/AdvertRecords.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/RoomView.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/loop/ApplicationState.h"
#include "core/mapping/RecordMapping.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationCreator.h"
#include "games/dating/DatingRoutesController.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "net/records/OffersRecords.h"
#include "platform/AdvertSdk.h"
#include "platform/DeviceMemory.h"
#include "shop/offers/MediationAdSource.h"

namespace Vorl {

namespace {

constexpr const char* kDailyLoginDate = "dailyLoginDate";
constexpr const char* kIsAdsRewardVideoShown = "isAdsRewardVideoShown";
constexpr double kClosedCallbackDelay = 0.3;
constexpr double kDailyLaunchDelay = 5;
constexpr double kLoadPollingPeriod = 3;
// The waits before each reward check after a watched video.
constexpr std::array<double, 4> kAdsCheckDelays = {0.5, 2, 6, 10};

// Points withheld from new accounts; IsAdPointAvailable refuses them until the novice time has run
// out. Points outside this list are not held back by account age.
const std::vector<std::string>& NotAvailableNoviceAdsPoints() {
  static const std::vector<std::string> points = {AdPointType::interstitialChangeRoom, AdPointType::interstitialReward,
                                                  AdPointType::interstitialSecondVisit, AdPointType::interstitialTaskReward,
                                                  AdPointType::interstitialWheelPrize};
  return points;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The probability of an interstitial at `point`: its configured percent, else certain.
double InterstitialProbability(const std::string& point) {
  // A configured 25 gives 0.25, and the first entry for a point decides if it is listed twice. A
  // point without an entry gives 1, so ShowInterstitial never drops it by chance.
  if (!GameConfig::hasInstance()) return 1;
  for (const auto& entry : GameConfig::instance()->adPointsProbability)
    if (entry.point == point) return entry.probability * 0.01;
  return 1;
}

}  // namespace

// May be called again: the links are replaced, while the flag keeps the push listener from being
// added twice.
void Advertising::SetupDependencies(const UI::AppLinks* links) {
  _links = links;
  if (!_pushListening) {
    Network::BackendConnection::AddEventsListener<Network::Events::RewardedVideoRewardReceived>(
        Network::BackendEventDispatch::Listener<Network::Events::RewardedVideoRewardReceived>(this, &Advertising::OnRewardPush));
    _pushListening = true;
  }
}

void Advertising::OnRewardPush(const Network::Events::RewardedVideoRewardReceived&) { CheckAdsReward(); }

// The source hears both pause and resume, but only a resume asks for a reward, since one may have
// been granted while the app was in the background.
void Advertising::OnApplicationPause(bool paused) {
  if (!isInitialized || !_adSource) return;
  _adSource->OnApplicationPause(paused);
  if (!paused) CheckAdsReward();
}

std::string Advertising::StatName() const { return _adSource ? _adSource->GetStatName() : std::string(); }

void Advertising::SendAdStatistic(const char* key, const std::string& point, const char* reference) const {
  Statistic::Send(key, point, StatName(), reference);
}

// Undoes each registration made with this object, so that no push, connection or pause event calls
// a destroyed component. The backend is reached through the weak handle because it may have gone
// first. Releasing _life is what tells a VideoClosed still waiting on the shared host to stop.
Advertising::~Advertising() {
  if (_pushListening)
    Network::BackendConnection::RemoveListener<Network::Events::RewardedVideoRewardReceived>(
        Network::BackendEventDispatch::Listener<Network::Events::RewardedVideoRewardReceived>(this, &Advertising::OnRewardPush));
  if (auto* backend = dynamic_cast<Network::BackendConnection*>(_connectedBackend.get()); backend && _connectedSubscription)
    backend->onConnected.RemoveRegistration(_connectedSubscription);
  if (_pauseToken) engine::ApplicationState::RemovePauseListener(_pauseToken);
  engine::Routines::Stop(_rewardCheck);
  _adSource.reset();
  _life.reset();
}

const std::vector<std::string>* Advertising::ActivePoints() const {
  return app() && app()->playerStats ? &app()->playerStats->adPointsAvailable : nullptr;
}

void Advertising::Initialize() {
  ++initializeCount;
  // There is no de-initialisation: once on, adverts stay on for the run, crediting whoever signed
  // in last.
  if (isInitialized) {
    // A later sign-in comes through here: the existing source gets the new user id, or 0 without
    // player stats, and the polling restarts. The callbacks, subscriptions and daily launch below
    // are set up once only.
    if (_adSource) _adSource->SetUserId(app() && app()->playerStats ? app()->playerStats->profile().userId : 0);
    StartLoadPolling();
    return;
  }
  const auto ads = GameConfig::ModuleConfig<Config::AdsConfig>();
  // A minRam of 0 switches the memory test off. This return and the next leave isInitialized
  // false, which makes every point unavailable and both loaded tests false.
  if (ads && ads->minRam > 0 && platform::DeviceMemory::systemMemorySizeMb() < static_cast<int>(ads->minRam)) return;
  const auto* points = ActivePoints();
  if (!points || points->empty()) return;
  const BuildConfig* build = GameConfig::hasInstance() ? GameConfig::instance()->buildConfig.get() : nullptr;
  const uint64_t userId = app() && app()->playerStats ? app()->playerStats->profile().userId : 0;
  _adSource = std::make_unique<MediationAdSource>(build ? build->adsSdkKey : std::string(), build ? build->adUnitRewarded : std::string(),
                                                  build ? build->adUnitInterstitial : std::string(), userId);
  // The three callbacks arrive on the source's thread, so each does nothing but queue its work.
  // The first reports the closing of a rewarded video and leads to the reward check; the second
  // reports a video watched to its end and sends the view; the third only records statistics.
  _adSource->Initialize([this](bool finished) { Post([this, finished] { Merovint::Utils::CoroutinesHost::StartCoroutine(VideoClosed(finished)); }); },
                        [this](const std::string& point) {
                          Post([this, point] {
                            Logg::Log("[AD] Reward received at " + point);
                            ReportAdPointView(point);
                            SendAdStatistic("ads_close", point, "rewarded");
                          });
                        },
                        [this](const std::string& point) {
                          Post([this, point] {
                            Logg::Log("[AD] Interstitial closed at " + point);
                            SendAdStatistic("ads_close", point, "interstitial");
                          });
                        });
  isInitialized = true;
  // A reward granted while the app was away is checked when the session connects and on resume.
  if (Network::BackendConnection* backend = app() ? app()->backendConnection : nullptr; backend && !_connectedSubscription) {
    _connectedSubscription = backend->onConnected.Add([this] { CheckAdsReward(); });
    // Kept weakly beside the registration number, so the destructor removes the subscription only
    // from a backend that still exists.
    _connectedBackend = backend->weak<engine::Component>();
  }
  if (!_pauseToken) _pauseToken = engine::ApplicationState::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
  if (auto point = DailyLaunchPoint(Utils::DateTime::Now()))
    engine::Routines::Start(this, DailyLaunchShow(*point));
  StartLoadPolling();
  if (verboseLogging) Logg::Log("[AD] Advertising initialized");
}

// The polling belongs to the account's session and ends with it: each account polls anew, so the
// advert buttons, which wait for the loaded event, hear it in every session.
void Advertising::StartLoadPolling() {
  // Both routines are stopped before new ones start, otherwise a repeated sign-in would leave two
  // loops raising the loaded event. Each loop ends at its first success, and an advert already
  // loaded ends it without a wait.
  engine::Routines::Stop(_rewardedPolling);
  engine::Routines::Stop(_interstitialPolling);
  _rewardedPolling = engine::Routines::Start(this, RewardedLoadPolling());
  _interstitialPolling = engine::Routines::Start(this, InterstitialLoadPolling());
}

void Advertising::ClearForLogout() {
  if (_adSource) _adSource->SetUserId(0);
  lastInterstitialAdPointToShow.reset();
}

bool Advertising::IsAdPointAvailable(const std::string& point) const {
  const auto ads = GameConfig::ModuleConfig<Config::AdsConfig>();
  if (ads && app() && app()->playerStats && app()->playerStats->userInfo.createdTime != 0) {
    const uint64_t created = app()->playerStats->userInfo.createdTime;
    // The last novice moment is included: with created 1000 and a timeout of 600 the listed points
    // stay closed at 1600 and open at 1601. A created time of 0 counts as unknown and skips the
    // rule.
    const bool novice = created + ads->noviceTimeout >= Network::ServerTime::time();
    if (novice && Contains(NotAvailableNoviceAdsPoints(), point)) return false;
  }
  return isInitialized;
}

// Needs both answers: adverts running with the novice rule passed, and the point in the player's
// own list. Without player stats there is no list, so no point is active.
bool Advertising::IsAdPointActive(const std::string& point) const {
  const auto* points = ActivePoints();
  return IsAdPointAvailable(point) && points && Contains(*points, point);
}

bool Advertising::IsRewardedLoaded() const {
  if (!isInitialized || !_adSource) return false;
  // The server's block of rewarded videos: none counts as loaded while it runs.
  if (auto* availability = app() ? app()->rewardedVideoAvailabilityController : nullptr; availability && !availability->isCanShow())
    return false;
  return _adSource->IsRewardedLoaded();
}
bool Advertising::IsInterstitialLoaded() const { return isInitialized && _adSource && _adSource->IsInterstitialLoaded(); }

void Advertising::ShowInterstitial(const std::string& point) {
  if (!IsAdPointActive(point)) return;
  static std::mt19937 rng{std::random_device{}()};
  // The draw lies in [0, 1), so 0.25 lets about one call in four through and 1 lets all through. A
  // lost draw ends the call before the event and the statistics, and the point is not remembered
  // for later.
  if (InterstitialProbability(point) < std::uniform_real_distribution<double>(0, 1)(rng)) return;
  onInterstitialRequested.Invoke(point);
  SendAdStatistic("ads_pre_show", point, "interstitial");
  if (IsInterstitialLoaded()) {
    SendAdStatistic("ads_show", point, "interstitial");
    _adSource->ShowInterstitial(point);
    return;
  }
  // Only the latest refused point is kept; InterstitialLoadPolling takes it up when a load
  // succeeds.
  lastInterstitialAdPointToShow = point;
  Logg::LogError("Static ads is not loaded yet!");
}

void Advertising::ShowRewarded(const std::string& point) {
  if (!IsAdPointActive(point)) return;
  onRewardedRequested.Invoke(point);
  SendAdStatistic("ads_pre_show", point, "rewarded");
  if (!IsRewardedLoaded()) {
    Logg::LogError("Rewarded video ads is not loaded yet!");
    return;
  }
  // Marked before the source starts the video, so the mark is in place when the closing is
  // reported. The stored copy outlives the process: if the game ends during the video, the next
  // run's first check still makes the longer series of attempts.
  isAdsRewardVideoShown = true;
  engine::Preferences::SetInt(kIsAdsRewardVideoShown, 1);
  SendAdStatistic("ads_show", point, "rewarded");
  _adSource->ShowRewarded(point, true);
}

// A view counts once the advert was watched to the end (the SDK's reward): an advert the player
// closed early is never reported, so nothing is paid for it. The answer is not read.
void Advertising::ReportAdPointView(const std::string& point) {
  const auto ads = GameConfig::ModuleConfig<Config::AdsConfig>();
  if (!ads || !GameConfig::ModuleEnabled<Config::AdsConfig>() || !ads->adPointSendingEnabled || !app() || !app()->backendConnection) return;
  Network::SetAdPointViewRequest request;
  request.pointName = point;
  app()->backendConnection->SendServerRequestAsync<Network::SetAdPointViewRequest, Records::RawJson>(request, nullptr, nullptr);
}

std::optional<std::string> Advertising::DailyLaunchPoint(const Utils::DateTime& today) {
  // An active first-visit point answers before the stored day is read or written, so it leaves
  // that day as it was.
  if (IsAdPointActive(AdPointType::interstitialFirstVisit)) return std::string(AdPointType::interstitialFirstVisit);
  // The day with its year: the same day of the year a year later is another day.
  const int day = today.year() * 10000 + today.month() * 100 + today.day();
  // Month 3 and day 7 add 307 to the year times 10000, so no two days share a number. The first
  // launch of a day stores it and shows nothing; a later launch on that day reaches the
  // second-visit point.
  if (engine::Preferences::GetInt(kDailyLoginDate, 0) != day) {
    engine::Preferences::SetInt(kDailyLoginDate, day);
    return std::nullopt;
  }
  if (IsAdPointActive(AdPointType::interstitialSecondVisit)) return std::string(AdPointType::interstitialSecondVisit);
  return std::nullopt;
}

// The point is taken by value because the routine outlives the call that started it. Tutorial and
// scene are read after the wait, so they describe the moment of showing. With dating routes on, a
// missing controller counts as not being on the main scene.
engine::Routine Advertising::DailyLaunchShow(std::string point) {
  co_await engine::WaitSeconds(kDailyLaunchDelay);
  if (auto room = IRoomView::Current(); room && room->isTutorial()) co_return;
  const bool datingRoutes = GameConfig::hasInstance() && GameConfig::instance()->datingRoutesEnabled() &&
                            GameConfig::instance()->datingRoutesConfig();
  if (datingRoutes && !(app() && app()->datingRoutesController && app()->datingRoutesController->IsMainScene())) co_return;
  ShowInterstitial(point);
}

engine::Routine Advertising::RewardedLoadPolling() {
  while (!IsRewardedLoaded()) co_await engine::WaitSeconds(kLoadPollingPeriod);
  if (verboseLogging) Logg::Log("[AD] Video loaded");
  onRewardedLoaded.Invoke();
}

engine::Routine Advertising::InterstitialLoadPolling() {
  while (!IsInterstitialLoaded()) co_await engine::WaitSeconds(kLoadPollingPeriod);
  if (verboseLogging) Logg::Log("[AD] Video loaded");
  if (lastInterstitialAdPointToShow) {
    const std::string point = *lastInterstitialAdPointToShow;
    // Cleared before the call, because ShowInterstitial may store the point again and a later
    // reset would erase that. The call also repeats the active test and the probability draw.
    lastInterstitialAdPointToShow.reset();
    ShowInterstitial(point);
  }
}

engine::Routine Advertising::VideoClosed(bool finished) {
  // The routine runs on the shared host, not on this component, and may outlast it. The weak copy
  // is taken before the wait and tested after it, before any member is touched.
  std::weak_ptr<char> life = _life;
  co_await engine::WaitSeconds(kClosedCallbackDelay);
  if (life.expired()) co_return;
  if (verboseLogging) Logg::Log(std::string("[AD] Video closed with result: ") + (finished ? "True" : "False"));
  // An early close starts no check of its own. It raises the flag for a repeated check that may
  // already be waiting, for instance one begun by a resume.
  if (finished) CheckAdsReward();
  else isAdsRewardVideoInterruped = true;
}

void Advertising::CheckAdsReward() {
  ++adsRewardChecks;
  Network::BackendConnection* backend = app() ? app()->backendConnection : nullptr;
  const bool signedIn = app() && app()->playerStats && app()->playerStats->profile().userId != 0;
  // Returns before the shown marker is touched, so a check refused while signed out or
  // disconnected leaves it for the next one.
  if (!isInitialized || !signedIn || !backend || backend->currentState() != Network::BackendConnection::State::Connected) return;
  // A new call replaces a check still under way, so two of them never apply a reward side by side.
  engine::Routines::Stop(_rewardCheck);
  const bool repeated = isAdsRewardVideoShown || engine::Preferences::GetInt(kIsAdsRewardVideoShown, 0) == 1;
  if (repeated) {
    isAdsRewardVideoShown = false;
    engine::Preferences::DeleteKey(kIsAdsRewardVideoShown);
  }
  _rewardCheck = engine::Routines::Start(this, RewardCheck(repeated));
}

// The server alone says what a video earned: a single check after a short wait, or after a
// watched video up to four with growing waits until the server has the reward.
engine::Routine Advertising::RewardCheck(bool repeated) {
  // After a watched video the waits add up: the server is asked at about 0.5, 2.5, 8.5 and 18.5
  // seconds, plus the time of the answers. Otherwise it is asked once, after 0.5.
  const size_t attempts = repeated ? kAdsCheckDelays.size() : 1;
  for (size_t i = 0; i < attempts; ++i) {
    co_await engine::WaitSeconds(kAdsCheckDelays[i]);
    if (repeated && isAdsRewardVideoInterruped) {
      isAdsRewardVideoInterruped = false;
      co_return;
    }
    // Looked up anew on each attempt, since the session may have ended during the wait.
    Network::BackendConnection* backend = app() ? app()->backendConnection : nullptr;
    if (!backend) co_return;
    auto answer = std::make_shared<Network::ResponseState<Network::CheckAdsRewardResponse>>();
    co_await backend->SendServerRequestAsync<Network::CheckAdsRewardRequest, Network::CheckAdsRewardResponse>(
        answer, Network::CheckAdsRewardRequest{});
    // A failed request and an answer without a reward are treated alike: the loop goes on to the
    // next wait, if one is left.
    if (answer->isSuccess() && answer->result() && answer->result()->result) {
      if (repeated) Statistic::Send("ads_get_reward", std::to_string(i), "");
      ApplyReward(answer->result()->result->product, answer->result()->result->count);
      co_return;
    }
  }
  if (repeated) Statistic::Send("ads_err_get_reward");
}

// Coins come with the server's status of the same answer: only other products are added here.
void Advertising::ApplyReward(ProductType product, uint64_t count) {
  // Listeners hear of the grant before the test below, so they also receive an unknown product or
  // a zero count. Coins skip AddProduct but still get the notification, whose count is capped to
  // 32 bits.
  onRewardReceived.Invoke(product, count);
  if (product == ProductType::Unknown || count == 0 || !app() || !app()->playerStats) return;
  if (product != ProductType::Coins) app()->playerStats->AddProduct(product, count);
  if (app()->inGameNotificationController)
    if (NotificationCreator* creator = app()->inGameNotificationController->notificationCreator())
      creator->CreateNotification(
          NotificationBuilder::CreateNotificationSetting().AddReward(product, static_cast<uint32_t>(std::min<uint64_t>(count, UINT32_MAX))).Build());
}

void Advertising::Post(std::function<void()> action) {
  std::lock_guard<std::mutex> guard(_queueLock);
  _queue.push_back(std::move(action));
}

void Advertising::Update() {
  if (_adSource) platform::AdvertSdk::Tick();
  std::vector<std::function<void()>> actions;
  {
    // The lock covers only the swap. Actions run without it, so one that calls Post does not
    // deadlock, and its new action waits for the next frame.
    std::lock_guard<std::mutex> guard(_queueLock);
    actions.swap(_queue);
  }
  for (auto& action : actions) {
    Logg::Log("ExecuteOnMainThread");
    action();
  }
}

}  // namespace Vorl
