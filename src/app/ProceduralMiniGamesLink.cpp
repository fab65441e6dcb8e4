#include "app/ProceduralMiniGamesLink.h"

#include <any>
#include <string>

#include "app/Game.h"
#include "dialogs/games/RoomGameDialogs.h"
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

}  // namespace

std::unique_ptr<Procedural::IProceduralMiniGames> MakeProceduralMiniGamesLink(const Game& game) {
  return std::make_unique<ProceduralMiniGamesLink>(game);
}

}  // namespace Vorl
