/*
 * Gives the procedural screens access to carrom, sales and other features through two adapters
 * made by the factories at the end. Both adapters keep a reference to the game and look its
 * controllers up at each call, so a missing controller turns a call into a no-op or an empty
 * answer. The carrom bets take a longer path: the configuration's bets model is mirrored into rows
 * by a stakes object, which is reused while the configuration keeps returning the same model.
 * Screens and dialogs open through the UI singletons, whose existence is checked before use.
 */
#include "app/ProceduralMiniGamesLink.h"

#include <any>
#include <string>

#include "analytics/Statistic.h"
#include "app/Game.h"
#include "data/config/MiniGameRecords.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/CarromTasksDialog.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/BoostPromoDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "games/minigames/CarromPeriodicalRewardsDialog.h"
#include "games/minigames/MiniGameTutorialService.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "net/records/Profile.h"
#include "progress/events/EventContestController.h"
#include "progress/leagues/LeaguesScreen.h"
#include "progress/mentors/FreeMentorsController.h"
#include "shop/offers/SalesController.h"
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

// The same key selects carrom in the modules configuration, in the task service lookup and in the
// tutorial steps.
constexpr const char* kProceduralLinkCarrom = "carrom";

// Null while the openers singleton does not exist; each caller checks for that and then opens
// nothing.
UI::Openers* ProceduralLinkOpeners() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The carrom bets model seen as the procedural pager's stakes: its list is copied into rows at
// every change, each row pointing back here so a selected card makes its bet current.
class ProceduralCarromStakes : public Procedural::IProceduralCarromBets,
                               public std::enable_shared_from_this<ProceduralCarromStakes> {
 public:
  // Subscribes to nothing yet: weak_from_this() stays empty until a shared pointer owns the
  // object, so Follow() has to be called after construction.
  explicit ProceduralCarromStakes(std::shared_ptr<MiniGames::BetsModel> model) : _model(std::move(model)) {}
  // The model is shared and may outlive this object, so its subscriptions are ended here.
  ~ProceduralCarromStakes() override {
    for (auto& subscription : _subscriptions) subscription->Dispose();
  }

  // Call it once, after std::make_shared. Run from the constructor, it would capture an empty weak
  // pointer and the callbacks would never copy anything; a second call would subscribe a second
  // time and copy twice per change.
  void Follow() {
    using Bet = std::shared_ptr<MiniGames::BetModel>;
    // Weak on purpose: a shared pointer inside the callbacks would let the subscriptions keep
    // their own owner alive, and the destructor that disposes them might never run.
    std::weak_ptr<ProceduralCarromStakes> weak = weak_from_this();
    auto copy = [weak] {
      if (auto self = weak.lock()) self->Copy();
    };
    // The four subscriptions ignore what changed and where, because Copy() rebuilds the full list
    // whichever event arrives.
    _subscriptions.push_back(_model->bets.SubscribeToAdded([copy](const Bet&, const int&) { copy(); }));
    _subscriptions.push_back(_model->bets.SubscribeToRemoved([copy](const Bet&, const int&, const Bet&) { copy(); }));
    _subscriptions.push_back(_model->bets.SubscribeToElementChanged([copy](const Bet&, const int&) { copy(); }));
    _subscriptions.push_back(_model->bets.SubscribeToReset([copy](const std::vector<Bet>&) { copy(); }));
    // Fills the rows from the bets the model already holds, without waiting for a first change.
    Copy();
  }
  // Used by CarromBets() to tell whether this object still mirrors the model the configuration
  // returns; the pointer is compared there, not kept.
  const MiniGames::BetsModel* model() const { return _model.get(); }

  bool IsValidData() const override { return _model->IsValidData(); }
  // Hands out the copied rows rather than the model's list, so observers see a change only after
  // Copy() has put it there.
  RX::ReadOnlyReactiveCollection<Procedural::ProceduralCarromBet>& bets() override { return _rows; }
  const RX::ReadOnlyReactiveProperty<int64_t>& tokenAmount() const override { return _model->tokenAmount(); }
  void SetCurrentBetByTokensAmount() override { _model->SetCurrentBetByTokensAmount(); }
  // Gives -1 when the model has no current bet, so a caller must test the result before using it
  // as an index.
  int CurrentBetIndex() const override {
    std::shared_ptr<MiniGames::BetModel> current = _model->GetCurrentBet(false);
    return current ? _model->bets.IndexOf(current) : -1;
  }
  void SetBetAsCurrent(uint32_t betId) override { _model->SetBetAsCurrent(betId); }

 private:
  // Rebuilds the rows from scratch, leaving out null entries. Each row carries a weak pointer back
  // to this object: the object owns the rows, so a shared one would form a cycle that is never
  // freed.
  void Copy() {
    std::vector<Procedural::ProceduralCarromBet> rows;
    for (const std::shared_ptr<MiniGames::BetModel>& bet : _model->bets) {
      if (!bet) continue;
      rows.push_back({bet->betId, bet->betUrlBig, bet->bgColor, bet->bgShineColor, bet->prizeValue, bet->chargeValue,
                      bet->usersOnline, weak_from_this()});
    }
    // The reset is skipped when the rows come out equal. A model change in a field that is not
    // copied, for example, leaves both lists the same, and observers of the rows are not made to
    // rebuild.
    if (rows != _rows.Data()) _rows.ResetData(rows);
  }

  std::shared_ptr<MiniGames::BetsModel> _model;
  RX::ReactiveCollection<Procedural::ProceduralCarromBet> _rows;
  std::vector<RX::SubscriptionPtr> _subscriptions;
};

class ProceduralMiniGamesLink : public Procedural::IProceduralMiniGames {
 public:
  explicit ProceduralMiniGamesLink(const Game& game) : _game(game) {}

  // Null when the mini-games configuration is absent, does not contain carrom or has no bets model
  // for it. Otherwise repeated calls return the same object while the model stays the same; a new
  // model gets a new object, and the former one lives on only while somebody else holds it.
  std::shared_ptr<Procedural::IProceduralCarromBets> CarromBets() override {
    auto games = Config::ModulesConfig::instance().GetModuleConfig<Config::MiniGamesConfig>();
    if (!games || !games->ContainsGame(kProceduralLinkCarrom)) return nullptr;
    std::shared_ptr<MiniGames::BetsModel> model = games->GetBetsModelByType<MiniGames::BetsModel>(kProceduralLinkCarrom);
    if (!model) return nullptr;
    // Comparing addresses is enough: the kept stakes share ownership of their model, so a
    // different model cannot appear at the same address meanwhile.
    if (_stakes && _stakes->model() == model.get()) return _stakes;
    _stakes = std::make_shared<ProceduralCarromStakes>(model);
    _stakes->Follow();
    return _stakes;
  }
  // A missing controller and a missing carrom task service both count as no active tasks.
  bool CarromDailyTasksActive() const override {
    MiniGamesController* controller = _game.miniGamesController.get();
    MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType(kProceduralLinkCarrom) : nullptr;
    return tasks && tasks->isActive();
  }

  bool CheckTutorialStepAvailable(const std::string& gameType, int step) const override {
    MiniGamesController* controller = _game.miniGamesController.get();
    return controller && controller->CheckTutorialStepAvailable(gameType, step);
  }
  // False also when there is no controller, so the caller cannot tell that case from a step the
  // controller refused.
  bool TryCompleteTutorialStep(const std::string& gameType, int step) override {
    MiniGamesController* controller = _game.miniGamesController.get();
    return controller && controller->TrySetTutorialStepComplete(gameType, step);
  }
  std::optional<bool> CarromMainScene() const override { return UI::FacadeConfig::RedesignCarromMainScene(); }
  // The argument is ignored; the tutorial screen opens without parameters.
  void ShowCarromTutorial(const std::string&) override {
    if (UI::Openers* ui = ProceduralLinkOpeners()) ui->ShowScreenNamed("CarromBaseTutorialScreen", {});
  }
  // Ends in one of three ways: matchmaking with the current bet, the tasks dialog, or the dialog
  // about missing tokens. Without a bets model or a current bet nothing happens.
  void PlayCarrom(const std::string& plc) override {
    std::shared_ptr<MiniGames::BetsModel> bets = UI::VorlUI::CarromBets();
    std::shared_ptr<MiniGames::BetModel> bet = bets ? bets->GetCurrentBet(false) : nullptr;
    if (!bet) return;
    // Having exactly the charge is enough: with a charge of 100, a balance of 100 goes to
    // matchmaking and 99 goes on to the dialogs below.
    if (bets->tokenAmount().value() >= bet->chargeValue) {
      if (UI::Openers* ui = ProceduralLinkOpeners())
        ui->ShowScreenNamed("CarromMatchmakingScreen", MiniGames::CarromMatchmakingBetShowParameters{plc, bet});
      // Stands outside the inner check, so a player with enough tokens never reaches the shortage
      // dialogs, even when the openers are missing.
      return;
    }
    // Short of tokens: the game's tasks, which pay them, or else the pack that covers the lack.
    if (!UI::UIManager::hasInstance()) return;
    UI::UIManager* manager = UI::UIManager::instance();
    MiniGamesController* controller = _game.miniGamesController.get();
    MiniGameDailyTaskService* tasks = controller ? controller->GetTaskServiceByType(kProceduralLinkCarrom) : nullptr;
    // The first dialog parameter is true on this path and false in ShowCarromDailyTasks(), so the
    // two ways in are not interchangeable.
    if (tasks && tasks->isActive())
      manager->ShowDialogOnce<FeatureDialogs::CarromTasksDialog>(FeatureDialogs::CarromTasksDialog::ShowParameters{true, plc});
    else
      manager->ShowDialogOnce<MiniGames::CarromNotEnoughTokensDialog>();
  }
  // Without a bets model there are no stakes to choose from, so the matchmaking screen opens
  // directly in place of the bets lobby.
  void GoToCarromLobby(const std::string& plc) override {
    UI::Openers* ui = ProceduralLinkOpeners();
    if (!ui) return;
    if (!UI::VorlUI::CarromBets()) {
      ui->ShowScreenNamed("CarromMatchmakingScreen", MiniGames::CarromMatchmakingShowParameters{false, plc});
      return;
    }
    // The place comes first and the flag second here, the reverse of the matchmaking parameters
    // above.
    ui->ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyShowParameters{plc, false});
  }

 private:
  // Held by reference, so the game has to outlive the link.
  const Game& _game;
  // The stakes handed out last, kept so that screens asking again observe the same rows.
  std::shared_ptr<ProceduralCarromStakes> _stakes;
};

// One object serves both interfaces, so the pointer from Sales() is not owned by the caller and is
// valid only as long as this link.
class ProceduralDestinationsLink : public Procedural::IProceduralDestinations, public Procedural::IProceduralSales {
 public:
  explicit ProceduralDestinationsLink(const Game& game) : _game(game) {}

  Procedural::IProceduralSales* Sales() override { return this; }
  // A snapshot taken at the call: a sale that starts or ends later shows only when asked again.
  // Without a sales controller the result is a default RunningSale, as in the two methods below.
  RunningSale CombinedSale() const override {
    const SalesController* sales = _game.salesController.get();
    return sales ? RunningSale{sales->isCombinedSaleActive(), sales->combinedSaleFinishTime()} : RunningSale{};
  }
  RunningSale LeagueX2Sale() const override {
    const SalesController* sales = _game.salesController.get();
    return sales ? RunningSale{sales->x2League.isActive, sales->x2League.finishTime} : RunningSale{};
  }
  RunningSale ClanLeagueX2Sale() const override {
    const SalesController* sales = _game.salesController.get();
    return sales ? RunningSale{sales->x2ClanLeague.isActive, sales->x2ClanLeague.finishTime} : RunningSale{};
  }
  // True only when the UI facade exists and its own check answers true.
  bool ShowCombinedSaleDialog(const std::string& from) override {
    return UI::VorlUI::hasInstance() && UI::VorlUI::instance()->CheckCombinedSalesXNDialog(true, from);
  }
  void ShowLeagueX2SaleDialog(const std::string& from) override {
    if (UI::Openers* ui = ProceduralLinkOpeners()) ui->ShowDialogImmediately<FeatureDialogs::SalesX2Dialog>(from, true, false);
  }
  void ShowClanLeagueX2SaleDialog(const std::string& from) override {
    if (UI::Openers* ui = ProceduralLinkOpeners()) ui->ShowDialogImmediately<FeatureDialogs::X2ClanDialog>(from, true, false);
  }

  void ShowEventContestDialog(const std::string& plc) override {
    if (EventContestController* events = _game.eventContestController.get()) events->ShowEventContestDialog(plc);
  }
  // The statistic is sent after all the checks, so a tap that opens nothing is not recorded as an
  // opened screen.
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
    // The player is tested first because the user id is read from it for the screen's parameters;
    // with no current player the wedding screen opens instead.
    if (player && ui->OwnProfileHasLoveHouse()) {
      Statistic::Send("love_house_screen_open", "me", plc);
      ui->ShowScreenNamed("LoveHouseScreen", LoveHouseScreenShowParameters{true, player->profile().userId});
      return;
    }
    // This branch sends no statistic itself; the place travels in the screen's parameters.
    ui->ShowScreenNamed("WeddingScreen", WeddingScreenShowParameters{nullptr, plc});
  }
  void OpenGuestsScreen(const std::string& plc) override {
    UI::Openers* ui = ProceduralLinkOpeners();
    if (!ui) return;
    // Sent before access is decided, so it counts the tap whichever of the three outcomes below
    // follows.
    Statistic::Send("guests_screen_click", "", plc);
    PlayerStats* player = PlayerStats::Current();
    // A super VIP goes straight in. For others the subscription check takes over when that module
    // is enabled, and the sale dialog is left for when it is not.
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
    // The braces around the inner check matter: without them the else below would belong to the UI
    // manager test, and the not-initialized dialog would appear for the wrong reason.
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
    // The controller takes steps as plain integers, hence the cast.
    constexpr int32_t kTaskButtonStep = static_cast<int32_t>(MiniGames::CarromTutorialStep::carromDailyTaskButton);
    // The tutorial step is completed only if it is available and at least one daily task is done.
    // With a count of 0 the dialog still opens and the step stays open for a later visit.
    if (controller && tasks && tasks->dailyTasksCompleteCount() > 0 &&
        controller->CheckTutorialStepAvailable(kProceduralLinkCarrom, kTaskButtonStep))
      controller->SetTutorialStepComplete(kProceduralLinkCarrom, kTaskButtonStep);
    ui->ShowDialogImmediately<FeatureDialogs::CarromTasksDialog>(FeatureDialogs::CarromTasksDialog::ShowParameters{false, plc},
                                                                  false, false);
  }
  // The place is wrapped in the procedural footer type, which goes into the lobby's general
  // parameter.
  void OpenVoiceLobby(const std::string& plc) override {
    if (UI::Openers* ui = ProceduralLinkOpeners()) ui->ShowScreenNamed("VoiceGameLobbyScreen", VoiceGameLobbyParameter(VoiceGameLobbyProceduralFooter{plc}));
  }
  // The place is ignored; the leagues screen opens with the same fixed parameters each time.
  void OpenHallOfFame(const std::string&) override {
    if (UI::Openers* ui = ProceduralLinkOpeners())
      ui->ShowScreenNamed("LeaguesScreen", LeaguesScreenParameter(LeaguesScreenShowParameters{0, 1}));
  }

 private:
  const Game& _game;
};

}  // namespace

// Each call makes a separate link with its own kept stakes, so two links give different row
// collections for the same model.
std::unique_ptr<Procedural::IProceduralMiniGames> MakeProceduralMiniGamesLink(const Game& game) {
  return std::make_unique<ProceduralMiniGamesLink>(game);
}

// The caller owns the result, and the game passed in must stay alive as long as it does.
std::unique_ptr<Procedural::IProceduralDestinations> MakeProceduralDestinationsLink(const Game& game) {
  return std::make_unique<ProceduralDestinationsLink>(game);
}

}  // namespace Vorl
