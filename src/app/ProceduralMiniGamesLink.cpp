#include "app/ProceduralMiniGamesLink.h"

#include <any>
#include <string>

#include "analytics/Statistic.h"
#include "app/Game.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "games/minigames/CarromPeriodicalRewardsDialog.h"
#include "games/minigames/MiniGameTutorialService.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "net/records/Profile.h"
#include "progress/events/EventContestController.h"
#include "progress/leagues/LeaguesScreen.h"
#include "progress/mentors/FreeMentorsController.h"
#include "social/relations/LoveHouseScreen.h"
#include "social/relations/WeddingScreen.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/CarromTokenShopDialog.h"
#include "games/minigames/MiniGameDailyTaskService.h"
#include "games/minigames/MiniGamesController.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl {

namespace {

constexpr const char* kProceduralLinkCarrom = "carrom";

UI::Openers* ProceduralLinkOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

class ProceduralMiniGamesLink : public Procedural::IProceduralMiniGames {
 public:
  explicit ProceduralMiniGamesLink(const Game& game) : _game(game) {}

  bool CheckTutorialStepAvailable(const std::string& gameType, int step) const override {
    MiniGamesController* controller = _game.miniGamesController.get();
    return controller && controller->CheckTutorialStepAvailable(gameType, step);
  }
  std::optional<bool> CarromMainScene() const override { return UI::FacadeConfig::RedesignCarromMainScene(); }
  void ShowCarromTutorial(const std::string&) override {
    if (UI::Openers* ui = ProceduralLinkOpeners()) ui->ShowScreenNamed("CarromBaseTutorialScreen", {});
  }
  void PlayCarrom(const std::string& plc) override {
    std::shared_ptr<MiniGames::BetsModel> bets = UI::VorlUI::CarromBets();
    std::shared_ptr<MiniGames::BetModel> bet = bets ? bets->GetCurrentBet(false) : nullptr;
    if (!bet) return;
    if (bets->tokenAmount().value() >= bet->chargeValue) {
      if (UI::Openers* ui = ProceduralLinkOpeners())
        ui->ShowScreenNamed("CarromMatchmakingScreen", MiniGames::CarromMatchmakingBetShowParameters{plc, bet});
      return;
    }
    // Short of tokens: the game's tasks, which pay them, or else the pack that covers the lack.
    if (!UI::UIManager::hasInstance()) return;
    UI::UIManager* manager = UI::UIManager::instance();
    MiniGamesController* controller = _game.miniGamesController.get();
    MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType(kProceduralLinkCarrom) : nullptr;
    if (tasks && tasks->isActive())
      manager->ShowDialogOnce<FeatureDialogs::CarromTasksDialog>(FeatureDialogs::CarromTasksDialog::ShowParameters{true, plc});
    else
      manager->ShowDialogOnce<MiniGames::CarromNotEnoughTokensDialog>();
  }
  void GoToCarromLobby(const std::string& plc) override {
    UI::Openers* ui = ProceduralLinkOpeners();
    if (!ui) return;
    if (!UI::VorlUI::CarromBets()) {
      ui->ShowScreenNamed("CarromMatchmakingScreen", MiniGames::CarromMatchmakingShowParameters{false, plc});
      return;
    }
    ui->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyShowParameters{plc, false});
  }

 private:
  const Game& _game;
};

class ProceduralDestinationsLink : public Procedural::IProceduralDestinations {
 public:
  explicit ProceduralDestinationsLink(const Game& game) : _game(game) {}

  void ShowEventContestDialog(const std::string& plc) override {
    if (EventContestController* events = _game.eventContestController.get()) events->ShowEventContestDialog(plc);
  }
  void OpenMentorsScreen(const std::string& plc) override {
    FreeMentorsController* mentors = _game.freeMentorsController.get();
    UI::Openers* ui = ProceduralLinkOpeners();
    if (!mentors || !mentors->isMentorButtonAllowed() || !ui) return;
    Statistic::Send("screen_open", "FreeMentorsScreen", plc);
    ui->ShowScreenNamed("FreeMentorsScreen", {});
  }
  void OpenLoveHouseScreen(const std::string& plc) override {
    UI::Openers* ui = ProceduralLinkOpeners();
    PlayerStats* player = PlayerStats::Current();
    if (!ui) return;
    if (player && ui->OwnProfileHasLoveHouse()) {
      Statistic::Send("love_house_screen_open", "me", plc);
      ui->ShowScreenNamed("LoveHouseScreen", LoveHouseScreenShowParameters{true, player->profile().userId});
      return;
    }
    ui->ShowScreenNamed("WeddingScreen", WeddingScreenShowParameters{nullptr, plc});
  }
  void OpenGuestsScreen(const std::string& plc) override {
    UI::Openers* ui = ProceduralLinkOpeners();
    if (!ui) return;
    Statistic::Send("guests_screen_click", "", plc);
    PlayerStats* player = PlayerStats::Current();
    if (player && player->isSuperVip()) {
      ui->ShowScreenNamed("GuestsScreen", {});
    } else if (Config::ModulesConfig::instance().GetModuleEnabled<Config::VipSubscriptionConfig>()) {
      // The access check offers the subscription when the benefit is locked.
      constexpr int32_t kProceduralAccessGuestsShow = 27;
      ui->CheckVipSubscriptionAccess(kProceduralAccessGuestsShow);
    } else {
      ui->ShowDialogImmediately<FeatureDialogs::VipSalePointGuestDialog>({}, false, false);
    }
  }
  void OpenShop(const std::string& plc) override {
    UI::Openers* ui = ProceduralLinkOpeners();
    if (!ui) return;
    if (FeatureDialogs::BankDialog::CanShow()) {
      // Shown at once over the procedural home, not queued behind the screen's other dialogs.
      if (UI::UIManager::hasInstance())
        UI::UIManager::instance()->ShowDialog<FeatureDialogs::BankDialog>(FeatureDialogs::BankShowParameter(plc));
    } else
      ui->ShowDialogImmediately<FeatureDialogs::IapsNotInitializedDialog>({}, false, false);
  }
  void ShowCarromFreeRewards(const std::string& plc) override {
    if (UI::Openers* ui = ProceduralLinkOpeners())
      ui->ShowDialogImmediately<MiniGames::CarromPeriodicalRewardsDialog>(MiniGames::CarromPeriodicalRewardsDialogParameters{plc},
                                                                           false, false);
  }
  void ShowCarromTokenShop() override {
    if (UI::Openers* ui = ProceduralLinkOpeners()) ui->ShowDialogImmediately<MiniGames::CarromTokenShopDialog>({}, false, false);
  }
  void ShowCarromDailyTasks(const std::string& plc) override {
    UI::Openers* ui = ProceduralLinkOpeners();
    if (!ui) return;
    MiniGamesController* controller = _game.miniGamesController.get();
    MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType(kProceduralLinkCarrom) : nullptr;
    constexpr int32_t kTaskButtonStep = static_cast<int32_t>(MiniGames::CarromTutorialStep::carromDailyTaskButton);
    if (controller && tasks && tasks->dailyTasksCompleteCount() > 0 &&
        controller->CheckTutorialStepAvailable(kProceduralLinkCarrom, kTaskButtonStep))
      controller->SetTutorialStepComplete(kProceduralLinkCarrom, kTaskButtonStep);
    ui->ShowDialogImmediately<FeatureDialogs::CarromTasksDialog>(FeatureDialogs::CarromTasksDialog::ShowParameters{false, plc},
                                                                  false, false);
  }
  void OpenVoiceLobby(const std::string& plc) override {
    if (UI::Openers* ui = ProceduralLinkOpeners()) ui->ShowScreenNamed("VoiceGameLobbyScreen", VoiceGameLobbyParameter(plc));
  }
  void OpenHallOfFame(const std::string&) override {
    if (UI::Openers* ui = ProceduralLinkOpeners())
      ui->ShowScreenNamed("LeaguesScreen", LeaguesScreenParameter(LeaguesScreenShowParameters{0, 1}));
  }

 private:
  const Game& _game;
};

}  // namespace

std::unique_ptr<Procedural::IProceduralMiniGames> MakeProceduralMiniGamesLink(const Game& game) {
  return std::make_unique<ProceduralMiniGamesLink>(game);
}

std::unique_ptr<Procedural::IProceduralDestinations> MakeProceduralDestinationsLink(const Game& game) {
  return std::make_unique<ProceduralDestinationsLink>(game);
}

}  // namespace Vorl
