// The match dialog: its title by how many liked the player and by the player's sex, a page per
// match opened at the page asked (clamped to the last), the counter only for several, the
// description naming the match on the page, the button opening the conversation with that match,
// and a close that tells the opener its first matches were seen; the back key leaves it open. The
// truth-or-dare options choose how the first message is written: in the conversation, or in the
// dialog with a field, stickers or ready-made texts.
#include <cmath>

#include <gtest/gtest.h>

#include "data/config/ConfigRecordTestSupport.h"
#include "data/player/PlayerStats.h"
#include "dialogs/games/MatchDialog.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace {

using Vorl::FeatureDialogs::MatchDialog;
using Vorl::FeatureDialogs::MatchDialogParameters;
using Vorl::FeatureDialogs::MatchDialogView;

// Builds one profile per name in the order given, which is also the order of the pages.
std::vector<std::shared_ptr<Vorl::Profile>> MatchDialogMatches(std::initializer_list<const char*> names) {
  std::vector<std::shared_ptr<Vorl::Profile>> out;
  for (const char* name : names) {
    auto profile = std::make_shared<Vorl::Profile>();
    // The size is read before the profile is added, so ids run from 100: with "Mila" and "Ada",
    // Ada on page 1 gets 101, the id the write test looks for in the statistics.
    profile->userId = 100 + out.size();
    profile->firstName = name;
    out.push_back(profile);
  }
  return out;
}

// Opens the dialog with chosen parameters and looks at its view and at the recorded statistics.
// The tests that need truth-or-dare options set them through the modules' configuration before
// opening.
class MatchDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  // Module options are shared between tests, so they are cleared here before the base tears the
  // rest down.
  void TearDown() override {
    configtest::ResetModules();
    DialogTest::TearDown();
  }
  // Takes the parameters by value, so a test can open the dialog again with the same ones. Returns
  // null if the dialog was not shown or has another view.
  MatchDialogView* Open(MatchDialogParameters parameters) {
    auto* dialog = Show<MatchDialog>(std::any(std::move(parameters)));
    // The page asked for is scrolled to 0.1 s in; the pager then glides there.
    Step(90);
    return dialog ? dynamic_cast<MatchDialogView*>(dialog->view()) : nullptr;
  }
  // Hides the dialog through the manager and not by the close button, so the opener's callback for
  // seen matches is not part of it. The steps let the dialog go before the next one opens; with
  // none visible it only steps.
  void Close() {
    if (auto* dialog = Visible<MatchDialog>()) manager->HideDialog(dialog, false);
    Step(60);
  }
  // Looks for a fragment in the lines recorded so far, so a test that means one particular press
  // or opening has to clear the lines first.
  bool SentLine(const std::string& part) const {
    for (const auto& line : statistics->lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

// Runs the same checks over one match for either sex and over several matches, then covers a given
// title, a scroll and a page outside the list.
TEST_F(MatchDialogTest, TheTitleCounterAndPageFollowTheMatches) {
  auto* stats = engine::SceneObject::Create("Stats")->MakeComponent<Vorl::PlayerStats>();
  // Here first is the page asked for and page is the one expected. Pages count from 0 and the
  // counter from 1, so page 2 of three matches reads "3 from 3".
  struct Row {
    const char* name;
    std::vector<std::shared_ptr<Vorl::Profile>> matches;
    Vorl::Gender own;
    int first;
    const char* title;
    int page;
    const char* count;
    bool countShown;
    const char* description;
  } rows[] = {
      {"a man's one match", MatchDialogMatches({"Mila"}), Vorl::Gender::Male, 0, "She liked your answer", 0, "1 from 1", false,
       "Write Mila to get to know each other better and start chatting"},
      {"a woman's one match", MatchDialogMatches({"Tom"}), Vorl::Gender::Female, 0, "He liked your answer", 0, "1 from 1", false,
       "Write Tom to get to know each other better and start chatting"},
      {"three opened beyond the last", MatchDialogMatches({"Mila", "Ada", "Eva"}), Vorl::Gender::Male, 5, "They liked your answer", 2,
       "3 from 3", true, "Write Eva to get to know each other better and start chatting"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set before the dialog opens, because the title depends on it: a man's single match reads
    // "She", a woman's "He", and several read "They" whatever the player's sex.
    stats->profile().gender = row.own;
    // Cleared for each row, so a "slide" line of an earlier row can't stand in for this one.
    statistics->lines.clear();
    MatchDialogParameters parameters;
    parameters.profiles = row.matches;
    parameters.firstMatchToShowIdx = row.first;
    parameters.isAutomatic = true;
    MatchDialogView* view = Open(parameters);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleText(), row.title);
    EXPECT_EQ(view->elementsShown(), static_cast<int>(row.matches.size()));
    // The third row asks for page 5 of three matches and is held at the last index, 2.
    EXPECT_EQ(view->currentPage(), row.page);
    EXPECT_EQ(view->pager()->pagesCount(), static_cast<int>(row.matches.size()));
    EXPECT_EQ(view->pager()->currentPage(), row.page) << "the pager shows the page too";
    EXPECT_EQ(view->countText(), row.count);
    EXPECT_EQ(view->isCountShown(), row.countShown);
    EXPECT_EQ(view->descriptionText(), row.description);
    EXPECT_EQ(view->buttonText(), "Write");
    EXPECT_EQ(SentLine("|slide|"), row.countShown) << "a slide is told only with several matches";
    EXPECT_TRUE(SentLine("|MatchDialogAuto|")) << "opened by the game itself";
    // With one name the profile's id is 100, so the line looked for contains "|100".
    if (row.matches.size() == 1) { EXPECT_TRUE(SentLine("|" + std::to_string(row.matches.front()->userId))) << "one match is the reference"; }
    EXPECT_FALSE(Visible<MatchDialog>()->canClose()) << "the back key leaves it open";
    Close();
  }

  // A given title stands; a page change names the match of that page.
  MatchDialogParameters parameters;
  parameters.profiles = MatchDialogMatches({"Mila", "Ada"});
  parameters.title = "You became friends";
  MatchDialogView* view = Open(parameters);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->titleText(), "You became friends");
  // The scroll is made on the pager and not on the view, so the counter and the description show
  // that the view follows its pager.
  view->pager()->ScrollTo(1);
  Step(30);
  EXPECT_EQ(view->countText(), "2 from 2");
  EXPECT_EQ(view->descriptionText(), "Write Ada to get to know each other better and start chatting");
  // With two matches the valid pages are 0 and 1; 7 must leave the page reached by the scroll.
  view->UpdateView(7);
  EXPECT_EQ(view->currentPage(), 1) << "a page outside the list is ignored";
  Close();
}

// Opens the same parameters twice, leaving once by the close button and once by the main button,
// with one counter over both.
TEST_F(MatchDialogTest, TheButtonOpensTheConversationAndTheCloseClearsTheFirstMatches) {
  int cleared = 0;
  MatchDialogParameters parameters;
  parameters.profiles = MatchDialogMatches({"Mila", "Ada"});
  parameters.firstMatchToShowIdx = 1;
  // Captures the counter by reference, and the copy of the parameters in each dialog calls back to
  // the same one.
  parameters.onClearFirstMatches = [&] { ++cleared; };
  MatchDialogView* view = Open(parameters);
  ASSERT_NE(view, nullptr);
  view->OnClosePressed();
  Step(60);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(Visible<MatchDialog>(), nullptr);
  EXPECT_TRUE(SentLine("popup_hide_click"));

  // The first dialog is gone, so the view has to be taken anew.
  view = Open(parameters);
  ASSERT_NE(view, nullptr);
  // Drops the lines recorded while opening, so that the two fragments below come from the press.
  statistics->lines.clear();
  view->OnButtonPressed();
  Step(60);
  // Page 1 is Ada, whose id is 101; Mila's 100 would mean the press took the first match instead
  // of the one on screen.
  EXPECT_TRUE(SentLine("|write|") && SentLine("|101")) << "the write press names the match on the page";
  EXPECT_EQ(Visible<MatchDialog>(), nullptr) << "it gives way to the conversation";
  EXPECT_EQ(cleared, 1) << "only the close button clears the first matches";
}

// Each row sets the options, opens the dialog and compares the parts shown, the button's text and
// the content named in the statistics.
TEST_F(MatchDialogTest, TheOptionsChooseHowTheFirstMessageIsWritten) {
  using Kind = Vorl::Config::MatchDialogType;
  // The fields from module to stickers are the options given, the rest is what must be seen.
  // Without a direct message the configured stickers stay hidden and the button reads "Write". Six
  // stickers fill the four buttons and two are left out. With no stickers for StickerAndText the
  // input field appears beside the three texts, while the statistics still name StickerAndText.
  struct Row {
    const char* name;
    bool module;
    bool direct;
    Kind kind;
    std::vector<int32_t> stickers;
    bool inputShown;
    size_t stickersShown;
    size_t textsShown;
    const char* button;
    const char* content;
  } rows[] = {
      {"no truth-or-dare options", false, false, Kind::Default, {}, false, 0, 0, "Write", "Default"},
      {"written in the conversation", true, false, Kind::Default, {1, 2}, false, 0, 0, "Write", "Default"},
      {"a typed first message", true, true, Kind::Default, {1, 2}, true, 0, 0, "Send", "Default"},
      {"stickers and ready-made texts", true, true, Kind::StickerAndText, {4, 5}, false, 2, 3, "Send", "StickerAndText"},
      {"more stickers than buttons", true, true, Kind::StickerAndInput, {1, 2, 3, 4, 5, 6}, true, 4, 0, "Send", "StickerAndInput"},
      {"ready-made texts without stickers", true, true, Kind::StickerAndText, {}, true, 0, 3, "Send", "StickerAndText"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removes the previous row's options first, so that a row without the module really opens
    // without it.
    configtest::ResetModules();
    if (row.module) {
      auto config = std::make_shared<Vorl::Config::ToDConfig>();
      config->matching = std::make_shared<Vorl::Config::ToDMatching>();
      // The row's other options are set beside this switch, so the row about writing in the
      // conversation differs from the direct ones by directMatchMessage and not by matching being
      // off.
      config->matching->isEnabled = true;
      config->matching->directMatchMessage = row.direct;
      config->matching->dialogType = row.kind;
      config->matching->stickers = row.stickers;
      configtest::SetModule(config);
    }
    statistics->lines.clear();
    MatchDialogParameters parameters;
    parameters.profiles = MatchDialogMatches({"Mila", "Ada"});
    MatchDialogView* view = Open(parameters);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(SentLine(std::string("|MatchDialog_") + row.content + "|")) << "the statistics name the content shown";
    EXPECT_EQ(view->isDirectMessage(), row.direct);
    EXPECT_EQ(view->isInputShown(), row.inputShown);
    EXPECT_EQ(view->stickersShown().size(), row.stickersShown);
    // The stickers shown keep the configured order from the start of the list: of 1 to 6, the
    // buttons carry 1, 2, 3 and 4.
    for (size_t i = 0; i < view->stickersShown().size(); ++i) EXPECT_EQ(view->stickersShown()[i].second, row.stickers[i]);
    EXPECT_EQ(view->textButtonsShown().size(), row.textsShown);
    EXPECT_EQ(view->buttonText(), row.button);
    Close();
  }
}

// StartBackend() is not called in this fixture, so the dialog has no started connection for its
// message. The test follows the send button's colour and then presses it twice, once without a
// text and once with one.
TEST_F(MatchDialogTest, TheSendButtonLightsWithATextAndASendWithNothingToSendThroughKeepsTheMatch) {
  auto config = std::make_shared<Vorl::Config::ToDConfig>();
  config->matching = std::make_shared<Vorl::Config::ToDMatching>();
  config->matching->directMatchMessage = true;
  configtest::SetModule(config);
  std::vector<uint64_t> written;
  MatchDialogParameters parameters;
  parameters.profiles = MatchDialogMatches({"Mila"});
  // Records the ids of matches reported as written; the list must stay empty when the message
  // could not go out.
  parameters.onMatchWritten = [&](uint64_t id) { written.push_back(id); };
  MatchDialogView* view = Open(parameters);
  ASSERT_NE(view, nullptr);
  // The send button lights up with a text and dims again without one.
  auto* send = engine::TemplateParts(view->sceneObject()).Find<engine::Graphic>("_sendButtonGraphic");
  ASSERT_NE(send, nullptr);
  // Compares each channel with a tolerance of 0.001, since colours are floats and exact equality
  // would be too strict.
  const auto near = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
  };
  EXPECT_TRUE(near(send->color(), engine::Color(0.86f, 0.86f, 0.86f, 1)));
  view->input()->SetText("Hi");
  // The colour is read some steps after the text changes, which leaves room for a gradual change.
  Step(30);
  EXPECT_TRUE(near(send->color(), engine::Color(0.98f, 0.28f, 0.43f, 1)));
  view->input()->SetText("");
  Step(30);
  EXPECT_TRUE(near(send->color(), engine::Color(0.86f, 0.86f, 0.86f, 1)));
  // Send with nothing typed takes the typing instead.
  view->OnButtonPressed();
  // The first press finds the field empty, so it moves the focus there and the dialog stays open
  // for typing.
  Step(5);
  EXPECT_TRUE(view->input()->isFocused());
  view->input()->SetText("Hi");
  view->OnButtonPressed();
  Step(60);
  // After a press that sent nothing the player can try again: the dialog is still visible, the
  // typed text is kept and the button still takes presses.
  EXPECT_NE(Visible<MatchDialog>(), nullptr) << "nothing was sent, so the match stays";
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(view->input()->text(), "Hi");
  EXPECT_TRUE(view->mainButton()->interactable());
}

}  // namespace
