// The pay wall's dialogs on the stepped clock: the room dialog's wait line and its end without a
// pack, the held-messages dialog's avatars and title, and the deletion against the sandbox.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "dialogs/shop/PayWallDialogs.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::PayWallDialogs;
using Vorl::FeatureDialogs::PayWallMesageRestrictionDialog;
using Vorl::FeatureDialogs::PayWallMessageRestrictionDialogView;
using Vorl::FeatureDialogs::PayWallRoomRestrictionDialog;

class PayWallDialogsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // This game has no backend yet; the deletion test fills it in later, on the same object the
    // manager was given.
    game = std::make_unique<Vorl::Game>();
    manager->SetupDependencies(game.get());
  }
  // The photos are empty strings, since only their number counts here: Held(6) puts 6 in the title
  // and fills the 4 avatar slots, while Held(2) shows two avatars.
  static Vorl::Network::RestrictionStartResponse Held(size_t photos) {
    Vorl::Network::RestrictionStartResponse response;
    response.result = true;
    response.photos = std::vector<std::string>(photos, "");
    return response;
  }
  std::unique_ptr<Vorl::Game> game;
};

TEST_F(PayWallDialogsTest, TheWaitLineCountsWholeMinutes) {
  EXPECT_EQ(PayWallDialogs::WaitText(59), "Wait 0 min") << "under a minute shows 0 minutes";
  // 185 s is 3 min 5 s, and the odd seconds are dropped; a time already past gives 0, not a
  // negative count.
  EXPECT_EQ(PayWallDialogs::WaitText(185), "Wait 3 min");
  EXPECT_EQ(PayWallDialogs::WaitText(-4), "Wait 0 min");
}

TEST_F(PayWallDialogsTest, TheRoomDialogCountsDownAndClosesWithoutAPackOrAParameter) {
  auto* dialog = Show<PayWallRoomRestrictionDialog>(59.0f);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TextOf(dialog, "_waitButtonText"), "Wait 0 min");
  // No price before the pack is loaded: the price text stays, empty, so its hourglass shows in
  // the button, never a blank one.
  EXPECT_TRUE(Shown(dialog, "_buyButtonText"));
  EXPECT_EQ(TextOf(dialog, "_buyButtonText"), "");
  // At 60 steps a second this is 5 s, inside the store's 15 s wait; the 11 s that follow bring the
  // total to 16 s, just past it.
  Step(60 * 5);
  EXPECT_NE(Visible<PayWallRoomRestrictionDialog>(), nullptr) << "the store is waited for up to 15 s";
  Step(60 * 11);
  EXPECT_EQ(Visible<PayWallRoomRestrictionDialog>(), nullptr) << "no store: no pack, the dialog closes";

  // The wait is passed as a float of seconds; with a string in its place Show has no dialog to
  // return.
  EXPECT_EQ(Show<PayWallRoomRestrictionDialog>(std::string("not seconds")), nullptr) << "a wrong parameter closes it";
}

TEST_F(PayWallDialogsTest, HeldMessagesFillTheAvatarsAndADeletionClosesTheDialog) {
  StartBackend();
  server->SetHandler("api/restriction/deleteMessages",
                     [](const sandbox::ReceivedRequest&) { return sandbox::Answer::Envelope(nlohmann::json{{"result", true}}); });
  game->backendConnection = backend;
  auto* many = Show<PayWallMesageRestrictionDialog>(Held(6));
  ASSERT_NE(many, nullptr);
  auto* view = dynamic_cast<PayWallMessageRestrictionDialogView*>(many->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->shownAvatars(), 4u) << "more photos than slots fill every slot";
  EXPECT_EQ(TextOf(many, "_title"), "6 new messages are waiting for you");
  // Hidden without its delete button, so that the one deletion request awaited below belongs to
  // the second dialog.
  many->view()->Hide();
  Step(10);

  auto* few = Show<PayWallMesageRestrictionDialog>(Held(2));
  ASSERT_NE(few, nullptr);
  view = dynamic_cast<PayWallMessageRestrictionDialogView*>(few->view());
  EXPECT_EQ(view->shownAvatars(), 2u) << "spare slots are hidden";
  Click(few, "_deleteButton");
  // Checked before the request is waited for: the click itself locks the button, not the server's
  // answer.
  EXPECT_FALSE(Part<engine::Button>(few, "_deleteButton")->interactable());
  ASSERT_TRUE(WaitForRequests("api/restriction/deleteMessages", 1));
  EXPECT_TRUE(engine::Engine::StepUntil([&] { return Visible<PayWallMesageRestrictionDialog>() == nullptr; }, 300))
      << "the answer closes the dialog";
  bool clicked = false;
  // A substring is enough here; the line's other fields are not checked.
  for (const auto& line : statistics->lines) clicked = clicked || line.find("delete_msgs") != std::string::npos;
  EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace vorltest::dialogs
