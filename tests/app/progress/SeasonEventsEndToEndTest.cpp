// The win-streak tour and the Ocean reward track against the sandbox's season as the app runs
// them: the tour starts and shows its players and stages, a payout the server refuses adds
// nothing, and a track's level prize is collected once it is available and refused before.
#include "app/Game.h"
#include "app/room/TableTestSupport.h"
#include "data/player/PlayerStats.h"
#include "dialogs/progress/EventGalleryDialog.h"
#include "dialogs/progress/RewardTrackEndDialogs.h"
#include "dialogs/progress/StickerRushDialogs.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/timers/EventBannerWithTimer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "progress/inventory/StickerRushLine.h"
#include "progress/pass/RewardTrackViews.h"
#include "progress/pass/StickerRushHeaderView.h"
#include "ui/framework/UiTypes.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/WinStreakService.h"
#include "data/config/GameConfig.h"
#include "dialogs/progress/WinStreakResultDialogs.h"
#include "dialogs/progress/WinStreakTourDialogs.h"
#include "progress/pass/WinStreakViews.h"
#include "sandbox/SeasonRoutes.h"
#include "shop/payments/CoinsPanel.h"
#include "engine/ui/Prefab.h"

namespace startup_test {
namespace {

// Runs the whole app against an in-process sandbox server and checks that client and server agree
// on win-streak tours, reward tracks and the coins they pay. The shared season object is the
// server's side of the story: tests edit its JSON or counters, drive the client through services,
// dialogs or pushes, then compare both sides. Nearly everything is asynchronous, so a test acts,
// steps the app until a condition holds, and only then asserts. Each test gets a fresh fixture, so
// season edits do not leak between tests, but rows looped inside one test do share state and must
// clean up after themselves. The derived fixture further down reuses this setup to follow the coin
// balance through several kinds of collect.
class SeasonEventsEndToEndTest : public TableStartupTest {
 protected:
  // The base setup must run first, because the season is generated from the world's player id and
  // the server's base URL. The routes receive the same shared season the test keeps, so a later
  // edit to it changes what the server answers. All of this happens before StartApp, which the
  // tests reach through ReachLobby.
  void SetUp() override {
    TableStartupTest::SetUp();
    season = sandbox::SeasonWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallSeasonRoutes(server, socket, season);
  }
  // Waits for the lobby to be the current screen and for the loading cover to be gone, since
  // either alone can hold too early for a test to act. It returns void because gtest's fatal
  // assertions require that.
  void ReachLobby() {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
  }
  std::shared_ptr<sandbox::SeasonWorld> season;
};

// Follows one tour from offered to running by calling the service directly, without its dialogs,
// then asks for a prize that no one has won.
TEST_F(SeasonEventsEndToEndTest, TheTourStartsAndARefusedPayoutAddsNothing) {
  ReachLobby();
  Vorl::WinStreakService& streak = *initializer->game().winStreakService;
  // A new player's options arrive after the lobby.
  ASSERT_TRUE(StepUntil([&] { return streak.isActive() && streak.model(); }, 900));
  // An active service does not mean a running tour: here the tour is on offer and still waits for
  // the player to start it.
  EXPECT_EQ(streak.model()->status, Vorl::WinStreakStatus::waitingStart);
  EXPECT_TRUE(streak.isActive());
  streak.StartWinStreak();
  // The five players stand for the loaded tour, so the checks below wait for them instead of
  // reading the model straight after the start call.
  ASSERT_TRUE(StepUntil([&] { return streak.model()->players.size() == 5; }, 600)) << "the tour never loaded";
  EXPECT_EQ(streak.model()->status, Vorl::WinStreakStatus::active);
  // The server's own record is checked as well as the client's model, so a start that changed only
  // the client would fail. A missing key reads as 0 and fails too.
  EXPECT_EQ(season->winStreak.value("status", 0), 2);
  EXPECT_EQ(streak.model()->stageStatusList,
            (std::vector<Vorl::WinStreakStageStatus>{Vorl::WinStreakStageStatus::Active, Vorl::WinStreakStageStatus::Locked,
                                                      Vorl::WinStreakStageStatus::Locked}));
  // Taken before the request, so the last check compares against the player's real balance and not
  // a fixed figure.
  const uint64_t coins = initializer->game().playerStats->money().value();
  std::string error;
  bool paid = false;
  // Both outcomes are recorded and the wait ends on either one. A payout made by mistake therefore
  // fails at the check on paid, with its own message, and not as a timeout. The refusal must carry
  // a non-empty text, or the wait would not notice it.
  streak.GetReward([&] { paid = true; }, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return paid || !error.empty(); }, 600));
  EXPECT_FALSE(paid) << "no tour was won";
  EXPECT_EQ(initializer->game().playerStats->money().value(), coins);
}

// The tour's own dialogs as a player meets them: the invitation shows the players in so far (the
// template's other places empty) and cannot be closed with the back key; its start joins once and
// leads to the running tour, whose counts read the stages passed and the players in.
TEST_F(SeasonEventsEndToEndTest, TheInvitationStartsTheTourAndItsProgressShowsTheStagesPassed) {
  ReachLobby();
  Vorl::WinStreakService& streak = *initializer->game().winStreakService;
  ASSERT_TRUE(StepUntil([&] { return streak.isActive() && streak.model(); }, 900));
  // Looks the dialog up afresh on each call, so no pointer is kept across steps in which it may
  // close. Requiring a view lets callers use view() as soon as the wait on this succeeds.
  auto shown = [&](const std::string& name) -> Vorl::UI::IDialogViewModel* {
    for (auto* dialog : uiManager->visibleDialogs())
      if (dialog && dialog->typeName() == name && dialog->view()) return dialog;
    return nullptr;
  };
  streak.TryShowWinStreakDialog("from_room");
  ASSERT_TRUE(StepUntil([&] { return shown("WinStreakStartDialog") != nullptr; }, 600)) << "no invitation";
  Step(30);
  auto* start = dynamic_cast<Vorl::FeatureDialogs::WinStreakStartDialogView*>(shown("WinStreakStartDialog")->view());
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(shown("WinStreakStartDialog")->canClose());
  // The template has 8 places and the tour 5 players, so 8 - 5 = 3 avatars must be switched off.
  // The loop below adds 1 for each inactive one.
  ASSERT_EQ(start->usersList().size(), 8u);
  size_t empty = 0;
  for (auto* avatar : start->usersList()) empty += !avatar->sceneObject()->isActive();
  EXPECT_EQ(empty, 3u) << "5 players in, 8 places";
  engine::TemplateParts parts(start->sceneObject());
  EXPECT_EQ(parts.Find<engine::Text>("_countText")->text(), "5 from 8");
  auto* button = parts.Find<engine::Button>("_startButton");
  ASSERT_TRUE(button);
  // Two clicks with no step between them imitate a double tap. The request count further down must
  // still be 1, so the second click may not send another start.
  button->Click();
  button->Click();
  ASSERT_TRUE(StepUntil([&] { return shown("WinStreakDialog") != nullptr; }, 600)) << "the started tour showed no progress";
  Step(30);
  EXPECT_EQ(server.RequestCount("api/winstreak/start"), 1);
  // The invitation has to be gone by the time the progress dialog is up, so the two are not left
  // stacked.
  EXPECT_EQ(shown("WinStreakStartDialog"), nullptr);
  auto* progress = dynamic_cast<Vorl::FeatureDialogs::WinStreakDialogView*>(shown("WinStreakDialog")->view());
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->stagesCountText()->text(), "0/3") << "the first stage runs: none passed";
  EXPECT_EQ(progress->playersCountText()->text(), "5/8");
  ASSERT_EQ(progress->gameField()->stageViews().size(), 3u);
}

// The finished tour's dialogs as the module's previous tour opens them: a won tour without a share
// closes once the server pays and stays with its button back when it refuses (the back key leaves it
// up); a lost tour tells the server once it was seen, however it closes.
TEST_F(SeasonEventsEndToEndTest, AFinishedTourClosesOnTheServersAnswerAndALostOneIsDroppedOnce) {
  ReachLobby();
  auto& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.winStreakService->isActive() && game.winStreakService->model(); }, 900));
  // Matches on the type name alone and returns null once the dialog is gone, which is how the
  // waits below detect that it closed.
  auto shown = [&](const std::string& name) -> Vorl::UI::IDialogViewModel* {
    for (auto* dialog : uiManager->visibleDialogs())
      if (dialog && dialog->typeName() == name) return dialog;
    return nullptr;
  };
  // Insists that the button is interactable before clicking, so a disabled button fails here under
  // its own name and not later as a missing request. A failed assertion leaves only this lambda,
  // not the test around it.
  auto press = [&](const std::string& dialog, const char* name) {
    auto* button = engine::TemplateParts(shown(dialog)->view()->sceneObject()).Find<engine::Button>(name);
    ASSERT_TRUE(button && button->interactable()) << name;
    button->Click();
  };
  // Sets up the finished tour on both sides. The client's config always gets one, so its dialog
  // can open; the server gets a matching record only when serverHolds is true. With a null record
  // there the server has nothing to pay, which is how the refused row gets its refusal.
  auto previousTour = [&](Vorl::WinStreakStatus status, bool serverHolds) {
    season->winStreak["previousTour"] =
        serverHolds ? nlohmann::json{{"status", static_cast<int>(status)}, {"playersCount", 5},
                                     {"reward", {{"mainRewards", {{{"id", 1}, {"count", 5000}}}}, {"currentRewards", nlohmann::json::array()}}}}
                    : nlohmann::json();
    auto config = Vorl::GameConfig::ModuleConfig<Vorl::Config::WinStreakConfig>();
    ASSERT_TRUE(config);
    config->previousTour = std::make_shared<Vorl::Config::WinStreakTourInfo>();
    config->previousTour->status = status;
    config->previousTour->reward = std::make_shared<Vorl::Config::WinStreakReward>();
    game.winStreakService->CheckPreviousTourDialog();
  };

  struct WinRow {
    const char* name;
    bool serverHolds;
  };
  for (const WinRow& row : {WinRow{"paid", true}, WinRow{"refused", false}}) {
    SCOPED_TRACE(row.name);
    previousTour(Vorl::WinStreakStatus::reward, row.serverHolds);
    ASSERT_TRUE(StepUntil([&] { return shown("WinStreakWinDialog") != nullptr; }, 300)) << "no win dialog";
    Step(30);
    // The win dialog must turn the back key down, so the hide attempt has to report false. The
    // lose dialog below accepts the same call.
    EXPECT_FALSE(uiManager->TryHideDialog()) << "the back key closed the win dialog";
    // Clears the log so that the counts below belong to this row alone; without it the second row
    // would also count the first row's request.
    server.ClearRequests();
    press("WinStreakWinDialog", "_rewardButton");
    // Waits for the request to be sent and also for nothing to be pending, so the row goes on only
    // after the server has answered.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount("api/winstreak/getReward") == 1 && server.PendingCount() == 0; }, 300));
    if (row.serverHolds) {
      EXPECT_TRUE(StepUntil([&] { return shown("WinStreakWinDialog") == nullptr; }, 600)) << "a paid tour without a share kept its dialog";
    } else {
      // Fetches the view again on every call and gives null when the dialog is gone, because the
      // refusal is handled over several steps and a kept pointer could outlive its dialog.
      auto view = [&] {
        auto* dialog = shown("WinStreakWinDialog");
        return dialog ? dynamic_cast<Vorl::FeatureDialogs::WinStreakWinDialogView*>(dialog->view()) : nullptr;
      };
      // The wait also ends if the dialog disappears, so a wrong close is reported by the next
      // assertion with its own message and not as a button that stayed disabled.
      EXPECT_TRUE(StepUntil([&] { return !view() || view()->rewardButton()->interactable(); }, 600));
      ASSERT_TRUE(view()) << "the refused take closed the dialog";
      EXPECT_TRUE(view()->rewardButton()->interactable()) << "the take cannot be tried again";
      // A refused take leaves the dialog up, so it is removed by hand; the lose rows below should
      // start with a clear screen.
      uiManager->HideAllDialogs();
      Step(30);
    }
    // The extra steps give a repeated request time to show up before the count is checked again.
    Step(30);
    EXPECT_EQ(server.RequestCount("api/winstreak/getReward"), 1);
  }

  struct LoseRow {
    const char* name;
    std::function<void()> close;
  };
  // Both ways out must lead to the same single drop request, so each row carries its own closing
  // action and shares all the checks.
  const std::vector<LoseRow> loses = {
      {"close button", [&] { press("WinStreakLoseDialog", "_closeButton"); }},
      {"back key", [&] { EXPECT_TRUE(uiManager->TryHideDialog()); }},
  };
  for (const LoseRow& row : loses) {
    SCOPED_TRACE(row.name);
    previousTour(Vorl::WinStreakStatus::drop, true);
    ASSERT_TRUE(StepUntil([&] { return shown("WinStreakLoseDialog") != nullptr; }, 300)) << "no lose dialog";
    Step(30);
    server.ClearRequests();
    row.close();
    // Closing and telling the server are separate effects that may land in different steps, so
    // both must hold before the row goes on. The 60 steps after it would expose a late second
    // drop.
    ASSERT_TRUE(StepUntil([&] { return shown("WinStreakLoseDialog") == nullptr && server.RequestCount("api/winstreak/drop") == 1; }, 300));
    Step(60);
    EXPECT_EQ(server.RequestCount("api/winstreak/drop"), 1);
    EXPECT_TRUE(season->winStreak["previousTour"].is_null()) << "the server still holds the lost tour";
  }
}

// The server tells of a finished tour by updating the module: the update alone opens the tour's
// result, the win or the loss as the module's previous tour says.
TEST_F(SeasonEventsEndToEndTest, AModuleUpdateWithAFinishedTourOpensItsResult) {
  ReachLobby();
  auto& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.winStreakService->isActive() && game.winStreakService->model(); }, 900));
  auto shown = [&](const std::string& name) {
    for (auto* dialog : uiManager->visibleDialogs())
      if (dialog && dialog->typeName() == name) return true;
    return false;
  };
  struct Row {
    const char* dialog;
    int status;
  };
  // The statuses are the raw numbers of the server's JSON: 4 must open the win dialog and 3 the
  // lose dialog.
  for (const Row& row : {Row{"WinStreakWinDialog", 4}, Row{"WinStreakLoseDialog", 3}}) {
    SCOPED_TRACE(row.dialog);
    // Clears whatever the lobby or the previous row left open, so the dialog found below is the
    // one this update opened.
    uiManager->HideAllDialogs();
    Step(30);
    // The season is changed before the push because the push names only the module and carries no
    // tour. The client has to learn the result from the server's state, which must be in place by
    // then.
    season->winStreak["previousTour"] = {{"status", row.status}, {"playersCount", 5},
                                         {"reward", {{"mainRewards", nlohmann::json::array({{{"id", 1}, {"count", 5000}}})},
                                                     {"currentRewards", nlohmann::json::array({{{"id", 1}, {"count", 40}}})}}}};
    socket.Push("module.update", nlohmann::json{{"types", nlohmann::json::array({"win_streak"})}, {"delay", 0}}.dump());
    EXPECT_TRUE(StepUntil([&] { return shown(row.dialog); }, 600)) << "the module update opened no result";
  }
}

// The server pays an ended track's prize when the track ends and tells the client by updating
// the module: the update's answer brings the balance with the prize, and the prize's dialog then
// flies the coins, which count the coins shown up to the server's balance, never past it.
TEST_F(SeasonEventsEndToEndTest, AnEndedTracksPaidPrizeCountsUpToTheServersBalanceNeverPastIt) {
  ReachLobby();
  auto& game = initializer->game();
  ASSERT_TRUE(StepUntil([&] { return game.rewardTrackService->isActive(); }, 900));
  // Lets the dialogs that follow the lobby appear and then closes them, so the prize dialog does
  // not have to wait behind them.
  Step(60);
  uiManager->HideAllDialogs();
  Step(30);
  // The expected balance is fixed before the track ends: the server's current figure plus the 200
  // coins of the prize.
  const long long paid = sandbox::Answer::StatusMoney() + 200;
  // Calls the sandbox route's handler directly, so the track ends on the server without any
  // request from the app. The balance check after it proves the prize was credited there before
  // the client is examined.
  const auto ended = server.HandlerFor("sandbox/season/ocean-ended");
  ASSERT_TRUE(ended);
  ended(sandbox::ReceivedRequest{});
  ASSERT_EQ(sandbox::Answer::StatusMoney(), paid);
  auto view = [&]() -> Vorl::FeatureDialogs::RewardTrackRewardsDialogView* {
    for (auto* model : uiManager->visibleDialogs())
      if (Vorl::UI::UiTypes::Of<Vorl::FeatureDialogs::RewardTrackRewardsDialog>().IsExactTypeOf(model))
        return dynamic_cast<Vorl::FeatureDialogs::RewardTrackRewardsDialogView*>(model->view());
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return view() != nullptr; }, 600)) << "the update opened no prize";
  // The balance must arrive with the update, before the button is pressed. The panel is then
  // already at the server's figure, so coins added on top by the flight would show as a value
  // above it.
  ASSERT_TRUE(StepUntil([&] { return game.playerStats->money().value() == static_cast<uint64_t>(paid); }, 600));
  Step(30);
  Vorl::CoinsPanel* panel = Vorl::CoinsPanel::currentVisible();
  ASSERT_TRUE(panel) << "the lobby shows the coins";
  ASSERT_EQ(panel->value(), paid);
  engine::TemplateParts(view()->sceneObject()).Find<engine::Button>("_getRewardButton")->Click();
  long long most = 0;
  // Samples the panel before testing for the close, so the step in which the dialog disappears is
  // measured too.
  ASSERT_TRUE(StepUntil([&] {
    most = std::max<long long>(most, panel->value());
    return view() == nullptr;
  }, 900)) << "closes after the flight";
  // Coins may still land after the dialog has closed, so sampling goes on for 240 steps. The
  // highest value is kept because the final one would hide a brief overshoot: with 1000 before the
  // prize, the peak must be 1200, even if a jump to 1400 were corrected later.
  for (int frame = 0; frame < 240; ++frame) {
    Step(1);
    most = std::max<long long>(most, panel->value());
  }
  EXPECT_EQ(most, paid) << "the count stops at the server's figure";
  EXPECT_EQ(panel->value(), paid);
  EXPECT_EQ(sandbox::Answer::StatusMoney(), paid) << "nothing paid twice";
}

// Asks for the same level twice: first while it is locked, then after it is reached, so the
// refusal and the payment are checked on one piece of state.
TEST_F(SeasonEventsEndToEndTest, ATrackLevelsPrizeIsCollectedOnlyOnceAvailable) {
  ReachLobby();
  Vorl::RewardTrackService& tracks = *initializer->game().rewardTrackService;
  ASSERT_TRUE(StepUntil([&] { return tracks.isActive() && tracks.GetModelByType(Vorl::RewardTrackEventType::Ocean); }, 900));
  EXPECT_TRUE(tracks.IsActiveWithQuests());
  ASSERT_TRUE(tracks.rewardTrackQuestService()->GetDailyTaskContext(Vorl::DailyTaskType::RewardTrackOcean))
      << "the track's task group";
  bool loaded = false;
  // Loads the track's levels before they are read. No failure callback is passed, so a failed load
  // shows as the wait running out.
  tracks.GetRewardTrack(Vorl::RewardTrackEventType::Ocean, [&] { loaded = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return loaded; }, 600));
  auto model = tracks.GetModelByType(Vorl::RewardTrackEventType::Ocean);
  ASSERT_TRUE(model);
  ASSERT_EQ(model->levels.size(), 6u);
  // Not reached yet: the server refuses and nothing changes.
  auto& first = model->levels.front();
  std::string error;
  // Only the failure callback is given, as success is not expected; the wait ends when the
  // refusal's text arrives. The level must still be locked afterwards, so a refused request may
  // not mark it.
  tracks.ReceiveReward(Vorl::RewardTrackEventType::Ocean, first, nullptr, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return !error.empty(); }, 600));
  EXPECT_EQ(first.status, Vorl::Config::RewardTrackRewardStatus::locked);
  // Reached on the server: collected once, with its coins.
  season->trackLevels[0]["status"] = 1;
  // The client's level is raised together with the server's record above. Raising only the
  // client's would bring the same refusal as before, since the server decides by its own copy.
  first.SetStatus(Vorl::Config::RewardTrackRewardStatus::available);
  const uint64_t coins = initializer->game().playerStats->money().value();
  int updates = 0;
  // Added after the status was set by hand, so it counts only the notices the collect itself
  // raises. Exactly one is expected.
  tracks.onHasRewardUpdated.Add([&](const int&) { ++updates; });
  bool done = false;
  tracks.ReceiveReward(Vorl::RewardTrackEventType::Ocean, first, [&] { done = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }, 600));
  EXPECT_EQ(first.status, Vorl::Config::RewardTrackRewardStatus::received);
  EXPECT_EQ(initializer->game().playerStats->money().value(), coins + 30);
  EXPECT_EQ(updates, 1);
  // With the first level taken no other prize waits, so the flag that announces one must be down
  // again.
  EXPECT_FALSE(model->hasReward);
}

// The sticker rush as the player meets it: the track dialog opens on the server's levels with the
// album's set in its header; a reached prize is collected once with its coins, and one the server
// refuses stays collectable with its button usable again.
TEST_F(SeasonEventsEndToEndTest, TheStickerRushDialogCollectsAReachedPrizeOnceAndKeepsARefusedOne) {
  ReachLobby();
  Vorl::RewardTrackService& tracks = *initializer->game().rewardTrackService;
  const auto rush = Vorl::RewardTrackEventType::StickerRush;
  ASSERT_TRUE(StepUntil([&] { return tracks.isActive() && tracks.GetModelByType(rush); }, 900));
  // Finds the dialog by its registered type and returns null until its view exists, so it serves
  // both as a wait condition and as the accessor.
  auto dialogView = [&]() -> Vorl::FeatureDialogs::StickerRushDialogView* {
    for (auto* model : uiManager->visibleDialogs())
      if (Vorl::UI::UiTypes::Of<Vorl::FeatureDialogs::StickerRushDialog>().IsExactTypeOf(model))
        return dynamic_cast<Vorl::FeatureDialogs::StickerRushDialogView*>(model->view());
    return nullptr;
  };
  // Opened from the events gallery, as the room's and the lobby's event buttons do.
  Vorl::UI::VorlUI::instance()->OpenEventGalleryDialog("fromRoom");
  Vorl::FeatureDialogs::EventGalleryDialogView* gallery = nullptr;
  // The condition also stores the gallery's view as it finds it, so the pointer is set once the
  // wait succeeds.
  ASSERT_TRUE(StepUntil([&] {
    for (auto* model : uiManager->visibleDialogs())
      if (Vorl::UI::UiTypes::Of<Vorl::FeatureDialogs::EventGalleryDialog>().IsExactTypeOf(model))
        gallery = dynamic_cast<Vorl::FeatureDialogs::EventGalleryDialogView*>(model->view());
    return gallery != nullptr;
  }, 600));
  Vorl::UI::EventBannerWithTimer* banner = gallery->stickerRushBanner();
  ASSERT_TRUE(banner && banner->sceneObject()->isActive()) << "the rush runs";
  EXPECT_TRUE(banner->_alertIcon->isActive()) << "a prize waits";
  // A double tap on the banner: the server's load counter below must read 1, so the second click
  // may not fetch the rush again.
  banner->sceneObject()->FindComponent<engine::Button>()->Click();
  banner->sceneObject()->FindComponent<engine::Button>()->Click();
  ASSERT_TRUE(StepUntil([&] { return dialogView() != nullptr; }, 600)) << "the rush never opened";
  EXPECT_EQ(season->rushGets, 1) << "one load for a double tap";
  Step(30);
  Vorl::FeatureDialogs::StickerRushDialogView* view = dialogView();
  ASSERT_EQ(view->stickerRushView()->rows().size(), 5u);
  EXPECT_NE(view->headerView()->descriptionText()->renderedText().find("Ocean Friends"), std::string::npos);
  EXPECT_EQ(view->headerView()->stickerLine()->shownCount(), 5);
  EXPECT_EQ(view->headerView()->shownProgress(), "2/4") << "the second level is the target";

  // Level ids start at 1 while the model's list starts at 0, so id 1 here is levels[0] below and
  // id 2 is levels[1].
  Vorl::StickerRushLevelView* first = view->stickerRushView()->TyrGetLevelViewById(1);
  ASSERT_TRUE(first && first->collectShown());
  const uint64_t coins = initializer->game().playerStats->money().value();
  // Tapped as a finger does, twice: the row under the button must leave the tap to it.
  const auto corners = engine::RectTransform::Of(first->collectButton()->sceneObject())->worldCorners();
  // The middle of two opposite corners is the button's centre: corners at (100, 40) and (300, 100)
  // give (200, 70). Tapping at a screen point sends the tap through hit testing, which a direct
  // Click would skip.
  const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  engine::Ui::TapAt(at);
  Step(6);
  engine::Ui::TapAt(at);
  ASSERT_TRUE(StepUntil([&] { return first->receivedShown(); }, 600));
  Step(30);
  EXPECT_EQ(season->rewardsCredited, 1) << "collected once";
  EXPECT_EQ(initializer->game().playerStats->money().value(), coins + 20);
  EXPECT_EQ(tracks.GetModelByType(rush)->levels[0].status, Vorl::Config::RewardTrackRewardStatus::received);

  // Shown as collectable, but the server has not reached it: refused, and still collectable.
  Vorl::RewardTrackLevel second = tracks.GetModelByType(rush)->levels[1];
  // The changed copy goes both into the model and to the row, so the data and the shown button
  // agree that the prize can be taken. The server's record is left alone, and that is what makes
  // it refuse.
  second.SetStatus(Vorl::Config::RewardTrackRewardStatus::available);
  tracks.GetModelByType(rush)->levels[1] = second;
  view->UpdateLevelView(second);
  Vorl::StickerRushLevelView* row = view->stickerRushView()->TyrGetLevelViewById(2);
  ASSERT_TRUE(row && row->collectShown());
  const int refusals = season->refusals;
  // Pressed directly, with no step before the next check: the button must be disabled at once, not
  // only when an answer arrives.
  row->OnReceivePressed();
  EXPECT_FALSE(row->collectButton()->interactable()) << "one collect in flight";
  // Waits for both signs, because the server counts its refusal before the client has handled the
  // answer; the counter alone could end the wait while the button is still disabled.
  ASSERT_TRUE(StepUntil([&] { return season->refusals > refusals && row->collectButton()->interactable(); }, 600));
  EXPECT_FALSE(row->receivedShown());
  EXPECT_EQ(tracks.GetModelByType(rush)->levels[1].status, Vorl::Config::RewardTrackRewardStatus::available);
  EXPECT_EQ(season->rewardsCredited, 1);
}


// What a collected task, task list, track level or won run pays, whether its answer's status
// tells the balance after the credit (as the sandbox's routes do) or from before it: the coins
// show once, never twice, and the other products of a prize still arrive.
class GrantedCoinsEndToEndTest : public SeasonEventsEndToEndTest {
 protected:
  // Collects four kinds of prize one after another and checks the balance after each. The flag
  // chooses whether a collect's answer reports the balance from before or after its credit; the
  // final balance must be the same either way. The rows share one app and one season, so each
  // measures from the balance it finds.
  void CollectEachOnce(bool statusBeforeCredit) {
    ReachLobby();
    auto& game = initializer->game();
    Vorl::RewardTrackService& tracks = *game.rewardTrackService;
    ASSERT_TRUE(StepUntil([&] { return tracks.isActive() && tracks.GetModelByType(Vorl::RewardTrackEventType::Ocean); }, 900));
    bool loaded = false;
    tracks.GetRewardTrack(Vorl::RewardTrackEventType::Ocean, [&] { loaded = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return loaded; }, 600));
    ASSERT_TRUE(StepUntil([&] { return game.winStreakService->model() != nullptr; }, 900));
    // Set only after the loads above, so the chosen mode is in force for all the collects.
    season->statusBeforeCredit = statusBeforeCredit;

    struct Row {
      const char* name;
      uint64_t coins;
      // Prepares the server's state, and the client's where needed, then starts the collect and
      // passes done on as its success callback. If a preparation check fails, done is not called
      // and the wait in the loop fails as well.
      std::function<void(std::function<void()> done)> collect;
    };
    const std::vector<Row> rows = {
        {"a task", 20,
         [&](std::function<void()> done) {
           // Completes a stage of task 3 on the server only; the client then sends its own task
           // data for that task.
           for (auto& task : season->dailyQuests["tasks_data"])
             if (task.value("id", 0) == 3) task["completed_stages"] = 1;
           auto* list = game.dailyTaskController->GetDailyTaskContext(Vorl::DailyTaskType::Regular);
           ASSERT_TRUE(list && list->FindTask(3));
           game.dailyTaskController->CollectTaskReward(list->FindTask(3)->taskData(), done);
         }},
        {"a task list's super prize", 200,
         [&](std::function<void()> done) {
           // Marks the list's tasks of type 1 as already collected on the server, the state in
           // which the super prize is asked for.
           for (auto& task : season->dailyQuests["tasks_data"])
             if (task.value("type", 0) == 1) task["reward_collected"] = true;
           game.dailyTaskController->CollectDailyTaskSuperReward(done, Vorl::DailyTaskType::Regular);
         }},
        {"a track level", 30,
         [&](std::function<void()> done) {
           season->trackLevels[0]["status"] = 1;
           auto& first = tracks.GetModelByType(Vorl::RewardTrackEventType::Ocean)->levels.front();
           first.SetStatus(Vorl::Config::RewardTrackRewardStatus::available);
           tracks.ReceiveReward(Vorl::RewardTrackEventType::Ocean, first, done, nullptr);
         }},
        {"a won run", 40,
         [&](std::function<void()> done) {
           // The module update after a won run carries its result; the server keeps the same.
           const nlohmann::json tour = {{"status", 4}, {"playersCount", 5},
                                        {"reward", {{"mainRewards", {{{"id", 1}, {"count", 5000}}}},
                                                    {"currentRewards", {{{"id", 1}, {"count", 40}}, {{"id", 3}, {"count", 2}}}}}}};
           season->winStreak["previousTour"] = tour;
           auto config = Vorl::GameConfig::ModuleConfig<Vorl::Config::WinStreakConfig>();
           ASSERT_TRUE(config);
           // The client's copy lists the same 40 coins and 2 chances as the server's current
           // rewards. The 5000 in the main rewards is not part of what this row expects: the
           // balance must rise by 40, not by 5040.
           config->previousTour = std::make_shared<Vorl::Config::WinStreakTourInfo>();
           config->previousTour->status = Vorl::WinStreakStatus::reward;
           config->previousTour->reward = std::make_shared<Vorl::Config::WinStreakReward>();
           config->previousTour->reward->currentRewards = {Vorl::ProductBasic{40, Vorl::ProductType::Coins},
                                                            Vorl::ProductBasic{2, Vorl::ProductType::Chance}};
           game.winStreakService->GetReward(done, nullptr);
         }},
    };
    auto& money = game.playerStats->money();
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      const uint64_t before = money.value();
      const uint64_t chances = game.playerStats->profile().GetProductsAmount(Vorl::ProductType::Chance);
      uint64_t highest = before;
      // Records the peak on every change, because a double credit could be corrected before the
      // balance is read. For 20 coins on a balance of 100 the peak may reach 120; 140 would mean
      // they were shown twice.
      const uint64_t watch = money.onChanged.Add([&](const uint64_t& v) { highest = std::max(highest, v); });
      const int credited = season->rewardsCredited;
      bool done = false;
      row.collect([&] { done = true; });
      ASSERT_TRUE(StepUntil([&] { return done; }, 600)) << "never collected";
      EXPECT_EQ(season->rewardsCredited, credited + 1);
      Step(10);
      // Checked at once only when the answer already includes the credit. In the other mode the
      // answer tells an older balance, so the figure is judged after the next answer.
      if (!statusBeforeCredit) { EXPECT_EQ(money.value(), before + row.coins) << "the answer's status holds the credit"; }
      // The next answer's status tells the balance as the server holds it now.
      bool next = false;
      // Any request whose answer carries the status would do; loading the track pays nothing
      // itself, so it can only confirm the balance, not change it.
      tracks.GetRewardTrack(Vorl::RewardTrackEventType::Ocean, [&] { next = true; }, nullptr);
      ASSERT_TRUE(StepUntil([&] { return next; }, 600));
      Step(10);
      EXPECT_EQ(money.value(), before + row.coins);
      EXPECT_LE(highest, before + row.coins) << "the coins never showed twice";
      // The handler refers to a variable of this loop pass, so it must be removed before the pass
      // ends; a later change would otherwise write to a dead variable.
      money.onChanged.RemoveRegistration(watch);
      // Wrapped in a string so that the text is compared and not the pointers. Only this row pays
      // something besides coins, so only here must the chances grow, by 2.
      if (std::string(row.name) == "a won run") {
        EXPECT_EQ(game.playerStats->profile().GetProductsAmount(Vorl::ProductType::Chance), chances + 2) << "the run's other products";
      }
    }
  }
};

// The simpler mode, with one check more: the balance must be right after the collect itself,
// before another answer comes.
TEST_F(GrantedCoinsEndToEndTest, CoinsOfACollectShowOnceWhenItsAnswerTellsTheBalanceAfterTheCredit) { CollectEachOnce(false); }

// The mode where a prize could be lost or doubled: with 100 coins and a prize of 20, the collect's
// answer still says 100 and the next one says 120. The player must end at 120 and at no moment see
// 140.
TEST_F(GrantedCoinsEndToEndTest, CoinsOfACollectShowOnceWhenItsAnswerTellsTheBalanceFromBeforeTheCredit) { CollectEachOnce(true); }

}  // namespace
}  // namespace startup_test
