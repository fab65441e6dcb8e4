// The about-me editor's dialog against the sandbox: what it shows, a send that reports a generated
// proposal only while it is untouched, a refusal shown with its text, and the way out.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "dialogs/social/AboutStartDialog.h"
#include "engine/ui/UiControls.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/AboutController.h"
#include "social/profile/AboutService.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using nlohmann::json;

// Drives the real editor dialog with clicks and typed text while a sandbox server answers. SetUp
// connects the backend, the about controller and the about service, so a press on send travels
// through them to the sandbox. Open() shows the dialog and counts its endings in `completed`. The
// tests step the engine until that counter or the sandbox's record changes, then compare what was
// recorded in `profiles`.
class AboutStartDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    // The world needs the server's base URL, so this follows StartBackend(). The routes keep using
    // this same object, which is why tests can read aboutSaves or add to failing later.
    profiles = sandbox::ProfileWorld::Generate(server->baseUrl());
    sandbox::InstallProfileRoutes(*server, profiles, player);
    game = std::make_unique<Game>();
    manager->SetupDependencies(game.get());
    game->aboutController->SetupDependencies(backend);
    game->aboutService->SetupDependencies(game->aboutController.get(), playerStats);
  }
  void TearDown() override {
    // The service is disposed while the controller it was given still exists; the game goes last
    // because the manager was handed a raw pointer to it.
    game->aboutService->Dispose();
    DialogTest::TearDown();
    game.reset();
  }
  AboutStartDialog* Open(AboutStartDialogParameters p) {
    // Replaces any onCompleted the caller set. The parameters come by value, so a test can change
    // its own copy and open again.
    p.onCompleted = [this] { ++completed; };
    return Show<AboutStartDialog>(std::move(p));
  }

  sandbox::ProfileWorld profiles;
  sandbox::PlayerWorld player = sandbox::PlayerWorld::Generate();
  std::unique_ptr<Game> game;
  // Never reset within a test, so a second dialog is awaited as 2 or against a remembered count.
  int completed = 0;
};

TEST_F(AboutStartDialogTest, AnUntouchedProposalGoesAsGeneratedAndAnEditedOneAsTheOwn) {
  AboutStartDialogParameters p;
  p.inputText = "A calm athlete who loves chess";
  p.isGenerated = true;
  p.reward = std::make_shared<ProductBasic>(ProductBasic{50, ProductType::Coins});
  p.descriptionText = "Fill out a little about yourself";
  p.cancelButtonText = "Cancel";
  auto* dialog = Open(p);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_sendButtonText"), "Send + 50");
  EXPECT_EQ(TextOf(dialog, "_descriptionText"), "Fill out a little about yourself");
  EXPECT_FALSE(Shown(dialog, "_errorTextContainer"));
  EXPECT_FALSE(Part<engine::Button>(dialog, "_generateButton")->interactable()) << "no generation left";
  Click(dialog, "_sendButton");
  // Pressed again before the engine steps, so the first send is still under way.
  Click(dialog, "_sendButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return completed == 1; }, 600));
  // Gives a second request time to arrive and the dialog time to hide; checked at once, the count
  // of one would prove little.
  Step(200);
  ASSERT_EQ(profiles.aboutSaves.size(), 1u) << "one press sends once";
  // The whole object is compared, so an extra or missing field fails too.
  EXPECT_EQ(profiles.aboutSaves[0], (json{{"text", "A calm athlete who loves chess"}, {"isGenerated", true}}));
  EXPECT_EQ(Visible<AboutStartDialog>(), nullptr);

  // The refused proposal comes back with the moderator's words; one edited letter makes it the player's own.
  p.errorCode = 4;
  p.errorText = "Please keep it friendly";
  // Without a reward the send caption loses its " + 50" part.
  p.reward = nullptr;
  dialog = Open(p);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog, "_errorTextContainer"));
  EXPECT_FALSE(Part<engine::Button>(dialog, "_sendButton")->interactable()) << "a refusal waits for an edit";
  EXPECT_EQ(TextOf(dialog, "_errorText"), "Please keep it friendly");
  EXPECT_EQ(TextOf(dialog, "_sendButtonText"), "Send");
  // Only the added "!" differs from the proposal. p.isGenerated is still true from the first
  // opening, so the false in the save comes from the edit alone.
  Type(dialog, "_inputField", "A calm athlete who loves chess!");
  Click(dialog, "_sendButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return completed == 2; }, 600));
  ASSERT_EQ(profiles.aboutSaves.size(), 2u);
  EXPECT_EQ(profiles.aboutSaves[1]["isGenerated"], false);
  Step(200);
}

TEST_F(AboutStartDialogTest, AnEmptyTextSendsNothingAndCancelTellsTheServer) {
  AboutStartDialogParameters p;
  p.isGenerationAvailable = true;
  auto* dialog = Open(p);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Part<engine::Button>(dialog, "_generateButton")->interactable());
  EXPECT_EQ(TextOf(dialog, "_cancelButtonText"), "Cancel");
  EXPECT_EQ(TextOf(dialog, "_generateButtonText"), "AI Help");
  EXPECT_FALSE(Part<engine::Button>(dialog, "_sendButton")->interactable());
  Type(dialog, "_inputField", "x");
  EXPECT_TRUE(Part<engine::Button>(dialog, "_sendButton")->interactable());
  // Clearing the field must disable send again: the state follows the text in both directions, not
  // just the first letter.
  Type(dialog, "_inputField", "");
  EXPECT_FALSE(Part<engine::Button>(dialog, "_sendButton")->interactable());
  Click(dialog, "_sendButton");
  Step(30);
  EXPECT_NE(Visible<AboutStartDialog>(), nullptr);
  EXPECT_TRUE(profiles.aboutSaves.empty());
  Click(dialog, "_cancelButton");
  // The cancel reaches the server as a skip, not as a save, and it still counts as one completion
  // for the caller.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return profiles.aboutSkips == 1; }, 600));
  EXPECT_EQ(completed, 1);
  Step(200);
  EXPECT_EQ(Visible<AboutStartDialog>(), nullptr);
}

// The save comes first: a refused or failed save keeps the dialog with the player's text and says
// so, nothing completes, and the next press sends again.
TEST_F(AboutStartDialogTest, AFailedSaveKeepsTheTextAndTheNextSendSavesIt) {
  struct Case {
    const char* name;
    std::string text;
    bool serverDown;
    std::string error;
  };
  // The first text carries "&" and tags, so it must survive the failure and the save letter for
  // letter. The second has 600 characters and is refused with the server up.
  const std::vector<Case> cases = {
      {"server error", "Night owl, chess & <b>jazz</b>", true, "The text was not saved, please try again"},
      {"too long", std::string(600, 'a'), false, "The text is too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Saves and completions add up over the cases, so each case measures from its own start.
    const size_t savesBefore = profiles.aboutSaves.size();
    const int completedBefore = completed;
    if (c.serverDown) profiles.failing.push_back("api/profile/aboutSave");
    AboutStartDialogParameters p;
    p.reward = std::make_shared<ProductBasic>(ProductBasic{50, ProductType::Coins});
    auto* dialog = Open(p);
    ASSERT_NE(dialog, nullptr);
    Type(dialog, "_inputField", c.text);
    Click(dialog, "_sendButton");
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return Shown(dialog, "_errorTextContainer"); }, 600));
    Step(60);
    EXPECT_EQ(Visible<AboutStartDialog>(), dialog) << "the dialog stays";
    EXPECT_EQ(Part<engine::InputField>(dialog, "_inputField")->text(), c.text) << "nothing typed is lost";
    EXPECT_EQ(TextOf(dialog, "_errorText"), c.error);
    EXPECT_EQ(completed, completedBefore);
    EXPECT_EQ(profiles.aboutSaves.size(), savesBefore);
    EXPECT_TRUE(Part<engine::Button>(dialog, "_cancelButton")->interactable());
    EXPECT_TRUE(Part<engine::Button>(dialog, "_sendButton")->interactable()) << "a failed save may go again";

    profiles.failing.clear();
    // After a server error the same text must go through; a text that was too long needs a shorter
    // one.
    const std::string fixed = c.serverDown ? c.text : "Short and sweet";
    Type(dialog, "_inputField", fixed);
    Click(dialog, "_sendButton");
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return completed == completedBefore + 1; }, 600));
    ASSERT_EQ(profiles.aboutSaves.size(), savesBefore + 1);
    EXPECT_EQ(profiles.aboutSaves.back()["text"], fixed);
    Step(200);
    EXPECT_EQ(Visible<AboutStartDialog>(), nullptr);
  }
}

}  // namespace
