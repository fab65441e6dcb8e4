// A procedural popup belongs to the account that opened it: the procedural edition's home keeps
// its builder across scene loads, with the popup's root on top of the UI, and a logout from under
// the popup hides it with the account's session; the sign-in screen shows with no popup over it.

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/startup/StartupTestSupport.h"
#include "net/records/AccountsRecords.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl::ProceduralPopupLogout {
namespace {

class ProceduralPopupLogoutEndToEndTest : public startup_test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The run script starts the procedural edition as this bundle.
    setenv("VORL_BUNDLE_ID", "com.vorlroom.web", 1);
  }
  void TearDown() override {
    StopApp();
    unsetenv("VORL_BUNDLE_ID");
    StartupTest::TearDown();
  }
};

TEST_F(ProceduralPopupLogoutEndToEndTest, ALogoutHidesThePopupTheAccountOpened) {
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return !LoadingVisible() && (CurrentScreen() == "CarromLobby" || CurrentScreen() == "LobbyScreen"); }, 1800))
      << CurrentScreen();
  Vorl::Game& game = initializer->game();
  ASSERT_TRUE(game.proceduralUIController);
  Procedural::ProceduralUIBuilder* builder = game.proceduralUIController->builder();
  ASSERT_NE(builder, nullptr) << "the procedural edition keeps its builder";
  game.proceduralUIController->ShowPopup("LazyNotifications");
  ASSERT_TRUE(StepUntil([&] { return builder->activePopupBuilder() && builder->popupRoot() && builder->popupRoot()->isActiveInTree(); }, 120))
      << "the popup never came up";

  // The logout the settings' account page starts.
  UI::Dialogs::LogoutUnderLoadingScreen(nullptr, SocnetType::Disconnected);
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "AuthorizationScreen" && !LoadingVisible(); }, 1800)) << CurrentScreen();
  EXPECT_EQ(builder->activePopupBuilder(), nullptr) << "the last account's popup stays open";
  ASSERT_NE(builder->popupRoot(), nullptr);
  EXPECT_FALSE(builder->popupRoot()->isActive()) << "the last account's popup stands over the sign-in screen";
}

}  // namespace
}  // namespace Vorl::ProceduralPopupLogout
