// The app as main builds it, started against the sandbox until the lobby: nothing the composition
// root should have filled is empty, except what the list below names with the part of the app
// that will fill it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "analytics/MerovintEventLogger.h"
#include "app/Game.h"
#include "app/AppBoot.h"
#include "app/startup/GameInitializer.h"
#include "app/startup/StartupTestSupport.h"
#include "app/startup/WiringReport.h"
#include "engine/loop/Scene.h"
#include "sandbox/Statistics.h"

namespace startup_test {
namespace {

// What stays empty in the running app, each with what fills it.
const std::map<std::string, std::string> kLeftEmpty = {
    {"relationPointsAnimation", "never filled: the relations screens make their own"},
    {"speakersRoomController.voiceRoom()", "voice rooms run without a voice-room object"},
    // The facade's and the dialogs' slots of subsystems still to come; each goes when its
    // controller answers the facade itself.
    {"AccountLinks.resetAutofill", "the platform's credential autofill (none on a desktop yet)"},
    {"AccountLinks.saveCredentials", "the platform's credential autofill (none on a desktop yet)"},
    {"RateUsLinks.imageInfo", "the rate-us popup's settings (popups module)"},
    {"RateUsLinks.isCloseByCross", "the rate-us popup's settings (popups module)"},
    {"RateUsLinks.rateUsImageUrl", "the rate-us popup's settings (popups module)"},
    {"RateUsLinks.storySceneEnabled", "the rate-us popup's settings (popups module)"},
    {"VorlUILinks.achievementMedalsPromoCheck", "masters, mentors and medals"},
    {"VorlUILinks.adsRewardCheck", "offers, sales and adverts"},
    {"VorlUILinks.albumsEnabled", "inventory, sticker albums and magic boxes"},
    {"VorlUILinks.banTimeLeft", "moderation (gifts, shop and room extras)"},
    {"VorlUILinks.carromCurrentBet", "mini-games and carrom client"},
    {"VorlUILinks.carromHasBet", "mini-games and carrom client"},
    {"VorlUILinks.carromIsEntertainer", "mini-games and carrom client"},
    {"VorlUILinks.childPolicyUrl", "the policy pages of the configuration (app shell)"},
    {"VorlUILinks.coinsBonusCanShowByDelay", "offers, sales and adverts"},
    {"VorlUILinks.dailyTaskCheckTasksDialog", "season pass, reward tracks, tasks and win streak"},
    {"VorlUILinks.datingRoutesCompletedQuests", "dating routes"},
    {"VorlUILinks.datingRoutesEnabled", "dating routes"},
    {"VorlUILinks.datingRoutesIsMainScene", "dating routes"},
    {"VorlUILinks.eventContestOfferCheck", "offers, sales and adverts"},
    {"VorlUILinks.eventContestStartedCheck", "event contests and the helix game"},
    {"VorlUILinks.flirtationAvailableCheck", "relations, weddings and followers"},
    {"VorlUILinks.giftShopReset", "gifts, shop and room extras (the gift shop)"},
    {"VorlUILinks.giftShopVisible", "gifts, shop and room extras (the gift shop)"},
    {"VorlUILinks.helixShowReward", "event contests and the helix game"},
    {"VorlUILinks.hideGiftShop", "gifts, shop and room extras (the gift shop)"},
    {"VorlUILinks.isVoiceChatEdition", "voice rooms"},
    {"VorlUILinks.landingPageCheck", "purchases, coin bank and VIP"},
    {"VorlUILinks.leagueAdditionalPrizes", "leagues, clans, ratings and contests"},
    {"VorlUILinks.magicBoxesExists", "inventory, sticker albums and magic boxes"},
    {"VorlUILinks.magicVorlActive", "offers, sales and adverts"},
    {"VorlUILinks.magicalVorlCanShowByDelay", "offers, sales and adverts"},
    {"VorlUILinks.mentorsStatisticEnabled", "masters, mentors and medals"},
    {"VorlUILinks.niceOffersTrigger", "offers, sales and adverts"},
    {"VorlUILinks.openSpeakersTopRoom", "voice rooms"},
    {"VorlUILinks.ownProfile", "player profile and social lists"},
    {"VorlUILinks.ownProfileHasLoveHouse", "player profile and social lists"},
    {"VorlUILinks.paymentsInitialized", "purchases, coin bank and VIP"},
    {"VorlUILinks.paymentsSaleActive", "offers, sales and adverts"},
    {"VorlUILinks.petOffersCheckAndShow", "collection pets"},
    {"VorlUILinks.petsCombinedSaleEnabled", "offers, sales and adverts"},
    {"VorlUILinks.petsPopupCheck", "collection pets"},
    {"VorlUILinks.petsSaleNxActive", "offers, sales and adverts"},
    {"VorlUILinks.petsWelcomeCheck", "collection pets"},
    {"VorlUILinks.popupsCheckStartPopups", "in-game notifications and popups"},
    {"VorlUILinks.privacyUrl", "the policy pages of the configuration (app shell)"},
    {"VorlUILinks.profileParameterUserId", "player profile and social lists"},
    {"VorlUILinks.quitApp", "unset on purpose: the facade then quits through the engine; tests catch the quit"},
    {"VorlUILinks.relationsButtonLocked", "relations, weddings and followers"},
    {"VorlUILinks.relationsOnboardingEnabled", "relations, weddings and followers"},
    {"VorlUILinks.relationsServiceType", "relations, weddings and followers"},
    {"VorlUILinks.retroStoreEnabled", "gifts, shop and room extras"},
    {"VorlUILinks.rewardTrackWithQuests", "season pass, reward tracks, tasks and win streak"},
    {"VorlUILinks.richEffectOffersCheck", "offers, sales and adverts"},
    {"VorlUILinks.saleCanShowByDelay", "offers, sales and adverts"},
    {"VorlUILinks.salePercentCheck", "offers, sales and adverts"},
    {"VorlUILinks.setMagicBoxesInitialized", "inventory, sticker albums and magic boxes"},
    {"VorlUILinks.showGiftShop", "gifts, shop and room extras (the gift shop)"},
    {"VorlUILinks.showLeaguePassDialog", "inventory, sticker albums and magic boxes"},
    {"VorlUILinks.showMagicBoxesDialog", "inventory, sticker albums and magic boxes"},
    {"VorlUILinks.showTextPopup", "widgets, player visuals and lobby (text popup)"},
    {"VorlUILinks.speakersRoomSearch", "voice rooms"},
    {"VorlUILinks.temporaryPetWelcomeCheck", "collection pets"},
    {"VorlUILinks.termsUrl", "the policy pages of the configuration (app shell)"},
    {"VorlUILinks.todVoteInfoNotification", "truth-or-dare and spy room games"},
    {"VorlUILinks.tripleOfferCheck", "offers, sales and adverts"},
    {"VorlUILinks.valueOffersCheckAndShow", "offers, sales and adverts"},
    {"VorlUILinks.valueOffersTryShowActive", "offers, sales and adverts"},
    {"VorlUILinks.voiceGameEnabled", "voice rooms"},
    {"VorlUILinks.vorlPassEndIsNearCheck", "season pass, reward tracks, tasks and win streak"},
    {"VorlUILinks.vorlPassInDatingRoutesActive", "season pass, reward tracks, tasks and win streak"},
    {"VorlUILinks.waitStoreInitialized", "purchases, coin bank and VIP"},
    {"VorlUILinks.weddingAvailableCheck", "relations, weddings and followers"},
    {"VorlUILinks.winStreakPreviousTour", "season pass, reward tracks, tasks and win streak"},
    {"VorlUILinks.winStreakStart", "season pass, reward tracks, tasks and win streak"},
    {"VorlUILinks.x2ClanLeagueActive", "offers, sales and adverts"},
    {"VorlUILinks.x2ContestActive", "offers, sales and adverts"},
    {"VorlUILinks.x2LeagueActive", "offers, sales and adverts"},
    {"offersController", "offers, sales and adverts (a boot component the offers subsystem adds)"},
    {"vorlUI._giftsAndCollectionsShopView", "gifts, shop and room extras (the gift shop view of the scene)"},
};

class ProductWiringTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    setenv("VORL_SERVER_URL", server.baseUrl().c_str(), 1);
    setenv("VORL_SOCKET_URL", socket.url().c_str(), 1);
    setenv("VORL_EVENT_LOG_URL", (server.baseUrl() + sandbox::kEventLogPath).c_str(), 1);
  }
  void TearDown() override {
    engine::Routines::StopAll();
    engine::Scene::Clear();
    unsetenv("VORL_SERVER_URL");
    unsetenv("VORL_SOCKET_URL");
    unsetenv("VORL_EVENT_LOG_URL");
    StartupTest::TearDown();
  }
};

TEST_F(ProductWiringTest, TheRunningAppLeavesNothingEmptyButTheNamedFew) {
  vorltest::LogCapture log;
  const Vorl::AppBoot app = Vorl::AppBoot::Create();
  uiManager = engine::Scene::FindFirstOfType<Vorl::UI::UIManager>(true);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900))
      << "current " << CurrentScreen();
  ASSERT_TRUE(log.Contains("Game initialized!"));
  // The event log posts to the address of the connection settings.
  auto* events = engine::Scene::FindFirstOfType<Vorl::MerovintEventLogger>(true);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->settings().Uri, server.baseUrl() + sandbox::kEventLogPath);

  const std::vector<std::string> empty = Vorl::Composition::EmptyWiring(app.initializer->game());
  std::set<std::string> unexpected(empty.begin(), empty.end());
  for (const auto& [name, why] : kLeftEmpty) {
    EXPECT_TRUE(unexpected.count(name)) << name << " is filled now: take it off the list (" << why << ")";
    unexpected.erase(name);
  }
  std::string names;
  for (const auto& name : unexpected) names += "\n  " + name;
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " left empty:" << names;
}

}  // namespace
}  // namespace startup_test
