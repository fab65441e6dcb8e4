#include "data/config/GameConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <exception>

#include "analytics/ChannelUtils.h"
#include "analytics/Logg.h"
#include "analytics/StatisticEventObserver.h"
#include "core/utils/common/AppUtils.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/LocalizationData.h"
#include "data/player/ProductType.h"
#include "data/config/Collections.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "data/config/ModulesController.h"
#include "data/player/PlayerStats.h"
#include "engine/device/Preferences.h"
#include "data/config/BuildConfig.h"
#include "engine/device/DeviceInfo.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/BackendConnectionSettings.h"
#include "net/backend/ServerTime.h"
#include "net/records/OwnProfileModulesRecords.h"
#include "net/records/PreloginProfileRecords.h"
#include "platform/AdvertisingIdClient.h"
#include "progress/inventory/MagicBoxesConfig.h"

#if __has_include("analytics/PerformanceStatistics.h")
#include "analytics/PerformanceStatistics.h"
#define VORL_HAS_PERFORMANCE_STATISTICS 1
#endif

namespace Vorl {

using Merovint::Utils::ProgressStatePtr;

namespace {

constexpr const char* kLastUsedNetworkKey = "lastUsedNetwork";
constexpr const char* kEventContestScreenActiveKey = "eventContestScreenActive";
constexpr const char* kContentHost = "https://content.vorlroom.example/";

std::string g_resolutionForTests;

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string ToText(int value) { return std::to_string(value); }

// Lower-case enumerator names, as the image folders spell them.
const char* SizeName(ProductSize size) {
  switch (size) {
    case ProductSize::small: return "small";
    case ProductSize::middle: return "middle";
    case ProductSize::big: return "big";
    default: return "unknown";
  }
}
const char* SizeName(MedalSize size) {
  switch (size) {
    case MedalSize::tiny: return "tiny";
    case MedalSize::small: return "small";
    case MedalSize::middle: return "middle";
    case MedalSize::big: return "big";
  }
  return "tiny";
}
const char* GenderName(int gender) {
  switch (gender) {
    case 0: return "female";
    case 1: return "male";
    case 2: return "both";
    case 4: return "bot";
    default: return "unknown";
  }
}

using Config::ReplaceAll;

// The URL template of a path-templates entry; none when the record, the entry or its template
// is missing.
std::optional<std::string> PathTemplate(const std::shared_ptr<Config::CommonPathTemplate> Config::CommonPathTemplatesConfig::*entry) {
  auto record = GameConfig::ModuleConfig<Config::CommonPathTemplatesConfig>();
  if (!record) return std::nullopt;
  const auto& value = (*record).*entry;
  if (!value || value->urlTemplate.empty()) return std::nullopt;
  return value->urlTemplate;
}

// Host of an https URL (lower case), empty when the text is not one.
std::string HttpsHost(const std::string& url) {
  static const std::string scheme = "https://";
  if (url.size() <= scheme.size()) return {};
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return {};
  const size_t start = scheme.size();
  size_t end = url.find_first_of("/?#", start);
  if (end == std::string::npos) end = url.size();
  std::string authority = url.substr(start, end - start);
  // Credentials in the address could make a reader take the wrong part for the host.
  if (authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) return {};
  const size_t colon = authority.find(':');
  std::string host = authority.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  }
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  return host;
}

}  // namespace

GameConfig::GameConfig() {
  const auto& edition = Config::EditionOf(Utils::AppUtils::bundleName());
  shortAppName = edition.shortName;
  publisher = edition.publisher;
  ostrelProductNewSizedImageTemplate = std::string(kContentHost) + "products/{size}/{resolution}/{productId}.png";
  framesTemplate = std::string(kContentHost) + "bundles/ETC_frame_{id}_level-{level-id}_{sex}_{language}_{resolution}";
  hatsTemplate = std::string(kContentHost) + "bundles/ETC_hat_{id}_{type}_{sex}_{language}_{resolution}";
  roomAvatarEffectTemplate = std::string(kContentHost) + "effects/{format}_{type}_{id}";
}

GameConfig::~GameConfig() = default;

void GameConfig::Awake() {
  SingletonComponent<GameConfig>::Awake();
  // The experiments of the last options, for the statistics' experiment checks.
  ExpermentHelper::SetExperimentsSource([](const std::string& type) -> std::optional<ExpermentHelper::Flags> {
    if (!GameConfig::hasInstance()) return std::nullopt;
    const auto& experiments = GameConfig::instance()->experiments;
    auto it = experiments.find(type);
    if (it == experiments.end()) return std::nullopt;
    return ExpermentHelper::Flags{it->second.inExperiment, it->second.isTarget};
  });
}

void GameConfig::SetupDependencies(GameConfigDependencies dependencies) { _dependencies = std::move(dependencies); }

// ---- The controller order

const std::vector<std::string>& GameConfig::ControllerOrder() {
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

engine::Routine GameConfig::Load(ProgressStatePtr state) {
  using Response = Network::OptionsGetResponse;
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
  const bool msgPack = Network::BackendConnectionSettings::hasInstance() &&
                       Network::BackendConnectionSettings::instance()->enableMsgPack;
  Network::OptionsGetRequest request;
  request.msgpack = msgPack ? "enable" : "";
  auto first = state->SeparateSubProgressWithResult<std::shared_ptr<Response>>(1);
  co_await backend->SendServerRequestAsync<Network::OptionsGetRequest, Response>(first, request);
  if (!self) co_return;
#ifdef VORL_HAS_PERFORMANCE_STATISTICS
  if (performance && PerformanceStatistics::hasInstance()) {
    if (auto interval = performance->CompleteIntervalWithResult("options_loading_time"))
      optionLoadingTime = static_cast<float>(interval->time);
  }
#endif
  if (first->isSuccess() && first->result()) {
    LoadData(first->result());
    Mark("Loaded options data");
    optionsLoaded.Invoke();
    state->Complete();
    co_return;
  }

  Network::OptionsGetRequest plain;
  plain.msgpack = "";
  auto second = state->SeparateSubProgressWithResult<std::shared_ptr<Response>>(1);
  co_await backend->SendServerRequestAsync<Network::OptionsGetRequest, Response>(second, plain);
  if (!self) co_return;
  if (second->isSuccess() && second->result()) {
    LoadData(second->result());
    optionsLoaded.Invoke();
    state->Complete();
    co_return;
  }
  state->SetError(second->isFailed() ? second->error() : std::string("[GameConfig] The options answer was empty"));
  state->Complete();
}

void GameConfig::LoadData(const std::shared_ptr<Network::OptionsGetResponse>& snapshot) {
  _lastInitializations.clear();
  if (!snapshot) {
    Logg::LogError("[GameConfig] LoadData without options");
    return;
  }
  const Network::OptionsGetResponse& response = *snapshot;
  referenceTime = UnixNow();
  CopyPlainValues(response);

  server_time = response.serverTime;
  RunEntry("ServerTime.Initialize", [&] { Network::ServerTime::Initialize(server_time); });
  RunEntry("ModulesConfig.UpdateModules", [&] { UpdateModules(response.modules); });
  RunEntry("SalesSliderController.Initialize", _dependencies.controllers["SalesSliderController.Initialize"]);

  ApplyAddressablePath();
  if (!response.framesBundlesTemplate.empty()) framesTemplate = response.framesBundlesTemplate;
  if (!response.hatsBundlesTemplate.empty()) hatsTemplate = response.hatsBundlesTemplate;
  if (!response.roomAvatarEffectTemplate.empty()) roomAvatarEffectTemplate = response.roomAvatarEffectTemplate;
  Mark("Options basic loaded");

  if (response.joinFriendOptions) {
    joinFriendEnable = response.joinFriendOptions->enabled;
    if (auto* stats = _dependencies.playerStats) {
      const auto& inQueue = response.joinFriendOptions->inQueue;
      stats->friendToJoin = inQueue ? std::optional<ShortProfile>(*inQueue) : std::nullopt;
    }
  }
  purchasesSkus = response.sku;
  purchasesSkusMagicbox = response.skuMagicbox;
  ApplyNewbieGifts(response);
  ApplyWheelConfig(response);
  Mark("Options more basic loaded");

  BuildCatalogues(response);

  effectsEnabled = response.effectsEnabled;
  if (effectsEnabled) {
    effects = response.effects ? std::make_shared<EffectsList>(*response.effects) : std::make_shared<EffectsList>();
    effects->CheckTypes();
  }

  sales = response.sales;
  RunEntry("SalesConfig.Initialize", [this] {
    if (sales) sales->Initialize();
  });
  Mark("Options sales initialized");

  WritePlayerState(response);
  InitializeControllers(response);
  Mark("Options loaded");
}

void GameConfig::BuildCatalogues(const Network::OptionsGetResponse& response) {
  // The builders log and skip what they cannot use (duplicate or empty ids, missing lists), so
  // one bad entry never costs the rest of the catalogue or the load.
  gifts = std::make_shared<Config::Gifts>(response.giftsList, response.giftConfigByGroupAndSex);
  Mark("Options gifts loaded");
  collections = std::make_shared<Config::Collections>(response.giftCollections);
  Mark("Options collections loaded");
  products = std::make_shared<Config::ProductsConfig>(response.products);
  Mark("Options products loaded");
  if (response.inventory.empty())
    Logg::LogError("[GameConfig] OptionsGetResponse.inventory: no inventory groups, the catalogue is empty");
  inventory = std::make_shared<Config::InventoryConfig>(response.inventory);
  Mark("Options inventory loaded");
}

void GameConfig::CopyPlainValues(const Network::OptionsGetResponse& r) {
  giftUrlTemplate = r.giftUrlTemplate;
  bottleUrlPaths = r.bottleUrlPaths ? *r.bottleUrlPaths : Config::ImageUrl{};
  bottleId = r.bottleId;
  isPaymentEnabled = r.isPaymentEnabled;
  kickDelay = r.kickDelay;
  kickPrice = r.kickPrice;
  kickSavePrice = r.kickSavePrice;
  productImageTemplate = r.productImageTemplate;
  ostrelProductImageTemplate = r.ostrelProductImageTemplate;
  ostrelProductSizedImageTemplate = r.ostrelProductSizedImageTemplate;
  vipSubscriptionsUrl = r.vipSubscriptionsUrl;
  incrementChancesData = r.incrementChancesData;
  changeRoomCountdown = r.changeRoomCountdown;
  isAvailableForeignRoom = r.isAvailableForeignRoom;
  banPhotoUrl = r.banPhotoUrl;
  enableValueAddedTax = r.enableValueAddedTax;
  leagueCupUrlTemplates = r.leagueCupUrlTemplates ? *r.leagueCupUrlTemplates : Config::ImageUrl{};
  leaguesConfig = r.leaguesConfig;
  clanLeagueConfig = r.clanLeagueConfig;
  clanLeagueState = r.clanLeagueState;
  clanLeagueRewards = r.clanLeagueRewards;
  wheelProduct = r.wheelProduct;
  wheelPeriodHours = r.wheelPeriodHours;
  ticketSubjects = r.ticketSubjects;
  leagueHelpRulesTemplate = r.leagueHelpRulesTemplate;
  clanLeagueHelpRulesTemplate = r.clanLeagueHelpRulesTemplate;
  actionsLeagueHelpRulesTemplate = r.actionsLeagueHelpRulesTemplate;
  giftSelfSendingFactor = r.giftSelfSendingFactor;
  giftCollectionSelfSendingFactor = r.giftCollectionSelfSendingFactor;
  adPoints = r.adPoints;
  adPointsProbability = r.adPointsProbability;
  clans = r.clans;
  adultAge = r.adultAge;
  maxNameLength = r.maxNameLength;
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
  rarity = r.rarity;
  translatorLang = r.translatorLang;
  albums = r.albums;
  coinsBonusSale = r.coinsBonusSale;
  experiments = r.experiments;
  niceOffersConfig = r.niceOffersConfig;
  niceOffersEnabled = r.niceOffersEnabled;
  popupsToShow = r.popups;
  freeNoviceBonusEnabled = r.freeNoviceBonusEnabled;
  freeNoviceBonusConfig = r.freeNoviceBonusConfig;
  dontShowMagicBoxDialog = r.dontShowMagicBoxDialog;
  magicBoxesConfig = std::make_shared<MagicBoxesConfig>(r.magicBoxPacks);
}

void GameConfig::ApplyAddressablePath() {
  auto url = PathTemplate(&Config::CommonPathTemplatesConfig::addressable);
  if (!url) return;
  // This address decides where code-free content is loaded from: only the content hosts of the
  // settings may serve it, and only over https.
  const std::string host = HttpsHost(*url);
  const bool allowed = !host.empty() && std::any_of(_dependencies.contentHosts.begin(), _dependencies.contentHosts.end(),
                                                    [&](const std::string& h) { return HttpsHost("https://" + h) == host; });
  if (!allowed) {
    Logg::LogError("[GameConfig] Addressable path refused (not an https address on a content host): " + *url);
    return;
  }
  Logg::LogError("Set addressable path: " + *url);
  if (_dependencies.setRemoteLoadPath) _dependencies.setRemoteLoadPath(*url);
}

void GameConfig::ApplyNewbieGifts(const Network::OptionsGetResponse& response) {
  const auto& data = response.newbieGiftsData;
  if (data.empty()) return;
  // Both sender sexes with both receiver sexes are needed; a shorter table keeps the last good one.
  if (data.size() < 2 || data[0].size() < 2 || data[1].size() < 2) {
    Logg::LogError("[GameConfig] OptionsGetResponse.newbieGifts: expected 2 x 2 lists, kept the previous ones");
    return;
  }
  newbieGifts = NewbieGifts{{data[0][0], data[0][1]}, {data[1][0], data[1][1]}};
}

void GameConfig::ApplyWheelConfig(const Network::OptionsGetResponse& response) {
  const auto& sectors = response.wheelConfig;
  wheelConfig.assign(sectors.size(), nullptr);
  for (const auto& [id, sector] : sectors) {
    if (id < 1 || static_cast<size_t>(id) > sectors.size()) {
      Logg::LogError("[GameConfig] OptionsGetResponse.wheelConfig: sector id " + ToText(id) + " outside 1.." +
                     ToText(static_cast<int>(sectors.size())) + ", skipped");
      continue;
    }
    wheelConfig[static_cast<size_t>(id) - 1] = std::make_shared<Config::WheelSector>(sector);
  }
}

void GameConfig::WritePlayerState(const Network::OptionsGetResponse& response) {
  auto* stats = _dependencies.playerStats;
  if (!stats) return;
  stats->tasks().tasks = response.userTasks;
  if (response.leagueData) stats->league().Populate(*response.leagueData);
  stats->clanLeague().PopulateState(response.clanLeagueState.get());
  stats->clanLeague().InitRewards(&response.clanLeagueRewards);
  stats->leftTimeForFreeSpin = response.leftTimeForFreeSpin + static_cast<uint64_t>(UnixNow());
  stats->adPointsAvailable = response.adPointsAvailable;
  stats->needShowDialogsIcon = response.needShowDialogsIcon;
  stats->stickersBoosters = response.stickersBoosters;
  stats->userInfo = response.user ? *response.user : Config::UserInfo{};
}

void GameConfig::InitializeControllers(const Network::OptionsGetResponse& response) {
  auto& controllers = _dependencies.controllers;
  const auto& order = ControllerOrder();
  // Entries 1 to 4 ran with their steps above.
  for (size_t i = 4; i < order.size(); ++i) {
    const std::string& name = order[i];
    // Copied between the albums (with the nice offers) and the daily tasks.
    if (name == "DailyTaskController.Initialize") isVipPurchaseEnabled = response.isVipPurchaseEnabled;
    if (name == "NiceOffersController.Initialize") {
      if (niceOffersConfig) RunEntry(name, controllers[name]);
    } else if (name == "ModulesController.Initialize") {
      RunEntry(name, [this] {
        if (_dependencies.modulesController) _dependencies.modulesController->Initialize();
      });
    } else if (name == "ConfigureEventContestLoadingScreenPrefs") {
      RunEntry(name, [this] { ConfigureEventContestLoadingScreenPrefs(); });
    } else {
      RunEntry(name, controllers[name]);
    }
  }
}

void GameConfig::ConfigureEventContestLoadingScreenPrefs() {
  auto record = eventContestConfig();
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
  gpsAdId.clear();
  Logg::LogWarning("TrySaveAdvertisingId");
  try {
    gpsAdId = platform::AdvertisingIdClient::GetAdvertisingId();
  } catch (const std::exception& e) {
    Logg::LogWarning(std::string("[GameConfig] No advertising id: ") + e.what());
  }
  Logg::LogWarning("advertisingId =" + gpsAdId);
  _advertisingIdKnown = true;
  state->Complete();
  co_return;
}

void GameConfig::SaveAdvertisingId(const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
  Logg::LogWarning("advertisingId =" + advertisingId + " trackingEnabled =" + (trackingEnabled ? "True" : "False") +
                   "error:" + error);
  if (trackingEnabled) gpsAdId = advertisingId;
  _advertisingIdKnown = true;
}

engine::Routine GameConfig::Fallback() {
  engine::Weak<GameConfig> self(this, lifeToken());
  co_await engine::WaitForSeconds(1);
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

namespace {
// The league id of a league configuration (its record keeps the server's JSON).
std::optional<int64_t> LeagueIdOf(const LeagueConfig& config) {
  auto json = nlohmann::json::parse(config.json.text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  auto it = json.find("leagueId");
  if (it == json.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}
}  // namespace

const LeagueConfig* GameConfig::currentLeagueConfig() const {
  auto* stats = _dependencies.playerStats;
  if (!stats || stats->league().leagueId == 0) return nullptr;
  return GetLeagueConfig(static_cast<int>(stats->league().leagueId));
}

const LeagueConfig* GameConfig::GetLeagueConfig(int leagueId) const {
  for (const auto& config : leaguesConfig)
    if (LeagueIdOf(config) == leagueId) return &config;
  return nullptr;
}

bool GameConfig::CheckAvailableExperiment(const std::string& name) const {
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
  ClearModule<Config::EventContestSingleOfferConfig>();
  ClearModule<Config::EventContestMultipleOfferConfig>();
}
void GameConfig::ClearDatingRoutes() {
  ClearModule<Config::DatingRoutesConfig>();
  if (auto popups = popupsConfig()) popups->ClearDatingSimPopups();
}
void GameConfig::ClearRichEffectsOffer() {
  if (auto record = richEffectsConfig()) record->ClearOffers();
}

// ---- Image addresses

std::string GameConfig::GetProductName(int productType) {
  const char* name = Records::EnumName(static_cast<ProductType>(productType));
  const std::string text = name ? name : std::to_string(productType);
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return LocalizationData::instance().GetString("products_name_" + lower, text);
}

std::string GameConfig::CurrentResolutionName() {
  return g_resolutionForTests.empty() ? Utils::Resolution::currentName() : g_resolutionForTests;
}

void GameConfig::SetResolutionForTests(const std::string& bucket) { g_resolutionForTests = bucket; }

std::string GameConfig::GetLeagueCupImageUrl(int leagueId) const {
  const std::string& tpl = leagueCupUrlTemplates.ForBucket(CurrentResolutionName());
  if (tpl.empty()) return {};
  return ReplaceAll(tpl, "{leagueId}", ToText(leagueId));
}

std::string GameConfig::GetClanLeagueCupImageUrl(int leagueId) const {
  if (!clanLeagueConfig) return {};
  auto json = nlohmann::json::parse(clanLeagueConfig->json.text, nullptr, false);
  if (!json.is_object() || !json.contains("template") || !json["template"].is_string()) return {};
  std::string tpl = json["template"].get<std::string>();
  if (tpl.empty()) return {};
  return ReplaceAll(ReplaceAll(tpl, "{resolution}", CurrentResolutionName()), "{id}", ToText(leagueId));
}

std::string GameConfig::GetProductImageUrl(int productType, int gender) const {
  if (ostrelProductImageTemplate.empty()) return {};
  std::string url = ReplaceAll(ostrelProductImageTemplate, "{productId}", ToText(productType));
  url = ReplaceAll(url, "{ext}", CurrentResolutionName());
  return ReplaceAll(url, "{sex}", GenderName(gender));
}

std::string GameConfig::SizedProductId(int productType) const {
  std::string id = ToText(productType);
  if (productType == 63) {
    if (auto record = eventContestConfig()) id += "_" + ToText(record->type);
  } else if (productType == 57) {
    if (auto record = petsConfig()) id += "_" + ToText(record->type);
  }
  return id;
}

std::string GameConfig::GetProductImageUrl(int productType, ProductSize size) const {
  if (ostrelProductSizedImageTemplate.empty()) return {};
  std::string url = ReplaceAll(ostrelProductSizedImageTemplate, "{size}", SizeName(size));
  url = ReplaceAll(url, "{resolution}", CurrentResolutionName());
  return ReplaceAll(url, "{productId}", SizedProductId(productType));
}

std::string GameConfig::GetProductNewImageUrl(int productType, ProductSize size) const {
  if (ostrelProductNewSizedImageTemplate.empty()) return {};
  std::string url = ReplaceAll(ostrelProductNewSizedImageTemplate, "{size}", SizeName(size));
  url = ReplaceAll(url, "{resolution}", CurrentResolutionName());
  return ReplaceAll(url, "{productId}", ToText(productType));
}

// The builders below answer with an empty text while their module's record is missing.

std::string GameConfig::GetBottleImageUrl(const std::optional<int>& id) const {
  if (id) {
    auto record = bottlesConfig();
    if (!record || record->urlTemplate.empty()) return {};
    std::string url = ReplaceAll(record->urlTemplate, "{resolution}", CurrentResolutionName());
    url = ReplaceAll(url, "{type}", "full");
    return ReplaceAll(url, "{id}", ToText(*id));
  }
  const std::string& tpl = bottleUrlPaths.ForBucket(CurrentResolutionName());
  if (tpl.empty()) return {};
  return ReplaceAll(tpl, "{bottleId}", ToText(bottleId));
}

namespace {
std::string FillTypeAndId(const std::string& tpl, const std::string& type, const std::string& id, bool withResolution) {
  if (tpl.empty()) return {};
  std::string url = withResolution ? ReplaceAll(tpl, "{resolution}", GameConfig::CurrentResolutionName()) : tpl;
  url = ReplaceAll(url, "{type}", type);
  return ReplaceAll(url, "{id}", id);
}
}  // namespace

std::string GameConfig::GetBackgroundImageUrl(int id) const {
  auto record = backgroundsConfig();
  return record ? FillTypeAndId(record->urlTemplate, "bg", ToText(id), true) : std::string();
}

std::string GameConfig::GetBackgroundPatternImageUrl(int id) const {
  auto record = backgroundsConfig();
  return record ? FillTypeAndId(record->urlTemplate, "pattern", ToText(id), true) : std::string();
}

std::string GameConfig::GetAnimatedBackgroundImageUrl(int id) const {
  auto record = backgroundsConfig();
  return record ? FillTypeAndId(record->animatedUrlTemplate, "animated", ToText(id), false) : std::string();
}

std::optional<std::string> GameConfig::GetRoomBackgroundImageUrl(const std::string& id) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::roomBackgrounds);
  if (!tpl) return std::nullopt;
  return FillTypeAndId(*tpl, "bg", id, true);
}

std::optional<std::string> GameConfig::GetEmoticonImageUrl(const std::string& id) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::emoticons);
  if (!tpl) return std::nullopt;
  return ReplaceAll(ReplaceAll(*tpl, "{resolution}", CurrentResolutionName()), "{id}", id);
}

std::optional<std::string> GameConfig::GetDialogsBackgroundImageUrl(const std::string& id) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::dialogBackgrounds);
  if (!tpl) return std::nullopt;
  return FillTypeAndId(*tpl, "bg", id, true);
}

std::optional<std::string> GameConfig::GetDialogsBgPreviewUrl(const std::string& id, ProductSize size) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::dialogBackgrounds);
  if (!tpl) return std::nullopt;
  std::string url = ReplaceAll(*tpl, "{resolution}", std::string(SizeName(size)) + "/" + CurrentResolutionName());
  url = ReplaceAll(url, "{type}", "preview");
  return ReplaceAll(url, "{id}", id);
}

std::string GameConfig::GetAchievementMedalsImageUrl(int stage, int medalType, MedalSize size) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::achievementMedalsPathTemplates);
  if (!tpl) return {};
  std::string url = ReplaceAll(*tpl, "{size}", SizeName(size));
  url = ReplaceAll(url, "{resolution}", CurrentResolutionName());
  url = ReplaceAll(url, "{type}", ToText(medalType));
  return ReplaceAll(url, "{level}", ToText(stage));
}

std::string GameConfig::GetStoreUrl() const {
  // An edition on the alternative store (isUdpEnabled) is never sent to the platform's store.
  if (buildConfig && (buildConfig->useAlternativeStore || buildConfig->isUdpEnabled) &&
      !buildConfig->alternativeStoreUrl.empty())
    return buildConfig->alternativeStoreUrl;
  return "https://play.google.com/store/apps/details?id=" + engine::DeviceInfo::bundleIdentifier();
}

std::string GameConfig::GetRateUsImageUrl(const std::string& imageType, const std::string& imageId) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::rateUsPathTemplates);
  if (!tpl) return {};
  std::string url = ReplaceAll(*tpl, "{type}", imageType);
  url = ReplaceAll(url, "{resolution}", CurrentResolutionName());
  return ReplaceAll(url, "{id}", imageId);
}

namespace {
std::string FillResolutionAnd(const std::string& tpl, const std::string& placeholder, const std::string& value) {
  if (tpl.empty()) return {};
  return ReplaceAll(ReplaceAll(tpl, "{resolution}", GameConfig::CurrentResolutionName()), placeholder, value);
}
}  // namespace

std::string GameConfig::GetRetroStoreLootBoxImageUrl(const std::string& imageId) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::retroStoreLootBox);
  return tpl ? FillResolutionAnd(*tpl, "{id}", imageId) : std::string();
}

std::string GameConfig::GetChatTopicCharacterImageUrl(const std::string& id) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::chatTopicsPathTemplates);
  return tpl ? FillResolutionAnd(*tpl, "{id}", id) : std::string();
}

std::string GameConfig::GetDatingRoutesGirlAvatarImageUrl(const std::string& name) const {
  auto record = datingRoutesConfig();
  return record ? FillResolutionAnd(record->girlAvatarTemplate, "{name}", name) : std::string();
}

std::string GameConfig::GetDatingRoutesRemoteSpritePrefabImageUrl(const std::string& name) const {
  auto record = datingRoutesConfig();
  return record ? FillResolutionAnd(record->girlRemoteSpritePrefabTemplate, "{name}", name) : std::string();
}

std::string GameConfig::GetDatingRoutesGalleryPhotoUrl(const std::string& id) const {
  auto record = datingRoutesConfig();
  if (!record || !record->photoGallery) return {};
  return FillResolutionAnd(record->photoGallery->photoTemplate, "{photoId}", id);
}

std::string GameConfig::GetToDImageUrl(const std::string& imageId) const {
  auto record = ModuleConfig<Config::ToDConfig>();
  return record ? FillResolutionAnd(record->imagesTemplate, "{id}", imageId) : std::string();
}

std::string GameConfig::GetToDZoomAssociationImagesUrl(const std::string& imageId) const {
  auto record = ModuleConfig<Config::ToDConfig>();
  return record ? FillResolutionAnd(record->zoomAssociationImagesTemplate, "{id}", imageId) : std::string();
}

std::string GameConfig::GetToDActivityIconUrl(const std::string& imageId) const {
  auto record = ModuleConfig<Config::ToDConfig>();
  return record ? FillResolutionAnd(record->activityIconsTemplate, "{id}", imageId) : std::string();
}

std::string GameConfig::GetToDCompetitionRankIconUrl(int rankId, const std::string& imageSize) const {
  auto record = ModuleConfig<Config::ToDConfig>();
  if (!record || !record->competition || record->competition->rankTemplate.empty()) return {};
  return FillResolutionAnd(ReplaceAll(record->competition->rankTemplate, "{size}", imageSize), "{id}", ToText(rankId));
}

std::string GameConfig::GetStgPhotoImageUrl(const std::string& photoId, const std::string& size) const {
  auto record = ModuleConfig<Config::SaveTheGirlConfig>();
  if (!record || record->photoPathTemplate.empty()) return {};
  return FillResolutionAnd(ReplaceAll(record->photoPathTemplate, "{size}", size), "{id}", photoId);
}

}  // namespace Vorl

namespace Vorl {

std::vector<std::string> GameConfig::allAppNames() {
  std::vector<std::string> names;
  for (const auto& row : Config::EditionTable()) names.emplace_back(row.shortName);
  return names;
}

bool GameConfig::IsEdition(Config::Edition edition) { return Config::IsEditionBundle(edition, Utils::AppUtils::bundleName()); }

bool GameConfig::IsGameWithOverridedSplash() { return Config::EditionOf(Utils::AppUtils::bundleName()).overridedSplash; }

bool GameConfig::IsWebGame() { return Config::EditionOf(Utils::AppUtils::bundleName()).web; }

bool GameConfig::IsGameWithoutRuSocials() { return Config::EditionOf(Utils::AppUtils::bundleName()).withoutRuSocials; }

}  // namespace Vorl
