// The landing page's grant dialog: a card a prize; what it is asked to mirror is added on the
// player as it shows, once (the back key closes it without OK), and coins never (the server's
// balance carries them); what the server credited already is only shown.
#include <gtest/gtest.h>

#include "data/player/PlayerStats.h"
#include "dialogs/progress/LandingPageReceiveItemsDialog.h"
#include "net/records/Profile.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/framework/AppLinks.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::LandingPageReceiveItemsDialog;

struct PlayerOnlyLinks : Vorl::UI::AppLinks {
  Vorl::UI::IStartupConnection* startup() const override { return nullptr; }
  Vorl::UI::IProviderSignIn* providerSignIn() const override { return nullptr; }
  std::weak_ptr<const void> linksLife() const override { return life; }
  const void* FindCollaborators(const std::type_info&) const override { return nullptr; }
  std::shared_ptr<const void> life = std::make_shared<int>(0);
};

class LandingPageReceiveItemsDialogTest : public DialogTest {};

TEST_F(LandingPageReceiveItemsDialogTest, TheLandingPagesItemsAreMirroredAsTheyShowOnceAndNeverTheirCoins) {
  auto* player = engine::SceneObject::Create("Player")->MakeComponent<Vorl::PlayerStats>();
  PlayerOnlyLinks links;
  links.playerStats = player;
  manager->SetupDependencies(nullptr, &links);
  for (bool collect : {true, false}) {
    SCOPED_TRACE(collect ? "to collect" : "credited already");
    const uint64_t coins = player->money().value();
    const auto points = player->profile().points;
    LandingPageReceiveItemsDialog::OpenParameters parameters;
    parameters.items.products = {Vorl::ProductBasic{5000, Vorl::ProductType::Coins}, Vorl::ProductBasic{3, Vorl::ProductType::LeaguePoints}};
    parameters.needCollectLocal = collect;
    auto* dialog = Show<LandingPageReceiveItemsDialog>(std::any(parameters));
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<Vorl::FeatureDialogs::LandingPageReceiveItemsDialogView*>(dialog->view());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shownItems(), 2u) << "a card a prize";
    EXPECT_EQ(player->profile().points, points + (collect ? 3 : 0)) << "mirrored as it shows";
    // The back key closes it without OK: nothing more is added, and nothing is lost.
    manager->HideDialog(dialog, true);
    Step(30);
    EXPECT_EQ(Visible<LandingPageReceiveItemsDialog>(), nullptr);
    EXPECT_EQ(player->profile().points, points + (collect ? 3 : 0)) << "once";
    EXPECT_EQ(player->money().value(), coins) << "coins come with the server's balance";
  }
}

}  // namespace
}  // namespace vorltest::dialogs
