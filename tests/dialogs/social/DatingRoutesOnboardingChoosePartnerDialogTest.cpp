// The onboarding's choice of a partner: a list that never comes ends the wait after fifteen
// seconds on the engine clock with a message and a new try, a failed one at once; an answer to a
// try given up on is dropped; a tapped partner is chosen once.
#include <gtest/gtest.h>

#include "dialogs/social/DatingRoutesOnboardingChoosePartnerDialog.h"
#include "engine/loop/Engine.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;

class DatingRoutesOnboardingChoosePartnerDialogTest : public vorltest::dialogs::DialogTest {
 protected:
  DatingRoutesOnboardingChoosePartnerDialogParameters Params() {
    DatingRoutesOnboardingChoosePartnerDialogParameters p{"after_girl_left", "Lena has left the room", {}, {}};
    p.onChoosePressed = [this](const ShortProfile& partner) { chosen.push_back(partner.userId); };
    p.getPartners = [this](auto done, auto failed) {
      ++requests;
      pendingDone = std::move(done);
      pendingFailed = std::move(failed);
    };
    return p;
  }
  static std::vector<ShortProfile> Partners() {
    std::vector<ShortProfile> partners(2);
    partners[0].userId = 501;
    partners[0].firstName = "Mira";
    partners[1].userId = 502;
    partners[1].firstName = "<b>Zoe</b>";
    return partners;
  }
  DatingRoutesOnboardingChoosePartnerDialogView* ViewOf(UI::IDialogViewModel* dialog) {
    return static_cast<DatingRoutesOnboardingChoosePartnerDialogView*>(dialog->view());
  }

  int requests = 0;
  std::function<void(const std::vector<ShortProfile>&)> pendingDone;
  std::function<void()> pendingFailed;
  std::vector<uint64_t> chosen;
};

TEST_F(DatingRoutesOnboardingChoosePartnerDialogTest, AWaitThatEndsBadlyOffersANewTry) {
  struct Case {
    const char* name;
    bool fails;  // else the answer never comes
  };
  for (const Case& c : {Case{"never answered", false}, Case{"failed", true}}) {
    SCOPED_TRACE(c.name);
    requests = 0;
    auto* dialog = Show<DatingRoutesOnboardingChoosePartnerDialog>(Params());
    ASSERT_NE(dialog, nullptr);
    auto* view = ViewOf(dialog);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(view->loadingShown());
    EXPECT_FALSE(Part<engine::Button>(dialog, "_button")->interactable());
    if (c.fails) {
      pendingFailed();
    } else {
      Step(static_cast<int>(14.0 / engine::Engine::kFrameTime));
      EXPECT_TRUE(view->loadingShown()) << "still waiting before the limit";
      Step(static_cast<int>(2.0 / engine::Engine::kFrameTime));
    }
    EXPECT_FALSE(view->loadingShown());
    EXPECT_TRUE(Shown(dialog, "_errorText"));
    EXPECT_EQ(TextOf(dialog, "_errorText"), "Could not load the partners");
    EXPECT_TRUE(Shown(dialog, "_retryButton"));

    // The given-up answer is dropped; the new try's answer shows the partners.
    auto late = pendingDone;
    Click(dialog, "_retryButton");
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(view->loadingShown());
    late(Partners());
    EXPECT_TRUE(view->rows().empty()) << "an answer to a try given up on";
    pendingDone(Partners());
    EXPECT_FALSE(view->loadingShown());
    EXPECT_FALSE(Shown(dialog, "_errorText"));
    ASSERT_EQ(view->rows().size(), 2u);
    Click(dialog, "_closeButton");
    Step(60);
  }
}

TEST_F(DatingRoutesOnboardingChoosePartnerDialogTest, TheLastTappedPartnerIsChosenOnce) {
  auto* dialog = Show<DatingRoutesOnboardingChoosePartnerDialog>(Params());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_description"), "Lena has left the room");
  pendingDone(Partners());
  auto* view = ViewOf(dialog);
  ASSERT_EQ(view->rows().size(), 2u);
  view->rows()[0]->Press();
  view->rows()[1]->Press();
  EXPECT_FALSE(view->rows()[0]->selected());
  EXPECT_TRUE(view->rows()[1]->selected());
  EXPECT_TRUE(Part<engine::Button>(dialog, "_button")->interactable());
  Click(dialog, "_button");
  Click(dialog, "_button");
  Step(60);
  EXPECT_EQ(chosen, std::vector<uint64_t>{502});
  EXPECT_EQ(Visible<DatingRoutesOnboardingChoosePartnerDialog>(), nullptr);
  // A time-out after the dialog went does nothing.
  Step(static_cast<int>(16.0 / engine::Engine::kFrameTime));
}

}  // namespace
