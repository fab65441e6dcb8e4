#pragma once
// The configuration of the running app: the pre-login data, the options snapshot and what is
// built from it, the module records, URL templates and the edition's identity. A scene singleton;
// every feature reads it, after the options-loaded event.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/common/SingletonComponent.h"
#include "data/config/Editions.h"
#include "net/records/ExperimentRecords.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PathTemplateRecords.h"
#include "engine/loop/Routine.h"

// The records are only named here: a source that reads one includes its group's header, so that
// the many sources reading the configuration do not each parse every record of the catalogue.
namespace Vorl::Network {
class BackendConnection;
struct HelpTexts;
struct OptionsGetResponse;
}  // namespace Vorl::Network

namespace Vorl::Albums {
struct AlbumsConfig;
}  // namespace Vorl::Albums

namespace Vorl::Config {
class ModulesController;
class ICoinPacksRefresh;
struct DatingAppConfig;
class Gifts;
class Collections;
class InventoryConfig;
struct WheelSector; struct WheelProduct; struct PurchaseComissions; struct SuperVipConfig;
struct FreeNoviceBonusConfig; struct ClansConfig; struct ContestConfig; struct RarityConfig;
struct SalesConfig; struct ProductsConfig; struct CoinBonusSale; struct InteractionsTopConfig;
struct NiceOffersConfig; struct DailyTaskConfigShort; struct AchievementMedalsConfig;
struct AdRewardConfig; struct AdsConfig; struct BackgroundsConfig; struct BankConfig;
struct BenefitsConfig; struct BottlesConfig; struct ChatImageConfig;
struct CommonPathTemplatesConfig; struct DailyTaskConfig; struct DatingRoutesConfig;
struct EntertainersConfig; struct EventContestConfig; struct EventContestMultipleOfferConfig;
struct EventContestSingleOfferConfig; struct FakePositiveAnswerConfig; struct FollowersConfig;
struct ForcingOffersConfig; struct ForeignRoomsConfig; struct GiftAnimConfig; struct GiftShopConfig;
struct GiftsNewbieToPlayerConfig; struct HallOfFameConfig; struct InterviewConfig;
struct InventoryPromoConfig; struct LinkChatMessageConfig; struct MentorsConfig;
struct MessageStickersConfig; struct MessengerConfig; struct ModerationConfig;
struct PetOffersConfig; struct PetsConfig; struct PopupsConfig; struct PrivacyStoreConfig;
struct ProfileGiftsRedesignConfig; struct RatingsConfig; struct RelationsConfig;
struct ReplyMessagesConfig; struct RequestVorlPassConfig; struct RestrictionConfig;
struct RewardedVideoConfig; struct RewardsConfig; struct RichEffectsConfig; struct RobberConfig;
struct SpeakersRoomConfig; struct StatisticConfig; struct SuperVipSaleConfig;
struct TripleOfferConfig; struct UserProfileConfig; struct ValueOffersConfig;
struct VipSystemConfig; struct VoiceRecordConfig; struct VorlPassConfig;
}  // namespace Vorl::Config

// The module accessors of GameConfig: CONFIG(name, Record) for the record (or none), ENABLED(name,
// Record) for its flag.
#define VORL_GAME_CONFIG_MODULES(CONFIG, ENABLED) \
  ENABLED(dailyTaskEnabled, DailyTaskConfig) \
  CONFIG(dailyTaskConfig, DailyTaskConfig) \
  ENABLED(forcingOffersEnabled, ForcingOffersConfig) \
  CONFIG(forcingOffersConfig, ForcingOffersConfig) \
  ENABLED(superVipSaleEnabled, SuperVipSaleConfig) \
  CONFIG(superVipSaleConfig, SuperVipSaleConfig) \
  ENABLED(giftsNewbieToPlayerEnabled, GiftsNewbieToPlayerConfig) \
  CONFIG(giftsNewbieToPlayerConfig, GiftsNewbieToPlayerConfig) \
  ENABLED(giftCustomAnimateEnabled, GiftAnimConfig) \
  ENABLED(fakePositiveAnswerEnabled, FakePositiveAnswerConfig) \
  CONFIG(robberConfig, RobberConfig) \
  ENABLED(robberEnabled, RobberConfig) \
  CONFIG(messageStickersConfig, MessageStickersConfig) \
  ENABLED(messageStickersEnabled, MessageStickersConfig) \
  CONFIG(vorlPassConfig, VorlPassConfig) \
  ENABLED(vorlPassEnabled, VorlPassConfig) \
  CONFIG(bottlesConfig, BottlesConfig) \
  ENABLED(bottlesEnabled, BottlesConfig) \
  CONFIG(backgroundsConfig, BackgroundsConfig) \
  ENABLED(backgroundsEnabled, BackgroundsConfig) \
  CONFIG(rewardedVideoConfig, RewardedVideoConfig) \
  ENABLED(rewardedVideoEnabled, RewardedVideoConfig) \
  CONFIG(popupsConfig, PopupsConfig) \
  CONFIG(adRewardConfig, AdRewardConfig) \
  ENABLED(adRewardEnabled, AdRewardConfig) \
  CONFIG(interviewConfig, InterviewConfig) \
  ENABLED(interviewConfigEnabled, InterviewConfig) \
  CONFIG(valueOffersConfig, ValueOffersConfig) \
  ENABLED(valueOfferEnabled, ValueOffersConfig) \
  CONFIG(requestVorlPassConfig, RequestVorlPassConfig) \
  ENABLED(requestVorlPassEnabled, RequestVorlPassConfig) \
  CONFIG(datingRoutesConfig, DatingRoutesConfig) \
  ENABLED(datingRoutesEnabled, DatingRoutesConfig) \
  CONFIG(restrictionConfig, RestrictionConfig) \
  ENABLED(restrictionEnabled, RestrictionConfig) \
  CONFIG(eventContestSingleOfferConfig, EventContestSingleOfferConfig) \
  ENABLED(eventContestSingleOfferEnabled, EventContestSingleOfferConfig) \
  CONFIG(eventContestMultipleOfferConfig, EventContestMultipleOfferConfig) \
  ENABLED(eventContestMultipleOfferEnabled, EventContestMultipleOfferConfig) \
  CONFIG(eventContestConfig, EventContestConfig) \
  ENABLED(eventContestEnabled, EventContestConfig) \
  CONFIG(rewardsConfig, RewardsConfig) \
  ENABLED(rewardsCfgEnabled, RewardsConfig) \
  CONFIG(vipSystemConfig, VipSystemConfig) \
  ENABLED(vipSystemEnabled, VipSystemConfig) \
  CONFIG(inventoryPromoConfig, InventoryPromoConfig) \
  ENABLED(inventoryPromoEnabled, InventoryPromoConfig) \
  CONFIG(achievementMedalsConfig, AchievementMedalsConfig) \
  ENABLED(achievementMedalsEnabled, AchievementMedalsConfig) \
  CONFIG(commonPathTemplatesConfig, CommonPathTemplatesConfig) \
  CONFIG(commonPathTemplates, CommonPathTemplatesConfig) \
  CONFIG(ratingsConfig, RatingsConfig) \
  ENABLED(ratingsEnabled, RatingsConfig) \
  CONFIG(benefitsConfig, BenefitsConfig) \
  ENABLED(benefitsEnabled, BenefitsConfig) \
  CONFIG(chatImageConfig, ChatImageConfig) \
  CONFIG(followersConfig, FollowersConfig) \
  ENABLED(followersEnabled, FollowersConfig) \
  CONFIG(moderationConfig, ModerationConfig) \
  ENABLED(moderationEnabled, ModerationConfig) \
  ENABLED(foreignRoomEnabled, ForeignRoomsConfig) \
  ENABLED(isProfileGiftsRedesignEnabled, ProfileGiftsRedesignConfig) \
  ENABLED(replyChatMessagesEnabled, ReplyMessagesConfig) \
  ENABLED(bankConfigEnabled, BankConfig) \
  CONFIG(bankConfig, BankConfig) \
  ENABLED(tripleOfferEnabled, TripleOfferConfig) \
  CONFIG(tripleOfferConfig, TripleOfferConfig) \
  CONFIG(messengerConfig, MessengerConfig) \
  CONFIG(relationsConfig, RelationsConfig) \
  CONFIG(mentorsConfig, MentorsConfig) \
  ENABLED(entertainersEnabled, EntertainersConfig) \
  CONFIG(entertainersConfig, EntertainersConfig) \
  ENABLED(petsEnabled, PetsConfig) \
  CONFIG(petsConfig, PetsConfig) \
  ENABLED(petOffersEnabled, PetOffersConfig) \
  CONFIG(petOffersConfig, PetOffersConfig) \
  CONFIG(adsConfig, AdsConfig) \
  ENABLED(adsEnabled, AdsConfig) \
  CONFIG(voiceRecordConfig, VoiceRecordConfig) \
  ENABLED(statisticCfgEnabled, StatisticConfig) \
  CONFIG(statisticConfig, StatisticConfig) \
  ENABLED(giftShopCfgEnabled, GiftShopConfig) \
  CONFIG(giftShopConfig, GiftShopConfig) \
  CONFIG(userProfileConfig, UserProfileConfig) \
  ENABLED(speakersRoomEnabled, SpeakersRoomConfig) \
  CONFIG(speakersRoomConfig, SpeakersRoomConfig) \
  ENABLED(linkChatMessageEnabled, LinkChatMessageConfig) \
  CONFIG(linkChatMessageConfig, LinkChatMessageConfig) \
  ENABLED(privacyStoreEnabled, PrivacyStoreConfig) \
  CONFIG(privacyStoreConfig, PrivacyStoreConfig) \
  ENABLED(richEffectsEnabled, RichEffectsConfig) \
  CONFIG(richEffectsConfig, RichEffectsConfig) \
  ENABLED(hallOfFameEnabled, HallOfFameConfig) \
  CONFIG(hallOfFameConfig, HallOfFameConfig)

namespace Vorl {

struct BuildConfig;
class PlayerStats;
struct MagicBoxesConfig;
struct LeagueConfig;
struct ClanLeagueConfig;
struct ClanLeagueState;
struct ClanLeagueRewards;
struct TicketSubject;
struct EffectsList;
struct AdPoint;
struct AdPointProbability;

// The frame settings of the scene component.
struct FramesConfig {
  int32_t maxAvailableFramesLevel = 3;
  int32_t minAvailableAnimatedLevel = 3;
  bool allowAllFramesAnimated = true;
  float framesSpecialAnimationDelay = 10.0f;
  // Random debug goods on every player; honoured by developer builds only.
  bool debugFrames = false;
};

enum class ProductSize { unknown = 0, small = 1, middle = 2, big = 3 };
enum class MedalSize { tiny = 0, small = 1, middle = 2, big = 3 };

// What the options load reaches through the shared Game record. The record belongs to the
// composition root, above this layer: it hands over the stores and the feature hooks here.
struct GameConfigDependencies {
  PlayerStats* playerStats = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  Config::ModulesController* modulesController = nullptr;
  // The feature controllers' initialisations by entry name ("SalesController.Initialize"); each
  // reads what it needs of the configuration. See GameConfig::ControllerOrder.
  std::map<std::string, std::function<void()>> controllers;
  // The loading screen's help texts, shown with the next loading.
  std::function<void(const std::vector<Network::HelpTexts>&)> setHelpTexts;
  // The first-run flow model made from the pre-login answer.
  std::function<void(const std::shared_ptr<Config::DatingAppConfig>&)> setFirstRunFlow;
  // The content groups' remote load path.
  std::function<void(const std::string&)> setRemoteLoadPath;
  // The content hosts that may serve code-free content (the "addressable" path template).
  std::vector<std::string> contentHosts;
  // The content host's address: the product pictures, frames, hats and room effects the options
  // do not place are its files. Empty: they have no address.
  std::string contentHostUrl;
  // The app's version code and the device's precise locale id, sent with the pre-login request.
  std::function<std::string()> versionCurrent;
  std::function<std::string()> languageId;
  // Forgets the install-attribution data at logout.
  std::function<void()> forgetAttributionData;
  // Reloads the coin packs as a sale that priced them ends (the purchase layer).
  Config::ICoinPacksRefresh* coinPacks = nullptr;
};

class GameConfig : public Merovint::Utils::SingletonComponent<GameConfig> {
 public:
  GameConfig();
  ~GameConfig() override;

  static constexpr int LEAGUE_ENDS_SOON_HOURS_DELAY = 12;
  static constexpr int EVENT_ENDS_SOON_HOURS_DELAY = 48;
  static constexpr int VORL_PASS_ENDS_SOON_HOURS_DELAY = 72;

  void SetupDependencies(GameConfigDependencies dependencies);
  const GameConfigDependencies& dependencies() const { return _dependencies; }
  Config::ICoinPacksRefresh* coinPacks() const { return _dependencies.coinPacks; }

  // ---- Loading
  engine::Routine PreloginData(Merovint::Utils::ProgressStatePtr state);
  engine::Routine Load(Merovint::Utils::ProgressStatePtr state);
  // Applies one snapshot. Bad server data is logged and skipped entry by entry; the load goes on.
  void LoadData(const std::shared_ptr<Network::OptionsGetResponse>& response);
  void Reset();

  engine::Routine TrySaveAdvertisingId(Merovint::Utils::ProgressStatePtr state);
  void SaveAdvertisingId(const std::string& advertisingId, bool trackingEnabled, const std::string& error);
  engine::Routine Fallback();
  bool advertisingIdKnown() const { return _advertisingIdKnown; }

  // Raised once after each successful Load; never by LoadData alone.
  Utils::Event<> optionsLoaded;

  // The entries of the controller order that LoadData makes, by name, in order (1 to 86, with
  // the nice-offers entry after the albums when it applies).
  static const std::vector<std::string>& ControllerOrder();
  // The entries the last LoadData made, in order.
  const std::vector<std::string>& lastInitializations() const { return _lastInitializations; }

  // ---- Options members (the last snapshot's values)
  std::string giftUrlTemplate;
  Config::ImageUrl bottleUrlPaths;
  int32_t bottleId = 0;
  bool isPaymentEnabled = false;
  int32_t kickDelay = 0;
  int32_t kickPrice = 0;
  int32_t kickSavePrice = 0;
  std::string productImageTemplate;
  std::string ostrelProductImageTemplate;
  std::string ostrelProductSizedImageTemplate;
  std::string vipSubscriptionsUrl;
  std::vector<int32_t> incrementChancesData;
  int32_t changeRoomCountdown = 0;
  bool isAvailableForeignRoom = false;
  std::string banPhotoUrl;
  bool enableValueAddedTax = false;
  Config::ImageUrl leagueCupUrlTemplates;
  std::vector<LeagueConfig> leaguesConfig;
  std::shared_ptr<ClanLeagueConfig> clanLeagueConfig;
  std::shared_ptr<ClanLeagueState> clanLeagueState;
  std::vector<ClanLeagueRewards> clanLeagueRewards;
  // Sector id n sits at index n - 1; a slot the snapshot left out is empty.
  std::vector<std::shared_ptr<Config::WheelSector>> wheelConfig;
  std::shared_ptr<Config::WheelProduct> wheelProduct;
  uint64_t wheelPeriodHours = 0;
  std::vector<TicketSubject> ticketSubjects;
  std::string leagueHelpRulesTemplate;
  std::string clanLeagueHelpRulesTemplate;
  std::string actionsLeagueHelpRulesTemplate;
  float giftSelfSendingFactor = 0;
  float giftCollectionSelfSendingFactor = 0;
  std::vector<std::string> purchasesSkus;
  std::vector<std::string> purchasesSkusMagicbox;
  std::shared_ptr<Config::PurchaseComissions> commissions;
  std::vector<std::string> popupsToShow;
  // Free gifts for newcomers by sender and receiver sex.
  struct NewbieGiftsByReceiver {
    std::vector<uint32_t> toFemale;
    std::vector<uint32_t> toMale;
  };
  struct NewbieGifts {
    NewbieGiftsByReceiver fromFemale;
    NewbieGiftsByReceiver fromMale;
  };
  std::optional<NewbieGifts> newbieGifts;
  bool translatorEnabled = false;
  std::string translatorLang;
  bool effectsEnabled = false;
  // The room effects while effects are enabled.
  std::shared_ptr<EffectsList> effects;
  bool superVipEnabled = false;
  std::shared_ptr<Config::SuperVipConfig> superVipConfig;
  bool freeNoviceBonusEnabled = false;
  std::shared_ptr<Config::FreeNoviceBonusConfig> freeNoviceBonusConfig;
  bool hideOpponentsInfoEnabled = false;
  bool offersBlockEnabled = false;
  std::shared_ptr<Config::ClansConfig> clans;
  std::shared_ptr<MagicBoxesConfig> magicBoxesConfig;
  std::shared_ptr<Config::ContestConfig> contests;
  std::vector<Config::RarityConfig> rarity;
  // Local time (Unix seconds) of the last load.
  int64_t referenceTime = 0;
  std::shared_ptr<Config::SalesConfig> sales;
  // The catalogues built from each snapshot; none before the first load, kept across Reset.
  std::shared_ptr<Config::Gifts> gifts;
  std::shared_ptr<Config::Collections> collections;
  std::shared_ptr<Config::ProductsConfig> products;
  std::shared_ptr<Config::InventoryConfig> inventory;
  std::vector<AdPoint> adPoints;
  std::vector<AdPointProbability> adPointsProbability;
  std::shared_ptr<Albums::AlbumsConfig> albums;
  std::map<std::string, Config::ExperimentConfig> experiments;
  std::shared_ptr<Config::CoinBonusSale> coinsBonusSale;
  bool isVipPurchaseEnabled = false;
  uint64_t server_time = 0;
  std::vector<std::string> avalaibleExperiments;
  std::string restoreLink;
  std::vector<std::string> adAuth;
  bool interactionTopEnabled = false;
  std::shared_ptr<Config::InteractionsTopConfig> interactionsTopConfig;
  bool niceOffersEnabled = false;
  std::shared_ptr<Config::NiceOffersConfig> niceOffersConfig;
  bool multiGiftMenuEnabled = false;
  bool dontShowMagicBoxDialog = false;
  std::string gpsAdId;
  float optionLoadingTime = 0;
  bool joinFriendEnable = false;

  // ---- Plain members with construction defaults
  std::string ostrelProductNewSizedImageTemplate;
  std::string framesTemplate;
  std::string hatsTemplate;
  std::string roomAvatarEffectTemplate;
  float roomAvatareEffectDuration = 3.0f;
  float roomAvatareEffectTestDuration = 1.0f;
  int32_t roomAvatareEffectTestPlace = 1;
  uint64_t minVorlesForLeagues = 3;
  uint64_t minVorlesForContest = 5;
  int32_t adultAge = 17;
  int32_t maxNameLength = 20;
  static inline int32_t minAge = 18;

  // ---- Settings of the scene component
  std::shared_ptr<BuildConfig> buildConfig;
  FramesConfig frames;
  std::string debugResolutionName;
  std::string debugBuiltInResolutionName;
  bool enableDebugBuildStatistics = false;
  // Seconds between two pooled gift requests.
  float giftsPoolDelay = 1.0f;
  // Gifts the shop's gift lists never show, and the gift that flies as one of several pictures.
  std::vector<uint32_t> giftsHiddenInShop{372};
  uint32_t multiPictureGiftId = 336;

  // ---- Module accessors (record or none; flag)
  template <class T>
  static std::shared_ptr<T> ModuleConfig() {
    return Config::ModulesConfig::instance().GetModuleConfig<T>();
  }
  template <class T>
  static bool ModuleEnabled() {
    return Config::ModulesConfig::instance().GetModuleEnabled<T>();
  }

  // One accessor a module, defined in GameConfigModules.cpp so that only the sources that read a
  // module's record include it.
#define VORL_DECLARE_MODULE_CONFIG_(name, Type) std::shared_ptr<Config::Type> name() const;
#define VORL_DECLARE_MODULE_ENABLED_(name, Type) bool name() const;
  VORL_GAME_CONFIG_MODULES(VORL_DECLARE_MODULE_CONFIG_, VORL_DECLARE_MODULE_ENABLED_)
#undef VORL_DECLARE_MODULE_CONFIG_
#undef VORL_DECLARE_MODULE_ENABLED_

  // The "chat_image" record's own switch (false without a record; the module flag is not read).
  bool chatImageEnabled() const;
  std::shared_ptr<Config::AboutSettings> aboutSettings() const;
  std::shared_ptr<Config::FactsSettings> factsSettings() const;
  bool isNeedShowVipPromoDialog() const;

  // The league configuration of the player's league; none without one.
  const LeagueConfig* currentLeagueConfig() const;
  const LeagueConfig* GetLeagueConfig(int leagueId) const;
  bool CheckAvailableExperiment(const std::string& name) const;
  void UpdateExperiment(const std::string& type, const Config::ExperimentConfig& config);
  void SetAdPoints(std::vector<AdPoint> adPoints);
  void UpdateDailyTaskConfig(const Config::DailyTaskConfigShort& configShort);

  void UpdateModules(const std::vector<Config::Module>& modules);
  void DisableModules(const std::vector<std::string>& keys);

  // The on-disabled callbacks of the offer controllers.
  void ClearValueOffer();
  void ClearPetOffer();
  void ClearTripleOffer();
  void ClearEventContestOffer();
  void ClearDatingRoutes();
  void ClearRichEffectsOffer();

  // ---- Image addresses (every placeholder replaced literally, every occurrence)
  std::string GetLeagueCupImageUrl(int leagueId) const;
  std::string GetClanLeagueCupImageUrl(int leagueId) const;
  std::string GetProductImageUrl(int productType, int gender) const;
  std::string GetProductImageUrl(int productType, ProductSize size) const;
  std::string GetProductNewImageUrl(int productType, ProductSize size) const;
  std::string GetBottleImageUrl(const std::optional<int>& id = std::nullopt) const;
  std::string GetBackgroundImageUrl(int id) const;
  std::string GetBackgroundPatternImageUrl(int id) const;
  std::string GetAnimatedBackgroundImageUrl(int id) const;
  std::optional<std::string> GetRoomBackgroundImageUrl(const std::string& id) const;
  std::optional<std::string> GetEmoticonImageUrl(const std::string& id) const;
  std::optional<std::string> GetDialogsBackgroundImageUrl(const std::string& id) const;
  std::optional<std::string> GetDialogsBgPreviewUrl(const std::string& id, ProductSize size) const;
  std::string GetAchievementMedalsImageUrl(int stage, int medalType, MedalSize size) const;
  std::string GetRateUsImageUrl(const std::string& imageType, const std::string& imageId) const;
  // The app's page in its store: the platform store's details page for the bundle identifier, or
  // the alternative store's page when the edition sells through it.
  std::string GetStoreUrl() const;
  std::string GetRetroStoreLootBoxImageUrl(const std::string& imageId) const;
  std::string GetChatTopicCharacterImageUrl(const std::string& id) const;
  std::string GetDatingRoutesGirlAvatarImageUrl(const std::string& name) const;
  std::string GetDatingRoutesRemoteSpritePrefabImageUrl(const std::string& name) const;
  std::string GetDatingRoutesGalleryPhotoUrl(const std::string& id) const;
  std::string GetToDImageUrl(const std::string& imageId) const;
  std::string GetToDZoomAssociationImagesUrl(const std::string& imageId) const;
  std::string GetToDActivityIconUrl(const std::string& imageId) const;
  std::string GetToDCompetitionRankIconUrl(int rankId, const std::string& imageSize) const;
  std::string GetStgPhotoImageUrl(const std::string& photoId, const std::string& size) const;
  // The product id of the sized product image: the event currency and pet food carry their
  // feature's variant.
  std::string SizedProductId(int productType) const;
  // The localised name of a product kind ("products_name_" + its lower-case name), its name by default.
  static std::string GetProductName(int productType);
  // The density bucket the builders put into "{resolution}".
  static std::string CurrentResolutionName();
  // Tests pin the bucket; empty follows the screen.
  static void SetResolutionForTests(const std::string& bucket);

  // ---- Edition identity (from the edition table by the running bundle name)
  // The running edition's short name; sprite paths under "ImagesPerApp" take it as the prefix of
  // their atlas group.
  std::string shortAppName;
  std::string publisher;
  // Every edition's short name.
  static std::vector<std::string> allAppNames();
  // Whether the app runs as that edition.
  static bool IsEdition(Config::Edition edition);
  static bool IsGameWithOverridedSplash();
  static bool IsWebGame();
  static bool IsGameWithoutRuSocials();

 protected:
  void OnCreated() override;

 private:
  // The catalogues of one snapshot while they are being built (GameConfig.cpp).
  struct PendingCatalogues;

  // LoadData's work. `owned`: nothing else holds the snapshot, and what it applies is moved out
  // of it instead of copied.
  void Apply(Network::OptionsGetResponse& response, bool owned);
  void CopyPlainValues(Network::OptionsGetResponse& response, bool owned);
  void ApplyAddressablePath();
  void ApplyNewbieGifts(const Network::OptionsGetResponse& response);
  void ApplyWheelConfig(const Network::OptionsGetResponse& response);
  void TakeCatalogues(Network::OptionsGetResponse& response, PendingCatalogues& pending);
  void WritePlayerState(Network::OptionsGetResponse& response, bool owned);
  void InitializeControllers(const Network::OptionsGetResponse& response);
  void ConfigureEventContestLoadingScreenPrefs();
  void RunEntry(const std::string& name, const std::function<void()>& call);
  void Mark(const std::string& point);

  GameConfigDependencies _dependencies;
  std::vector<std::string> _lastInitializations;
  bool _advertisingIdKnown = false;
};

}  // namespace Vorl
