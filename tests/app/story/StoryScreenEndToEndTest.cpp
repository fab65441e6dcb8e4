// The story's screen in the app against the sandbox's story: a scene whose skeleton does not load
// costs no energy, however often play or continue is pressed; a scene whose steps loop with
// nothing to press is refused before anything is spent; a choice on its way holds the others; a
// paid choice the coins do not cover asks the value offer first, and a refused one says how many
// coins are missing.
#include "app/offers/OffersWorldTest.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "games/story/SaveTheGirlSceneController.h"
#include "games/story/SaveTheGirlScreen.h"
#include "games/story/StgMainView.h"
#include "games/story/StgPlayView.h"
#include "games/story/StgWinLoseView.h"
#include "platform/BackKey.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "sandbox/StoryRoutes.h"
#include "shop/payments/StoreTestSupport.h"

namespace startup_test {
namespace {

using Vorl::SaveTheGirlScreenView;
using Shown = SaveTheGirlScreenView::Shown;

constexpr const char* kSceneError = "This scene could not be shown. Try again later.";

class StoryScreenEndToEndTest : public OffersWorldTest {
 protected:
  void TearDown() override {
    OffersWorldTest::TearDown();
    sandbox::Answer::SetStatusMoney(savedCoins);
  }
  // The app in the lobby with the story on (and the value offer on sale with `valueOffer`), then
  // the story's screen once its first load ended.
  void Open(bool valueOffer = false) {
    story.now = static_cast<uint64_t>(world.options.serverTime);
    sandbox::InstallStoryRoutes(server, socket, story);
    SetUpOffersWorld([&](nlohmann::ordered_json& snapshot, const nlohmann::json&) {
      if (valueOffer) sandbox::AddOffersToOptions(snapshot, *offers);
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "dating_sim_triple_offer") module["enabled"] = false;
      sandbox::PutStoryIntoOptions(snapshot, story);
    });
    catalog.push_back({sandbox::kValueOfferSku, 1.99, "value offer", ""});
    paytest::UseStore(catalog);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900)) << "no lobby";
    // What the lobby opens by itself goes before the story is opened.
    StepUntil([&] {
      uiManager->HideAllDialogs();
      return false;
    }, 180);
    uiManager->onDialogRequested.Add([this](const Vorl::UI::UiTypePtr& type, const std::any& parameter) {
      requested.push_back(type->name());
      if (const auto* money = std::any_cast<Vorl::FeatureDialogs::NotEnoughMoneyDialogParameters>(&parameter))
        shortOf.emplace_back(static_cast<int>(money->reason), money->value);
    });
    uiManager->ShowScreen<Vorl::SaveTheGirlScreen>(std::string("from_meta"));
    ASSERT_TRUE(StepUntil([&] { return View() && !LoadingVisible() && !View()->loaderShown() && View()->shown() == Shown::Lobby; }, 900))
        << "current " << CurrentScreen();
    Step(30);
  }
  SaveTheGirlScreenView* View() const {
    auto* screen = uiManager->currentScreen();
    return screen && CurrentScreen() == "SaveTheGirlScreen" ? dynamic_cast<SaveTheGirlScreenView*>(screen->view()) : nullptr;
  }
  void PressPlay() {
    ASSERT_TRUE(View()->mainView()->playButton()->interactable());
    View()->mainView()->playButton()->Click();
    Settle();
  }
  // Plays to the step's choices and presses the idx-th.
  void Choose(int idx) {
    ASSERT_TRUE(StepUntil([&] { return View()->playView()->button(idx) && View()->playView()->button(idx)->interactable(); }, 900))
        << "no choice " << idx << " at " << View()->scenePlayer()->currentStepId();
    View()->playView()->button(idx)->Click();
  }
  void Settle() {
    StepUntil([&] { return server.PendingCount() == 0; }, 600);
    Step(20);
  }
  size_t Plays(const std::string& scene) {
    std::lock_guard lock(story.mutex);
    size_t n = 0;
    for (const auto& play : story.plays) n += play.value("sceneId", std::string()) == scene;
    return n;
  }
  int32_t Energy() {
    std::lock_guard lock(story.mutex);
    return story.energy;
  }
  size_t Paths() {
    std::lock_guard lock(story.mutex);
    return story.paths.size();
  }

  sandbox::StoryWorld story;
  std::vector<std::string> requested;
  std::vector<std::pair<int, int64_t>> shortOf;
  const long long savedCoins = sandbox::Answer::StatusMoney();
};

TEST_F(StoryScreenEndToEndTest, ASceneThatDoesNotLoadCostsNoEnergy) {
  // The first scene's skeleton missing from the story's content: its first load fails, and each
  // play loads it again rather than paying for it.
  world.contentGroups["save_the_girl"].erase("scene_1.json");
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(View()->errorText(), kSceneError);
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    EXPECT_EQ(View()->shown(), Shown::Lobby);
    EXPECT_EQ(View()->errorText(), kSceneError);
  }
  EXPECT_EQ(Plays("scene_1"), 0u) << "energy spent on a scene that is not there";
  EXPECT_EQ(Energy(), 12);
}

TEST_F(StoryScreenEndToEndTest, AWonScenesNextSceneIsLoadedBeforeItsEnergyIsSpent) {
  world.contentGroups["save_the_girl"].erase("scene_2.json");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(PressPlay());
  ASSERT_TRUE(StepUntil([&] { return View()->shown() == Shown::Play; }, 600));
  ASSERT_EQ(Plays("scene_1"), 1u);
  ASSERT_NO_FATAL_FAILURE(Choose(0));
  ASSERT_NO_FATAL_FAILURE(Choose(0));  // the stage's win
  ASSERT_TRUE(StepUntil([&] { return View()->shown() == Shown::WinLose && View()->winLoseView()->nextScene(); }, 1800));
  EXPECT_EQ(*View()->winLoseView()->nextScene(), "scene_2");
  const int32_t energy = Energy();
  // Continue, twice over: the next scene does not load, so nothing is paid for it.
  View()->winLoseView()->mainButton()->Click();
  ASSERT_TRUE(StepUntil([&] { return View()->shown() == Shown::Lobby && View()->errorText() == kSceneError; }, 600))
      << "the next scene's failed load did not lead back to the lobby with its error";
  Settle();
  ASSERT_NO_FATAL_FAILURE(PressPlay());
  EXPECT_EQ(Plays("scene_2"), 0u);
  EXPECT_EQ(Energy(), energy);
}

TEST_F(StoryScreenEndToEndTest, AStepLoopWithNothingToPressIsRefusedBeforeAnythingIsSpent) {
  story.loopingScene = "scene_1";
  vorltest::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(log.Contains("Scene scene_1 loops without a choice or an ending: choice_free -> choice_free"));
  EXPECT_EQ(View()->errorText(), kSceneError);
  ASSERT_NO_FATAL_FAILURE(PressPlay());
  EXPECT_EQ(View()->shown(), Shown::Lobby);
  EXPECT_EQ(Plays("scene_1"), 0u);
  EXPECT_EQ(Energy(), 12);
}

// A paid choice of 50 with 10 coins: with a value offer on sale the offer is shown and nothing is
// sent; without one the server is asked, and its refusal opens not enough money for the 40
// missing. While the choice is on its way no other choice takes a press.
TEST_F(StoryScreenEndToEndTest, APaidChoiceShortOfCoinsIsRefusedWithWhatIsMissing) {
  ASSERT_NO_FATAL_FAILURE(Open());
  sandbox::Answer::SetStatusMoney(10);
  ASSERT_NO_FATAL_FAILURE(PressPlay());
  ASSERT_TRUE(StepUntil([&] { return View()->shown() == Shown::Play; }, 600));
  ASSERT_NO_FATAL_FAILURE(Choose(1));
  EXPECT_FALSE(View()->playView()->button(0)->interactable()) << "the other choice took presses while one was on its way";
  ASSERT_TRUE(StepUntil([&] { return !shortOf.empty(); }, 600)) << "the refusal opened nothing";
  Settle();
  EXPECT_EQ(Paths(), 1u);
  EXPECT_EQ(shortOf, (std::vector<std::pair<int, int64_t>>{{20, 40}}));
  EXPECT_TRUE(View()->playView()->button(0)->interactable()) << "refused: the choices take presses again";
  EXPECT_TRUE(View()->playView()->button(1)->interactable());
}

TEST_F(StoryScreenEndToEndTest, APaidChoiceShortOfCoinsShowsTheValueOfferOnSaleAndSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(Open(true));
  sandbox::Answer::SetStatusMoney(10);
  ASSERT_NO_FATAL_FAILURE(PressPlay());
  ASSERT_TRUE(StepUntil([&] { return View()->shown() == Shown::Play; }, 600));
  requested.clear();
  ASSERT_NO_FATAL_FAILURE(Choose(1));
  ASSERT_TRUE(StepUntil([&] { return std::find(requested.begin(), requested.end(), "ValueOffersDialog") != requested.end(); }, 600));
  Settle();
  EXPECT_EQ(Paths(), 0u) << "the offer stands for the coins";
  EXPECT_TRUE(shortOf.empty());
}

// The back key steps out of the story one view at a time: a scene being played leads to the
// story's lobby, the lobby to the app's; the quit question never comes.
TEST_F(StoryScreenEndToEndTest, TheBackKeyLeavesTheSceneThenTheStory) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(PressPlay());
  ASSERT_TRUE(StepUntil([&] { return View()->shown() == Shown::Play; }, 600));
  requested.clear();
  platform::BackKey::NotifyPressed();
  ASSERT_TRUE(StepUntil([&] { return View() && View()->shown() == Shown::Lobby; }, 300)) << "the scene was not left";
  Settle();
  EXPECT_FALSE(uiManager->IsDialogVisible<Vorl::UI::Dialogs::QuitDialog>());
  platform::BackKey::NotifyPressed();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 600))
      << "the story was not left: " << CurrentScreen();
  EXPECT_FALSE(uiManager->IsDialogVisible<Vorl::UI::Dialogs::QuitDialog>());
}

}  // namespace
}  // namespace startup_test
