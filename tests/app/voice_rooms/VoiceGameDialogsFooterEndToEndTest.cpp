// The conversations in the voice-chat edition, whose voice game is home: they carry the voice
// game's bottom bar with its Messages tab on and the unread count of both pages on it, and each of
// the bar's other tabs leads back to the voice game's lobby on that tab.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/voice_rooms/VoiceGameStartupTest.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/VoiceGameFooter.h"
#include "games/voice_rooms/VoiceGameLobbyScreen.h"
#include "social/messages/DialogsScreen.h"
#include "social/messages/DialogsScreenView.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/timers/Counters.h"

namespace startup_test {
namespace {

namespace VoiceFooterApp = Vorl;

class VoiceGameDialogsFooterEndToEndTest : public VoiceGameStartupTest {
 protected:
  void SetUp() override {
    // The variable goes in before the base fixture's SetUp, so that everything run there and later
    // by StartApp() already finds it.
    setenv("VORL_BUNDLE_ID", "com.vorlroom.voice", 1);
    VoiceGameStartupTest::SetUp();
  }
  void TearDown() override {
    VoiceGameStartupTest::TearDown();
    // Removed only after the base fixture is down, so the app keeps the same variable to its end
    // and later tests in this process do not inherit it.
    unsetenv("VORL_BUNDLE_ID");
  }
  // Gives null both when the conversations do not come up within the wait and when the current
  // view is of another type, so the caller asserts the result before using it.
  VoiceFooterApp::DialogsScreenView* OpenDialogs() {
    VoiceFooterApp::UI::Openers::instance()->ShowScreenNamed("DialogsScreen", {});
    if (!StepUntil([&] { return CurrentScreen() == "DialogsScreen" && !LoadingVisible(); }, 900)) return nullptr;
    return dynamic_cast<VoiceFooterApp::DialogsScreenView*>(uiManager->currentScreen()->view());
  }
};

TEST_F(VoiceGameDialogsFooterEndToEndTest, TheConversationsCarryTheBottomBarAndItsOtherTabsLeadToTheLobbyOnThatTab) {
  StartApp();
  // Either lobby may be the first screen after the start; the voice game's is asked for only when
  // it is not already there.
  ASSERT_TRUE(StepUntil([&] { return (CurrentScreen() == "LobbyScreen" || CurrentScreen() == "VoiceGameLobbyScreen") && !LoadingVisible(); }, 900));
  if (CurrentScreen() != "VoiceGameLobbyScreen") VoiceFooterApp::UI::Openers::instance()->ShowScreenNamed("VoiceGameLobbyScreen", {});
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
  using Tab = VoiceFooterApp::VoiceGameFooterPanelTab;
  struct Case { const char* toggle; Tab tab; };
  // Each pass leaves from the lobby and ends on it, and fetches the view, the bar and the toggles
  // anew. Every expected tab differs from that of the pass before, so a lobby that merely kept its
  // last tab would fail from the second pass on.
  for (const Case& c : {Case{"_gameCenterToggle", Tab::GameCenter}, Case{"_profileToggle", Tab::Profile}, Case{"_homeToggle", Tab::Home}}) {
    auto* view = OpenDialogs();
    ASSERT_TRUE(view) << c.toggle;
    VoiceFooterApp::VoiceGameFooterPanel* footer = view->voiceFooter();
    ASSERT_TRUE(footer && footer->sceneObject()->isActiveInTree()) << "the bottom bar";
    auto* messages = engine::TemplateParts(footer->sceneObject()).Find<engine::Toggle>("_dialogsToggle");
    ASSERT_TRUE(messages && messages->isOn()) << "on its Messages tab";
    auto* screen = dynamic_cast<VoiceFooterApp::DialogsScreen*>(uiManager->currentScreen());
    ASSERT_TRUE(screen);
    // The unread count of both pages on the Messages tab.
    auto* counter = engine::TemplateParts(footer->sceneObject()).Find<VoiceFooterApp::Widgets::Counter>("_unreadMessageCounter");
    ASSERT_TRUE(counter && counter->_counterText);
    // The bar shows one sum: with 2 unread on one page and 3 on the other, the text has to be "5".
    // At zero the text is left unchecked.
    const int unread = screen->totalUnread() + screen->totalUnreadWard();
    if (unread > 0) { EXPECT_EQ(counter->_counterText->text(), std::to_string(unread)); }
    auto* toggle = engine::TemplateParts(footer->sceneObject()).Find<engine::Toggle>(c.toggle);
    ASSERT_TRUE(toggle);
    // OpenDialogs() has already waited for the conversations, so the wait below cannot be met by
    // the lobby of the pass before.
    toggle->SetIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "VoiceGameLobbyScreen" && !LoadingVisible(); }, 900)) << c.toggle;
    auto* lobby = dynamic_cast<VoiceFooterApp::VoiceGameLobbyScreenView*>(uiManager->currentScreen()->view());
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->footerTab(), c.tab) << c.toggle;
  }
}

}  // namespace
}  // namespace startup_test
