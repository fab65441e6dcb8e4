// The whole start-up against the sandbox: from an empty data folder to the lobby with the
// sandbox's player, then a second start from the kept data, each under a frame budget on the
// stepped clock. The lobby's picture is kept in the build folder (startup_lobby.png).
#include <limits>

#include "app/startup/StartupTestSupport.h"
#include "app/shell/GameAudio.h"
#include "progress/inventory/MagicBoxesController.h"
#include "shop/offers/Advertising.h"
#include "app/startup/GameInitializerHooks.h"
#include "auth/accounts/AuthUserController.h"
#include "data/config/Gifts.h"
#include "net/records/SalesConfigRecords.h"
#include "room/extras/VoteService.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerConfigSource.h"
#include "auth/accounts/AccountDialogs.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/VorlUILinks.h"
#include "ui/framework/WebPage.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/lobby/LobbyScreen.h"
#include "ui/lobby/LobbyScreenView.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "progress/leagues/LeaguesService.h"
#include "progress/mentors/MentorsService.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/events/EventContestController.h"
#include "progress/pets/PetsController.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/MiniGamesController.h"
#include "net/records/SaveTheGirlRecords.h"
#include "games/story/SaveTheGirlController.h"
#include "net/records/MessengerConfigRecords.h"
#include "room/extras/MessageStickersController.h"
#include "data/player/Tasks.h"
#include "room/extras/GiftsController.h"
#include "room/extras/ReportService.h"
#include "shop/payments/MobilePayments.h"
#include "social/messages/DialogLockedService.h"

namespace startup_test {
namespace {

// Frames of 1/60 s the client may take from its first frame to the lobby; the sandbox answers in
// a few milliseconds, so this is the client's own stepping plus waits on real sockets.
constexpr int kStartupEndToEndFrameBudget = 900;

class StartupEndToEndTest : public StartupTest {
 protected:
  // Steps until the lobby is shown and the loading cover is gone; the frames it took.
  int RunToLobby() {
    int frames = 0;
    auto lobby = [&] {
      ++frames;
      return CurrentScreen() == "LobbyScreen" && !LoadingVisible();
    };
    EXPECT_TRUE(StepUntil(lobby, kStartupEndToEndFrameBudget)) << "no lobby within " << kStartupEndToEndFrameBudget << " frames";
    return frames;
  }
  Vorl::UI::LobbyScreenView* Lobby() const {
    auto* screen = uiManager->currentScreen();
    return screen ? dynamic_cast<Vorl::UI::LobbyScreenView*>(screen->view()) : nullptr;
  }
  std::string Shown(const engine::Text* text) const { return text ? text->text() : std::string(); }

  // What the composition root wired, as the running client shows it.
  void ExpectWired(const vorltest::LogCapture& log) {
    Vorl::Game& game = initializer->game();
    // The facade: set up with the record, its start-up checks run once connected.
    ASSERT_NE(game.vorlUI, nullptr);
    EXPECT_TRUE(game.vorlUI->IsConnected());
    EXPECT_EQ(game.vorlUI->player(), game.playerStats);
    // The facade's account calls reach the record's account services.
    EXPECT_EQ(Vorl::UI::VorlUI::AccountUser(), game.authUserController.get());
    EXPECT_EQ(Vorl::UI::VorlUI::Authorization(), game.authorizationController.get());
    EXPECT_EQ(Vorl::UI::Dialogs::AccountLinks::authUser, game.authUserController.get());
    EXPECT_TRUE(Vorl::Auth::AccountDialogs::isInstalled()) << "the account services' dialogs open through the facade";
    // The player state reads the catalogues the options load built.
    auto& source = Vorl::PlayerConfigSource::Current();
    ASSERT_TRUE(config->gifts && !config->gifts->listById.empty());
    const uint32_t giftId = config->gifts->listById.begin()->first;
    EXPECT_EQ(source.FindGift(giftId), config->gifts->Find(giftId));
    EXPECT_EQ(source.minVorlesForLeagues(), config->minVorlesForLeagues);
    // Rewards that feed a feature's own counter reach that feature's controller.
    game.petsController->isEnabled = true;
    ASSERT_TRUE(game.eventContestController->isEnabled()) << "the world's event is on in its options";
    // Helix tries reach the event's helix part, which the world's country-group event lacks.
    game.eventContestController->config()->helix = std::make_shared<Vorl::Config::HelixConfig>();
    ASSERT_TRUE(game.saveTheGirlController->isEnabled()) << "the world's story is on in its options";
    // The world's story is in neither mode; energy products reach the energy record once there is one.
    auto storyEnergy = std::make_shared<Vorl::Config::EnergyConfig>();
    storyEnergy->isEnabled = true;
    storyEnergy->currentEnergy = 20;
    game.saveTheGirlController->config()->energy = storyEnergy;
    const int32_t energy = storyEnergy->currentEnergy;
    ASSERT_TRUE(game.miniGamesController->enabled()) << "the world's mini games are on in its options";
    const auto carromBets = game.miniGamesController->GetBetsModel("carrom");
    ASSERT_TRUE(carromBets);
    const int64_t tokens = carromBets->tokenAmount().value();
    const uint64_t currency = game.eventContestController->currentCurrency();
    playerStats->AddProduct(Vorl::ProductType::Food, 3);
    playerStats->AddProduct(Vorl::ProductType::EventCurrency, 4);
    playerStats->AddProduct(Vorl::ProductType::HelixTry, 5);
    playerStats->AddProduct(Vorl::ProductType::EnergyStg, 6);
    playerStats->AddProduct(Vorl::ProductType::CarromToken, 7);
    source.AddMessageStickers({11, 12});
    source.SetDailyTasksCount(2);
    source.OpenGiftCollectionShop("task_button");
    EXPECT_EQ(game.petsController->currentFood(), 3u);
    EXPECT_EQ(game.eventContestController->currentCurrency(), currency + 4);
    EXPECT_EQ(game.eventContestController->helixService().tries(), 5u);
    EXPECT_EQ(storyEnergy->currentEnergy, energy + 6) << "the story's energy record took the product";
    EXPECT_EQ(carromBets->tokenAmount().value(), tokens + 7) << "the carrom balance is the bets model's";
    // A take-back of an amount past the signed range empties a counter and never adds to it.
    for (auto type : {Vorl::ProductType::Food, Vorl::ProductType::EventCurrency, Vorl::ProductType::HelixTry,
                      Vorl::ProductType::EnergyStg, Vorl::ProductType::CarromToken})
      source.TakeBackCounter(type, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(game.petsController->currentFood(), 0u);
    EXPECT_EQ(game.eventContestController->currentCurrency(), 0u);
    EXPECT_EQ(game.eventContestController->helixService().tries(), 0u);
    EXPECT_EQ(storyEnergy->currentEnergy, 0);
    EXPECT_EQ(carromBets->tokenAmount().value(), 0);
    for (int32_t id : {11, 12}) {
      const auto* sticker = game.messageStickersController->GetStickerByStickerId(id);
      EXPECT_TRUE(sticker && sticker->isAvailable) << "sticker " << id << " is unlocked";
    }
    EXPECT_EQ(game.dailyTaskController->dailyTasksCount(), 2);
    EXPECT_EQ(game.dailyTaskController->shopTargets, std::vector<std::string>{"task_button"});
    // The remote settings applied the options' record and kept it for the next start.
    EXPECT_TRUE(engine::Preferences::HasKey(Vorl::Config::RemoteSettings::LocalCacheKey));
    // Push messaging initialised after the loads; the sound player and the room are in the scene.
    EXPECT_TRUE(log.Contains("[PushNotifications] Initialize"));
    // The notification catalogue scheduled the new player's reminder when push initialised.
    EXPECT_TRUE(log.Contains("Newbie notification after"));
    EXPECT_NE(game.ostrelDeeplinks, nullptr);
    // Features built later hold what the root handed them; the advert step ran once.
    EXPECT_EQ(game.leaguesService->leaguesController(), game.leaguesController.get());
    EXPECT_EQ(game.dialogLockedService->roomState(), game.roomState);
    EXPECT_EQ(game.giftsController->inGameNotificationController(), game.inGameNotificationController.get());
    EXPECT_EQ(game.magicBoxesController->game(), &game);
    EXPECT_EQ(game.advertising->initializeCount, 1u);
    EXPECT_EQ(game.reportService->backendConnection(), backend);
    // The purchase facade reaches the votes and the sales' coin-pack reload.
    EXPECT_EQ(game.voteService->mobilePayments(), game.mobilePayments.get());
    EXPECT_EQ(game.gameConfig->coinPacks(), static_cast<Vorl::Config::ICoinPacksRefresh*>(game.mobilePayments.get()));
    EXPECT_EQ(game.relationPointsAnimation, nullptr) << "never filled";
    EXPECT_EQ(game.dailyTaskController->eventContestController(), game.eventContestController.get());
    EXPECT_EQ(game.speakersRoomController->voiceRoom(), game.voiceChannelRoom.get()) << "voice rooms join the stand-in channel";
    ASSERT_NE(game.voiceChannelRoom, nullptr);
    EXPECT_EQ(game.speakersRoomController->voiceGameController(), game.voiceGameController.get());
    EXPECT_EQ(game.mentorsService->mentorsController, game.mentorsController.get());
    EXPECT_EQ(Vorl::UI::LobbyControllers::Get().sales, game.salesController.get());
    // The facade shows web addresses in its one page, hidden until used.
    ASSERT_NE(game.vorlUI->webPage(), nullptr);
    EXPECT_FALSE(game.vorlUI->webPage()->sceneObject()->isActive());
    EXPECT_EQ(Vorl::UI::LobbyControllers::Get().eventContest, game.eventContestController.get());
    EXPECT_NE(game.nativeSharing, nullptr);
    EXPECT_NE(engine::Scene::FindFirstOfType<Vorl::Audio::GameAudio>(true), nullptr);
    EXPECT_NE(game.roomState, nullptr);
    EXPECT_EQ(Vorl::EffectsList::contentHost(), Vorl::Composition::OriginOf(server.baseUrl()));
  }
};

TEST_F(StartupEndToEndTest, AFirstStartAndAReturnReachTheLobbyWithTheSandboxPlayer) {
  const std::string name = world.player.profile.value("firstName", std::string());
  ASSERT_FALSE(name.empty());

  // First start: nothing stored, the pre-login answer signs the device account in.
  vorltest::LogCapture log;
  StartApp();
  RunToLobby();
  ASSERT_EQ(CurrentScreen(), "LobbyScreen");
  EXPECT_TRUE(log.Contains("Game initialized!"));
  EXPECT_TRUE(playerStats->isNewPlayer);
  // A new player starts from the shipped templates; the real records follow the connection.
  EXPECT_TRUE(log.Contains("----- Loaded fake profile"));
  EXPECT_TRUE(log.Contains("----- Loaded fake options"));
  // A new player starts before the real user record; the lobby follows it when it arrives.
  auto realName = [&] { return Lobby() && Shown(Lobby()->nameText()) == name; };
  ASSERT_TRUE(StepUntil(realName, 600)) << "shown \"" << Shown(Lobby() ? Lobby()->nameText() : nullptr) << "\", player \"" << playerStats->profile().firstName << "\", user requests " << server.RequestCount("api/me/get");
  // The lobby's top panel writes the balance in its own format (with or without groups).
  std::string coins = Shown(Lobby()->coinsText());
  std::erase(coins, ' ');
  EXPECT_EQ(coins, "1000");
  auto loaded = [&] { return !initializer->optionsLoadedSync()->keepWaiting(); };
  ASSERT_TRUE(StepUntil(loaded, 1200)) << "the real options follow after start-up";
  EXPECT_EQ(server.RequestCount("api/SmartOptions/get"), 1);
  EXPECT_TRUE(StepUntil([&] { return initializer->game().advertising->isInitialized; }, 600))
      << "the new player's adverts follow the real options and their ad points";
  backend->requestsCache().WaitForWrites();
  engine::Ui::SaveScreenshot("startup_lobby.png");
  auto released = [&] {
    const auto p = statistics->Phases();
    return std::find(p.begin(), p.end(), "processDelayedEvents") != p.end();
  };
  EXPECT_TRUE(StepUntil(released, 1200)) << "the queued events are released after the second group";
  const auto phases = statistics->Phases();
  for (const std::string phase : {"init", "primaryInitialization", "socnetLogin", "backendConnect", "bundleDownloaded",
                            "successfullyLoaded", "connectComplete", "processDelayedEvents"})
    EXPECT_NE(std::find(phases.begin(), phases.end(), phase), phases.end()) << phase;
  EXPECT_EQ(std::find(phases.begin(), phases.end(), "getUser"), phases.end()) << "never reported";
  ExpectWired(log);
  StopApp();
  engine::Preferences::Save();

  // Second start: the stored provider and the kept response cache; a returning player.
  server.ClearRequests();
  log.Clear();
  StartApp();
  RunToLobby();
  ASSERT_EQ(CurrentScreen(), "LobbyScreen");
  EXPECT_FALSE(playerStats->isNewPlayer);
  EXPECT_EQ(initializer->game().playerStats, playerStats);
  EXPECT_EQ(playerStats->profile().firstName, name);
  EXPECT_TRUE(log.Contains("Game initialized!"));
  EXPECT_EQ(Shown(Lobby()->nameText()), name);
  EXPECT_EQ(server.RequestCount("pre_login/get"), 1);
  ASSERT_EQ(server.RequestCount("api/SmartOptions/get"), 1);
  const std::string tags = server.LastRequest("api/SmartOptions/get")->Header("smartetag");
  EXPECT_EQ(std::count(tags.begin(), tags.end(), '|'), 3) << "options from the cache's tags: " << tags;
  // The content groups were kept: nothing is downloaded again.
  EXPECT_EQ(server.RequestCount("content/groups/hdpi/atlas.png"), 0);
}

}  // namespace
}  // namespace startup_test
