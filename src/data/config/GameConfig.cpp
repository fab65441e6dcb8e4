/*
 * Fetches the server's options and spreads them over the configuration that the rest of the app
 * reads. SetupDependencies must come first, since the pre-login and options requests go through
 * the backend connection it hands in. Load asks for the options, a second time in plain form if
 * the first attempt brings nothing, and gives the snapshot to Apply. Apply takes over the plain
 * values and the catalogues, updates the player state and runs the controllers in the fixed order
 * of ControllerOrder. Coroutines check a weak pointer after a wait, as the object may be gone by
 * then.
 */
#include "data/config/GameConfig.h"

#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/EventContestConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "data/config/OffersConfigRecords.h"
#include "data/config/PopupsConfigRecords.h"
#include "net/records/TaskRecords.h"
#include "data/player/ProfileNameLimit.h"
#include "data/player/Tasks.h"
#include "net/records/OptionsRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "analytics/ChannelUtils.h"
#include "analytics/LogHandler.h"
#include "core/utils/log/Logg.h"
#include "analytics/StatisticEventObserver.h"
#include "core/utils/common/AppUtils.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/BuildLook.h"
#include "net/records/ProductType.h"
#include "data/config/Collections.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/config/ModulesController.h"
#include "data/config/OptionsCatalogues.h"
#include "data/config/SideJob.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "data/config/BuildConfig.h"
#include "engine/device/DeviceInfo.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/UrlRequest.h"
#include "net/backend/ServerTime.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/PreloginProfileRecords.h"
#include "platform/AdvertisingIdClient.h"
#include "data/config/MagicBoxesConfig.h"

#if __has_include("analytics/PerformanceStatistics.h")
#include "analytics/PerformanceStatistics.h"
#define VORL_HAS_PERFORMANCE_STATISTICS 1
#endif

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

namespace {

constexpr const char* kLastUsedNetworkKey = "lastUsedNetwork";
constexpr const char* kEventContestScreenActiveKey = "eventContestScreenActive";
// The built-in pictures' files on the content host, whose address the deployment gives.
constexpr const char* kProductPicturesFile = "products/{size}/{resolution}/{productId}.png";
constexpr const char* kFramesFile = "bundles/ETC_frame_{id}_level-{level-id}_{sex}_{language}_{resolution}";
constexpr const char* kHatsFile = "bundles/ETC_hat_{id}_{type}_{sex}_{language}_{resolution}";
constexpr const char* kRoomAvatarEffectsFile = "effects/{format}_{type}_{id}";

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The sprite and colour helpers of the core read the configuration through this: the one the
// scene holds (the singleton, else any configuration object, inactive ones too, for the themes).
class ConfigBuildLook final : public Utils::IBuildLook {
 public:
  std::string ShortAppName() const override {
    auto* config = GameConfig::instance();
    return config ? config->shortAppName : std::string();
  }
  // Gives null, meaning no theme, in three cases: no configuration is found, it has no build
  // settings, or those settings use custom text colours. Otherwise the pointer leads into the
  // build settings themselves, so it is good only as long as they live.
  const Utils::ColorTheme* TextColorTheme() const override {
    auto* config = GameConfig::hasInstance() ? GameConfig::instance() : engine::Scene::FindFirstOfType<GameConfig>(true);
    const BuildConfig* build = config && config->buildConfig ? config->buildConfig.get() : nullptr;
    return build && !build->useCustomTextColors ? &build->textColorTheme : nullptr;
  }
};

}  // namespace

GameConfig::GameConfig() {
  // Static, because only its address is handed on and it must outlive this object. It holds no
  // state and looks the configuration up at each call, so a later GameConfig is found through it
  // as well.
  static const ConfigBuildLook look;
  Utils::IBuildLook::Set(&look);
  const auto& edition = Config::EditionOf(Utils::AppUtils::bundleName());
  shortAppName = edition.shortName;
  publisher = edition.publisher;
}

GameConfig::~GameConfig() = default;

void GameConfig::OnCreated() {
  SingletonComponent<GameConfig>::OnCreated();
  // The experiments of the last options, for the statistics' experiment checks.
  ExpermentHelper::SetExperimentsSource([](const std::string& type) -> std::optional<ExpermentHelper::Flags> {
    // The lambda captures nothing and looks the singleton up at each call, so it can stay
    // registered after this object is gone. No value means the experiment is unknown, while two
    // false flags still mean that the configuration holds an entry for it.
    if (!GameConfig::hasInstance()) return std::nullopt;
    const auto& experiments = GameConfig::instance()->experiments;
    auto it = experiments.find(type);
    if (it == experiments.end()) return std::nullopt;
    return ExpermentHelper::Flags{it->second.inExperiment, it->second.isTarget};
  });
}

void GameConfig::SetupDependencies(GameConfigDependencies dependencies) {
  _dependencies = std::move(dependencies);
  // Without a content host the built-in templates stay empty: their pictures are not shown,
  // rather than asked of an address nobody answers.
  std::string host = _dependencies.contentHostUrl;
  if (host.empty()) return;
  // The file constants start without a slash, so the host needs one at its end: "host/a" and
  // "host/a/" both give "host/a/products/...". The placeholders in braces stay in the text.
  if (host.back() != '/') host += '/';
  // The frame, hat and avatar effect templates set below are only starting values; Apply replaces
  // each one for which the options bring a template of their own.
  ostrelProductNewSizedImageTemplate = host + kProductPicturesFile;
  framesTemplate = host + kFramesFile;
  hatsTemplate = host + kHatsFile;
  roomAvatarEffectTemplate = host + kRoomAvatarEffectsFile;
}

// ---- The controller order

const std::vector<std::string>& GameConfig::ControllerOrder() {
  // Each name is also the key under which the dependencies hold the controller's call, so a rename
  // has to be made on both sides. The first four entries are run by Apply itself and must keep
  // their places, because the loop over the rest starts at index 4.
  static const std::vector<std::string> order = {
      "ServerTime.Initialize",
      "ModulesConfig.UpdateModules",
      "SalesSliderController.Initialize",
      "SalesConfig.Initialize",
      "SalesController.Initialize",
      "OffersController.Initialize",
      "AlbumsController.Initialize",
      "NiceOffersController.Initialize",
      "DailyTaskController.Initialize",
      "VipController.Initialize",
      "FreeMentorsController.Initialize",
      "MessageStickersController.Initialize",
      "VorlPassController.Initialize",
      "FacebookDeeplinks.Initialize",
      "DoubleRewardedChangeController.Initialize",
      "RewardedVideoAvailabilityController.Initialize",
      "StatisticEventObserver.Initialize",
      "ValueOffersController.Initialize",
      "PayWallRestrictionController.Initialize",
      "DatingRoutesController.Initialize",
      "ModulesController.Initialize",
      "TripleOfferController.Initialize",
      "EntertainersController.Initialize",
      "AdsIntervalShowingController.Initialize",
      "PetsController.Initialize",
      "PetOffersController.Initialize",
      "SpeakersRoomController.Initialize",
      "RichEffectOffersController.Initialize",
      "EventContestController.Initialize",
      "EventContestOffersController.Initialize",
      "RewardsController.Initialize",
      "VipSystemController.Initialize",
      "LandingPageController.Initialize",
      "InventoryPromoController.Initialize",
      "AchievementMedalsController.Initialize",
      "RatingsController.Initialize",
      "PopupsController.Initialize",
      "ChatImageController.Initialize",
      "HallOfFameController.Initialize",
      "ModerationController.Initialize",
      "MiniGamesController.Initialize",
      "MiniGamesPeriodicalRewardsController.Initialize",
      "RelationshipController.Initialize",
      "VoiceGameController.Initialize",
      "FruitRouletteController.Initialize",
      "PaymentOffersController.Initialize",
      "LazyNotificationController.Initialize",
      "SaveTheGirlController.Initialize",
      "SocketDialogsController.Initialize",
      "ToDController.Initialize",
      "UserPresenceController.Initialize",
      "MastersController.Initialize",
      "RelationsService.Initialize",
      "MentorsService.Initialize",
      "RelationsController.Initialize",
      "MentorsController.Initialize",
      "DialogsController.Initialize",
      "MessageHintService.Initialize",
      "SpyController.Initialize",
      "SpyStatusChecker.Initialize",
      "ShakeController.Initialize",
      "ShakeService.Initialize",
      "MultiQuestService.Initialize",
      "ProfileSettingsService.Initialize",
      "TranslatorController.Initialize",
      "EmoticonsController.Initialize",
      "EmoticonsService.Initialize",
      "VoteService.Initialize",
      "WinStreakService.Initialize",
      "RoomMusicController.Initialize",
      "RoomMusicService.Initialize",
      "UpdateProfileService.Initialize",
      "RoomChangeWithPhotoService.Initialize",
      "ProfileGiftsService.Initialize",
      "VoiceFileStorageService.Initialize",
      "VoiceRecordService.Initialize",
      "VoicePlaybackService.Initialize",
      "DatingRoutesOnboardingController.Initialize",
      "DatingRoutesOnboardingService.Initialize",
      "RewardTrackService.Initialize",
      "RewardNotificationsManager.Init",
      "AboutController.Initialize",
      "AboutService.Initialize",
      "FactsController.Initialize",
      "FactsService.Initialize",
      "ProfileUpdateService.Initialize",
      "ConfigureEventContestLoadingScreenPrefs",
  };
  return order;
}

void GameConfig::RunEntry(const std::string& name, const std::function<void()>& call) {
  // Noted before the call, so the list shows what was attempted: an entry that has no call or that
  // throws is in it as well.
  _lastInitializations.push_back(name);
  if (!call) {
    Logg::LogError("[GameConfig] Nothing initialises " + name + " in this build");
    return;
  }
  // One controller that cannot take the new options must not keep the others on the old ones.
  try {
    call();
  } catch (const std::exception& e) {
    Logg::LogError("[GameConfig] " + name + " failed: " + e.what());
  }
}

void GameConfig::Mark(const std::string& point) {
#ifdef VORL_HAS_PERFORMANCE_STATISTICS
  if (PerformanceStatistics::hasInstance()) PerformanceStatistics::instance()->TrackLoadingTime(point);
#else
  Logg::DebugLog("[GameConfig] " + point);
#endif
}

// ---- Pre-login

engine::Routine GameConfig::PreloginData(ProgressStatePtr state) {
  auto child = state->SubProgressWithResult<std::shared_ptr<Network::PreloginDataResponse>>(1);
  auto* backend = _dependencies.backendConnection;
  if (!backend) {
    child->OnFailed("[GameConfig] No backend connection");
    co_return;
  }
  Network::PreloginDataRequest request;
  request.deviceId = ChannelUtils::deviceUid();
  request.adId = gpsAdId;
  request.clientVersionName = _dependencies.versionCurrent ? _dependencies.versionCurrent() : std::string();
  request.clientEngine = "ostrel";
  request.lang = _dependencies.languageId ? _dependencies.languageId() : std::string();
  engine::Weak<GameConfig> self(this, lifeToken());
  co_await backend->SendServerRequestAsync<Network::PreloginDataRequest, Network::PreloginDataResponse>(child, request);
  // The weak pointer is tested before any member is touched, since the object can be destroyed
  // during the wait. A failed request leaves the configuration as it was, and so does a successful
  // one without a body.
  if (!self || child->isFailed()) co_return;
  const auto& response = child->result();
  if (!response) co_return;
  if (_dependencies.setHelpTexts) _dependencies.setHelpTexts(response->helpText);
  avalaibleExperiments = response->tags;
  restoreLink = response->restoreLink;
  adAuth = response->adAuth;
  if (_dependencies.setFirstRunFlow) _dependencies.setFirstRunFlow(response->datingAppConfig);
  if (auto* stats = _dependencies.playerStats) stats->isFastLogin = response->isFastLogin;
  if (response->userForm) minAge = response->userForm->minAge;
  if (response->isMdLogin) engine::Preferences::SetString(kLastUsedNetworkKey, "MobileDeviceNetwork");
}

// ---- Options

namespace {

// The catalogues a load replaces: held until it has applied its snapshot, then freed with it.
using Replaced = std::vector<std::shared_ptr<const void>>;

// A snapshot holds thousands of entries; once applied, the decoding worker frees them instead of
// the frame that applied it. The worker made them, so their freeing never contends with the main
// thread's allocations. The catalogues it replaced go the same way, once the new ones are built:
// freed amid the building, by the worker, they contended with it (LoadData took twice as long),
// and freed by the main thread they cost it a fifth of LoadData.
Replaced ReplacedCatalogues(const GameConfig& config) {
  // Converted to pointers to const void, the catalogues fit one list, and each still runs its own
  // type's destructor when the last reference goes. An entry may be null.
  return {config.gifts, config.collections, config.products, config.inventory, config.effects};
}

void FreeOffTheMainThread(std::shared_ptr<Network::OptionsGetResponse> snapshot, Replaced replaced) {
  // The body is empty because the work lies in the captures, whose references are dropped when the
  // job is destroyed. A catalogue that someone else still shares lives on.
  Network::UrlRequestDetail::RunOnDecodeWorker(
      [snapshot = std::move(snapshot), replaced = std::move(replaced)] {});
}

// The snapshot a load's state got, taken out of it.
std::shared_ptr<Network::OptionsGetResponse> TakeSnapshot(
    Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::OptionsGetResponse>>& state) {
  // The local reference is taken before the state's is cleared. With the state's own still there,
  // the use count in Load would be at least 2, never 1, and the snapshot would be copied instead
  // of moved.
  std::shared_ptr<Network::OptionsGetResponse> snapshot = state.result();
  state.SetResult(nullptr);
  return snapshot;
}

// The member of a snapshot the caller may take (moved) or has to leave as it is (copied).
template <class T>
T TakeOrCopy(T& member, bool take) {
  // After a take the snapshot's member is only a moved-from shell, so a later step must not rely
  // on its contents. With take false the member stays complete for another apply.
  return take ? std::move(member) : T(member);
}

// The same into a value of the configuration; a copy reuses the storage the target has.
template <class T>
void Assign(T& target, T& member, bool take) {
  if (take) target = std::move(member);
  else target = member;
}

}  // namespace

engine::Routine GameConfig::Load(ProgressStatePtr state) {
  using Response = Network::OptionsGetResponse;
  // Every way out that finds the object alive completes the state, with an error or without. Only
  // when the object was destroyed during a wait does the routine leave without touching the state
  // again.
  engine::Weak<GameConfig> self(this, lifeToken());
  auto* backend = _dependencies.backendConnection;
  if (!backend) {
    state->OnFailed("[GameConfig] No backend connection");
    state->Complete();
    co_return;
  }
#ifdef VORL_HAS_PERFORMANCE_STATISTICS
  auto* performance = PerformanceStatistics::hasInstance() ? PerformanceStatistics::instance() : nullptr;
  if (performance) performance->StartInterval("options_loading_time");
#endif
  // The packed form is asked for only when the settings object exists and switches it on;
  // otherwise the first request is the same plain one as the retry.
  const bool msgPack = Network::BackendConnectionSettings::hasInstance() &&
                       Network::BackendConnectionSettings::instance()->enableMsgPack;
  Network::OptionsGetRequest request;
  request.msgpack = msgPack ? "enable" : "";
  auto first = state->SeparateSubProgressWithResult<std::shared_ptr<Response>>(1);
  co_await backend->SendServerRequestAsync<Network::OptionsGetRequest, Response>(first, request);
  if (!self) co_return;
#ifdef VORL_HAS_PERFORMANCE_STATISTICS
  // The existence check is repeated because the statistics object was looked up before the wait
  // and may have gone since. The interval is closed before the answer is judged, so the measured
  // time covers the first request whether it succeeded or failed, and never the retry.
  if (performance && PerformanceStatistics::hasInstance()) {
    if (auto interval = performance->CompleteIntervalWithResult("options_loading_time"))
      optionLoadingTime = static_cast<float>(interval->time);
  }
#endif
  if (first->isSuccess() && first->result()) {
    std::shared_ptr<Response> snapshot = TakeSnapshot(*first);
    // Held nowhere else now: its catalogues move into the configuration instead of being copied.
    const bool owned = snapshot.use_count() == 1;
    // Has to come before Apply, which overwrites these pointers: the extra references keep the old
    // catalogues alive until the worker lets go of them.
    Replaced replaced = ReplacedCatalogues(*this);
    Apply(*snapshot, owned);
    FreeOffTheMainThread(std::move(snapshot), std::move(replaced));
    Mark("Loaded options data");
    // Raised after Apply and before Complete, so listeners find the new values in place and run
    // before the load is reported as finished.
    optionsLoaded.Invoke();
    state->Complete();
    co_return;
  }

  // Reached when the first attempt failed or came back without a body. Asking for the plain form
  // rules out the packed encoding as the cause.
  Network::OptionsGetRequest plain;
  plain.msgpack = "";
  auto second = state->SeparateSubProgressWithResult<std::shared_ptr<Response>>(1);
  co_await backend->SendServerRequestAsync<Network::OptionsGetRequest, Response>(second, plain);
  if (!self) co_return;
  if (second->isSuccess() && second->result()) {
    std::shared_ptr<Response> snapshot = TakeSnapshot(*second);
    const bool owned = snapshot.use_count() == 1;
    Replaced replaced = ReplacedCatalogues(*this);
    Apply(*snapshot, owned);
    FreeOffTheMainThread(std::move(snapshot), std::move(replaced));
    optionsLoaded.Invoke();
    state->Complete();
    co_return;
  }
  // Only the second attempt's error is passed on. An attempt that succeeded without a body has no
  // error of its own, so it gets a text here.
  state->SetError(second->isFailed() ? second->error() : std::string("[GameConfig] The options answer was empty"));
  state->Complete();
}

// Applies a snapshot that the caller keeps, so it asks for copying and the same one can be applied
// again. Null empties the list of initialisations, so that it does not show the previous run, and
// leaves the configuration's values untouched.
void GameConfig::LoadData(const std::shared_ptr<Network::OptionsGetResponse>& snapshot) {
  if (!snapshot) {
    _lastInitializations.clear();
    Logg::LogError("[GameConfig] LoadData without options");
    return;
  }
  Apply(*snapshot, false);
}

// The catalogues are most of a load's work, and each reads only its own members of the snapshot,
// which the steps before them leave alone. An answer the decoding worker read has them under way
// already, from the lists it took out of the snapshot. From another owned snapshot they are built
// on the engine's workers while the steps before them run here. Either way they are taken in at
// their own place in the order, where their lines are logged. A copying load builds each one here
// when its place comes: copying thousands of entries on the workers, into memory the main thread
// had freed, took longer than building them all here. The jobs come after the results, so an
// Apply that unwinds waits for them before its snapshot and their results go.
struct GameConfig::PendingCatalogues {
  // Members are initialised in the order they are declared, not the order written here. The flags
  // must come before the jobs, whose bodies read them, possibly on a worker at once. Example: with
  // catalogues from the decoding worker, an empty giftsList but a filled giftConfigByGroupAndSex,
  // giftsAhead is false and the gifts are built from the snapshot.
  PendingCatalogues(Network::OptionsGetResponse& response, bool owned)
      : ahead(owned ? std::move(response.catalogues) : response.catalogues),
        keepAhead(!owned),
        giftsAhead(ahead && response.giftsList.empty() && response.giftConfigByGroupAndSex.empty()),
        collectionsAhead(ahead && response.giftCollections.empty()),
        inventoryAhead(ahead && response.inventory.empty()),
        noInventory(inventoryAhead ? ahead->noInventory() : response.inventory.empty()),
        giftsJob(
            [this, &response, owned] {
              // The job object exists in either case; when the decoding worker's gifts are used it
              // has nothing to build, and its result stays null and unread.
              if (giftsAhead) return;
              gifts = owned ? std::make_shared<Config::Gifts>(std::move(response.giftsList),
                                                              std::move(response.giftConfigByGroupAndSex),
                                                              Config::SideJob::RunBoth)
                            : std::make_shared<Config::Gifts>(response.giftsList, response.giftConfigByGroupAndSex);
            },
            owned && !giftsAhead),
        collectionsJob(
            [this, &response, owned] {
              if (collectionsAhead) return;
              collections = std::make_shared<Config::Collections>(TakeOrCopy(response.giftCollections, owned));
            },
            owned && !collectionsAhead),
        inventoryJob(
            [this, &response, owned] {
              if (inventoryAhead) return;
              inventory = std::make_shared<Config::InventoryConfig>(TakeOrCopy(response.inventory, owned));
            },
            owned && !inventoryAhead) {}

  std::shared_ptr<Config::Gifts> TakeGifts() {
    if (giftsAhead) return ahead->TakeGifts(keepAhead);
    // Joining comes first: until then a worker may still be writing the result. For a job that was
    // not started on a worker, this is where the catalogue gets built.
    giftsJob.Join();
    return std::move(gifts);
  }
  std::shared_ptr<Config::Collections> TakeCollections() {
    if (collectionsAhead) return ahead->TakeCollections(keepAhead);
    collectionsJob.Join();
    return std::move(collections);
  }
  std::shared_ptr<Config::InventoryConfig> TakeInventory() {
    if (inventoryAhead) return ahead->TakeInventory(keepAhead);
    inventoryJob.Join();
    return std::move(inventory);
  }

  // The catalogues the decoding worker started. Each is taken unless one of its lists was read
  // into the snapshot since (it was built without it), and is then built from there. An owned
  // snapshot gives them up; a shared one keeps them for its next apply, as its lists are gone.
  const std::shared_ptr<Config::OptionsCatalogues> ahead;
  const bool keepAhead;
  const bool giftsAhead, collectionsAhead, inventoryAhead;
  // Read before the inventory job may move the list out.
  const bool noInventory;
  // Each result is written by its own job and read only after that job was joined, which is why
  // they need no lock. Taking one moves it out, so it can be taken once.
  std::shared_ptr<Config::Gifts> gifts;
  std::shared_ptr<Config::Collections> collections;
  std::shared_ptr<Config::InventoryConfig> inventory;
  Config::SideJob giftsJob;
  Config::SideJob collectionsJob;
  Config::SideJob inventoryJob;
};

// Spreads one snapshot over the configuration. With owned true, parts of the snapshot are moved
// out and it is only fit to be freed afterwards; with false they are copied or shared. The order
// matters: modules come before the steps that read their records, and the catalogues and the
// player state before the remaining controllers.
void GameConfig::Apply(Network::OptionsGetResponse& response, bool owned) {
  _lastInitializations.clear();
  _lastInitializations.reserve(ControllerOrder().size());
  referenceTime = UnixNow();
  PendingCatalogues catalogues(response, owned);
  CopyPlainValues(response, owned);

  server_time = response.serverTime;
  RunEntry("ServerTime.Initialize", [&] { Network::ServerTime::Initialize(server_time); });
  RunEntry("ModulesConfig.UpdateModules", [&] { UpdateModules(response.modules); });
  RunEntry("SalesSliderController.Initialize", _dependencies.controllers["SalesSliderController.Initialize"]);

  ApplyAddressablePath();
  if (!response.framesBundlesTemplate.empty()) framesTemplate = response.framesBundlesTemplate;
  if (!response.hatsBundlesTemplate.empty()) hatsTemplate = response.hatsBundlesTemplate;
  if (!response.roomAvatarEffectTemplate.empty()) roomAvatarEffectTemplate = response.roomAvatarEffectTemplate;
  Mark("Options basic loaded");

  // Options without this block leave both values alone. With the block but nobody in the queue,
  // the friend is set to null, so one from an earlier load does not linger.
  if (response.joinFriendOptions) {
    joinFriendEnable = response.joinFriendOptions->enabled;
    if (auto* stats = _dependencies.playerStats) {
      const auto& inQueue = response.joinFriendOptions->inQueue;
      stats->friendToJoin = inQueue ? std::make_shared<ShortProfile>(*inQueue) : nullptr;
    }
  }
  Assign(purchasesSkus, response.sku, owned);
  Assign(purchasesSkusMagicbox, response.skuMagicbox, owned);
  ApplyNewbieGifts(response);
  ApplyWheelConfig(response);
  Mark("Options more basic loaded");

  TakeCatalogues(response, catalogues);

  effectsEnabled = response.effectsEnabled;
  // Switched off, the list held so far is left as it is. Switched on, there is always a list: an
  // answer without one gives an empty list, so CheckTypes has an object to work on. A snapshot
  // that is not owned has its list copied, so that the check runs on the configuration's own.
  if (effectsEnabled) {
    if (owned && response.effects) effects = std::move(response.effects);
    else effects = response.effects ? std::make_shared<EffectsList>(*response.effects) : std::make_shared<EffectsList>();
    effects->CheckTypes();
  }

  sales = response.sales;
  RunEntry("SalesConfig.Initialize", [this] {
    if (sales) sales->Initialize();
  });
  Mark("Options sales initialized");

  // The player's data must be in place before the controllers start, since they run next and may
  // read it.
  WritePlayerState(response, owned);
  InitializeControllers(response);
  Mark("Options loaded");
}

void GameConfig::TakeCatalogues(Network::OptionsGetResponse& response, PendingCatalogues& pending) {
  // The builders log and skip what they cannot use (duplicate or empty ids, missing lists), so
  // one bad entry never costs the rest of the catalogue or the load.
  gifts = pending.TakeGifts();
  Mark("Options gifts loaded");
  collections = pending.TakeCollections();
  Mark("Options collections loaded");
  products = std::make_shared<Config::ProductsConfig>(response.products);
  Mark("Options products loaded");
  if (pending.noInventory)
    Logg::LogError("[GameConfig] OptionsGetResponse.inventory: no inventory groups, the catalogue is empty");
  inventory = pending.TakeInventory();
  Mark("Options inventory loaded");
}

void GameConfig::CopyPlainValues(Network::OptionsGetResponse& r, bool owned) {
  // Lists and texts are taken when the snapshot is owned; the steps after this one read none of them.
  Assign(giftUrlTemplate, r.giftUrlTemplate, owned);
  // A missing record resets the paths to blank instead of keeping the last load's; the league cup
  // templates below are treated alike.
  bottleUrlPaths = r.bottleUrlPaths ? *r.bottleUrlPaths : Config::ImageUrl{};
  bottleId = r.bottleId;
  isPaymentEnabled = r.isPaymentEnabled;
  kickDelay = r.kickDelay;
  kickPrice = r.kickPrice;
  kickSavePrice = r.kickSavePrice;
  Assign(productImageTemplate, r.productImageTemplate, owned);
  Assign(ostrelProductImageTemplate, r.ostrelProductImageTemplate, owned);
  Assign(ostrelProductSizedImageTemplate, r.ostrelProductSizedImageTemplate, owned);
  Assign(vipSubscriptionsUrl, r.vipSubscriptionsUrl, owned);
  Assign(incrementChancesData, r.incrementChancesData, owned);
  changeRoomCountdown = r.changeRoomCountdown;
  isAvailableForeignRoom = r.isAvailableForeignRoom;
  Assign(banPhotoUrl, r.banPhotoUrl, owned);
  enableValueAddedTax = r.enableValueAddedTax;
  leagueCupUrlTemplates = r.leagueCupUrlTemplates ? *r.leagueCupUrlTemplates : Config::ImageUrl{};
  Assign(leaguesConfig, r.leaguesConfig, owned);
  clanLeagueConfig = r.clanLeagueConfig;
  // State and rewards stay in the snapshot even when it is owned, because WritePlayerState reads
  // both from it later. Moving them out here would hand that step emptied values.
  clanLeagueState = r.clanLeagueState;
  clanLeagueRewards = r.clanLeagueRewards;
  wheelProduct = r.wheelProduct;
  wheelPeriodHours = r.wheelPeriodHours;
  Assign(ticketSubjects, r.ticketSubjects, owned);
  Assign(leagueHelpRulesTemplate, r.leagueHelpRulesTemplate, owned);
  Assign(clanLeagueHelpRulesTemplate, r.clanLeagueHelpRulesTemplate, owned);
  Assign(actionsLeagueHelpRulesTemplate, r.actionsLeagueHelpRulesTemplate, owned);
  giftSelfSendingFactor = r.giftSelfSendingFactor;
  giftCollectionSelfSendingFactor = r.giftCollectionSelfSendingFactor;
  Assign(adPoints, r.adPoints, owned);
  Assign(adPointsProbability, r.adPointsProbability, owned);
  clans = r.clans;
  adultAge = r.adultAge;
  maxNameLength = r.maxNameLength;
  SetProfileNameLimit(r.maxNameLength);
  commissions = r.commissions;
  interactionsTopConfig = r.interactionsTopConfig;
  interactionTopEnabled = r.interactionTopEnabled;
  superVipEnabled = r.superVipEnabled;
  superVipConfig = r.superVipConfig;
  hideOpponentsInfoEnabled = r.hideOpponentsInfoEnabled;
  offersBlockEnabled = r.offersBlockEnabled;
  multiGiftMenuEnabled = r.multiGiftMenuEnabled;
  contests = r.contest;
  translatorEnabled = r.translatorEnabled;
  Assign(rarity, r.rarity, owned);
  Assign(translatorLang, r.translatorLang, owned);
  albums = r.albums;
  coinsBonusSale = r.coinsBonusSale;
  // Replaces the whole map, so what UpdateExperiment wrote since the last load is dropped, and the
  // source registered in OnCreated answers from the new one at once.
  Assign(experiments, r.experiments, owned);
  niceOffersConfig = r.niceOffersConfig;
  niceOffersEnabled = r.niceOffersEnabled;
  Assign(popupsToShow, r.popups, owned);
  freeNoviceBonusEnabled = r.freeNoviceBonusEnabled;
  freeNoviceBonusConfig = r.freeNoviceBonusConfig;
  dontShowMagicBoxDialog = r.dontShowMagicBoxDialog;
  magicBoxesConfig = std::make_shared<MagicBoxesConfig>(TakeOrCopy(r.magicBoxPacks, owned));
}

void GameConfig::ApplyNewbieGifts(const Network::OptionsGetResponse& response) {
  const auto& data = response.newbieGiftsData;
  if (data.empty()) return;
  // Both sender sexes with both receiver sexes are needed; a shorter table keeps the last good one.
  if (data.size() < 2 || data[0].size() < 2 || data[1].size() < 2) {
    Logg::LogError("[GameConfig] OptionsGetResponse.newbieGifts: expected 2 x 2 lists, kept the previous ones");
    return;
  }
  // Only the first two entries of the first two rows are used; a 3 x 2 table passes the check
  // above and its third row is ignored.
  newbieGifts = NewbieGifts{{data[0][0], data[0][1]}, {data[1][0], data[1][1]}};
}

void GameConfig::ApplyWheelConfig(const Network::OptionsGetResponse& response) {
  const auto& sectors = response.wheelConfig;
  // Ids count from 1 and slots from 0. With the ids 1, 2 and 4 the list gets three slots: 1 and 2
  // fill slots 0 and 1, 4 is beyond 3 and skipped, and slot 2 stays null, so readers must expect
  // null entries.
  wheelConfig.assign(sectors.size(), nullptr);
  for (const auto& [id, sector] : sectors) {
    if (id < 1 || static_cast<size_t>(id) > sectors.size()) {
      Logg::LogError("[GameConfig] OptionsGetResponse.wheelConfig: sector id " + std::to_string(id) + " outside 1.." +
                     std::to_string(static_cast<int>(sectors.size())) + ", skipped");
      continue;
    }
    wheelConfig[static_cast<size_t>(id) - 1] = std::make_shared<Config::WheelSector>(sector);
  }
}

void GameConfig::WritePlayerState(Network::OptionsGetResponse& response, bool owned) {
  auto* stats = _dependencies.playerStats;
  if (!stats) return;
  Assign(stats->tasks().tasks, response.userTasks, owned);
  // League data that is absent leaves the league as it was, while an absent user, further down, is
  // reset to blank.
  if (response.leagueData) stats->league().Populate(*response.leagueData);
  stats->clanLeague().PopulateState(response.clanLeagueState.get());
  stats->clanLeague().InitRewards(&response.clanLeagueRewards);
  // The server sends the time left; adding the current time turns it into a fixed moment that
  // needs no counting down. With 600 s left at Unix time 1000 the stored value is 1600.
  stats->leftTimeForFreeSpin = response.leftTimeForFreeSpin + static_cast<uint64_t>(UnixNow());
  Assign(stats->adPointsAvailable, response.adPointsAvailable, owned);
  stats->needShowDialogsIcon = response.needShowDialogsIcon;
  stats->stickersBoosters = response.stickersBoosters;
  if (response.user) Assign(stats->userInfo, *response.user, owned);
  else stats->userInfo = Config::UserInfo{};
}

void GameConfig::InitializeControllers(const Network::OptionsGetResponse& response) {
  auto& controllers = _dependencies.controllers;
  const auto& order = ControllerOrder();
  // The entries with steps of their own, found once by name.
  const auto at = [&order](const char* name) {
    // A name that is not in the list gives order.size(), which the loop never reaches, so its
    // special step would silently not run. The names looked up below must match the list letter
    // for letter.
    return static_cast<size_t>(std::find(order.begin(), order.end(), name) - order.begin());
  };
  static const size_t dailyTasks = at("DailyTaskController.Initialize");
  static const size_t niceOffers = at("NiceOffersController.Initialize");
  static const size_t modules = at("ModulesController.Initialize");
  static const size_t eventContestPrefs = at("ConfigureEventContestLoadingScreenPrefs");
  // Entries 1 to 4 ran with their steps above.
  for (size_t i = 4; i < order.size(); ++i) {
    const std::string& name = order[i];
    // Copied between the albums (with the nice offers) and the daily tasks.
    if (i == dailyTasks) isVipPurchaseEnabled = response.isVipPurchaseEnabled;
    if (i == niceOffers) {
      // Without a configuration for the nice offers the entry is left out altogether: it is not
      // run, not logged and not in the list of initialisations.
      if (niceOffersConfig) RunEntry(name, controllers[name]);
    } else if (i == modules) {
      RunEntry(name, [this] {
        if (_dependencies.modulesController) _dependencies.modulesController->Initialize();
      });
    } else if (i == eventContestPrefs) {
      RunEntry(name, [this] { ConfigureEventContestLoadingScreenPrefs(); });
    } else {
      RunEntry(name, controllers[name]);
    }
  }
}

void GameConfig::ConfigureEventContestLoadingScreenPrefs() {
  auto record = eventContestConfig();
  // Stores the contest's type, or 0 when there is no record or the contest is not enabled, which
  // overwrites what an earlier run left in the preferences.
  engine::Preferences::SetInt(kEventContestScreenActiveKey, record && eventContestEnabled() ? record->type : 0);
}

void GameConfig::Reset() {
  giftUrlTemplate.clear();
  productImageTemplate.clear();
  ostrelProductImageTemplate.clear();
  ostrelProductSizedImageTemplate.clear();
  vipSubscriptionsUrl.clear();
  banPhotoUrl.clear();
  bottleUrlPaths = {};
  leagueCupUrlTemplates = {};
  bottleId = kickDelay = kickPrice = kickSavePrice = changeRoomCountdown = 0;
  isPaymentEnabled = isAvailableForeignRoom = enableValueAddedTax = interactionTopEnabled = superVipEnabled = false;
  freeNoviceBonusEnabled = isVipPurchaseEnabled = hideOpponentsInfoEnabled = offersBlockEnabled = false;
  multiGiftMenuEnabled = dontShowMagicBoxDialog = false;
  minVorlesForLeagues = 3;
  incrementChancesData.clear();
  leaguesConfig.clear();
  clanLeagueRewards.clear();
  wheelConfig.clear();
  purchasesSkus.clear();
  purchasesSkusMagicbox.clear();
  // New objects instead of null, so readers between two sessions still find a record, and whoever
  // shares an old one does not see it change.
  clanLeagueConfig = std::make_shared<ClanLeagueConfig>();
  clanLeagueState = std::make_shared<ClanLeagueState>();
  wheelProduct = std::make_shared<Config::WheelProduct>();
  albums = std::make_shared<Albums::AlbumsConfig>();
  interactionsTopConfig = std::make_shared<Config::InteractionsTopConfig>();
  superVipConfig = std::make_shared<Config::SuperVipConfig>();
  freeNoviceBonusConfig = std::make_shared<Config::FreeNoviceBonusConfig>();
  experiments.clear();
  referenceTime = UnixNow();
  Config::ModulesConfig::instance().Reset();
  // A refresh asked for by the last session would apply its modules to the next one.
  if (_dependencies.modulesController) _dependencies.modulesController->StopRefreshes();
  if (_dependencies.forgetAttributionData) _dependencies.forgetAttributionData();
}

// ---- Advertising id

engine::Routine GameConfig::TrySaveAdvertisingId(ProgressStatePtr state) {
  // Emptied first, so a failed lookup leaves no id from an earlier call.
  gpsAdId.clear();
  Logg::LogWarning("TrySaveAdvertisingId");
  try {
    gpsAdId = platform::AdvertisingIdClient::GetAdvertisingId();
    // The id identifies the device to advertisers: the log file never holds it.
    LogHandler::AddSecretValue(gpsAdId);
  } catch (const std::exception& e) {
    Logg::LogWarning(std::string("[GameConfig] No advertising id: ") + e.what());
  }
  Logg::LogWarning("advertisingId =" + gpsAdId);
  // Set in either outcome: it says that the search is over, not that an id was found.
  _advertisingIdKnown = true;
  state->Complete();
  // With no co_await in the body, this statement is what makes the function a coroutine.
  co_return;
}

void GameConfig::SaveAdvertisingId(const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
  // Registered as a secret before the next line puts it into a log message; the two must stay in
  // this order.
  LogHandler::AddSecretValue(advertisingId);
  Logg::LogWarning("advertisingId =" + advertisingId + " trackingEnabled =" + (trackingEnabled ? "True" : "False") +
                   "error:" + error);
  // With tracking off the id is not taken and gpsAdId keeps its value, yet the search still counts
  // as finished.
  if (trackingEnabled) gpsAdId = advertisingId;
  _advertisingIdKnown = true;
}

engine::Routine GameConfig::Fallback() {
  engine::Weak<GameConfig> self(this, lifeToken());
  // Gives the lookup one second. After that the id counts as known even if none came, so the flag
  // cannot stay unset for ever; an id that SaveAdvertisingId brings later is still stored.
  co_await engine::WaitSeconds(1);
  if (self) _advertisingIdKnown = true;
}

// ---- Accessors

bool GameConfig::chatImageEnabled() const {
  auto record = chatImageConfig();
  return record && record->isEnabled;
}

std::shared_ptr<Config::AboutSettings> GameConfig::aboutSettings() const {
  auto record = ModuleConfig<Config::ExtendedProfileConfig>();
  return record ? record->aboutSettings : nullptr;
}

std::shared_ptr<Config::FactsSettings> GameConfig::factsSettings() const {
  auto record = ModuleConfig<Config::ExtendedProfileConfig>();
  return record ? record->factsSettings : nullptr;
}

bool GameConfig::isNeedShowVipPromoDialog() const {
  auto record = ModuleConfig<Config::VipSubscriptionConfig>();
  return record && record->isNeedShowPromoDialog;
}

const LeagueConfig* GameConfig::currentLeagueConfig() const {
  auto* stats = _dependencies.playerStats;
  // League id 0 counts as no league. Null is also the answer when the player's league is missing
  // from the list, so callers must check.
  if (!stats || stats->league().leagueId == 0) return nullptr;
  return GetLeagueConfig(static_cast<int>(stats->league().leagueId));
}

const LeagueConfig* GameConfig::GetLeagueConfig(int leagueId) const {
  // Hands out a pointer into leaguesConfig, which the next load or Reset makes invalid, so it must
  // not be kept.
  for (const auto& config : leaguesConfig)
    if (static_cast<int64_t>(config.leagueId) == leagueId) return &config;
  return nullptr;
}

bool GameConfig::CheckAvailableExperiment(const std::string& name) const {
  // A tag counts if it contains the name anywhere: "shop" is found in "shop_b" and in "workshop".
  // The name asked for must therefore not be part of an unrelated tag.
  return std::any_of(avalaibleExperiments.begin(), avalaibleExperiments.end(),
                     [&](const std::string& tag) { return tag.find(name) != std::string::npos; });
}

void GameConfig::UpdateExperiment(const std::string& type, const Config::ExperimentConfig& config) {
  experiments[type] = config;
}

void GameConfig::SetAdPoints(std::vector<AdPoint> points) { adPoints = std::move(points); }

void GameConfig::UpdateDailyTaskConfig(const Config::DailyTaskConfigShort& configShort) {
  auto record = dailyTaskConfig();
  if (!record) {
    Logg::LogWarning("[GameConfig] UpdateDailyTaskConfig before the daily quests arrived");
    return;
  }
  record->finishTime = configShort.finishTime;
  record->rewardCollected = configShort.rewardCollected;
  record->availableDailyTasks = configShort.availableDailyTasks;
  if (!record->tasks) return;
  for (auto& task : *record->tasks) {
    if (!task) continue;
    auto it = std::find_if(configShort.tasksShorts.begin(), configShort.tasksShorts.end(),
                           [&](const Config::DailyTaskDataShort& s) { return s.taskId == task->taskId; });
    // Tasks are matched by id. With tasks 1, 2 and 3 held and short entries for 2 and 5, only task
    // 2 changes: 1 and 3 keep their state and 5 is ignored.
    if (it == configShort.tasksShorts.end()) continue;
    task->enabled = it->enabled;
    task->rewardCollected = it->rewardCollected;
    task->totalStages = it->totalStages;
    task->completedStages = it->completedStages;
  }
}

void GameConfig::UpdateModules(const std::vector<Config::Module>& modules) {
  Config::ModulesConfig::instance().UpdateModules(modules);
}

void GameConfig::DisableModules(const std::vector<std::string>& keys) {
  Config::ModulesConfig::instance().DisableModules(keys);
}

namespace {
template <class T>
void ClearModule() {
  if (auto* module = Config::ModulesConfig::instance().GetModule<T>()) module->Clear();
}
}  // namespace

void GameConfig::ClearValueOffer() { ClearModule<Config::ValueOffersConfig>(); }
void GameConfig::ClearPetOffer() { ClearModule<Config::PetOffersConfig>(); }
void GameConfig::ClearTripleOffer() { ClearModule<Config::TripleOfferConfig>(); }
void GameConfig::ClearEventContestOffer() {
  // Single and multiple offers are held in modules of their own, so both have to be emptied for
  // the contest to have none left.
  ClearModule<Config::EventContestSingleOfferConfig>();
  ClearModule<Config::EventContestMultipleOfferConfig>();
}
void GameConfig::ClearDatingRoutes() {
  ClearModule<Config::DatingRoutesConfig>();
  // The popups about the routes live in another module's record, which clearing the routes module
  // does not reach.
  if (auto popups = popupsConfig()) popups->ClearDatingSimPopups();
}
void GameConfig::ClearRichEffectsOffer() {
  if (auto record = richEffectsConfig()) record->ClearOffers();
}

}  // namespace Vorl
