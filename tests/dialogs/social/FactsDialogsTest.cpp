// The facts editors as the player sees them, against the sandbox: the list's slots named by the
// server's slot ids, the question picker, the answer with the old answer only as a hint, the
// deletion and the one save of every slot.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/FactsDialogs.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "social/profile/FactsController.h"
#include "social/profile/FactsService.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/facade/VorlUI.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using nlohmann::json;

// Runs the facts service and controller of a Game against the sandbox server, so an edit made in a
// dialog can be followed up to the request the server receives. The tests read the received saves
// from profiles.factsSaves and make a route fail by adding its path to profiles.failing.
class FactsDialogsTest : public vorltest::dialogs::DialogTest {
 protected:
  // The order matters. The facts go into the player's profile before it is loaded into
  // playerStats, and the controller and the service get their dependencies before they are
  // initialized. The service comes last, with the settings that define the slots and the
  // questions.
  void SetUp() override {
    DialogTest::SetUp();
    StartBackend();
    profiles = sandbox::ProfileWorld::Generate(server->baseUrl());
    // The profile's answers sit in slots 2 and 0, in that order.
    player.profile["facts"] = json::array({{{"slotId", 2}, {"factId", 4}, {"factText", "I'm afraid of"}, {"answerText", "Spiders"}},
                                           {{"slotId", 0}, {"factId", 1}, {"factText", "My favourite dish"}, {"answerText", "Soup"},
                                            {"moderationError", "Please keep it friendly"}}});
    sandbox::InstallProfileRoutes(*server, profiles, player);
    ASSERT_TRUE(playerStats->Load(player.profile.dump()));
    game = std::make_unique<Game>();
    manager->SetupDependencies(game.get());
    ui = engine::SceneObject::Create("VorlUI")->MakeComponent<UI::VorlUI>();
    ui->SetupDependencies(game.get());
    game->factsController->SetupDependencies(backend);
    game->factsService->SetupDependencies(game->factsController.get(), playerStats);
    game->factsController->Initialize();
    auto settings = std::make_shared<Config::FactsSettings>();
    settings->isEnabled = true;
    // Three slots against two answers: slots 0 and 2 are filled from the profile and slot 1 is
    // left empty.
    settings->slotsAmount = 3;
    // The profile answers questions 1 and 4, which leaves 2 and 3 free for the picker. The last
    // text of each question is a sample answer, different from the player's own, so the two can't
    // be mistaken for each other in a check.
    settings->facts = {{1, "My favourite dish", "Pierogi"}, {2, "On weekends I", "Sleep"}, {3, "My talent", "Whistling"},
                       {4, "I'm afraid of", "Heights"}};
    game->factsService->Initialize(settings);
  }
  // The service is shut down before the controller it was given. The game is released last because
  // the manager and the UI were handed a plain pointer to it and the base class still tears down
  // after the dialogs.
  void TearDown() override {
    game->factsService->Dispose();
    game->factsController->Clear();
    DialogTest::TearDown();
    game.reset();
  }
  // Waits up to 300 steps for a dialog of this type, then 40 more so that it can finish opening.
  // It looks the dialog up again at the end, so the result is null when none came or when it has
  // gone meanwhile; callers check it before use.
  template <class T>
  T* Await() {
    engine::Engine::StepUntil([&] { return Visible<T>() != nullptr; }, 300);
    Step(40);
    return Visible<T>();
  }
  // Finds the slot by its id and the button by its name in the slot's own template, since every
  // slot has buttons of the same names. A failed check leaves only this function, and the calling
  // test runs on.
  static void Press(UserFactsDialog* list, int32_t slotId, const char* button) {
    ASSERT_TRUE(list->view());
    auto* view = static_cast<UserFactsDialogView*>(list->view());
    ASSERT_TRUE(view->factSlots().count(slotId)) << "slot " << slotId;
    FactSlot* slot = view->factSlots().at(slotId).get();
    ASSERT_NE(slot, nullptr);
    auto* b = engine::TemplateParts(slot->sceneObject()).Find<engine::Button>(button);
    ASSERT_NE(b, nullptr) << button;
    b->Click();
  }

  sandbox::ProfileWorld profiles;
  // The fixture changes this profile before loading it, so the facts above replace whatever
  // Generate put under that key.
  sandbox::PlayerWorld player = sandbox::PlayerWorld::Generate();
  std::unique_ptr<Game> game;
  UI::VorlUI* ui = nullptr;
};

TEST_F(FactsDialogsTest, TheListShowsEachSlotByItsIdAndADeletionIsSavedWithTheOtherSlots) {
  game->factsService->ShowFactsInitialDialog(0, false, "fromProfile");
  auto* list = Await<UserFactsDialog>();
  ASSERT_NE(list, nullptr);
  auto* view = static_cast<UserFactsDialogView*>(list->view());
  ASSERT_EQ(view->factSlots().size(), 3u);
  struct Row {
    int32_t slotId;
    FactSlotState state;
  };
  // Slot 0 has both an answer and a moderation error, and the error decides its state. Slot 1 does
  // not occur in the profile at all and still gets an empty slot.
  for (const Row& row : {Row{0, FactSlotState::ModerationError}, Row{1, FactSlotState::Empty}, Row{2, FactSlotState::Answered}}) {
    FactSlot* slot = view->factSlots().at(row.slotId).get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->currentState(), row.state) << "slot " << row.slotId;
    engine::TemplateParts parts(slot->sceneObject());
    EXPECT_EQ(parts.FindObject("_addButton")->isActive(), row.state == FactSlotState::Empty);
    EXPECT_EQ(parts.FindObject("_error")->isActive(), row.state == FactSlotState::ModerationError);
  }
  EXPECT_EQ(engine::TemplateParts(view->factSlots().at(2).get()->sceneObject()).Find<engine::Text>("_answerText")->text(), "Spiders");
  EXPECT_EQ(TextOf(list, "_saveButtonText"), "Save") << "the settings carry no reward";

  // Delete names the slot the player pressed, not its place in the list.
  Press(list, 2, "_deleteButton");
  auto* confirm = Await<FactDeleteDialog>();
  ASSERT_NE(confirm, nullptr);
  // In the profile the answer of slot 2 comes first, at index 0, so a dialog handing on that
  // position would name the wrong slot here.
  EXPECT_EQ(confirm->parameter().slotId, 2);
  Click(confirm, "_deleteButton");
  list = Await<UserFactsDialog>();
  ASSERT_NE(list, nullptr);
  // The slot is already empty in the list although nothing has been saved yet; the deletion
  // reaches the server only with the save below.
  EXPECT_EQ(static_cast<UserFactsDialogView*>(list->view())->factSlots().at(2).get()->currentState(), FactSlotState::Empty);
  EXPECT_FALSE(Shown(list, "_saveErrorText"));

  // The save comes first: a failed one keeps the list, its edit and an error, and the button takes the next press.
  profiles.failing.push_back("api/profile/factsSave");
  Click(list, "_saveButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return Shown(list, "_saveErrorText"); }, 600));
  Settle();
  EXPECT_EQ(Visible<UserFactsDialog>(), list);
  EXPECT_EQ(TextOf(list, "_saveErrorText"), "The facts were not saved, please try again");
  EXPECT_EQ(static_cast<UserFactsDialogView*>(list->view())->factSlots().at(2).get()->currentState(), FactSlotState::Empty);
  // The refused request left no entry, so the count of 1 awaited below can only come from the
  // second attempt.
  EXPECT_TRUE(profiles.factsSaves.empty());
  profiles.failing.clear();
  // Two presses with no step between them: the second arrives while the first save is still under
  // way.
  Click(list, "_saveButton");
  Click(list, "_saveButton");
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return profiles.factsSaves.size() == 1; }, 600));
  // Stepping on after the first save arrives gives a second one time to show up; without it the
  // count below could pass too early.
  Settle();
  ASSERT_EQ(profiles.factsSaves.size(), 1u) << "one press saves once";
  // The save lists the filled slots only: slot 1 was empty and slot 2 has just been deleted, so
  // slot 0 remains. Its moderation error is not sent back.
  EXPECT_EQ(profiles.factsSaves[0], (json::array({{{"factId", 1}, {"slotId", 0}, {"factAnswer", "Soup"}}})));
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return Visible<UserFactsDialog>() == nullptr; }, 300)) << "a taken save closes the list";
}

TEST_F(FactsDialogsTest, AReplacementOffersOnlyUnusedQuestionsAndAnEditStartsFromTheAnswer) {
  game->factsService->ShowFactsInitialDialog(0, false, "fromProfile");
  auto* list = Await<UserFactsDialog>();
  ASSERT_NE(list, nullptr);
  Press(list, 0, "_replaceButton");
  auto* picker = Await<FactsSelectionDialog>();
  ASSERT_NE(picker, nullptr);
  const auto& offered = static_cast<FactsSelectionDialogView*>(picker->view())->factViews();
  std::vector<int32_t> ids;
  for (const auto& [id, item] : offered) ids.push_back(id);
  // Question 1 belongs to the very slot being replaced, and it is not offered either.
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 3})) << "questions 1 and 4 are in use";
  EXPECT_FALSE(Shown(picker, "_rewardContainer"));
  // The list of questions is a reference into the picker's view, so it is used here while the
  // picker is still open.
  offered.at(3).get()->OnItemPressed();
  auto* answer = Await<FactAnswerDialog>();
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(TextOf(answer, "_factText"), "My talent");
  EXPECT_FALSE(Shown(answer, "_errorTextContainer")) << "a new question starts without a refusal";
  Type(answer, "_inputField", "Juggling");
  Click(answer, "_sendButton");
  list = Await<UserFactsDialog>();
  ASSERT_NE(list, nullptr);
  FactSlot* slot = static_cast<UserFactsDialogView*>(list->view())->factSlots().at(0).get();
  // The new answer is shown in the list at once, before any save.
  EXPECT_EQ(engine::TemplateParts(slot->sceneObject()).Find<engine::Text>("_answerText")->text(), "Juggling");

  // Editing the refused slot shows the refusal and starts from the answer, so a send without typing keeps it.
  Press(list, 0, "_editButton");
  answer = Await<FactAnswerDialog>();
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(Shown(answer, "_errorTextContainer"));
  EXPECT_EQ(TextOf(answer, "_errorText"), "Please keep it friendly");
  auto* input = Part<engine::InputField>(answer, "_inputField");
  ASSERT_NE(input, nullptr);
  // The field holds the answer as real text, not as a hint, and it is the unsaved "Juggling"
  // rather than the profile's "Soup".
  EXPECT_EQ(input->text(), "Juggling");
  // Going back from the answer leads to the list again, with the edits still pending.
  Click(answer, "_backButton");
  list = Await<UserFactsDialog>();
  ASSERT_NE(list, nullptr);
  Click(list, "_closeButton");
  Step(60);
  EXPECT_EQ(Visible<UserFactsDialog>(), nullptr);
  // The service's model still has the loaded answer under slot 0. The edits lived only in the open
  // dialogs and would reach the server with a save.
  EXPECT_EQ(game->factsService->model()->slotToUserFacts()[0].answerText, "Soup") << "closing drops the unsaved answer";
  EXPECT_TRUE(profiles.factsSaves.empty());
}

// A list that names one slot twice shows it once; a thousand answered slots are all shown.
TEST_F(FactsDialogsTest, RepeatedSlotIdsAreShownOnceAndALongListIsWhole) {
  struct Case {
    const char* name;
    std::vector<UserFactModel> facts;
    size_t shown;
  };
  std::vector<UserFactModel> many;
  // All thousand entries use question 1 with slot ids 0 to 999, so only a repeated slot id, and
  // not a repeated question, may drop an entry.
  for (int32_t i = 0; i < 1000; ++i) many.push_back({i, 1, "My favourite dish", "<b>x</b>" + std::to_string(i), {}});
  const std::vector<Case> cases = {
      {"repeated", {{0, 1, "My favourite dish", "Soup", {}}, {0, 2, "On weekends I", "Sleep", {}}, {1, 3, "My talent", "", {}}}, 2},
      {"a thousand", many, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialog is shown directly with its parameters, past the service, because the service's
    // settings allow three slots only.
    UserFactsDialogParameters p;
    p.facts = c.facts;
    auto* list = Show<UserFactsDialog>(std::move(p));
    ASSERT_NE(list, nullptr);
    auto* view = static_cast<UserFactsDialogView*>(list->view());
    // The slot ids 0, 0 and 1 give two slots.
    EXPECT_EQ(view->factSlots().size(), c.shown);
    // Slot 0 reads "Soup" and not "Sleep" in the repeated case. In the long one it reads
    // "<b>x</b>0", so the text element holds the answer with its tags unchanged.
    EXPECT_EQ(engine::TemplateParts(view->factSlots().at(0).get()->sceneObject()).Find<engine::Text>("_answerText")->text(),
              c.facts[0].answerText) << "the first of a repeated id stays";
    Click(list, "_closeButton");
    Settle();
  }
}

}  // namespace
