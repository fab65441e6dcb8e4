// The match dialog: its title by how many liked the player and by the player's sex, a page per
// match opened at the page asked (clamped to the last), the counter only for several, the
// description naming the match on the page, the button opening the conversation with that match,
// and a close that tells the opener its first matches were seen; the back key leaves it open.
#include <gtest/gtest.h>

#include "data/player/PlayerStats.h"
#include "dialogs/games/MatchDialog.h"
#include "engine/ui/UiControls.h"
#include "net/records/Profile.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace {

using Vorl::FeatureDialogs::MatchDialog;
using Vorl::FeatureDialogs::MatchDialogParameters;
using Vorl::FeatureDialogs::MatchDialogView;

std::vector<std::shared_ptr<Vorl::Profile>> MatchDialogMatches(std::initializer_list<const char*> names) {
  std::vector<std::shared_ptr<Vorl::Profile>> out;
  for (const char* name : names) {
    auto profile = std::make_shared<Vorl::Profile>();
    profile->userId = 100 + out.size();
    profile->firstName = name;
    out.push_back(profile);
  }
  return out;
}

class MatchDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  MatchDialogView* Open(MatchDialogParameters parameters) {
    auto* dialog = Show<MatchDialog>(std::any(std::move(parameters)));
    // The page asked for is scrolled to 0.1 s in; the pager then glides there.
    Step(90);
    return dialog ? dynamic_cast<MatchDialogView*>(dialog->view()) : nullptr;
  }
  void Close() {
    if (auto* dialog = Visible<MatchDialog>()) manager->HideDialog(dialog, false);
    Step(60);
  }
  bool SentLine(const std::string& part) const {
    for (const auto& line : statistics->lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(MatchDialogTest, TheTitleCounterAndPageFollowTheMatches) {
  auto* stats = engine::SceneObject::Create("Stats")->MakeComponent<Vorl::PlayerStats>();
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
    stats->profile().gender = row.own;
    statistics->lines.clear();
    MatchDialogParameters parameters;
    parameters.profiles = row.matches;
    parameters.firstMatchToShowIdx = row.first;
    parameters.isAutomatic = true;
    MatchDialogView* view = Open(parameters);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->titleText(), row.title);
    EXPECT_EQ(view->elementsShown(), static_cast<int>(row.matches.size()));
    EXPECT_EQ(view->currentPage(), row.page);
    EXPECT_EQ(view->pager()->pagesCount(), static_cast<int>(row.matches.size()));
    EXPECT_EQ(view->pager()->currentPage(), row.page) << "the pager shows the page too";
    EXPECT_EQ(view->countText(), row.count);
    EXPECT_EQ(view->isCountShown(), row.countShown);
    EXPECT_EQ(view->descriptionText(), row.description);
    EXPECT_EQ(view->buttonText(), "Write");
    EXPECT_EQ(SentLine("|slide|"), row.countShown) << "a slide is told only with several matches";
    EXPECT_TRUE(SentLine("|MatchDialogAuto|")) << "opened by the game itself";
    if (row.matches.size() == 1) EXPECT_TRUE(SentLine("|" + std::to_string(row.matches.front()->userId))) << "one match is the reference";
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
  view->pager()->ScrollTo(1);
  Step(30);
  EXPECT_EQ(view->countText(), "2 from 2");
  EXPECT_EQ(view->descriptionText(), "Write Ada to get to know each other better and start chatting");
  view->UpdateView(7);
  EXPECT_EQ(view->currentPage(), 1) << "a page outside the list is ignored";
  Close();
}

TEST_F(MatchDialogTest, TheButtonOpensTheConversationAndTheCloseClearsTheFirstMatches) {
  int cleared = 0;
  MatchDialogParameters parameters;
  parameters.profiles = MatchDialogMatches({"Mila", "Ada"});
  parameters.firstMatchToShowIdx = 1;
  parameters.onClearFirstMatches = [&] { ++cleared; };
  MatchDialogView* view = Open(parameters);
  ASSERT_NE(view, nullptr);
  view->OnClosePressed();
  Step(60);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(Visible<MatchDialog>(), nullptr);
  EXPECT_TRUE(SentLine("popup_hide_click"));

  view = Open(parameters);
  ASSERT_NE(view, nullptr);
  statistics->lines.clear();
  view->OnButtonPressed();
  Step(60);
  EXPECT_TRUE(SentLine("|write|") && SentLine("|101")) << "the write press names the match on the page";
  EXPECT_EQ(Visible<MatchDialog>(), nullptr) << "it gives way to the conversation";
  EXPECT_EQ(cleared, 1) << "only the close button clears the first matches";
}

}  // namespace
