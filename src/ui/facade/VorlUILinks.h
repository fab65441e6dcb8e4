#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ProgressState.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"

namespace Vorl::UI {

// What the facade asks of the player state, the configuration and the feature controllers. The
// controllers are held by the composition root, which sits above this layer, so the root hands
// these in when it wires the services (tests set them too). An unset question answers "no" (false,
// zero, none) and an unset action does nothing, so a missing feature never opens its dialog.
// The configuration's own answers are installed by InstallConfigDefaults (VorlUIConfig.cpp) for
// every slot still unset.
struct VorlUILinks {
  template <class... A>
  using Action = std::function<void(A...)>;
  template <class... A>
  using Query = std::function<bool(A...)>;

  // ---- Session and room
  Query<> isConnected;          // backend connection in state 2
  Query<> isTutorialRoom;       // the current room is the tutorial room
  Query<> isTutorialRunning;    // the tutorial room controller still runs it
  Action<> clearStoredConversations;

  // ---- Player state
  Query<> isSuperVip;
  Query<> isNeedSex;
  Query<> christmasEnabled;
  Query<uint64_t> isBlackListed;                 // by user id
  std::function<std::any()> ownProfile;          // the player's read-only profile
  Query<> ownProfileHasLoveHouse;
  std::function<std::optional<uint64_t>()> ownVorlesCount;  // none without a profile
  struct LeagueFacts {
    int32_t lastPlace = 0;
    int64_t expireSeconds = 0;
  };
  std::function<std::optional<LeagueFacts>()> league;  // none without a league
  Query<> hasFinishedTask;                        // the player's task list holds a finished task
  // Subscribes the handler to the read-only task list's finished event; false without a list.
  std::function<bool(std::function<void(std::any task)>)> subscribeTaskFinished;
  std::function<int()> pendingLeagueRewardCount;
  std::function<std::any(int)> pendingLeagueReward;
  std::function<int()> pendingContestRewardCount;
  std::function<std::any(int)> pendingContestReward;

  // ---- Configuration (installed from the configuration by InstallConfigDefaults)
  Query<> isWebGame;
  Query<> isVoiceChatEdition;
  Query<> datingSimLockPopups;
  // The dating-sim popup list of the popups module, and the removal of one entry by index.
  struct DatingSimPopup {
    bool isImmediatelyShow = false;
    std::string popupName;
    int32_t questCompletedCount = 0;
  };
  std::function<std::vector<DatingSimPopup>()> datingSimPopups;
  Action<int> removeDatingSimPopup;
  Query<> popupsHasTrouble;             // the popups module has a trouble block
  Query<> troubleIsNeedShow;
  Query<> rateUsIsEmoji;                // rate-us popup type Emoji (1)
  Query<> startPopupsEnabled;
  Query<> interviewEnabled;
  Query<> superVipOfferable;            // enabled, configured, VIP purchases on (player checked apart)
  Query<> superVipConfigured;           // enabled with a configuration
  Query<> superVipShowTrial;
  Query<> superVipHasReward;
  Query<> vipSubscriptionEnabled;       // module enabled with a record
  Query<> vipSubscriptionRedesign;      // design type redesign (1)
  Query<> vipSubscriptionTrialInsteadOfScreen;
  std::function<std::optional<bool>()> vipSubscriptionTrialAvailable;
  Query<> freeNoviceBonusNeedToShow;    // the bonus enabled with needToShow
  Query<> dailyTasksEnabled;
  Query<> niceOffersEnabled;
  Query<> authAccountLossWarning;
  Query<> coinsSaleActive;
  Query<> stickersSaleActive;
  Query<> petsCombinedSaleEnabled;      // pets on, storage and combined sale configured
  Query<> todShowIntro;                 // truth-or-dare enabled and asks for the intro
  Action<> todMarkIntroShown;
  Query<> todOverridePlayButton;
  Query<> voiceForNoviceEnabled;
  Query<> vipSystemEnabled;
  std::function<std::optional<int32_t>()> vorlPassSeasonId;
  Query<> vorlPassLeagueRewardExperiment;
  std::function<std::string()> restoreLink;
  std::function<std::string()> storeUrl;
  std::function<std::string()> termsUrl;
  std::function<std::string()> privacyUrl;
  std::function<std::string()> childPolicyUrl;
  std::function<std::vector<std::string>()> popupsToShow;  // empty: absent
  std::function<int64_t()> referenceTime;                   // Unix seconds, local
  Query<const std::string&> experimentAvailable;
  std::function<int32_t()> maxNameLength;
  std::function<int32_t()> adultAge;
  std::function<int32_t()> minAge;
  struct RateUsFacts {
    bool isShowBySocket = false;
    uint64_t minVorlesCount = 0;
    int32_t cooldown = 0;
  };
  std::function<std::optional<RateUsFacts>()> rateUs;
  // Home screen choice.
  Query<> miniGamesWithGames;          // mini-games module on with a game list
  std::function<std::optional<bool>()> redesignCarromMainScene;  // none: module off or no record
  Query<> carromHasBet;
  Query<> carromIsEntertainer;
  std::function<std::any()> carromCurrentBet;

  // ---- Features
  Action<bool> landingPageCheck;                   // fromStartup
  Query<const std::string&> petOffersCheckAndShow;
  Query<const std::string&> valueOffersCheckAndShow;
  Action<const std::string&> valueOffersTryShowActive;
  Query<const std::string&> richEffectOffersCheck;
  Action<const std::string&> eventContestOfferCheck;
  Action<const std::string&> tripleOfferCheck;
  Action<> eventContestStartedCheck;
  Action<> vorlPassEndIsNearCheck;
  Action<> petsWelcomeCheck;
  Action<> temporaryPetWelcomeCheck;
  Action<int> petsPopupCheck;                       // 1 rebalance, 2 conversion
  Action<> adsRewardCheck;
  Action<bool> salePercentCheck;
  Action<> achievementMedalsPromoCheck;
  Action<> dailyTaskCheckTasksDialog;
  Query<> magicBoxesExists;
  Action<const std::string&, bool, bool> showMagicBoxesDialog;  // place, updateTime, force
  Action<std::function<void()>> setMagicBoxesInitialized;     // replaces the one handler
  Query<const std::string&> showLeaguePassDialog;
  Query<> magicVorlActive;
  Query<> x2LeagueActive;
  Query<> x2ClanLeagueActive;
  Query<> x2ContestActive;
  Query<> petsSaleNxActive;
  Query<> magicalVorlCanShowByDelay;
  Query<> saleCanShowByDelay;
  Query<> coinsBonusCanShowByDelay;
  Query<> albumsEnabled;
  Query<> datingRoutesEnabled;       // enabled with a configuration
  Query<> datingRoutesIsMainScene;
  std::function<int()> datingRoutesCompletedQuests;
  Query<> vorlPassInDatingRoutesActive;
  Query<> paymentsInitialized;
  std::function<engine::Routine()> waitStoreInitialized;
  Query<> paymentsSaleActive;
  // The user id inside a profile screen's show parameters; none when it is not such a parameter.
  std::function<std::optional<uint64_t>(const std::any&)> profileParameterUserId;
  Action<> niceOffersTrigger;
  Query<> relationsOnboardingEnabled;
  std::function<int()> relationsServiceType;
  Query<> relationsButtonLocked;     // needs vorls to unlock and the button is disabled
  Query<> retroStoreEnabled;
  Query<> mentorsStatisticEnabled;
  Query<> voiceGameEnabled;
  Action<const std::string&> speakersRoomSearch;
  Action<> openSpeakersTopRoom;
  Action<int, bool> helixShowReward;
  Action<> winStreakPreviousTour;
  Action<const std::string&> winStreakStart;
  Action<> weddingAvailableCheck;
  Action<> flirtationAvailableCheck;
  Query<> rewardTrackWithQuests;
  std::function<std::any(std::any)> leagueAdditionalPrizes;
  // Account controller.
  Action<Merovint::Utils::WaitCallbackPtr> checkShowFbLoginWarning;
  Action<> popupsCheckStartPopups;
  Action<const std::string&> checkShowPhoneNumberDialog;
  Action<const std::string&> checkShowEmailDialog;
  Action<> showPasswordConfirmation;
  std::function<void(const std::string& oldPassword, const std::string& password,
                                   std::function<void()> onComplete, std::function<void(const std::string&)> onError)>
      changePassword;
  Action<const std::string&, const std::string&> setAuthDataPrefs;  // socialId, token
  std::function<std::string(uint32_t)> leagueCupUrl;
  // Gift shop and notices.
  // What the facade hands the gift shop (the shop model belongs to the gifts feature).
  struct GiftShopRequest {
    enum class Kind { CustomShortShop, Category, AnimationTarget, Multiple, CustomMultipleShortShop };
    Kind kind = Kind::Category;
    std::any playerIcon;       // or the players of a multiple short shop
    std::any freeGifts;
    int32_t shortShopType = 0;  // CustomShortShop: Free 0, DatingSim 1, SpeakersRoom 2, Novice 3, CongratsLeague 4
    std::any category;
    std::any animationTarget;
    std::any giftList;
    std::any profileTargets;
    std::string placeFrom;
    bool blurBackground = true;
    std::function<void()> onGiftsSent;
    std::function<void()> onGiftSendFailed;
    // The panel's anchored position after a multiple show: (0, -15).
    bool movePanelToMultiplePosition = false;
  };
  Action<GiftShopRequest> showGiftShop;
  Query<> giftShopVisible;
  Action<> hideGiftShop;
  Action<> giftShopReset;
  std::function<std::string(int)> banTimeLeft;   // 0 image, 1 message, 2 name
  Action<int> todVoteInfoNotification;
  // The text popup widget: hint, rectangle, text (on top, not from the bottom, no callback).
  Action<std::any, std::any, const std::string&> showTextPopup;
  Action<> quitApp;
  // The push-popup cooldown (24 hours) and push messaging initialised again without user access.
  Action<> pushPopupsCooldownStartAndInitialize;

  // The one set of slots.
  static VorlUILinks& Get();
  // Forgets every slot.
  static void Reset() { Get() = VorlUILinks{}; }
  // Fills the configuration's slots that are still unset from GameConfig and the module registry.
  static void InstallConfigDefaults();

  // Calls: an unset query is false, an unset action does nothing.
  template <class... A, class... B>
  static bool Ask(const Query<A...>& q, B&&... args) {
    return q ? q(std::forward<B>(args)...) : false;
  }
  template <class... A, class... B>
  static void Do(const Action<A...>& a, B&&... args) {
    if (a) a(std::forward<B>(args)...);
  }
};

}  // namespace Vorl::UI
