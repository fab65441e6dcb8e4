/*
 * Follows a rating from the star pressed to its outcome: a store page, a review form or a note of
 * thanks. The fixture clears the stored rating marks and starts the sandbox backend, so each test
 * begins as a player who was never asked. Dialogs that follow one another pass through the
 * manager's queue, so the tests step many frames between closing one and looking for the next. The
 * star count and the place travel from the rating dialog into the review form, its request and its
 * statistics.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "engine/device/Preferences.h"
#include "sandbox/DialogsRoutes.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/common/RateUsDialogs.h"
#include "ui/facade/VorlUILinks.h"

namespace vorltest::dialogs {
namespace {

using namespace Vorl::UI::Dialogs;

class RateUsDialogsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // These marks decide whether a rating may be asked for again, and one left by an earlier run
    // would change what the tests read.
    for (const char* key : {"rateUsDontShow", "rateUsCooldown", "rateUsShowedDate"}) engine::Preferences::DeleteKey(key);
    // The store page of this edition, from the options.
    if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    StartBackend();
    sandbox::InstallDialogsRoutes(*server);
  }
  void TearDown() override {
    // Links and module settings are shared by the whole process. The last test sets a module that
    // blocks the cross, which would reach later tests without this reset.
    Vorl::UI::VorlUILinks::Reset();
    Vorl::Config::ModulesConfig::instance().Reset();
    DialogTest::TearDown();
  }
  SendReviewDialog* Review() const { return Visible<SendReviewDialog>(); }
};

TEST_F(RateUsDialogsTest, FiveStarsGoToTheStoreAndNeverAskAgain) {
  auto* dialog = Show<RateUsDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->canClose());
  EXPECT_EQ(TextOf(dialog, "_title"), "Rate Us!");
  Click(dialog, "_star5");
  Step();
  // Compares the whole list, so a second opening of the store would fail as well as none. Five
  // stars act on the press itself, with no further button.
  ASSERT_EQ(platform::UrlOpener::openedForTests(), std::vector<std::string>{Vorl::GameConfig::instance()->GetStoreUrl()});
  EXPECT_EQ(engine::Preferences::GetInt("rateUsDontShow"), 1);
  EXPECT_EQ(Visible<RateUsDialog>(), nullptr);
  ASSERT_TRUE(WaitForRequests("api/popup/save_rate_us", 1));
  EXPECT_EQ(server->LastRequest("api/popup/save_rate_us")->Json().value("stars", 0), 5);
  EXPECT_TRUE(HasStatistic("popup_rate_us_clicked|5|vorles_limit|agree"));
}

TEST_F(RateUsDialogsTest, ThreeStarsWaitForTheReviewButtonThenOpenTheReviewForm) {
  auto* dialog = Show<RateUsDialog>();
  Click(dialog, "_star3");
  Step();
  EXPECT_TRUE(Shown(dialog, "_stateB"));
  EXPECT_NE(Visible<RateUsDialog>(), nullptr) << "three stars only switch to the second state";
  EXPECT_EQ(Part<engine::Image>(dialog, "_star3")->sprite(), "emoji:⭐");
  // Together with the line above this pins the edge of the rating: star three is filled and star
  // four is hollow.
  EXPECT_EQ(Part<engine::Image>(dialog, "_star4")->sprite(), "emoji:☆");
  Click(dialog, "_giveReviewButton");
  Step(90);  // the review form waits in the queue until the rating dialog has gone
  auto* review = Review();
  ASSERT_NE(review, nullptr);
  Click(review, "_sendButton");
  Step();
  EXPECT_NE(Review(), nullptr) << "an empty review cannot be sent";
  Type(review, "_inputField", "More rooms please");
  Click(review, "_sendButton");
  ASSERT_TRUE(WaitForRequests("api/support/sendFeedback", 1));
  const auto sent = server->LastRequest("api/support/sendFeedback")->Json();
  // The form was never told the stars by the test, so the 3 has to come from the rating dialog.
  EXPECT_EQ(sent.value("rating", 0), 3);
  EXPECT_EQ(sent.value("message", ""), "More rooms please");
  EXPECT_TRUE(HasStatistic("popup_feedback_clicked|3|vorles_limit|agree"));
  Step(90);
  EXPECT_TRUE(manager->IsDialogVisible<ThanksForReviewDialog>());
}

TEST_F(RateUsDialogsTest, TheThanksAfterAReviewComeOnceWhenOneWaitsInTheQueueAlready) {
  auto* review = Show<SendReviewDialog>(SendReviewDialogData{2, "vorles_limit"});
  ASSERT_NE(review, nullptr);
  // Asked of the manager directly, since the thanks cannot become visible while the review form is
  // up.
  manager->ShowDialog<ThanksForReviewDialog>();
  // Reads the queue afresh at each call and matches the exact type, so a dialog derived from the
  // thanks would not be counted.
  auto queuedThanks = [&] {
    return std::count_if(manager->queuedDialogs().begin(), manager->queuedDialogs().end(),
                         [](const QueuedDialog& q) { return UiTypes::Of<ThanksForReviewDialog>().IsExactTypeOf(q.dialog.get()); });
  };
  ASSERT_EQ(queuedThanks(), 1) << "it waits behind the review form";
  Type(review, "_inputField", "Nice");
  Click(review, "_sendButton");
  EXPECT_EQ(queuedThanks(), 1) << "the review's own thanks finds the queued one present";
  Step(90);
  auto* thanks = Visible<ThanksForReviewDialog>();
  ASSERT_NE(thanks, nullptr);
  Click(thanks, "_okButton");
  // Long enough for a second thanks to come up if one had been queued.
  Step(200);
  EXPECT_FALSE(manager->IsDialogPresent<ThanksForReviewDialog>()) << "no second thanks follows";
}

TEST_F(RateUsDialogsTest, WomanDislikeOpensTheReviewWithOneStarAndTheCrossCanBeBlocked) {
  auto* woman = Show<RateUsDialogWoman>();
  Click(woman, "_dislikeButton");
  Step(90);
  auto* review = Review();
  ASSERT_NE(review, nullptr);
  Click(review, "_closeButton");
  Step();
  // A dislike has no stars to pass on, so it counts as 1, and the place names the dialog it came
  // from.
  EXPECT_TRUE(HasStatistic("popup_feedback_clicked|1|rate_us_woman|close"));
  EXPECT_EQ(engine::Preferences::GetInt("rateUsDontShow"), 0) << "closing the review changes nothing";
  Step(200);

  // Set only now, so the first half ran without it and the dialog shown next is the one that meets
  // it.
  Vorl::Config::ModulesConfig::instance().Setup();
  Vorl::Config::ModulesConfig::instance().UpdateModules(
      {Vorl::Config::Module{"popups", true, {R"({"rateUs":{"isCloseByCross":true}})"}}});
  auto* stars = Show<RateUsDialog>();
  Click(stars, "_closeButton");
  Step();
  EXPECT_NE(Visible<RateUsDialog>(), nullptr) << "the cross does nothing while close-by-cross is set";
}

}  // namespace
}  // namespace vorltest::dialogs
