/*
 * Applies options snapshots straight through GameConfig::LoadData, without the request that
 * normally brings them, and checks what arrives in the config, the player state and the
 * controllers. Each test takes Snapshot(), a good set of options, changes the JSON where needed,
 * and passes it through Read to LoadData. The list kOrder is the yardstick for a complete load:
 * lastInitializations() must match it in content and order. Damaged input has to cost its own
 * value and no more, with an error line in the log. Preferences, ModulesConfig and remoteLoadPath
 * outlast a single load, so tests set or clear them before they compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/config/CoinPacksTestSupport.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/Collections.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/ProfileUpdateService.h"
#include "data/player/Tasks.h"
#include "data/config/MagicBoxesConfig.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "data/config/ModulesController.h"
#include "notifications/RewardNotificationsManager.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/SalesController.h"
#include "social/messages/VoicePlaybackService.h"

namespace {

using config_test::ConfigTest;
using Json = nlohmann::ordered_json;

// The initialisations of one options load, in their fixed order.
const std::vector<std::string> kOrder = {
    "ServerTime.Initialize", "ModulesConfig.UpdateModules", "SalesSliderController.Initialize",
    "SalesConfig.Initialize", "SalesController.Initialize", "OffersController.Initialize",
    "AlbumsController.Initialize", "NiceOffersController.Initialize", "DailyTaskController.Initialize",
    "VipController.Initialize", "FreeMentorsController.Initialize", "MessageStickersController.Initialize",
    "VorlPassController.Initialize", "FacebookDeeplinks.Initialize", "DoubleRewardedChangeController.Initialize",
    "RewardedVideoAvailabilityController.Initialize", "StatisticEventObserver.Initialize",
    "ValueOffersController.Initialize", "PayWallRestrictionController.Initialize", "DatingRoutesController.Initialize",
    "ModulesController.Initialize", "TripleOfferController.Initialize", "EntertainersController.Initialize",
    "AdsIntervalShowingController.Initialize", "PetsController.Initialize", "PetOffersController.Initialize",
    "SpeakersRoomController.Initialize", "RichEffectOffersController.Initialize", "EventContestController.Initialize",
    "EventContestOffersController.Initialize", "RewardsController.Initialize", "VipSystemController.Initialize",
    "LandingPageController.Initialize", "InventoryPromoController.Initialize", "AchievementMedalsController.Initialize",
    "RatingsController.Initialize", "PopupsController.Initialize", "ChatImageController.Initialize",
    "HallOfFameController.Initialize", "ModerationController.Initialize", "MiniGamesController.Initialize",
    "MiniGamesPeriodicalRewardsController.Initialize", "RelationshipController.Initialize",
    "VoiceGameController.Initialize", "FruitRouletteController.Initialize", "PaymentOffersController.Initialize",
    "LazyNotificationController.Initialize", "SaveTheGirlController.Initialize", "SocketDialogsController.Initialize",
    "ToDController.Initialize", "UserPresenceController.Initialize", "MastersController.Initialize",
    "RelationsService.Initialize", "MentorsService.Initialize", "RelationsController.Initialize",
    "MentorsController.Initialize", "DialogsController.Initialize", "MessageHintService.Initialize",
    "SpyController.Initialize", "SpyStatusChecker.Initialize", "ShakeController.Initialize", "ShakeService.Initialize",
    "MultiQuestService.Initialize", "ProfileSettingsService.Initialize", "TranslatorController.Initialize",
    "EmoticonsController.Initialize", "EmoticonsService.Initialize", "VoteService.Initialize",
    "WinStreakService.Initialize", "RoomMusicController.Initialize", "RoomMusicService.Initialize",
    "UpdateProfileService.Initialize", "RoomChangeWithPhotoService.Initialize", "ProfileGiftsService.Initialize",
    "VoiceFileStorageService.Initialize", "VoiceRecordService.Initialize", "VoicePlaybackService.Initialize",
    "DatingRoutesOnboardingController.Initialize", "DatingRoutesOnboardingService.Initialize",
    "RewardTrackService.Initialize", "RewardNotificationsManager.Init", "AboutController.Initialize",
    "AboutService.Initialize", "FactsController.Initialize", "FactsService.Initialize",
    "ProfileUpdateService.Initialize", "ConfigureEventContestLoadingScreenPrefs",
};

// Compares the order twice: once as ControllerOrder() declares it and once as a load really ran
// it. A controller that is declared but has nothing bound to it shows up through the "Nothing
// initialises" line.
TEST_F(ConfigTest, LoadDataInitialisesEveryControllerInOrderEntryByEntry) {
  // The number is written out so that an entry cannot slip in or out unnoticed. A new controller
  // needs its name at the right place in kOrder, a higher number here, and a higher one in the
  // test without nice offers, which expects one less.
  ASSERT_EQ(kOrder.size(), 87u);
  EXPECT_EQ(Vorl::GameConfig::ControllerOrder(), kOrder);
  vorltest::LogCapture log;
  config->LoadData(Read(Snapshot()));
  const auto& made = config->lastInitializations();
  // This has to be an ASSERT: the loop below indexes both lists with the same i and would read
  // past the end of the shorter one.
  ASSERT_EQ(made.size(), kOrder.size());
  for (size_t i = 0; i < kOrder.size(); ++i) EXPECT_EQ(made[i], kOrder[i]) << "entry " << i + 1;
  EXPECT_FALSE(log.Contains("Nothing initialises")) << "the composition root binds every entry";
  EXPECT_TRUE(game->salesController->initialized);
  // The profile-update service now feeds the player state first.
  Vorl::Network::Events::ProfileUpdated pushed;
  pushed.profile = std::make_shared<Vorl::ShortProfile>();
  // The push carries the player's own userId, since the new name is expected in the player's own
  // profile and not in somebody else's.
  pushed.profile->userId = playerStats->profile().userId;
  pushed.profile->firstName = "Mira";
  game->profileUpdateService->OnProfileUpdated(pushed);
  EXPECT_EQ(playerStats->profile().firstName, "Mira");
  // Both sides are divided by 1000, so 1,700,000 is compared with 1,700,000. The server clock may
  // run on by up to 999 between the load and this line without failing the test.
  EXPECT_EQ(Vorl::Network::ServerTime::time() / 1000, 1'700'000'000u / 1000);
}

// An absent nice_offers_config drops one step from the load, 87 - 1 = 86, and leaves the others in
// place.
TEST_F(ConfigTest, NiceOffersInitialiseOnlyWithTheirConfiguration) {
  Json snapshot = Snapshot();
  snapshot.erase("nice_offers_config");
  config->LoadData(Read(snapshot));
  const auto& made = config->lastInitializations();
  EXPECT_EQ(made.size(), 86u);
  // The size alone would not tell which step was left out, so the name is looked up as well.
  EXPECT_EQ(std::count(made.begin(), made.end(), "NiceOffersController.Initialize"), 0);
  EXPECT_FALSE(game->niceOffersController->initialized);
}

TEST_F(ConfigTest, SecondLoadReinitialisesEverythingWithoutGrowing) {
  // The new player's path: the shipped template first, the real options after start-up.
  int raised = 0;
  config->optionsLoaded += [&] { ++raised; };
  config->LoadData(Read(Snapshot()));
  config->LoadData(Read(Snapshot()));
  EXPECT_EQ(raised, 0) << "LoadData alone raises nothing";
  // lastInitializations() describes the latest load, not the sum of them: two loads give 87
  // entries and not 174.
  EXPECT_EQ(config->lastInitializations().size(), kOrder.size());
  // Initialize runs again on the same controller object with each load, so a controller's
  // Initialize must cope with being called on one that is already set up.
  EXPECT_EQ(game->salesController->initializeCount, 2u);
  EXPECT_EQ(game->rewardNotificationsManager->initializeCount, 2u);
  EXPECT_EQ(game->voicePlaybackService->initializeCount, 2u);
  // The module listeners are registered once, however often the options load.
  int updates = 0;
  // One message is sent after two loads. If each load added its own module.update listener,
  // updates would be 2 and two refreshes would be running.
  game->modulesController->onModulesPrepareUpdate += [&](const std::vector<std::string>&) { ++updates; };
  backend->dispatch().OnSocketsRecieved(R"({"method":"module.update","data":{"types":["pets"],"delay":5}})");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(game->modulesController->runningRefreshes(), 1u);
  // The message asked for a delay of 5, so its refresh is still pending here. It is stopped before
  // the test goes on to the config values.
  game->modulesController->StopRefreshes();
  // Values are replaced, never appended.
  EXPECT_EQ(config->wheelConfig.size(), 12u);
  // The snapshot holds 14 skus. Appending in the second load would give 28 here, 24 wheel sectors
  // and 10 tasks.
  EXPECT_EQ(config->purchasesSkus.size(), 14u);
  EXPECT_EQ(playerStats->tasks().tasks.size(), 5u);
}

TEST_F(ConfigTest, LoadDataCopiesTheSnapshot) {
  // Preferences outlast a load, so the value is set to 0 first. The 4 found at the end can then
  // come from this load and not from an earlier one.
  engine::Preferences::SetInt("eventContestScreenActive", 0);
  // Taken before the load because leftTimeForFreeSpin is a point in time, not a span: the load
  // adds 600 to the clock. If a second passes meanwhile the result is larger than before + 600,
  // which is why the check below uses "at least".
  const uint64_t before = static_cast<uint64_t>(std::time(nullptr));
  config->LoadData(Read(Snapshot()));
  EXPECT_EQ(config->bottleId, 3);
  EXPECT_EQ(config->kickPrice, 15);
  EXPECT_EQ(config->adultAge, 18);
  EXPECT_EQ(config->changeRoomCountdown, 5);
  EXPECT_TRUE(config->isVipPurchaseEnabled);
  EXPECT_TRUE(config->joinFriendEnable);
  // Templates are stored as they come. {id}, {sex} and the other placeholders must still be in the
  // text after the load, to be filled in when an address is needed.
  EXPECT_EQ(config->framesTemplate, "https://content.vorlroom.example/bundles/frame_{id}_{level-id}_{sex}_{language}_{resolution}");
  EXPECT_NE(config->roomAvatarEffectTemplate.find("effects/{format}_{type}_{id}"), std::string::npos)
      << "an empty template keeps the built-in one";
  ASSERT_TRUE(config->newbieGifts);
  // The gift lists are split by sender, then by receiver. Checking both mixed pairs catches
  // swapped indices: 3 and 4 go from female to male, 5 and 6 from male to female.
  EXPECT_EQ(config->newbieGifts->fromFemale.toMale, (std::vector<uint32_t>{3, 4}));
  EXPECT_EQ(config->newbieGifts->fromMale.toFemale, (std::vector<uint32_t>{5, 6}));
  ASSERT_EQ(config->wheelConfig.size(), 12u);
  // Sector ids count from 1 and the list from 0, so sector i + 1 sits at index i: the first has
  // count 10, the last 120. An index that is off by one would show 20 at position 0.
  for (size_t i = 0; i < 12; ++i) {
    ASSERT_TRUE(config->wheelConfig[i]) << i;
    EXPECT_EQ(config->wheelConfig[i]->count, static_cast<int>(i + 1) * 10) << i;
  }
  ASSERT_TRUE(config->effects);
  EXPECT_EQ(config->effects->roomEnterEffects.size(), 40u);
  ASSERT_TRUE(config->gifts);
  EXPECT_EQ(config->gifts->listById.size(), 200u);
  EXPECT_NE(config->gifts->Find(200), nullptr);
  ASSERT_TRUE(config->collections);
  // The outer list is ordered by gender, female at index 0 and male at index 1, and each side
  // holds its own four groups. The size is asserted first because index 1 is read next.
  ASSERT_EQ(config->collections->groups.size(), 2u);
  EXPECT_EQ(config->collections->groups[1].groups.size(), 4u);
  EXPECT_NE(config->collections->FindCollectionByCollectionId(1203, Vorl::Gender::Male), nullptr);
  ASSERT_TRUE(config->products);
  ASSERT_TRUE(config->products->productsIaps);
  EXPECT_TRUE(config->products->productsIaps->coinsPacks);
  ASSERT_TRUE(config->inventory);
  EXPECT_EQ(config->inventory->groups.size(), 3u);
  // The three group pointers are shortcuts to groups of the inventory. They are null when there is
  // no such group, as the row "no inventory" below shows.
  EXPECT_NE(config->inventory->framesGroup, nullptr);
  EXPECT_NE(config->inventory->hatsGroup, nullptr);
  EXPECT_NE(config->inventory->iconsGroup, nullptr);
  ASSERT_TRUE(config->magicBoxesConfig);
  EXPECT_EQ(config->magicBoxesConfig->magicBoxPacks.size(), 10u);
  EXPECT_GE(playerStats->leftTimeForFreeSpin, before + 600);
  EXPECT_TRUE(playerStats->needShowDialogsIcon);
  EXPECT_EQ(playerStats->league().leagueId, 4u);
  // The league id alone is not enough: the config must also find the settings that belong to the
  // league the same snapshot put into playerStats.
  ASSERT_NE(config->currentLeagueConfig(), nullptr);
  EXPECT_EQ(engine::Preferences::GetInt("eventContestScreenActive"), 4);
  EXPECT_EQ(remoteLoadPath, "https://content.vorlroom.example/addressable/");
  EXPECT_TRUE(config->petsEnabled());
  EXPECT_EQ(config->petsConfig()->type, 2);
}

// One row of the damage table. The loop at the end of the test applies damage to a fresh good
// snapshot, loads it, looks for logged among the errors and then calls check on the resulting
// config.
struct DamageCase {
  // Used for more than messages: a row whose name contains "addressable" gets the extra check that
  // remoteLoadPath stayed empty. A new row for that path needs the word in its name.
  const char* name;
  std::function<void(Json&)> damage;
  const char* logged;  // the error line that names the record and key
  std::function<void(const Vorl::GameConfig&)> check;
};

// A damaged entry may cost its own value and must leave an error line, but the load still has to
// run through the full list of initialisations.
TEST_F(ConfigTest, DamagedEntriesAreSkippedAndTheLoadCompletes) {
  const std::vector<DamageCase> cases = {
      {"wheel sector id outside 1..n", [](Json& o) { o["wheelConfig"]["40"] = o["wheelConfig"]["12"]; o["wheelConfig"].erase("12"); },
       "OptionsGetResponse.wheelConfig: sector id 40 outside 1..12",
       [](const Vorl::GameConfig& c) {
         // Sector 12 was moved to key 40, so there are still 12 sectors and the valid ids are
         // still 1 to 12. The list keeps its length and slot 11 stays null, so whoever reads
         // wheelConfig has to test each slot before using it.
         ASSERT_EQ(c.wheelConfig.size(), 12u);
         EXPECT_TRUE(c.wheelConfig[0]);
         EXPECT_FALSE(c.wheelConfig[11]);
       }},
      {"wheel sector id 0", [](Json& o) { o["wheelConfig"]["0"] = o["wheelConfig"]["1"]; o["wheelConfig"].erase("1"); },
       "sector id 0 outside", [](const Vorl::GameConfig& c) { EXPECT_FALSE(c.wheelConfig[0]); }},
      {"newbie gifts shorter than 2 x 2", [](Json& o) { o["newbieGifts"] = {{{1}, {2}}}; },
       "OptionsGetResponse.newbieGifts: expected 2 x 2 lists",
       [](const Vorl::GameConfig& c) { EXPECT_EQ(c.newbieGifts->fromFemale.toFemale, (std::vector<uint32_t>{1, 2})); }},
      {"newbie gifts with one receiver", [](Json& o) { o["newbieGifts"] = {{{1}}, {{2}, {3}}}; }, "expected 2 x 2",
       [](const Vorl::GameConfig& c) { EXPECT_TRUE(c.newbieGifts); }},
      {"pets parameters of the wrong shape", [](Json& o) {
         // A good pets module has a number as its type. With text there, the whole module is
         // switched off instead of running with a default type, and petsEnabled() turns false
         // although the enabled flag was not touched.
         for (auto& m : o["modules"]) if (m["type"] == "pets") m["parameters"] = {{"type", "second"}};
       }, "Module \"pets\" switched off", [](const Vorl::GameConfig& c) { EXPECT_FALSE(c.petsEnabled()); }},
      {"addressable path on another host", [](Json& o) {
         // The template names a host other than the expected one. A refused path is not passed on
         // at all, so remoteLoadPath stays as the loop left it, empty.
         for (auto& m : o["modules"])
           if (m["type"] == "path_templates") m["parameters"]["addressable"]["urlTemplate"] = "https://evil.example/x/";
       }, "Addressable path refused", [](const Vorl::GameConfig&) {}},
      {"addressable path over http", [](Json& o) {
         // The host is the accepted one here and the scheme alone differs, so the host must not be
         // the sole thing compared.
         for (auto& m : o["modules"])
           if (m["type"] == "path_templates")
             m["parameters"]["addressable"]["urlTemplate"] = "http://content.vorlroom.example/x/";
       }, "Addressable path refused", [](const Vorl::GameConfig&) {}},
      {"addressable path with credentials", [](Json& o) {
         // In a URL the text before the @ is user information and the host is what follows.
         // Comparing how the address begins would take this one for the accepted host, so the host
         // has to be parsed out.
         for (auto& m : o["modules"])
           if (m["type"] == "path_templates")
             m["parameters"]["addressable"]["urlTemplate"] = "https://content.vorlroom.example@evil.example/";
       }, "Addressable path refused", [](const Vorl::GameConfig&) {}},
      {"duplicate gift id", [](Json& o) { o["giftsList"][1]["giftId"] = 1; }, "[Gifts] Duplicate gift id 1",
       [](const Vorl::GameConfig& c) {
         // 200 entries with one id used twice leave 199 in the map.
         EXPECT_EQ(c.gifts->listById.size(), 199u);
         EXPECT_EQ(c.gifts->Find(1)->cost, 6u) << "the first entry of an id is kept";
       }},
      {"no inventory", [](Json& o) { o.erase("inventory"); },
       "OptionsGetResponse.inventory: no inventory groups",
       [](const Vorl::GameConfig& c) {
         // The inventory object exists even when the options hold none. Readers can rely on the
         // object here but not on its groups, which are empty, or on pointers such as framesGroup,
         // which are null.
         ASSERT_TRUE(c.inventory);
         EXPECT_TRUE(c.inventory->groups.empty());
         EXPECT_EQ(c.inventory->framesGroup, nullptr);
       }},
      {"one collection list", [](Json& o) { o["giftCollections"].erase(1); },
       "Expected the female and the male collection lists, got 1",
       [](const Vorl::GameConfig& c) {
         // With one list left, the male side becomes an empty entry instead of vanishing, so
         // groups still has two elements and an index by gender stays valid. The female side keeps
         // its four groups.
         ASSERT_EQ(c.collections->groups.size(), 2u);
         EXPECT_EQ(c.collections->groups[0].groups.size(), 4u);
         EXPECT_TRUE(c.collections->groups[1].groups.empty());
       }},
  };
  for (const auto& c : cases) {
    // ModulesConfig is one instance shared by all rows. It is reset so that a module switched off
    // by one row cannot influence the next.
    Vorl::Config::ModulesConfig::instance().Reset();
    config->LoadData(Read(Snapshot()));  // a good load first: damage must not wipe what was good
    // The good load has just written the accepted path here. After clearing, any text found later
    // was put there by the damaged load.
    remoteLoadPath.clear();
    Json snapshot = Snapshot();
    c.damage(snapshot);
    // Created after the good load, so the line looked for comes from the damaged one.
    vorltest::LogCapture log;
    config->LoadData(Read(snapshot));
    EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.name;
    // EXPECT and not ASSERT, so one failing row does not hide the results of the rows after it;
    // c.name tells which one it was.
    EXPECT_EQ(config->lastInitializations().size(), kOrder.size()) << c.name << ": the load went on";
    c.check(*config);
    if (std::string(c.name).find("addressable") != std::string::npos) {
      EXPECT_EQ(remoteLoadPath, "") << c.name;
    }
  }
}

TEST_F(ConfigTest, OneFinishRoutinePerSaleHoweverOftenItLoads) {
  configtest::CountedCoinPacks packs;
  // The config works with the address of packs, which lives on the stack of this test. That is why
  // the pointer is set back to null at the end, before packs goes out of scope.
  configtest::GiveCoinPacks(config, &packs);
  Json snapshot = Snapshot();
  // The end is set relative to the snapshot's own server_time, five seconds later, because the
  // sale is measured against the server's clock and not the machine's.
  snapshot["sales"]["coin_sale"]["finish_time"] = snapshot["server_time"].get<int64_t>() + 5;
  // The same running sale is loaded three times. If each load left a finish routine behind, the
  // coin packs would be refreshed three times at the end instead of once.
  for (int load = 0; load < 3; ++load) config->LoadData(Read(snapshot));
  ASSERT_TRUE(config->sales && config->sales->coinsSale);
  EXPECT_TRUE(config->sales->coinsSale->isActive());
  EXPECT_TRUE(config->sales->coinsXNSale) << "a missing sale becomes an empty one";
  // 480 steps of 1/60 s make 8 s, which passes the finish at 5 s with 3 s to spare.
  Step(480, 1.0f / 60);  // 8 s: the sale is over
  EXPECT_FALSE(config->sales->coinsSale->isActive());
  EXPECT_EQ(packs.refreshes, 1);
  configtest::GiveCoinPacks(config, nullptr);
}

TEST_F(ConfigTest, EventContestPreferenceFollowsTheModuleFlag) {
  Json snapshot = Snapshot();
  // The flag alone is switched off and the parameters stay. The contest's config can therefore
  // still be read, while the preference must say that its screen is not active.
  for (auto& m : snapshot["modules"]) if (m["type"] == "event_contest") m["enabled"] = false;
  // Starting from 9 proves that the load writes the 0 itself. The fallback of -1 in the check
  // below separates a stored 0 from a key that does not exist.
  engine::Preferences::SetInt("eventContestScreenActive", 9);
  config->LoadData(Read(snapshot));
  EXPECT_TRUE(config->eventContestConfig());
  EXPECT_EQ(engine::Preferences::GetInt("eventContestScreenActive", -1), 0);
}

TEST_F(ConfigTest, ResetReturnsToDefaultsAndKeepsCatalogues) {
  config->LoadData(Read(Snapshot()));
  // Keeps the pointer so that the last check can compare identity: after Reset the config must
  // hold the very same effects object, not an equal one built again.
  auto effects = config->effects;
  config->Reset();
  EXPECT_EQ(config->bottleId, 0);
  EXPECT_TRUE(config->giftUrlTemplate.empty());
  EXPECT_TRUE(config->wheelConfig.empty());
  EXPECT_TRUE(config->purchasesSkus.empty());
  // Not all defaults are zero: this field goes back to 3, so clearing the numbers alone would be
  // wrong.
  EXPECT_EQ(config->minVorlesForLeagues, 3u);
  EXPECT_FALSE(config->petsEnabled());
  EXPECT_EQ(config->petsConfig(), nullptr);
  EXPECT_TRUE(config->newbieGifts) << "newbie gifts stay across logout";
  EXPECT_EQ(config->effects, effects);
}

}  // namespace
